/*
 * Runs the hero-training screens: a map of points, a panel showing a point's monsters and prizes,
 * and a panel for choosing the team. Entering the map asks the server for the run, and the answer
 * sets the current point, from which fogs, buttons and camera follow. Touching the active point
 * either claims its box or leads through the two panels to a battle request. The screens share the
 * run held by HeroTrainingFunction. The point table is loaded before points are built, and cards
 * and monsters are fetched only while they are marked dirty.
 */
#include "screens/modes/HeroTrainingPanel.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/Alert.h"
#include "app/base/GameConfig.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "battle/BattleScene.h"
#include "data/GameModel.h"
#include "data/HeroTrainingFunction.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/StoreFunction.h"
#include "data/tables/DataManager.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/ResourceBar2.h"
#include "kit/UILoadingBarProxy.h"
#include "net/ExploreNetWork.h"
#include "platform/Action.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/guide/GuideManager.h"
#include "screens/modes/ModeScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr int kPointZOrder = 5;
constexpr int kEnemyColumns = 3;
constexpr int kGridColumns = 4;
// Duration of the difficulty button's slide from the chosen difficulty back to its home position.
constexpr float kDifficultyButtonReturn = 0.3f;

std::string config(const std::string& key) { return DynamicConfig::getInstance()->stringFromKey(key); }
std::string text(const std::string& key) { return card_screens::languageText(key); }
PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }
HeroTrainingFunction* run() { return HeroTrainingFunction::getInstance(); }
// The answer handlers below all take 0 as success and anything else as an error code to report.
int statusOf(const rapidjson::Value& answer) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
}
// Dims and blocks a widget together. Buttons that should still explain themselves when dim get
// setBright alone, so they keep taking touches.
void setLit(Widget* widget, bool lit) {
  if (!widget) return;
  widget->setBright(lit);
  widget->setTouchEnabled(lit);
}

}  // namespace

// HeroTrainingPointVO

HeroTrainingPointVO* HeroTrainingPointVO::create(int pid) {
  // A point id is difficulty * 100 + position, with positions counted from 1: 203 is the third
  // point of difficulty 2.
  auto* point = platform::make<HeroTrainingPointVO>();
  point->pid = pid;
  point->row = DataManager::getInstance()->getHeroTrainingInfo(pid);
  return point;
}

void HeroTrainingPointVO::setIsActive(bool active) {
  // Listeners are told on each call, even when the value stays the same, so the state is best set
  // before a button listens.
  active_ = active;
  excutePropertyChange("isActive");
}

void HeroTrainingPointVO::setHasWin(bool won) {
  won_ = won;
  excutePropertyChange("hasWin");
}

// HeroTrainingPointBtn

HeroTrainingPointBtn::~HeroTrainingPointBtn() {
  // The point is reference-counted and may outlive the button, so the listener has to go before
  // the button does.
  if (point_) point_->removePropertyChangeListener({this, &HeroTrainingPointBtn::onPropertyChanged});
}

bool HeroTrainingPointBtn::init() {
  if (!ImageView::init()) return false;
  addTouchEventListener({this, &HeroTrainingPointBtn::onTouch});
  return true;
}

void HeroTrainingPointBtn::setVO(HeroTrainingPointVO* point) {
  // The old point's listener is removed while point_ still refers to it; otherwise a point no
  // longer shown would keep redrawing this button.
  if (point_) point_->removePropertyChangeListener({this, &HeroTrainingPointBtn::onPropertyChanged});
  point_ = point;
  if (point) point->addPropertyChangeListener({this, &HeroTrainingPointBtn::onPropertyChanged});
  updateView();
}

int HeroTrainingPointBtn::boxKind(int position) { return position <= 11 ? 1 : position <= 17 ? 2 : 3; }

void HeroTrainingPointBtn::updateView() {
  HeroTrainingPointVO* point = point_.get();
  // Set before the null check, so a button that loses its point also stops taking touches.
  setTouchEnabled(point && point->getIsActive());
  if (!point) return;
  // Point 312 splits into position 12, which picks the box picture, and difficulty 3, which picks
  // the ordinary point's picture.
  const int position = point->pid % 100;
  const int difficulty = point->pid / 100;
  // A point without a table row is drawn as an ordinary one.
  const bool box = point->row && point->row->type != 0;
  std::string picture;
  if (box) {
    // Active is tested before won, here and below. The picture numbers differ between the two
    // kinds: a box uses 0 for not reached and 2 for won, an ordinary point 2 for not reached and 0
    // for won.
    const char* key = point->getIsActive() ? "heroTrainingBoxFile1"
                      : point->getHasWin() ? "heroTrainingBoxFile2"
                                           : "heroTrainingBoxFile0";
    picture = platform::format(config(key), boxKind(position));
  } else if (point->getIsActive()) {
    picture = platform::format(config("heroTrainingPointFile1"), difficulty);
  } else if (point->getHasWin()) {
    picture = platform::format(config("heroTrainingPointFile0"), difficulty);
  } else {
    // The picture of a point not yet reached is the same for each difficulty, so its path is used
    // without formatting.
    picture = config("heroTrainingPointFile2");
  }
  loadTexture(picture);
}

