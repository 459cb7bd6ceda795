#!/usr/bin/env python3
"""Writes AnimationSettings.json: the win celebration's tracks.

Each track is a closed polygon in fractions of the dance area, x to the right and y up, (0, 0) at
the area's bottom-left. Run it again after changing a figure; the JSON is what the game loads.
"""
import json
import math
import os

C = (0.5, 0.5)


def ellipse(cx, cy, rx, ry, n=48, start=90.0, turn=1.0, rot=0.0):
    pts = []
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    for k in range(n):
        a = math.radians(start + turn * 360.0 * k / n)
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return pts


def circle(cx, cy, r, n=48, start=90.0):
    return ellipse(cx, cy, r, r, n, start)


def rect(x0, y0, x1, y1):
    # Starts at the top-left corner and runs clockwise.
    return [(x0, y1), (x1, y1), (x1, y0), (x0, y0)]


def star(cx, cy, outer, inner, points, start=90.0, sx=1.0, sy=1.0):
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(start - 180.0 * k / points)
        pts.append((cx + sx * r * math.cos(a), cy + sy * r * math.sin(a)))
    return pts


def transform(pts, dx=0.0, dy=0.0, sx=1.0, sy=1.0, rot=0.0, about=C):
    out = []
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    for x, y in pts:
        x, y = (x - about[0]) * sx, (y - about[1]) * sy
        out.append((about[0] + x * cr - y * sr + dx, about[1] + x * sr + y * cr + dy))
    return out


def arrow(cx, cy, length, head, shaft, head_len, pointing):
    """An arrow centred on (cx, cy) pointing right, turned to `pointing` degrees."""
    hl, hs, hh = length / 2, shaft / 2, head / 2
    pts = [(hl, 0), (hl - head_len, hh), (hl - head_len, hs), (-hl, hs), (-hl, -hs),
           (hl - head_len, -hs), (hl - head_len, -hh)]
    return transform([(cx + x, cy + y) for x, y in pts], rot=pointing, about=(cx, cy))


def zigzag_chart(values, x0, x1, base, up=True):
    """A line chart through `values` (heights), closed along the base line."""
    n = len(values)
    pts = [(x0, base)]
    for k, v in enumerate(values):
        x = x0 + (x1 - x0) * k / (n - 1)
        pts.append((x, base + v if up else base - v))
    pts.append((x1, base))
    return pts


def maltese_arm(angle, inner, outer, spread, notch):
    """One arm of a Maltese cross: narrow at the centre, a V notch at its wide end."""
    half = math.radians(spread / 2)
    pts = [(inner * 0.15, 0.0),
           (outer * math.cos(half), outer * math.sin(half)),
           (outer - notch, 0.0),
           (outer * math.cos(half), -outer * math.sin(half))]
    return transform([(C[0] + x, C[1] + y) for x, y in pts], rot=angle)


def lens(cx, cy, length, width, angle, n=24):
    """A pointed leaf (two circular arcs) from the centre outward along `angle`."""
    pts = []
    for k in range(n + 1):
        t = k / n
        pts.append((length * t, width * math.sin(math.pi * t)))
    for k in range(n - 1, 0, -1):
        t = k / n
        pts.append((length * t, -width * math.sin(math.pi * t)))
    return transform([(cx + x, cy + y) for x, y in pts], rot=angle, about=(cx, cy))


def heart(cx, cy, size, n=64):
    pts = []
    for k in range(n):
        t = 2 * math.pi * k / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * size / 32, cy + y * size / 32))
    return pts


def spiral_ribbon(cx, cy, turns, r0, r1, width, n=160):
    out, back = [], []
    for k in range(n + 1):
        t = k / n
        a = math.pi / 2 + 2 * math.pi * turns * t
        r = r0 + (r1 - r0) * t
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        back.append((cx + (r + width) * math.cos(a), cy + (r + width) * math.sin(a)))
    return out + back[::-1]


