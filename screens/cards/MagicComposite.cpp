/*
 * Lets the player fuse several owned spell units into one new spell. MagicComposite holds the
 * choice in chosen_ and shows it in its slots; MagicChooseMagic is the picker, whose rows report
 * touches to it. The picker keeps a chosen array of its own and hands it to setList after each
 * change, so the two arrays stay separate but equal. A successful answer updates the spell model
 * first and then plays the fades, and playActionDone empties the choice at the end.
 */
#include "screens/cards/MagicComposite.h"

#include <rapidjson/document.h>

#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/SkillFunction.h"
#include "data/SkillVO.h"
#include "data/tables/DataManager.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "net/PowerUpNetWork.h"
#include "platform/Action.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// Shared by the fade-out of the chosen icons and the fade-in of the result, so the chosen ones are
// gone by the time playActionDone clears their slots.
constexpr float kFadeSeconds = 0.5f;

// Every owned unit of every spell; the model hands the array over owned.
platform::Array* ownedUnits() {
  platform::Array* units = SkillFunction::getInstance()->getAllCntSkills();
  // Callers need not release the array, but one that wants to keep it must hold a reference.
  units->autorelease();
  return units;
}

}  // namespace

// MagicComposite

MagicComposite::~MagicComposite() = default;

bool MagicComposite::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelMagicComposite;
  return true;
}

void MagicComposite::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  cost_ = layout->requireChild<OvText>("Word_2");
  if (cost_) cost_->setText(0);
  bestStar_ = layout->requireChild<OvText>("Word_4");
  resultName_ = layout->requireChild<OvText>("Word_5");
  // The layout numbers the slots from 1 and slots_ from 0. The last one, kSlots + 1, is for the
  // result, so it gets no listener.
  for (int slot = 1; slot <= kSlots + 1; ++slot) {
    slots_[slot - 1] = layout->requireChild<Widget>("MagicIcon_" + std::to_string(slot));
    if (slot <= kSlots && slots_[slot - 1]) {
      slots_[slot - 1]->setTouchEnabled(true);
      slots_[slot - 1]->addTouchEventListener({this, &MagicComposite::onClickSelectCard});
    }
  }
  autoFill_ = layout->requireChild<platform::ui::CheckBox>("CheckBox_11");
  if (autoFill_) autoFill_->addTouchEventListener({this, &MagicComposite::onClickAutoSetList});
  if (auto* compose = layout->requireChild<OvButton>("CompositeButton")) {
    compose->addTouchEventListener({this, &MagicComposite::onClickCompositeButton});
  }
}

// Takes the layout's numbering: 1 to kSlots are the chosen spells and kSlots + 1 is the result.
// Other numbers and empty slots give null.
SkillVO* MagicComposite::getSlotSpell(int slot) const {
  Widget* widget = slot >= 1 && slot <= kSlots + 1 ? slots_[slot - 1] : nullptr;
  auto* icon = widget ? dynamic_cast<OvSkill*>(widget->getChildByTag(kIconTag)) : nullptr;
  return icon ? dynamic_cast<SkillVO*>(icon->getVO()) : nullptr;
}

// Finds the icons by tag, so other children of the slot stay, and repeats until no child with that
// tag is left.
void MagicComposite::clearSlot(Widget* slot) {
  if (!slot) return;
  while (platform::Node* icon = slot->getChildByTag(kIconTag)) icon->removeFromParent();
}

// Adds an icon without removing an earlier one, so the slot has to be cleared first.
void MagicComposite::showInSlot(Widget* slot, SkillVO* spell, bool visible) {
  if (!slot) return;
  OvSkill* icon = OvSkill::create();
  if (!icon) return;
  icon->setVO(spell);
  icon->setSize(slot->getSize());
  // The touch is meant for the slot below, which opens the picker.
  icon->setTouchEnabled(false);
  icon->setTag(kIconTag);
  // Hidden by opacity and not by setVisible, because the fade-in of playAction raises the opacity.
  if (!visible) icon->setOpacity(0);
  slot->addChild(icon);
}

