/*
 * Builds one category of the card catalogue from the card table and the server's list of collected
 * ids. Each entry into the layer sends the request; its answer marks the entries as owned, groups
 * them by race, sorts each group and cuts it into rows of five. The list's data thus mixes two
 * kinds, an Integer for a race header and an Array for a row of cards, and the row render picks
 * its look by that type. Each card view is filled from its entry and opens the card's popup on
 * touch.
 */
#include "screens/hub/CardIllustrationsLayer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/DataCopies.h"
#include "data/tables/DataManager.h"
#include "kit/UIStarBar.h"
#include "net/FriendNetWork.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/social/SocialScreens.h"

using platform::ui::ImageView;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// Star, then template id as text.
bool entryBefore(const CardIllustrationsListData* a, const CardIllustrationsListData* b) {
  if (a->star != b->star) return a->star < b->star;
  // The ids compare as strings, so within a star "100" comes before "20".
  return a->cid < b->cid;
}

}  // namespace

// CardIllustrationsListData

CardIllustrationsListData* CardIllustrationsListData::create(const CardVO* card) {
  auto* entry = platform::make<CardIllustrationsListData>();
  if (card) {
    entry->copyProperty(card);
    // The star is changed on the copy, so the card passed in keeps its own. It also decides the
    // sort: these entries all tie on star and fall in id order.
    if (entry->ctype == 1) entry->star = 5;
  }
  return entry;
}

// CardIllustrationsView

CardIllustrationsView* CardIllustrationsView::create(Widget* widget) {
  return platform::makeInitialized<CardIllustrationsView>(widget);
}

bool CardIllustrationsView::init(Widget* widget) {
  if (!Widget::init() || !widget) return false;
  ignoreContentAdaptWithSize(false);
  setSize(widget->getSize());
  icon_ = widget->requireChild<ImageView>("Icon");
  if (icon_) {
    icon_->setTouchEnabled(true);
    icon_->addTouchEventListener({this, &CardIllustrationsView::onIconTouched});
  }
  disableImg_ = widget->requireChild<Widget>("DisableImg");
  if (Widget* placeholder = widget->requireChild<Widget>("StarBar")) starBar_ = UIStarBar::create(placeholder);
  // The widget moves to the view's origin and the view takes over its size and anchor, so that
  // placing the view at the template's position puts the card where the layout had it.
  widget->setPosition({0, 0});
  addChild(widget);
  setAnchorPoint(widget->getAnchorPoint());
  return true;
}

void CardIllustrationsView::setData(CardIllustrationsListData* entry) {
  entry_ = entry;
  // With no entry the old picture stays, but a touch does nothing since entry_ is null.
  if (!entry) return;
  if (starBar_) starBar_->setStar(entry->getStar());
  if (icon_) {
    icon_->loadTexture(
        GameUtils::getFilePathFromCardFolder(entry->getPicture(), CARD_SIZE::kSmall, FileExtension::kJpg));
  }
  if (disableImg_) disableImg_->setVisible(!entry->owned);
}

void CardIllustrationsView::onIconTouched(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded && entry_) {
    CardIntroduceLayer::getInstance()->showCardIntroduce(entry_, 1, nullptr);
  }
}

// CardIllustrationsListItemRender

bool CardIllustrationsListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return true;
  setSize(layout->getSize());
  title_ = layout->requireChild<ImageView>("Title");
  container_ = layout->requireChild<Widget>("CardContainer");
  if (Widget* card = container_ ? container_->requireChild<Widget>("Card") : nullptr) {
    // The reference is taken before the card leaves its parent, which could otherwise free it. Out
    // of the container, the template also escapes the removeAllChildren in setData and can be
    // cloned for each fill.
    cardTemplate_ = platform::Ref<Widget>{card};
    card->removeFromParent();
  }
  return true;
}

void CardIllustrationsListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  // A row can be reused for either kind of data, so both branches set the visibility of the title
  // as well as of the container.
  if (const auto* race = dynamic_cast<platform::Integer*>(data)) {
    if (title_) {
      title_->setVisible(true);
      title_->loadTexture(platform::format(DynamicConfig::getInstance()->stringFromKey("raceTitle"), race->getValue()));
    }
    if (container_) container_->setVisible(false);
    return;
  }
  const auto* cards = dynamic_cast<platform::Array*>(data);
  if (!cards) return;
  if (title_) title_->setVisible(false);
  if (!container_) return;
  container_->setVisible(true);
  // Clears the cards of the previous data before the new ones are added.
  container_->removeAllChildren();
  if (!cardTemplate_) return;
  const platform::Point origin = cardTemplate_->getPosition();
  // The width is divided by the full column count, not by the cards present, so a short last row
  // keeps the same columns. In a container 500 wide the step is 100, and the third card sits 200
  // right of the template's position.
  const float step = container_->getSize().width / CardIllustrationsLayer::illustrationListColNum;
  for (int i = 0; i < cards->count(); ++i) {
    auto* entry = dynamic_cast<CardIllustrationsListData*>(cards->at(i));
    CardIllustrationsView* view = entry ? CardIllustrationsView::create(cardTemplate_->clone()) : nullptr;
    if (!view) continue;
    view->setName("CardView" + std::to_string(i));
    view->setPosition({origin.x + step * static_cast<float>(i), origin.y});
    view->setData(entry);
    container_->addChild(view);
  }
}

// CardIllustrationsLayer

bool CardIllustrationsLayer::init(int category) {
  if (!OvPanel::init()) return false;
  category_ = category;
  return true;
}

void CardIllustrationsLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("cardlist")) {
    list_ = OvList::create(CardIllustrationsListItemRender::create(), placeholder, OvListDirection::kVertical, true);
  }
}

void CardIllustrationsLayer::onEnter() {
  OvPanel::onEnter();
  MenuNetWork::getInstance()->getCardIllustration({this, &CardIllustrationsLayer::HTTP_RECEIVE_getCardIllustration});
}

void CardIllustrationsLayer::HTTP_RECEIVE_getCardIllustration(const rapidjson::Value& answer, const std::string&) {
  // A refused answer holds no list: the catalogue stays as it was rather than turning grey.
  if (const int status = social_screens::status(answer); status != 0) {
    card_screens::errorWarning("26000", status);
    return;
  }
  const std::vector<std::string> ids = GameUtils::SafeGetStringVector(social_screens::member(answer, "data"));
  // A set, as each table row below is looked up in it.
  const std::set<std::string> collected(ids.begin(), ids.end());
  std::vector<CardIllustrationsListData*> groups[kRaceGroups];
  DataManager* data = DataManager::getInstance();
  for (IDataItem* item : data->Read(DataTypes::kCard)) {
    const auto* row = dynamic_cast<const CardTemplate*>(item);
    // The filter reads the table row, before a card is built for it.
    if (!row || !row->collectable || row->ctype != category_) continue;
    CardVO* card = getCardByCID(*data, row->cid);
    if (!card) continue;
    CardIllustrationsListData* entry = CardIllustrationsListData::create(card);
    entry->owned = collected.contains(row->cid);
    // Races 1 to 4 keep their group; everything else, 5 included, goes to the last. Faction 2
    // lands in groups[1], faction 0 or 7 in groups[4], so the index cannot leave the array.
    const int race = entry->faction >= 1 && entry->faction < kRaceGroups ? entry->faction : kRaceGroups;
    groups[race - 1].push_back(entry);
  }
  platform::Array* rows = platform::Array::create();
  for (int race = 1; race <= kRaceGroups; ++race) {
    std::vector<CardIllustrationsListData*>& group = groups[race - 1];
    // Entries equal in star and id keep their table order.
    std::stable_sort(group.begin(), group.end(), entryBefore);
    // The header is added even when the race has no cards.
    rows->add(platform::Integer::create(race));
    platform::Array* cards = platform::Array::create();
    for (CardIllustrationsListData* entry : group) cards->add(entry);
    // Twelve cards become rows of 5, 5 and 2 after their header.
    platform::Array* split = GameUtils::splitArray(cards, illustrationListColNum);
    for (int i = 0; i < split->count(); ++i) rows->add(split->at(i));
  }
  if (list_) list_->setDataProvider(rows);
}
