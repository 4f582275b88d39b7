/*
 * Appends requests to a list of calls in the order they are made and mirrors effects in the
 * PlayLog. A looping effect's record stays open in loopRecords_ until the effect is stopped.
 */
#include "platform/Audio.h"

#include <algorithm>

#include "platform/PlayLog.h"

namespace platform {

void Audio::playMusic(const std::string& file, bool loop) {
  // The volume is noted as it is now; a later change does not alter calls already recorded.
  calls_.push_back({AudioCall::Kind::kPlayMusic, file, loop, musicVolume_});
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
  calls_.push_back({AudioCall::Kind::kPlayEffect, file, loop, effectsVolume_, ++lastEffectId_});
  const int record = PlayLog::getInstance()->begin("sound", nullptr, file);
  if (loop) {
    loopRecords_[lastEffectId_] = record;
  } else {
    PlayLog::getInstance()->end(record);
  }
  return lastEffectId_;
}

void Audio::stopEffect(unsigned id) {
  calls_.push_back({.kind = AudioCall::Kind::kStopEffect, .effectId = id});
  // Single effects have no entry, as their record was ended on playing; stopping one, or an
  // unknown id, only records the call.
  if (const auto found = loopRecords_.find(id); found != loopRecords_.end()) {
    PlayLog::getInstance()->end(found->second);
    loopRecords_.erase(found);
  }
}

void Audio::stopAllEffects() {
  calls_.push_back({AudioCall::Kind::kStopAllEffects});
  for (const auto& [id, record] : loopRecords_) PlayLog::getInstance()->end(record);
  // Forgetting the records keeps a later stopEffect from ending them a second time.
  loopRecords_.clear();
}

void Audio::setMusicVolume(float volume) { musicVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void Audio::setEffectsVolume(float volume) { effectsVolume_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace platform
