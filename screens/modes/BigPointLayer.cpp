/*
 * Runs the campaign map: it fills the page list with the open chapters, opens what the player
 * touches and leads the guide's steps over the map. A page reports a clicked id, and
 * openSmallPointPanel picks the panel from the id's sign and size. The secret point is redrawn
 * from ExploreFunction on entry, on its notification and on each change of chapter. During a
 * guide, a pending drama holds back an opening or a secret battle, and the dialog-close callbacks
 * repeat the request after moving the guide on.
 */
#include "screens/modes/BigPointLayer.h"

#include <cstdlib>

#include "app/GameNotificationManager.h"
#include "app/PopupManager.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "battle/BattleScene.h"
#include "data/ExploreFunction.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvButton.h"
#include "kit/OvPageView.h"
#include "kit/OvTimer.h"
#include "kit/ResourceBar2.h"
#include "platform/Action.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens/modes/BigPointSubLayer.h"
#include "screens/modes/HideChapter.h"
#include "screens/modes/ModeScreens.h"
#include "screens/modes/PracticeCard.h"
#include "screens/modes/SmallPointButtonProxy.h"
#include "screens/modes/SmallPointHintLayer.h"
#include "screens/modes/SmallPointLayer.h"
#include "screens/modes/SweepPanel.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// The guide step that waits for the map pauses with this tag, and onShow resumes only a pause that
// carries it.
constexpr int kPauseTagMapOnTop = 7;
// The secret battle needs more than this number of free slots: with 4 free it is refused, with 5
// it starts.
constexpr int kSecretBattleFreeSlots = 4;

platform::NotificationCenter* notifications() { return platform::NotificationCenter::getInstance(); }

}  // namespace

// Takes off the chapter and point observers that initPanel adds; they stay through onExit, so the
// map also learns of openings while it is off stage.
BigPointLayer::~BigPointLayer() { notifications()->removeAllObservers(this); }

// The point panel is made and laid out once here, then reused for each point with new data.
bool BigPointLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelBigPoint;
  smallPointLayer_ = SmallPointLayer::create();
  if (smallPointLayer_) smallPointLayer_->initPanel();
  return true;
}

void BigPointLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  using namespace platform::action;
  Widget* left = layout->getChildByName("LeftArrow");
  Widget* right = layout->getChildByName("RightArrow");
  // Each arrow moves 5 units out and 5 back, so it ends every one-second round where it began.
  if (left) left->runAction(repeatForever(sequence({moveBy(0.5f, {5, 0}), moveBy(0.5f, {-5, 0})})));
  if (right) right->runAction(repeatForever(sequence({moveBy(0.5f, {-5, 0}), moveBy(0.5f, {5, 0})})));
  if (Widget* placeholder = layout->requireChild<Widget>("MainPanel")) {
    pageList_ = OvPageList::create(BigPointSubLayer::create(), placeholder);
  }
  if (pageList_) {
    pageList_->bindHavePageIndicator(right, left);
    pageList_->setListElemEventHandler({this, &BigPointLayer::onOpenSmallPointPanel},
                                       BigPointSubLayer::kPointClickEvent);
    pageList_->addEventListenerPageView({this, &BigPointLayer::onMainPanelPageChange});
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
  secretPoint_ = layout->requireChild<Widget>("SecretPoint");
  if (secretPoint_) {
    secretButton_ = secretPoint_->requireChild<OvButton>("Btn");
    if (secretButton_) secretButton_->addTouchEventListener({this, &BigPointLayer::startSecretPointBattle});
    if (Widget* timer = secretPoint_->getChildByName("CloseTimer")) secretTimer_ = OvTimer::create(timer);
  }
  ExploreFunction* explore = ExploreFunction::getInstance();
  if (pageList_) {
    pageList_->setDataProvider(explore->getOpenChapterList());
    SmallPoint* current = explore->getCurrentPoint();
    // Starts at the chapter of the current point, or at the total chapter number when there is no
    // current point. Chapters count from 1 and pages from 0, so chapter 3 is page 2; a chapter
    // without a page leaves the list as it is.
    const int chapter = current ? current->getChapter() : explore->GetTotalBigPointNumber();
    if (chapter >= 1 && chapter <= pageList_->getPageCount()) pageList_->setCurrentPage(chapter - 1);
  }
  notifications()->addObserver({this, &BigPointLayer::onNewChapterOpen}, kNewChapterOpenNotification);
  notifications()->addObserver({this, &BigPointLayer::onNewPointOpen}, kNewPointOpenNotification);
}

