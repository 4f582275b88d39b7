/*
 * Lists the player's cards in one of two states, normal browsing or selling, and carries out the
 * sale and the purchase of a higher card limit. A state change goes through one method that
 * switches the visible half and rebuilds its list from the owned cards. In the selling state cards
 * are wrapped in check-box objects, and the chosen ones are held in selected_ until a server
 * answer or a rebuild clears them. Server answers change the local data first and the display
 * after that. Notifications about deleted cards and changed teams keep the panel current while it
 * is on screen.
 */
#include "screens/cards/CardListPanel.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/Alert.h"
#include "app/base/GameUtils.h"
#include "data/ArmyFunction.h"
#include "data/CardFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/StoreFunction.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "net/PowerUpNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardAndCheckBoxLIR.h"
#include "screens/cards/CardListPanelLIR.h"
#include "screens/cards/CardPowerUpPanel.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/cards/StoreOffers.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// Button bits of an alert: the combined mask asks for both buttons, and the answer is compared
// with the yes bit alone.
constexpr int kAlertYes = 1;
constexpr int kAlertYesNo = 1 | 2;

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

bool inCurrentTeam(const CardVO* card) { return ArmyFunction::getInstance()->isCardInCurrentTeam(card->ucid); }

// A higher rank comes earlier in the normal list: category 1 first, then 0 and others without a
// case, then 2, and 4 last.
int listRank(int category) {
  switch (category) {
    case 1: return 3;
    case 2: return 1;
    case 4: return 0;
    default: return 2;
  }
}

// Here a lower rank comes earlier: 4, 0, 2, then the rest. Category 1 falls into the last group,
// so those cards are the furthest from a hasty selection.
int sellRank(int category) {
  switch (category) {
    case 4: return 0;
    case 0: return 1;
    case 2: return 2;
    default: return 3;
  }
}

// The search resumes behind the inserted value, so a value that contains the mark is not replaced
// again and the loop ends. The mark must not be empty, since an empty one is found at every
// position.
std::string replaced(std::string text, const std::string& mark, const std::string& value) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
    text.replace(at, mark.size(), value);
  }
  return text;
}

}  // namespace

CardListPanel::~CardListPanel() = default;

// Wires both halves at once, whichever is shown first. A missing child leaves its member null, and
// the other methods test for that; no cards are loaded until onEnter sets the state.
void CardListPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setSize(layout->getSize());
  sellButton_ = layout->requireChild<OvButton>("sellButton");
  if (sellButton_) sellButton_->addTouchEventListener({this, &CardListPanel::onStateButton});
  normalPanel_ = layout->requireChild<Widget>("NormalPanel");
  sellPanel_ = layout->requireChild<Widget>("SellPanel");
  if (normalPanel_) {
    if (Widget* placeholder = normalPanel_->requireChild<Widget>("List")) {
      normalList_ = OvList::create(CardListPanelLIR::create(), placeholder, OvListDirection::kVertical, true);
    }
    if (normalList_) {
      normalList_->showSlider(true);
      normalList_->setListElemEventHandler({this, &CardListPanel::onOpenPowerUpPanel}, CardListPanelLIR::kPowerUpEvent);
      // The filter is attached before any data arrives, so the first fill already passes through
      // it.
      normalList_->setListFilterFuction({this, &CardListPanel::listFilterFunc});
    }
    heroOnly_ = normalPanel_->requireChild<platform::ui::CheckBox>("onlyShowHeroCard");
    if (heroOnly_) heroOnly_->addEventListener({this, &CardListPanel::onOnlyShowHeroCardCBStateChanged});
    limitText_ = normalPanel_->requireChild<OvText>("cardLimitTF");
    addLimitButton_ = normalPanel_->requireChild<OvButton>("AddLimitBtn");
    if (addLimitButton_) addLimitButton_->addTouchEventListener({this, &CardListPanel::onAddLimitBtnClick});
  }
  if (sellPanel_) {
    selectedCount_ = sellPanel_->requireChild<OvText>("SelectedCountTF");
    totalGold_ = sellPanel_->requireChild<OvText>("TotalGoldTF");
    if (Widget* placeholder = sellPanel_->requireChild<Widget>("List")) {
      sellList_ = OvList::create(CardSellLIR::create(), placeholder, OvListDirection::kVertical, true);
    }
    if (sellList_) {
      sellList_->showSlider(true);
      // Selecting several rows is what makes the two handlers below keep selected_ and the totals
      // in step with the list.
      sellList_->setMultipleSelection(true);
      sellList_->setSelectHandler({this, &CardListPanel::onCardSelected});
      sellList_->setDisselectHandler({this, &CardListPanel::onCardDisselected});
    }
    if (auto* back = sellPanel_->requireChild<OvButton>("BackButton")) {
      back->addTouchEventListener({this, &CardListPanel::onBackButton});
    }
    if (auto* sell = sellPanel_->requireChild<OvButton>("SellButton")) {
      sell->addTouchEventListener({this, &CardListPanel::onSellBtnClick});
    }
  }
}

