#pragma once

#include <string>

#include "platform/Containers.h"
#include "platform/Object.h"
#include "platform/Scheduler.h"
#include "platform/Singleton.h"

// The one way to the audio engine: every request passes the player's music and effects switches here.
class OvMusicManager : private platform::Object {
 public:
  static OvMusicManager* getInstance() { return platform::Singleton<OvMusicManager>::get(); }

  virtual bool getEffectEnable() const { return effectEnabled_; }
  // Switching off stops every playing effect.
  virtual void setEffectEnable(bool on);
  virtual bool getMusicEnable() const { return musicEnabled_; }
  // Switching off stops the music; switching on starts none.
  virtual void setMusicEnable(bool on);

  // Answers the effect's id, or 0 when effects are off or the request is delayed. Delayed requests play on the next
  // frame, each file once, so that ten cards hit together make one sound.
  unsigned playEffect(const std::string& file, bool loop = false, bool delayed = false);
  void delayPlayEffect(float elapsed);
  void stopEffect(unsigned id);
  void preloadEffect(const std::string& file);

  void playMusic(const std::string& file, bool loop);
  void playBattleMusic();
  void playNormalMusic();
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();

  float getBackgroundMusicVolume() const;
  void setBackgroundMusicVolume(float volume);
  float getEffectsVolume() const;
  void setEffectsVolume(float volume);

  // Shuts the audio engine down.
  void end();

 private:
  friend class platform::Singleton<OvMusicManager>;
  friend platform::TickCallback;  // Needs to see the private base.
  OvMusicManager() = default;

  bool effectEnabled_ = true;
  bool musicEnabled_ = true;
  platform::Dictionary pendingEffects_;  // File name to loop flag.
};
