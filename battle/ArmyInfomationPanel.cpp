/*
 * Turns a placeholder of the HUD into the army overlay and keeps its four lists. The card lists
 * keep a fixed set of entries that setArmy and clear refill in place, while the spell and detail
 * lists get a new array each time. Clicks on any card or spell end in setSelectedElement, the
 * single place that moves the selection mark and rebuilds the details. Changes of dead and
 * selected state reach the rows through the entries' announcements, but a changed card needs a
 * refresh of the list.
 */
#include "battle/ArmyInfomationPanel.h"

#include "app/base/GameConfig.h"
#include "kit/OvList.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

OvList* listOver(Widget* root, const char* name, OvListItemRender* prototype, OvListDirection direction) {
  Widget* placeholder = root->requireChild<Widget>(name);
  // The null passes on to initByUI, which then fails the creation of the whole panel.
  if (!placeholder || !prototype) return nullptr;
  OvList* list = OvList::create(prototype, placeholder, direction, false);
  if (list) list->setName(name);
  return list;
}

// Called once per army, so the two lists never share entries. The number of entries made here
// fixes how many cards a side can show, and later code casts them without a check, so nothing but
// ArmyInfoCardLIRVO may go in.
platform::Array* emptyPositions() {
  platform::Array* entries = platform::Array::create();
  for (int i = 0; i < GameConfig::getInstance()->cardsPerTeam; ++i) entries->add(ArmyInfoCardLIRVO::create());
  return entries;
}

}  // namespace

ArmyInfomationPanel* ArmyInfomationPanel::create(Widget* placeholder) {
  if (!placeholder) return nullptr;
  // The constructor is protected, so the object is made here inside the class and handed over to
  // be initialized. The base init has to succeed before the layout is touched.
  return platform::initializeNew(new ArmyInfomationPanel(), [&](ArmyInfomationPanel& panel) {
    return panel.init() && panel.initByUI(placeholder);
  });
}

bool ArmyInfomationPanel::initByUI(Widget* placeholder) {
  playerList_ = listOver(placeholder, "PlayerCardContainer", ArmyInfoCardLIR::create(), OvListDirection::kHorizontal);
  enemyList_ = listOver(placeholder, "EnemyCardContainer", ArmyInfoCardLIR::create(), OvListDirection::kHorizontal);
  magicList_ = listOver(placeholder, "MagicContainer", ArmyInfoMagicLIR::create(), OvListDirection::kHorizontal);
  detailList_ =
      listOver(placeholder, "ArmyDetailPanel", ArmyDetailListItemRender::create(), OvListDirection::kVertical);
  // From here on the four lists are not null, and the other methods use them unchecked. The test
  // comes before the placeholder is moved, so a failure leaves it under its parent.
  if (!playerList_ || !enemyList_ || !magicList_ || !detailList_) return false;

  // Removing the placeholder from its parent may drop the last reference to it; this one keeps it
  // alive until addChild takes it in.
  const platform::Ref<Widget> keep{placeholder};
  setSize(placeholder->getSize());
  // The panel takes over the place, anchor and z-order of the placeholder, which must be read
  // before they are reset below. Without a parent the panel stays unattached.
  if (platform::Node* parent = placeholder->getParent()) {
    setPosition(placeholder->getPosition());
    setAnchorPoint(placeholder->getAnchorPoint());
    parent->addChild(this, placeholder->getZOrder());
    placeholder->removeFromParent();
  }
  // The placeholder is now a child, so its position counts from the panel's own corner. It is made
  // visible for good, leaving the panel's visibility to decide alone.
  placeholder->setAnchorPoint({0, 0});
  placeholder->setPosition({0, 0});
  placeholder->setVisible(true);
  addChild(placeholder);
  playerList_->setListElemEventHandler({this, &ArmyInfomationPanel::onCardClicked}, ArmyInfoCardLIR::kClickEvent);
  enemyList_->setListElemEventHandler({this, &ArmyInfomationPanel::onCardClicked}, ArmyInfoCardLIR::kClickEvent);
  magicList_->setListElemEventHandler({this, &ArmyInfomationPanel::onMagicClicked}, ArmyInfoMagicLIR::kClickEvent);
  playerList_->setDataProvider(emptyPositions());
  enemyList_->setDataProvider(emptyPositions());
  magicList_->setDataProvider(platform::Array::create());
  detailList_->setDataProvider(platform::Array::create());

  placeholder->setTouchEnabled(true);
  placeholder->addTouchEventListener({this, &ArmyInfomationPanel::onBackgroundTouch});
  return true;
}

// Only hides: the selection and the lists keep their content.
void ArmyInfomationPanel::onBackgroundTouch(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) setVisible(false);
}

