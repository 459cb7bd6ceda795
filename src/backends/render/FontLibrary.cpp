#include "backends/render/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/Log.h"

namespace backends {
namespace {

constexpr const char* kTag = "Fonts";
constexpr const char* kDefaultFont = "DejaVuSans";

// Glyph fallbacks after the requested face, in order of preference.
const std::vector<std::string_view>& FallbackStems(bool bold) {
  static const std::vector<std::string_view> regular{
      "DejaVuSans", "NotoSans-Regular", "NotoSansSymbols2-Regular", "NotoSansSymbols-Regular",
      "NotoSansDevanagari-Regular", "NotoSansMath-Regular"};
  static const std::vector<std::string_view> heavy{
      "DejaVuSans-Bold", "NotoSans-Bold", "NotoSansSymbols-Bold", "NotoSansSymbols2-Regular",
      "NotoSansDevanagari-Bold", "NotoSansMath-Regular"};
  return bold ? heavy : regular;
}

// Decodes one UTF-8 code point at text[i] and moves i past it; a broken byte counts as one.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // The high bits of the lead byte tell how many bytes follow, and each of those adds six bits.
  // The bytes e0 a4 95 give 0, then 0x24, then 0x24 << 6 | 0x15 = 0x915. The caller must keep i
  // below text.size(); a sequence cut off by the end of the text stops there.
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : 0;
  std::uint32_t cp = extra == 0 ? lead : extra == 1 ? (lead & 0x1f) : extra == 2 ? (lead & 0x0f) : (lead & 0x07);
  ++i;
  for (; extra > 0 && i < text.size(); --extra, ++i) {
    cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
  }
  return cp;
}

bool IsDevanagari(std::uint32_t cp) { return (cp >= 0x900 && cp < 0x980) || (cp >= 0xa8e0 && cp < 0xa900); }

bool IsSpacing(std::uint32_t cp) {
  // Spaces and combining/joining marks stay with the font of what precedes them, so a
  // fallback font doesn't split a word or a syllable.
  return cp == ' ' || cp == '\t' || cp == 0xa0 || cp == 0x200c || cp == 0x200d || (cp >= 0x300 && cp < 0x370);
}

}  // namespace

std::vector<std::string> FontLibrary::DefaultFolders() {
  return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto"};
}

FontLibrary::FontLibrary(std::vector<std::string> folders) : folders_(std::move(folders)) {
  ready_ = TTF_Init() == 0;
  if (!ready_) {
    platform::Log::Error(kTag, std::string("SDL_ttf failed to start: ") + TTF_GetError());
    // Leaves defaultChain_ empty, and with ready_ false the measuring and drawing methods return
    // early.
    return;
  }
  // An empty FontSpec stands for the default font. ShapesDevanagari takes the front of this chain,
  // which Ready guarantees to exist.
  defaultChain_ = Chain(FontSpec{});
  if (defaultChain_.empty()) platform::Log::Error(kTag, "no font files found; text will not be drawn");
}

FontLibrary::~FontLibrary() {
  fonts_.clear();  // close fonts before SDL_ttf goes
  if (ready_) TTF_Quit();
}

const FontLibrary::Face* FontLibrary::FindFace(std::string_view stem) {
  if (auto it = faces_.find(stem); it != faces_.end()) return it->second.get();
  std::unique_ptr<Face> face;
  for (const auto& folder : folders_) {
    std::filesystem::path path = std::filesystem::path(folder) / (std::string(stem) + ".ttf");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    // Measure the line skip once at a large size to turn line heights into point sizes.
    FontPtr probe(TTF_OpenFont(path.c_str(), 100));
    if (!probe) continue;
    face = std::make_unique<Face>();
    face->path = path.string();
    const int skip = TTF_FontLineSkip(probe.get());
    if (skip > 0) face->pointsPerPixel = 100.0f / static_cast<float>(skip);
    // Devanagari's line box holds the vowel signs above its headline and below its baseline: a
    // face sized by that box draws its letters smaller than Latin ones of the same line height.
    // It takes the default face's em for a line height instead.
    if (stem.find("Devanagari") != std::string_view::npos && stem != kDefaultFont) {
      if (const Face* latin = FindFace(kDefaultFont)) {
        face->pointsPerPixel = latin->pointsPerPixel;
        face->emSized = true;
      }
    }
    break;
  }
  const Face* found = face.get();
  faces_.emplace(std::string(stem), std::move(face));  // a miss is remembered too
  return found;
}

