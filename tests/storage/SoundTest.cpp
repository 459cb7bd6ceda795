/*
 * Tests which clip each sound method plays and when it stays silent, then the clips themselves.
 * The player is a singleton whose output is replaced by a recorder, so the tests call a method and
 * look at the clip names that arrive. Clip names are compared with the loaded sound settings
 * rather than with literals, which lets the resource rename a clip freely. The last tests cover
 * failed loading, recipe parsing and the synthesizer.
 */
#include "storage/Sound.h"

#include <gtest/gtest.h>

#include <set>

#include "storage/SoundButton.h"
#include "storage/SoundSettings.h"
#include "storage/audio/ClipLibrary.h"
#include "storage/audio/IAudioOut.h"
#include "StorageFixture.h"

namespace storage {
namespace {

// Keeps the names of the played clips in call order, so that no audio device is needed. Tests that
// play in a loop clear the list between cases.
class RecordingOut : public IAudioOut {
 public:
  void Play(const std::string& clip) override { played.push_back(clip); }
  void Stop() override {}
  std::vector<std::string> played;
};

class SoundTest : public StorageFixture {
 protected:
  // The player gets a pointer to the fixture's own recorder, so sounds must be played only while
  // the fixture is alive.
  void SetUp() override { Sound::instance().SetOutput(&out); }
  Sound& Player() { return Sound::instance(); }
  const SoundSettings& Clips() { return SoundSettings::instance(); }