void BigPointLayer::onEnter() {
  OvPanel::onEnter();
  // Observed only while on stage; the Refresh that follows catches up with changes made before.
  notifications()->addObserver({this, &BigPointLayer::refreshSecretPointInfo}, kSecretPointInfoChangedNotification);
  Refresh();
}

void BigPointLayer::onExit() {
  notifications()->removeObserver(this, kSecretPointInfoChangedNotification);
  OvPanel::onExit();
}

void BigPointLayer::onFirstShow() {
  OvPanel::onFirstShow();
  if (!GuideManager::getInstance()->isSetup()) return;
  setComponentName("BigPointLayer");
  registerGuideComponent();
}

// Resumes the guide once the map is shown again, if step kind 5 paused it. Pauses with another tag
// are left alone.
void BigPointLayer::onShow(OvPanel* closedPanel) {
  OvPanel::onShow(closedPanel);
  GuideManager* guide = GuideManager::getInstance();
  if (guide->isPaused() && guide->getPauseTag() == kPauseTagMapOnTop) guide->resume(-1);
}

// A chapter outside the pages is ignored, yet the secret point is refreshed in either case.
void BigPointLayer::setChapter(int chapter) {
  if (pageList_ && chapter >= 1 && chapter <= pageList_->getPageCount()) pageList_->setCurrentPage(chapter - 1);
  refreshSecretPointInfo(nullptr);
}

void BigPointLayer::playPendingDrama(const platform::Callback<void()>& finished) {
  mode_screens::playDramaById(pendingDramaId_, finished);
}

// Examples: 305 opens that point, 3 the hidden point of chapter 3, and -3 the hero hire of chapter
// 3. Unknown points and chapters open nothing.
void BigPointLayer::openSmallPointPanel(int id) {
  if (GuideManager::getInstance()->isSetup()) {
    // Kept for onDialogClose, which calls this method again with the same id. The drama id must be
    // emptied by then, as guideClear does, or the drama would play once more.
    pendingOpenId_ = id;
    if (!pendingDramaId_.empty()) {
      playPendingDrama({this, &BigPointLayer::onDialogClose});
      return;
    }
  }
  // Multiples of 100 name nothing that can be opened: 0 has no chapter and 300 has no point
  // number.
  if (id % 100 == 0) return;
  ExploreFunction* explore = ExploreFunction::getInstance();
  if (std::abs(id) >= 100) {
    SmallPoint* point = explore->getSmallPointInfo(id);
    if (!point || !smallPointLayer_) return;
    smallPointLayer_->setData(point);
    ShowWindowNotificationData::post(smallPointLayer_.get(), kPanelBigPoint, true);
    return;
  }
  const int chapter = std::abs(id);
  ChapterVO* info = explore->getChapterInfo(chapter);
  if (!info) return;
  // The hire and a hidden point not yet passed share one panel. A passed hidden point, touched
  // with a positive id, leads to the choice of a card instead.
  if (id < 0 || !info->getIsHiddenPointPass()) {
    HideChapter* panel = HideChapter::create();
    panel->initPanel();
    panel->setData(info);
    ShowWindowNotificationData::post(panel, kPanelBigPoint, true);
    panel->resetViewState();
  } else {
    pcChooseCard* chooser = pcChooseCard::create();
    chooser->setChapter(chapter);
    ShowWindowNotificationData::post(chooser, kPanelBigPoint, true);
  }
}

void BigPointLayer::Refresh() {
  if (pageList_) pageList_->refresh();
  refreshSecretPointInfo(nullptr);
}

