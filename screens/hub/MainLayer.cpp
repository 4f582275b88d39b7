/*
 * Runs the hub scene: it loads the layout, wires the rows of the button table to their windows and
 * answers requests from other screens. A press reaches openButton, which either uses the popup
 * manager directly or posts a window request; the request comes back through the notification
 * center to onShowWindowToMain or onShowWindowToChat, which close, raise or add the panel. The map
 * kept_, keyed by queue, holds the panels that the buttons, the return from a battle and the
 * return to the foreground share. The constructor makes the kept panels, init binds the layout and
 * adds the observers, and the destructor removes them.
 */
#include "screens/hub/MainLayer.h"

#include <rapidjson/document.h>

#include <utility>

#include "app/Alert.h"
#include "app/GameNotificationManager.h"
#include "app/GlobalManager.h"
#include "app/OvSceneManager.h"
#include "app/PopupManager.h"
#include "app/SceneTag.h"
#include "app/ShellScreens.h"
#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "battle/BattleLosePanel.h"
#include "battle/BattleOverRewardVO.h"
#include "battle/BattleScene.h"
#include "data/BattleFunction.h"
#include "data/CardVO.h"
#include "data/ExploreFunction.h"
#include "data/GameModel.h"
#include "data/GoodsVO.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "data/StoreFunction.h"
#include "data/ViewUpdate.h"
#include "kit/AutoIndentLayout.h"
#include "kit/OvButton.h"
#include "kit/OvTimer.h"
#include "kit/OvUIBitmapNumber.h"
#include "kit/RGBALayout.h"
#include "net/ChatNetWork.h"
#include "net/ExploreNetWork.h"
#include "net/GameNetWork.h"
#include "net/LoginNetWork.h"
#include "platform/Action.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/jni/JniHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardInfoPopups.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/MagicPanel.h"
#include "screens/cards/PlayerPackagePanel.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/events/HuodongBossPanel.h"
#include "screens/events/HuodongLayer.h"
#include "screens/guide/DialogView.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens/guide/GuideProgressSaver.h"
#include "screens/modes/BigPointLayer.h"
#include "screens/modes/DailyCopyLayer.h"
#include "screens/modes/ModeScreens.h"
#include "screens/modes/SmallPointLayer.h"
#include "screens/modes/TrainTowerLayer.h"
#include "screens/modes/TurnCard.h"
#include "screens/social/ChatInfoVO.h"
#include "screens/social/ChatPanel.h"
#include "screens/social/DailyTaskPanel.h"
#include "screens/social/RankBattleLayer.h"
#include "screens/social/RewardLayer.h"

namespace act = platform::action;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr char kSdkFloatClass[] = "com/zelk/dunel/ovaro";
constexpr char kGameTraceNotification[] = "gameTrace";
constexpr char kPressSellCardNotification[] = "pressSellCardNotification";
constexpr char kSdkSocialShareNotification[] = "SDK_SOCIAL_SHARE";
constexpr int kGuideAllSections = GuideManager::kNoValue;

// onFirstEnter, startAPTimer and onTraceGuideStepSaved use the result without a null test, so the
// model must have its player before the hub is entered.
PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

bool isDnPlatform() { return StaticConfig::getInstance()->stringFromKey("platform") == "dn"; }

// Calls a static Java method that takes nothing and returns nothing, which is what "()V" means.
// When the lookup fails, nothing is called.
void callShell(const char* method) {
  platform::JniHelper::MethodInfo info;
  if (platform::JniHelper::getStaticMethodInfo(info, kSdkFloatClass, method, "()V"))
    platform::JniHelper::call(info, {});
}

// Null stands both for no guide and for a guide that is not set up, so the destructor and
// onDialogClose need a single test.
GuideManager* setUpGuide() {
  GuideManager* guide = GuideManager::getExistingInstance();
  return guide && guide->isSetup() ? guide : nullptr;
}

}  // namespace

void MainLayer::registerWithShell() {
  ShellScreens::setFactory(kSceneMain, [] { return static_cast<OvLayer*>(MainLayer::create(nullptr)); });
}

// Kept panels are made here, before init loads the layout, so they exist however the window is
// later asked for. A factory that gives null leaves no entry, and getKeptPanel then answers null.
// Held rows are left to panelFor.
MainLayer::MainLayer() : progressSaver_(GuideProgressSaver::create()) {
  for (const HubButton& button : hubButtons()) {
    if (button.life != HubPanelLife::kKept || !button.create) continue;
    if (OvPanel* panel = button.create()) kept_[button.queue] = platform::Ref<OvPanel>(panel);
  }
  // The task panel leaves the opening of other windows to the hub: the chosen task arrives in
  // onQuickOpenPanel.
  if (auto* tasks = dynamic_cast<DailyTaskPanel*>(getKeptPanel(kPanelDailyTask))) {
    tasks->setQuickOpenHander({this, &MainLayer::onQuickOpenPanel});
  }
  TraceCommands::set(this);
}

