/*
 * Writes the units of a battle's result as JSON. Serialize fixes the frame, with target and action
 * first and the sync code last, and calls the virtual WriteValues in between, so a unit type
 * changes only its own values by overriding that one method.
 */
#include "engine/ResultUnits.h"

#include <vector>

#include "engine/Card.h"
#include "engine/Text.h"

std::string BaseActionResultUnit::Serialize() const {
  JsonObjectText json;
  json.Add("c", Target()).Add("act", Action());
  WriteValues(json);
  return json.Add("n", syncCode_).Text();
}

void BaseActionResultUnit::WriteValues(JsonObjectText& json) const { json.Add("v", Value()); }

void ExtraValueUnit::WriteValues(JsonObjectText& json) const { json.Add("v", Value()).Add("bo", extra_); }

// The text takes the place of the number under "v"; Value() is not written for these units.
void TextValueUnit::WriteValues(JsonObjectText& json) const { json.Add("v", text_); }

// Packs three numbers into the one text value, in the order hit points, attack, cell index.
AliveUnit::AliveUnit(int card, int hp, int attack, int cell, int syncCode)
    : TextValueUnit(card, kAction, JoinInts({hp, attack, cell}), syncCode) {}

void DeadUnit::WriteValues(JsonObjectText& json) const { json.Add("v", Value()).Add("bo", drop_); }

AddCardUnit::AddCardUnit(int target, const Card& card, int syncCode)
    : BaseActionResultUnit(target, kAction, 0, syncCode) {
  std::vector<int> sids;
  for (const Skill* skill : card.HeldSkills()) sids.push_back(skill->SID());
  // The card is turned into text at construction, so the unit shows it as it was at that moment,
  // whatever happens to it before Serialize runs. No reference to the card is kept for this.
  cardJson_ = JsonObjectText()
                  .Add("ucid", card.id)
                  .Add("uid", card.side)
                  .Add("cid", card.cid)
                  .Add("hp", card.hp)
                  .Add("atk", card.Attack())
                  .Add("open", card.faceUp ? 1 : 0)
                  .Add("level", card.level)
                  .Add("index", card.GetLocation().Index())
                  .Add("skills", JoinInts(sids))
                  .Add("pinzhi", card.pinzhi)
                  .Add("qianghua", card.qianghua)
                  .Add("drop", "")
                  .Text();
}

// cardJson_ is already finished JSON, so it goes in through AddJson as an object and not as a
// text.
void AddCardUnit::WriteValues(JsonObjectText& json) const { json.Add("v", Value()).AddJson("bo", cardJson_); }
