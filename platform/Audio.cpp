#include "platform/Audio.h"

#include <algorithm>

namespace platform {

void Audio::playMusic(const std::string& file, bool loop) {
  calls_.push_back({AudioCall::Kind::kPlayMusic, file, loop, musicVolume_});
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
  calls_.push_back({AudioCall::Kind::kPlayEffect, file, loop, effectsVolume_, ++lastEffectId_});
  return lastEffectId_;
}

void Audio::setMusicVolume(float volume) { musicVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void Audio::setEffectsVolume(float volume) { effectsVolume_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace platform
