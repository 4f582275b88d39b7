/*
 * Lets the player arrange cards on a stage's board before the battle. setData sends the request
 * for the field and prepares the board picture; the answer handler then puts enemy cards, barriers
 * and own cards on it and builds one indicator per cell. From there touches drive the screen:
 * releasing an own card selects it and fades in an overlay, and releasing on the overlay writes
 * the new cell into the card's CardVO. The column and row in those objects are the record of the
 * arrangement, which getFormation turns into text when the battle is started.
 */
#include "battle/BattleFieldLayoutPanel.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "battle/BarrierView.h"
#include "battle/BattleScene.h"
#include "battle/BattleUtil.h"
#include "data/BarrierVO.h"
#include "data/CardFunction.h"
#include "data/CardVO.h"
#include "kit/OvCard.h"
#include "net/BattleNetWork.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

namespace act = platform::action;
using platform::Point;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr int kLayoutRootTag = 1;
// These tags go on the cell indicators, so that getRandomAvailableIndicator can tell allowed cells
// apart without working out their index again.
constexpr int kAvailableTag = 1;
constexpr int kUnavailableTag = 0;
constexpr int kShownOpacity = 128;
constexpr float kFadeSeconds = 0.5f;
// The board picture stands a little above the middle of the panel.
constexpr float kGridRaise = 11;

Point cellCentre(int column, int row) { return BattleUtil::cr2xy(column, row, true, true); }

// A value that is no array yields the static empty one, so callers can loop over the result
// without a check. It is static because a reference to it leaves the function.
const rapidjson::Value& arrayOf(const rapidjson::Value& answer, const char* key) {
  static const rapidjson::Value empty(rapidjson::kArrayType);
  const rapidjson::Value& value = GameUtils::SafeGetValue(answer, key);
  return value.IsArray() ? value : empty;
}

}  // namespace

BattleFieldLayoutPanel* BattleFieldLayoutPanel::create() { return platform::makeInitialized<BattleFieldLayoutPanel>(); }

// Pairs with registerGuideComponent in onGetBattleFieldInfo, but also runs when that registration
// never took place.
BattleFieldLayoutPanel::~BattleFieldLayoutPanel() { unregisterGuideComponent(); }

// The card list is created here and not in initPanel, because getFormation, ourCardAt and
// guideProcess use it without a null check.
bool BattleFieldLayoutPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelBattleFieldLayout;
  ourCards_ = platform::Ref<platform::Array>(platform::Array::create());
  return true;
}

// If the layout can't be loaded, this returns early and leaves the grid, the overlay and the pause
// panel null. That is why the later methods test those pointers before use.
void BattleFieldLayoutPanel::initPanel() {
  OvPanel::initPanel();
  layout_ = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout_) return;
  layout_->setTag(kLayoutRootTag);
  panelSize_ = layout_->getSize();
  grid_ = layout_->requireChild<platform::ui::ImageView>("Grid");
  if (auto* start = layout_->requireChild<Widget>("StartBattleBtn")) {
    start->addTouchEventListener({this, &BattleFieldLayoutPanel::onStartBtnClick});
  }
  if (auto* pause = layout_->requireChild<Widget>("PauseButton")) {
    pause->addTouchEventListener({this, &BattleFieldLayoutPanel::onPauseBtnClick});
  }
  pausePanel_ = layout_->requireChild<Widget>("PausePanel");
  if (pausePanel_) {
    if (auto* fallback = pausePanel_->requireChild<Widget>("FallbackBtn")) {
      fallback->addTouchEventListener({this, &BattleFieldLayoutPanel::onCloseBtnClicked});
    }
    if (auto* resume = pausePanel_->requireChild<Widget>("ResumeBtn")) {
      resume->addTouchEventListener({this, &BattleFieldLayoutPanel::onResumeBtnClick});
    }
  }

  // The overlay isn't attached to the panel here; showIndicatorContainer adds and removes it as
  // needed. The Ref keeps it alive while it has no parent, and with it the layer and the selection
  // card, which are held only as its children and reached through plain pointers.
  indicatorContainer_ = platform::Ref<platform::ui::ImageView>(platform::ui::ImageView::create());
  indicatorContainer_->setName(kIndicatorContainerName);
  indicatorContainer_->setTouchEnabled(true);
  indicatorContainer_->addTouchEventListener({this, &BattleFieldLayoutPanel::onIndicatorClick});
  indicatorLayer_ = platform::ui::Layout::create();
  indicatorLayer_->setBackGroundColorType(platform::ui::Layout::BackGroundColorType::kSolid);
  indicatorLayer_->setBackGroundColor({0, 0, 0});
  indicatorLayer_->setSize(panelSize_);
  indicatorLayer_->setTag(kIndicatorLayerTag);
  // Starts fully transparent, so the first selection fades in instead of appearing at once.
  indicatorLayer_->setOpacity(0);
  indicatorContainer_->addChild(indicatorLayer_);
  // This card is only a picture of the selected one, shown above the dark layer. The card that
  // moves is selectedCard_, which stays in the grid.
  selectionCard_ = OvCard::create(CARD_SIZE::kMedium);
  if (selectionCard_) {
    selectionCard_->setAnchorPoint({0.5f, 0.5f});
    selectionCard_->setTouchEnabled(false);
    selectionCard_->setVisible(false);
    indicatorContainer_->addChild(selectionCard_, 1);
  }
}