// The front of the chain is the primary face, which sets baseline and line height; the rest are
// tried in order for glyphs it lacks. An empty name shares its cache entry with the default font's
// name. The returned reference survives later calls, as adding to a std::map doesn't move its
// entries.
const std::vector<const FontLibrary::Face*>& FontLibrary::Chain(const FontSpec& spec) {
  const std::string name = spec.name.empty() ? kDefaultFont : spec.name;
  const auto key = std::make_pair(name, spec.bold);
  if (auto it = chains_.find(key); it != chains_.end()) return it->second;
  std::vector<const Face*> chain;
  auto add = [&](const Face* face) {
    // Skips missing faces, and repeats too: the default font is usually also in the fallback list.
    if (face && std::find(chain.begin(), chain.end(), face) == chain.end()) chain.push_back(face);
  };
  // Bold goes first, with the regular face as second choice, so a family without a bold file still
  // leads with its own letters.
  if (spec.bold) add(FindFace(name + "-Bold"));
  add(FindFace(name));
  // A family named without its style ("NotoSansDevanagari") means its regular face.
  add(FindFace(name + "-Regular"));
  // Must run before the fallbacks are added, while an empty chain still means that the requested
  // family wasn't found. Caching the chain limits the warning to one per name and weight.
  if (!spec.name.empty() && chain.empty()) {
    platform::Log::Warning(kTag, "font \"" + spec.name + "\" not found; using the default");
  }
  for (auto stem : FallbackStems(spec.bold)) add(FindFace(stem));
  return chains_.emplace(key, std::move(chain)).first->second;
}

TTF_Font* FontLibrary::Open(const Face& face, int lineHeight) {
  const int points = std::max(1, static_cast<int>(std::lround(lineHeight * face.pointsPerPixel)));
  auto& entry = fonts_[&face];
  if (!entry.font) {
    entry.font.reset(TTF_OpenFont(face.path.c_str(), points));
    if (!entry.font) {
      platform::Log::Error(kTag, "can't open " + face.path + ": " + TTF_GetError());
      return nullptr;
    }
    entry.points = points;
  } else if (entry.points != points) {
    if (TTF_SetFontSize(entry.font.get(), points) != 0) {
      platform::Log::Error(kTag, "can't size " + face.path + ": " + TTF_GetError());
      return nullptr;
    }
    entry.points = points;
  }
  return entry.font.get();
}

std::vector<FontLibrary::Segment> FontLibrary::Split(std::string_view text, const std::vector<const Face*>& chain,
                                                     int lineHeight) {
  std::vector<Segment> segments;
  if (chain.empty()) return segments;
  TTF_Font* primary = Open(*chain.front(), lineHeight);
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t begin = i;
    const std::uint32_t cp = NextCodePoint(text, i);
    TTF_Font* font = primary;
    // Checked before the glyph lookup, so a space or joiner extends the current run even when its
    // font lacks the glyph. At the start of the text there is no run to join, and the normal
    // lookup applies.
    if (IsSpacing(cp) && !segments.empty()) {
      font = segments.back().font;
    } else if (primary && !TTF_GlyphIsProvided32(primary, cp)) {
      // Starts at 1 because the primary has just been asked. If no fallback has the glyph either,
      // the character stays with the primary font.
      for (std::size_t f = 1; f < chain.size(); ++f) {
        TTF_Font* candidate = Open(*chain[f], lineHeight);
        if (candidate && TTF_GlyphIsProvided32(candidate, cp)) {
          font = candidate;
          break;
        }
      }
    }
    // Reached only when the primary font couldn't be opened; the whole text is then skipped and
    // the result is empty.
    if (!font) continue;
    if (!segments.empty() && segments.back().font == font && segments.back().end == begin) {
      segments.back().end = i;
    } else {
      segments.push_back({begin, i, font, false});
    }
    // One Devanagari letter marks the whole run, since the script is set per run and not per
    // character.
    segments.back().devanagari = segments.back().devanagari || IsDevanagari(cp);
  }
  return segments;
}

// The script is a setting of the font, and runs can share a cached font, so it has to be set again
// before each run is measured or drawn.
void FontLibrary::SetScript(const Segment& segment) {
  // HarfBuzz reorders and joins Devanagari (the short-i sign before its consonant, conjuncts)
  // only when told the script; other scripts shape the same either way.
  const int result = TTF_SetFontScriptName(segment.font, segment.devanagari ? "Deva" : "Zzzz");
  if (result != 0 && segment.devanagari && !warnedUnshaped_) {
    warnedUnshaped_ = true;
    platform::Log::Error(kTag, "this SDL_ttf cannot shape text: Devanagari is drawn unjoined");
  }
}

std::u32string FontLibrary::MissingGlyphs(std::string_view text, const FontSpec& spec) {
  std::u32string missing;
  const auto& chain = Chain(spec);
  // Only the requested face is asked, not its fallbacks. Without a usable font, the characters
  // that count are reported missing, and repeats in the text are repeated in the result.
  TTF_Font* own = Ready() && !chain.empty() ? Open(*chain.front(), 20) : nullptr;
  for (std::size_t i = 0; i < text.size();) {
    const std::uint32_t cp = NextCodePoint(text, i);
    // Line breaks and other controls are layout, not glyphs.
    if (IsSpacing(cp) || cp < 0x20) continue;
    if (own == nullptr || !TTF_GlyphIsProvided32(own, cp)) missing.push_back(static_cast<char32_t>(cp));
  }
  return missing;
}