void HeroTrainingPointBtn::onTouch(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded && point_) handler_(point_.get());
}

// HeroTrainingLIR

HeroTrainingLIR* HeroTrainingLIR::create(float padX, float padY) {
  return platform::makeInitialized<HeroTrainingLIR>(padX, padY);
}

bool HeroTrainingLIR::init(float padX, float padY) {
  if (!OvListItemRender::init()) return false;
  padX_ = padX;
  padY_ = padY;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  const platform::Size size = layout->getContentSize();
  // The cell is larger than its layout by the padding, which spaces neighbouring cells apart.
  // Moving the layout by padY leaves the vertical gap on the side of the cell's origin.
  setSize({size.width + padX, size.height + padY});
  layout->setPositionY(padY);
  if (Widget* icon = layout->requireChild<Widget>("Icon")) {
    card_ = OvCard::create(CARD_SIZE::kSmall, icon);
    if (card_) {
      card_->setTouchEnabled(true);
      card_->addTouchEventListener({this, &HeroTrainingLIR::onIconTouch});
    }
  }
  deadIcon_ = layout->requireChild<Widget>("DeadIcon");
  hpBar_ = UILoadingBarProxy::create(layout->requireChild<Widget>("LifeBar"), 0.5f);
  return true;
}

void HeroTrainingLIR::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  // Data of another type, or null, gives a null card: the dead mark is then hidden, while the HP
  // bar keeps its last reading.
  auto* card = dynamic_cast<HeroTrainingCardVO*>(data);
  if (card_) card_->setVO(card);
  if (deadIcon_) deadIcon_->setVisible(card && card->getIsDead());
  if (hpBar_ && card) {
    // The maximum is set before the value, so that the HP is read against this card's own scale
    // and not the previous card's.
    hpBar_->setMaximum(static_cast<float>(card->getMaxHp()), false);
    hpBar_->setValue(static_cast<float>(card->getHp()), true);
  }
}

void HeroTrainingLIR::copySpecialProperties(Widget* source) {
  OvListItemRender::copySpecialProperties(source);
  // createCloneInstance passes on only the paddings, so the click handler is carried over here.
  // Without this, cloned cells would have no handler for touches on their icons.
  if (auto* other = dynamic_cast<HeroTrainingLIR*>(source)) handler_ = other->handler_;
}

void HeroTrainingLIR::onIconTouch(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded && getData()) handler_(getData());
}

// HeroTrainingArmyConfigLIR

HeroTrainingArmyConfigLIR* HeroTrainingArmyConfigLIR::create(CARD_SIZE size, float padX, float padY) {
  return platform::makeInitialized<HeroTrainingArmyConfigLIR>(size, padX, padY, platform::Size{});
}

// The run's cards outlive the cells, so the last listener is removed here.
HeroTrainingArmyConfigLIR::~HeroTrainingArmyConfigLIR() { watch(nullptr); }

void HeroTrainingArmyConfigLIR::watch(HeroTrainingCardVO* card) {
  // Setting the same card again keeps the one listener already registered.
  if (card_.get() == card) return;
  if (card_) card_->removePropertyChangeListener({this, &HeroTrainingArmyConfigLIR::updateBattleIcon});
  card_ = card;
  if (card_) card_->addPropertyChangeListener({this, &HeroTrainingArmyConfigLIR::updateBattleIcon});
}

void HeroTrainingArmyConfigLIR::setData(platform::Object* data) {
  CardItemRender::setData(data);
  watch(dynamic_cast<HeroTrainingCardVO*>(data));
  // The listener hears only later changes, so both marks are drawn once by hand for the card as it
  // is now. This also clears the marks a reused cell had from its previous card.
  updateBattleIcon("isInBattle");
  updateBattleIcon("isDead");
}

void HeroTrainingArmyConfigLIR::updateBattleIcon(const std::string& property) {
  auto* view = dynamic_cast<OvCard*>(getCard());
  if (!view) return;
  // A null card clears the mark. Property names other than these two change nothing.
  if (property == "isInBattle") view->showBattleIcon(card_ && card_->getIsInBattle());
  if (property == "isDead") view->showDisableColor(card_ && card_->getIsDead());
}

// HeroTrainingPointInfoPanel

bool HeroTrainingPointInfoPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelHeroTrainingPointInfo;
  setComponentName("HeroTrainingPointInfoPanel");
  return true;
}

