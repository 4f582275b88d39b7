#include "engine/JsonForBattle.h"

#include "engine/JsonExtend.h"
#include "engine/Text.h"

namespace {

// These two call `visit(key, field)` for every plain field, which serves reading and writing alike.

void VisitCard(auto& card, auto visit) {
  visit("cid", card.cid);
  visit("ucid", card.ucid);
  visit("uid", card.uid);
  visit("level", card.level);
  visit("index", card.index);
  visit("pinzhi", card.pinzhi);
  visit("qianghua", card.qianghua);
  visit("star", card.star);
  visit("hp", card.hp);
  visit("hpLimit", card.hpLimit);
  visit("atk", card.atk);
  visit("open", card.open);
  visit("skill", card.skill);
  visit("drop", card.drop);
}

void VisitBattle(auto& battle, auto visit) {
  visit("bid", battle.bid);
  visit("btype", battle.btype);
  visit("auid", battle.auid);
  visit("duid", battle.duid);
  visit("apic", battle.apic);
  visit("dpic", battle.dpic);
  visit("alevel", battle.alevel);
  visit("dlevel", battle.dlevel);
  visit("aname", battle.aname);
  visit("dname", battle.dname);
}

struct ReadFrom {
  void operator()(const char* key, int& field) const { field = JsonExtend::SafeGetInt(object[key]); }
  void operator()(const char* key, std::string& field) const { field = JsonExtend::SafeGetString(object[key]); }

  const Json::Value& object;
};

auto WriteTo(JsonObjectText& json) {
  return [&json](const char* key, const auto& field) { json.Add(key, field); };
}

const Json::Value& ArrayOrNothing(const Json::Value& value) {
  return value.isArray() ? value : Json::Value::nullSingleton();
}

template <class TextOf>
std::string ArrayText(size_t size, TextOf textOf) {
  std::string text = "[";
  for (size_t i = 0; i < size; ++i) text.append(i > 0 ? "," : "").append(textOf(i));
  return text + "]";
}

}  // namespace

std::string JsonForCard::Serilize() const {
  JsonObjectText json;
  VisitCard(*this, WriteTo(json));
  return json.Text();
}

void JsonForCard::Deserilize(const std::string& text) { Deserilize(JsonExtend::ParseObject(text)); }

void JsonForCard::Deserilize(const Json::Value& object) { VisitCard(*this, ReadFrom{object}); }

std::string JsonForBattle::Serilize() const {
  const auto spell = [&](size_t i) {
    return std::string("[").append(JoinInts({LeadingInt(spellCodes[i]), LeadingInt(spellUses[i])})).append("]");
  };
  JsonObjectText json;
  VisitBattle(*this, WriteTo(json));
  return json.AddJson("askill", ArrayText(spellCodes.size(), spell))
      .AddJson("data", ArrayText(cards.size(), [&](size_t i) { return cards[i].Serilize(); }))
      .Add("map", map)
      .Text();
}

void JsonForBattle::Deserilize(const std::string& text) {
  const Json::Value root = JsonExtend::ParseObject(text);
  *this = {};
  VisitBattle(*this, ReadFrom{root});
  defenderId = JsonExtend::SafeGetInt(root["duid"]);
  if (root["map"].isString()) map = root["map"].asString();
  for (const Json::Value& pair : ArrayOrNothing(root["askill"])) {
    if (!pair.isArray()) continue;
    spellCodes.push_back(JsonExtend::SafeGetString(pair[0]));
    spellUses.push_back(JsonExtend::SafeGetString(pair[1]));
  }
  for (const Json::Value& card : ArrayOrNothing(root["data"])) {
    if (card.isObject()) cards.emplace_back().Deserilize(card);
  }
}
