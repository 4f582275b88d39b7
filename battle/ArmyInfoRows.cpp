/*
 * Draws the rows of the army overlay's lists and keeps them in step with their entries. An entry
 * announces a change of its dead or selected state, and the row showing it listens and redraws its
 * marks, so whoever changes an entry need not know the row. setData moves that listening from the
 * old entry to the new one. A finished touch on a filled row goes back out as a list event. Detail
 * rows listen to nothing: they load a layout for their type and fill its labels once per setData.
 */
#include "battle/ArmyInfoRows.h"

#include "data/tables/DataManager.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::Label;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// A label that is not found is skipped, so the row still fills the others.
void setLabel(Widget* root, const char* name, const std::string& text) {
  if (auto* label = root->requireChild<Label>(name)) label->setText(text);
}

}  // namespace

// The field is stored before the announcement because listeners read the state back through the
// getter. Setting the same value again stays silent, so callers may repeat it freely.
void ArmyInfoElementLIRVO::setIsSelected(bool selected) {
  if (isSelected_ == selected) return;
  isSelected_ = selected;
  excutePropertyChange(kIsSelected);
}

// Follows the same order as setIsSelected: store first, then announce, since showMarks asks
// getIsDead for the new value.
void ArmyInfoCardLIRVO::setIsDead(bool dead) {
  if (isDead_ == dead) return;
  isDead_ = dead;
  excutePropertyChange(kIsDead);
}

ArmyInfoMagicLIRVO* ArmyInfoMagicLIRVO::create(SkillVO* spell) {
  auto* entry = platform::make<ArmyInfoMagicLIRVO>();
  entry->spell = spell;
  return entry;
}

ArmyDetailListData* ArmyDetailListData::create(int type) {
  auto* data = platform::make<ArmyDetailListData>();
  data->type = type;
  return data;
}

// ArmyInfoCardLIR

ArmyInfoCardLIR::~ArmyInfoCardLIR() { stopListening(); }

// Fails only when the base or the layout file fails. The icon and both marks may stay null, which
// is why the other methods test them before use.
bool ArmyInfoCardLIR::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  if (Widget* placeholder = layout->requireChild<Widget>("Icon")) {
    icon_ = OvCard::create(CARD_SIZE::kMedium, placeholder);
    // The touch listener is set once here and outlives changes of data; onIconTouch looks up the
    // current entry when the touch comes.
    if (icon_) icon_->addTouchEventListener({this, &ArmyInfoCardLIR::onIconTouch});
  }
  deadMark_ = layout->requireChild<Widget>("DeadMark");
  selectedIndicator_ = layout->requireChild<Widget>("SelectedIndicator");
  // Brings both marks to a defined state before the first setData; without an entry they are
  // hidden.
  showMarks();
  return true;
}

// Must run before the row takes other data and before it is destroyed, or the old entry would go
// on calling this row. The entry is held weakly, so one that is already gone is skipped. Calling
// this twice does no harm, as the pointer is cleared.
void ArmyInfoCardLIR::stopListening() {
  if (ArmyInfoCardLIRVO* old = listenedTo_.get())
    old->removePropertyChangeListener({this, &ArmyInfoCardLIR::onEntryChanged});
  listenedTo_ = nullptr;
}

// Data that is null or of another type gives a null entry: the row then listens to nothing, shows
// no card and hides its marks.
void ArmyInfoCardLIR::setData(platform::Object* data) {
  stopListening();
  OvListItemRender::setData(data);
  ArmyInfoCardLIRVO* vo = entry();
  CardVO* card = vo ? vo->card.get() : nullptr;
  if (vo) {
    listenedTo_ = vo;
    vo->addPropertyChangeListener({this, &ArmyInfoCardLIR::onEntryChanged});
  }
  if (icon_) {
    icon_->setVO(card);
    // An empty position takes no touches; this is set each time because a row can go from filled
    // to empty and back.
    icon_->setTouchEnabled(card != nullptr);
  }
  // The entry may have been marked before this row began to listen, so its present state is read
  // once here.
  showMarks();
}

void ArmyInfoCardLIR::onEntryChanged(const std::string& property) {
  if (property == ArmyInfoCardLIRVO::kIsDead || property == ArmyInfoElementLIRVO::kIsSelected) showMarks();
}

// Reads the whole state afresh instead of taking the changed value, so it serves for init, new
// data and both properties alike.
void ArmyInfoCardLIR::showMarks() {
  const ArmyInfoCardLIRVO* vo = entry();
  if (deadMark_) deadMark_->setVisible(vo && vo->getIsDead());
  if (selectedIndicator_) selectedIndicator_->setVisible(vo && vo->getIsSelected());
}

// Reacts to the end of a touch alone, so one tap raises one event. The card is tested again
// because the entry's card can be changed without a setData that would switch touches off.
void ArmyInfoCardLIR::onIconTouch(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  const ArmyInfoCardLIRVO* vo = entry();
  if (vo && vo->card) excuteListElemEvent(kClickEvent);
}

// ArmyInfoMagicLIR

ArmyInfoMagicLIR::~ArmyInfoMagicLIR() { stopListening(); }

