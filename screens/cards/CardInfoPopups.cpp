/*
 * Fills the small popups that describe a skill, a spell, an item, a card's properties or the
 * places a card is found. Creating a popup reads its layout into layout_; the caller then passes
 * the data object, whose values are copied into named child widgets. A null object or an unread
 * layout makes the setter return at once. The source popup goes further: table entries become list
 * rows, a row works out whether its place is open to the player, and a touch on an open one
 * returns through the list as an event and leaves as a notification.
 */
#include "screens/cards/CardInfoPopups.h"

#include "app/base/StaticData.h"
#include "data/CardVO.h"
#include "data/ExploreFunction.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/SkillVO.h"
#include "data/tables/DataManager.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// Does nothing when the layout is null or holds no such label, so callers can fill a popup without
// checking every name.
void setText(Widget* layout, const char* name, const std::string& text) {
  if (auto* label = layout ? layout->requireChild<OvText>(name) : nullptr) label->setText(text);
}

}  // namespace

// layout_ is set even on failure, to null, and the setters test it later. The whole layout is made
// touchable because it doubles as the close button.
Widget* InfoPopup::loadLayout(const char* file) {
  layout_ = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, file);
  if (!layout_) return nullptr;
  layout_->setTouchEnabled(true);
  layout_->addTouchEventListener({static_cast<OvPanel*>(this), &OvPanel::onCloseBtnClicked});
  return layout_;
}

// CardSkillIntroducePanel

CardSkillIntroducePanel* CardSkillIntroducePanel::create() {
  return platform::makeInitialized<CardSkillIntroducePanel>();
}

bool CardSkillIntroducePanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelCardSkillIntroduce;
  // The result is ignored on purpose of the contract: init still succeeds without a layout, and
  // setVO then has nothing to fill.
  loadLayout("_com_cardSkillIntroduce.json");
  return true;
}

void CardSkillIntroducePanel::setVO(SkillVO* skill) {
  if (!skill || !layout_) return;
  if (auto* icon = layout_->requireChild<platform::ui::ImageView>("SkillIcon")) {
    // The configured string is a pattern, and the skill's sid is formatted into it to give the
    // texture path.
    icon->loadTexture(
        platform::format(DynamicConfig::getInstance()->stringFromKey("cardSkillIconResources"), skill->getSid()));
  }
  setText(layout_, "SkillNameTF", skill->sname);
  setText(layout_, "SkillDesTF", skill->desc);
}

// MagicIntroducePanel

MagicIntroducePanel* MagicIntroducePanel::create() { return platform::makeInitialized<MagicIntroducePanel>(); }

bool MagicIntroducePanel::init() {
  if (!OvPanel::init()) return false;
  // Same panel name as the skill popup; CardIntroduceLayer::showMagicIntroduce passes this name to
  // the popup manager too, so change both together.
  panelName_ = kPanelCardSkillIntroduce;
  loadLayout("_com_magicIntroduce.json");
  return true;
}

void MagicIntroducePanel::setVO(SkillVO* spell) {
  if (!spell || !layout_) return;
  if (Widget* placeholder = layout_->getChildByName("MagicIcon")) {
    // The child may already be an OvSkill, which is then reused; otherwise one is built from the
    // placeholder. ItemIcon and Card below follow the same pattern.
    OvSkill* icon = dynamic_cast<OvSkill*>(placeholder);
    if (!icon) icon = OvSkill::create(placeholder);
    if (icon) icon->setVO(spell);
  }
  setText(layout_, "NameTF", spell->sname);
  // A spell without base data is described with target type 0 instead of dereferencing null.
  const SkillBaseVO* base = spell->getSkillBase();
  setText(layout_, "TargetTypeTF", SkillVO::getSkillTargetName(base ? base->stargetType : 0));
  setText(layout_, "DesTF", spell->desc);
}

// ItemsIntroducePanel

ItemsIntroducePanel* ItemsIntroducePanel::create() { return platform::makeInitialized<ItemsIntroducePanel>(); }

bool ItemsIntroducePanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelItemsIntroduce;
  loadLayout("_com_itemsIntroduce.json");
  return true;
}

void ItemsIntroducePanel::setVO(ItemVO* item) {
  if (!item || !layout_) return;
  if (Widget* placeholder = layout_->getChildByName("ItemIcon")) {
    ItemView* icon = dynamic_cast<ItemView*>(placeholder);
    if (!icon) icon = ItemView::create(placeholder);
    if (icon) {
      icon->setVO(item);
      // The icon's own touch handling is switched off, as the popup is for reading and a touch on
      // it should close it.
      icon->setTouchEnabled(false);
    }
  }
  setText(layout_, "ItemNameTF", item->getItemName(false));
  setText(layout_, "ItemTypeTF", item->getItemType());
  setText(layout_, "ItemDesTF", item->getItemDescription());
}

