/*
 * Runs the friend window, whose three tabs sit in a view stack steered by a toggle bar, and a
 * separate window with the details of one friend. The friend window owns the tabs and connects
 * them: the list tab supplies the friend count when another tab is selected, and a count changed
 * by the requests tab flows back to list and search. Notifications, observed between onEnter and
 * onExit, refresh the list or the red points, or open the details. The details window is created
 * once and refilled by setVO(), first from the given object and then from the server's answer.
 */
#include "screens/social/FriendLayer.h"

#include <rapidjson/document.h>

#include "app/Alert.h"
#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "data/CardVO.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/OvViewStack.h"
#include "kit/ResourceBar2.h"
#include "kit/ToggleButtonBar.h"
#include "net/FriendNetWork.h"
#include "platform/Director.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/social/ChatPanel.h"
#include "screens/social/OtherPlayerLayer.h"
#include "screens/social/SocialScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

platform::Size screenSize() { return platform::Director::getInstance()->getDesignSize(); }

// The pattern is the language's; the numbers only fill its "%A" and "%B".
std::string fillAB(std::string pattern, const std::string& a, const std::string& b) {
  // Copies the pattern in one pass and skips the letter after a replaced "%". With 12 and 34,
  // "%A-%B" becomes "12-34"; a "%" at the end or before another character is kept. Inserted text
  // is not scanned again, so a "%B" inside a would stay as it is.
  std::string filled;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 'A' || pattern[i + 1] == 'B')) {
      filled += pattern[++i] == 'A' ? a : b;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

}  // namespace

// FriendInfoLayer

void FriendInfoLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(screenSize(), {layout});
  information_ = layout->requireChild<Widget>("Information");
  if (information_) {
    lastLogin_ = information_->requireChild<OvText>("LastLoginTimeTF");
    progress_ = information_->requireChild<OvText>("ExploreProgressTF");
  }
  cardHead_ = layout->requireChild<Widget>("CardHead");
  // The tiles sit inside the card head, so showInformation hides or shows them along with it.
  if (cardHead_) cards_ = social_screens::createCardTileList(cardHead_->requireChild<Widget>("CardList"));
  head_ = layout->requireChild<platform::ui::ImageView>("HeadImg");
  level_ = layout->requireChild<OvText>("LevelTF");
  name_ = layout->requireChild<OvText>("NameTF");
  vip_ = layout->requireChild<OvText>("VIPLevelTF");
  rank_ = layout->requireChild<OvText>("RankTF");
  if (Widget* back = layout->requireChild<Widget>("BackButton")) {
    back->addTouchEventListener({this, &FriendInfoLayer::onCloseBtnClicked});
  }
  if (Widget* chat = layout->requireChild<Widget>("ChatButton")) {
    chat->addTouchEventListener({this, &FriendInfoLayer::onChat});
  }
  if (Widget* remove = layout->requireChild<Widget>("BreakWithButton")) {
    remove->addTouchEventListener({this, &FriendInfoLayer::onBreak});
  }
  cardButton_ = layout->requireChild<Widget>("CardButton");
  if (cardButton_) cardButton_->addTouchEventListener({this, &FriendInfoLayer::onCardButton});
  informationButton_ = layout->requireChild<Widget>("InformationButton");
  if (informationButton_) informationButton_->addTouchEventListener({this, &FriendInfoLayer::onInformationButton});
  showInformation(true);
}

// Information and cards share the window and exclude each other. The button on show is the one
// that leads to the other view, so the pair works as a single switch.
void FriendInfoLayer::showInformation(bool on) {
  if (information_) information_->setVisible(on);
  if (cardHead_) cardHead_->setVisible(!on);
  if (cardButton_) cardButton_->setVisible(on);
  if (informationButton_) informationButton_->setVisible(!on);
}

void FriendInfoLayer::onCardButton(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) showInformation(false);
}

void FriendInfoLayer::onInformationButton(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) showInformation(true);
}

void FriendInfoLayer::setVO(FriendInfoVO* vo) {
  if (!vo) return;
  // The caller may hand over a friend before the window has been built. Without the widgets the
  // null checks below would skip each text, so they are built first.
  if (!isInitialized()) initPanel();
  vo_ = platform::Ref<FriendInfoVO>(vo);
  showInformation(true);
  // Only last login, explore progress and cards wait for this answer; head, name, level, rank and
  // VIP come from the object and are filled in at once.
  FriendNetWork::getInstance()->getFriendCard(vo->uid, {this, &FriendInfoLayer::onFriendCardAnswer});
  if (head_) head_->loadTexture(social_screens::headImagePath(vo->head));
  if (name_) name_->setText(vo->name);
  if (level_) level_->setText(vo->level);
  if (rank_) rank_->setText(vo->rank);
  if (vip_) vip_->setText("VIP" + std::to_string(vo->vip));
}

