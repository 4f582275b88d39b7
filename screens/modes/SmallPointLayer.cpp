/*
 * Shows the details of one campaign point and starts what can be done there: battle, formation,
 * sweep, other players' clears and star conditions. setData() binds a point, listens to its
 * property changes and fills in what comes from the tables; Refresh() updates what depends on
 * progress, namely stars, sweep group and formation button. The layer listens to one point at a
 * time, and the button handlers read that point from point_ and do nothing without it. A drama may
 * play before the panel first shows an unwon point, and another once its "hasWin" property
 * changes.
 */
#include "screens/modes/SmallPointLayer.h"

#include "app/Alert.h"
#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "battle/BattleFieldLayoutPanel.h"
#include "battle/BattleScene.h"
#include "data/CardFunction.h"
#include "data/CardVO.h"
#include "data/ExploreFunction.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/StoreFunction.h"
#include "data/tables/DataManager.h"
#include "kit/AutoIndentLayout.h"
#include "kit/ItemRenders.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/ResourceBar2.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens/modes/ModeScreens.h"
#include "screens/modes/SmallPointHintLayer.h"
#include "screens/modes/StarCondition.h"
#include "screens/modes/SweepPanel.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr char kPressSellCardNotification[] = "pressSellCardNotification";
constexpr int kMonsterColumns = 3;
constexpr int kEnemySide = 2;

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

// Holding exactly the limit already counts as full: with a limit of 100, 100 cards block a battle
// and 99 don't.
bool bagIsFull() {
  CardFunction* cards = CardFunction::getInstance();
  return cards->getAllCards()->count() >= cards->getCardLimit();
}

}  // namespace

// The point can outlive the layer, so the listener has to go with it; otherwise a later property
// change would call into a destroyed object.
SmallPointLayer::~SmallPointLayer() {
  if (SmallPoint* point = point_.get())
    point->removePropertyChangeListener({this, &SmallPointLayer::onDataPropertyChange});
}

// The sweep and hint panels are created here once and reused by every tap on their buttons.
bool SmallPointLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelSmallPoint;
  sweepPanel_ = SweepPanel::create();
  hintLayer_ = SmallPointHintLayer::create();
  return true;
}

void SmallPointLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(getContentSize());
  // Finds a button, attaches its handler and returns it, or returns null if the layout lacks it;
  // that is why the members set from it are tested before use.
  const auto bind = [&](const char* name, auto handler) {
    auto* button = layout->requireChild<OvButton>(name);
    if (button) button->addTouchEventListener({this, handler});
    return button;
  };
  backButton_ = bind("BackButton", &SmallPointLayer::onCloseBtnClicked);
  bind("HintButton", &SmallPointLayer::ClickHintButton);
  battleButton_ = bind("battleButton", &SmallPointLayer::onBattleBtnPress);
  layoutButton_ = bind("layoutButton", &SmallPointLayer::onLayoutBtnPress);
  rewardList_ = layout->requireChild<Widget>("RewardList");
  for (int i = 0; i < 3; ++i) {
    stars_[i] = layout->requireChild<platform::ui::ImageView>("star" + std::to_string(i + 1) + "Image");
  }
  starsArea_ = layout->requireChild<Widget>("Image_2");
  if (starsArea_) {
    starsArea_->setTouchEnabled(true);
    starsArea_->addTouchEventListener({this, &SmallPointLayer::onStarClick});
  }
  nameText_ = layout->requireChild<OvText>("nameText");
  idText_ = layout->requireChild<OvText>("idText");
  goldText_ = layout->requireChild<OvText>("goldText");
  expText_ = layout->requireChild<OvText>("EXPText");
  buttonRow_ =
      AutoIndentLayout::create(IndentDirection::kCentredRow, kButtonGap, layout->getChildByName("BtnContainer"));
  apText_ = layout->requireChild<OvText>("battleAPText");
  background_ = layout->getChild<platform::ui::ImageView>("GuanqiaBG");
  sweepGroup_ = layout->requireChild<Widget>("SweepPanel");
  if (sweepGroup_) {
    // Hidden until Refresh() finds that the point has been won.
    sweepGroup_->setVisible(false);
    sweepButton_ = sweepGroup_->requireChild<OvButton>("SweepButton");
    if (sweepButton_) sweepButton_->addTouchEventListener({this, &SmallPointLayer::onSweepBtnClick});
  }
  if (Widget* grid = layout->requireChild<Widget>("MonsterList")) {
    const platform::Size card = GameConfig::getInstance()->getCardSize(CARD_SIZE::kMedium);
    const platform::Size size = grid->getContentSize();
    // The margins are half of what a card leaves free in its cell, with three columns and two
    // visible rows. In a 600 by 400 grid a cell is 200 by 200, so a card of 160 by 180 gets 20 at
    // the sides and 10 above and below.
    auto* cell = CardItemRender::create(CARD_SIZE::kMedium, (size.width / kMonsterColumns - card.width) * 0.5f,
                                        (size.height * 0.5f - card.height) * 0.5f);
    cell->showIntroduceWhenClick(true);
    monsterList_ = OvTileList::create(cell, grid, kMonsterColumns, OvListDirection::kVertical, false);
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

// The panel is built first because bindPoint() writes into its widgets. The old point's listener
// is removed before point_ changes, since afterwards the old point can't be reached from here.
// Passing null only unbinds: the texts stay, but the button handlers stop responding.
void SmallPointLayer::setData(SmallPoint* point) {
  if (!isInitialized()) initPanel();
  if (SmallPoint* old = point_.get()) old->removePropertyChangeListener({this, &SmallPointLayer::onDataPropertyChange});
  point_ = point;
  if (!point) return;
  point->addPropertyChangeListener({this, &SmallPointLayer::onDataPropertyChange});
  bindPoint(point);
}

// Fills the parts that don't change with progress. A point without a table row shows zero gold and
// EXP, an empty name, and no monsters or rewards.
void SmallPointLayer::bindPoint(SmallPoint* point) {
  const StructSmallPoint* row =
      DataManager::getInstance()->getSmallPointInfo(point->getChapter(), point->getSmallPoint());
  if (goldText_) goldText_->setText(row ? row->gold : 0);
  if (expText_) expText_->setText(row ? row->EXP : 0);
  if (nameText_) nameText_->setText(row ? row->pName : "");
  if (idText_) idText_->setText(point->getPIDString());
  if (monsterList_) {
    platform::Array* monsters = platform::Array::create();
    // The conditional yields a temporary, which the range-for keeps alive for the whole loop; a
    // missing row gives an empty one, so the loop body never runs.
    for (const std::vector<std::string>& texts : row ? row->monster : TextGroups{}) {
      if (CardVO* card = CardVO::create(texts)) {
        card->owner = kEnemySide;
        monsters->add(card);
      }
    }
    monsterList_->setDataProvider(monsters);
  }
  if (apText_) apText_->setText(SmallPoint::getAPCost());
  if (background_) {
    background_->loadTexture(platform::format(DynamicConfig::getInstance()->stringFromKey("pointDetailPanelBackground"),
                                              point->getChapter()));
  }
  if (rewardList_) {
    // The views of the previously bound point must go first, because the layer is reused and the
    // new ones are placed from x = 0 again.
    rewardList_->removeAllChildren();
    const float side = rewardList_->getContentSize().height;
    float x = 0;
    for (const RewardVector& drop : row ? row->drop : IntGroups{}) {
      ItemView* view = ItemView::create();
      view->setVO(ItemVO::create(drop));
      view->setCustomSize({side, side});
      // Views are scaled to 0.9 but placed a full side apart, which makes the gap between them:
      // with a side of 100 they start at 0, 100 and 200 and are 90 wide.
      view->setScale(0.9f);
      view->setPosition({x, 0});
      x += side;
      rewardList_->addChild(view);
    }
  }
  // A hidden panel skips this, as onEnter() refreshes it when it is shown.
  if (isShowing()) Refresh();
}

// Can be called at any time: without a bound point or a built panel it does nothing.
void SmallPointLayer::Refresh() {
  SmallPoint* point = point_.get();
  if (!point || !isInitialized()) return;
  DynamicConfig* config = DynamicConfig::getInstance();
  for (int i = 0; i < 3; ++i) {
    if (!stars_[i]) continue;
    // Bit i of the star value stands for star i + 1, so 6 (binary 110) lights the second and third
    // stars and leaves the first disabled.
    stars_[i]->loadTexture(
        config->stringFromKey(point->getStar() & (1 << i) ? "starIconFile" : "disabledStarIconFile"));
    stars_[i]->setVisible(true);
  }
  if (sweepGroup_) sweepGroup_->setVisible(point->getHasWin());
  if (buttonRow_ && layoutButton_) {
    // The button takes part in the row's layout only while the formation function is available to
    // the player.
    buttonRow_->setChildIncludedInLayout(layoutButton_, player()->isGameFuctionAvailable(GameFuction::kBuzhen), true);
  }
}

void SmallPointLayer::onEnter() {
  OvPanel::onEnter();
  Refresh();
  GuideManager* guide = GuideManager::getInstance();
  // Without a guide set up, the layer neither registers as a guide component nor triggers a step.
  if (!guide->isSetup()) return;
  setComponentName("SmallPointLayer");
  registerGuideComponent();
  if (SmallPoint* point = point_.get()) guide->triggerGuide(7, point->getPID());
}

void SmallPointLayer::onExit() {
  unregisterGuideComponent();
  OvPanel::onExit();
}

// The checks run in order and each one ends the tap, so a player with a full bag and too few
// action points sees only the bag alert. The battle is requested only when both pass.
void SmallPointLayer::onBattleBtnPress(platform::Object*, TouchEventType event) {
  SmallPoint* point = point_.get();
  if (event != TouchEventType::kEnded || !point) return;
  if (bagIsFull()) {
    AlertManager::getInstance()->show(card_screens::languageText("bagFullError"), Alert::kYes | Alert::kCancel,
                                      {this, &SmallPointLayer::toSellCard});
    return;
  }
  if (player()->getAP() < SmallPoint::getAPCost()) {
    StoreFunction::getInstance()->showAPNotEnoughAlert();
    return;
  }
  BattleScene::getInstance()->request4BeginBattle(std::to_string(point->getPID()), BATTLE_TYPE_CAMPAIGN,
                                                  BEGIN_BATTLE_NORMAL, "");
}

void SmallPointLayer::onLayoutBtnPress(platform::Object*, TouchEventType event) {
  SmallPoint* point = point_.get();
  if (event != TouchEventType::kEnded || !point) return;
  // Takes the cost from the text on screen, so the check agrees with what the player sees;
  // getAPCost() serves only when the text widget is missing.
  const int cost = apText_ ? GameUtils::string2int(apText_->getText()) : SmallPoint::getAPCost();
  if (player()->getAP() < cost) {
    StoreFunction::getInstance()->showAPNotEnoughAlert();
    return;
  }
  BattleFieldLayoutPanel* formation = BattleFieldLayoutPanel::create();
  if (!formation) return;
  PopupManager::getInstance()->addPopup(formation, nullptr, kPanelBattleFieldLayout);
  formation->setData(point->getPID(), BATTLE_TYPE_CAMPAIGN);
}

void SmallPointLayer::onSweepBtnClick(platform::Object*, TouchEventType event) {
  SmallPoint* point = point_.get();
  if (event != TouchEventType::kEnded || !point) return;
  // One tap stands for one sweep, so canSweep() is asked about the cost of a single run. If it
  // refuses, the sweep panel isn't opened.
  sweepCount_ = 1;
  if (!player()->canSweep(SmallPoint::getAPCost() * sweepCount_)) return;
  ShowWindowNotificationData::post(sweepPanel_.get(), kPanelBigPoint, true);
  // The id is set before initWithStartStatus(), so the start state is set up with this point's id
  // already in place.
  sweepPanel_->setPointID(point->getPID());
  sweepPanel_->initWithStartStatus();
}

void SmallPointLayer::ClickHintButton(platform::Object*, TouchEventType event) {
  SmallPoint* point = point_.get();
  if (event != TouchEventType::kEnded || !point) return;
  // The shared hint layer is posted for showing, then setData() requests the records of this
  // point.
  ShowWindowNotificationData::post(hintLayer_.get(), kPanelBigPoint, true);
  hintLayer_->setData(point->getPID());
}

void SmallPointLayer::onStarClick(platform::Object*, TouchEventType event) {
  SmallPoint* point = point_.get();
  if (event != TouchEventType::kEnded || !point) return;
  StarCondition* popup = StarCondition::create();
  PopupManager::getInstance()->addPopup(popup, nullptr, kPanelStarCondition);
  // The popup gets the raw star bits, not a count, so it can tell which of the conditions were
  // met.
  popup->setData(point->getChapter(), point->getSmallPoint(), point->getStar());
}

// Answers the full-bag alert: Yes posts the notification for selling cards, and any other button
// leaves things as they are.
void SmallPointLayer::toSellCard(int button, platform::Object*) {
  if (button == Alert::kYes) platform::NotificationCenter::getInstance()->postNotification(kPressSellCardNotification);
}

// Plays the drama whose key is the point id plus a suffix: id 101 gives "101BeforeBattle" or
// "101AfterBattle". Only the one before battle passes time2Show as a callback, because the panel
// is still waiting to appear then. Without a point it returns true, the same value beforeShow()
// returns when there is no drama to play.
bool SmallPointLayer::playDrama(bool before) {
  SmallPoint* point = point_.get();
  if (!point) return true;
  const std::string key = std::to_string(point->getPID()) + (before ? "BeforeBattle" : "AfterBattle");
  if (before) return mode_screens::playDrama(key, nullptr, {this, &SmallPointLayer::time2Show});
  return mode_screens::playDrama(key, nullptr, {});
}

bool SmallPointLayer::beforeShow() {
  SmallPoint* point = point_.get();
  if (!point || point->getHasWin() || point->dramaShown) return true;
  // The flag is kept on the point and set before playing, so the drama isn't started again when
  // the same point is reopened, even though the layer serves many points.
  point->dramaShown = true;
  return playDrama(true);
}

// Property changes other than "hasWin" are ignored. The result of playDrama() isn't used, so
// beforeHide() runs whether or not a drama was started.
void SmallPointLayer::onDataPropertyChange(const std::string& property) {
  if (property != "hasWin") return;
  playDrama(false);
  beforeHide();
}

// Maps the step's subSeq to the widget to point at. An unlisted number, or a widget the layout
// lacks, leaves the target null, and that null is passed on to maskAndIndicate().
void SmallPointLayer::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  Widget* target = nullptr;
  switch (step->subSeq) {
    case 1: target = battleButton_; break;
    case 2: target = starsArea_; break;
    case 3: target = layoutButton_; break;
    case 4: target = backButton_; break;
    default: break;
  }
  card_powerup::maskAndIndicate(target, step);
}