void HeroTrainingPointInfoPanel::initPanel() {
  if (isInitialized()) return;
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(getContentSize());
  if (Widget* grid = layout->requireChild<Widget>("EnermyList")) {
    HeroTrainingLIR* cell = HeroTrainingLIR::create(41, 15);
    if (cell) {
      cell->setClickHandler({this, &HeroTrainingPointInfoPanel::onCardClick});
      enemies_ = OvTileList::create(cell, grid, kEnemyColumns, OvListDirection::kVertical, false);
    }
  }
  gold_ = layout->requireChild<OvText>("GoldTF");
  expIcon_ = layout->requireChild<Widget>("EXPIcon");
  exp_ = layout->requireChild<OvText>("EXPTF");
  battleButton_ = layout->requireChild<OvButton>("BattleBtn");
  if (battleButton_) battleButton_->addTouchEventListener({this, &HeroTrainingPointInfoPanel::onBattleBtnClicked});
  if (auto* close = layout->getChild<Widget>("CloseBtn")) {
    close->addTouchEventListener({this, &HeroTrainingPointInfoPanel::onCloseBtnClicked});
  }
}

void HeroTrainingPointInfoPanel::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

void HeroTrainingPointInfoPanel::setData(HeroTrainingPointVO* point) {
  // The map sets the data right after posting the panel, so the widgets are built here if that has
  // not happened yet; otherwise the texts and the list below would still be null and stay
  // unfilled.
  if (!isInitialized()) initPanel();
  point_ = point;
  if (!point) return;
  platform::Array* monsters = platform::Array::create();
  int gold = 0;
  int exp = 0;
  if (const StructHeroTraining* row = point->row) {
    for (const std::vector<std::string>& texts : row->monster) {
      CardVO* monster = CardVO::create(texts);
      if (!monster) continue;
      monster->owner = 2;
      HeroTrainingCardVO* card = HeroTrainingCardVO::create(monster);
      // The slot number counts five columns to a row: column 2 of row 1 is slot 7. It must match
      // the numbering of the monster information the server sent for the run, since that is how a
      // card finds its remaining HP.
      run()->setMonsterHP(card, card->column + card->row * 5);
      monsters->add(card);
    }
    // Prizes of the same kind are added up, so two gold prizes of 100 and 50 show as 150. Kinds
    // other than gold and EXP are not shown on this panel.
    for (const std::vector<int>& prize : row->prizeFix) {
      ItemVO* item = ItemVO::create(prize);
      if (!item) continue;
      if (item->getObjectType() == kObjectGold) gold += item->count;
      if (item->getObjectType() == kObjectEXP) exp += item->count;
    }
  }
  if (enemies_) enemies_->setDataProvider(monsters);
  if (gold_) gold_->setText(gold);
  // Gold is shown even at 0, but without EXP both its icon and its number disappear.
  if (expIcon_) expIcon_->setVisible(exp >= 1);
  if (exp_) exp_->setText(exp >= 1 ? std::to_string(exp) : "");
}

void HeroTrainingPointInfoPanel::onBattleBtnClicked(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // The callback is copied and the panel held by a reference because hiding may drop the last
  // other reference to it. Hiding comes first, so this panel is on its way out before the callback
  // posts the team choice.
  const EnterCallback enter = enter_;
  const platform::Ref<HeroTrainingPointInfoPanel> self{this};
  beforeHide();
  enter();
}

void HeroTrainingPointInfoPanel::onCardClick(platform::Object* card) {
  CardIntroduceLayer::getInstance()->showCardIntroduce(card, true, nullptr);
}

void HeroTrainingPointInfoPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  card_powerup::maskAndIndicate(battleButton_, step);
}

// HeroTrainingArmyConfigPanel

bool HeroTrainingArmyConfigPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelHeroTrainingArmyConfig;
  setComponentName("HeroTrainingArmyConfigPanel");
  return true;
}

void HeroTrainingArmyConfigPanel::initPanel() {
  if (isInitialized()) return;
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(getContentSize());
  if (Widget* placeholder = layout->requireChild<Widget>("BattleCardList")) {
    if (HeroTrainingLIR* cell = HeroTrainingLIR::create(0, 0)) {
      // The strip's cells share the grid's touch handler, so touching a card in the strip takes it
      // out of the team.
      cell->setClickHandler({this, &HeroTrainingArmyConfigPanel::onChooseCard});
      strip_ = OvList::create(cell, placeholder, OvListDirection::kHorizontal, false);
    }
  }
  if (Widget* placeholder = layout->requireChild<Widget>("AllCardList")) {
    const platform::Size card = GameConfig::getInstance()->getCardSize(CARD_SIZE::kLarge);
    // The cell takes a quarter of the grid's width, and its height follows the large card's
    // proportions: a width of 100 with a 200 by 300 card gives a height of 150.
    const float width = placeholder->getContentSize().width / kGridColumns;
    if (HeroTrainingArmyConfigLIR* cell = HeroTrainingArmyConfigLIR::create(CARD_SIZE::kLarge, 2, 2)) {
      cell->setSize({width, width * card.height / card.width});
      cell->setCardTouchEnabled(true, {this, &HeroTrainingArmyConfigPanel::onChooseCard},
                                {this, &HeroTrainingArmyConfigPanel::onCheckCard});
      grid_ = OvTileList::create(cell, placeholder, kGridColumns, OvListDirection::kVertical, false);
    }
    if (grid_) {
      grid_->setMultipleSelection(true);
      grid_->setSelectHandler({this, &HeroTrainingArmyConfigPanel::onListSelected});
      grid_->setDisselectHandler({this, &HeroTrainingArmyConfigPanel::onListDisselected});
    }
  }
  fightButton_ = layout->requireChild<OvButton>("FightingButton");
  if (fightButton_) fightButton_->addTouchEventListener({this, &HeroTrainingArmyConfigPanel::onFightBtnClicked});
  if (auto* close = layout->getChild<Widget>("CloseBtn")) {
    close->addTouchEventListener({this, &HeroTrainingArmyConfigPanel::onCloseBtnClicked});
  }
}

