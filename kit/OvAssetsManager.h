#pragma once

#include <string>

#include "platform/Action.h"
#include "platform/Animation.h"
#include "platform/Geometry.h"
#include "platform/Sprite.h"
#include "platform/ui/Widget.h"

// The tag of every animation run here on a player or on a widget's image, so that the next one can stop it.
inline constexpr int kAnimationActionTag = 1988;

// A sprite that plays animations inside a widget; a widget finds its player by PLAYER_TAG.
class AnimatePlayerForWidget : public platform::Sprite {
 public:
  static constexpr int PLAYER_TAG = 1001;

  static AnimatePlayerForWidget* create();

  // Stops the animation before; a one-shot animation takes the player off its widget when it ends.
  void playAnimateForWidget(platform::Action* animate, bool forever, float scale);
};

// Frame animations from sprite-sheet property lists ("folder/name.plist"), played in widgets and on sprites. An empty
// folder, an empty frame-name format and an fps of 0 stand for the configured defaults.
class OvAssetsManager {
 public:
  OvAssetsManager() = delete;

  // A new animate action. A sheet's frames become an animation once, cached under the sheet's path; later calls copy
  // it. outScale, when given, receives 1 / the sheet's "metadata" "scale", or 1.
  static platform::Action* getAnimation(const std::string& name, int fps = 0, const std::string& folder = "",
                                        const std::string& format = "", float* outScale = nullptr);
  // The animation itself (cached as getAnimation caches it, not to be changed), for a caller that needs its timing.
  static platform::Animation* loadAnimation(const std::string& name, int fps = 0, const std::string& folder = "",
                                            const std::string& format = "", float* outScale = nullptr);
  // Plays the animation in the widget's player, made on first use.
  static AnimatePlayerForWidget* addAnimateTo(platform::ui::Widget* widget, const std::string& name, bool forever,
                                              int fps = 0, const std::string& folder = "",
                                              const std::string& format = "");
  // Plays the animation on the widget's own image, in place of the one running there.
  static void runAnimateInWidget(const std::string& name, platform::ui::Widget* widget, bool forever);
  // Loops the skill animation on the sprite, placed at from and turned to point at to.
  static void initBullet(platform::Sprite* sprite, const std::string& name, platform::Point from, platform::Point to);
};
