/*
 * Lets the player choose a head icon from the pictures of collected cards and a figure of their
 * own. The first show of the panel requests the collected card ids; the answer is matched against
 * the card table, sorted, filled up to whole rows and given to the tile list. A touch on an
 * available icon sends the choice, and the player's data and the shown icon change after the
 * server has accepted it. Each cell draws an entry's picture, or a card back when the entry is not
 * available.
 */
#include "screens/hub/ModifyIconLayer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <set>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/DataCopies.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/tables/DataManager.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "net/FriendNetWork.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/hub/HubPanels.h"
#include "screens/social/SocialScreens.h"

using platform::ui::ImageView;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr char kMaleFigure[] = "10000";
constexpr char kFemaleFigure[] = "20000";
constexpr int kMale = 1;

// The player's own figure has no card behind it and is recognised by its picture name.
bool isOwnFigure(const std::string& picture) { return picture == kMaleFigure || picture == kFemaleFigure; }

// Race, then star, then template id as text.
bool iconBefore(const platform::Object* a, const platform::Object* b) {
  // The casts are unchecked, so the sorted list may hold nothing but AvailabelIconListData.
  const auto* left = static_cast<const AvailabelIconListData*>(a);
  const auto* right = static_cast<const AvailabelIconListData*>(b);
  if (left->faction != right->faction) return left->faction < right->faction;
  if (left->star != right->star) return left->star < right->star;
  // Ids compare as text, not as numbers: "10" comes before "9".
  return left->cid < right->cid;
}

}  // namespace

// AvailabelIconListData

AvailabelIconListData* AvailabelIconListData::create(const CardVO* card) {
  // Without a card the entry stays blank, which serves both the player's own figure and the filler
  // cells.
  auto* entry = platform::make<AvailabelIconListData>();
  if (card) {
    entry->copyProperty(card);
    // Cards of ctype 1 count as five stars, whatever their row says, and so sort among the
    // five-star cards of their faction.
    if (entry->ctype == 1) entry->star = 5;
  }
  return entry;
}

// AvailabelIconView

AvailabelIconView* AvailabelIconView::create(CARD_SIZE size) {
  return platform::makeInitialized<AvailabelIconView>(size);
}

bool AvailabelIconView::init(CARD_SIZE size) {
  if (!OvCardBase::init(size)) return false;
  const platform::Size pixels = GameConfig::getInstance()->getCardSize(size);
  picture_ = ImageView::create();
  border_ = ImageView::create();
  // Both images fill the cell from its lower left corner at a fixed size, whatever the size of the
  // loaded texture. The border is added second so that it lies over the picture.
  for (ImageView* image : {picture_, border_}) {
    image->ignoreContentAdaptWithSize(false);
    image->setAnchorPoint({0, 0});
    image->setSize(pixels);
    addChild(image);
  }
  border_->loadTexture(platform::format(DynamicConfig::getInstance()->stringFromKey("cardIconBorderResource"), 1));
  return true;
}

void AvailabelIconView::onSizeChanged() {
  OvCardBase::onSizeChanged();
  for (ImageView* image : {picture_, border_}) {
    // A size change can come before init has created the images, hence the null test.
    if (image) image->setSize(getSize());
  }
}

// A null entry and an unavailable one look the same: both show the card back.
void AvailabelIconView::updateView() {
  const auto* entry = dynamic_cast<AvailabelIconListData*>(getVO());
  const std::string picture = entry && entry->available ? entry->getPicture() : "back";
  picture_->loadTexture(GameUtils::getFilePathFromCardFolder(picture, getSizeClass(), FileExtension::kJpg));
}

// AvailabelIconItemRender

AvailabelIconItemRender* AvailabelIconItemRender::create(CARD_SIZE size, float marginX) {
  return platform::makeInitialized<AvailabelIconItemRender>(size, marginX, 0.0f, platform::Size{});
}

OvCardBase* AvailabelIconItemRender::createCard() { return AvailabelIconView::create(sizeClass_); }

void AvailabelIconItemRender::setData(platform::Object* data) {
  CardItemRenderBase::setData(data);
  const auto* entry = dynamic_cast<AvailabelIconListData*>(data);
  // Filler cells and entries not marked available take no touches, so they cannot reach
  // onCardClick by way of the card.
  getCard()->setTouchEnabled(entry && entry->available);
}

// ModifyIconLayer

bool ModifyIconLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelModifyIcon;
  return true;
}

void ModifyIconLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // If the layout cannot be loaded, headIcon_ and list_ stay null, which is why later code tests
  // them before use.
  if (!layout) return;
  setAnchorPointToMiddle(hub_panels::screenSize(), {layout});
  headIcon_ = layout->requireChild<ImageView>("headicon");
  if (Widget* placeholder = layout->requireChild<Widget>("List")) {
    const float cardWidth = GameConfig::getInstance()->getCardSize(CARD_SIZE::kSmall).width;
    // Half of what a column leaves beside the card goes to each side: a column of 120 with a card
    // of 100 gives 10. A column narrower than the card gives 0 instead of a negative margin.
    const float margin = std::max(0.0f, (placeholder->getSize().width / kColumns - cardWidth) * 0.5f);
    AvailabelIconItemRender* cell = AvailabelIconItemRender::create(CARD_SIZE::kSmall, margin);
    cell->setCardTouchEnabled(true, {this, &ModifyIconLayer::onCardClick});
    list_ = OvTileList::create(cell, placeholder, kColumns, OvListDirection::kVertical, false);
  }
  if (Widget* back = layout->requireChild<Widget>("BackButton")) {
    back->addTouchEventListener({this, &ModifyIconLayer::onCloseBtnClicked});
  }
}

void ModifyIconLayer::onFirstShow() {
  OvPanel::onFirstShow();
  loadHeadIcon();
  // The list has no data until this answer arrives; the current head icon does not wait for it.
  MenuNetWork::getInstance()->getCardIllustration({this, &ModifyIconLayer::HTTP_RECEIVE_getCardIllustration});
}

void ModifyIconLayer::loadHeadIcon() {
  if (headIcon_)
    headIcon_->loadTexture(social_screens::headImagePath(GameModel::getInstance()->getPlayer()->getHeadIcon()));
}

void ModifyIconLayer::HTTP_RECEIVE_getCardIllustration(const rapidjson::Value& answer, const std::string&) {
  // A refused answer holds no collected list: the icons stay empty, as without an answer, rather than offering only
  // the player's own figure as if nothing had been collected.
  if (const int status = social_screens::status(answer); status != 0) {
    card_screens::errorWarning("26000", status);
    return;
  }
  const std::vector<std::string> ids = GameUtils::SafeGetStringVector(social_screens::member(answer, "data"));
  const std::set<std::string> collected(ids.begin(), ids.end());
  std::vector<platform::Object*> entries;
  const auto add = [&](AvailabelIconListData* entry) {
    entry->available = true;
    entries.push_back(entry);
  };
  DataManager* data = DataManager::getInstance();
  // Walks the card table instead of the ids received, so an id that is unknown or not collectable
  // yields no icon, and an id sent twice yields no second one.
  for (IDataItem* item : data->Read(DataTypes::kCard)) {
    const auto* row = dynamic_cast<const CardTemplate*>(item);
    if (!row || !row->collectable || !collected.contains(row->cid)) continue;
    if (CardVO* card = getCardByCID(*data, row->cid)) add(AvailabelIconListData::create(card));
  }
  // The player's own figure is offered whatever has been collected. Faction 0 sorts it ahead of
  // cards with a higher faction, and a gender other than kMale gets the female picture.
  AvailabelIconListData* figure = AvailabelIconListData::create();
  figure->ctype = 0;
  figure->faction = 0;
  figure->cpic1 = figure->cpic2 = GameModel::getInstance()->getPlayer()->gender == kMale ? kMaleFigure : kFemaleFigure;
  add(figure);
  std::stable_sort(entries.begin(), entries.end(), iconBefore);

  platform::Array* icons = platform::Array::create();
  // Blank entries complete the last row: with 5 columns, 12 icons would be followed by 3 blanks.
  // They are added after sorting, so they stay at the end.
  for (platform::Object* entry : entries) icons->add(entry);
  while (icons->count() % kColumns != 0) icons->add(AvailabelIconListData::create());
  if (list_) list_->setDataProvider(icons);
}

void ModifyIconLayer::onCardClick(platform::Object* card) {
  const auto* entry = dynamic_cast<AvailabelIconListData*>(card);
  if (!entry || !entry->available) return;
  // The picture is remembered for the answer handler, which gets just a status to go by. The
  // server is sent the card's template id, or "0" for the player's own figure.
  selectedPicture_ = entry->getPicture();
  MenuNetWork::getInstance()->changeIcon(isOwnFigure(selectedPicture_) ? "0" : entry->cid,
                                         {this, &ModifyIconLayer::HTTP_RECEIVE_changeIcon});
}

void ModifyIconLayer::HTTP_RECEIVE_changeIcon(const rapidjson::Value& answer, const std::string&) {
  const int status = social_screens::status(answer);
  // A refusal leaves the player's data and the shown icon as they were. On success the player is
  // updated first, because loadHeadIcon reads the icon from there.
  if (status == 0) {
    GameModel::getInstance()->getPlayer()->setHeadIcon(selectedPicture_);
    loadHeadIcon();
  }
  // Success has its own text under the same key.
  card_screens::errorWarning("10009", status);
}