def square_spiral(x0, y0, x1, y1, step, width):
    """A rectangular spiral walked inward, then back out one lane over: a labyrinth path."""
    path = []
    left, bottom, right, top = x0, y0, x1, y1
    path.append((left, top))
    while right - left > 2 * step and top - bottom > 2 * step:
        path += [(right, top), (right, bottom), (left, bottom), (left, top - step)]
        left += step
        bottom += step
        right -= step
        top -= step
        path.append((left, top + 0.0))
    inner = [(x + width, y - width) for x, y in path]
    return path + inner[::-1]


def greek_cross(cx, cy, arm, thick):
    a, t = arm, thick / 2
    pts = [(-t, a), (t, a), (t, t), (a, t), (a, -t), (t, -t), (t, -a), (-t, -a), (-t, -t), (-a, -t),
           (-a, t), (-t, t)]
    return [(cx + x, cy + y) for x, y in pts]


def three_crosses():
    """Three Latin crosses on one base line, the middle one tallest, as one outline."""
    def cross(cx, height, bar_y, arm, t):
        return [(cx - t, bar_y - t), (cx - arm, bar_y - t), (cx - arm, bar_y + t), (cx - t, bar_y + t),
                (cx - t, height), (cx + t, height), (cx + t, bar_y + t), (cx + arm, bar_y + t),
                (cx + arm, bar_y - t), (cx + t, bar_y - t)]
    base, t = 0.12, 0.025
    pts = [(0.08, base), (0.08, base + 0.04)]
    for cx, h, bar, arm in ((0.2, 0.62, 0.48, 0.1), (0.5, 0.88, 0.7, 0.14), (0.8, 0.62, 0.48, 0.1)):
        pts.append((cx - t, base + 0.04))
        pts += cross(cx, h, bar, arm, t)
        pts.append((cx + t, base + 0.04))
    pts += [(0.92, base + 0.04), (0.92, base)]
    return pts


def fountain():
    """A jet rising from a basin, its water arching out and falling back on both sides."""
    def arc(x0, y0, x1, y1, n=10):
        # a parabola with its top at (x0, y0), falling to (x1, y1)
        return [(x0 + (x1 - x0) * k / n, y0 - (y0 - y1) * (k / n) ** 2) for k in range(n + 1)]
    pts = [(0.5, 0.93)]
    pts += arc(0.5, 0.93, 0.93, 0.36)[1:]
    pts += arc(0.53, 0.8, 0.84, 0.36)[::-1][:-1]
    pts += [(0.53, 0.8), (0.53, 0.31), (0.9, 0.31), (0.78, 0.07), (0.22, 0.07), (0.1, 0.31), (0.47, 0.31),
            (0.47, 0.8)]
    pts += arc(0.47, 0.8, 0.16, 0.36)[1:]
    pts += arc(0.5, 0.93, 0.07, 0.36)[::-1][:-1]
    return pts


def fleur(side):
    """The side petal of a lily, curling outward (side = -1 left, +1 right)."""
    pts = []
    for k in range(25):
        t = k / 24
        a = math.pi * (0.05 + 1.2 * t)
        r = 0.16 + 0.05 * math.sin(math.pi * t)
        x = 0.5 + side * (0.1 + r * math.sin(a) * 1.1)
        y = 0.5 + r * math.cos(a) * 0.9 + 0.12 * t
        pts.append((x, y))
    pts.append((0.5 + side * 0.04, 0.42))
    return pts


def lily_centre():
    pts = [(0.5, 0.92)]
    for k in range(1, 12):
        t = k / 12
        pts.append((0.5 + 0.09 * math.sin(math.pi * t) * (1.2 - t), 0.92 - 0.5 * t))
    pts.append((0.5, 0.42))
    for k in range(11, 0, -1):
        t = k / 12
        pts.append((0.5 - 0.09 * math.sin(math.pi * t) * (1.2 - t), 0.92 - 0.5 * t))
    return pts


