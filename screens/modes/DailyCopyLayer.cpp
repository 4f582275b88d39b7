/*
 * Leads the player through three windows, from picking a daily copy, through picking a difficulty,
 * to starting the fight. DailyCopyLayer asks the server which copies are open and posts a
 * difficulty panel for the picked type. That panel compares the player's level with the level of
 * each pass and posts a fighting panel, which hands the pass and team to BattleScene. Type and
 * difficulty are set on the next panel before it is posted, because its beforeShow reads them. The
 * first and last windows feed the server's answer into DailyCopyFunction, from which entry counts
 * and open copies are read. Type 1 is the physical copy and type 2 the magic one.
 */
#include "screens/modes/DailyCopyLayer.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/Alert.h"
#include "app/base/GameConfig.h"
#include "app/base/GameUtils.h"
#include "battle/BattleScene.h"
#include "data/ArmyFunction.h"
#include "data/CardVO.h"
#include "data/DailyCopyFunction.h"
#include "data/DataCopies.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/SkillVO.h"
#include "data/StoreFunction.h"
#include "data/tables/DataManager.h"
#include "kit/ItemRenders.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/ResourceBar2.h"
#include "net/ExploreNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/guide/GuideManager.h"
#include "screens/modes/ModeScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr char kPressSellCardNotification[] = "pressSellCardNotification";
constexpr int kMonsterColumns = 6;
constexpr int kEnemySide = 2;
// Difficulties from here on hide their buttons' touches while locked, and scroll into view once open.
constexpr int kFirstScrolledDifficulty = 4;
constexpr float kDifficultyWidth = 180;
// Three difficulties fill the view, 3 * 180 = 540, so scrolling is needed only once a fourth one
// is open.
constexpr float kScrollWidth = 540;
constexpr float kScrollHeight = 240;

std::string text(const std::string& key) { return card_screens::languageText(key); }
PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

// The pass of a copy's difficulty.
int passOf(int type, int difficulty) { return type * 6 - 6 + difficulty; }

// Both receivers below act on 0 as success and 1 as a copy that is not open, and do nothing for
// other values.
int statusOf(const rapidjson::Value& answer) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
}

// Touch and brightness change together here; canChooseDiff sets them apart for locked
// difficulties, where a dimmed button may still take touches.
void setLit(Widget* button, bool lit) {
  if (!button) return;
  button->setTouchEnabled(lit);
  button->setBright(lit);
}

}  // namespace

// DailyCopyFightingPanel

bool DailyCopyFightingPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelDailyCopyFighting;
  setComponentName("DailyCopyFightingPanel");
  return true;
}

