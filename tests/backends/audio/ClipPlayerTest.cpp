/*
 * Checks the player that turns named clips into output samples. The tests register clips of a
 * constant value, start one by name and pull samples with Mix, so a sample's value tells which
 * clip it came from and at what volume. Mixing is also what moves playback forward: a clip ends,
 * and the player becomes idle, once enough samples have been pulled.
 */
#include <vector>

#include <gtest/gtest.h>

#include "backends/audio/ClipPlayer.h"

namespace backends {
namespace {

PcmClip Constant(std::int16_t value, std::size_t length, int rate = 44100) {
  return PcmClip{std::vector<std::int16_t>(length, value), rate};
}

std::vector<std::int16_t> Mix(ClipPlayer& player, std::size_t count) {
  std::vector<std::int16_t> out(count, 777);  // garbage the mix must overwrite
  player.Mix(out.data(), out.size());
  return out;
}

class ClipPlayerTest : public ::testing::Test {
 protected:
  ClipPlayerTest() {
    player.RegisterClip("deal", Constant(1000, 100));
    player.RegisterClip("win", Constant(-2000, 100));
  }
  ClipPlayer player;
};

TEST_F(ClipPlayerTest, PlaysAClipToItsEndThenSilence) {
  ASSERT_TRUE(player.Play("deal"));
  EXPECT_EQ(player.Current(), "deal");
  // The clip has 100 samples and 150 are asked for, so indexes 0 to 99 carry it and 100 to 149
  // must be filled with zeros.
  const auto out = Mix(player, 150);
  EXPECT_EQ(out[0], 1000);
  EXPECT_EQ(out[99], 1000);
  EXPECT_EQ(out[100], 0);
  EXPECT_EQ(out[149], 0);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Current(), "");
}

TEST_F(ClipPlayerTest, ANewSoundCutsOffTheOnePlaying) {
  player.Play("deal");
  Mix(player, 50);
  player.Play("win");
  // "deal" is halfway through at this point. If its position carried over, "win" would run out
  // after 50 samples and out[99] would be 0.
  const auto out = Mix(player, 100);
  EXPECT_EQ(out[0], -2000);
  EXPECT_EQ(out[99], -2000) << "the new clip from its start, all 100 samples";
  // Exactly the clip's length was pulled; the player must be idle already, without a further mix
  // to notice the end.
  EXPECT_EQ(player.Current(), "");
}

TEST_F(ClipPlayerTest, UnknownNameLeavesThePlayingSoundAlone) {
  player.Play("deal");
  EXPECT_FALSE(player.Play("nope"));
  EXPECT_EQ(player.Current(), "deal");
}

TEST_F(ClipPlayerTest, VolumeScalesAndMuteSilencesWithoutForgettingTheVolume) {
  struct Case {
    float volume;
    bool muted;
    std::int16_t expected;
  };
  // Volumes outside 0 to 1 are clamped: 2.0 plays at 1000 and -1.0 at 0. The muted row must stay
  // last, because the checks after the loop read the state it leaves.
  const Case cases[] = {{1.0f, false, 1000}, {0.5f, false, 500}, {0.0f, false, 0}, {2.0f, false, 1000},
                        {-1.0f, false, 0},   {0.5f, true, 0}};
  for (const auto& c : cases) {
    player.SetVolume(c.volume);
    player.SetMuted(c.muted);
    player.Play("deal");
    EXPECT_EQ(Mix(player, 1)[0], c.expected) << c.volume << (c.muted ? " muted" : "");
  }
  EXPECT_FLOAT_EQ(player.Volume(), 0.5f) << "muting keeps the volume";
  EXPECT_TRUE(player.Muted());
}

TEST_F(ClipPlayerTest, StopAndReRegisteringThePlayingClipSilenceIt) {
  player.Play("deal");
  player.Stop();
  EXPECT_EQ(Mix(player, 1)[0], 0);
  player.Play("deal");
  // Replacing the clip that is playing stops it, so playback does not go on in samples that were
  // swapped out. The next Play uses the new ones.
  player.RegisterClip("deal", Constant(5, 10));
  EXPECT_FALSE(player.IsPlaying());
  player.Play("deal");
  EXPECT_EQ(Mix(player, 1)[0], 5);
}

TEST(ClipPlayerRateTest, ClipsAtAnotherRateAreResampledToTheOutput) {
  ClipPlayer player(44100);
  // 0.1 s at 22050 Hz must last 0.1 s at 44100 Hz, rising linearly in between samples.
  std::vector<std::int16_t> ramp(2205);
  // The highest value is 2204 * 10 = 22040, which still fits in 16 bits.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i * 10);
  player.RegisterClip("ramp", PcmClip{ramp, 22050});
  player.Play("ramp");
  // Output sample n lies at clip position n / 2: out[2] is at 1, giving 10, and out[3] at 1.5,
  // giving 15. The 2205 clip samples stretch to about 4410, so 4405 still sounds and 4420 is past
  // the end.
  const auto out = Mix(player, 4500);
  EXPECT_EQ(out[2], 10);
  EXPECT_EQ(out[3], 15) << "halfway between two clip samples";
  EXPECT_NE(out[4405], 0);
  EXPECT_EQ(out[4420], 0);
}

}  // namespace
}  // namespace backends