def spoke(angle, r0, r1, width):
    pts = [(r0, -width / 2), (r1, -width / 2), (r1, width / 2), (r0, width / 2)]
    return transform([(C[0] + x, C[1] + y) for x, y in pts], rot=angle)


def mountains(up=True):
    peaks = [0.25, 0.55, 0.38, 0.7, 0.45, 0.6, 0.3]
    if up:
        return zigzag_chart([0.0] + peaks + [0.0], 0.05, 0.95, 0.08)
    return zigzag_chart([0.0] + peaks + [0.0], 0.05, 0.95, 0.92, up=False)


def tracks():
    t = {}
    t["Star"] = star(0.5, 0.52, 0.42, 0.17, 5)
    t["LeftArrow"] = arrow(0.2, 0.5, 0.3, 0.2, 0.07, 0.11, 180)
    t["RightArrow"] = arrow(0.8, 0.5, 0.3, 0.2, 0.07, 0.11, 0)
    t["CenterCircl"] = circle(0.5, 0.5, 0.16)
    for k, inset in enumerate((0.05, 0.15, 0.25, 0.35), start=1):
        t["Perimetre" if k == 1 else f"Perimetre{k}"] = rect(inset, inset, 1 - inset, 1 - inset)
    t["TriangleUp"] = [(0.5, 0.94), (0.92, 0.2), (0.08, 0.2)]
    t["TriangleDown"] = [(0.5, 0.06), (0.08, 0.8), (0.92, 0.8)]
    # Triangles in the four corners, their right angle in the corner.
    t["PerTraingles1"] = [(0.05, 0.95), (0.55, 0.95), (0.05, 0.55)]
    t["PerTraingles2"] = [(0.95, 0.05), (0.45, 0.05), (0.95, 0.45)]
    t["PerTraingles3"] = [(0.95, 0.95), (0.95, 0.55), (0.45, 0.95)]
    t["PerTraingles4"] = [(0.05, 0.05), (0.05, 0.45), (0.55, 0.05)]
    # A chart of peaks: two tall ones standing on the bottom, two hanging from the top.
    t["ScheduleTraingles1"] = [(0.275, 0.9), (0.5, 0.08), (0.05, 0.08)]
    t["ScheduleTraingles2"] = [(0.725, 0.9), (0.95, 0.08), (0.5, 0.08)]
    t["ScheduleTraingles3"] = [(0.5, 0.25), (0.275, 0.95), (0.725, 0.95)]
    t["ScheduleTraingles4"] = [(0.5, 0.92), (0.3, 0.55), (0.7, 0.55)]
    t["ScheduleUp"] = zigzag_chart([0.05, 0.2, 0.12, 0.35, 0.28, 0.55, 0.45, 0.8], 0.06, 0.94, 0.08)
    t["ScheduleDown"] = zigzag_chart([0.8, 0.6, 0.68, 0.4, 0.48, 0.22, 0.3, 0.05], 0.06, 0.94, 0.92, up=False)
    t["OECDCircl"] = circle(0.5, 0.5, 0.2)
    t["OECDArrow1"] = arrow(0.5, 0.82, 0.5, 0.14, 0.05, 0.1, 0)
    t["OECDArrow2"] = arrow(0.5, 0.18, 0.5, 0.14, 0.05, 0.1, 180)
    t["VerLine"] = rect(0.47, 0.05, 0.53, 0.95)
    t["HorLine"] = rect(0.05, 0.47, 0.95, 0.53)
    t["MountUp"] = mountains(True)
    t["MountDown"] = mountains(False)
    t["Fountain"] = fountain()
    for k, angle in enumerate((90, 0, 270, 180), start=1):
        t[f"MalteseCross{k}"] = maltese_arm(angle, 0.05, 0.28, 56, 0.07)
        t[f"BigMalCross{k}"] = maltese_arm(angle, 0.05, 0.45, 60, 0.1)
    t["CirclVerHor1"] = circle(0.5, 0.5, 0.18)
    t["CirclVer2"] = ellipse(0.5, 0.5, 0.14, 0.42)
    t["CirclHor3"] = ellipse(0.5, 0.5, 0.42, 0.14, start=0)
    t["LiliyaLeft1"] = fleur(-1)
    t["LiliyaRight2"] = fleur(+1)
    t["LiliyaCentr3"] = lily_centre()
    t["LiliyaHor4"] = rect(0.3, 0.36, 0.7, 0.42)
    t["CirclLines1"] = circle(0.5, 0.5, 0.16)
    for k in range(8):
        t[f"CirclLines{k + 2}"] = spoke(90 - 45 * k, 0.21, 0.44, 0.035)
    for k, rot in enumerate((0, 60, 120), start=1):
        t[f"Atom{k}"] = ellipse(0.5, 0.5, 0.42, 0.13, start=0, rot=rot)
    t["Atom4"] = circle(0.5, 0.5, 0.06, n=24)
    t["Triquctrum1"] = circle(0.5, 0.5, 0.3)
    for k, angle in enumerate((90, 210, 330), start=2):
        t[f"Triquctrum{k}"] = lens(0.5, 0.5, 0.42, 0.1, angle)
    t["Circulation"] = spiral_ribbon(0.5, 0.5, 3, 0.03, 0.38, 0.04)
    quads = [(0.05, 0.55, 0.45, 0.95), (0.55, 0.55, 0.95, 0.95), (0.55, 0.05, 0.95, 0.45), (0.05, 0.05, 0.45, 0.45)]
    for k, q in enumerate(quads, start=1):
        t[f"FourSquare{k}"] = rect(*q)
    t["QuadroStar1"] = star(0.5, 0.5, 0.46, 0.12, 4)
    t["QuadroStar2"] = star(0.5, 0.5, 0.3, 0.09, 4, start=45)
    t["QuadroStar3"] = star(0.5, 0.5, 0.14, 0.05, 4)
    # Two square mazes side by side, the right one the mirror of the left.
    t["Labirint1"] = square_spiral(0.04, 0.06, 0.48, 0.94, 0.085, 0.025)
    t["Labirint2"] = transform(t["Labirint1"], sx=-1.0)
    t["Magendovid1"] = [(0.5, 0.82), (0.78, 0.34), (0.22, 0.34)]
    t["Magendovid2"] = [(0.5, 0.18), (0.22, 0.66), (0.78, 0.66)]
    t["Hurt1"] = heart(0.5, 0.5, 0.8)
    t["Hurt2"] = heart(0.5, 0.52, 0.42)
    t["Peak1"] = [(0.04, 0.1), (0.28, 0.55), (0.38, 0.45), (0.58, 0.88), (0.96, 0.1)]
    t["Peak2"] = [(0.58, 0.88), (0.66, 0.72), (0.61, 0.75), (0.58, 0.7), (0.55, 0.75), (0.5, 0.72)]
    crosses = [(0.27, 0.73), (0.73, 0.73), (0.27, 0.27), (0.73, 0.27)]
    for k, (cx, cy) in enumerate(crosses, start=1):
        t[f"Cross{k}"] = greek_cross(cx, cy, 0.2, 0.1)
    t["ThreeCross"] = three_crosses()
    return t


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = {"tracks": {name: [[round(x, 4), round(y, 4)] for x, y in pts] for name, pts in tracks().items()}}
    with open(os.path.join(here, "AnimationSettings.json"), "w") as f:
        f.write("{\n  \"tracks\": {\n")
        items = list(out["tracks"].items())
        for i, (name, pts) in enumerate(items):
            sep = "," if i + 1 < len(items) else ""
            f.write(f"    \"{name}\": {json.dumps(pts, separators=(',', ':'))}{sep}\n")
        f.write("  }\n}\n")
    print(len(items), "tracks")


if __name__ == "__main__":
    main()
