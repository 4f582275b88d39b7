#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Singleton.h"

namespace platform {

struct AudioCall {
  enum class Kind {
    kPlayMusic,
    kStopMusic,
    kPauseMusic,
    kResumeMusic,
    kPlayEffect,
    kStopEffect,
    kStopAllEffects,
    kPreloadEffect,
    kEnd,
  };

  Kind kind;
  std::string file = {};
  bool loop = false;
  float volume = 0;       // The volume something was played at.
  unsigned effectId = 0;  // The effect played or stopped.

  bool operator==(const AudioCall&) const = default;
};

// Makes no sound: it records what it is asked to do.
class Audio {
 public:
  static Audio* getInstance() { return Singleton<Audio>::get(); }

  void playMusic(const std::string& file, bool loop);
  void stopMusic() { calls_.push_back({AudioCall::Kind::kStopMusic}); }
  void pauseMusic() { calls_.push_back({AudioCall::Kind::kPauseMusic}); }
  void resumeMusic() { calls_.push_back({AudioCall::Kind::kResumeMusic}); }

  // Answers a new id, counted from 1. Each effect is also a "sound" in the PlayLog: a single one ends where it starts,
  // a loop when it is stopped.
  unsigned playEffect(const std::string& file, bool loop);
  void stopEffect(unsigned id);
  void stopAllEffects();
  void preloadEffect(const std::string& file) { calls_.push_back({AudioCall::Kind::kPreloadEffect, file}); }

  // Volumes are limited to the range from 0 to 1.
  float getMusicVolume() const { return musicVolume_; }
  void setMusicVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }
  void setEffectsVolume(float volume);

  void end() { calls_.push_back({AudioCall::Kind::kEnd}); }

  // The calls since the last time this was asked, oldest first.
  std::vector<AudioCall> takeCalls() { return std::exchange(calls_, {}); }

 private:
  friend class Singleton<Audio>;
  Audio() = default;

  std::vector<AudioCall> calls_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  unsigned lastEffectId_ = 0;
  std::map<unsigned, int> loopRecords_;  // Effect id to its PlayLog record.
};

}  // namespace platform