bool ArmyInfoMagicLIR::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  if (Widget* placeholder = layout->requireChild<Widget>("Icon")) {
    icon_ = OvSkill::create(placeholder);
    if (icon_) {
      // Touches stay on even for a row without a spell; onIconTouch filters those out.
      icon_->setTouchEnabled(true);
      icon_->addTouchEventListener({this, &ArmyInfoMagicLIR::onIconTouch});
    }
  }
  name_ = layout->requireChild<OvText>("NameTF");
  selectedIndicator_ = layout->requireChild<Widget>("SelectedIndicator");
  if (selectedIndicator_) selectedIndicator_->setVisible(false);
  return true;
}

void ArmyInfoMagicLIR::stopListening() {
  if (ArmyInfoMagicLIRVO* old = listenedTo_.get()) {
    old->removePropertyChangeListener({this, &ArmyInfoMagicLIR::onEntryChanged});
  }
  listenedTo_ = nullptr;
}

// The same sequence as in the card row: stop listening, store the data, listen to the new entry,
// then redraw. A missing spell clears the name, so nothing of the previous entry remains.
void ArmyInfoMagicLIR::setData(platform::Object* data) {
  stopListening();
  OvListItemRender::setData(data);
  ArmyInfoMagicLIRVO* vo = entry();
  SkillVO* spell = vo ? vo->spell.get() : nullptr;
  if (vo) {
    listenedTo_ = vo;
    vo->addPropertyChangeListener({this, &ArmyInfoMagicLIR::onEntryChanged});
  }
  if (icon_) icon_->setVO(spell);
  if (name_) name_->setText(spell ? spell->sname : "");
  // Called as if the selection had just changed, to bring the indicator in line with an entry that
  // was selected earlier.
  onEntryChanged(ArmyInfoElementLIRVO::kIsSelected);
}

void ArmyInfoMagicLIR::onEntryChanged(const std::string& property) {
  if (property != ArmyInfoElementLIRVO::kIsSelected || !selectedIndicator_) return;
  const ArmyInfoMagicLIRVO* vo = entry();
  selectedIndicator_->setVisible(vo && vo->getIsSelected());
}

void ArmyInfoMagicLIR::onIconTouch(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  const ArmyInfoMagicLIRVO* vo = entry();
  if (vo && vo->spell) excuteListElemEvent(kClickEvent);
}

// ArmyDetailListItemRender

std::string ArmyDetailListItemRender::layoutFile(int type) {
  // The type is a plain int, so values outside the enum can arrive here; they fall to the default,
  // and setData then shows an empty row.
  switch (type) {
    case ArmyDetailListData::kCardBasic: return "_armyDetailBasicInfo.json";
    case ArmyDetailListData::kCardSkill: return "_armyDetailCardSkill.json";
    case ArmyDetailListData::kMagic: return "_armyDetailMagic.json";
    case ArmyDetailListData::kCardBuffs: return "_armyDetailCardBuff.json";
    default: return "";
  }
}

std::string ArmyDetailListItemRender::buffText(const CardVO* card) {
  std::string text;
  if (!card) return text;
  const DataManager* data = DataManager::getInstance();
  // Two buffs named Burn and Slow with durations 2 and 1 give "Burn(2)Slow(1)". A buff whose skill
  // is not found keeps its duration and loses its name, as in "(2)".
  for (const auto& held : *card->getBuffs()) {
    const auto* buff = static_cast<const CardBuffData*>(held.get());
    const SkillBaseVO* base = data->getSkillBaseByTypeForRead(buff->skillId);
    text += (base ? base->sname : "") + "(" + std::to_string(buff->duration) + ")";
  }
  return text;
}

void ArmyDetailListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  // The previous layout is dropped first, since the next type may need another one and
  // addWidgetFromFile would put it beside the old.
  removeAllChildren();
  const auto* row = dynamic_cast<ArmyDetailListData*>(data);
  const std::string file = row ? layoutFile(row->type) : "";
  // Covers null data, data of another class and an unknown type at once; the row shrinks to no
  // size. Past this point row cannot be null, because a file name is found only for a row.
  if (file.empty()) {
    setSize({});
    return;
  }
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, file);
  if (!layout) return;
  // Which of the two is set depends on the type: showDetails gives basic and buff rows a card, and
  // skill and spell rows a skill. Each label therefore allows for null and is then emptied.
  const CardVO* card = row->getCard();
  const SkillVO* skill = row->getSkill();
  switch (row->type) {
    case ArmyDetailListData::kCardBasic:
      setLabel(layout, "NameTF", card ? card->getFullName() : "");
      setLabel(layout, "LvTF", card ? std::to_string(card->getLevel()) : "");
      setLabel(layout, "ATKTF", card ? std::to_string(card->getMaxAttack()) : "");
      setLabel(layout, "HPTF", card ? std::to_string(card->getMaxHp()) : "");
      break;
    case ArmyDetailListData::kCardSkill:
      setLabel(layout, "SkillNameTF", skill ? skill->sname : "");
      setLabel(layout, "SkillDesTF", skill ? skill->desc : "");
      break;
    case ArmyDetailListData::kMagic:
      setLabel(layout, "MagicNameTF", skill ? skill->sname : "");
      setLabel(layout, "MagicLvTF", "");
      setLabel(layout, "CDTF", "0");
      setLabel(layout, "MagicDesTF", skill ? skill->desc : "");
      break;
    case ArmyDetailListData::kCardBuffs: setLabel(layout, "BuffTF", buffText(card)); break;
    default: break;
  }
}