MainLayer::~MainLayer() {
  // Cleared just when it still points here. If another hub has registered itself in the meantime,
  // its registration must survive the end of this one.
  if (TraceCommands::get() == this) TraceCommands::set(nullptr);
  // The observers added in init carry this object's address, so they have to go before the object
  // does.
  platform::NotificationCenter::getInstance()->removeAllObservers(this);
  if (GuideManager* guide = setUpGuide()) guide->uninstall();
  if (GlobalManager::getInstance()->getIsLogin()) GlobalManager::getInstance()->setIsLogin(false);
}

// Answers for held panels too, but those are in the map just from their making until they hide:
// with the event window closed, kPanelHuodong gives null. Using find keeps a failed lookup from
// adding an empty entry.
OvPanel* MainLayer::getKeptPanel(PanelName queue) const {
  const auto found = kept_.find(queue);
  return found == kept_.end() ? nullptr : found->second.get();
}

AutoIndentLayout* MainLayer::getStrip(int index) const { return index >= 0 && index < 3 ? strips_[index] : nullptr; }

Widget* MainLayer::widget(const char* name) const { return layout_ ? layout_->getChildByName(name) : nullptr; }

// Looks up by the name in the button table, not by the widget's present name. The two differ for
// the tower, which init renames: "trainTowerButton" still finds it here.
Widget* MainLayer::getButtonWidget(const char* name) const {
  const auto found = buttonWidgets_.find(name);
  return found == buttonWidgets_.end() ? nullptr : found->second;
}

// Layout.

bool MainLayer::init(platform::Object* argument) {
  if (!OvLayer::init(argument)) return false;
  layout_ = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout_) return false;
  getRootWidget()->addChild(layout_);
  mainPanel_ = layout_->requireChild<Widget>("MainPanel");
  chatPanel_ = layout_->requireChild<Widget>("ChatPanel");
  // The main panel is the parent of the hub's windows, so init fails without it. A missing chat
  // panel is tolerated, and onShowWindowToChat then uses the main panel.
  if (!mainPanel_) return false;

  DynamicConfig* config = DynamicConfig::getInstance();
  if (auto* name = mainPanel_->getChild<platform::ui::Label>("PlayerNameTF")) {
    // The width comes from the configuration, while the height stays as the layout set it.
    name->setTextAreaSize({static_cast<float>(config->intFromKey("maximumNameWidth")), name->getSize().height});
    name->setFontSize(config->intFromKey("playerNameTFFontSize"));
  }
  if (Widget* vip = mainPanel_->getChildByName("vipLevel")) {
    const std::string font = config->stringFromKey("VIPFontName");
    // A value equal to the key itself is treated as not configured, like an empty one, and the
    // level then gets no bitmap number.
    if (font != "VIPFontName" && !font.empty()) OvUIBitmapNumber::create(vip, font);
  }

  strips_[0] = AutoIndentLayout::create(IndentDirection::kRow, 0, mainPanel_->getChildByName("OtherFuctionPanel"));
  strips_[1] = AutoIndentLayout::create(IndentDirection::kRow, 0, mainPanel_->getChildByName("OtherFuctionPanel2"));
  strips_[2] = AutoIndentLayout::create(IndentDirection::kColumn, 15, mainPanel_->getChildByName("OtherFuctionPanel3"));

  if (Widget* placeholder = mainPanel_->getChildByName("APTimer")) {
    apTimer_ = OvTimer::create(placeholder);
    if (apTimer_) {
      apTimer_->setName("MainTimer");
      apTimer_->setTimeDisplayType(kDisplayMS);
      apTimer_->setTouchEnabled(true);
    }
  }
  if (Widget* placeholder = mainPanel_->getChildByName("LeftTime")) magicTimer_ = OvTimer::create(placeholder);

  // Must follow the making of apTimer_, because the APTimer row is bound to the timer and not to
  // the placeholder in the layout.
  bindButtons(layout_);

  // Renamed after bindButtons, which has to find it under its table name. The motion goes 10 up
  // and 10 down again, so the button ends each round of 10.4 seconds where it began.
  if (Widget* tower = getButtonWidget("trainTowerButton")) {
    tower->setName("trainTower");
    tower->runAction(act::repeatForever(act::sequence(
        {act::delay(10), act::easeOut(act::moveBy(0.2f, {0, 10}), 2), act::easeIn(act::moveBy(0.2f, {0, -10}), 2)})));
  }
  if (Widget* guild = widget("GuildButton")) guild->setTouchEnabled(false);
  if (Widget* light = widget("StoreButtonLight")) {
    light->setVisible(false);
    light->setTouchEnabled(false);
  }
  for (const char* label :
       {"exploreLabel", "RemainsLabel", "HeroTrialLabel", "towerLabel", "rankLabel", "storeLabel"}) {
    if (Widget* text = widget(label)) text->setTouchEnabled(false);
  }
  if (Widget* store = widget("storeAnimatePanel")) store->setScale(0.82f);
  card_powerup::loopAnimation(widget("exploreAnimate"), "exploreAnimateFile");
  card_powerup::loopAnimation(widget("rankAnimatePanel"), "rankAnimateFile");
  card_powerup::loopAnimation(widget("storeAnimatePanel"), "storeAnimateFile");
  card_powerup::loopAnimation(widget("heroAnimatePanel"), "heroAnimateFile");

  // Without the preview widget chatItem_ stays null, and handleNewChatInfoDownloaded then does
  // nothing.
  if (Widget* preview = widget("ChatPreviewTF")) chatItem_ = ChatItem::create(preview);

  // onExit leaves these observers in place; they last until the destructor. Registering them in
  // onEnter instead would add them again at each return to the hub.
  auto* center = platform::NotificationCenter::getInstance();
  center->addObserver({this, &MainLayer::onShowWindowToMain}, kShowWindowInMainLayerNotification);
  center->addObserver({this, &MainLayer::onShowWindowToChat}, kShowWindowInChatPanelNotification);
  center->addObserver({this, &MainLayer::socialShare}, kSdkSocialShareNotification);
  center->addObserver({this, &MainLayer::onNewDayComes}, kNewDayComesNotification);
  center->addObserver({this, &MainLayer::handleUpdateViewNoti}, kUpdateViewNotification);
  center->addObserver({this, &MainLayer::handleNewChatInfoDownloaded}, ChatNetWork::kNewChatInfoDownloadedNotification);
  center->addObserver({this, &MainLayer::handleSellViewNoti}, kPressSellCardNotification);
  center->addObserver({this, &MainLayer::handleGameTrace}, kGameTraceNotification);
  // Closing the last window asks the server for the player's data again. onEnter posts the same
  // notification itself to get that update on arrival.
  center->addObserver({this, &MainLayer::downloadPlayerInfo}, PopupManager::kAllPanelClosedNotification);
  center->addObserver({this, &MainLayer::handleOpenPanelRequest}, kRequestForOpenPanelNotification);
  center->addObserver({this, &MainLayer::handleSecretPointInfoChange}, kSecretPointInfoChangedNotification);
  return true;
}

