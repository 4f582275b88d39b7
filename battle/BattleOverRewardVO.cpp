/*
 * Turns the answer of a battle into a list of reward objects and later books that list on the
 * player model. transformValueToRewardList does the first half and only reads the model;
 * getAllReward does the second half and changes it. Between the two, findRewardVOInList picks a
 * kind out of the list and getObjectType tells how to draw it. Card EXP gains, and a skill point
 * total the answer leaves out, are worked out from the model as it stands when the answer is read,
 * so the answer has to be read before its rewards are applied.
 */
#include "battle/BattleOverRewardVO.h"

#include <rapidjson/document.h>

#include <vector>

#include "app/base/GameUtils.h"
#include "battle/BattleActionExtraInfo.h"
#include "data/CardFunction.h"
#include "data/CardVO.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/PlayersItemFunction.h"
#include "data/SkillFunction.h"
#include "platform/Log.h"

CardEXPResultLIRVO* CardEXPResultLIRVO::create(int gained, CardVO* card, int warning) {
  CardEXPResultLIRVO* vo = platform::make<CardEXPResultLIRVO>();
  vo->gained = gained;
  vo->setCard(card);
  vo->warning = warning;
  return vo;
}

// Defined here and not in the header, where CardVO is only declared.
CardVO* CardEXPResultLIRVO::getCard() const { return card_.get(); }
void CardEXPResultLIRVO::setCard(CardVO* card) { card_ = platform::Ref<CardVO>(card); }

BattleOverRewardVO* BattleOverRewardVO::create(BattleOverRewardType type, int amount, const std::string& id,
                                               const std::string& extra) {
  BattleOverRewardVO* vo = platform::make<BattleOverRewardVO>();
  vo->type = type;
  vo->amount = amount;
  vo->id = id;
  vo->extra = extra;
  return vo;
}

BattleOverRewardVO* BattleOverRewardVO::create(CardVO* card) {
  // A null card still gives a card reward, with empty id and extra; getAllReward passes over it
  // because getCard is null.
  BattleOverRewardVO* vo = create(kBattleRewardCard, 1, card ? card->cid : "", card ? card->ucid : "");
  vo->setCard(card);
  return vo;
}

BattleOverRewardVO* BattleOverRewardVO::create(platform::Array* cardExp) {
  // The amount stays 0, since each gain sits in its own cell of the list.
  BattleOverRewardVO* vo = create(kBattleRewardCardEXP, 0, "", "");
  vo->setCardExp(cardExp);
  return vo;
}

BattleOverRewardVO* BattleOverRewardVO::createCard(const std::string& id, const std::string& extra) {
  return create(kBattleRewardCard, 1, id, extra);
}

namespace {

constexpr int kObjectScore = 14;

int intOf(const rapidjson::Value& answer, const char* key) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, key));
}
std::string textOf(const rapidjson::Value& answer, const char* key) {
  const rapidjson::Value& value = GameUtils::SafeGetValue(answer, key);
  return value.IsNull() ? std::string() : GameUtils::SafeGetString(value);
}
const rapidjson::Value& arrayOf(const rapidjson::Value& answer, const char* key) {
  // Static because a reference to it is returned and the callers loop over it afterwards. A value
  // that is not an array counts as an empty list, so the loops below need no check of their own.
  static const rapidjson::Value empty(rapidjson::kArrayType);
  const rapidjson::Value& value = GameUtils::SafeGetValue(answer, key);
  return value.IsArray() ? value : empty;
}

void addAmount(platform::Array* list, BattleOverRewardType type, const rapidjson::Value& answer, const char* key) {
  const int amount = intOf(answer, key);
  if (amount > 0) list->add(BattleOverRewardVO::create(type, amount, "", ""));
}

}  // namespace

void BattleOverRewardVO::transformValueToRewardList(BattleActionExtraInfo* answer, platform::Array* list) {
  if (!answer) return;
  rapidjson::Document json;
  // The document owns the memory of the values written into it and ends with this function. The
  // overload called next copies texts into strings, so no reward points back into it.
  answer->transform2Json(json.GetAllocator(), json);
  transformValueToRewardList(static_cast<const rapidjson::Value&>(json), list);
}

