/*
 * Checks the shipped resources against what the code expects of them: dance tracks, window
 * templates and image settings. The fixture tests load the real settings through their singletons,
 * while the Parse tests feed small JSON texts straight to the parsers. Since the singletons keep
 * what they loaded, a test that wants a missing resource has to point the asset root elsewhere and
 * reset the instance before asking for it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "storage/AnimationSettings.h"
#include "storage/WindowSettings.h"
#include "StorageFixture.h"

namespace storage {
namespace {

// The figures of the celebration, by counter value, with the tracks each one dances.
const std::vector<std::vector<std::string>> kFigures = {
    {"Star"},
    {"LeftArrow", "RightArrow", "CenterCircl"},
    {"Perimetre"},
    {"TriangleUp", "TriangleDown"},
    {"Star", "Perimetre"},
    {"Perimetre", "Perimetre2", "Perimetre3", "Perimetre4"},
    {"PerTraingles1", "PerTraingles2"},
    {"PerTraingles1", "PerTraingles2", "PerTraingles3", "PerTraingles4"},
    {"ScheduleTraingles1", "ScheduleTraingles2"},
    {"ScheduleTraingles1", "ScheduleTraingles2", "ScheduleTraingles3", "ScheduleTraingles4"},
    {"ScheduleUp", "ScheduleDown"},
    {"OECDCircl", "OECDArrow1", "OECDArrow2"},
    {"VerLine", "HorLine"},
    {"MountUp", "MountDown"},
    {"Fountain"},
    {"MalteseCross1", "MalteseCross2", "MalteseCross3", "MalteseCross4"},
    {"BigMalCross1", "BigMalCross2", "BigMalCross3", "BigMalCross4"},
    {"CirclVerHor1", "CirclVer2", "CirclHor3"},
    {"LiliyaLeft1", "LiliyaRight2", "LiliyaCentr3", "LiliyaHor4"},
    {"CirclLines1", "CirclLines2", "CirclLines3", "CirclLines4", "CirclLines5", "CirclLines6", "CirclLines7",
     "CirclLines8", "CirclLines9"},
    {"Atom1", "Atom2", "Atom3", "Atom4"},
    {"Triquctrum1", "Triquctrum2", "Triquctrum3", "Triquctrum4"},
    {"Circulation"},
    {"FourSquare1", "FourSquare2", "FourSquare3", "FourSquare4"},
    {"QuadroStar1", "QuadroStar2", "QuadroStar3"},
    {"Labirint1", "Labirint2"},
    {"Magendovid1", "Magendovid2"},
    {"Hurt1", "Hurt2"},
    {"Peak1", "Peak2"},
    {"Cross1", "Cross2", "Cross3", "Cross4"},
    {"ThreeCross"},
};

using ResourceTest = StorageFixture;

// Walks the table of figures, looks up each track by name and collects the names in a set, so a
// track shared by several figures, such as "Star", counts once. The set is then compared with the
// resource to catch tracks on either side that the other lacks.
TEST_F(ResourceTest, EveryTrackOfEveryFigureIsADanceablePolygonInsideTheArea) {
  const auto& animation = AnimationSettings::instance();
  std::set<std::string> named;
  for (const auto& figure : kFigures) {
    for (const auto& name : figure) {
      named.insert(name);
      const auto* track = animation.Find(name);
      // This must be an ASSERT, because the lines below dereference the track.
      ASSERT_NE(track, nullptr) << name;
      ASSERT_GE(track->size(), 3u) << name;
      float perimeter = 0.0f;
      for (std::size_t k = 0; k < track->size(); ++k) {
        const auto p = (*track)[k];
        EXPECT_TRUE(p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f) << name << " point " << k;
        // The modulo closes the polygon: with three points the sides are 0 to 1, 1 to 2 and 2 back
        // to 0. Coordinates are fractions of the area, so the length is in the same unit.
        perimeter += ((*track)[(k + 1) % track->size()] - p).Length();
      }
      EXPECT_GT(perimeter, 0.3f) << name << " is too small to show 52 cards on";
    }
  }
  EXPECT_EQ(named.size(), 81u);
  // Every name in the table was found above, so equal counts mean the resource holds no further
  // track.
  EXPECT_EQ(animation.Tracks().size(), named.size()) << "the resource has tracks no figure uses";
  // The celebration counter's range has to match the table, so adding a figure means changing the
  // table, the resource and this setting together.
  EXPECT_EQ(static_cast<int>(kFigures.size()), Settings().danceTotalCounter);
}

// Compares each pair of tracks within one figure once, as b starts after a. Equal tracks in
// different figures are allowed. The lookups are dereferenced unchecked, so this relies on all
// names being present in the resource.
TEST_F(ResourceTest, TracksOfAFigureAreDistinctShapes) {
  const auto& animation = AnimationSettings::instance();
  for (const auto& figure : kFigures) {
    for (std::size_t a = 0; a < figure.size(); ++a) {
      for (std::size_t b = a + 1; b < figure.size(); ++b) {
        EXPECT_NE(*animation.Find(figure[a]), *animation.Find(figure[b])) << figure[a] << " = " << figure[b];
      }
    }
  }
}

TEST_F(ResourceTest, AMissingAnimationResourceLeavesNoTracks) {
  AssetFiles::SetRoot("/nonexistent-assets");
  AnimationSettings::ResetInstance();
  EXPECT_EQ(AnimationSettings::instance().Find("Star"), nullptr);
  // Drops the instance that was loaded without tracks, so that it isn't kept for whoever asks
  // next.
  AnimationSettings::ResetInstance();
}

// A point needs two numbers, and the "tracks" member is required; otherwise Parse returns null
// rather than a partial result. 0.25 and 0.75 are exact in binary, so the point can be compared
// with plain equality.
TEST(AnimationSettingsParse, RejectsTracksThatAreNotPointLists) {
  EXPECT_EQ(AnimationSettings::Parse(R"({"tracks":{"Star":[[0.1]]}})"), nullptr);
  EXPECT_EQ(AnimationSettings::Parse(R"({"figures":{}})"), nullptr);
  const auto ok = AnimationSettings::Parse(R"({"tracks":{"Dot":[[0.25,0.75]]}})");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Find("Dot")->at(0), (platform::Vec2{0.25f, 0.75f}));
}

TEST_F(ResourceTest, WindowTemplatesAreNamedAndAMissingOneIsAnError) {
  WindowSettings::ResetInstance();
  const auto& windows = WindowSettings::instance();
  for (const char* name : {"CenterPref", "StatsPref", "OtherGamesPref", "SettingsPref", "CardBackPref",
                           "PlayBackgroundPref", "ManualPref", "RulePref", "ControlPref", "ScoringPref", "DailyPref",
                           "TipsPref", "ResultPref", "ScrollPref", "DialogPref", "InputPref", "CollectionPref",
                           "EarnMedalPref", "MenuPref", "CalendarPref", "WinPref", "CardFacePref", "PanelContent",
                           "LanguagePref"}) {
    EXPECT_EQ(windows.Template(name), name);
  }
  // Together with the 24 names looked up above, the count shows that there are no extra templates.
  EXPECT_EQ(windows.templates.size(), 24u);
  // A try block is used instead of EXPECT_THROW because the message is checked too, letter for
  // letter.
  try {
    windows.Template("ShopPref");
    FAIL() << "no error raised";
  } catch (const AssetNotFound& e) {
    EXPECT_STREQ(e.what(), "Asset can't found");
  }
}

TEST_F(ResourceTest, MissingImageAndWindowResourcesRaiseAssetCantFound) {
  AssetFiles::SetRoot("/nonexistent-assets");
  WindowSettings::ResetInstance();
  ImageSettings::ResetInstance();
  EXPECT_THROW(WindowSettings::instance(), AssetNotFound);
  EXPECT_THROW(ImageSettings::instance(), AssetNotFound);
  // Leaves no window settings behind from the nonexistent root.
  WindowSettings::ResetInstance();
}

TEST_F(ResourceTest, ImageSettingsHaveWhatTheOptionsChooseAmong) {
  const auto& images = ImageSettings::instance();
  EXPECT_GE(images.background.size(), 4u);
  // Both lists are indexed by the same background number, so they must be equally long.
  EXPECT_EQ(images.backgroundPortrait.size(), images.background.size());
  EXPECT_GE(images.cardbackHiResolurion.size(), 4u);
  ASSERT_GE(images.cardFaceGroups.size(), 3u);
  EXPECT_EQ(images.cardFacesIcon.size(), images.cardFaceGroups.size());
  EXPECT_EQ(images.medal.size(), 4u);
  for (const auto& g : images.cardFaceGroups) {
    EXPECT_EQ(g.suitLarge.size(), 4u) << g.nameGroup;
    EXPECT_EQ(g.offsetSuitLarge.size(), 4u) << g.nameGroup;
    EXPECT_EQ(g.offsetTopBottomSuitLarge.size(), 4u) << g.nameGroup;
    EXPECT_EQ(g.courtPictures.size(), 3u) << g.nameGroup;
    // Ranks count from 0, so 10, 11 and 12 are the jack, queen and king, matching the three court
    // pictures.
    EXPECT_EQ(g.cardsRankHasIcon, (std::vector<int>{10, 11, 12})) << g.nameGroup;
    if (g.useImageTextNumber) {
      EXPECT_EQ(g.numbersBlack.size(), 13u) << g.nameGroup;
      EXPECT_EQ(g.numbersRed.size(), 13u) << g.nameGroup;
    }
  }
  // The default face set (2) exists.
  EXPECT_GT(images.cardFaceGroups.size(), 2u);
}

TEST(ImageSettingsParse, ABrokenRecordIsAMissingAsset) {
  EXPECT_THROW(ImageSettings::Parse("{}"), AssetNotFound);
  EXPECT_THROW(ImageSettings::Parse(R"({"cardFaceGroups":[{"colorRed":"red","colorBlack":"#000000"}]})"),
               AssetNotFound);
  const auto parsed = ImageSettings::Parse(
      R"({"cardFaceGroups":[{"colorRed":"#ff000080","colorBlack":[0,0,0.5]}],"medal":["m"]})");
  // The last two hex digits are the alpha: 80 is 128, giving 128/255, about 0.502. A colour may
  // also be an array of fractions, as colorBlack is here.
  EXPECT_FLOAT_EQ(parsed.cardFaceGroups[0].colorRed.a, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(parsed.cardFaceGroups[0].colorBlack.b, 0.5f);
  EXPECT_EQ(parsed.medal, std::vector<std::string>{"m"});
}

}  // namespace
}  // namespace storage
