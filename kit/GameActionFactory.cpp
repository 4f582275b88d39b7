#include "kit/GameActionFactory.h"

#include "kit/OvAssetsManager.h"
#include "platform/ui/Widget.h"

namespace act = platform::action;

float GameActionDataHolder::getFloat(const std::string& name) const {
  const auto found = floats_.find(name);
  return found == floats_.end() ? 0 : found->second;
}

bool GameActionDataHolder::getBool(const std::string& name) const {
  const auto found = bools_.find(name);
  return found != bools_.end() && found->second;
}

platform::Action* GameActionFactory::playAnimateForOnce(platform::Sprite* sprite, const std::string& name) {
  sprite->setVisible(true);
  return act::sequence({OvAssetsManager::getAnimation(name), act::hide()});
}

platform::Action* GameActionFactory::fadeInAndRotate360Forever(platform::Node* /*node*/, float fadeSeconds,
                                                               float secondsPerTurn) {
  return act::sequence({act::fadeIn(fadeSeconds), act::repeatForever(act::rotateBy(secondsPerTurn, 360))});
}

platform::Action* GameActionFactory::fadeOutAndInvisible(platform::Node* node, float seconds, bool disableTouch) {
  GameActionDataHolder* data = GameActionDataHolder::create(node);
  data->setBool("changeTouchEnabled", disableTouch);
  return act::sequence({act::fadeTo(seconds, 0), act::call({this, &GameActionFactory::hideAfterFade}, data)});
}

void GameActionFactory::hideAfterFade(platform::Object* object) {
  auto* data = dynamic_cast<GameActionDataHolder*>(object);
  if (!data || !data->getTarget()) return;
  data->getTarget()->setVisible(false);
  if (!data->getBool("changeTouchEnabled")) return;
  if (auto* widget = dynamic_cast<platform::ui::Widget*>(data->getTarget())) widget->setTouchEnabled(false);
}
