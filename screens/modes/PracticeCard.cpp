/*
 * Lets the player pick a card and train it for EXP in a chapter. pcChooseCard lists the cards that
 * can train, and a tap on a row's check box opens a PracticeCard, which keeps the row, the chooser
 * and the chapter. That popup turns through chapters, previews the gain and sends the request. The
 * answer leaves the new EXP in pendingExp_ and the old level in shownLevel_, from which refresh
 * and onExpBarOverflow run the bar. Closing the popup makes the chooser rebuild its list.
 */
#include "screens/modes/PracticeCard.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <vector>

#include "app/Alert.h"
#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "data/ArmyFunction.h"
#include "data/CardFunction.h"
#include "data/CardVO.h"
#include "data/ExploreFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/tables/DataManager.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/OvPageView.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "kit/UILoadingBarProxy.h"
#include "net/ExploreNetWork.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens/modes/ModeScreens.h"

using platform::ui::CheckBoxEventType;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr float kBarSeconds = 0.5f;

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }
// Total EXP at which the level ends, not the EXP within it. If level 4 ends at 300 and level 5 at
// 500, a level 5 card with 360 EXP shows 60 of 200. The examples below use these numbers.
int levelNeed(int level) { return DataManager::getInstance()->getCardLevelUpExpNeeded(level); }

// Seconds left of the chapter's practice cool-down.
int coolDownLeft(int chapter) {
  // A missing chapter or row counts as no cool-down.
  const ChapterVO* info = ExploreFunction::getInstance()->getChapterInfo(chapter);
  const StructBigPoint* row = DataManager::getInstance()->getChapterInfo(chapter);
  if (!info || !row) return 0;
  // With a cool-down of 3600, a last training at 10000 and the time now 12000, 1600 seconds are
  // left; from 13600 on it is 0. The sum is made in long long so that it can't overflow an int.
  return GameUtils::clampToInt(std::max(0LL, static_cast<long long>(row->CD_xiulian) + info->getLastTrainingTime() -
                                                 OvTimeManager::getInstance()->getSystemTime()));
}

}  // namespace

// pcChooseCardList

bool pcChooseCardList::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  if (Widget* placeholder = layout->requireChild<Widget>("Card")) {
    card_ = OvCard::create(CARD_SIZE::kSmall, placeholder);
    if (card_) card_->showIntroduceWhenClick(true);
  }
  name_ = layout->requireChild<OvText>("Name");
  level_ = layout->requireChild<OvText>("Level_N");
  expBar_ = UILoadingBarProxy::create(layout->getChildByName("CardEXP_Bar"), kBarSeconds);
  if (expBar_) expBar_->showValueText(true);
  checkBox_ = layout->requireChild<platform::ui::CheckBox>("CheckBox_14");
  if (checkBox_) checkBox_->addEventListener({this, &pcChooseCardList::onCheckBoxClick});
  return true;
}

// Null when the row has no data or its data is not a card.
CardVO* pcChooseCardList::getCard() const { return dynamic_cast<CardVO*>(getData()); }

void pcChooseCardList::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  CardVO* card = getCard();
  if (!card) return;
  if (card_) {
    card_->setVO(card);
    card_->showBattleIcon(ArmyFunction::getInstance()->isCardInCurrentTeam(card->ucid));
  }
  if (name_) name_->setText(card->getFullName());
  if (level_) level_->setText(card->getLevel());
  // A row given another card must not keep the tick of the one before.
  setCheckBoxStatus(false);
  if (expBar_) {
    const int low = levelNeed(card->getLevel() - 1);
    // The span goes in before the value, so the value is measured against this card's level and
    // not the previous card's.
    expBar_->setMaximum(levelNeed(card->getLevel()) - low, false);
    expBar_->setValue(card->cEXP - low, true);
  }
}

void pcChooseCardList::setCheckBoxStatus(bool on) {
  if (checkBox_) checkBox_->setSelectedState(on);
}

// The event type is ignored, so ticking and unticking both reach pcChooseCard::onClickList.
void pcChooseCardList::onCheckBoxClick(platform::Object*, CheckBoxEventType) { excuteListElemEvent(kClickEvent); }