void DailyCopyFightingPanel::initPanel() {
  // A repeated call must not load the layout and add its listeners a second time.
  if (isInitialized()) return;
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without a layout the member pointers stay null, which is why the later methods test them
  // before use.
  if (!layout) return;
  setAnchorPointToMiddle(getContentSize());
  rewardList_ = layout->requireChild<Widget>("RewardList");
  if (Widget* grid = layout->requireChild<Widget>("MonsterList")) {
    const platform::Size card = GameConfig::getInstance()->getCardSize(CARD_SIZE::kSmall);
    const platform::Size size = grid->getContentSize();
    // The gaps are half of what a card leaves free in its cell, less 30 horizontally. With a grid
    // 720 wide and a card 100 wide, (720 / 6 - 100) * 0.5 - 30 gives -20, so the horizontal gap
    // can be negative.
    auto* cell = CardItemRender::create(CARD_SIZE::kSmall, (size.width / kMonsterColumns - card.width) * 0.5f - 30,
                                        (size.height - card.height) * 0.5f);
    cell->setScale(0.85f);
    cell->showIntroduceWhenClick(true);
    monsterList_ = OvTileList::create(cell, grid, kMonsterColumns, OvListDirection::kVertical, false);
  }
  physicalBackground_ = layout->requireChild<Widget>("Physical_BG");
  magicBackground_ = layout->requireChild<Widget>("Magic_BG");
  title_ = layout->requireChild<OvText>("Title_Word");
  cost_ = layout->requireChild<OvText>("Word_2");
  // A listener gets no button index, so each team button has its own method; the order here must
  // match the button numbers in the layout.
  const platform::ui::TouchEventListener handlers[] = {{this, &DailyCopyFightingPanel::onGP1Clicked},
                                                       {this, &DailyCopyFightingPanel::onGP2Clicked},
                                                       {this, &DailyCopyFightingPanel::onGP3Clicked}};
  for (int i = 0; i < 3; ++i) {
    groupButtons_[i] = layout->requireChild<OvButton>("CardGroupButton_" + std::to_string(i + 1));
    if (groupButtons_[i]) groupButtons_[i]->addTouchEventListener(handlers[i]);
  }
  fightButton_ = layout->requireChild<OvButton>("fightingButton");
  if (fightButton_) fightButton_->addTouchEventListener({this, &DailyCopyFightingPanel::onBattleClicked});
  if (auto* close = layout->getChild<Widget>("CloseButton")) {
    close->addTouchEventListener({this, &DailyCopyFightingPanel::onCloseBtnClicked});
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

// Values outside 1 to 5 count as difficulty 6. Type 2 with difficulty 3 gives pass 9, and type 2
// with difficulty 0 gives 12. For difficulties 1 to 6 of types 1 and 2 this must agree with
// passOf, which the difficulty panel uses to look up levels.
int DailyCopyFightingPanel::chosePassId() const {
  const int difficulty = difficulty_ >= 1 && difficulty_ <= 5 ? difficulty_ : 6;
  return copyType_ == 1 ? difficulty : 6 + difficulty;
}

bool DailyCopyFightingPanel::beforeShow() {
  // Each show starts from the army's current team, so a team set through setCurrentGp before the
  // show is replaced here.
  currentGp_ = ArmyFunction::getInstance()->getCurrentTeam();
  // Must run before the pass lookup below, since it derives passId_ from the type and difficulty
  // set by the difficulty panel.
  refresh();
  const StructCopyPass* pass = DataManager::getInstance()->getCopyPassInfo(passId_);
  if (cost_) cost_->setText(pass ? pass->AP_fee : 0);
  if (monsterList_) {
    platform::Array* monsters = platform::Array::create();
    // A missing pass yields an empty list, so the provider is still replaced and no monsters of an
    // earlier show stay visible.
    for (const std::vector<std::string>& texts : pass ? pass->monster : TextGroups{}) {
      if (CardVO* card = CardVO::create(texts)) {
        // Marks the card as belonging to the enemy side instead of the player's.
        card->owner = kEnemySide;
        monsters->add(card);
      }
    }
    monsterList_->setDataProvider(monsters);
  }
  if (rewardList_) {
    // The panel is reused between shows, so the rewards of the previous pass have to go first.
    rewardList_->removeAllChildren();
    const float side = rewardList_->getContentSize().height;
    float x = 0;
    for (const std::vector<int>& prize : pass ? pass->prizeShow : IntGroups{}) {
      // An entry reads as kind, id, amount. Shorter ones are skipped before the indexing below
      // could run past their end.
      if (prize.size() < 3) continue;
      Widget* view = nullptr;
      if (prize[0] == kObjectItem) {
        auto* item = ItemView::create();
        item->setVO(ItemVO::create(std::to_string(prize[1]), prize[2], ""));
        item->setCustomSize({side, side});
        view = item;
      } else if (prize[0] == kObjectMagic) {
        SkillVO* spell = getSkillByID(*DataManager::getInstance(), std::to_string(prize[1]));
        auto* skill = OvSkill::create();
        if (!skill) continue;
        skill->setVO(spell);
        skill->showIntroduceWhenClick(true);
        // The amount label is shown only if the id led to a spell.
        skill->showAmountTF(spell != nullptr);
        skill->setSize({side, side});
        view = skill;
      }
      // Kinds other than item and magic create no view. Leaving before x advances keeps the row
      // free of holes.
      if (!view) continue;
      view->setScale(0.8f);
      view->setPosition({x, 0});
      // The step is the unscaled side while the views are drawn at 0.8. With a side of 100 they
      // start at 0, 100, 200 and leave about 20 between them.
      x += side;
      rewardList_->addChild(view);
    }
  }
  return true;
}

// Brings pass, team focus, background and title in line with the current choice, then asks the
// server again. It runs on each show and after each accepted team change, so both send a request.
void DailyCopyFightingPanel::refresh() {
  passId_ = chosePassId();
  // Team values other than 0 and 1 light the third button.
  const int focused = currentGp_ == 0 ? 0 : currentGp_ == 1 ? 1 : 2;
  for (int i = 0; i < 3; ++i) {
    if (groupButtons_[i]) groupButtons_[i]->setFocused(i == focused);
  }
  const bool physical = copyType_ == 1;
  if (physicalBackground_) physicalBackground_->setVisible(physical);
  if (magicBackground_) magicBackground_->setVisible(!physical);
  const int difficulty = difficulty_ >= 1 && difficulty_ <= 5 ? difficulty_ : 6;
  if (title_) {
    // The title joins two language texts: physical difficulty 3 uses the keys PhysicalCopy and
    // CopyDiff3.
    title_->setText(text(physical ? "PhysicalCopy" : "MagicCopy") + text("CopyDiff" + std::to_string(difficulty)));
  }
  HTTP_SEND_Enter();
}

void DailyCopyFightingPanel::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

void DailyCopyFightingPanel::HTTP_SEND_Enter() {
  DailyCopyNetWork::getInstance()->enter({this, &DailyCopyFightingPanel::HTTP_RECEIVE_Enter},
                                         {this, &DailyCopyFightingPanel::onRequestError},
                                         {this, &DailyCopyFightingPanel::onRequestError});
}

// Only status 0 stores the data and goes on to time2Show. Status 1 tells the player the copy is
// closed and takes the panel's failure path.
void DailyCopyFightingPanel::HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status == 1) {
    card_screens::toast(text("CopyNotOpen"));
    onHttpRequestFail("");
  } else if (status == 0) {
    DailyCopyFunction::getInstance()->GetDailyCopyData(answer);
    time2Show();
  }
}