// Three outcomes: no secret point hides the widget, an expired one is closed, and a running one
// gets its animation and countdown. The argument is unused, so direct callers pass null.
void BigPointLayer::refreshSecretPointInfo(platform::Object*) {
  if (!secretPoint_) return;
  ExploreFunction* explore = ExploreFunction::getInstance();
  if (explore->getSecretPointID() < 1) {
    secretPoint_->setVisible(false);
    return;
  }
  const int remaining = explore->getSecretPointEndTime() - OvTimeManager::getInstance()->getSystemTime();
  if (remaining < 1) {
    // Closing only resets the stored point to 0; the widget is hidden by a refresh that finds the
    // id below 1.
    onSecretPointClose(nullptr);
    return;
  }
  if (secretButton_) {
    if (auto* player = OvAssetsManager::addAnimateTo(
            secretButton_, DynamicConfig::getInstance()->stringFromKey("secretAction"), true)) {
      player->setPosition({2, -10});
    }
  }
  if (secretTimer_) {
    // The countdown is stopped before its time is set and then started afresh, because this may
    // run again while an earlier countdown is still going.
    secretTimer_->startTimer(false);
    secretTimer_->setTime(remaining);
    secretTimer_->startTimer(true, kTimerCountDown, {this, &BigPointLayer::onSecretTimerZero}, -1);
  }
  secretPoint_->setVisible(true);
}

void BigPointLayer::onSecretTimerZero(OvTimer* timer) { onSecretPointClose(timer); }

// Clears the data rather than the view; both the timer's end and a refresh after the end time come
// through here.
void BigPointLayer::onSecretPointClose(platform::Object*) { ExploreFunction::getInstance()->setSecretPointInfo(0, 0); }

void BigPointLayer::startSecretPointBattle(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  if (GuideManager::getInstance()->isSetup() && !pendingDramaId_.empty()) {
    // The battle is not lost: onDialogClose2 calls this method again with an ended touch, which
    // then passes the first test.
    playPendingDrama({this, &BigPointLayer::onDialogClose2});
    return;
  }
  if (mode_screens::freeCardSlots() > kSecretBattleFreeSlots) {
    BattleScene::getInstance()->request4BeginBattle(std::to_string(ExploreFunction::getInstance()->getSecretPointID()),
                                                    BATTLE_TYPE_SECRET_POINT, BEGIN_BATTLE_NORMAL, "");
  } else {
    card_screens::toast(card_screens::languageText("bagAlmostFullError"));
  }
}

void BigPointLayer::onOpenSmallPointPanel(OvListItemRender* page) {
  // The page stores the clicked id before it raises the event, so it can be read from the page
  // here.
  if (auto* sub = dynamic_cast<BigPointSubLayer*>(page)) openSmallPointPanel(sub->getClickedId());
}

void BigPointLayer::onNewChapterOpen(platform::Object* chapter) {
  if (pageList_ && chapter) pageList_->addItem(chapter);
}

void BigPointLayer::onNewPointOpen(platform::Object*) {
  if (smallPointLayer_) smallPointLayer_->beforeHide();
}

// Turning a page completes a guide step only when that step is of kind 6, the one that asks for a
// swipe.
void BigPointLayer::onMainPanelPageChange(platform::Object*, platform::ui::PageViewEventType) {
  GuideData* step = getCrtStepData();
  if (step && step->subSeq == 6) GuideManager::getInstance()->nextStep(-1);
}

void BigPointLayer::onDialogClose() {
  GuideManager::getInstance()->nextStep(-1);
  openSmallPointPanel(pendingOpenId_);
}

// The guide moves on first, since this repeats the touch and a drama id still pending would start
// the drama again.
void BigPointLayer::onDialogClose2() {
  GuideManager::getInstance()->nextStep(-1);
  startSecretPointBattle(nullptr, TouchEventType::kEnded);
}

// A drama id left behind would hold back the next opening during a guide.
void BigPointLayer::guideClear() {
  GuideComponent::guideClear();
  pendingDramaId_.clear();
}