// Cards of the current team come first, then higher ctype, star, quality and level, and last the
// lower cid. A team card with 2 stars thus stands before one with 5 stars outside the team. Each
// test decides only when the two differ, and equal cards give false, as the sort requires of its
// comparison.
bool chooseCard_cardCompare(const CardVO* a, const CardVO* b) {
  const ArmyFunction* army = ArmyFunction::getInstance();
  const bool aInTeam = army->isCardInCurrentTeam(a->ucid);
  const bool bInTeam = army->isCardInCurrentTeam(b->ucid);
  if (aInTeam != bInTeam) return aInTeam;
  if (a->ctype != b->ctype) return a->ctype > b->ctype;
  if (a->star != b->star) return a->star > b->star;
  if (a->getQuality() != b->getQuality()) return a->getQuality() > b->getQuality();
  if (a->getLevel() != b->getLevel()) return a->getLevel() > b->getLevel();
  return a->cid < b->cid;
}

// pcChooseCard

pcChooseCard::~pcChooseCard() = default;

bool pcChooseCard::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelPcChooseCard;
  setComponentName("pcChooseCard");
  return true;
}

void pcChooseCard::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(getContentSize());
  if (Widget* placeholder = layout->requireChild<Widget>("List")) {
    list_ = OvList::create(pcChooseCardList::create(), placeholder, OvListDirection::kVertical, true);
  }
  // Must be the event name the rows send from their check box, or taps go unheard.
  if (list_) list_->setListElemEventHandler({this, &pcChooseCard::onClickList}, pcChooseCardList::kClickEvent);
  closeButton_ = layout->requireChild<OvButton>("CloseButton");
  if (closeButton_) closeButton_->addTouchEventListener({this, &pcChooseCard::onClickClose});
}

void pcChooseCard::onEnter() {
  OvPanel::onEnter();
  // Rebuilt on every entry, so changes to the cards made in the meantime show up.
  rebuildList();
}

void pcChooseCard::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

// Collects, sorts and shows the cards afresh; the rows get new data, which also clears their
// ticks.
void pcChooseCard::rebuildList() {
  if (!list_) return;
  const int playerLevel = player()->getLevel();
  std::vector<CardVO*> cards;
  for (const auto& entry : *CardFunction::getInstance()->getAllCards()) {
    auto* card = dynamic_cast<CardVO*>(entry.value.get());
    // With a player at level 20 a card at level 20 is left out and one at 19 stays. Types 2 and 4
    // are never listed.
    if (!card || card->getLevel() == playerLevel || card->ctype == 2 || card->ctype == 4) continue;
    cards.push_back(card);
  }
  // Stable, so cards equal in every test keep the order of the collection.
  std::stable_sort(cards.begin(), cards.end(), chooseCard_cardCompare);
  platform::Array* data = platform::Array::create();
  for (CardVO* card : cards) data->add(card);
  list_->setDataProvider(data);
}

void pcChooseCard::onClickList(OvListItemRender* cell) {
  auto* chosen = dynamic_cast<pcChooseCardList*>(cell);
  if (!chosen) return;
  PracticeCard* practice = PracticeCard::create();
  ShowWindowNotificationData::post(practice, kPanelCurrentQueue, true);
  // setData builds the panel itself if it is not initialised yet, so it doesn't depend on how soon
  // the posted popup is shown.
  practice->setData(chosen, this, chapter_);
}

void pcChooseCard::onClickClose(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  setTag(0);
  beforeHide();
}

// Matches cid, not ucid: when several owned cards share a cid, the first row wins. Null when no
// row fits.
pcChooseCardList* pcChooseCard::getListItemByCID(const std::string& templateId) const {
  if (!list_) return nullptr;
  platform::Array* rows = list_->getAllItemRenders();
  for (const auto& object : *rows) {
    auto* row = dynamic_cast<pcChooseCardList*>(object.get());
    if (row && row->getCard() && row->getCard()->cid == templateId) return row;
  }
  return nullptr;
}