// Switches to a team only if it holds a card. A rejected team leaves currentGp_ and the focused
// button as they were, so a fight still uses the earlier team.
void DailyCopyFightingPanel::chooseTeam(int team) {
  const ArmyFunction::Team* members = ArmyFunction::getInstance()->getTeam(team);
  // A position counts as filled when its text converts to a number above 0: a team of "0", "0",
  // "15" passes, one of three "0" does not.
  const bool holdsCard = members && std::ranges::any_of(*members, [](const std::string& position) {
                           return GameUtils::string2int(position) > 0;
                         });
  if (!holdsCard) {
    card_screens::toast(text("armyErrorCantEmpty"));
    return;
  }
  currentGp_ = team;
  refresh();
}

void DailyCopyFightingPanel::onGP1Clicked(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) chooseTeam(0);
}
void DailyCopyFightingPanel::onGP2Clicked(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) chooseTeam(1);
}
void DailyCopyFightingPanel::onGP3Clicked(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) chooseTeam(2);
}

// The checks run in a fixed order, entries, then card slots, then energy, and the first that fails
// shows its message and ends the click.
void DailyCopyFightingPanel::onBattleClicked(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  if (DailyCopyFunction::getInstance()->getEnterTimes(copyType_) >= kEntriesPerDay) {
    card_screens::toast(text("noMoreEnterTimes"));
    return;
  }
  // At least five free card slots are needed to go on. With four or fewer the alert replaces the
  // fight, and its answer goes to goToBattle.
  if (mode_screens::freeCardSlots() <= 4) {
    AlertManager::getInstance()->show(text("bagAlmostFullError"), Alert::kYes | Alert::kNo,
                                      {this, &DailyCopyFightingPanel::goToBattle});
    return;
  }
  const StructCopyPass* pass = DataManager::getInstance()->getCopyPassInfo(passId_);
  // A pass without a record costs 0 here, the same value beforeShow displays.
  if (player()->getAP() < (pass ? pass->AP_fee : 0)) {
    StoreFunction::getInstance()->showAPNotEnoughAlert();
    return;
  }
  BattleScene::getInstance()->request4BeginCopy(std::to_string(passId_), BATTLE_TYPE_DAILY_COPY, currentGp_);
}

