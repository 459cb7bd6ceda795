#!/usr/bin/env python3
"""Turns a solved deal into the drags a player's mouse makes in the portrait table.

usage: solution_drags.py DEAL SOLUTION
DEAL is freecell-cli's deal (eight lines, bottom card first), SOLUTION its solve output (one
"SRC DST COUNT" move a line). Prints one line per move, "FROM_X FROM_Y TO_X TO_Y" in canvas units
(origin at the centre, y up): where the finger grips the moved run and where it lets go, so the
run's card lands on the target's top card (or its empty slot), as a player aims.
"""
import sys

# The portrait table: columns 176 apart around the centre, the first card 842 above the middle
# and each next one 100 lower; foundations by suit in the four left places of the top row at 1054,
# free cells in the four right ones; cards 188 high, gripped 12 % below their top edge.
PITCH = 176.0
TABLEAU_Y = 842.0
TOP_ROW_Y = 1054.0
SPACING = 100.0
GRIP = 188.0 / 2 - 0.12 * 188.0
SUITS = "DHCS"


def column_x(column):
    return (column - 3.5) * PITCH


def main(deal_path, solution_path):
    with open(deal_path) as f:
        columns = [line.split() for line in f if line.strip()]
    if len(columns) != 8:
        sys.exit("expected eight columns, got %d" % len(columns))
    cells = [None] * 4
    for line in open(solution_path):
        parts = line.split()
        if len(parts) != 3:
            continue
        src, dst, count = parts[0], parts[1], int(parts[2])
        if src.isdigit():
            pile = columns[int(src) - 1]
            first = len(pile) - count
            moved = pile[first:]
            del pile[first:]
            centre = (column_x(int(src) - 1), TABLEAU_Y - SPACING * first)
            grip = (centre[0], centre[1] + GRIP)
        else:
            index = ord(src) - ord("a")
            moved = [cells[index]]
            cells[index] = None
            centre = (column_x(4 + index), TOP_ROW_Y)
            grip = centre
        if dst == "h":
            target = (column_x(SUITS.index(moved[0][-1])), TOP_ROW_Y)
        elif dst.isdigit():
            pile = columns[int(dst) - 1]
            target = (column_x(int(dst) - 1), TABLEAU_Y - SPACING * max(len(pile) - 1, 0))
            pile.extend(moved)
        else:
            index = ord(dst) - ord("a")
            cells[index] = moved[0]
            target = (column_x(4 + index), TOP_ROW_Y)
        to = (grip[0] + target[0] - centre[0], grip[1] + target[1] - centre[1])
        print("%.1f %.1f %.1f %.1f" % (grip[0], grip[1], to[0], to[1]))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