void HeroTrainingArmyConfigPanel::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

void HeroTrainingArmyConfigPanel::onEnter() {
  OvPanel::onEnter();
  platform::Array* cards = run()->getAllCards();
  // The team is rebuilt from the run on each entering: the chosen list and the strip start empty,
  // and the select calls below fill both again.
  chosen_.clear();
  if (strip_) strip_->setDataProvider(platform::Array::create());
  if (grid_) {
    // A selection left from an earlier showing would keep its cards out of the new one.
    grid_->setDisselectHandler({});
    // The handler is detached during this step because onListDisselected would otherwise edit the
    // cards' battle marks and the strip for each card dropped. It is attached again before the new
    // cards arrive.
    grid_->disselectAllItems();
    grid_->setDisselectHandler({this, &HeroTrainingArmyConfigPanel::onListDisselected});
    grid_->setDataProvider(cards);
  }
  const std::vector<std::string> team = run()->placedCards;
  // The run's team comes back chosen, except a card that fell in its last fight: it could not fight again.
  for (const auto& object : *cards) {
    auto* card = static_cast<HeroTrainingCardVO*>(object.get());
    // The card objects belong to the run and keep their mark between showings, so a card chosen
    // earlier but never sent to battle has to be unmarked here.
    if (card->getIsDead() || std::ranges::find(team, card->ucid) == team.end()) card->setIsInBattle(false);
  }
  // Walks the saved team rather than the card list, so the cards come back in the order in which
  // they were chosen.
  for (const std::string& ucid : team) {
    HeroTrainingCardVO* card = run()->getCardByID(ucid);
    if (card && !card->getIsDead()) select(card, true);
  }
  resetGoBattleState();
}

void HeroTrainingArmyConfigPanel::onChooseCard(platform::Object* object) {
  auto* card = dynamic_cast<HeroTrainingCardVO*>(object);
  if (!card) return;
  // A chosen card can be taken out even when the team is full. An unchosen one is added only if it
  // lives and there is room; otherwise the touch changes nothing.
  if (std::ranges::find(chosen_, card->ucid) != chosen_.end()) {
    select(card, false);
  } else if (!card->getIsDead() && static_cast<int>(chosen_.size()) < GameConfig::getInstance()->cardsPerTeam) {
    select(card, true);
  }
  // The indicator has to move after each touch, from one card to the next and at last to the fight
  // button.
  if (getCrtStepData()) guideProcess(getCrtStepData());
}

// Through the grid's selection, whose handlers keep the chosen list and the strip.
void HeroTrainingArmyConfigPanel::select(HeroTrainingCardVO* card, bool on) {
  if (on) {
    // Without a grid there is no selection to raise the event, so the handler is called directly
    // and the chosen list stays right.
    grid_ ? grid_->setSelectedItem(card) : onListSelected(card);
  } else {
    grid_ ? grid_->disselectItem(card) : onListDisselected(card);
  }
}

void HeroTrainingArmyConfigPanel::onCheckCard(platform::Object* card) {
  CardIntroduceLayer::getInstance()->showCardIntroduce(card, true, nullptr);
}

void HeroTrainingArmyConfigPanel::onListSelected(platform::Object* object) {
  auto* card = dynamic_cast<HeroTrainingCardVO*>(object);
  if (!card) return;
  card->setIsInBattle(true);
  // The order of this list is the order of the team sent to battle, so new cards go at the end.
  chosen_.push_back(card->ucid);
  if (strip_) strip_->addItem(card);
  resetGoBattleState();
}

void HeroTrainingArmyConfigPanel::onListDisselected(platform::Object* object) {
  auto* card = dynamic_cast<HeroTrainingCardVO*>(object);
  if (!card) return;
  card->setIsInBattle(false);
  std::erase(chosen_, card->ucid);
  if (strip_) strip_->removeItem(card);
  resetGoBattleState();
}