// Replaces the whole choice, and a null list just empties it. The argument must never be chosen_
// itself, which is cleared before the argument is read. Of a longer list only the first kSlots
// entries are taken.
void MagicComposite::setList(platform::Array* spells) {
  chosen_->clear();
  for (Widget* slot : slots_) clearSlot(slot);
  if (resultName_) resultName_->setVisible(false);
  const int count = spells ? spells->count() : 0;
  if (count > 3) {
    std::string key;
    for (int i = 0; i < kSlots; ++i) {
      const auto* spell = spells->at<SkillVO>(i);
      // The key joins the base stars in list order, so a 2 followed by a 3 begins it with "23"; a
      // missing entry counts as 0.
      key += std::to_string(spell ? spell->getBaseStar() : 0);
    }
    if (const StructSpellComposite* row = DataManager::getInstance()->getStructSpellComposite(key)) {
      if (cost_) cost_->setText(row->gold);
      if (bestStar_) {
        bestStar_->setText(platform::format(card_screens::languageText("magicComposite"), row->highestStar));
        bestStar_->setVisible(true);
      }
    }
  } else {
    if (cost_) cost_->setText(0);
    if (bestStar_) bestStar_->setVisible(false);
  }
  for (int i = 0; i < count && i < kSlots; ++i) {
    auto* spell = spells->at<SkillVO>(i);
    // A null entry leaves its slot empty and isn't added, so chosen_ holds only real spells.
    if (!spell) continue;
    showInSlot(slots_[i], spell, true);
    chosen_->add(spell);
  }
}

void MagicComposite::autoSetList() {
  // The result of an earlier fusion goes even if the choice is already full and nothing is filled
  // in.
  clearSlot(slots_[kSlots]);
  if (resultName_) resultName_->setVisible(false);
  // An incomplete choice is replaced by the first owned units, not topped up: with two chosen,
  // both give way.
  if (chosen_->count() <= 3) setList(ownedUnits());
}

void MagicComposite::onClickSelectCard(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // The picker is kept between openings and made anew only if it belongs to another panel.
  if (!picker_ || picker_->getOwner() != this)
    picker_ = platform::Ref<MagicChooseMagic>(MagicChooseMagic::create(this));
  if (!picker_) return;
  platform::Array* chosen = picker_->getChosen();
  chosen->clear();
  // Copied entry by entry, not shared: the picker passes its array to setList, which clears
  // chosen_ before reading it.
  for (platform::Object* spell : *chosen_) chosen->add(spell);
  PopupManager::getInstance()->addPopup(picker_.get(), nullptr, kPanelMagicChooseMagic);
}

void MagicComposite::onClickAutoSetList(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !autoFill_) return;
  // The box turns itself on with this touch: it was off before it.
  if (autoFill_->getSelectedState()) autoSetList();
}

void MagicComposite::onClickCompositeButton(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  if (chosen_->count() <= 3) {
    card_screens::toast(card_screens::languageText("magicCntError"));
    return;
  }
  std::vector<std::string> ids;
  // setList never adds a null spell, so subid can be read without a test.
  for (int i = 0; i < kSlots; ++i) ids.push_back(chosen_->at<SkillVO>(i)->subid);
  AcademyNetWork::getInstance()->magicComposite(ids, {this, &MagicComposite::onCompositeResponse});
}

void MagicComposite::onCompositeResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
  if (status != 0) {
    card_screens::errorWarning("16007", status);
    // On failure the choice and the slots stay as they were, and the player can try again.
    return;
  }
  // Gold the answer leaves out is kept, not read as 0.
  if (const auto gold = GameUtils::SafeFindInt(answer, "gold")) GameModel::getInstance()->getPlayer()->setGold(*gold);
  SkillVO* result = SkillVO::create(GameUtils::SafeGetString(GameUtils::SafeGetValue(answer, "subid")));
  SkillFunction* spells = SkillFunction::getInstance();
  if (result) {
    result->count = 1;
    clearSlot(slots_[kSlots]);
    // Put in place unseen; its fade-in comes in playAction, and the name set below appears only in
    // playActionDone.
    showInSlot(slots_[kSlots], result, false);
    if (resultName_) resultName_->setText(result->sname);
    spells->addMagic(result->subid, 1);
  }
  // Runs once for each chosen entry, so a spell chosen twice is charged twice. It has to come
  // before playAction, which can reach playActionDone at once and empty chosen_.
  for (platform::Object* object : *chosen_) spells->costMagic(static_cast<SkillVO*>(object)->subid);
  playAction();
}