// Always returns to the normal state, so leaving during a sale drops the selection when that half
// is next rebuilt. The observers added here are removed in onExit and must stay paired with it.
void CardListPanel::onEnter() {
  OvPanel::onEnter();
  setPanelState(kNormalState);
  auto* center = platform::NotificationCenter::getInstance();
  center->addObserver({this, &CardListPanel::onReceiveRefreshCommand}, kCardDeletedNotification);
  center->addObserver({this, &CardListPanel::onReceiveCradArmy}, kGroupChangedNotification);
}

void CardListPanel::onExit() {
  auto* center = platform::NotificationCenter::getInstance();
  center->removeObserver(this, kCardDeletedNotification);
  center->removeObserver(this, kGroupChangedNotification);
  OvPanel::onExit();
}

void CardListPanel::onStateButton(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) setPanelState(kSellState);
}

void CardListPanel::onBackButton(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) setPanelState(kNormalState);
}

// state_ is set first because refreshPanel reads it to choose which list to build. Visibility and
// touch are switched together, so the hidden half does not take touches.
void CardListPanel::setPanelState(int state) {
  state_ = state;
  if (normalPanel_) normalPanel_->setVisible(state == kNormalState);
  if (sellButton_) sellButton_->setVisible(state == kNormalState);
  if (sellPanel_) sellPanel_->setVisible(state == kSellState);
  if (normalPanel_) normalPanel_->setTouchEnabled(state == kNormalState);
  if (sellPanel_) sellPanel_->setTouchEnabled(state == kSellState);
  refreshPanel();
}

// Passes the call to the list of the current state without collecting or sorting the cards again,
// as refreshPanel does.
void CardListPanel::refresh() {
  OvList* list = state_ == kNormalState ? normalList_ : sellList_;
  if (list) list->refresh();
}

// Orders the normal list: current team first, then category, then the stronger card by star,
// quality and level. The smaller cid breaks a tie and keeps equal cards together, after which
// upgrades, progress and raised skills decide. Each step returns only when the values differ, so
// equal cards compare false both ways, as the sort requires.
bool CardListPanel::packagePanel_cardCompare(const CardVO* a, const CardVO* b) {
  const bool teamA = inCurrentTeam(a), teamB = inCurrentTeam(b);
  if (teamA != teamB) return teamA;
  if (listRank(a->ctype) != listRank(b->ctype)) return listRank(a->ctype) > listRank(b->ctype);
  if (a->star != b->star) return a->star > b->star;
  if (a->getQuality() != b->getQuality()) return a->getQuality() > b->getQuality();
  if (a->getLevel() != b->getLevel()) return a->getLevel() > b->getLevel();
  if (a->cid != b->cid) return a->cid < b->cid;
  if (a->getUpGrade() != b->getUpGrade()) return a->getUpGrade() > b->getUpGrade();
  if (a->upgradeProgress != b->upgradeProgress) return a->upgradeProgress > b->upgradeProgress;
  return a->hasSkillBeLvUped() && !b->hasSkillBeLvUped();
}

