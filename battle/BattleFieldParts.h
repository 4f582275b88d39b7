#pragma once

#include <string>
#include <vector>

#include "kit/OvObjectPool.h"
#include "kit/UIAnimatedText.h"
#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Sprite.h"

class BarrierView;
class CardViewBase;

// The z-orders of the board's elements; each may be set in the dynamic configuration.
int bfZOrder(const char* key);

// The layer holding every element of the board: terrains, cards, terrain effects, bullets and event pictures.
class BattleFieldElementContainer : public platform::Node {
 public:
  using Arrival = platform::Callback<void(platform::Object*)>;

  static BattleFieldElementContainer* create();

  void addCard(CardViewBase* view);
  void addBarrier(BarrierView* view);
  // Flies the looping animation from one point to the other at "bulletSpeed" points a second, then calls back with
  // the data and removes itself.
  void addBullet(const std::string& name, platform::Point from, platform::Point to, const Arrival& arrival,
                 platform::Object* data);
  // Plays the animation once with its sound, then calls back and removes itself.
  void addBarrierEventPlayer(platform::Sprite* sprite, const std::string& animation, const std::string& sound,
                             const platform::Callback<void()>& done);
};

// The pictures on the cells: movable and attackable cells, attackable targets and spell targets, taken from pools.
class BattleIndicator : public platform::Node {
 public:
  enum Kind { kMovable = 0, kAttackable = 1, kAttackableAnimation = 2, kMagicTarget = 3 };

  static BattleIndicator* create();
  BattleIndicator();

  void drawMovableCell(int column, int row);
  void drawAttackableCell(int column, int row);
  void showAttackableIndicator(int column, int row);
  void showMagicTargetIndicator(int column, int row);
  // Every sprite in use goes back to its pool; with clearPools the pools are emptied too.
  void clearIndicator(bool clearPools);
  // The cell indices that show a picture of that kind, in the order they were drawn.
  std::vector<int> getCells(Kind kind) const;

 private:
  void showIndicator(platform::Sprite* sprite, int column, int row, Kind kind, int zOrder);
  void showAnimated(const std::string& key, int column, int row, Kind kind);

  platform::Ref<OvObjectPool> plainPool_;
  platform::Ref<OvObjectPool> animatedPool_;
  platform::Ref<platform::Array> plainInUse_;
  platform::Ref<platform::Array> animatedInUse_;
};

// The banner of a spell being cast: an animation with the spell's name.
class MagicTriggeredIndicator : public platform::Node {
 public:
  static MagicTriggeredIndicator* create();
  MagicTriggeredIndicator();

  void show(const std::string& text, const platform::Callback<void(platform::Object*)>& callback,
            platform::Object* data);
  platform::Label* getLabel() const { return label_; }

 private:
  void onPlayOver();

  platform::Ref<platform::Sprite> sprite_;
  platform::Ref<platform::Label> label_;
  platform::Callback<void(platform::Object*)> callback_;
  platform::Ref<platform::Object> data_;
};

// The board's floating texts.
class BattleNotification : public NodeAnimatedText {
 public:
  static BattleNotification* create() { return platform::make<BattleNotification>(); }

  // A text in a TTF font (the system font when empty) or, without ttf, in a bitmap font; kind bit 1 rises, bit 2
  // fades, over half a second; then it is removed and the callback runs.
  void show(const std::string& text, platform::Point point, bool ttf, const std::string& font, platform::Color colour,
            float size, int kind, const Callback& callback);
  static platform::Label* createTextNode(const std::string& text, bool ttf, const std::string& font,
                                         platform::Color colour, float size);
};
