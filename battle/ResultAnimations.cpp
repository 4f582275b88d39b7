/*
 * Puts a new sprite in the middle of a widget, runs a configured frame animation on it and chains
 * the caller's callback behind the last frame.
 */
#include "battle/ResultAnimations.h"

#include "app/base/StaticData.h"
#include "platform/Sprite.h"
#include "platform/ui/Widget.h"

namespace result_animations {

void play(platform::ui::Widget* widget, const std::string& configKey, FramePlay play,
          const platform::Callback<void()>& then) {
  // A null widget ends the call here, so then is not called either.
  if (!widget) return;
  const std::string name = DynamicConfig::getInstance()->stringFromKey(configKey);
  platform::Sprite* sprite = platform::Sprite::create();
  const platform::Size size = widget->getSize();
  sprite->setPosition({size.width / 2, size.height / 2});
  widget->addChild(sprite);
  // The zero delay stands in for the frames, giving the sequence below something to put the
  // callback behind.
  platform::Action* frames =
      name.empty() ? platform::action::delay(0)
                   : BattleUtil::frameAnimation(name, play, 0,
                                                StaticConfig::getInstance()->stringFromKey("defaultAnimateFolder"));
  if (then) frames = platform::action::sequence({frames, platform::action::call(then)});
  sprite->runAction(frames);
}

}  // namespace result_animations