// Roughly the reverse of the list order: low star, quality and level come first, so the cheapest
// losses are at the top. Team membership is not compared because refreshPanel has already left
// those cards out.
bool CardListPanel::packagePanel_sellCardCompare(const CardVO* a, const CardVO* b) {
  if (sellRank(a->ctype) != sellRank(b->ctype)) return sellRank(a->ctype) < sellRank(b->ctype);
  if (a->star != b->star) return a->star < b->star;
  if (a->getQuality() != b->getQuality()) return a->getQuality() < b->getQuality();
  if (a->getLevel() != b->getLevel()) return a->getLevel() < b->getLevel();
  return a->cid < b->cid;
}

void CardListPanel::refreshPanel() {
  std::vector<CardVO*> cards = card_powerup::ownedCards();
  if (state_ == kNormalState) {
    // Stable sorting keeps cards that compare equal in their owned order, so they do not change
    // places from one refresh to the next.
    std::stable_sort(cards.begin(), cards.end(), packagePanel_cardCompare);
    platform::Array* data = platform::Array::create();
    for (CardVO* card : cards) data->add(card);
    if (normalList_) normalList_->setDataProvider(data);
    refreshLimitText();
    return;
  }
  // New wrapper objects are made below, so the old selection would point at objects the list no
  // longer shows. The two totals at the end are set to 0 for the same reason.
  selected_->clear();
  std::vector<CardAndCheckBoxLIRVO*> sellable;
  for (CardVO* card : cards) {
    // Cards without a gold price and cards in the current team are never offered for sale.
    if (card->priceGold > 0 && !inCurrentTeam(card)) sellable.push_back(CardAndCheckBoxLIRVO::create(card));
  }
  std::stable_sort(sellable.begin(), sellable.end(), packagePanel_sellCardCompare);
  platform::Array* data = platform::Array::create();
  for (CardAndCheckBoxLIRVO* vo : sellable) data->add(vo);
  if (sellList_) sellList_->setDataProvider(data);
  if (selectedCount_) selectedCount_->setText("0");
  if (totalGold_) totalGold_->setText("0");
}

// The price starts at 100 and rises by 50 for each full step of addLimitPerLevel above a limit of
// 100. A limit of 100 gives index 0 and 100, one step more gives 150, and from index 19 on it
// stays at 100 + 50 * 19 = 1050. Limits below 100 also cost 100.
int CardListPanel::addLimitCost(int limit) {
  const int index = std::clamp((limit - 100) / addLimitPerLevel, 0, 19);
  return 100 + 50 * index;
}

void CardListPanel::refreshLimitText() {
  CardFunction* cards = CardFunction::getInstance();
  const int limit = cards->getCardLimit();
  // Counts all owned cards, not the rows left by the filter.
  if (limitText_) limitText_->setText(std::to_string(cards->getAllCards()->count()) + "/" + std::to_string(limit));
  limitCost_ = addLimitCost(limit);
  if (addLimitButton_) {
    // Once the limit reaches kLimitWithoutPurchase there is nothing more to buy, so the button is
    // hidden and disabled.
    addLimitButton_->setVisible(limit < kLimitWithoutPurchase);
    addLimitButton_->setTouchEnabled(limit < kLimitWithoutPurchase);
  }
}

void CardListPanel::onOnlyShowHeroCardCBStateChanged(platform::Object* /*sender*/,
                                                     platform::ui::CheckBoxEventType event) {
  // listFilterFunc reads this flag when it runs, so it must be set before the list is regenerated.
  // The data itself is unchanged and needs no new sort.
  onlyHeroes_ = event == platform::ui::CheckBoxEventType::kSelected;
  if (!normalList_) return;
  normalList_->setListFilterFuction({this, &CardListPanel::listFilterFunc});
  normalList_->regenerateList();
}