// The panel builds itself on first use, since the steps below need the grid. The request goes out
// even without a grid; the answer handler makes the same check and then ignores the answer.
void BattleFieldLayoutPanel::setData(int pointId, int type) {
  if (!isInitialized()) initPanel();
  pointId_ = pointId;
  battleType_ = type;
  BattleNetWork::getInstance()->getBattleFieldInfo(type, std::to_string(pointId),
                                                   {this, &BattleFieldLayoutPanel::onGetBattleFieldInfo});
  if (!grid_) return;
  // The answer handler only adds children to the grid, so whatever an earlier stage left there has
  // to go here.
  grid_->removeAllChildren();
  const std::string format = DynamicConfig::getInstance()->stringFromKey("battleBGFileFormat");
  // Integer division makes a hundred consecutive ids share a picture: 1201 and 1215 both give 12.
  grid_->loadTexture(platform::format(format, std::to_string(pointId / 100)));
  const platform::Size gridSize = grid_->getSize();
  // Half of the leftover space goes before the picture: a 640 by 400 picture on a 960 by 640 panel
  // is placed at x = 160 and y = 120 + 11 = 131.
  grid_->setPosition(
      {(panelSize_.width - gridSize.width) * 0.5f, (panelSize_.height - gridSize.height) * 0.5f + kGridRaise});
  if (indicatorContainer_) {
    // The overlay copies the grid's anchor, position and size, so a point in its own space means
    // the same cell as in the grid. onIndicatorClick relies on this when it turns a touch into a
    // cell.
    indicatorContainer_->setAnchorPoint(grid_->getAnchorPoint());
    indicatorContainer_->setPosition(grid_->getPosition());
    indicatorContainer_->ignoreContentAdaptWithSize(false);
    indicatorContainer_->setSize(gridSize);
  }
}