// onFightBtnClicked does not check for an empty team; it relies on the button taking no touches
// until a card is chosen.
void HeroTrainingArmyConfigPanel::resetGoBattleState() { setLit(fightButton_, !chosen_.empty()); }

void HeroTrainingArmyConfigPanel::onFightBtnClicked(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  const FightCallback fight = fight_;
  // The ids become one comma-separated text, such as "a,b,c", before the panel hides, so the call
  // below depends on nothing the hiding might change.
  const std::string team = GameUtils::join(chosen_, ",");
  const platform::Ref<HeroTrainingArmyConfigPanel> self{this};
  beforeHide();
  fight(team);
}

void HeroTrainingArmyConfigPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  Widget* target = nullptr;
  if (grid_ && static_cast<int>(chosen_.size()) < GameConfig::getInstance()->cardsPerTeam) {
    // The cells are laid out at once, so the search below sees their current data and visibility
    // rather than a state from before the last change.
    grid_->doLayoutImmediately();
    for (const auto& object : *grid_->getAllItemRenders()) {
      auto* cell = dynamic_cast<OvListItemRender*>(object.get());
      auto* card = cell && cell->isVisible() ? dynamic_cast<HeroTrainingCardVO*>(cell->getData()) : nullptr;
      if (card && std::ranges::find(chosen_, card->ucid) == chosen_.end()) {
        target = cell;
        break;
      }
    }
  }
  // Points at the first visible card not yet chosen. When the team is full or no such card is
  // visible, it points at the fight button.
  card_powerup::maskAndIndicate(target ? target : fightButton_, step);
}

// HeroTrainingPanel

HeroTrainingPanel::HeroTrainingPanel() : net_(HeroTrainingNetWork::create()) {}

HeroTrainingPanel::~HeroTrainingPanel() = default;

bool HeroTrainingPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelHeroTraining;
  setComponentName("HeroTrainingPanel");
  return true;
}

