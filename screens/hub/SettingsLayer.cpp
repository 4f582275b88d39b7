/*
 * Switches sound effects and music on and off through two pairs of buttons, of which one per pair
 * is visible. Entering the panel reads both stored values and applies them without storing them
 * again. A finished touch on a button goes through the same setters with save set, so the buttons,
 * the music manager and the stored settings change together.
 */
#include "screens/hub/SettingsLayer.h"

#include "app/base/OvMusicManager.h"
#include "kit/OvButton.h"
#include "platform/Settings.h"
#include "platform/ui/LayoutReader.h"
#include "screens/hub/HubPanels.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

bool SettingsLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelSettings;
  return true;
}

void SettingsLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(hub_panels::screenSize(), {layout});
  // A touch anywhere beside the switches closes the panel.
  layout->setTouchEnabled(true);
  // The layout itself is the close button, so it must take touches, which the line before makes
  // sure of.
  layout->addTouchEventListener({this, &SettingsLayer::onCloseBtnClicked});
  // Returns the button for the member that keeps it, or null when the layout lacks it; the setters
  // test for that.
  const auto bind = [&](const char* name, void (SettingsLayer::*handler)(platform::Object*, TouchEventType)) {
    OvButton* button = layout->requireChild<OvButton>(name);
    if (button) button->addTouchEventListener({this, handler});
    return button;
  };
  // The names tell the state shown, not the action: the "close" button is visible while the sound
  // is off, so touching it turns the sound on, and the "open" button turns it off.
  effectClose_ = bind("effectCloseBtn", &SettingsLayer::onEffectOn);
  effectOpen_ = bind("effectOpenBtn", &SettingsLayer::onEffectOff);
  musicClose_ = bind("bgCloseBtn", &SettingsLayer::onMusicOn);
  musicOpen_ = bind("bgOpenBtn", &SettingsLayer::onMusicOff);
}

void SettingsLayer::onEnter() {
  OvPanel::onEnter();
  const platform::Settings* settings = platform::Settings::getInstance();
  // Both are on until the player turns them off.
  setEffectEnable(settings->getBool(kEffectEnableKey, true), false);
  setMusicEnable(settings->getBool(kMusicEnableKey, true), false);
}

void SettingsLayer::setEffectEnable(bool on, bool save) {
  if (effectClose_) effectClose_->setVisible(!on);
  if (effectOpen_) effectOpen_->setVisible(on);
  OvMusicManager::getInstance()->setEffectEnable(on);
  if (save) platform::Settings::getInstance()->setBool(kEffectEnableKey, on);
}

// Works like setEffectEnable, but passes the value on only when it differs from the manager's.
// Opening the panel with music already on therefore doesn't call playNormalMusic again; going from
// off to on does.
void SettingsLayer::setMusicEnable(bool on, bool save) {
  if (musicClose_) musicClose_->setVisible(!on);
  if (musicOpen_) musicOpen_->setVisible(on);
  OvMusicManager* music = OvMusicManager::getInstance();
  if (music->getMusicEnable() != on) {
    music->setMusicEnable(on);
    if (on) music->playNormalMusic();
  }
  if (save) platform::Settings::getInstance()->setBool(kMusicEnableKey, on);
}

void SettingsLayer::onEffectOn(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) setEffectEnable(true, true);
}

void SettingsLayer::onEffectOff(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) setEffectEnable(false, true);
}

void SettingsLayer::onMusicOn(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) setMusicEnable(true, true);
}

void SettingsLayer::onMusicOff(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) setMusicEnable(false, true);
}