bool FontLibrary::ShapesDevanagari() {
  if (!Ready()) return false;
  TTF_Font* font = Open(*defaultChain_.front(), 20);
  // Setting the script fails when SDL_ttf is built without HarfBuzz. The second call puts the
  // shared font back to the neutral script.
  return font != nullptr && TTF_SetFontScriptName(font, "Deva") == 0 && TTF_SetFontScriptName(font, "Zzzz") == 0;
}

int FontLibrary::LineSkip(const FontSpec& spec, int lineHeight) {
  const auto& chain = Chain(spec);
  if (!ready_ || chain.empty()) return lineHeight;
  TTF_Font* font = Open(*chain.front(), lineHeight);
  if (!font) return lineHeight;
  // Lines of an em-sized face stand the asked height apart; its signs reach into the room
  // between them, as they do in its own line box.
  return chain.front()->emSized ? lineHeight : TTF_FontLineSkip(font);
}

int FontLibrary::Rise(const FontSpec& spec, int lineHeight) {
  const auto& chain = Chain(spec);
  if (!ready_ || chain.empty() || !chain.front()->emSized) return 0;
  TTF_Font* font = Open(*chain.front(), lineHeight);
  return font ? std::max(0, TTF_FontLineSkip(font) - lineHeight) / 2 : 0;
}

int FontLibrary::MeasureWidth(std::string_view text, const FontSpec& spec, int lineHeight) {
  if (!ready_ || text.empty()) return 0;
  int total = 0;
  for (const auto& seg : Split(text, Chain(spec), lineHeight)) {
    // SDL_ttf needs a terminated string, which a slice of a string_view isn't.
    const std::string part(text.substr(seg.begin, seg.end - seg.begin));
    SetScript(seg);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(seg.font, part.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

// Renders the runs separately, then joins them left to right on one surface. A run that fails to
// render is left out and takes up no width.
SurfacePtr FontLibrary::RenderWhite(std::string_view text, const FontSpec& spec, int lineHeight) {
  if (!ready_ || text.empty() || lineHeight <= 0) return nullptr;
  const auto& chain = Chain(spec);
  const auto segments = Split(text, chain, lineHeight);
  if (segments.empty()) return nullptr;
  TTF_Font* primary = Open(*chain.front(), lineHeight);
  const SDL_Color white{255, 255, 255, 255};

  struct Piece {
    SurfacePtr surface;
    int y;
  };
  std::vector<Piece> pieces;
  int width = 0;
  int height = primary ? TTF_FontLineSkip(primary) : lineHeight;
  for (const auto& seg : segments) {
    const std::string part(text.substr(seg.begin, seg.end - seg.begin));
    SetScript(seg);
    SurfacePtr s(TTF_RenderUTF8_Blended(seg.font, part.c_str(), white));
    if (!s) continue;
    // Line the fallback glyphs up on the primary font's baseline: the line's box is the
    // primary font's, so a fallback face that rises higher (Latin letters in a Devanagari line)
    // loses the top of its headroom rather than sinking below the line.
    const int y = primary ? TTF_FontAscent(primary) - TTF_FontAscent(seg.font) : 0;
    width += s->w;
    // A fallback face reaching below the primary's box makes the surface taller, so its descenders
    // aren't cut off.
    height = std::max(height, y + s->h);
    pieces.push_back({std::move(s), y});
  }
  if (pieces.empty() || width <= 0 || height <= 0) return nullptr;
  // A single run on the primary baseline needs no joining, so its surface is handed over as it is.
  if (pieces.size() == 1 && pieces.front().y == 0) return std::move(pieces.front().surface);

  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  // White with zero alpha underneath, so blending white glyphs keeps their colour exact.
  SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  int x = 0;
  for (auto& piece : pieces) {
    SDL_SetSurfaceBlendMode(piece.surface.get(), SDL_BLENDMODE_BLEND);
    // With a primary ascent of 18 and a fallback ascent of 22, y is -4: the top 4 rows are cut and
    // the rest lands at row 0. With an ascent of 15, y is 3 and nothing is cut.
    const int cut = std::max(0, -piece.y);
    SDL_Rect src{0, cut, piece.surface->w, piece.surface->h - cut};
    SDL_Rect dst{x, std::max(0, piece.y), src.w, src.h};
    if (src.h > 0) SDL_BlitSurface(piece.surface.get(), &src, out.get(), &dst);
    x += piece.surface->w;
  }
  return out;
}

}  // namespace backends