void ArmyInfomationPanel::setArmy(platform::Array* cards, platform::Array* spells) {
  // A selection of the last battle would show a card that is no longer there.
  setSelectedElement(nullptr);
  std::vector<CardVO*> own;
  std::vector<CardVO*> enemy;
  if (cards) {
    for (const auto& object : *cards) {
      // Owner 1 is the player and any other value counts as the enemy. Objects that are not cards
      // are passed over, and the order within each army is kept.
      if (auto* card = dynamic_cast<CardVO*>(object.get())) (card->owner == 1 ? own : enemy).push_back(card);
    }
  }
  // With six entries and four cards, entries 0 to 3 get the cards and entries 4 and 5 become
  // empty; cards beyond the last entry are not shown. The marks are reset because the entries are
  // reused from the battle before.
  const auto fill = [](OvList* list, const std::vector<CardVO*>& army) {
    platform::Array* entries = list->getDataProvider();
    for (int i = 0; i < entries->count(); ++i) {
      auto* entry = static_cast<ArmyInfoCardLIRVO*>(entries->at(i));
      entry->card = i < static_cast<int>(army.size()) ? army[static_cast<std::size_t>(i)] : nullptr;
      entry->setIsDead(false);
      entry->setIsSelected(false);
    }
    // The card is a plain field that announces nothing, so the rows have to be told to read their
    // entries again.
    list->refresh();
  };
  fill(playerList_, own);
  fill(enemyList_, enemy);
  platform::Array* entries = platform::Array::create();
  if (spells) {
    for (const auto& object : *spells) {
      if (auto* spell = dynamic_cast<SkillVO*>(object.get())) entries->add(ArmyInfoMagicLIRVO::create(spell));
    }
  }
  magicList_->setDataProvider(entries);
}

// No refresh is needed, since setIsDead announces itself to the row. An id that no position holds
// changes nothing.
void ArmyInfomationPanel::setCardDead(const std::string& instanceId, bool dead) {
  for (OvList* list : {playerList_, enemyList_}) {
    for (const auto& object : *list->getDataProvider()) {
      auto* entry = static_cast<ArmyInfoCardLIRVO*>(object.get());
      if (entry->card && entry->card->ucid == instanceId) {
        entry->setIsDead(dead);
        return;
      }
    }
  }
}

void ArmyInfomationPanel::clear() {
  // Deselecting first also empties the detail list, whose rows would otherwise go on holding the
  // card or spell.
  setSelectedElement(nullptr);
  for (OvList* list : {playerList_, enemyList_}) {
    for (const auto& object : *list->getDataProvider()) {
      auto* entry = static_cast<ArmyInfoCardLIRVO*>(object.get());
      entry->card = nullptr;
      entry->setIsDead(false);
      entry->setIsSelected(false);
    }
    list->refresh();
  }
  magicList_->setDataProvider(platform::Array::create());
}

void ArmyInfomationPanel::onCardClicked(OvListItemRender* row) {
  if (row) setSelectedElement(dynamic_cast<ArmyInfoElementLIRVO*>(row->getData()));
}

void ArmyInfomationPanel::onMagicClicked(OvListItemRender* row) {
  if (row) setSelectedElement(dynamic_cast<ArmyInfoElementLIRVO*>(row->getData()));
}

// The old entry is unmarked while selected_ still holds it, so at most one entry is marked through
// here. Choosing the selected entry again returns early and does not rebuild the details; null
// clears both mark and details.
void ArmyInfomationPanel::setSelectedElement(ArmyInfoElementLIRVO* element) {
  if (element == selected_.get()) return;
  if (selected_) selected_->setIsSelected(false);
  selected_ = element;
  if (element) element->setIsSelected(true);
  showDetails(element);
}

// A card with two skills gives four rows: basics, skill, skill, buffs. The buff row is added even
// when the card has none. Null or an empty position matches neither branch and leaves the list
// empty.
void ArmyInfomationPanel::showDetails(ArmyInfoElementLIRVO* element) {
  platform::Array* rows = platform::Array::create();
  if (auto* position = dynamic_cast<ArmyInfoCardLIRVO*>(element); position && position->card) {
    CardVO* card = position->card;
    ArmyDetailListData* basic = ArmyDetailListData::create(ArmyDetailListData::kCardBasic);
    basic->setCard(card);
    rows->add(basic);
    for (const auto& object : *card->getSkills()) {
      ArmyDetailListData* skill = ArmyDetailListData::create(ArmyDetailListData::kCardSkill);
      skill->setSkill(static_cast<SkillVO*>(object.get()));
      rows->add(skill);
    }
    ArmyDetailListData* buffs = ArmyDetailListData::create(ArmyDetailListData::kCardBuffs);
    buffs->setCard(card);
    rows->add(buffs);
  } else if (auto* magic = dynamic_cast<ArmyInfoMagicLIRVO*>(element); magic && magic->spell) {
    ArmyDetailListData* spell = ArmyDetailListData::create(ArmyDetailListData::kMagic);
    spell->setSkill(magic->spell);
    rows->add(spell);
  }
  detailList_->setDataProvider(rows);
}