void FriendInfoLayer::onFriendCardAnswer(const rapidjson::Value& answer, const std::string&) {
  if (social_screens::status(answer) != 0) return;
  using social_screens::member;
  if (lastLogin_) {
    lastLogin_->setText(
        OvTimeManager::getInstance()->getTimeDiffereceString(GameUtils::SafeGetInt(member(answer, "llt"))));
  }
  // One number carries both parts of the progress: 1234 gives 12 for "%A" and 34 for "%B", and 305
  // gives 3 and 5, without a leading zero.
  const int explored = GameUtils::SafeGetInt(member(answer, "ep"));
  if (progress_) {
    progress_->setText(fillAB(card_screens::languageText("explorerProgress"), std::to_string(explored / 100),
                              std::to_string(explored % 100)));
  }
  // The array is handed over even when the answer has no cards, which clears those of the friend
  // shown before.
  platform::Array* cards = platform::Array::create();
  const rapidjson::Value& data = member(answer, "data");
  if (data.IsArray()) {
    for (const rapidjson::Value& card : data.GetArray()) {
      if (CardVO* vo = CardVO::create(card)) cards->add(vo);
    }
  }
  if (cards_) cards_->setDataProvider(cards);
}

void FriendInfoLayer::onChat(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !vo_) return;
  // Holds the friend through the calls below, so that the name stays valid whatever opening the
  // chat does to this window.
  const platform::Ref<FriendInfoVO> shown = vo_;
  ChatPanel* chat = ChatPanel::create();
  ShowWindowNotificationData::post(chat, kPanelChat, true, kShowWindowInChatPanelNotification);
  // This works whether or not the chat has built its input line yet, since ChatPanel keeps a
  // prefix asked for too early. Hiding this window comes last, when nothing more is needed from
  // it.
  chat->privateChatWith(shown->name);
  beforeHide();
}

void FriendInfoLayer::onBreak(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // Nothing is sent yet; the request goes out from onBreakConfirmed, and only on yes.
  AlertManager::getInstance()->show(card_screens::languageText("breakWithFriendAlert"), Alert::kYes | Alert::kNo,
                                    {this, &FriendInfoLayer::onBreakConfirmed});
}

void FriendInfoLayer::onBreakConfirmed(int button, platform::Object*) {
  if (button == Alert::kYes && vo_) {
    FriendNetWork::getInstance()->breakWithFriend(vo_->uid, {this, &FriendInfoLayer::onBreakAnswer});
  }
}

void FriendInfoLayer::onBreakAnswer(const rapidjson::Value& answer, const std::string&) {
  const int status = social_screens::status(answer);
  if (status == 0) {
    // The change is marked before the window hides, so that it is already known when the window
    // below comes to the front again.
    PanelWatcher::getInstance()->markDataChanged("FriendChanged");
    beforeHide();
  }
  card_screens::errorWarning("23008", status);
}

// FriendLayer

bool FriendLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelFriend;
  return true;
}

// An empty warning means the feature is open. Otherwise the player is told the reason in a toast
// and the window does not open.
bool FriendLayer::canShow() {
  const std::string warning =
      GameModel::getInstance()->getPlayer()->getGameFuctionUnavailableWarning(static_cast<GameFuction>(kFriendFeature));
  if (warning.empty()) return true;
  card_screens::toast(warning);
  return false;
}

void FriendLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(screenSize(), {layout});
  if (Widget* close = layout->requireChild<Widget>("closeBtn")) {
    close->addTouchEventListener({this, &FriendLayer::onCloseBtnClicked});
  }
  // The tabs are made and their handlers set before the stack gets its own handler, because
  // onViewChanged uses listTab_ without a check and selecting a tab can call it.
  listTab_ = platform::Ref<FriendListPanel>(FriendListPanel::create());
  listTab_->setAddFriendHandler({this, &FriendLayer::onAddFriend});
  searchTab_ = platform::Ref<FriendSearchLayer>(FriendSearchLayer::create());
  applyTab_ = platform::Ref<FriendApplyLayer>(FriendApplyLayer::create());
  applyTab_->setFriendCountChangedHandler({this, &FriendLayer::onFriendCountChanged});
  info_ = platform::Ref<FriendInfoLayer>(FriendInfoLayer::create());
  stack_ = OvViewStack::create(layout->requireChild<Widget>("ViewStack"));
  if (stack_) {
    stack_->addView(listTab_);
    stack_->addView(searchTab_);
    stack_->addView(applyTab_);
    stack_->viewChangedHandler = {this, &FriendLayer::onViewChanged};
  }
  if (Widget* bar = layout->requireChild<Widget>("buttonpanel")) {
    tabs_ = ToggleButtonBar::create(bar);
    // The order must match that of the addView calls, as button and view are paired by index: 0
    // list, 1 search, 2 requests. onAddFriend relies on search being 1.
    for (const char* name : {"listbutton", "SearchButton", "NotificationButton"}) {
      if (auto* button = tabs_ ? tabs_->getChild<OvButton>(name) : nullptr) tabs_->addButton(button, false);
    }
    if (tabs_) {
      giftRemind_ = tabs_->getChildByName("GiftRemind");
      requestRemind_ = tabs_->getChildByName("RequestRemind");
      // Bound before the first selection, so that choosing index 0 also selects the list in the
      // stack.
      tabs_->bindViewStack(stack_);
      tabs_->setSelectedIndex(0, true);
    }
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

void FriendLayer::onShow(OvPanel* closedPanel) {
  OvPanel::onShow(closedPanel);
  // The tab on show saw its own show when the stack selected it as the window was built. The hub keeps the window:
  // each later opening is a show of the tab again (the list and the requests ask the server anew), and the tab hears
  // of windows closing above it.
  const bool firstOpening = !closedPanel && !shownBefore_;
  // Set before the early return, so the skip happens once. A first call without a closed panel
  // stops here; a second such call, or one with a closed panel, reaches the selected tab.
  shownBefore_ = true;
  if (firstOpening || !stack_) return;
  if (auto* tab = dynamic_cast<OvPanel*>(stack_->getSelectedView())) tab->onShow(closedPanel);
}

void FriendLayer::onEnter() {
  OvPanel::onEnter();
  auto* centre = platform::NotificationCenter::getInstance();
  centre->addObserver({this, &FriendLayer::onCheckFriendInfo}, kCheckFriendInfoNotification);
  centre->addObserver({this, &FriendLayer::onUpdateView}, kUpdateViewNotification);
  centre->addObserver({this, &FriendLayer::onNewDay}, kNewDayComesNotification);
  // Flags may have changed while nothing was observed, so the points are read afresh on each
  // entry.
  showRedPoints();
}

void FriendLayer::onExit() {
  // Each observer added in onEnter is removed here, before the base leaves the stage; a new one
  // needs its line in both methods.
  auto* centre = platform::NotificationCenter::getInstance();
  centre->removeObserver(this, kCheckFriendInfoNotification);
  centre->removeObserver(this, kUpdateViewNotification);
  centre->removeObserver(this, kNewDayComesNotification);
  OvPanel::onExit();
}

void FriendLayer::showRedPoints() {
  RemindFunction* remind = RemindFunction::getInstance();
  if (giftRemind_) giftRemind_->setVisible(remind->getFlag(kViewUpdateFriendGift));
  if (requestRemind_) requestRemind_->setVisible(remind->getFlag(kViewUpdateFriendRequest));
}

void FriendLayer::onUpdateView(platform::Object* code) {
  const auto* value = dynamic_cast<platform::Integer*>(code);
  // Other update codes, and an object that is not an Integer, are ignored; either of the two
  // friend codes refreshes both points.
  if (value && (value->getValue() == kViewUpdateFriendGift || value->getValue() == kViewUpdateFriendRequest)) {
    showRedPoints();
  }
}

// The list is refreshed at once only if it is the selected tab. Otherwise the flag puts the
// refresh off until onViewChanged sees the list again, so several day changes in between cost one
// refresh.
void FriendLayer::onNewDay(platform::Object*) {
  if (stack_ && stack_->getSelectedView() == listTab_.get()) {
    listTab_->refresh();
  } else {
    newDayRefreshPending_ = true;
  }
}

void FriendLayer::onViewChanged(ViewStackPanel* view) {
  if (view == searchTab_.get()) {
    searchTab_->setFriendCount(listTab_->getFriendCount());
  } else if (view == applyTab_.get()) {
    applyTab_->setFriendCount(listTab_->getFriendCount());
  } else if (newDayRefreshPending_) {
    newDayRefreshPending_ = false;
    listTab_->refresh();
  }
}

// The requests tab reports the new count itself, so only the other two are told. The list has to
// be among them, as onViewChanged takes the count from there.
void FriendLayer::onFriendCountChanged(int count) {
  if (listTab_) listTab_->setFriendCount(count);
  if (searchTab_) searchTab_->setFriendCount(count);
}

// Goes through the toggle bar and not the stack, so that the pressed button and the visible tab
// stay in step.
void FriendLayer::onAddFriend() {
  if (tabs_) tabs_->setSelectedIndex(1, true);
}

void FriendLayer::onCheckFriendInfo(platform::Object* vo) {
  auto* shown = dynamic_cast<FriendInfoVO*>(vo);
  if (!shown || !info_) return;
  // The same window object serves each friend. Opening is posted first and the friend set after
  // it, which works in either state because setVO builds the widgets if they are still missing.
  ShowWindowNotificationData::post(info_, kPanelCurrentQueue, true);
  info_->setVO(shown);
}
