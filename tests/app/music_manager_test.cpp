/*
 * Drives the music manager through its public calls and compares the ordered list of calls that
 * reached the platform's audio layer. Reading that list also empties it, so a comparison covers
 * just what happened since the previous one. An immediate effect shows up in the list at once,
 * while a delayed one needs a frame step first.
 */
#include "app/base/OvMusicManager.h"
#include "platform/Audio.h"
#include "support/client/ClientTest.h"

namespace {

using Calls = std::vector<platform::AudioCall>;
using enum platform::AudioCall::Kind;

class MusicManagerTest : public ClientTest {
 protected:
  static Calls heard() { return platform::Audio::getInstance()->takeCalls(); }

  OvMusicManager* sound = OvMusicManager::getInstance();
};

TEST_F(MusicManagerTest, PlaysTheConfiguredTunesAndEffectsAtTheirVolumes) {
  writePropertyList("dynamic_config.plist", {{"battleMusic", "war.mp3"}, {"normalMusic", "town.mp3"}});
  sound->setBackgroundMusicVolume(0.25f);
  // The 7 does not reach the audio layer: the expected play entry for "hit" carries a volume of 1.
  sound->setEffectsVolume(7);
  sound->playBattleMusic();
  sound->playNormalMusic();
  // The id returned by playEffect goes straight into stopEffect, so the stop entry must end in the
  // same 1 as the play entry before it.
  sound->stopEffect(sound->playEffect("hit", true));
  sound->resumeBackgroundMusic();
  sound->stopBackgroundMusic();
  EXPECT_EQ(heard(), (Calls{{kPlayMusic, "war.mp3", true, 0.25f},
                            {kPlayMusic, "town.mp3", true, 0.25f},
                            {kPlayEffect, "hit", true, 1, 1},
                            {kStopEffect, "", false, 0, 1},
                            {kResumeMusic},
                            {kStopMusic}}));
}

TEST_F(MusicManagerTest, DelayedEffectsPlayOncePerFileOnTheNextFrame) {
  // A delayed request returns 0 because no sound has started yet, so there is no id to stop it by.
  EXPECT_EQ(sound->playEffect("hit", false, true), 0u);
  sound->playEffect("heal", false, true);
  // The repeated "hit" merges into the pending one: it keeps its place ahead of "heal" but takes
  // over the later loop flag, hence true with id 1.
  sound->playEffect("hit", true, true);
  EXPECT_EQ(heard(), Calls());
  step();
  EXPECT_EQ(heard(), (Calls{{kPlayEffect, "hit", true, 1, 1}, {kPlayEffect, "heal", false, 1, 2}}));
  sound->playEffect("die", false, true);
  step();
  EXPECT_EQ(heard(), (Calls{{kPlayEffect, "die", false, 1, 3}}));
}

TEST_F(MusicManagerTest, WithEffectsOffOnlyPreloadingAndMusicGetThrough) {
  sound->playEffect("pending", false, true);
  sound->setEffectEnable(false);
  // Switching off twice must yield a single stop-all entry.
  sound->setEffectEnable(false);
  EXPECT_EQ(sound->playEffect("hit"), 0u);
  sound->stopEffect(1);
  sound->preloadEffect("hit");
  sound->playMusic("town", false);
  step();
  // Requested while effects are off, this one is dropped rather than kept, so switching them on
  // and stepping a frame plays nothing.
  sound->playEffect("hit", false, true);
  sound->setEffectEnable(true);
  step();
  EXPECT_EQ(heard(), (Calls{{kStopAllEffects}, {kPreloadEffect, "hit"}, {kPlayMusic, "town", false, 1}}));
}

TEST_F(MusicManagerTest, WithMusicOffOnlyPausingGetsThroughAndSwitchingOnStartsNothing) {
  sound->setMusicEnable(false);
  sound->setMusicEnable(false);
  sound->playNormalMusic();
  sound->pauseBackgroundMusic();
  sound->resumeBackgroundMusic();
  sound->stopBackgroundMusic();
  sound->setMusicEnable(true);
  EXPECT_EQ(heard(), (Calls{{kStopMusic}, {kPauseMusic}}));
}

}  // namespace