// Fills two maps for the later lookups: buttonWidgets_ leads from a table name to its widget,
// buttonRows_ from a touched widget back to its row.
void MainLayer::bindButtons(Widget* layout) {
  for (const HubButton& button : hubButtons()) {
    Widget* found = std::string_view(button.widget) == "APTimer" ? apTimer_ : layout->getChildByName(button.widget);
    if (!found) {
      // A button missing from the layout costs just its press: the row stays in the table, so
      // openByWidget can still open its window.
      platform::logError("MainLayer: %s has no %s", kLayoutFile, button.widget);
      continue;
    }
    buttonWidgets_[button.widget] = found;
    buttonRows_[found] = &button;
    found->setTouchEnabled(true);
    // A window shown while pressed needs the start of the touch as well as its end, so it gets a
    // listener of its own.
    if (button.open == HubOpen::kWhilePressed) {
      found->addTouchEventListener({this, &MainLayer::onAPTimerTouched});
    } else {
      found->addTouchEventListener({this, &MainLayer::onButtonTouched});
    }
  }
  // The counters' buttons and the big ones do not zoom when pressed.
  for (const char* name :
       {"plusGoldButton", "plusDiamondButton", "plusAPButton", "exploreButton", "trainTowerButton", "rankBattleButton",
        "RemainsButton", "HeroTrialButton", "GuildButton", "StoreButton", "chatButton"}) {
    if (auto* button = layout->getChild<platform::ui::Button>(name)) button->setPressedActionEnabled(false);
  }
}

void MainLayer::onButtonTouched(platform::Object* sender, TouchEventType event) {
  // The window opens on release. The start of a touch and a canceled one do nothing.
  if (event != TouchEventType::kEnded) return;
  const auto found = buttonRows_.find(sender);
  if (found != buttonRows_.end()) openButton(*found->second);
}