void HeroTrainingPanel::initPanel() {
  if (isInitialized()) return;
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (auto* close = layout->requireChild<Widget>("CloseBtn")) {
    close->addTouchEventListener({this, &HeroTrainingPanel::onCloseBtnClicked});
  }
  resetButton_ = layout->requireChild<OvButton>("resetButton");
  if (resetButton_) {
    resetButton_->addTouchEventListener({this, &HeroTrainingPanel::onResetBtnClick});
    resetText_ = resetButton_->requireChild<OvText>("ResetTF");
  }
  difficultyPanel_ = layout->requireChild<Widget>("DifficultyChoosePanel");
  if (difficultyPanel_) {
    difficultyPanel_->setVisible(false);
    for (int i = 1; i <= kDifficulties; ++i) {
      OvButton* button = difficultyPanel_->requireChild<OvButton>("btn" + std::to_string(i));
      // Stored even when null, so index i - 1 stays tied to difficulty i; users of the array check
      // each entry.
      difficultyButtons_[i - 1] = button;
      if (!button) continue;
      button->setTag(i);
      button->addTouchEventListener({this, &HeroTrainingPanel::onDifficultyBtnClick});
    }
  }
  content_ = layout->requireChild<platform::ui::ScrollView>("Content");
  if (content_) {
    if (auto* positions = content_->requireChild<platform::ui::Label>("PositionList")) {
      // The layout keeps the map positions as text in a label, pairs separated by "|". Their order
      // matters: refresh gives the first button position 1, the second position 2 and so on.
      for (const std::string& pair : GameUtils::split(positions->getText(), "|")) {
        HeroTrainingPointBtn* button = HeroTrainingPointBtn::create();
        button->setPosition(GameUtils::transformString2Point(pair));
        button->setClickHandler({this, &HeroTrainingPanel::onPointClick});
        content_->addChild(button, kPointZOrder);
        pointButtons_->add(button);
      }
      // The label only carries data, so it is removed once read; otherwise its raw text would stay
      // on the map.
      positions->removeFromParent();
    }
    for (int i = 1; i <= kFogs; ++i) {
      if (auto* fog = content_->requireChild<platform::ui::ImageView>("Fog_" + std::to_string(i))) fogs_->add(fog);
    }
    // The first fog's picture is remembered for all of them, because setCurrentPID loads it again
    // when fog has to return after a lift.
    if (fogs_->count() > 0) fogPicture_ = static_cast<platform::ui::ImageView*>(fogs_->at(0))->getTextureFile();
  }
  difficultyButton_ = layout->requireChild<OvButton>("DifficultyChooseBtn");
  if (difficultyButton_) {
    // Read before onDifficultyBtnClick can move the button, since openDifficultyPanel brings it
    // back to this place.
    difficultyHome_ = difficultyButton_->getPosition();
    difficultyButton_->addTouchEventListener({this, &HeroTrainingPanel::onDifficultyChooseBtnClick});
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

bool HeroTrainingPanel::canShow() { return card_screens::isFunctionOpen(GameFuction::kShilian1); }

void HeroTrainingPanel::onEnter() {
  OvPanel::onEnter();
  // Loaded before the request because the answer leads to refresh, which looks up a table row for
  // each point.
  DataManager::getInstance()->loadHeroTrainingInfo();
  // Hidden until the answer tells whether a run is under way, so that no difficulty can be chosen
  // before then.
  if (difficultyButton_) difficultyButton_->setVisible(false);
  net_->enter({this, &HeroTrainingPanel::onEnterResponse});
}

void HeroTrainingPanel::onEnterResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status != 0) {
    card_screens::errorWarning("38000", status);
  } else {
    // What the answer leaves out keeps what the run held: a missing point read as 0 would end the run on the screen,
    // missing cards would empty the team.
    const auto number = [&](const char* key) { return GameUtils::SafeFindInt(answer, key); };
    // The first answer places the fogs at once; later ones animate those that lift, as when the
    // player returns from a won fight.
    setCurrentPID(number("passID").value_or(run()->getCurrentPID()), enteredBefore_);
    // Has to come before isOnlyOneAvailableDifficulty below, which reads the result from the
    // second button's brightness.
    setAvailableDifficulty(number("difficulty").value_or(availableDifficulty_));
    if (const auto used = number("todayResetTimes")) {
      const int allowance = player()->getHeroTrainingAvailableResetTimes();
      // With an allowance of 2 and 3 resets used, the text shows 0 rather than -1. The button is
      // only dimmed and still takes touches, so onResetBtnClick can tell why it refuses.
      if (resetText_) resetText_->setText(std::max(allowance - *used, 0));
      if (resetButton_) resetButton_->setBright(*used < allowance);
    }
    if (const auto ucids = GameUtils::SafeFindString(answer, "ucids")) {
      std::vector<std::string> team;
      for (const std::string& ucid : GameUtils::split(*ucids, ",")) {
        // Splitting an empty list can give one empty entry, which would count as a team member
        // without an id.
        if (!ucid.empty()) team.push_back(ucid);
      }
      run()->placedCards = team;
    }
    const int current = run()->getCurrentPID();
    // A current point of 0 means no run is under way; otherwise the difficulty is read from the
    // id, so 305 shows difficulty 3.
    if (current != 0) {
      setIsFightingStart(true);
      setCrtDifficulty(current / 100, false);
      openDifficultyPanel(false, false);
      refresh();
    } else {
      setIsFightingStart(false);
      // With one difficulty there is nothing to choose, so the map opens at point 101. With more,
      // the map is not drawn until the player picks one.
      if (isOnlyOneAvailableDifficulty()) {
        setCrtDifficulty(1, true);
        openDifficultyPanel(false, false);
        refresh();
      } else {
        openDifficultyPanel(true, false);
      }
    }
    // Fetched only when the cards or monsters may have changed: at first, after a battle request
    // calls back and after a reset.
    if (armyDirty_) net_->getArmyInfo({this, &HeroTrainingPanel::onGetArmyResponse});
    enteredBefore_ = true;
    resetPrice_ = number("price").value_or(resetPrice_);
  }
  // Registered after the answer rather than at first show as on the other two panels, because
  // guideProcess depends on whether the first point takes touches, which refresh settles.
  registerGuideComponent();
}

void HeroTrainingPanel::onGetArmyResponse(const rapidjson::Value& answer, const std::string&) {
  armyDirty_ = false;
  const int status = statusOf(answer);
  if (status != 0) {
    card_screens::errorWarning("38001", status);
    return;
  }
  // Without the list the run keeps its cards rather than losing them all.
  if (const rapidjson::Value* cards = GameUtils::SafeFindArray(answer, "cards")) run()->InitData(*cards);
  run()->setCrtMonsterInfo(GameUtils::SafeGetValue(answer, "monster"));
}

void HeroTrainingPanel::setCurrentPID(int pid, bool animate) {
  run()->setCurrentPID(pid);
  // Three points per fog: the fogs before the current point's lift.
  const int lifted = (pid % 100 - 1) / 3;
  for (int i = 0; i < fogs_->count(); ++i) {
    auto* fog = static_cast<platform::ui::ImageView*>(fogs_->at(i));
    if (i >= lifted) {
      // The lifting animation may have left another frame on the fog, so its picture is restored
      // before it shows again, as after a reset.
      fog->loadTexture(fogPicture_);
      fog->setVisible(true);
      continue;
    }
    // A fog already gone is skipped, so its animation does not play again on each new point.
    if (!fog->isVisible()) continue;
    platform::Action* animation =
        animate ? OvAssetsManager::getAnimation(config("heroTrainingFogAnimateFile")) : nullptr;
    if (animation && animation->getDuration() > 0) {
      fog->getVirtualRenderer()->runAction(animation);
      // The fog is hidden only after the animation has run its length. Without an animation, or
      // with one of no length, it is hidden at once.
      fog->runAction(platform::action::sequence({platform::action::delay(animation->getDuration()),
                                                 platform::action::call(platform::Callback<void(platform::Node*)>{
                                                     this, &HeroTrainingPanel::time2SetFogInvisible})}));
    } else {
      time2SetFogInvisible(fog);
    }
  }
}

