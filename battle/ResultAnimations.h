#pragma once

#include <string>

#include "battle/BattleUtil.h"
#include "platform/Callback.h"

namespace platform::ui {
class Widget;
}

// The result popups' frame animations: each plays on a sprite of its own in the middle of the widget, read from the
// folder of the screens' animations. An empty name plays nothing; a sheet that is missing plays as an animation
// without frames, so that what follows it still comes.
namespace result_animations {

// The animation named by that DynamicConfig key; then, when given, the callback.
void play(platform::ui::Widget* widget, const std::string& configKey, FramePlay play,
          const platform::Callback<void()>& then = {});

}  // namespace result_animations