void BattleOverRewardVO::transformValueToRewardList(const rapidjson::Value& answer, platform::Array* list) {
  if (!list || !answer.IsObject()) return;
  addAmount(list, kBattleRewardGold, answer, "addGold");
  addAmount(list, kBattleRewardEXP, answer, "addEXP");
  // This reward carries a total besides the gain, because getAllReward sets the total and does not
  // add the gain. With 40 points held, addSpoint 5 and no spoint, the total is 45.
  if (const int points = intOf(answer, "addSpoint"); points > 0) {
    BattleOverRewardVO* reward = create(kBattleRewardCardSkillPoint, points, "", "");
    // Without the new total the points are added to what the player has: a total read as 0 would take them all.
    reward->total = GameUtils::SafeFindInt(answer, "spoint")
                        .value_or(GameModel::getInstance()->getPlayer()->getCardSkillPoint() + points);
    list->add(reward);
  }
  addAmount(list, kBattleRewardFriendshipPoint, answer, "addFpoint");
  addAmount(list, kBattleRewardResultStar, answer, "resultStar");

  for (const rapidjson::Value& entry : arrayOf(answer, "nc").GetArray()) {
    CardVO* card = CardVO::create(textOf(entry, "cid"));
    if (!card) {
      platform::logError("BattleOverRewardVO: new card %s has no template", textOf(entry, "cid").c_str());
      continue;
    }
    card->star = intOf(entry, "star");
    card->ucid = textOf(entry, "ucid");
    card->setQuality(intOf(entry, "pinzhi"));
    // Comes after ucid is filled in: create copies cid and ucid from the card into id and extra,
    // and a later change of the card would not reach them.
    list->add(create(card));
  }
  for (const rapidjson::Value& entry : arrayOf(answer, "ns").GetArray()) {
    // The test for an amount above 0 belongs to addAmount; a spell entry is added whatever its
    // amount, and so is an item entry below.
    list->add(create(kBattleRewardMagic, intOf(entry, "amt"), textOf(entry, "subid"), ""));
  }
  const rapidjson::Value& cardExp = arrayOf(answer, "c");
  if (!cardExp.Empty()) {
    platform::Array* cells = platform::Array::create();
    for (const rapidjson::Value& entry : cardExp.GetArray()) {
      // A card the player no longer has gains nothing that could be shown.
      // Nor does one whose new EXP the answer leaves out: read as 0 it would take the card's EXP away.
      CardVO* card = CardFunction::getInstance()->GetCardByInstanceID(textOf(entry, "ucid"));
      const std::optional<int> exp = GameUtils::SafeFindInt(entry, "cEXP");
      if (!card || !exp) continue;
      // The answer gives the card's new EXP, not the gain: a card at 120 with cEXP 150 gets a cell
      // with gained 30. Cloning keeps the cell's card unchanged when getAllReward raises the
      // player's own card.
      cells->add(CardEXPResultLIRVO::create(*exp - card->cEXP, card->clone(), intOf(entry, "warning")));
    }
    // One reward holds all the cells. If each entry was skipped, it is still added, with an empty
    // list.
    list->add(create(cells));
  }
  addAmount(list, kBattleRewardDiamond, answer, "addDiamond");
  addAmount(list, kBattleRewardStone, answer, "addStone");
  addAmount(list, kBattleRewardScore, answer, "addScore");
  for (const rapidjson::Value& entry : arrayOf(answer, "items").GetArray()) {
    // The itemID goes into id and the pid into extra; getAllReward passes them on with extra
    // first.
    list->add(create(kBattleRewardItem, intOf(entry, "addAmt"), textOf(entry, "itemID"), textOf(entry, "pid")));
  }
}