void HeroTrainingPanel::time2SetFogInvisible(platform::Node* fog) {
  if (fog) fog->setVisible(false);
}

void HeroTrainingPanel::setAvailableDifficulty(int difficulty) {
  availableDifficulty_ = difficulty;
  for (int i = 1; i <= kDifficulties; ++i) {
    if (difficultyButtons_[i - 1]) difficultyButtons_[i - 1]->setBright(i <= difficulty);
  }
}

bool HeroTrainingPanel::isOnlyOneAvailableDifficulty() const {
  // The second button's brightness stands for the second difficulty being open, so this holds only
  // after setAvailableDifficulty has run.
  return !difficultyButtons_[1] || !difficultyButtons_[1]->isBright();
}

void HeroTrainingPanel::setCrtDifficulty(int difficulty, bool setPoint) {
  // Choosing a difficulty starts at its first point, so 3 gives 301. When a run continues,
  // setPoint is false and only the button's picture changes, leaving the progress as it is.
  if (setPoint) setCurrentPID(difficulty * 100 + 1, false);
  if (OvButton* chosen =
          difficulty >= 1 && difficulty <= kDifficulties ? difficultyButtons_[difficulty - 1] : nullptr) {
    if (difficultyButton_) difficultyButton_->copyBtnTexture(chosen);
  }
}

void HeroTrainingPanel::openDifficultyPanel(bool open, bool animate) {
  if (difficultyPanel_) difficultyPanel_->setVisible(open);
  if (!difficultyButton_) return;
  difficultyButton_->setVisible(!open);
  if (open) return;
  // A slide still running would go on moving the button after its position is set here.
  difficultyButton_->stopAllActions();
  if (animate) {
    difficultyButton_->runAction(platform::action::moveTo(kDifficultyButtonReturn, difficultyHome_));
  } else {
    difficultyButton_->setPosition(difficultyHome_);
  }
}

void HeroTrainingPanel::onDifficultyChooseBtnClick(platform::Object*, TouchEventType event) {
  // The difficulty is fixed once a run has started; it can be chosen again after a reset.
  if (event == TouchEventType::kEnded && !fightingStart_) openDifficultyPanel(true, false);
}

void HeroTrainingPanel::onDifficultyBtnClick(platform::Object* sender, TouchEventType event) {
  auto* button = dynamic_cast<OvButton*>(sender);
  if (event != TouchEventType::kEnded || !button) return;
  const int difficulty = button->getTag();
  if (!button->isBright()) {
    // Closed difficulties are dim but still take touches so that this message can appear. The
    // name's key is one lower than the button: button 3 uses "difficulty2Name".
    card_screens::toast(platform::format(text("unavailableDifficultyNoti"),
                                         text(platform::format("difficulty%dName", difficulty - 1))));
    return;
  }
  setCrtDifficulty(difficulty, true);
  // The button first jumps to where the chosen one stood, and openDifficultyPanel then slides it
  // home from there.
  if (difficultyButton_) difficultyButton_->setPosition(button->getPosition());
  openDifficultyPanel(false, true);
  refresh();
}

void HeroTrainingPanel::refresh() {
  const int current = run()->getCurrentPID();
  // Dropping the position and adding 1 gives the difficulty's first point: 207 / 100 * 100 + 1 =
  // 201. Button i then stands for point 201 + i.
  const int first = current / 100 * 100 + 1;
  Widget* active = nullptr;
  for (int i = 0; i < pointButtons_->count(); ++i) {
    auto* button = static_cast<HeroTrainingPointBtn*>(pointButtons_->at(i));
    HeroTrainingPointVO* point = HeroTrainingPointVO::create(first + i);
    // The state is set before the button gets the point, so the button draws itself once,
    // complete, instead of once per change.
    point->setIsActive(first + i == current);
    point->setHasWin(first + i < current);
    button->setVO(point);
    if (point->getIsActive()) active = button;
  }
  // When the current id lies past the last point, no point is active and the camera rests on the
  // last one.
  if (!active && pointButtons_->count() > 0)
    active = static_cast<Widget*>(pointButtons_->at(pointButtons_->count() - 1));
  if (active) moveCameraTo(active->getPosition());
}