void MainLayer::onAPTimerTouched(platform::Object* sender, TouchEventType event) {
  const auto found = buttonRows_.find(sender);
  if (found == buttonRows_.end()) return;
  const HubButton& button = *found->second;
  PopupManager* popups = PopupManager::getInstance();
  if (event == TouchEventType::kBegan) {
    // A tip that is already showing is left alone, so a second touch does not stack another one on
    // it.
    if (!button.create || popups->getShowingPanel(button.queue)) return;
    // A new tip is made for each press, and the popup manager gets no parent for it, unlike the
    // windows that go through onShowWindowToMain.
    if (OvPanel* panel = button.create()) popups->addPopup(panel, nullptr, button.queue);
  } else if (event == TouchEventType::kEnded || event == TouchEventType::kCanceled) {
    // A canceled touch closes the tip too; otherwise it would stay open when the press ends
    // without a normal release.
    if (OvPanel* showing = popups->getShowingPanel(button.queue)) showing->beforeHide();
  }
}

// Buttons and windows.

OvPanel* MainLayer::panelFor(const HubButton& button) {
  // A new panel is not stored in kept_, so the hub holds no reference to it and the next opening
  // starts from a fresh one.
  if (button.life == HubPanelLife::kNew) return button.create ? button.create() : nullptr;
  if (OvPanel* kept = getKeptPanel(button.queue)) return kept;
  // Getting here means the map has no such panel. For a kept row its making in the constructor
  // gave nothing, and it is not tried again; a held row is made now.
  if (button.life != HubPanelLife::kHeld || !button.create) return nullptr;
  OvPanel* panel = button.create();
  if (!panel) return nullptr;
  // This reference keeps the panel alive until onHeldPanelHidden drops it. The handler is added
  // once, at the making, because a later opening makes another panel.
  kept_[button.queue] = platform::Ref<OvPanel>(panel);
  panel->addHideHandler({this, &MainLayer::onHeldPanelHidden});
  return panel;
}

// The tab has an effect for footer rows alone; openButton passes it on to openFooter and ignores
// it for the others. A negative tab leaves the window's own choice.
void MainLayer::openByWidget(const char* widget, int tab) {
  if (const HubButton* button = findHubButton(widget)) openButton(*button, tab);
}

void MainLayer::openButton(const HubButton& button, int tab) {
  // Handled before panelFor, because this row has no factory and would end in the log as a panel
  // that could not be made.
  if (button.open == HubOpen::kCloseAll) {
    PopupManager::getInstance()->removeAllPopup();
    return;
  }
  if (button.open == HubOpen::kDirect) {
    // Looking for the showing panel first means that a press which closes the window does not make
    // a new panel.
    if (OvPanel* showing = PopupManager::getInstance()->getShowingPanel(button.queue)) {
      showing->beforeHide();
    } else if (OvPanel* panel = panelFor(button)) {
      PopupManager::getInstance()->addPopup(panel, nullptr, button.queue);
    }
    return;
  }
  // For a new-panel row this makes a panel even when the press will close the window: the request
  // needs it for its name, by which onShowWindowToMain finds the one showing.
  OvPanel* panel = panelFor(button);
  if (!panel) {
    platform::logInfo("MainLayer: %s could not be made", button.panel);
    return;
  }
  switch (button.open) {
    case HubOpen::kPost: ShowWindowNotificationData::post(panel, button.queue, true); break;
    case HubOpen::kPostNoToggle: ShowWindowNotificationData::post(panel, button.queue, false); break;
    case HubOpen::kFooter: openFooter(button, panel, tab); break;
    case HubOpen::kChat:
      ShowWindowNotificationData::post(panel, button.queue, true, kShowWindowInChatPanelNotification);
      break;
    // The direct and close-all ways have returned above, and a window shown while pressed is
    // opened by onAPTimerTouched.
    default: break;
  }
}

void MainLayer::openFooter(const HubButton& button, OvPanel* panel, int tab) {
  if (panel->isShowing()) {
    panel->beforeHide();
    return;
  }
  // The window request switches the button on (onFooterPanelShown).
  ShowWindowNotificationData::post(panel, button.queue, true);
  // The request is handled inside post, by onShowWindowToMain, so the result can be read at once.
  // If the window did not open, there is no tab to choose.
  if (!panel->isShowing()) return;
  // After the opening: the event window starts at its first tab each time it enters the scene.
  if (tab >= 0) {
    // At most the cast that fits the panel acts; the friend and army windows ignore the tab. A
    // task of type 10 opens the magic window with tab 1 this way.
    if (auto* package = dynamic_cast<PlayerPackagePanel*>(panel)) package->setShowingPanelIndex(tab);
    if (auto* magic = dynamic_cast<MagicPanel*>(panel)) magic->setShowingPanelIndex(tab);
    if (auto* events = dynamic_cast<HuodongLayer*>(panel)) events->setShowingPanelIndex(tab);
  }
}