// A status other than 0 leaves the board as it is. A single bad entry is logged and skipped, so
// the rest of the field still appears.
void BattleFieldLayoutPanel::onGetBattleFieldInfo(const rapidjson::Value& answer, const std::string&) {
  if (GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status")) != 0 || !grid_) return;

  for (const rapidjson::Value& object : arrayOf(answer, "other").GetArray()) {
    CardVO* vo = CardVO::create(object);
    // Cell 0 stands in for a null vo, which lets it pass this test and be reported by the next
    // one. The message here reads vo->cid and needs a real object.
    if (const int cell = vo ? BattleUtil::cr2index(vo->column, vo->row) : 0; !BattleUtil::isOnBoard(cell)) {
      platform::logError("BattleFieldLayoutPanel: enemy card %s on cell %d, off the board", vo->cid, cell);
      continue;
    }
    OvCard* card = vo ? OvCard::create(CARD_SIZE::kMedium) : nullptr;
    if (!card) {
      // The id is read from the answer because vo may be null at this point.
      platform::logError("BattleFieldLayoutPanel: enemy card %s is not in the table",
                         GameUtils::SafeGetString(GameUtils::SafeGetValue(object, "cid")));
      continue;
    }
    card->setVO(vo);
    card->setAnchorPoint({0.5f, 0.5f});
    // Enemy cards take no touches and are not added to ourCards_, so they can't be selected,
    // swapped or sent in the formation.
    card->setTouchEnabled(false);
    card->setPosition(cellCentre(vo->column, vo->row));
    grid_->addChild(card);
  }

  const rapidjson::Value& map = GameUtils::SafeGetValue(answer, "map");
  // Without a map text the stage simply has no barriers.
  if (map.IsString()) {
    platform::Array* barriers = BattleUtil::createBarrierByMap(GameUtils::split(map.GetString(), ","));
    for (const auto& object : *barriers) {
      auto* barrier = static_cast<BarrierVO*>(object.get());
      BarrierView* view = BarrierView::create();
      view->setVO(barrier);
      view->setGridPosition(barrier->column, barrier->row);
      grid_->addChild(view);
    }
  }

  // The formation is built from this list, so cards from an earlier answer must not remain in it.
  ourCards_->clear();
  for (const rapidjson::Value& entry : arrayOf(answer, "self").GetArray()) {
    const std::string ucid = GameUtils::SafeGetString(GameUtils::SafeGetValue(entry, "ucid"));
    CardVO* vo = CardFunction::getInstance()->GetCardByInstanceID(ucid);
    const int index = GameUtils::SafeGetInt(GameUtils::SafeGetValue(entry, "index"));
    if (vo && !BattleUtil::isOnBoard(index)) {
      // Left out, its card unchanged: a cell off the board would go back to the server in the formation.
      platform::logError("BattleFieldLayoutPanel: card %s placed on cell %d, off the board", ucid, index);
      continue;
    }
    OvCard* card = vo ? OvCard::create(CARD_SIZE::kMedium) : nullptr;
    if (!card) {
      platform::logError("BattleFieldLayoutPanel: card %s is not the player's", ucid);
      continue;
    }
    // Cells are numbered row by row: on a board five wide, index 13 is column 3, row 2.
    vo->column = index % CardVO::kBoardWidth;
    vo->row = index / CardVO::kBoardWidth;
    card->setVO(vo);
    card->setAnchorPoint({0.5f, 0.5f});
    card->setTouchEnabled(true);
    card->addTouchEventListener({this, &BattleFieldLayoutPanel::onOurCardClick});
    card->setPosition(cellCentre(vo->column, vo->row));
    grid_->addChild(card);
    ourCards_->add(card);
  }

  const rapidjson::Value& scope = GameUtils::SafeGetValue(answer, "scope");
  // The text "3,4,8" becomes the cells 3, 4 and 8. Without a text the list is empty and
  // onIndicatorClick turns down every cell. It must be filled before the indicators are built, as
  // isAvailableCell reads it.
  availableCells_ =
      scope.IsString() ? GameUtils::splitStringAndTransform2IntVector(scope.GetString(), ",") : std::vector<int>();

  if (indicatorLayer_) {
    indicatorLayer_->removeAllChildren();
    const DynamicConfig* config = DynamicConfig::getInstance();
    for (int index = 0; index < BattleUtil::kColumns * BattleUtil::kRows; ++index) {
      const bool allowed = isAvailableCell(index);
      platform::Sprite* indicator = platform::Sprite::create();
      BattleUtil::showPicture(indicator,
                              config->stringFromKey(allowed ? "availablePosIndicator" : "unavailablePosIndicator"));
      indicator->setTag(allowed ? kAvailableTag : kUnavailableTag);
      indicator->setPosition(BattleUtil::index2xy(index, true));
      indicatorLayer_->addChild(indicator);
    }
  }

  // Registration comes last because guideProcess picks its targets from the own cards and
  // indicators created above.
  GuideManager* guide = GuideManager::getExistingInstance();
  if (guide && guide->isSetup()) {
    setComponentName("BattleFieldLayoutPanel");
    registerGuideComponent();
  }
}

bool BattleFieldLayoutPanel::isAvailableCell(int index) const {
  return std::find(availableCells_.begin(), availableCells_.end(), index) != availableCells_.end();
}

// Goes by the cell stored in each CardVO, not by the card's place on screen. The selected card is
// found as well, so the caller has to tell it apart from another card.
OvCard* BattleFieldLayoutPanel::ourCardAt(int column, int row) const {
  for (const auto& object : *ourCards_) {
    auto* card = static_cast<OvCard*>(object.get());
    const auto* vo = dynamic_cast<CardVO*>(card->getVO());
    if (vo && vo->column == column && vo->row == row) return card;
  }
  return nullptr;
}

void BattleFieldLayoutPanel::onOurCardClick(platform::Object* sender, TouchEventType event) {
  if (event == TouchEventType::kEnded) setSelectedCard(dynamic_cast<OvCard*>(sender));
}

// Null clears the selection and hides the overlay. The pointer is set first because
// showIndicatorContainer reads it to fill the selection card.
void BattleFieldLayoutPanel::setSelectedCard(OvCard* card) {
  selectedCard_ = card;
  showIndicatorContainer(card != nullptr);
}

void BattleFieldLayoutPanel::showIndicatorContainer(bool show) {
  if (!indicatorContainer_ || !indicatorLayer_) return;
  // A fade-out still under way would otherwise reach its last step and detach the overlay that is
  // now being shown again.
  indicatorLayer_->stopAllActions();
  if (!show) {
    if (selectionCard_) {
      selectionCard_->stopPlayEffect();
      selectionCard_->setVisible(false);
    }
    if (!indicatorContainer_->getParent()) return;
    // The overlay stays attached until the fade is over. Touches it still gets after a deselection
    // do nothing, since onIndicatorClick requires a selected card.
    indicatorLayer_->runAction(act::sequence(
        {act::fadeTo(kFadeSeconds, 0),
         act::call(platform::Callback<void()>{this, &BattleFieldLayoutPanel::time2SetIndicatorContainerInvisible})}));
    return;
  }
  // Attached to the layout, one step above the grid, so that it covers the board and its cards. If
  // it is still there from an unfinished fade-out, it is kept and only fades in again.
  if (!indicatorContainer_->getParent() && layout_ && grid_) {
    layout_->addChild(indicatorContainer_, grid_->getZOrder() + 1);
  }
  indicatorLayer_->runAction(act::fadeTo(kFadeSeconds, kShownOpacity));
  if (!selectionCard_ || !selectedCard_) return;
  auto* vo = dynamic_cast<CardVO*>(selectedCard_->getVO());
  selectionCard_->setVO(vo);
  if (vo) selectionCard_->setPosition(cellCentre(vo->column, vo->row));
  selectionCard_->setVisible(true);
  const DynamicConfig* config = DynamicConfig::getInstance();
  selectionCard_->playEffect(
      BattleUtil::frameAnimation(config->stringFromKey("cardSelectableIndicatorFile"), FramePlay::kForever,
                                 config->intFromKey("battleCardSelectableIndicatorFileFPS")),
      true);
}

// Only detaches the overlay; the Ref keeps it and its indicators for the next selection.
void BattleFieldLayoutPanel::time2SetIndicatorContainerInvisible() {
  if (indicatorContainer_) indicatorContainer_->removeFromParent(false);
}

// A touch off the board or on a cell that is not allowed changes nothing, and the card stays
// selected for another try.
void BattleFieldLayoutPanel::onIndicatorClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !selectedCard_ || !indicatorContainer_) return;
  const Point local = indicatorContainer_->convertToNodeSpace(indicatorContainer_->getTouchEndPos());
  const Point cell = BattleUtil::xy2cr(local, true, false);
  const int column = static_cast<int>(cell.x), row = static_cast<int>(cell.y);
  // Column and row are checked separately before they are joined: on a board five wide, column 5
  // of row 0 could otherwise pass for index 5, which is column 0 of row 1.
  if (column < 0 || column >= BattleUtil::kColumns || row < 0 || row >= BattleUtil::kRows) return;
  if (!isAvailableCell(BattleUtil::cr2index(column, row))) return;
  auto* selected = dynamic_cast<CardVO*>(selectedCard_->getVO());
  if (!selected) return;
  // The other card takes the selected card's old cell, so this must happen before that cell is
  // overwritten below. With the selected card on (0, 1) and a touch on (2, 1), the other card goes
  // to (0, 1). Touching the selected card's own cell skips the swap and just ends the selection.
  if (OvCard* other = ourCardAt(column, row)) {
    if (other != selectedCard_) {
      auto* vo = static_cast<CardVO*>(other->getVO());
      vo->column = selected->column;
      vo->row = selected->row;
      other->setPosition(cellCentre(vo->column, vo->row));
    }
  }
  selected->column = column;
  selected->row = row;
  selectedCard_->setPosition(cellCentre(column, row));
  // Must stay last, as it sets selectedCard_ to null.
  setSelectedCard(nullptr);
}

