/*
 * Turns the record of a finished battle into upload text and computes the digest stored in it.
 */
#include "engine/BattleStatisticsInfo.h"

#include "engine/Md5.h"
#include "engine/Text.h"

namespace {

// Every code is followed by a comma, the last one too.
std::string SpellList(const std::vector<int>& codes) { return codes.empty() ? "" : JoinInts(codes) + ","; }

}  // namespace

std::string BattleStatisticsInfo::Salt() { return OV_BATTLE_SIGN_SALT; }

std::string BattleStatisticsInfo::Digest(int battleId, const std::vector<int>& spellCodes) {
  // Battle 7 with codes 1001 and 2003 hashes "7-", the salt, then "-1001,2003,". With no spells
  // the text ends at the second dash.
  return Md5Hex(std::to_string(battleId) + "-" + Salt() + "-" + SpellList(spellCodes));
}

std::string BattleStatisticsInfo::Serialize() const {
  std::string cardList;
  for (const CardInfo& card : cards) {
    // Two cards give "1,5,9-2,3,4".
    if (!cardList.empty()) cardList += '-';
    cardList += JoinInts({card.id, card.hp, card.maxHp});
  }
  return JsonObjectText()
      .Add("r", rounds)
      .Add("w", winner)
      .Add("spell", SpellList(spellCodes))
      .Add("sc", digest)
      .Add("c", cardList)
      .Text();
}