bool CardListPanel::listFilterFunc(platform::Object* object) {
  const auto* card = dynamic_cast<CardVO*>(object);
  // Objects that are not cards are rejected in either setting.
  return card && (!onlyHeroes_ || card->ctype == 1);
}

void CardListPanel::onOpenPowerUpPanel(OvListItemRender* row) {
  auto* card = row ? dynamic_cast<CardVO*>(row->getData()) : nullptr;
  if (card) ShowWindowNotificationData::post(CardPowerUpPanel::create(card), kPanelCurrentQueue, true);
}

void CardListPanel::onAddLimitBtnClick(platform::Object* /*sender*/, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // Worked out again at the click, so the alert's price and the later diamond check rest on the
  // current limit.
  limitCost_ = addLimitCost(CardFunction::getInstance()->getCardLimit());
  std::string text = card_screens::languageText("addCardLimitAlert");
  // "%A" becomes the price and "%B" the number of places gained.
  text = replaced(replaced(text, "%A", std::to_string(limitCost_)), "%B", std::to_string(addLimitPerLevel));
  AlertManager::getInstance()->show(text, kAlertYesNo, {this, &CardListPanel::onAddLimitConfirm});
}

void CardListPanel::onAddLimitConfirm(int button, platform::Object* /*data*/) {
  if (button != kAlertYes) return;
  // The price is the one the alert showed. Too few diamonds end here with an alert, and no request
  // is sent.
  if (player()->getDiamond() < limitCost_) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
    return;
  }
  PowerUpNetWork::getInstance()->addCardLimit({this, &CardListPanel::onAddLimitResponse});
}

// Nothing is changed unless the status is 0. refreshLimitText comes after the new limit is stored,
// since it reads the limit back and derives the next price from it.
void CardListPanel::onAddLimitResponse(const rapidjson::Value& answer, const std::string& /*query*/) {
  const int status = card_powerup::statusOf(answer);
  if (status == 0) {
    store_offers::takeDiamonds(answer);
    // A limit the answer leaves out is kept, not read as 0.
    if (const auto limit = GameUtils::SafeFindInt(answer, "cardLimit"))
      CardFunction::getInstance()->setCardLimit(*limit);
    refreshLimitText();
  }
  // Reached on success too, so it is also called with status 0.
  card_screens::errorWarning("11014", status);
}

// Ignores an object that is already selected, which keeps its gold from being counted twice.
void CardListPanel::onCardSelected(platform::Object* object) {
  auto* vo = dynamic_cast<CardAndCheckBoxLIRVO*>(object);
  if (!vo || selected_->contains(vo)) return;
  vo->setSelected(true);
  selected_->add(vo);
  if (selectedCount_) selectedCount_->setText(selected_->count());
  // The label's text is the running total: "300" plus a card worth 50 becomes 350. refreshPanel
  // must therefore write a number there before any selection is made.
  if (totalGold_) totalGold_->setText(GameUtils::string2int(totalGold_->getText()) + vo->priceGold);
}

void CardListPanel::onCardDisselected(platform::Object* object) {
  auto* vo = dynamic_cast<CardAndCheckBoxLIRVO*>(object);
  if (!vo || !selected_->contains(vo)) return;
  // Removing the object from selected_ gives up one reference to it, and its price is still read
  // afterwards; this reference keeps it alive until the method returns.
  const platform::Ref<CardAndCheckBoxLIRVO> kept{vo};
  vo->setSelected(false);
  selected_->remove(vo);
  if (selectedCount_) selectedCount_->setText(selected_->count());
  if (totalGold_) totalGold_->setText(GameUtils::string2int(totalGold_->getText()) - vo->priceGold);
}

void CardListPanel::onSellBtnClick(platform::Object* /*sender*/, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  if (selected_->empty()) {
    card_screens::toast(card_screens::languageText("havntSelectAnySellingCard"));
    return;
  }
  for (const auto& object : *selected_) {
    // The cast needs no check because onCardSelected admits nothing but card wrappers. One card of
    // category 1 is enough to ask for confirmation, and the return ends the search so that a
    // single alert appears.
    if (static_cast<CardVO*>(object.get())->ctype == 1) {
      AlertManager::getInstance()->show(card_screens::languageText("sellHeroCardAlert"), kAlertYesNo,
                                        {this, &CardListPanel::onSellConfirm});
      return;
    }
  }
  requestForSell();
}