void HeroTrainingPanel::moveCameraTo(platform::Point point) {
  if (!content_) return;
  const platform::Size view = content_->getSize();
  const platform::Size inner = content_->getInnerContainerSize();
  // Centres the point without moving past the map's edge. With a view 960 wide and a map 2000
  // wide, a point at 1500 gives 480 - 1500 = -1020, while one at 1900 gives -1420 and is held at
  // -1040.
  const float x = std::clamp(view.width / 2 - point.x, -(inner.width - view.width), 0.f);
  const float y = std::clamp(view.height / 2 - point.y, -(inner.height - view.height), 0.f);
  content_->getInnerContainer()->setPosition({x, y});
}

void HeroTrainingPanel::onPointClick(platform::Object* object) {
  auto* point = dynamic_cast<HeroTrainingPointVO*>(object);
  if (!point) return;
  // A box is claimed straight from the server, with no panel between; only fights go through the
  // information panel.
  if (point->row && point->row->type != 0) {
    net_->getReward(std::to_string(point->pid), {this, &HeroTrainingPanel::onGetRewardResponse});
    return;
  }
  HeroTrainingPointInfoPanel* info = HeroTrainingPointInfoPanel::create();
  ShowWindowNotificationData::post(info, kPanelCurrentQueue, true);
  info->setData(point);
  info->setEnterCallback({this, &HeroTrainingPanel::onEnterBtnClick});
}

void HeroTrainingPanel::onGetRewardResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status == 0) {
    player()->getThingsByJson(answer, true, true);
    // The run moves on here without asking the server for its state again. Going from 106 to 107
    // raises the lifted fogs from 1 to 2, so the second fog lifts with its animation.
    setCurrentPID(run()->getCurrentPID() + 1, true);
    refresh();
  }
  card_screens::errorWarning("38003", status);
}

void HeroTrainingPanel::onEnterBtnClick() {
  HeroTrainingArmyConfigPanel* army = HeroTrainingArmyConfigPanel::create();
  ShowWindowNotificationData::post(army, kPanelCurrentQueue, true);
  army->setFightCallback({this, &HeroTrainingPanel::onGoBattle});
}

void HeroTrainingPanel::onGoBattle(const std::string& team) {
  // The callback marks the cards dirty, so the next entering of the map fetches the HP and losses
  // the battle left.
  BattleScene::getInstance()->request4BeginHeroTraining(std::to_string(run()->getCurrentPID()), team,
                                                        {this, &HeroTrainingPanel::time2SetArmyDirty});
  // Set as soon as the request is made, which shows the reset button and locks the choice of
  // difficulty.
  setIsFightingStart(true);
}

void HeroTrainingPanel::setIsFightingStart(bool started) {
  fightingStart_ = started;
  if (resetButton_) resetButton_->setVisible(started);
}

void HeroTrainingPanel::onResetBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !resetButton_) return;
  // The brightness set by onEnterResponse is the record of whether resets remain today.
  if (!resetButton_->isBright()) {
    card_screens::toast(text("cantResetHeroTrainingNoti"));
    return;
  }
  // A price below 1 means the reset is free and gets a question without a price.
  const std::string question =
      resetPrice_ < 1 ? text("resetHeroTrainingAlert") : platform::format(text("resetHeroTrainingAlert2"), resetPrice_);
  AlertManager::getInstance()->show(question, Alert::kYes | Alert::kNo, {this, &HeroTrainingPanel::onResetConfirm});
}

void HeroTrainingPanel::onResetConfirm(int button, platform::Object*) {
  if (button != Alert::kYes) return;
  // The balance is checked after the player agrees, so it is the one held at that moment and not
  // when the question appeared.
  if (player()->getDiamond() < resetPrice_) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
    return;
  }
  net_->reset({this, &HeroTrainingPanel::onResetResponse});
}

void HeroTrainingPanel::onResetResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status == 0) {
    // The price is taken off before entering again, because the next answer may bring a new price
    // in resetPrice_.
    player()->setDiamond(player()->getDiamond() - resetPrice_);
    // Must be set before the enter request is answered, since onEnterResponse reads it to decide
    // whether to fetch the cards and monsters anew.
    armyDirty_ = true;
    net_->enter({this, &HeroTrainingPanel::onEnterResponse});
  }
  card_screens::errorWarning("38002", status);
}

Widget* HeroTrainingPanel::getFog(int index) const {
  return index >= 0 && index < fogs_->count() ? static_cast<Widget*>(fogs_->at(index)) : nullptr;
}

void HeroTrainingPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  Widget* first = pointButtons_->count() > 0 ? static_cast<Widget*>(pointButtons_->at(0)) : nullptr;
  // The first point takes touches only while it is the point to play. Once the run is past it
  // there is nothing to point at, so the guide's current section is ended.
  if (first && first->isTouchEnabled()) {
    card_powerup::maskAndIndicate(first, step);
  } else {
    GuideManager::getInstance()->finishCrtSection(true);
  }
}
