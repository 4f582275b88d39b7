/*
 * Runs the tower window and the panel that picks how to enter. Showing the window first sends a
 * request: beforeShow() holds it back, and HTTP_RECEIVE_Enter() stores the answer in
 * TowerFunction, fills the widgets and then calls time2Show(). The enter button passes prices and
 * the jump record to EnterTypeChoosePanel, which lays out one or three choices each time it enters
 * the stage. Each choice is an EnterTypeChooseBtnProxy that checks the diamonds before reporting
 * its type, and that type starts the battle. While the window is on stage, a new day sends the
 * request again.
 */
#include "screens/modes/TrainTowerLayer.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "battle/BattleScene.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/StoreFunction.h"
#include "data/TowerFunction.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/OvUIBitmapNumber.h"
#include "kit/ResourceBar2.h"
#include "net/ExploreNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/guide/GuideManager.h"
#include "screens/modes/ModeScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr platform::Color kWhite{255, 255, 255};
constexpr int kRecordRows = 3;

std::string text(const std::string& key) { return card_screens::languageText(key); }

}  // namespace

// EnterTypeChooseBtnProxy

EnterTypeChooseBtnProxy::EnterTypeChooseBtnProxy(OvButton* button, int type) : button_(button), type_(type) {
  // Without a button the proxy stays empty and gets no touch listener. The setters test their
  // widgets, so callers need not check for a missing button.
  if (!button) return;
  label_ = button->getChild<OvText>("Label");
  priceText_ = button->getChild<OvText>("PriceTF");
  diamondIcon_ = button->getChildByName("DiamondIcon");
  description_ = button->getChild<OvText>("DesTF");
  button->addTouchEventListener({this, &EnterTypeChooseBtnProxy::onTouch});
}

// A price below 1 means free entry: 0 shows the free text and hides the diamond, while 20 shows
// "20" beside it. The price is also kept for the check in onTouch(), so the shown and the tested
// amounts agree.
void EnterTypeChooseBtnProxy::setPrice(int price) {
  price_ = price;
  if (priceText_) {
    priceText_->setColor(kWhite);
    priceText_->setText(price < 1 ? text("canFreeEnter") : std::to_string(price));
  }
  if (diamondIcon_) diamondIcon_->setVisible(price >= 1);
}

void EnterTypeChooseBtnProxy::setLabel(const std::string& label) {
  if (label_) label_->setText(label);
}

void EnterTypeChooseBtnProxy::setDescription(const std::string& description) {
  if (description_) description_->setText(description);
}

void EnterTypeChooseBtnProxy::setPosition(platform::Point position) {
  if (button_) button_->setPosition(position);
}

platform::Point EnterTypeChooseBtnProxy::getPosition() const {
  return button_ ? button_->getPosition() : platform::Point{};
}

void EnterTypeChooseBtnProxy::setVisible(bool visible) {
  if (!button_) return;
  button_->setVisible(visible);
  // Touch follows visibility, so a hidden choice cannot be picked.
  button_->setTouchEnabled(visible);
}

void EnterTypeChooseBtnProxy::onTouch(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // Only a balance below the price stops the entry, so a free choice passes even with 0 diamonds.
  // Nothing is deducted here.
  if (GameModel::getInstance()->getPlayer()->getDiamond() < price_) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
    return;
  }
  handler_(type_);
}

// EnterTypeChoosePanel

bool EnterTypeChoosePanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelEnterTypeChoose;
  setComponentName("EnterTypeChoosePanel");
  return true;
}

void EnterTypeChoosePanel::initPanel() {
  // A second call would load the layout again and replace the proxies, so it returns early.
  if (isInitialized()) return;
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(getContentSize());
  const char* names[] = {"Enter0Button", "Enter1Button", "Enter2Button"};
  for (int type = 0; type < 3; ++type) {
    // The index in names is the entry type, which the click handler later receives and sends with
    // the battle request. Reordering the names would change what each button starts.
    choices_[type] = EnterTypeChooseBtnProxy::create(layout->requireChild<OvButton>(names[type]), type);
    choices_[type]->setClickHandler({this, &EnterTypeChoosePanel::onEnterButtonClick});
  }
  choices_[0]->setDescription("");
  choices_[1]->setDescription(text("towerEnterDesc1"));
  choices_[2]->setDescription(text("towerEnterDesc2"));
  choices_[0]->setLabel(platform::format(text("towerEnterBtnLabel"), 1));
  // Remembered before onEnter() can move the button to the centre, so that its place in the layout
  // can be restored when three choices are shown.
  firstPlace_ = choices_[0]->getPosition();
  const platform::Size size = layout->getContentSize();
  centre_ = {size.width / 2, size.height / 2};
  if (auto* close = layout->requireChild<Widget>("CloseButton")) {
    close->addTouchEventListener({this, &EnterTypeChoosePanel::onCloseBtnClicked});
  }
}

