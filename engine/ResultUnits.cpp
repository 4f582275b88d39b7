#include "engine/ResultUnits.h"

#include "engine/Card.h"
#include "engine/Text.h"

std::string BaseActionResultUnit::Serialize() const {
  JsonObjectText json;
  json.Add("c", target_).Add("act", action_);
  WriteValues(json);
  return json.Add("n", syncCode_).Text();
}

void BaseActionResultUnit::WriteValues(JsonObjectText& json) const { json.Add("v", value_); }

void ExtraValueUnit::WriteValues(JsonObjectText& json) const { json.Add("v", Value()).Add("bo", extra_); }

void ListValueUnit::WriteValues(JsonObjectText& json) const { json.Add("v", JoinInts(values_)); }

void DeadUnit::WriteValues(JsonObjectText& json) const { json.Add("v", Value()).Add("bo", drop_); }

AddCardUnit::AddCardUnit(const Card& card) : BaseActionResultUnit(card.camp, kAction, 0) {
  std::vector<int> sids;
  for (const Skill* skill : card.HeldSkills()) sids.push_back(skill->SID());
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

void AddCardUnit::WriteValues(JsonObjectText& json) const { json.Add("v", Value()).AddJson("bo", cardJson_); }
