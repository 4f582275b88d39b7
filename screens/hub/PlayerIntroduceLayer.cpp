/*
 * Fills the player information panel and opens other panels from its buttons. initPanel finds the
 * widgets in the layout and binds the buttons; onEnter then starts listening for view updates and
 * calls refresh, which reads the values anew from the player, the connection and the tables. While
 * the panel is on stage, an update with the head-icon code reloads the picture alone. Four buttons
 * go through togglePopup with a factory, while the catalogue button posts the one panel that init
 * made.
 */
#include "screens/hub/PlayerIntroduceLayer.h"

#include "data/ArmyFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/ViewUpdate.h"
#include "data/tables/DataManager.h"
#include "kit/OvText.h"
#include "kit/UILoadingBarProxy.h"
#include "net/NetConnection.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/hub/HubPanels.h"
#include "screens/hub/IllustrationsPanel.h"
#include "screens/hub/ModifyIconLayer.h"
#include "screens/hub/SettingsLayer.h"
#include "screens/shop/VIPLayer.h"
#include "screens/social/MailBoxLayer.h"
#include "screens/social/SocialScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

// Plain functions with one signature, so that togglePopup can take any of them although the
// layers' own create functions return different types.
OvPanel* makeModifyIcon() { return ModifyIconLayer::create(); }
OvPanel* makeSettings() { return SettingsLayer::create(); }
OvPanel* makeMailBox() { return MailBoxLayer::create(); }
OvPanel* makeVIP() { return VIPLayer::create(); }

}  // namespace

// Defined here because IllustrationsPanel is a complete type here; the header only
// forward-declares it, and the Ref member needs the full type to release it.
PlayerIntroduceLayer::~PlayerIntroduceLayer() = default;

bool PlayerIntroduceLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelPlayerIntroduce;
  illustrations_ = IllustrationsPanel::create();
  return true;
}

// When the layout can't be loaded, every widget pointer stays null. That is why refresh and
// reloadHeadIcon test each one before use.
void PlayerIntroduceLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(hub_panels::screenSize(), {layout});
  if (Widget* close = layout->requireChild<Widget>("CloseBtn")) {
    close->addTouchEventListener({this, &PlayerIntroduceLayer::onCloseBtnClicked});
  }
  headIcon_ = layout->requireChild<platform::ui::ImageView>("HeadIcon");
  levelText_ = layout->requireChild<OvText>("LevelTF");
  nameText_ = layout->requireChild<OvText>("nameText");
  serverText_ = layout->requireChild<OvText>("serverText");
  groupText_ = layout->requireChild<OvText>("groupText");
  if (Widget* bar = layout->requireChild<Widget>("EXPBar")) {
    expBar_ = UILoadingBarProxy::create(bar, kExpBarTweenSeconds);
    if (expBar_) expBar_->showValueText(true);
  }
  // Pairs each button name with its handler; a new button needs a row here and a handler with the
  // same signature.
  const std::pair<const char*, void (PlayerIntroduceLayer::*)(platform::Object*, TouchEventType)> buttons[] = {
      {"ChangeHeadIconButton", &PlayerIntroduceLayer::onChangeHeadIcon},
      {"VIPButton", &PlayerIntroduceLayer::onVIP},
      {"SoundButton", &PlayerIntroduceLayer::onSound},
      {"MailBoxButton", &PlayerIntroduceLayer::onMailBox},
      {"IllustrationsButton", &PlayerIntroduceLayer::onIllustrations},
  };
  for (const auto& [name, handler] : buttons) {
    if (Widget* button = layout->requireChild<Widget>(name)) button->addTouchEventListener({this, handler});
  }
}

// The observer lives only from onEnter to onExit, so the refresh here makes up for changes
// announced while the panel was off stage.
void PlayerIntroduceLayer::onEnter() {
  OvPanel::onEnter();
  platform::NotificationCenter::getInstance()->addObserver({this, &PlayerIntroduceLayer::onViewUpdate},
                                                           kUpdateViewNotification);
  refresh();
}

void PlayerIntroduceLayer::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kUpdateViewNotification);
  OvPanel::onExit();
}

void PlayerIntroduceLayer::refresh() {
  PlayerVO* vo = player();
  reloadHeadIcon();
  if (levelText_) levelText_->setText(vo->getLevel());
  if (nameText_) nameText_->setText(vo->nickname);
  if (serverText_) {
    GameServerVO* server = NetConnection::getInstance()->getGameServer();
    // With no game server the text is emptied, so no earlier name stays.
    serverText_->setText(server ? server->getName() : "");
  }
  // The team index counts from 0 and the display from 1: index 0 shows as 1.
  if (groupText_) groupText_->setText(ArmyFunction::getInstance()->getCurrentTeam() + 1);
  if (expBar_) {
    // The maximum goes in before the value, so that the EXP is set against the need of the present
    // level and not of the one before.
    expBar_->setMaximum(static_cast<float>(DataManager::getInstance()->getUserToNextLevelExpNeeded(vo->getLevel())),
                        false);
    expBar_->setValue(static_cast<float>(vo->GetCurrentEXP()), true);
  }
}

void PlayerIntroduceLayer::reloadHeadIcon() {
  if (headIcon_) headIcon_->loadTexture(social_screens::headImagePath(player()->getHeadIcon()));
}

// Other update codes, and objects that are not an Integer, are ignored.
void PlayerIntroduceLayer::onViewUpdate(platform::Object* code) {
  const auto* value = dynamic_cast<platform::Integer*>(code);
  if (value && value->getValue() == kViewUpdateHeadIcon) reloadHeadIcon();
}

// A touch reports several phases; like the handlers below, this acts on its end alone, so one tap
// toggles the popup once.
void PlayerIntroduceLayer::onChangeHeadIcon(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) hub_panels::togglePopup(kPanelModifyIcon, makeModifyIcon);
}

// Unlike the other popups, this one hands its own panel name as the third argument too.
void PlayerIntroduceLayer::onVIP(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) hub_panels::togglePopup(kPanelVIP, makeVIP, kPanelVIP);
}

void PlayerIntroduceLayer::onSound(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) hub_panels::togglePopup(kPanelSettings, makeSettings);
}

void PlayerIntroduceLayer::onMailBox(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) hub_panels::togglePopup(kPanelMailBox, makeMailBox);
}

// Posts the kept panel itself, so each tap shows the same object; nothing happens if init could
// not create it.
void PlayerIntroduceLayer::onIllustrations(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded && illustrations_) {
    ShowWindowNotificationData::post(illustrations_, kPanelIllustrations, true);
  }
}