void MagicComposite::playAction() {
  DynamicConfig* config = DynamicConfig::getInstance();
  Widget* resultSlot = slots_[kSlots];
  // Without its picture the effect is left out; the fades still run.
  platform::Sprite* effect = resultSlot ? platform::Sprite::create(config->stringFromKey("magicActionA1_00")) : nullptr;
  if (Widget* result = effect ? resultSlot : nullptr) {
    const platform::Size size = result->getSize();
    const platform::Point corner = result->getPosition();
    // The effect is a child of the panel, not of the slot, so the slot's middle is worked out from
    // its corner: a slot at (100, 40) sized 80 by 80 gives (140, 80).
    effect->setPosition({corner.x + size.width / 2, corner.y + size.height / 2});
    addChild(effect);
    std::vector<platform::Action*> steps;
    // The third animation is named twice, so it plays two times in a row.
    for (const char* name : {"magicAction1", "magicAction2", "magicAction3", "magicAction3"}) {
      steps.push_back(OvAssetsManager::getAnimation(config->stringFromKey(name)));
    }
    // The last step takes the effect off the panel, where it would otherwise stay after its
    // animations.
    steps.push_back(
        platform::action::call(platform::Callback<void(platform::Node*)>{this, &MagicComposite::removeEffect}));
    effect->runAction(platform::action::sequence(steps));
  }
  for (int i = 0; i < kSlots; ++i) {
    if (platform::Node* icon = slots_[i] ? slots_[i]->getChildByTag(kIconTag) : nullptr) {
      icon->runAction(platform::action::fadeOut(kFadeSeconds));
    }
  }
  platform::Node* result = slots_[kSlots] ? slots_[kSlots]->getChildByTag(kIconTag) : nullptr;
  if (result) {
    // playActionDone follows the fade-in. Without a result icon there is nothing to wait for, so
    // it is called directly; either way the choice is cleared once.
    result->runAction(platform::action::sequence(
        {platform::action::fadeIn(kFadeSeconds), platform::action::call({this, &MagicComposite::playActionDone})}));
  } else {
    playActionDone();
  }
}

void MagicComposite::removeEffect(platform::Node* effect) { effect->removeFromParent(); }

void MagicComposite::playActionDone() {
  chosen_->clear();
  // Leaves out the result slot: the new spell stays in view until the next setList or autoSetList
  // clears it.
  for (int i = 0; i < kSlots; ++i) clearSlot(slots_[i]);
  if (resultName_) resultName_->setVisible(true);
  if (bestStar_) bestStar_->setVisible(false);
  if (autoFill_) autoFill_->setSelectedState(false);
}

// MagicChooseMagic

bool MagicChooseMagic::init(MagicComposite* owner) {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelMagicChooseMagic;
  owner_ = owner;
  return true;
}