void CardListPanel::onSellConfirm(int button, platform::Object* /*data*/) {
  if (button == kAlertYes) requestForSell();
}

// Sends the ids alone. The selection is left untouched, because the answer handler uses it to know
// which cards to delete.
void CardListPanel::requestForSell() {
  std::vector<std::string> ucids;
  for (const auto& object : *selected_) ucids.push_back(static_cast<CardVO*>(object.get())->ucid);
  PowerUpNetWork::getInstance()->sellCard(ucids, {this, &CardListPanel::onResponsSellCard});
}

void CardListPanel::onResponsSellCard(const rapidjson::Value& answer, const std::string& /*query*/) {
  const int status = card_powerup::statusOf(answer);
  if (status == 0) {
    // Gold the answer leaves out is kept, not read as 0.
    if (const auto gold = GameUtils::SafeFindInt(answer, "gold")) player()->setGold(*gold);
    // The ids are copied before the first deletion, so anything a deletion sets off, such as a
    // rebuild that clears selected_, cannot disturb the loop.
    std::vector<std::string> sold;
    for (const auto& object : *selected_) sold.push_back(static_cast<CardVO*>(object.get())->ucid);
    for (const std::string& ucid : sold) CardFunction::getInstance()->DeleteCard(ucid);
    // Comes after the deletions so that the rebuilt list no longer contains the sold cards; it
    // also empties the selection.
    refreshPanel();
    postViewUpdate(kViewUpdateCardPowerUp4);
  }
  card_screens::errorWarning("11001", status);
}

// Expects the deleted card's ucid as a string and ignores other payloads. Taking out the one row
// leaves the remaining order as it is, without a full rebuild.
void CardListPanel::onReceiveRefreshCommand(platform::Object* payload) {
  const auto* ucid = dynamic_cast<platform::String*>(payload);
  if (!ucid || !normalList_) return;
  if (CardVO* card = getListItemByCID(ucid->getValue())) normalList_->removeItem(card);
  refreshLimitText();
}

// Team membership affects both the order of the normal list and what may be sold, so the current
// list is rebuilt. In the selling state this also clears the selection.
void CardListPanel::onReceiveCradArmy(platform::Object* /*team*/) { refreshPanel(); }

// Moves a card to the top regardless of the sort order; the next refreshPanel sorts it back into
// place. An empty or unknown ucid moves nothing, but the layout is still brought up to date.
void CardListPanel::insertItemToFirst(const std::string& ucid) {
  if (!ucid.empty() && normalList_ && normalList_->getDataProvider()) {
    platform::Array* data = normalList_->getDataProvider();
    if (CardVO* card = getListItemByCID(ucid)) {
      // Between remove and insert the array holds no reference to the card, so this one keeps it
      // alive.
      const platform::Ref<CardVO> kept{card};
      data->remove(card);
      data->insert(card, 0);
      normalList_->setDataProvider(data);
    }
  }
  if (normalList_) normalList_->doLayoutImmediately();
}

// Compares ucid, not cid, since several owned cards can share a cid. It searches the normal list's
// data whatever the current state, and gives null when the list, its data or a match is absent.
CardVO* CardListPanel::getListItemByCID(const std::string& ucid) const {
  platform::Array* data = normalList_ ? normalList_->getDataProvider() : nullptr;
  for (int i = 0; data && i < data->count(); ++i) {
    auto* card = dynamic_cast<CardVO*>(data->at(i));
    if (card && card->ucid == ucid) return card;
  }
  return nullptr;
}

OvListItemRender* CardListPanel::getItemRenderByIndex(int index) const {
  return normalList_ ? normalList_->getListRender()->getRow(index) : nullptr;
}