// Answers the alert about card slots. Despite its name it starts no fight: yes posts the
// notification for selling cards, any other button does nothing.
void DailyCopyFightingPanel::goToBattle(int button, platform::Object*) {
  if (button == Alert::kYes) platform::NotificationCenter::getInstance()->postNotification(kPressSellCardNotification);
}

void DailyCopyFightingPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  card_powerup::maskAndIndicate(fightButton_, step);
}

// DailyCopyDifficultyPanel

bool DailyCopyDifficultyPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelDailyCopyDifficulty;
  setComponentName("DailyCopyDifficultyPanel");
  return true;
}

void DailyCopyDifficultyPanel::initPanel() {
  if (isInitialized()) return;
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(getContentSize());
  canEnterTimes_ = layout->getChild<OvText>("canEnterTimes");
  canEnterTimesTF_ = layout->requireChild<OvText>("canEnterTimesTF");
  consume_ = layout->getChild<OvText>("consume");
  consumeTF_ = layout->getChild<OvText>("consumeTF");
  scrollView_ = layout->requireChild<platform::ui::ScrollView>("ScrollView");
  // Dragging stays off until canChooseDiff finds the fourth difficulty or a later one open.
  if (scrollView_) scrollView_->setTouchEnabled(false);
  const platform::ui::TouchEventListener handlers[] = {
      {this, &DailyCopyDifficultyPanel::clickDiff1Btn}, {this, &DailyCopyDifficultyPanel::clickDiff2Btn},
      {this, &DailyCopyDifficultyPanel::clickDiff3Btn}, {this, &DailyCopyDifficultyPanel::clickDiff4Btn},
      {this, &DailyCopyDifficultyPanel::clickDiff5Btn}, {this, &DailyCopyDifficultyPanel::clickDiff6Btn}};
  for (int i = 0; i < kDifficulties; ++i) {
    buttons_[i] = layout->requireChild<OvButton>("Difficulty" + std::to_string(i + 1));
    if (buttons_[i]) buttons_[i]->addTouchEventListener(handlers[i]);
  }
  if (auto* close = layout->getChild<Widget>("CloseButton")) {
    close->addTouchEventListener({this, &DailyCopyDifficultyPanel::onCloseBtnClicked});
  }
}

// Reads the entry count and pass levels anew on each show, then hands the levels to canChooseDiff.
bool DailyCopyDifficultyPanel::beforeShow() {
  const int entries = DailyCopyFunction::getInstance()->getEnterTimes(copyType_);
  const int most = DailyCopyFightingPanel::kEntriesPerDay;
  if (canEnterTimesTF_) {
    // Shows entries left out of the daily limit. With a limit of 2, one entry gives "1/2"; a count
    // of 5 is clamped to 2 and gives "0/2", so the left number never turns negative.
    canEnterTimesTF_->setText(std::to_string(most - std::min(std::max(entries, 0), most)) + "/" + std::to_string(most));
  }
  // The levels of this show come first: a copy type changed between shows must not keep the old ones.
  requiredLevels_.clear();
  for (int i = 1; i <= kDifficulties; ++i) {
    const StructCopyPass* pass = DataManager::getInstance()->getCopyPassInfo(passOf(copyType_, i));
    // A pass without a record still adds an entry, 0, so index i - 1 keeps matching difficulty i.
    requiredLevels_.push_back(pass ? pass->userLevel : 0);
  }
  canChooseDiff();
  return true;
}