// Lays the choices out again on each entry, because the panel is reused and its prices and jump
// record may have changed. They must therefore be set before the panel is added as a popup.
void EnterTypeChoosePanel::onEnter() {
  OvPanel::onEnter();
  if (!choices_[0]) return;
  choices_[0]->setPrice(prices_[0]);
  // Jumping ahead is offered from a record of 2. Below that the first choice stands alone in the
  // centre and the other two are hidden.
  const bool jumps = jumpRecord_ >= 2;
  choices_[0]->setPosition(jumps ? firstPlace_ : centre_);
  for (int type = 1; type < 3; ++type) {
    choices_[type]->setVisible(jumps);
    if (!jumps) continue;
    choices_[type]->setPrice(prices_[type]);
    // The first choice is labelled with 1, the others with the number after the record: a jump
    // record of 12 puts 13 into the label.
    choices_[type]->setLabel(platform::format(text("towerEnterBtnLabel"), jumpRecord_ + 1));
  }
}

void EnterTypeChoosePanel::onFirstShow() {
  OvPanel::onFirstShow();
  if (GuideManager::getInstance()->isSetup()) registerGuideComponent();
}

// The type, 0 to 2, travels to the battle request as text, so the choice of price and starting
// floor is passed on as this one digit.
void EnterTypeChoosePanel::onEnterButtonClick(int type) {
  BattleScene::getInstance()->request4BeginBattle(std::to_string(type), BATTLE_TYPE_TOWER, BEGIN_BATTLE_NORMAL, "");
  beforeHide();
}

void EnterTypeChoosePanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  card_powerup::maskAndIndicate(choices_[0] ? choices_[0]->getButton() : nullptr, step);
}

// TrainTowerLayer

TrainTowerLayer::~TrainTowerLayer() { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

bool TrainTowerLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelTrainTower;
  setComponentName("TrainTowerLayer");
  return true;
}

void TrainTowerLayer::initPanel() {
  if (isInitialized()) return;
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(getContentSize());
  if (auto* close = layout->requireChild<Widget>("closeButton")) {
    close->addTouchEventListener({this, &TrainTowerLayer::onCloseBtnClicked});
  }
  entriesText_ = layout->requireChild<OvText>("buyTimesText");
  if (Widget* placeholder = layout->requireChild<Widget>("highestScoreText")) {
    highest_ = OvUIBitmapNumber::create(placeholder,
                                        DynamicConfig::getInstance()->stringFromKey("towerBestRecordNumFontName"));
  }
  if (auto* title = layout->requireChild<OvText>("recorderTitleText")) title->setText(text("recordKeeper"));
  enterButton_ = layout->requireChild<OvButton>("Enter");
  if (enterButton_) enterButton_->addTouchEventListener({this, &TrainTowerLayer::onEnterBtnClick});
  if (auto* helpButton = layout->requireChild<Widget>("HelpButton")) {
    helpButton->setTouchEnabled(true);
    helpButton->addTouchEventListener({this, &TrainTowerLayer::onHelpBtnTouch});
  }
  help_ = layout->requireChild<Widget>("Help");
  if (help_) {
    if (auto* helpText = help_->requireChild<OvText>("TF")) helpText->setText(text("towerHelpInfo"));
    // The help text starts hidden and is seen only while its button is held, as onHelpBtnTouch()
    // arranges.
    help_->setVisible(false);
  }
  for (int i = 1; i <= kRecordRows; ++i) {
    // Rows are added in order, so that index 0 is the first record. HTTP_RECEIVE_Enter() pairs
    // them with the record holders by this index.
    if (Widget* row = layout->requireChild<Widget>("Record" + std::to_string(i))) records_->add(row);
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

// An empty warning means that the player may use the tower. Otherwise the warning itself is shown
// as the reason, and no request is sent from here.
bool TrainTowerLayer::canShow() {
  const std::string warning =
      GameModel::getInstance()->getPlayer()->getGameFuctionUnavailableWarning(GameFuction::kTower);
  if (warning.empty()) return true;
  card_screens::toast(warning);
  return false;
}

// Returning false keeps the window off the screen until the answer arrives, so it does not appear
// with empty or outdated numbers.
bool TrainTowerLayer::beforeShow() {
  HTTP_SEND_Enter();
  return false;
}

void TrainTowerLayer::onFirstShow() {
  OvPanel::onFirstShow();
  if (GuideManager::getInstance()->isSetup()) registerGuideComponent();
}

void TrainTowerLayer::onEnter() {
  OvPanel::onEnter();
  // Listens only while on stage: onExit() removes this observer again, so a closed window does not
  // send requests when the day changes.
  platform::NotificationCenter::getInstance()->addObserver({this, &TrainTowerLayer::onNewDayComes},
                                                           kNewDayComesNotification);
}

void TrainTowerLayer::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kNewDayComesNotification);
  OvPanel::onExit();
}