// CardPropertyPanel

CardPropertyPanel* CardPropertyPanel::create() { return platform::makeInitialized<CardPropertyPanel>(); }

bool CardPropertyPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelCardProperty;
  if (loadLayout("_CardProperty.json")) {
    // The button is hidden because loadLayout already lets a touch on the layout close the popup.
    if (Widget* close = layout_->getChildByName("CloseBtn")) close->setVisible(false);
  }
  return true;
}

void CardPropertyPanel::setData(CardVO* card) {
  if (!card || !layout_) return;
  if (Widget* placeholder = layout_->getChildByName("Card")) {
    OvCard* thumbnail = dynamic_cast<OvCard*>(placeholder);
    if (!thumbnail) thumbnail = OvCard::create(CARD_SIZE::kSmall, placeholder);
    if (thumbnail) thumbnail->setVO(card);
  }
  if (auto* name = layout_->requireChild<OvText>("NameTF")) {
    name->setText(card->cname);
    name->setColor(card->getQualityColor());
  }
  setText(layout_, "ATKTypeTF",
          CardVO::getCardAtkType(card->atkProperty) + CardVO::getRangeTypeName(card->rangeType()));
  if (auto* reincarnation = layout_->requireChild<OvText>("ReincarnationTF")) {
    reincarnation->setText(card_screens::languageText("reincarnation") + ":" +
                           std::to_string(card->getReincarnation()));
    // The text is written for any card but shown for category 1 alone, the category marked "hero"
    // below.
    reincarnation->setVisible(card->ctype == 1);
  }
  // Pairs a child's name with the category it stands for. A card with ctype 2 shows "material" and
  // hides the other three; a ctype without a pair, such as 3, hides all four.
  const std::pair<const char*, int> marks[] = {{"hero", 1}, {"monster", 0}, {"material", 2}, {"gold", 4}};
  for (const auto& [mark, category] : marks) {
    if (Widget* widget = layout_->getChildByName(mark)) widget->setVisible(card->ctype == category);
  }
}

// CardSourcePanelLIR

bool CardSourcePanelLIR::init() {
  // Unlike the popups above, a row fails to initialize when its layout cannot be read, so
  // CardSourcePanel::init checks the prototype before building a list from it.
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  addTouchEventListener({this, &CardSourcePanelLIR::onTouch});
  return true;
}

// The base call comes first so that the row's getData can hand the entry back in
// CardSourcePanel::onSourceClick. The method then writes the text, records in notOpen_ why the
// place is closed, if it is, and sets colour and touch from that.
void CardSourcePanelLIR::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  const auto* entry = dynamic_cast<const Entry*>(data);
  auto* text = getChildByName("nameTF") ? dynamic_cast<OvText*>(getChildByName("nameTF")) : nullptr;
  if (!entry || !text) return;
  const StructCardSource& source = entry->source;
  // The type is part of the text key, sign included: type -1 looks up "cardSourceType-1".
  const std::string pattern = card_screens::languageText("cardSourceType" + std::to_string(source.type));
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  // Holds a language key, not the finished message; empty means open. It must be cleared here
  // because a recycled row still carries the key of its previous entry.
  notOpen_.clear();
  switch (source.type) {
    case -1: {
      // A point's value packs two numbers: 305 gives 305 / 100 = 3 and 305 % 100 = 5. The
      // undivided value is what the lookup below takes.
      text->setText(platform::format(pattern, source.value / 100, source.value % 100));
      const SmallPoint* point = ExploreFunction::getInstance()->getSmallPointInfo(source.value);
      // A point that cannot be found counts as closed, as does an unknown chapter in the next
      // case.
      if (!point || !point->open) notOpen_ = "pointHaventOpen";
      break;
    }
    case 0: {
      text->setText(platform::format(pattern, source.value));
      const ChapterVO* chapter = ExploreFunction::getInstance()->getChapterInfo(source.value);
      // For type 0 the value is a chapter, and what decides is whether its hidden point is open,
      // not the chapter itself.
      if (!chapter || !chapter->getIsHiddenPointOpen()) notOpen_ = "pointHaventOpen";
      break;
    }
    case 1:
      text->setText(pattern);
      if (!player->isGameFuctionAvailable(GameFuction::kRandCard)) notOpen_ = "cardStoreHaventOpen";
      break;
    case 2:
      text->setText(pattern);
      if (!player->isGameFuctionAvailable(GameFuction::kTrader)) notOpen_ = "storeHaventOpen";
      break;
    case 3:
      text->setText(pattern);
      if (!player->isGameFuctionAvailable(GameFuction::kShenmiyiji)) notOpen_ = "dailyCopyHaventOpen";
      break;
    default: text->setText(pattern); break;
  }
  // The text keeps its own colour to go back to: a recycled row may have shown an entry of the other kind.
  text->showDisabledColor(!notOpen_.empty());
  // Matches the types onSourceClick can open. A type outside -1 to 3, such as 4, shows its text
  // but takes no touch.
  setTouchEnabled(source.type >= -1 && source.type <= 3);
}

