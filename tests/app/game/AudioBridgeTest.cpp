/*
 * Checks that sounds asked for by name reach the audio device with the right samples. A clip
 * starts in the library, the bridge hands it to the device on Play or Preload, and the tests call
 * Mix themselves to pull samples out. The first fixture registers made-up clips in its own
 * library; the second drives the game's sound player with the shared library, connected through a
 * process-wide output pointer.
 */
#include <gtest/gtest.h>

#include "app/game/AudioBridge.h"
#include "backends/audio/ClipPlayer.h"
#include "storage/GameSettings.h"
#include "storage/Sound.h"
#include "storage/SoundSettings.h"
#include "storage/audio/ClipLibrary.h"
#include "support/FreshProcess.h"

namespace app {
namespace {

// A constant level lets one mixed sample tell which clip is playing and at what volume.
storage::PcmClip Tone(std::size_t samples, std::int16_t level) {
  storage::PcmClip clip;
  clip.samples.assign(samples, level);
  return clip;
}

class AudioBridgeTest : public ::testing::Test {
 protected:
  backends::ClipPlayer device;
  storage::ClipLibrary library;
  // Declared after the two objects it is built on, so it is made last and destroyed first.
  AudioBridge bridge{device, library};
};

TEST_F(AudioBridgeTest, PlaysALibraryClipOnTheDeviceWithItsSamples) {
  library.Register("tick", Tone(100, 1000));
  bridge.Play("tick");
  ASSERT_EQ(device.Current(), "tick");
  std::vector<std::int16_t> out(100);
  device.Mix(out.data(), out.size());
  EXPECT_EQ(out.front(), 1000);
  EXPECT_EQ(out.back(), 1000);
}

TEST_F(AudioBridgeTest, ANewClipCutsOffThePlayingOneAndStopSilences) {
  library.Register("a", Tone(1000, 1));
  library.Register("b", Tone(1000, 2));
  bridge.Play("a");
  bridge.Play("b");
  EXPECT_EQ(device.Current(), "b");
  bridge.Stop();
  EXPECT_FALSE(device.IsPlaying());
}

TEST_F(AudioBridgeTest, AnUnknownClipPlaysNothingAndKeepsTheCurrentOne) {
  library.Register("a", Tone(1000, 1));
  bridge.Play("a");
  bridge.Play("missing");
  EXPECT_EQ(device.Current(), "a");
  EXPECT_FALSE(device.HasClip("missing"));
}

TEST_F(AudioBridgeTest, PreloadCarriesOnlyTheClipsTheLibraryHas) {
  library.Register("a", Tone(10, 1));
  bridge.Preload({"a", "missing"});
  EXPECT_TRUE(device.HasClip("a"));
  EXPECT_FALSE(device.HasClip("missing"));
  EXPECT_FALSE(device.IsPlaying());
}

TEST_F(AudioBridgeTest, ACarriedClipIsHeldOnceByTheDeviceAlone) {
  library.Register("a", Tone(10, 7));
  bridge.Preload({"a"});
  // A null here means Preload moved the clip out, so the Play below has to work from what the
  // device holds.
  EXPECT_EQ(library.Find("a"), nullptr) << "the library still holds a copy";
  bridge.Play("a");
  std::vector<std::int16_t> out(10);
  device.Mix(out.data(), out.size());
  EXPECT_EQ(out[3], 7);
}

TEST_F(AudioBridgeTest, VolumeScalesTheDevice) {
  library.Register("a", Tone(10, 1000));
  bridge.SetVolume(0.5f);
  bridge.Play("a");
  std::vector<std::int16_t> out(10);
  device.Mix(out.data(), out.size());
  // 1000 at half volume is 500; the margin of 1 allows for rounding.
  EXPECT_NEAR(out[5], 500, 1);
}

// The game's own sound player, with its real clips, through the bridge: a card sound reaches
// the device while the sound option is on, and nothing does while it is off.
class GameSoundTest : public ::testing::Test {
 protected:
  void SetUp() override { storage::Sound::instance().SetOutput(&bridge); }
  // The sound player is a singleton that outlives the fixture. TearDown runs before the members
  // are destroyed, so the output is cleared while the bridge still exists.
  void TearDown() override { storage::Sound::instance().SetOutput(nullptr); }
  test_support::FreshProcess fresh;
  backends::ClipPlayer device;
  AudioBridge bridge{device, storage::ClipLibrary::Shared()};
};

TEST_F(GameSoundTest, CardSoundsFollowTheSoundOption) {
  const std::string clip = storage::SoundSettings::instance().touchCard;
  ASSERT_FALSE(clip.empty());
  // The off case goes first, while the device has played nothing, so IsPlaying alone shows that
  // the sound was dropped.
  storage::GameSettings::instance().isSoundSet = false;
  storage::Sound::instance().TouchCard();
  EXPECT_FALSE(device.IsPlaying());
  storage::GameSettings::instance().isSoundSet = true;
  storage::Sound::instance().TouchCard();
  EXPECT_EQ(device.Current(), clip);
  std::vector<std::int16_t> out(2048);
  device.Mix(out.data(), out.size());
  EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](std::int16_t s) { return s != 0; })) << "the clip is silent";
}

}  // namespace
}  // namespace app
