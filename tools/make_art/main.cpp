// Writes the game's pictures as the SVG files it loads (assets/art), from the drawings in
// this folder; with --check, writes nothing and fails when a committed file is not current.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CardBackArt.h"
#include "CardFaceArt.h"
#include "CelebrationDrawings.h"
#include "CourtPortraits.h"
#include "GlyphPaths.h"
#include "MedalArt.h"
#include "TableArt.h"
#include "backends/render/FontLibrary.h"
#include "backends/render/ShapeSvg.h"
#include "storage/ImageSettings.h"
#include "platform/scene/SpriteRegistry.h"
#include "storage/art/Shapes.h"

namespace {

// A court portrait's two small suit marks (the set's own suit picture), upright and turned.
std::string CourtPips(const platform::SpriteRegistry& parts, const storage::CardFaceGroup& group, int suit, int court,
                      tools::GlyphPaths* glyphs) {
  const platform::Sprite* pip = parts.Find(group.suitLarge.at(static_cast<std::size_t>(suit)));
  if (!pip || !pip->Vector()) throw std::runtime_error("no suit picture for " + group.nameGroup);
  platform::VectorSprite marks;
  marks.size = tools::kCourtSize;
  // CourtPipBox places the upright mark; the turned one mirrors that box through the portrait's
  // centre, so in a width of 100 a box at x 10, 20 wide, would land at 70.
  const platform::Rect box = tools::CourtPipBox(court);
  storage::art::AppendMapped(marks, *pip->Vector(), box);
  storage::art::AppendTurned(marks, *pip->Vector(),
                             {marks.size.x - box.x - box.width, marks.size.y - box.y - box.height, box.width, box.height});
  // Only the inner markup is taken, because it goes inside the face's own document. The extra
  // _pip_ in the id prefix keeps these gradients apart from the face's, which share the rest of
  // it; court + 10 turns the court number back into the rank.
  return backends::ShapeSvg(marks, glyphs, group.nameGroup + "_" + storage::CardFaceGroup::FaceStem(suit, court + 10) + "_pip_")
      .content;
}

// Path below the art folder -> document.
std::vector<std::pair<std::string, std::string>> Documents() {
  const auto& images = storage::ImageSettings::instance();
  std::vector<std::pair<std::string, std::string>> out;
  // A listed name without a drawing throws here and ends the run, rather than leaving a picture
  // out.
  const auto add = [&out](const std::string& path, const std::optional<platform::VectorSprite>& sprite) {
    if (!sprite) throw std::runtime_error("no drawing for " + path);
    out.emplace_back(path, backends::ShapeSvgFile(*sprite));
  };
  for (const auto& name : images.cardbackHiResolurion) add("backs/" + name + ".svg", tools::CardBack(name));
  for (const auto* list : {&images.background, &images.backgroundPortrait}) {
    for (const auto& name : *list) add("tables/" + name + ".svg", tools::TableBackground(name));
  }
  // A name's place in the list is its level, so the first one gets the empty outline.
  for (std::size_t level = 0; level < images.medal.size(); ++level) {
    add("medals/" + images.medal[level] + ".svg", tools::MedalPicture(static_cast<int>(level)));
  }
  // Every face of every set, whole; gradient ids carry the face's name so that faces fanned out in
  // one picture (the previews, the icon) keep their own.
  tools::GlyphPaths glyphs(backends::FontLibrary::DefaultFolders());
  for (const auto& group : images.cardFaceGroups) {
    // A fresh registry for each set, so its parts can't mix with another set's.
    platform::SpriteRegistry parts;
    tools::RegisterFaceSet(parts, group);
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank0 = 0; rank0 < 13; ++rank0) {
        // Paths here are relative to the art folder, so the leading art/ is cut off.
        const std::string path = group.FaceFile(suit, rank0).substr(std::string("art/").size());
        std::string face = backends::ShapeSvgFile(tools::ComposeCardFace(parts, group, suit, rank0), &glyphs,
                                           group.nameGroup + "_" + storage::CardFaceGroup::FaceStem(suit, rank0) + "_");
        // Ranks count from 0, so 10 to 12 become courts 0 to 2 below.
        if (tools::IsCourt(group, rank0) && rank0 >= 10) {
          // The court's portrait over the paper, in its box.
          const platform::Rect box = tools::CourtBox(group);
          std::ostringstream court;
          court << "<g transform=\"translate(" << box.x << ' ' << box.y << ") scale("
                << box.width / tools::kCourtSize.x << ")\">\n"
                << tools::CourtPortrait(group, suit, rank0 - 10) << "\n"
                << CourtPips(parts, group, suit, rank0 - 10, &glyphs) << "</g>\n";
          // Goes in just before the last closing tag, so the portrait and its marks are painted
          // over everything already in the face.
          face.insert(face.rfind("</svg>"), court.str());
        }
        out.emplace_back(path, std::move(face));
      }
    }
  }
  platform::SpriteRegistry effects;
  tools::RegisterCelebrationArt(effects);
  for (const auto& name : effects.Names()) add("fx/" + name + ".svg", *effects.Get(name).Vector());
  return out;
}

// Gives an empty text when the file can't be opened, so check mode counts a missing file as not
// current. Binary mode keeps the bytes as they are for an exact comparison.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

}  // namespace

// Exits with 0 when all is written or current, 1 when a file is stale or an exception is caught,
// and 2 on a wrong number or form of arguments.
int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::cerr << "usage: make-art [--check] ARTDIR\n";
    return 2;
  }
  const std::filesystem::path root = argv[argc - 1];
  try {
    int stale = 0;
    // The whole list is built before the loop starts, so a missing drawing stops the run with no
    // file touched.
    for (const auto& [path, document] : Documents()) {
      const auto file = root / path;
      if (check) {
        if (ReadFile(file) != document) {
          std::cerr << "make-art: " << file.string() << " is not current: run make-art " << root.string() << "\n";
          ++stale;
        }
        // Goes on after a mismatch, so one run names every stale file.
        continue;
      }
      std::filesystem::create_directories(file.parent_path());
      std::ofstream out(file, std::ios::binary);
      out << document;
      if (!out) throw std::runtime_error("can't write " + file.string());
    }
    return stale == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "make-art: " << e.what() << "\n";
    return 1;
  }
}