// A closed place answers with a toast and sends nothing on. The event name must equal the one
// registered in CardSourcePanel::init, or the click reaches no handler.
void CardSourcePanelLIR::onTouch(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  if (!notOpen_.empty()) {
    card_screens::toast(card_screens::languageText(notOpen_));
  } else {
    excuteListElemEvent("onSourceClick");
  }
}

// CardSourcePanel

CardSourcePanel* CardSourcePanel::create() { return platform::makeInitialized<CardSourcePanel>(); }

bool CardSourcePanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelCardSource;
  // Without the layout, card_ and list_ stay null and setData returns early.
  if (!loadLayout("_CardGet.json")) return true;
  if (Widget* placeholder = layout_->requireChild<Widget>("Card"))
    card_ = OvCard::create(CARD_SIZE::kSmall, placeholder);
  if (Widget* placeholder = layout_->requireChild<Widget>("list")) {
    // The prototype is what the list clones its rows from, through createCloneInstance.
    if (CardSourcePanelLIR* prototype = CardSourcePanelLIR::create()) {
      list_ = OvList::create(prototype, placeholder, OvListDirection::kVertical, true);
    }
    if (list_) list_->setListElemEventHandler({this, &CardSourcePanel::onSourceClick}, "onSourceClick");
  }
  if (auto* close = layout_->getChild<OvButton>("CloseBtn")) {
    close->addTouchEventListener({static_cast<OvPanel*>(this), &OvPanel::onCloseBtnClicked});
  }
  return true;
}

void CardSourcePanel::setData(CardVO* card) {
  if (!card || !layout_) return;
  DataManager* data = DataManager::getInstance();
  // Read once: a card without sources must not read the table again.
  if (data->getTableStatus("cardSourceXMLPath").state == DataManager::TableState::kNotLoaded)
    data->loadCardSourceInfo();
  if (card_) card_->setVO(card);
  setText(layout_, "NameTF", card->getFullName());
  const std::vector<StructCardSource>* sources = data->getCardSourceInfo(card->cid);
  platform::Array* entries = platform::Array::create();
  // Null sources are treated as an empty list. The conditional yields a temporary vector that
  // lives for the whole loop, and each entry keeps its own copy of the source, so rows do not
  // depend on the table's storage.
  for (const StructCardSource& source : sources ? *sources : std::vector<StructCardSource>{}) {
    entries->add(platform::make<CardSourcePanelLIR::Entry>(source));
  }
  if (list_) {
    list_->setDataProvider(entries);
    // The list and the "NoSourceNoti" notice are opposites: exactly one of them is meant to be
    // visible.
    list_->setVisible(!entries->empty());
  }
  if (Widget* none = layout_->getChildByName("NoSourceNoti")) none->setVisible(entries->empty());
}

// Translates a source type into a panel number and argument. A row without an entry, or with a
// type not handled here, posts nothing.
void CardSourcePanel::onSourceClick(OvListItemRender* row) {
  const auto* entry = row ? dynamic_cast<const CardSourcePanelLIR::Entry*>(row->getData()) : nullptr;
  if (!entry) return;
  OpenPanelRequestData* request = nullptr;
  switch (entry->source.type) {
    case -1:
    // Points and chapters share panel 10 and pass the value unchanged, so point 305 is sent as
    // 305, not split as in the row's text.
    case 0: request = OpenPanelRequestData::create(10, entry->source.value); break;
    case 1: request = OpenPanelRequestData::create(41, 0); break;
    case 2: request = OpenPanelRequestData::create(40, 0); break;
    case 3: request = OpenPanelRequestData::create(76, 0); break;
    default: return;
  }
  platform::NotificationCenter::getInstance()->postNotification(kRequestForOpenPanelNotification, request);
}