void MagicChooseMagic::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (auto* close = layout->requireChild<OvButton>("CloseButton")) {
    close->addTouchEventListener({this, &MagicChooseMagic::onCloseBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("Panel_8")) {
    list_ = OvTileList::create(MagicChooseMagicLIR::create(), placeholder, kColumns, OvListDirection::kVertical, true);
    // The rows find their way back to this picker through the list's owner, so without this line
    // touches and marks would do nothing.
    if (list_) list_->owner = this;
  }
}

void MagicChooseMagic::onEnter() {
  OvPanel::onEnter();
  // Fetched on each entry, so units gained or spent since the last opening are taken into account.
  if (list_) list_->setDataProvider(ownedUnits());
}

// Units are matched by content because chosen_ may hold objects from an earlier array than the
// rows do. The same subid with 0 and with 50 EXP makes two different units; null matches nothing.
bool MagicChooseMagic::sameUnit(const SkillVO* a, const SkillVO* b) {
  return a && b && a->subid == b->subid && a->getCurrentEXP() == b->getCurrentEXP();
}

bool MagicChooseMagic::isInList(OvListItemRender* cell) const {
  const auto* spell = cell ? dynamic_cast<SkillVO*>(cell->getData()) : nullptr;
  for (platform::Object* object : *chosen_) {
    if (sameUnit(static_cast<SkillVO*>(object), spell)) return true;
  }
  return false;
}

// Works as a switch: a unit already chosen is taken out, another is added while there is room.
// Each change goes to the owner at once, so its slots follow while the picker is still open.
void MagicChooseMagic::onClickList(OvListItemRender* cell) {
  auto* spell = cell ? dynamic_cast<SkillVO*>(cell->getData()) : nullptr;
  if (!spell) return;
  for (int i = 0; i < chosen_->count(); ++i) {
    auto* chosen = chosen_->at<SkillVO>(i);
    if (!sameUnit(chosen, spell)) continue;
    // The chosen object and the row's object can be two copies of one unit, so the flag is cleared
    // on both.
    chosen->selected = false;
    spell->selected = false;
    chosen_->removeAt(i);
    if (owner_) owner_->setList(chosen_.get());
    // Leaving right after removeAt matters, as the loop's index no longer fits the shortened
    // array.
    return;
  }
  if (chosen_->count() >= MagicComposite::kSlots) return;
  spell->selected = true;
  chosen_->add(spell);
  if (owner_) owner_->setList(chosen_.get());
  // The last free place closes the picker; the owner already has the full choice by then.
  if (chosen_->count() == MagicComposite::kSlots) beforeHide();
}

int MagicChooseMagic::getListCnt(const std::string& id) const {
  int count = 0;
  // Adds 1 for each match. Only the subid counts here, so units that differ in EXP are counted
  // together, unlike in sameUnit.
  for (platform::Object* object : *chosen_) count += static_cast<SkillVO*>(object)->subid == id;
  return count;
}

// MagicChooseMagicLIR

bool MagicChooseMagicLIR::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  if (Widget* placeholder = layout->requireChild<Widget>("MagicIcon")) icon_ = OvSkill::create(placeholder);
  name_ = layout->requireChild<OvText>("Word_3");
  mark_ = layout->requireChild<Widget>("Image_11");
  for (const auto& child : layout->getChildren()) {
    // The row itself listens for touches, so its parts must not take them.
    if (auto* widget = dynamic_cast<Widget*>(child.get())) widget->setTouchEnabled(false);
  }
  if (icon_) icon_->setTouchEnabled(false);
  setTouchEnabled(true);
  addTouchEventListener({this, &MagicChooseMagicLIR::onTouch});
  return true;
}

// Null when the row is not in a tile list or the list has a different kind of owner, so callers
// have to test it.
MagicChooseMagic* MagicChooseMagicLIR::picker() const {
  auto* list = dynamic_cast<OvTileList*>(getOwnerList());
  return list ? dynamic_cast<MagicChooseMagic*>(list->owner) : nullptr;
}

void MagicChooseMagicLIR::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* spell = dynamic_cast<SkillVO*>(data);
  if (!spell) return;
  if (icon_) icon_->setVO(spell);
  if (name_) name_->setText(spell->sname);
  updateMark();
}

void MagicChooseMagicLIR::updateMark() {
  MagicChooseMagic* owner = picker();
  // Asked from the picker's choice each time and not remembered, so a row that is given other data
  // shows the right mark.
  if (mark_) mark_->setVisible(owner && owner->isInList(this));
}

void MagicChooseMagicLIR::onTouch(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // onClickList may close the picker, which could release this row; the reference keeps it alive
  // for updateMark.
  const platform::Ref<MagicChooseMagicLIR> keepAlive{this};
  if (MagicChooseMagic* owner = picker()) owner->onClickList(this);
  updateMark();
}