// Lights the difficulties the player's level allows and scrolls to the highest of them. It indexes
// requiredLevels_ without a check, so beforeShow must have filled all six entries first.
void DailyCopyDifficultyPanel::canChooseDiff() {
  maxDiff_ = 0;
  const int level = player()->getLevel();
  for (int d = 1; d <= kDifficulties; ++d) {
    OvButton* button = buttons_[d - 1];
    if (!button) continue;
    if (level < requiredLevels_[d - 1]) {
      button->setBright(false);
      // Locked difficulties 1 to 3 are dimmed but keep their touches, so that clickDiff can say
      // which level is required. Locked ones from 4 on take no touch at all.
      button->setTouchEnabled(d < kFirstScrolledDifficulty);
    } else {
      setLit(button, true);
      // The loop ascends, so the last write leaves the highest open difficulty that has a button.
      maxDiff_ = d;
    }
  }
  if (!scrollView_) return;
  if (maxDiff_ < kFirstScrolledDifficulty) {
    scrollView_->setInnerContainerSize({kScrollWidth, kScrollHeight});
    return;
  }
  scrollView_->setTouchEnabled(true);
  scrollView_->setInnerContainerSize({maxDiff_ * kDifficultyWidth, kScrollHeight});
  // Moves the container left so its right edge meets the view's. With difficulty 5 as the highest,
  // it is 900 wide and sits at 540 - 900 = -360, which brings difficulties 3 to 5 into view.
  scrollView_->getInnerContainer()->setPosition({kScrollWidth - maxDiff_ * kDifficultyWidth, 0});
}

void DailyCopyDifficultyPanel::clickDiff(int difficulty, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // The size test covers a call made before beforeShow has filled the levels; the requirement is
  // then 0.
  const int required = difficulty <= static_cast<int>(requiredLevels_.size()) ? requiredLevels_[difficulty - 1] : 0;
  // Only 1 to 3 are checked again, because a locked button from 4 on has its touches switched off
  // in canChooseDiff.
  if (difficulty < kFirstScrolledDifficulty && player()->getLevel() < required) {
    card_screens::toast(platform::format(text("playerLevelIsNotEnough"), required));
    return;
  }
  // Created on the first accepted click and then reused, so type and difficulty must be set again
  // each time, before the post.
  if (!fightingPanel_) fightingPanel_ = DailyCopyFightingPanel::create();
  fightingPanel_->setCopyTpye(copyType_);
  fightingPanel_->setCopydifficulty(difficulty);
  ShowWindowNotificationData::post(fightingPanel_.get(), kPanelDailyCopyFighting, true);
  beforeHide();
}

void DailyCopyDifficultyPanel::clickDiff1Btn(platform::Object*, TouchEventType event) { clickDiff(1, event); }
void DailyCopyDifficultyPanel::clickDiff2Btn(platform::Object*, TouchEventType event) { clickDiff(2, event); }
void DailyCopyDifficultyPanel::clickDiff3Btn(platform::Object*, TouchEventType event) { clickDiff(3, event); }
void DailyCopyDifficultyPanel::clickDiff4Btn(platform::Object*, TouchEventType event) { clickDiff(4, event); }
void DailyCopyDifficultyPanel::clickDiff5Btn(platform::Object*, TouchEventType event) { clickDiff(5, event); }
void DailyCopyDifficultyPanel::clickDiff6Btn(platform::Object*, TouchEventType event) { clickDiff(6, event); }

void DailyCopyDifficultyPanel::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

void DailyCopyDifficultyPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  // The guide points at the first difficulty, whichever ones are open.
  card_powerup::maskAndIndicate(buttons_[0], step);
}

// DailyCopyLayer