void TrainTowerLayer::HTTP_SEND_Enter() {
  // The second and third callbacks share one handler, so both kinds of failure end in the same
  // way.
  TrainTowerNetWork::getInstance()->enter({this, &TrainTowerLayer::HTTP_RECEIVE_Enter},
                                          {this, &TrainTowerLayer::onRequestError},
                                          {this, &TrainTowerLayer::onRequestError});
}

// Status 1 tells the player that the tower is not open, other non-zero values end without a
// message, and 0 fills the window and shows it.
void TrainTowerLayer::HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string&) {
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
  if (status == 1) {
    card_screens::toast(text("towerNotOpen"));
    onHttpRequestFail("");
    return;
  }
  if (status != 0) {
    // Nothing is shown; a window still waiting for this answer lets go of it, as the boss tab does, so that the hub's
    // next tap asks again instead of closing a window that never appeared.
    if (!getParent()) hide();
    return;
  }
  TowerFunction* tower = TowerFunction::getInstance();
  // Must come before the getters below, which read what this call stores.
  tower->GetTrainTowerData(answer);
  const int most = tower->getMaxEnterTimes();
  // The entries used are capped at the maximum, so the remainder cannot go below zero: 1 of 3 used
  // shows "2/3", and 5 of 3 shows "0/3".
  const int left = most - std::min(most, tower->getEnterTimes());
  if (entriesText_) entriesText_->setText(std::to_string(std::max(left, 0)) + "/" + std::to_string(most));
  if (highest_) highest_->setNumber(tower->getHighestRecord());
  platform::Array* holders = tower->getRecordData();
  for (int i = 0; i < records_->count(); ++i) {
    auto* row = static_cast<Widget*>(records_->at(i));
    // Rows beyond the holders received are hidden: with two holders the third row disappears.
    // Holders beyond the available rows are not shown.
    auto* holder = i < holders->count() ? dynamic_cast<EndlessRecordListData*>(holders->at(i)) : nullptr;
    row->setVisible(holder != nullptr);
    if (!holder) continue;
    if (auto* line = row->getChild<OvText>("text")) {
      line->setText(holder->name + " " + std::to_string(holder->step) + text("floor"));
    }
  }
  time2Show();
}

void TrainTowerLayer::onEnterBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  TowerFunction* tower = TowerFunction::getInstance();
  // Used-up entries are caught here, before the chooser opens, using the counts from the last
  // answer.
  if (tower->getEnterTimes() >= tower->getMaxEnterTimes()) {
    card_screens::toast(text("noMoreEnterTimes"));
    return;
  }
  // The chooser is made on the first tap and reused afterwards, so its values have to be set again
  // each time.
  if (!chooser_) chooser_ = EnterTypeChoosePanel::create();
  // The arguments follow the entry types 0, 1 and 2: the first two cost the base price, the third
  // the price for jumping without loss.
  chooser_->setPrices(tower->getBaseCost(), tower->getBaseCost(), tower->getJumpNoLossCost());
  chooser_->setJumpRecord(tower->getJumpRecord());
  PopupManager::getInstance()->addPopup(chooser_.get(), nullptr, kPanelEnterTypeChoose);
}

void TrainTowerLayer::onHelpBtnTouch(platform::Object*, TouchEventType event) {
  if (!help_) return;
  if (event == TouchEventType::kBegan) help_->setVisible(true);
  // A canceled touch counts as a release, or the help would stay open when the finger slides off
  // the button.
  if (event == TouchEventType::kEnded || event == TouchEventType::kCanceled) help_->setVisible(false);
}

// Asks again so that the entries left and the records on show are those of the new day. The answer
// takes the same path as on opening.
void TrainTowerLayer::onNewDayComes(platform::Object*) { HTTP_SEND_Enter(); }

void TrainTowerLayer::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  // Here the guide is pointed at the enter button; in the chooser it is pointed at the first
  // choice, the one that is visible with any jump record.
  card_powerup::maskAndIndicate(enterButton_, step);
}
