#pragma once

#include "app/OvPanel.h"
#include "platform/Containers.h"

class IllustrationsPanel;
class OvText;
class UILoadingBarProxy;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// The player information panel of the hub's header: head icon, level, name, server, team and EXP, and the ways to the
// head-icon choice, the privilege panel, the sound settings, the mail box and the card catalogue. The hub makes it
// once; it keeps its catalogue panel for its whole life.
class PlayerIntroduceLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_com_playerIntroduce.json";
  static constexpr float kExpBarTweenSeconds = 0.5f;

  static PlayerIntroduceLayer* create() { return platform::makeInitialized<PlayerIntroduceLayer>(); }
  ~PlayerIntroduceLayer() override;

  bool init() override;
  void initPanel() override;
  // Shows the player's values as they are now.
  void refresh();

  IllustrationsPanel* getIllustrationsPanel() const { return illustrations_; }
  UILoadingBarProxy* getExpBar() const { return expBar_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onViewUpdate(platform::Object* code);
  void reloadHeadIcon();
  void onChangeHeadIcon(platform::Object* sender, platform::ui::TouchEventType event);
  void onVIP(platform::Object* sender, platform::ui::TouchEventType event);
  void onSound(platform::Object* sender, platform::ui::TouchEventType event);
  void onMailBox(platform::Object* sender, platform::ui::TouchEventType event);
  void onIllustrations(platform::Object* sender, platform::ui::TouchEventType event);

  platform::Ref<IllustrationsPanel> illustrations_;
  platform::ui::ImageView* headIcon_ = nullptr;
  OvText* levelText_ = nullptr;
  OvText* nameText_ = nullptr;
  OvText* serverText_ = nullptr;
  OvText* groupText_ = nullptr;
  UILoadingBarProxy* expBar_ = nullptr;
};