// Whenever the hub shows a footer's window, by its button or by a later request of another screen, the button shows
// its toggle state until the window hides.
void MainLayer::onFooterPanelShown(OvPanel* panel) {
  // Runs for each window that onShowWindowToMain opens, so the test on the name sorts out those
  // that are not a footer's: the stage map matches no footer row and changes nothing.
  for (const HubButton& button : hubButtons()) {
    if (button.open != HubOpen::kFooter || panel->getPanelName() != button.queue) continue;
    panel->addHideHandler({this, &MainLayer::onFooterPanelHidden});
    if (auto* toggle = dynamic_cast<OvButton*>(getButtonWidget(button.widget))) toggle->setToggle(true);
  }
}

void MainLayer::onFooterPanelHidden(OvPanel* panel) {
  // Known by its own name, not as the panel the hub keeps: the event layer may already be let go.
  for (const HubButton& button : hubButtons()) {
    if (button.open != HubOpen::kFooter || panel->getPanelName() != button.queue) continue;
    if (auto* toggle = dynamic_cast<OvButton*>(getButtonWidget(button.widget))) toggle->setToggle(false);
  }
}

void MainLayer::onHeldPanelHidden(OvPanel* panel) {
  // The popup manager and the panel's parent still hold it while its hide handlers run.
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    // The map knows just the queue, so the row is searched again to learn the panel's life.
    // Testing it keeps a kept panel from being dropped here.
    const HubButton* button = nullptr;
    for (const HubButton& row : hubButtons()) {
      if (row.queue == it->first) button = &row;
    }
    if (it->second.get() == panel && button && button->life == HubPanelLife::kHeld) {
      // Erasing makes the iterator invalid, so the loop must end here and not step on.
      kept_.erase(it);
      return;
    }
  }
}

// Adds and does not close, whatever its name says: both callers have dealt with a showing panel
// before they get here.
void MainLayer::closeOrAdd(PanelName queue, OvPanel* panel, Widget* parent) {
  PopupManager::getInstance()->addPopup(panel, parent, queue);
}

void MainLayer::onShowWindowToMain(platform::Object* payload) {
  auto* data = dynamic_cast<ShowWindowNotificationData*>(payload);
  if (!data || !data->panel) return;
  PopupManager* popups = PopupManager::getInstance();
  // Searched by the panel's own name and not by the queue, so a freshly made panel can stand for
  // the one already showing and close it.
  if (OvPanel* showing = popups->getShowingPanel(data->panel->getPanelName())) {
    if (data->toggle) {
      showing->beforeHide();
    } else {
      // Setting the z-order again puts it after its siblings of the same order.
      const int z = showing->getZOrder();
      showing->setZOrder(z + 1);
      showing->setZOrder(z);
    }
    return;
  }
  closeOrAdd(data->queue, data->panel, mainPanel_);
  // The popup manager decides whether the panel shows at once. The footer's button is switched on
  // just when it does.
  if (data->panel->isShowing()) onFooterPanelShown(data->panel);
}

void MainLayer::onShowWindowToChat(platform::Object* payload) {
  auto* data = dynamic_cast<ShowWindowNotificationData*>(payload);
  if (!data || !data->panel) return;
  // The request's toggle flag is not read here: a second request for the chat closes it in either
  // case.
  if (OvPanel* showing = PopupManager::getInstance()->getShowingPanel(data->panel->getPanelName())) {
    showing->beforeHide();
    return;
  }
  closeOrAdd(data->queue, data->panel, chatPanel_ ? chatPanel_ : mainPanel_);
}

void MainLayer::handleOpenPanelRequest(platform::Object* payload) {
  auto* request = dynamic_cast<OpenPanelRequestData*>(payload);
  if (!request) return;
  // Everything is closed first, also because the footer buttons toggle: asking for an event window
  // that is already open would otherwise close it. An unknown number therefore still closes the
  // windows.
  PopupManager::getInstance()->removeAllPopup();
  switch (request->panel) {
    case 10: openBigPointLayer(request->argument); break;
    case 40: openByWidget("HuodongButton", 1); break;
    case 41: openByWidget("StoreButton"); break;
    case 76: openByWidget("RemainsButton"); break;
    default: break;
  }
}

void MainLayer::handleSellViewNoti(platform::Object*) { openByWidget("CardDebrisButton"); }

void MainLayer::handleGameTrace(platform::Object* text) {
  if (auto* line = dynamic_cast<platform::String*>(text)) OvSceneManager::sharedManager()->trace(line->getValue());
}

void MainLayer::downloadPlayerInfo(platform::Object*) { GlobalManager::getInstance()->HTTP_SEND_UpdatePlayerInfo(); }

