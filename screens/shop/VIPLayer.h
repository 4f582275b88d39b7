#pragma once

#include <string>

#include "app/OvPanel.h"

class OvButton;
class OvText;
class OvUIBitmapNumber;
class UILoadingBarProxy;
struct StructVIP;

// The privilege panel: the player's privilege level and EXP, and the privileges of any level, browsed with the
// arrows or a swipe.
class VIPLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_vip.json";
  static constexpr float kBarTweenSeconds = 0.5f;

  static VIPLayer* create() { return platform::makeInitialized<VIPLayer>(); }

  bool init() override;
  void initPanel() override;

  // Browses to the level and redraws.
  void setVIPLevel(int level);
  int getVIPLevel() const { return browsedLevel_; }
  void Refresh();

  // The privileges of a level, each line compared with the level below it.
  static std::string privilegeText(const StructVIP& row, const StructVIP* below);

 protected:
  void onEnter() override;

 private:
  void onPrevious(platform::Object* sender, platform::ui::TouchEventType event);
  void onNext(platform::Object* sender, platform::ui::TouchEventType event);
  void onSwipePrevious(platform::Object* sender, platform::ui::TouchEventType event);
  void onSwipeNext(platform::Object* sender, platform::ui::TouchEventType event);
  void onCharge(platform::Object* sender, platform::ui::TouchEventType event);

  int browsedLevel_ = 0;
  OvText* currentLevelText_ = nullptr;
  UILoadingBarProxy* expBar_ = nullptr;
  OvUIBitmapNumber* levelNumber_ = nullptr;
  OvText* powerTitle_ = nullptr;
  OvText* powerText_ = nullptr;
  OvText* levelUpRequire_ = nullptr;
  OvButton* previous_ = nullptr;
  OvButton* next_ = nullptr;
  OvButton* swipePrevious_ = nullptr;
  OvButton* swipeNext_ = nullptr;
};