// The step's subSeq selects the kind of target, and its extraData carries a point id, a chapter
// number or a drama id. Kinds that find their goal already reached move the guide on at once; the
// others end in a mask and indicator on the target, or in a wait for the player.
void BigPointLayer::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  guide->setTargetWidget(nullptr);
  // Text that doesn't begin with a number gives 0, which does no harm to kind 2: that one uses the
  // text itself.
  const int n = std::atoi(step->extraData.c_str());
  const auto currentPage = [&]() {
    return pageList_ ? dynamic_cast<BigPointSubLayer*>(pageList_->getCurrentPage()) : nullptr;
  };
  const auto pointButton = [&](int id) -> Widget* {
    // Turns to the chapter first, because the button is looked up on the current page: id 305
    // turns to chapter 3.
    setChapter(id / 100);
    BigPointSubLayer* page = currentPage();
    SmallPointButtonProxy* button = page ? page->getSmallPointButtonByData(id) : nullptr;
    return button ? button->getImage() : nullptr;
  };
  // Id 0 names no point: the section is over. So it is when the point has no button on the map: the step would wait
  // without a mask for a touch on nothing, nothing else leaves it, and no later section could start.
  const auto leadToPoint = [&](int id) -> Widget* {
    Widget* button = id == 0 ? nullptr : pointButton(id);
    if (!button) guide->finishCrtSection(true);
    return button;
  };
  Widget* target = nullptr;
  switch (step->subSeq) {
    case 1: {
      SmallPoint* shown = smallPointLayer_ ? smallPointLayer_->getData() : nullptr;
      // If the panel already shows this very point, there is nothing left to touch on the map.
      if (smallPointLayer_ && smallPointLayer_->isShowing() && shown && shown->getPID() == n) {
        guide->nextStep(-1);
        return;
      }
      target = leadToPoint(n);
      if (!target) return;
      break;
    }
    // Sets no target: the drama waits until the player opens something or starts the secret
    // battle.
    case 2: pendingDramaId_ = step->extraData; return;
    case 3: target = secretButton_; break;
    case 4: {
      setChapter(n);
      BigPointSubLayer* page = currentPage();
      target = page ? page->getHiddenPoint() : nullptr;
      break;
    }
    case 5:
      // With another panel last in the queue, the guide is paused before the next step is
      // requested; onShow lifts the pause.
      if (PopupManager::getInstance()->getLastPanelFromQueue(kPanelBigPoint) != this) {
        guide->pause(kPauseTagMapOnTop, "", "", "", -1);
      }
      guide->nextStep(-1);
      return;
    case 6:
      setChapter(1);
      // The indicator runs 200 units to the left at one height, the swipe that brings the next
      // page. onMainPanelPageChange then ends the step.
      guide->showScrollIndicator({420, 480}, {220, 480}, this);
      return;
    case 7: {
      // Here the number is a chapter: the step is already done if the hidden-chapter panel showing
      // belongs to it.
      auto* hidden = dynamic_cast<HideChapter*>(PopupManager::getInstance()->getShowingPanel(kPanelHideChapter));
      if (hidden && hidden->getData() && hidden->getData()->number == n) {
        guide->nextStep(-1);
        return;
      }
      setChapter(n);
      BigPointSubLayer* page = currentPage();
      target = page ? page->getHeroIcon() : nullptr;
      break;
    }
    case 8:
      // Takes its point from the player's progress, not from the step's data.
      target = leadToPoint(ExploreFunction::getInstance()->getLatest3StarPID());
      if (!target) return;
      break;
    default: {
      // A step of no known kind lays the mask, without a hole, and the indicator on the cleared target.
      guide->showScreenMask(platform::Rect(), nullptr);
      const platform::Rect hole = guide->getMaskedArea();
      guide->showClickIndicator({hole.origin.x + hole.size.width / 2, hole.origin.y + hole.size.height / 2}, step->text,
                                step->textPos);
      return;
    }
  }
  guide->setTargetWidget(target);
  if (!target) return;
  card_powerup::maskAndIndicate(target, step);
}
