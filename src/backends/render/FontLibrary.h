#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backends/render/SdlHandles.h"

namespace backends {

struct FontSpec {
  std::string name;  // e.g. "DejaVuSans"; empty: the default font
  bool bold = false;
};

// The fonts text is drawn with: DejaVu first (Latin and Cyrillic), then Noto faces for glyphs
// DejaVu lacks (symbols, Devanagari, ...), picked glyph by glyph; Devanagari is shaped by
// HarfBuzz through SDL_ttf. Sizes are line heights in pixels, the way the scene
// gives them, not points. Each font file is opened once; a text of another size sets the open
// face's size instead of opening the file again.
class FontLibrary {
 public:
  // Folders searched for "<name>.ttf" / "<name>-Bold.ttf"; the system's DejaVu and Noto folders
  // by default.
  explicit FontLibrary(std::vector<std::string> folders = DefaultFolders());
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static std::vector<std::string> DefaultFolders();

  // False when SDL_ttf failed to start or no font file was found; text then draws nothing.
  bool Ready() const { return ready_ && !defaultChain_.empty(); }

  // The distance between baselines, in pixels, of text of this line height (close to it).
  int LineSkip(const FontSpec& spec, int lineHeight);
  // How far a drawn line (RenderWhite) reaches above its line's top: half of what a face sized
  // by em keeps of its line box beyond the line asked; 0 for other faces.
  int Rise(const FontSpec& spec, int lineHeight);
  // Width in pixels of one line of text.
  int MeasureWidth(std::string_view text, const FontSpec& spec, int lineHeight);
  // One line of text in white on transparent (ARGB8888), its face's line box tall (2 Rise more
  // than `LineSkip`); nullptr for text
  // with nothing to draw.
  SurfacePtr RenderWhite(std::string_view text, const FontSpec& spec, int lineHeight);

  // The code points of the text that the requested face lacks (drawn from a fallback face or
  // not at all); spaces, joiners and line breaks are not counted.
  std::u32string MissingGlyphs(std::string_view text, const FontSpec& spec);
  // Whether the SDL_ttf in use shapes text (HarfBuzz), so Devanagari needs no glyph correction.
  bool ShapesDevanagari();

  std::size_t OpenFontCount() const { return fonts_.size(); }

 private:
  struct Face {
    std::string path;
    float pointsPerPixel = 0.85f;  // point size giving a line skip of one pixel
    // Sized by the default face's em rather than its own line box, which is then taller than
    // the line asked.
    bool emSized = false;
  };
  struct Segment {
    std::size_t begin;
    std::size_t end;
    TTF_Font* font;
    bool devanagari;  // holds Devanagari letters, shaped as that script
  };
  struct OpenFont {
    FontPtr font;
    int points = 0;
  };

  const std::vector<const Face*>& Chain(const FontSpec& spec);
  const Face* FindFace(std::string_view fileStem);
  TTF_Font* Open(const Face& face, int lineHeight);
  void SetScript(const Segment& segment);
  std::vector<Segment> Split(std::string_view text, const std::vector<const Face*>& chain, int lineHeight);

  std::vector<std::string> folders_;
  bool ready_ = false;
  std::map<std::string, std::unique_ptr<Face>, std::less<>> faces_;  // by file stem
  std::map<std::pair<std::string, bool>, std::vector<const Face*>> chains_;
  std::vector<const Face*> defaultChain_;
  std::map<const Face*, OpenFont> fonts_;
  bool warnedUnshaped_ = false;
};

}  // namespace backends