void pcChooseCard::insertItemToFirst(CardVO* card) {
  platform::Array* data = list_ ? list_->getDataProvider() : nullptr;
  // Only a card already in the list is moved, so this can't add a card that rebuildList left out.
  if (!data || !card || !data->contains(card)) return;
  // The array may hold the last reference, so the card must be kept alive between remove and
  // insert.
  const platform::Ref<CardVO> keep(card);
  data->remove(card);
  data->insert(card, 0);
  list_->setDataProvider(data);
  // guideProcess takes the first row right after this call, so the rows have to be laid out now.
  list_->doLayoutImmediately();
}

// Step 1 brings the card named in extraData to the top and points at its check box; step 2 points
// at the close button. When the chapter is cooling down or the card is not listed, the section is
// finished instead of waiting for a tap.
void pcChooseCard::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  Widget* target = nullptr;
  if (step->subSeq == 1) {
    if (coolDownLeft(chapter_) > 0) {
      guide->finishCrtSection(true);
      return;
    }
    CardVO* found = nullptr;
    // Without a list the loop runs over an empty array, found stays null, and the method returns
    // before it uses the list.
    for (const auto& object : list_ ? *list_->getDataProvider() : *platform::Array::create()) {
      auto* card = dynamic_cast<CardVO*>(object.get());
      if (card && card->cid == step->extraData) {
        found = card;
        break;
      }
    }
    if (!found) {
      guide->finishCrtSection(true);
      return;
    }
    insertItemToFirst(found);
    platform::Array* rows = list_->getAllItemRenders();
    auto* first = rows->at<pcChooseCardList>(0);
    target = first ? first->getCheckBox() : nullptr;
  } else if (step->subSeq == 2) {
    target = closeButton_;
  }
  card_powerup::maskAndIndicate(target, step);
}

// PracticeCardLIR

bool PracticeCardLIR::init() {
  if (!OvListItemRender::init()) return false;
  return platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile) != nullptr;
}

// PracticeCard

PracticeCard::~PracticeCard() = default;

bool PracticeCard::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelPracticeCard;
  setComponentName("PracticeCard");
  return true;
}

void PracticeCard::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("Card_0")) {
    card_ = OvCard::create(CARD_SIZE::kLarge, placeholder);
    if (card_) card_->showIntroduceWhenClick(true);
  }
  level_ = layout->requireChild<OvText>("Level");
  expGain_ = layout->requireChild<OvText>("EXP_N");
  levelUp_ = layout->requireChild<Widget>("Level_up");
  title_ = layout->requireChild<OvText>("Label_20");
  if (Widget* time = layout->requireChild<Widget>("Time")) timer_ = OvTimer::create(time);
  effectHolder_ = layout->requireChild<Widget>("Panel_8");
  closeButton_ = layout->requireChild<OvButton>("CloseButton");
  if (closeButton_) closeButton_->addTouchEventListener({this, &PracticeCard::onClickClose});
  practiceButton_ = layout->requireChild<OvButton>("Button_9");
  if (practiceButton_) practiceButton_->addTouchEventListener({this, &PracticeCard::onClickPractice});
  expBar_ = UILoadingBarProxy::create(layout->getChildByName("PracticeCardEXP_Bar"), kBarSeconds);
  if (expBar_) {
    expBar_->showValueText(true);
    // Tells onExpBarOverflow when the value passes the bar's maximum, which is how a level-up
    // moves the bar into the next level.
    expBar_->setOverflowHandler({this, &PracticeCard::onExpBarOverflow});
  }
  previewBar_ = UILoadingBarProxy::create(layout->getChildByName("PracticeCardEXP_Bar_2"), kBarSeconds);
  if (Widget* placeholder = layout->requireChild<Widget>("PageList")) {
    pageList_ = OvPageList::create(PracticeCardLIR::create(), placeholder);
  }
  if (pageList_) {
    pageList_->bindHavePageIndicator(layout->getChildByName("PageFlipButton_R"),
                                     layout->getChildByName("PageFlipButton_L"));
    platform::Array* chapters = platform::Array::create();
    for (const auto& object : *ExploreFunction::getInstance()->getOpenChapterList()) {
      auto* chapter = dynamic_cast<ChapterVO*>(object.get());
      // Only chapters whose hidden chapter is passed become pages.
      if (chapter && chapter->getIsHiddenPointPass()) chapters->add(chapter);
    }
    pageList_->setDataProvider(chapters);
    // Turning a page changes the chapter, and with it the gain, the preview and the cool-down.
    pageList_->addEventListenerPageView({this, &PracticeCard::refresh});
  }
}