void MainLayer::openBigPointLayer(int point) {
  auto* map = dynamic_cast<BigPointLayer*>(getKeptPanel(kPanelBigPoint));
  if (!map) return;
  // Asked for without toggle, so a map that is already open comes to the front and stays open for
  // the steps below.
  ShowWindowNotificationData::post(map, kPanelBigPoint, false);
  if (point == 0) return;
  // Integer division takes the chapter from a point number: 305 gives chapter 3. Below 100 the
  // number is the chapter itself, so 7 gives chapter 7. The undivided number goes on to
  // openSmallPointPanel.
  map->setChapter(point / 100 != 0 ? point / 100 : point);
  map->openSmallPointPanel(point);
}

void MainLayer::onQuickOpenPanel(DailyTaskVO* task) {
  if (!task) return;
  // Several task types share a window, and a type without a case opens nothing. A second argument
  // is the tab to start at.
  switch (task->btype) {
    case 1:
    case 2: openBigPointLayer(); break;
    case 3: openByWidget("rankBattleButton"); break;
    case 4: openByWidget("trainTowerButton"); break;
    case 5: openByWidget("HeroTrialButton"); break;
    case 6: openByWidget("RemainsButton"); break;
    // Multiplying by 100 gives the form openBigPointLayer divides again: chapter 4 becomes 400,
    // which selects chapter 4. With chapter 0 the product is 0 and just the map opens.
    case 7: openBigPointLayer(ExploreFunction::getInstance()->getTheLastPassedHideChapter() * 100); break;
    case 8:
    case 9: openByWidget("CardDebrisButton", 0); break;
    case 10: openByWidget("MagicButton", 1); break;
    case 11: openByWidget("HuodongButton", 3); break;
    case 12:
    case 13: openByWidget("turnCardButton"); break;
    case 14: openByWidget("FriendsButton"); break;
    case 15: openByWidget("plusGoldButton"); break;
    case 16: openByWidget("HuodongButton", 1); break;
    default: break;
  }
}

// Entering and leaving.

void MainLayer::onEnter() {
  ChatNetWork* chat = ChatNetWork::getInstance();
  chat->downloadChatInfo();
  // Without an interval configured the chat is downloaded once, not at every frame.
  const int interval = DynamicConfig::getInstance()->intFromKey("getChatInfoLongInterval");
  if (interval > 0) chat->enableAutoDownload(true, static_cast<float>(interval));
  // The results of a battle are taken over before the timer and the views are set, and before the
  // test below for open windows, which may have been opened by it.
  if (getLastSceneTag() == kSceneBattle) afterBattle();
  startAPTimer();
  updateAllView();
  // With no window open there is no closing to wait for, so the notification is posted by hand and
  // downloadPlayerInfo runs.
  if (!PopupManager::getInstance()->hasActiveQueue()) {
    platform::NotificationCenter::getInstance()->postNotification(PopupManager::kAllPanelClosedNotification);
  }
  if (isDnPlatform()) callShell("openSDKFloat");
  OvLayer::onEnter();
}

void MainLayer::onExit() {
  // Undoes what onEnter started: the repeated chat download and, on that platform, the shell's
  // float.
  ChatNetWork::getInstance()->enableAutoDownload(false, 0);
  if (isDnPlatform()) callShell("closeSDKFloat");
  OvLayer::onExit();
}

void MainLayer::afterBattle() {
  if (!BattleScene::hasInstance()) return;
  BattleScene* battle = BattleScene::getInstance();
  // Watching a replay leads to no notification, no refresh and no window.
  if (battle->isReplay()) return;
  auto* center = platform::NotificationCenter::getInstance();
  const int type = static_cast<int>(battle->getBattleType());
  if (type == 4) center->postNotification(kBossFightWinNotification);
  if (type == 9 && battle->getBattleResult() == 1) center->postNotification(kDevilFightWinNotification);
  // This panel is kept for the hub's whole life, so finding it says nothing about its being open;
  // isShowing has to tell.
  if (auto* rank = dynamic_cast<RankBattleLayer*>(getKeptPanel(kPanelRankBattle)); rank && rank->isShowing()) {
    rank->refresh();
  }
  if (auto* tower = dynamic_cast<TrainTowerLayer*>(getKeptPanel(kPanelTrainTower)); tower && tower->isShowing()) {
    tower->refresh();
  }
  // No test for showing is needed: this panel is held from its opening until it hides, so a null
  // result already means closed.
  if (auto* copy = dynamic_cast<DailyCopyLayer*>(getKeptPanel(kPanelDailyCopy))) copy->refresh();
  // Choices 1 and 2 lead to the card window and 3 to the magic window; another value leaves the
  // hub as it is.
  const int choice = battle->getLosePanelChoice();
  if (choice == 1 || choice == 2) openByWidget("CardDebrisButton");
  if (choice == 3) openByWidget("MagicButton");
}