// On a board five wide, card "a7" on column 3, row 2 followed by "b2" on column 0, row 0 gives
// "13_a7,0_b2". With no own cards the text is empty.
std::string BattleFieldLayoutPanel::getFormation() const {
  std::string formation;
  for (const auto& object : *ourCards_) {
    const auto* vo = dynamic_cast<CardVO*>(static_cast<OvCard*>(object.get())->getVO());
    if (!vo) continue;
    if (!formation.empty()) formation += ",";
    formation += std::to_string(BattleUtil::cr2index(vo->column, vo->row)) + "_" + vo->ucid;
  }
  return formation;
}

// The formation is read at the moment of release, so it holds every move made up to then.
void BattleFieldLayoutPanel::onStartBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  BattleScene::getInstance()->request4BeginBattle(std::to_string(pointId_), static_cast<BattleType>(battleType_),
                                                  BEGIN_BATTLE_NORMAL, getFormation(),
                                                  {this, &BattleFieldLayoutPanel::onBeginBattleSuccess});
}

// Hiding waits for this callback, so the panel stays up while the request is under way.
void BattleFieldLayoutPanel::onBeginBattleSuccess() { beforeHide(); }

void BattleFieldLayoutPanel::onPauseBtnClick(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded && pausePanel_) pausePanel_->setVisible(true);
}