void PracticeCard::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

CardVO* PracticeCard::getCard() const { return cell_ ? cell_->getCard() : nullptr; }

void PracticeCard::setData(pcChooseCardList* cell, pcChooseCard* chooser, int chapter) {
  // The chooser may call this before the popup was shown, when there would be no widgets to fill.
  if (!isInitialized()) initPanel();
  cell_ = cell;
  chooser_ = chooser;
  if (card_) card_->setVO(getCard());
  if (pageList_) {
    // Starts at the page count, meaning not found. With 3 pages a chapter at index 1 gives page 1,
    // while an unknown one leaves 3, which fails the test below and keeps the page as it is.
    int page = pageList_->getPageCount();
    platform::Array* chapters = pageList_->getDataProvider();
    for (int i = 0; chapters && i < chapters->count(); ++i) {
      if (chapters->at<ChapterVO>(i)->number == chapter) page = i;
    }
    if (page < pageList_->getPageCount()) pageList_->setCurrentPage(page);
  }
  // Called directly because the card's values must show even when no page was turned.
  refresh(nullptr, platform::ui::PageViewEventType::kTurning);
}

// 0 when there is no page; refresh then shows no cool-down.
int PracticeCard::getCurrentChapter() const {
  auto* chapter = pageList_ ? dynamic_cast<ChapterVO*>(pageList_->getCurrentPageData()) : nullptr;
  return chapter ? chapter->number : 0;
}

// Serves page turns, setData and the answer to a practice. A negative pendingExp_ means a plain
// redraw; otherwise the bar runs once from the old EXP to the new.
void PracticeCard::refresh(platform::Object*, platform::ui::PageViewEventType) {
  CardVO* card = getCard();
  const int chapter = getCurrentChapter();
  if (!card) return;
  const StructBigPoint* row = DataManager::getInstance()->getChapterInfo(chapter);
  const int gain = row ? row->EXP_xiulian : 0;
  if (title_) title_->setText(platform::format(card_screens::languageText("PracticeTitle"), chapter));
  if (level_) level_->setText(platform::format("LV.%d", card->getLevel()));
  if (expGain_) expGain_->setText(gain);
  const int low = levelNeed(card->getLevel() - 1);
  const int span = levelNeed(card->getLevel()) - low;
  if (expBar_) {
    if (pendingExp_ < 0) {
      // Without pending EXP the bar is set outright to the card's place in its level.
      expBar_->setMaximum(span, false);
      expBar_->setValue(card->cEXP - low, true);
    } else {
      // The maximum is left alone here, since the bar still shows the old level and
      // onExpBarOverflow moves it on. From 480 to 530 EXP it adds 50: 20 fill the level up to 500
      // and 30 run into the next.
      expBar_->addValue(pendingExp_ - card->cEXP, true, false);
      // Stored only after the difference is taken; written earlier, the difference would be 0 and
      // the bar would not move.
      card->cEXP = pendingExp_;
      // Back to none pending, so the next page turn doesn't add the gain again.
      pendingExp_ = -1;
    }
  }
  // Has to follow the block above, which brings cEXP up to date; the preview is the card's present
  // EXP plus one more practice.
  if (previewBar_) {
    previewBar_->setMaximum(span, false);
    previewBar_->setValue(card->cEXP + gain - low, true);
  }
  // Shown when one more practice would fill the level: 180 of 200 with a gain of 20 is enough.
  if (levelUp_) levelUp_->setVisible(card->cEXP + gain - low >= span);
  if (timer_) {
    const int left = chapter > 0 ? coolDownLeft(chapter) : 0;
    // Stopped before the new time is set, and started again only with time left, so a countdown
    // from another chapter doesn't run on.
    timer_->startTimer(false);
    timer_->setTime(left);
    if (left > 0) timer_->startTimer(true, kTimerCountDown);
  }
}