void MainLayer::onEnterForeground() {
  // The player's data is asked for whatever is open, while the panels below reload just when they
  // are on show.
  GlobalManager::getInstance()->HTTP_SEND_UpdatePlayerInfo();
  if (auto* rewards = dynamic_cast<RewardLayer*>(getKeptPanel(kPanelReward)); rewards && rewards->isShowing()) {
    rewards->refresh();
  }
  if (auto* devil = dynamic_cast<TurnCardDevil*>(getKeptPanel(kPanelTurnCardDevil)); devil && devil->isShowing()) {
    devil->refresh();
  }
  if (auto* events = dynamic_cast<HuodongLayer*>(getKeptPanel(kPanelHuodong))) events->refresh();
}

void MainLayer::onFirstEnter() {
  GuideManager* guide = GuideManager::getInstance();
  // The progress is set before the guide is asked whether it has finished, so the answer is about
  // this player.
  guide->setProgress(player()->guide);
  if (!guide->haveFinishAllGuide() && !guide->isSetup()) {
    // Without guide data nothing is set up, and the rest of the first entry goes on as usual.
    if (platform::Dictionary* sections = GuideInfoLoader::loadGuideInfo()) {
      setComponentName(kComponentName);
      guide->setSectionFinishHandler({progressSaver_.get(), &GuideProgressSaver::onSectionFinish});
      guide->setup(sections);
      registerGuideComponent();
      // The trigger comes last: a section that starts at once then finds its finish handler, its
      // data and the hub's component in place.
      guide->triggerGuide(kGuideTriggerFirstHubEntry, kGuideAllSections);
    }
  }
  if (BattleFunction::getInstance()->HasUnfinishedBattle()) {
    AlertManager::getInstance()->show(OvLanguage::getInstance()->stringFromKey("goOnBattle"), 3,
                                      {this, &MainLayer::GoOnBattle});
  }
  // Tested after the trigger above, so a guide that has just begun counts as playing and the
  // sign-in window does not open over it.
  if (!RemindFunction::getInstance()->getHasSignedIn() && !GuideManager::getInstance()->isPlayingGuide()) {
    openByWidget("activityButton");
  }
}

void MainLayer::GoOnBattle(int button, platform::Object*) {
  // Button 1 resumes the battle with its stored type; another button asks the server to cancel it.
  // The unfinished mark is not cleared here but in onCancelBattle, once the server has agreed.
  if (button == 1) {
    BattleScene::getInstance()->request4BeginBattle(
        "-1", static_cast<BattleType>(BattleFunction::getInstance()->GetUnfinishedBattle()),
        static_cast<BEGIN_BATTLE_OPTIONS>(0), "");
    return;
  }
  TrainTowerNetWork::getInstance()->cancel({this, &MainLayer::onCancelBattle});
}

void MainLayer::onCancelBattle(const rapidjson::Value& answer, const std::string&) {
  // The answer may be the record itself or an array with the record first. An empty array is taken
  // as it is, which keeps index 0 from being read where there is none.
  const rapidjson::Value& first = answer.IsArray() && !answer.Empty() ? answer[0] : answer;
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(first, "status"));
  // A refused cancel leaves the battle unfinished, so the player is asked again at the next login.
  if (status != 0) {
    GameNotificationManager::getInstance()->ErrorWarning("28003", status);
    return;
  }
  BattleFunction::getInstance()->FinishUnfinishedBattle();
  // One list serves both uses: it is filled from the record, handed to the result panel and then
  // passed to getAllReward.
  platform::Array* rewards = platform::Array::create();
  BattleOverRewardVO::transformValueToRewardList(first, rewards);
  ShowWindowNotificationData::post(BattleLosePanel::create(true, rewards), kPanelBattleResults, true);
  BattleOverRewardVO::getAllReward(rewards);
}

void MainLayer::onNewDayComes(platform::Object*) {
  RemindFunction* remind = RemindFunction::getInstance();
  // The mark of the past day is cleared before the window opens, and since that window is made new
  // at each opening, it starts with the new state.
  if (remind->getHasSignedIn()) remind->setHasSignedIn(false);
  openByWidget("activityButton");
  StoreFunction::getInstance()->setBuyAPTimes(0);
}

void MainLayer::handleSecretPointInfoChange(platform::Object* change) {
  auto* value = dynamic_cast<platform::Integer*>(change);
  // Just an integer payload of 1 counts as an opening; a missing payload, another type or another
  // value is ignored.
  if (!value || value->getValue() != 1) return;
  if (OvPanel* map = getKeptPanel(kPanelBigPoint)) {
    // An open map is removed first, because a request without toggle would just bring it to the
    // front. After the removal the same panel enters the scene anew.
    if (map->isShowing()) PopupManager::getInstance()->removePopup(map);
    ShowWindowNotificationData::post(map, kPanelBigPoint, false);
  }
  showDialog(DynamicConfig::getInstance()->stringFromKey("secretPointOpenDrama"));
}