  RecordingOut out;
};

using Play = void (Sound::*)();

// Pairs a player method with the settings field holding its clip name, both as member pointers, so
// one loop can call the method and look up the expected clip.
struct CardSoundCase {
  const char* name;
  Play play;
  std::string SoundSettings::*clip;
};

// The sounds that check the sound option themselves. The same table drives the test with sound on
// and the one with it off, so a new sound of this kind needs just one row.
const CardSoundCase kOptionChecked[] = {
    {"TouchCard", &Sound::TouchCard, &SoundSettings::touchCard},
    {"ValidCard", &Sound::ValidCard, &SoundSettings::validCard},
    {"CardTableA", &Sound::CardTableA, &SoundSettings::cardTableA},
    {"HintCard", &Sound::HintCard, &SoundSettings::hintCard},
    {"UndoCard", &Sound::UndoCard, &SoundSettings::undoCard},
    {"StartNew", &Sound::StartNew, &SoundSettings::startNew},
    {"ButtonClick", &Sound::ButtonClick, &SoundSettings::buttonClick},
    {"DealCard", &Sound::DealCard, &SoundSettings::dealCard},
};

TEST_F(SoundTest, CardAndButtonSoundsPlayTheirClipWhileSoundIsOn) {
  for (const auto& c : kOptionChecked) {
    out.played.clear();
    (Player().*c.play)();
    ASSERT_EQ(out.played.size(), 1u) << c.name;
    EXPECT_EQ(out.played[0], Clips().*c.clip) << c.name;
  }
}

TEST_F(SoundTest, SoundOffSilencesCardAndButtonSounds) {
  Settings().isSoundSet = false;
  for (const auto& c : kOptionChecked) (Player().*c.play)();
  // The flag starts as true because false would silence MissCard by itself and prove nothing about
  // the option.
  bool click = true;
  Player().MissCard(click);
  SoundButton(ButtonSoundType::Click).OnPointerDown();
  SoundButton(ButtonSoundType::Hint).OnPointerDown();
  EXPECT_TRUE(out.played.empty());
}

// These methods play even with the option off, so whoever calls them has to check it first. Each
// one picks from a list of clips, which is why the test only asks that the played name is in the
// list.
TEST_F(SoundTest, ScreenAndCelebrationSoundsLeaveTheOptionToTheirCallers) {
  Settings().isSoundSet = false;
  const std::pair<Play, std::vector<std::string> SoundSettings::*> rolls[] = {
      {&Sound::Up, &SoundSettings::up},
      {&Sound::Down, &SoundSettings::down},
      {&Sound::Win, &SoundSettings::win},
      {&Sound::Claps, &SoundSettings::claps}};
  for (const auto& [play, list] : rolls) {
    out.played.clear();
    (Player().*play)();
    ASSERT_EQ(out.played.size(), 1u);
    const auto& choices = Clips().*list;
    EXPECT_NE(std::find(choices.begin(), choices.end(), out.played[0]), choices.end());
  }
}

TEST_F(SoundTest, ShiftFoleyCreackAndErrorPlayNothing) {
  Player().Shift();
  Player().Foley();
  Player().Creack();
  Player().Error();
  EXPECT_TRUE(out.played.empty());
}

// False means that the move wasn't made by a tap: the call plays nothing and sets the flag to true
// through the reference. The second call then finds true and plays the clip.
TEST_F(SoundTest, AMoveFromAutomaticCompletionIsSilentOnceAndRearmsTheFlag) {
  bool clickCard = false;
  Player().MissCard(clickCard);
  EXPECT_TRUE(out.played.empty());
  EXPECT_TRUE(clickCard);
  Player().MissCard(clickCard);
  EXPECT_EQ(out.played, std::vector<std::string>{Clips().missCard});
}

// If the flag were left false while muted, the first move after turning the sound back on would be
// silent.
TEST_F(SoundTest, TheFlagIsRearmedWithTheSoundOffToo) {
  Settings().isSoundSet = false;
  bool clickCard = false;
  Player().MissCard(clickCard);
  EXPECT_TRUE(clickCard);
}

TEST_F(SoundTest, ButtonsPlayTheirKindsSound) {
  const std::pair<ButtonSoundType, std::string SoundSettings::*> kinds[] = {
      {ButtonSoundType::Click, &SoundSettings::buttonClick},
      {ButtonSoundType::Hint, &SoundSettings::hintCard},
      {ButtonSoundType::Undo, &SoundSettings::undoCard}};
  for (const auto& [type, clip] : kinds) {
    out.played.clear();
    SoundButton(type).OnPointerDown();
    EXPECT_EQ(out.played, std::vector<std::string>{Clips().*clip});
  }
  out.played.clear();
  SoundButton(ButtonSoundType::None).OnPointerDown();
  EXPECT_TRUE(out.played.empty());
}

// Every role the player uses has a rendered clip, distinct from the other roles' clips.
TEST_F(SoundTest, EveryRoleHasItsOwnRenderedClip) {
  const auto& s = Clips();
  const std::vector<std::string> singles = {s.buttonClick, s.missCard, s.validCard, s.cardTableA, s.startNew,
                                            s.touchCard,   s.undoCard, s.hintCard,  s.dealCard};
  std::set<std::string> seen;
  std::vector<std::string> all = singles;
  for (const auto* list : {&s.up, &s.down, &s.win, &s.claps}) {
    ASSERT_FALSE(list->empty());
    all.insert(all.end(), list->begin(), list->end());
  }
  for (const auto& name : all) {
    // insert reports false for a name already in the set, whether it repeats within one list or
    // across roles.
    EXPECT_TRUE(seen.insert(name).second) << name << " serves two roles";
    const PcmClip* clip = ClipLibrary::Shared().Find(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->Seconds(), 0.01) << name;
    EXPECT_LT(clip->Seconds(), 2.0) << name;
    int peak = 0;
    // Takes the largest distance from zero, so negative swings count as well. 32767 is the top of
    // the 16-bit range, and a peak there means that the waveform was probably cut off.
    for (auto sample : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_GT(peak, 3000) << name << " is nearly silent";
    EXPECT_LT(peak, 32767) << name << " clips";
    EXPECT_EQ(clip->samples.front(), 0) << name << " starts with a click";
  }
}

TEST_F(SoundTest, MissingSoundResourcesRaiseAssetCantFound) {
  // Both singletons are dropped, since either could still hold clips from an earlier load. The
  // player's first use then has to load its settings from the missing root and passes the error
  // on.
  Sound::ResetInstance();
  SoundSettings::ResetInstance();
  AssetFiles::SetRoot("/nonexistent-assets");
  try {
    Sound::instance();
    FAIL() << "no error raised";
  } catch (const AssetNotFound& e) {
    EXPECT_STREQ(e.what(), "Asset can't found");
  }
  // The failed attempt leaves no half-built instance behind; asking again raises the error again.
  EXPECT_THROW(SoundSettings::instance(), AssetNotFound);
}

// The three texts are cut-off JSON, a wave name that doesn't exist, and a role that names a clip
// without any clips being defined.
TEST(SoundSettingsParse, ABrokenRecipeIsAMissingAsset) {
  EXPECT_THROW(SoundSettings::Parse("{"), AssetNotFound);
  EXPECT_THROW(SoundSettings::Parse(R"({"clips":{"a":{"voices":[{"wave":"kazoo"}]}}})"), AssetNotFound);
  EXPECT_THROW(SoundSettings::Parse(R"({"buttonClick":"a"})"), AssetNotFound);
}

TEST(ClipSynth, RendersTheVoicesLengthAtTheSampleRate) {
  ClipRecipe recipe;
  // The voice starts at 0.1 s and lasts 0.2 s, so the clip runs 0.3 s in all.
  recipe.voices.push_back(ClipVoice{Wave::Sine, 0.1, 0.2, 440.0, 0.0, 0.004, 0.1, 0.5, 0.0});
  const PcmClip clip = Synthesize(recipe);
  EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(0.3 * PcmClip::kSampleRate));
  // Silent before the voice starts, sounding inside it.
  int before = 0, inside = 0;
  // The sample numbers depend on the rate. At 44100 per second the voice would start at sample
  // 4410, between the silent stretch below 4000 and the sounding one above 4600. Changing the rate
  // means moving these limits.
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const int a = std::abs(static_cast<int>(clip.samples[i]));
    if (i < 4000) before = std::max(before, a);
    if (i > 4600 && i < 6000) inside = std::max(inside, a);
  }
  EXPECT_EQ(before, 0);
  EXPECT_GT(inside, 5000);
}

}  // namespace
}  // namespace storage