// Gives the first match in list order, so of two new cards only the earlier one is found. Elements
// of another class are passed over.
BattleOverRewardVO* BattleOverRewardVO::findRewardVOInList(BattleOverRewardType type, platform::Array* list) {
  if (!list) return nullptr;
  for (const auto& element : *list) {
    auto* reward = dynamic_cast<BattleOverRewardVO*>(element.get());
    if (reward && reward->type == type) return reward;
  }
  return nullptr;
}

// Nothing marks a reward as applied, so a second call with the same list goes through all of it
// again.
void BattleOverRewardVO::getAllReward(platform::Array* list) {
  if (!list) return;
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  CardFunction* cards = CardFunction::getInstance();
  // Applying a reward posts notifications whose observers may change the list: walk a copy.
  const std::vector<platform::Ref<platform::Object>> rewards(list->begin(), list->end());
  // The copied references also keep each reward alive while it is being applied, even if an
  // observer empties the list meanwhile.
  for (const auto& element : rewards) {
    auto* reward = dynamic_cast<BattleOverRewardVO*>(element.get());
    if (!reward) continue;
    switch (reward->type) {
      case kBattleRewardGold: player->AddGold(reward->amount); break;
      case kBattleRewardEXP: player->AddEXP(reward->amount, true); break;
      case kBattleRewardCard:
        // A card reward made from a template alone has nothing to add yet.
        if (reward->getCard()) cards->AddNewCard(reward->getCard());
        break;
      case kBattleRewardMagic: SkillFunction::getInstance()->addMagic(reward->id, reward->amount); break;
      case kBattleRewardDiamond: player->AddDiamond(reward->amount); break;
      case kBattleRewardCardEXP:
        if (platform::Array* cells = reward->getCardExp()) {
          for (const auto& object : *cells) {
            auto* cell = dynamic_cast<CardEXPResultLIRVO*>(object.get());
            // The cell holds a clone, so the player's own card is looked up again by its ucid. A
            // card that has left the collection since the answer was read is skipped.
            CardVO* card = cell && cell->getCard() ? cards->GetCardByInstanceID(cell->getCard()->ucid) : nullptr;
            if (card) card->addExp(cell->gained);
          }
        }
        break;
      case kBattleRewardCardSkillPoint: player->setCardSkillPoint(reward->total); break;
      case kBattleRewardFriendshipPoint: player->AddFP(reward->amount); break;
      case kBattleRewardStone: player->AddStone(reward->amount); break;
      case kBattleRewardItem:
        PlayersItemFunction::getInstance()->addItemCount(reward->extra, reward->amount, reward->id);
        break;
      // These two kinds change nothing in the player model. They are named so that the switch
      // covers each enumerator without a default, which lets a compiler point out a kind added
      // later.
      case kBattleRewardResultStar:
      case kBattleRewardScore: break;
    }
  }
}

int BattleOverRewardVO::getObjectType() const {
  switch (type) {
    case kBattleRewardGold: return kObjectGold;
    case kBattleRewardEXP: return kObjectEXP;
    case kBattleRewardCard: return kObjectCard;
    case kBattleRewardMagic: return kObjectMagic;
    case kBattleRewardDiamond: return kObjectDiamond;
    case kBattleRewardResultStar: return kObjectNone;
    case kBattleRewardCardEXP: return kObjectCardEXP;
    case kBattleRewardCardSkillPoint: return kObjectSkillPoint;
    case kBattleRewardScore: return kObjectScore;  // no item kind of its own in the model
    case kBattleRewardFriendshipPoint: return kObjectFriendshipPoint;
    case kBattleRewardStone: return kObjectStone;
    case kBattleRewardItem: return kObjectItem;
  }
  // Reached only when type holds a number outside the enumerators, for example after a cast.
  return kObjectNone;
}

CardVO* BattleOverRewardVO::getCard() const { return card_.get(); }
void BattleOverRewardVO::setCard(CardVO* card) { card_ = platform::Ref<CardVO>(card); }
platform::Array* BattleOverRewardVO::getCardExp() const { return cardExp_.get(); }
void BattleOverRewardVO::setCardExp(platform::Array* cardExp) { cardExp_ = platform::Ref<platform::Array>(cardExp); }
