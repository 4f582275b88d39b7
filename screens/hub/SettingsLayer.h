#pragma once

#include "app/OvPanel.h"

class OvButton;

// The sound settings: effects and music on or off, kept in the stored settings.
class SettingsLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_me_settings.json";
  static constexpr char kEffectEnableKey[] = "EffectEnable";
  static constexpr char kMusicEnableKey[] = "MusicEnable";

  static SettingsLayer* create() { return platform::makeInitialized<SettingsLayer>(); }

  bool init() override;
  void initPanel() override;

  // Shows the switch and passes it to the music manager; with save it is stored too.
  void setEffectEnable(bool on, bool save);
  void setMusicEnable(bool on, bool save);

 protected:
  void onEnter() override;

 private:
  void onEffectOn(platform::Object* sender, platform::ui::TouchEventType event);
  void onEffectOff(platform::Object* sender, platform::ui::TouchEventType event);
  void onMusicOn(platform::Object* sender, platform::ui::TouchEventType event);
  void onMusicOff(platform::Object* sender, platform::ui::TouchEventType event);

  OvButton* effectClose_ = nullptr;
  OvButton* effectOpen_ = nullptr;
  OvButton* musicClose_ = nullptr;
  OvButton* musicOpen_ = nullptr;
};
