/*
 * Puts one switch for effects and one for music in front of the platform's audio engine. A play
 * request is dropped while its switch is off, and no record of it is kept, so music must be
 * requested again after switching on. Delayed effects wait in a dictionary until a scheduled
 * callback sends them through the direct path. Volume, preloading, pausing and shutdown go to the
 * engine whatever the switches say.
 */
#include "app/base/OvMusicManager.h"

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "platform/Audio.h"

namespace {

platform::Audio* audio() { return platform::Audio::getInstance(); }

}  // namespace

void OvMusicManager::setEffectEnable(bool on) {
  if (on == effectEnabled_) return;
  effectEnabled_ = on;
  if (!on) audio()->stopAllEffects();
}

void OvMusicManager::setMusicEnable(bool on) {
  if (on == musicEnabled_) return;
  musicEnabled_ = on;
  if (!on) audio()->stopMusic();
}

unsigned OvMusicManager::playEffect(const std::string& file, bool loop, bool delayed) {
  if (!effectEnabled_) return 0;
  if (!delayed) return audio()->playEffect(file, loop);
  // The file name is the key, so a repeated request only replaces the loop flag of the earlier
  // one.
  pendingEffects_.set(file, platform::Boolean::create(loop));
  GameUtils::delayCall(0, {this, &OvMusicManager::delayPlayEffect});
  return 0;
}

// playEffect() tests the switch again, so effects switched off since the request stay silent. The
// ids are dropped here.
void OvMusicManager::delayPlayEffect(float /*elapsed*/) {
  for (const auto& [file, loop] : pendingEffects_) {
    // Leaving delayed at false matters: a delayed call would write to the dictionary during this
    // loop. The cast relies on playEffect() storing nothing but Booleans.
    playEffect(std::get<std::string>(file), static_cast<platform::Boolean*>(loop.get())->getValue());
  }
  pendingEffects_.clear();
}

void OvMusicManager::stopEffect(unsigned id) {
  if (effectEnabled_) audio()->stopEffect(id);
}

void OvMusicManager::preloadEffect(const std::string& file) { audio()->preloadEffect(file); }

void OvMusicManager::playMusic(const std::string& file, bool loop) {
  if (musicEnabled_) audio()->playMusic(file, loop);
}

void OvMusicManager::playBattleMusic() { playMusic(DynamicConfig::getInstance()->stringFromKey("battleMusic"), true); }

void OvMusicManager::playNormalMusic() { playMusic(DynamicConfig::getInstance()->stringFromKey("normalMusic"), true); }

void OvMusicManager::stopBackgroundMusic() {
  if (musicEnabled_) audio()->stopMusic();
}

void OvMusicManager::pauseBackgroundMusic() { audio()->pauseMusic(); }

// Unlike pausing, resuming heeds the switch, so paused music cannot come back while music is off.
void OvMusicManager::resumeBackgroundMusic() {
  if (musicEnabled_) audio()->resumeMusic();
}

float OvMusicManager::getBackgroundMusicVolume() const { return audio()->getMusicVolume(); }

void OvMusicManager::setBackgroundMusicVolume(float volume) { audio()->setMusicVolume(volume); }

float OvMusicManager::getEffectsVolume() const { return audio()->getEffectsVolume(); }

void OvMusicManager::setEffectsVolume(float volume) { audio()->setEffectsVolume(volume); }

void OvMusicManager::end() { audio()->end(); }