// The cool-down is not checked here: the request goes out unforced, and the answer's status brings
// up the paid offer.
void PracticeCard::onClickPractice(platform::Object*, TouchEventType event) {
  CardVO* card = getCard();
  if (event != TouchEventType::kEnded || !card) return;
  // A card at the player's level may be filled only to one EXP below the maximum, such as 199 of
  // 200. From there a practice could add nothing, so no request is sent.
  if (card->getLevel() == player()->getLevel() && card->getRelativeExp() + 1 == card->getRelativeExpMaximum()) {
    AlertManager::getInstance()->show(card_screens::languageText("PracticeExpMAX"), Alert::kYes);
    return;
  }
  ExploreNetWork::getInstance()->practice(getCurrentChapter(), card->ucid, false,
                                          {this, &PracticeCard::onPracticepResponse});
}

// The player's answer to the cool-down alert: yes repeats the request with the force flag set, and
// any other button drops it.
void PracticeCard::forceIn(int button, platform::Object*) {
  CardVO* card = getCard();
  if (button != Alert::kYes || !card) return;
  ExploreNetWork::getInstance()->practice(getCurrentChapter(), card->ucid, true,
                                          {this, &PracticeCard::onPracticepResponse});
}

void PracticeCard::onPracticepResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
  if (status != 0) {
    card_screens::errorWarning(kRequestCode, status);
    // The warning is followed by an offer to practise at once for the price in the answer. Nothing
    // about the card has changed at this point.
    if (status == kCoolingDownStatus) {
      const std::string price = GameUtils::SafeGetString(GameUtils::SafeGetValue(answer, "price"));
      AlertManager::getInstance()->show(platform::format(card_screens::languageText("PracticeCD"), price),
                                        Alert::kYes | Alert::kCancel, {this, &PracticeCard::forceIn});
    }
    return;
  }
  const rapidjson::Value& diamond = GameUtils::SafeGetValue(answer, "diamond");
  // An answer without a valid amount leaves the player's diamonds as they are.
  if (diamond.IsInt() && diamond.GetInt() >= 0) player()->setDiamond(diamond.GetInt());
  CardVO* card = getCard();
  const rapidjson::Value& changed = GameUtils::SafeGetValue(answer, "uc");
  if (card && changed.IsObject()) {
    // EXP the answer leaves out is kept (no bar change): read as 0 it would take the card's EXP away.
    pendingExp_ = GameUtils::SafeFindInt(changed, "cEXP").value_or(-1);
    // Taken before setLevel, because onExpBarOverflow counts up from the level the bar still
    // shows.
    shownLevel_ = card->getLevel();
    const int level = GameUtils::SafeGetInt(GameUtils::SafeGetValue(changed, "level"));
    // 0 stands for a level the answer left out.
    if (level != 0) card->setLevel(level);
  }
  if (ChapterVO* chapter = ExploreFunction::getInstance()->getChapterInfo(getCurrentChapter())) {
    // Starts the cool-down locally, and before refresh, so the timer shows it straight away.
    chapter->setLastTrainingTime(OvTimeManager::getInstance()->getSystemTime());
  }
  refresh(nullptr, platform::ui::PageViewEventType::kTurning);
  card_screens::toast(card_screens::languageText("PracticeSucc"));
}

// Moves the bar into the next level. At shown level 5 the new maximum is the need of 6 less the
// need of 5, and then the shown level becomes 6. The maximum must be worked out before the
// increment, or the bar would take the span one level too high.
void PracticeCard::onExpBarOverflow() {
  if (expBar_) expBar_->setMaximum(levelNeed(shownLevel_ + 1) - levelNeed(shownLevel_), false);
  ++shownLevel_;
  if (effectHolder_) {
    effectHolder_->setScale(1.2f);
    OvAssetsManager::addAnimateTo(effectHolder_, DynamicConfig::getInstance()->stringFromKey("cardPowerUpAnimateFile2"),
                                  false);
  }
}

void PracticeCard::onClickClose(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  if (cell_) {
    cell_->setCheckBoxStatus(false);
    // The training may have changed the card's place in the order, or brought it to the player's
    // level, where it drops out of the list.
    if (pcChooseCard* chooser = chooser_.get()) chooser->rebuildList();
  }
  beforeHide();
}

void PracticeCard::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  // Step 1 points at the practice button and any other step at the close button.
  card_powerup::maskAndIndicate(step->subSeq == 1 ? static_cast<Widget*>(practiceButton_) : closeButton_, step);
}
