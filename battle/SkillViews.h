#pragma once

#include <map>
#include <string>

#include "platform/Callback.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Sprite.h"

// The looping status pictures on a card, one sprite per animation name.
class BuffView : public platform::Node {
 public:
  static BuffView* create() { return platform::make<BuffView>(); }

  // Loops the animation of that name from the skill folder; an empty or present name changes nothing.
  void addBuff(const std::string& name);
  // Keeps the sprite under the name and runs the action on it, when there is one.
  void addAnimate(platform::Sprite* sprite, const std::string& name, platform::Action* animation);
  // Stops and removes the sprite kept under the name; a removal animation then plays once in a sprite of its own.
  void removeBuff(const std::string& name, const std::string& removal);
  bool hasBuff(const std::string& name) const { return sprites_.contains(name); }
  void clear();

 private:
  std::map<std::string, platform::Ref<platform::Sprite>> sprites_;
};

// One animation with a caption, over a card or a terrain; hidden while idle.
class SkillView : public platform::Node {
 public:
  static SkillView* create();
  SkillView();

  // Stops what plays and forgets its callback. With show, plays the animation once (an empty one ends at once) turned
  // by angle degrees with the caption shown, then hides both and calls back.
  void play(bool show, const std::string& animation, float angle, const platform::Callback<void()>& callback);
  void setName(const std::string& text) { caption_->setText(text); }
  platform::Sprite* getSprite() const { return sprite_; }
  platform::Label* getCaption() const { return caption_; }

 private:
  void onPlayOver();

  platform::Ref<platform::Sprite> sprite_;
  platform::Ref<platform::Label> caption_;
  platform::Callback<void()> callback_;
};