void BattleFieldLayoutPanel::onResumeBtnClick(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded && pausePanel_) pausePanel_->setVisible(false);
}

platform::Sprite* BattleFieldLayoutPanel::getRandomAvailableIndicator() const {
  if (!indicatorLayer_) return nullptr;
  std::vector<platform::Sprite*> allowed;
  for (const auto& child : indicatorLayer_->getChildren()) {
    auto* sprite = dynamic_cast<platform::Sprite*>(child.get());
    if (sprite && sprite->getTag() != kUnavailableTag) allowed.push_back(sprite);
  }
  // The empty case is caught first, as a remainder by zero is undefined. With five allowed cells,
  // a random 17 picks entry 2.
  return allowed.empty() ? nullptr : allowed[static_cast<std::size_t>(std::rand()) % allowed.size()];
}

// Sub-step 1 points at a random own card and sub-step 2 at a random allowed cell. In other
// sub-steps, or when there is nothing to pick, the area keeps its default value and the mask and
// click indicator are still shown.
void BattleFieldLayoutPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  platform::Rect area;
  if (step->subSeq == 1 && ourCards_->count() > 0) {
    auto* card = ourCards_->at<OvCard>(static_cast<int>(static_cast<unsigned>(std::rand()) % ourCards_->count()));
    guide->setTargetWidget(card);
    area = guide->getTargetAreaInGuideParent(card);
  } else if (step->subSeq == 2) {
    // The overlay is the target because it receives the touch, while the highlighted area covers
    // just one indicator.
    guide->setTargetWidget(indicatorContainer_.get());
    if (platform::Sprite* indicator = getRandomAvailableIndicator())
      area = guide->getTargetAreaInGuideParent(indicator);
  }
  guide->showScreenMask(area);
  guide->showClickIndicator({area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2}, step->text,
                            step->textPos);
}