bool DailyCopyLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelDailyCopy;
  setComponentName("DailyCopyLayer");
  return true;
}

void DailyCopyLayer::initPanel() {
  if (isInitialized()) return;
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(getContentSize());
  title_ = layout->getChild<OvText>("DailyCopyTitle");
  tip_ = layout->requireChild<OvText>("Tip");
  if (tip_) tip_->setText(text("CopyTips"));
  magicButton_ = layout->requireChild<OvButton>("Magic_Button");
  physicalButton_ = layout->requireChild<OvButton>("Physical_Button");
  if (magicButton_) {
    magicButton_->setPressedActionEnabled(false);
    magicButton_->addTouchEventListener({this, &DailyCopyLayer::clickMagicBtn});
  }
  if (physicalButton_) {
    physicalButton_->setPressedActionEnabled(false);
    physicalButton_->addTouchEventListener({this, &DailyCopyLayer::clickPhysicalBtn});
  }
  if (auto* close = layout->getChild<Widget>("CloseButton")) {
    close->addTouchEventListener({this, &DailyCopyLayer::onCloseBtnClicked});
  }
}

bool DailyCopyLayer::canShow() { return card_screens::isFunctionOpen(GameFuction::kShenmiyiji); }

// The window opens on the request alone; which copies can be touched is settled when the answer
// arrives.
bool DailyCopyLayer::beforeShow() {
  refresh();
  return true;
}

void DailyCopyLayer::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

void DailyCopyLayer::refresh() { HTTP_SEND_Enter(); }

void DailyCopyLayer::HTTP_SEND_Enter() {
  DailyCopyNetWork::getInstance()->enter({this, &DailyCopyLayer::HTTP_RECEIVE_Enter},
                                         {this, &DailyCopyLayer::onRequestError},
                                         {this, &DailyCopyLayer::onRequestError});
}

// Stores the answer before reading the opened copies from it, then sets both buttons. Statuses
// other than 0 return early and leave openTypes_ and the buttons untouched.
void DailyCopyLayer::HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status == 1) {
    card_screens::toast(text("CopyNotOpen"));
    onHttpRequestFail("");
    return;
  }
  if (status != 0) return;
  DailyCopyFunction* copies = DailyCopyFunction::getInstance();
  copies->GetDailyCopyData(answer);
  // A text of "1,2" gives the types 1 and 2 and lights both buttons; "2" lights only the magic
  // one.
  openTypes_ = GameUtils::splitStringAndTransform2IntVector(copies->getOpenedPass(), ",");
  setLit(magicButton_, canEnterBattle(2));
  setLit(physicalButton_, canEnterBattle(1));
  time2Show();
  // The window shows before its answer, so a step shown meanwhile judged the magic copy by the layout alone.
  if (GuideData* step = getCrtStepData()) guideProcess(step);
}

// False for both types until a successful answer has filled openTypes_.
bool DailyCopyLayer::canEnterBattle(int type) const { return std::ranges::find(openTypes_, type) != openTypes_.end(); }

// Makes a new difficulty panel for each click, unlike the fighting panel, which is kept. The type
// is set before posting because beforeShow looks up the passes by it.
void DailyCopyLayer::openCopy(int type) {
  DailyCopyDifficultyPanel* panel = DailyCopyDifficultyPanel::create();
  panel->setCopyTpye(type);
  ShowWindowNotificationData::post(panel, kPanelDailyCopyDifficulty, true);
}

void DailyCopyLayer::clickPhysicalBtn(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) openCopy(1);
}

void DailyCopyLayer::clickMagicBtn(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) openCopy(2);
}

// Guides the player to the magic copy if its button takes touches. Otherwise the current guide
// section is finished, so the guide doesn't wait for a button that can't be pressed.
void DailyCopyLayer::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  if (magicButton_ && magicButton_->isTouchEnabled()) {
    card_powerup::maskAndIndicate(magicButton_, step);
  } else {
    GuideManager::getInstance()->finishCrtSection(true);
  }
}