// AP and the chat preview.

void MainLayer::startAPTimer() {
  if (!apTimer_) return;
  const TimeoutHolder* timeout = OvTimeManager::getInstance()->getTimeout(player()->getAPTimer());
  // The first count runs over what is left of the player's timeout, brought into the range of an
  // int. With 95 seconds left it starts at 95; without a timeout it starts at 0.
  apTimer_->setTime(timeout ? GameUtils::clampToInt(timeout->getRemaining()) : 0);
  apTimer_->startTimer(true, kTimerCountDown, {this, &MainLayer::resetAPTimer}, kAPRestartSeconds);
}

// Called by the timer started in startAPTimer. It sets the full interval again, so later rounds
// last kAPRestartSeconds and not the shorter first remainder.
void MainLayer::resetAPTimer(OvTimer*) {
  if (apTimer_) apTimer_->setTime(kAPRestartSeconds);
}

void MainLayer::handleNewChatInfoDownloaded(platform::Object*) {
  platform::Array* messages = ChatNetWork::getInstance()->chatInfoList;
  // The empty test protects the index below: with no messages count() - 1 would be -1, with five
  // it picks number 4, the last.
  if (!chatItem_ || messages->empty()) return;
  chatItem_->setData(messages->at<ChatInfoVO>(messages->count() - 1));
  const float width = chatItem_->getSize().width;
  const float y = chatItem_->getPosition().y;
  // A message may arrive while the previous one is still moving. Without the stop, two sequences
  // would pull the same item in different directions.
  chatItem_->stopAllActions();
  // Starts one width to the right, slides in for 1 second, rests for 10 and leaves to the left in
  // 1, so a message takes 12 seconds and ends out of its place.
  chatItem_->setPosition({width, y});
  chatItem_->runAction(act::sequence({act::moveTo(1, {0, y}), act::delay(10), act::moveTo(1, {-width, y})}));
}

// Story dialogs.

void MainLayer::showDialog(const std::string& dramaId, const platform::Callback<void()>& onClose) {
  // A caller without a close handler gets the default one, so finish can be called below without a
  // test.
  const platform::Callback<void()> finish =
      onClose ? onClose : platform::Callback<void()>{this, &MainLayer::defaultDialogCloseHandler};
  platform::Array* lines = DramaLoader::getDrama(dramaId);
  // A drama that is not there, or that cannot be shown, ends at once, so a tutorial step waiting for it goes on.
  DialogView* dialog = lines && !lines->empty() ? DialogView::create() : nullptr;
  if (!dialog) {
    finish();
    return;
  }
  getRootWidget()->addChild(dialog, DialogView::kZOrder);
  // Set before the lines are handed over, so the callback is in place by the time the dialog has
  // something to play.
  dialog->setFinishCallback(finish);
  dialog->setDramaList(lines);
}

void MainLayer::onDialogClose() {
  // Does what a plain close does and then moves a guide on if one is set up; without one it equals
  // the default handler.
  defaultDialogCloseHandler();
  if (GuideManager* guide = setUpGuide()) guide->nextStep(-1);
}

// The trace panel's commands.

void MainLayer::saveGuideStep(const std::string& progress, const platform::Callback<void(int)>& reply) {
  // Stored in the hub because the network's answer brings just the record and the query. There is
  // one slot, so a second save before the answer replaces the first reply.
  traceReply_ = reply;
  GuideNetWork::getInstance()->saveGuideStep(progress, {this, &MainLayer::onTraceGuideStepSaved});
}

void MainLayer::onTraceGuideStepSaved(const rapidjson::Value& answer, const std::string& query) {
  const int status = GuideProgressSaver::savedStatus(answer);
  // The local progress follows the server: it changes on status 0 alone, and takes the value that
  // was sent, read back from the t parameter of the request's query.
  if (status == 0) player()->guide = GameNetWork::getParameter(query, "t=");
  // The slot is emptied before the call, so a reply that starts another save can store its own
  // callback without losing it. An empty reply is skipped.
  if (const platform::Callback<void(int)> reply = std::exchange(traceReply_, {})) reply(status);
}

// The number is cast without a check, so the caller must pass a value that BattleType has.
void MainLayer::watchBattleReplay(int battleId, int battleType) {
  BattleScene::getInstance()->request4WatchBattleReplay(battleId, static_cast<BattleType>(battleType));
}
