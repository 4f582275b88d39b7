/*
 * Times how long an effect counts as running. The factories return an active system, entering the
 * stage schedules update(), and that adds up the seconds until the duration is reached.
 */
#include "platform/ParticleSystem.h"

#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "platform/PropertyList.h"
#include "platform/Text.h"

namespace platform {

ParticleSystem* ParticleSystem::create(const std::string& file) {
  if (!FileUtils::getInstance()->exists(file)) return nullptr;
  const Ref<Dictionary> description{readPropertyList(file)};
  if (!description->get<String>("duration")) return nullptr;
  ParticleSystem* system = createWithDuration(parseFloat(description->getString("duration")));
  system->file_ = file;
  system->totalParticles_ = parseInt(description->getString("maxParticles"));
  return system;
}

ParticleSystem* ParticleSystem::createWithDuration(float seconds) {
  ParticleSystem* system = make<ParticleSystem>();
  system->duration_ = seconds;
  system->active_ = true;
  return system;
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  scheduleUpdate();
}

void ParticleSystem::stopSystem() {
  active_ = false;
  unscheduleUpdate();
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  // Removal with cleanup ends the schedule, so each entry asks for it anew; the time already
  // counted is kept.
  if (active_) scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
  // Any negative duration runs until stopSystem().
  if (!active_ || duration_ < 0) return;
  elapsed_ += seconds;
  if (!hasReached(elapsed_, duration_)) return;
  stopSystem();
  // Stays last, since leaving the parent may delete this node.
  if (autoRemoveOnFinish_) removeFromParent();
}

}  // namespace platform
