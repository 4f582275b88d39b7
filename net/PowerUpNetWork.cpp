/*
 * Turns typed calls about cards, items, armies and spells into requests of the game protocol. Each
 * method passes its own qualified name, its values as text and the caller's handlers to the
 * inherited request. The name stands for a row of RequestTable, and the values must follow the
 * order of that row's keys. The compiler checks neither, so a renamed method or a changed
 * parameter order has to be matched in the table. The methods keep no state between calls.
 */
#include "net/PowerUpNetWork.h"

#include "app/base/GameUtils.h"

namespace {

// Makes one value of a whole list, since a row pairs one key with one value: {"12", "15"} becomes
// "12,15". The result is a string even for an empty list, so the value counts as present and its
// pair is not dropped.
std::string ids(const std::vector<std::string>& list) { return GameUtils::join(list, ","); }

}  // namespace

void PowerUpNetWork::cardLevelUp(const std::string& cardId, const ResponseHandler& handler) {
  request("PowerUpNetWork::cardLevelUp", {cardId}, handler);
}

// The cards go out together in one request, as a single joined value, not as one request per card.
void PowerUpNetWork::sellCard(const std::vector<std::string>& cards, const ResponseHandler& handler) {
  request("PowerUpNetWork::sellCard", {ids(cards)}, handler);
}

// Both states of the flag are sent, true as "1" and false as "0". This differs from cardUpgrade,
// where false leaves the pair out.
void PowerUpNetWork::cardEvolution(const std::string& cardId, bool flag, const ResponseHandler& handler) {
  request("PowerUpNetWork::cardEvolution", {cardId, flag ? "1" : "0"}, handler);
}

void PowerUpNetWork::refreshNewSkill(const std::string& cardId, const ResponseHandler& handler) {
  request("PowerUpNetWork::refreshNewSkill", {cardId}, handler);
}

void PowerUpNetWork::cardDecomposition(const std::string& cardId, const ResponseHandler& handler) {
  request("PowerUpNetWork::cardDecomposition", {cardId}, handler);
}

// Numbers are turned into decimal text first, because request takes its values as strings; 10 goes
// out as "10". The amount is not checked here.
void PowerUpNetWork::evolutionMaterialExchange(int amt, const ResponseHandler& handler) {
  request("PowerUpNetWork::evolutionMaterialExchange", {std::to_string(amt)}, handler);
}

void PowerUpNetWork::applyNewSkill(const std::string& cardId, const ResponseHandler& handler) {
  request("PowerUpNetWork::applyNewSkill", {cardId}, handler);
}

void PowerUpNetWork::cardUpgrade(const std::string& cardId1, const std::string& cardId2, const ResponseHandler& handler,
                                 bool guiding) {
  // An empty optional drops the third pair, while an empty string would still count as a value.
  // The "1" is wrapped in std::optional explicitly because a bare literal and std::nullopt have no
  // common type for the conditional.
  request("PowerUpNetWork::cardUpgrade", {cardId1, cardId2, guiding ? std::optional<std::string>("1") : std::nullopt},
          handler);
}

// Both ids are plain strings matched to their keys by position, so exchanging them would compile
// and send a different request.
void PowerUpNetWork::cardQualityPromote(const std::string& cardId1, const std::string& cardId2,
                                        const ResponseHandler& handler) {
  request("PowerUpNetWork::cardQualityPromote", {cardId1, cardId2}, handler);
}

void PowerUpNetWork::cardEvolution2(const std::string& cardId, const ResponseHandler& handler) {
  request("PowerUpNetWork::cardEvolution2", {cardId}, handler);
}

void PowerUpNetWork::cardSkillLvUp(const std::string& cardId, const std::string& skillId,
                                   const ResponseHandler& handler) {
  request("PowerUpNetWork::cardSkillLvUp", {cardId, skillId}, handler);
}

void PowerUpNetWork::addCardLimit(const ResponseHandler& handler) {
  request("PowerUpNetWork::addCardLimit", {}, handler);
}

// The flag is unnamed and goes nowhere: true and false produce the same request with two values.
void PowerUpNetWork::cardReincarnation(const std::string& cardId, const std::string& cardId2, bool,
                                       const ResponseHandler& handler) {
  request("PowerUpNetWork::cardReincarnation", {cardId, cardId2}, handler);
}

// Two values whatever the length of the list: the card itself, then the others joined. With "7"
// and {"8", "9"} they are "7" and "8,9".
void PowerUpNetWork::eatSkill(const std::string& cardId, const std::vector<std::string>& others,
                              const ResponseHandler& handler) {
  request("PowerUpNetWork::eatSkill", {cardId, ids(others)}, handler);
}

void PowerUpNetWork::sellCardDebris(const std::string& templateId, const ResponseHandler& handler) {
  request("PowerUpNetWork::sellCardDebris", {templateId}, handler);
}

// Names include the class, so this request and ItemNetwork::useItem are looked up separately
// although both take a single pid.
void PowerUpNetWork::itemUse(const std::string& pid, const ResponseHandler& handler) {
  request("PowerUpNetWork::itemUse", {pid}, handler);
}

void CardDebrisNetwork::itemList(const ResponseHandler& handler) {
  request("CardDebrisNetwork::itemList", {}, handler);
}

void CardDebrisNetwork::upGrade(const std::string& cardId, const ResponseHandler& handler) {
  request("CardDebrisNetwork::upGrade", {cardId}, handler);
}

// Shares its parameter types with debrisExchange but not its second value: here f follows the
// star, there the amount does.
void CardDebrisNetwork::randomDebrisExchange(int star, int f, const ResponseHandler& handler) {
  request("CardDebrisNetwork::randomDebrisExchange", {std::to_string(star), std::to_string(f)}, handler);
}

void CardDebrisNetwork::debrisExchange(int star, int amt, const ResponseHandler& handler) {
  request("CardDebrisNetwork::debrisExchange", {std::to_string(star), std::to_string(amt)}, handler);
}

void CardDebrisNetwork::specificDebrisExchange(const std::string& templateId, const ResponseHandler& handler) {
  request("CardDebrisNetwork::specificDebrisExchange", {templateId}, handler);
}

void ItemNetwork::useItem(const std::string& pid, const ResponseHandler& handler) {
  request("ItemNetwork::useItem", {pid}, handler);
}

// The amount is passed on unchecked, so keeping to the permitted amounts is up to the caller.
void ItemNetwork::makeEvolutionMeterial(const std::string& itemID, int amt, const ResponseHandler& handler) {
  request("ItemNetwork::makeEvolutionMeterial", {itemID, std::to_string(amt)}, handler);
}

void ArmyNetWork::changeGroup(const std::string& groupId, const ResponseHandler& handler) {
  request("ArmyNetWork::changeGroup", {groupId}, handler);
}

// The two lists arrive in different forms: ucids is joined here, while usids is already one string
// and is passed on untouched, so the caller must bring it in its final form.
void ArmyNetWork::saveConfig(const std::string& groupId, const std::vector<std::string>& ucids,
                             const std::string& usids, const ResponseHandler& handler) {
  request("ArmyNetWork::saveConfig", {groupId, ids(ucids), usids}, handler);
}

// Hands over handlers for transport and JSON failures as well, so the sender can react when
// entering fails. The other requests in this class give only the answer handler.
void AcademyNetWork::enter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                           const RequestErrorHandler& jsonErrorHandler) {
  request("AcademyNetWork::enter", {}, handler, errorHandler, jsonErrorHandler);
}

void AcademyNetWork::visit(const ResponseHandler& handler) { request("AcademyNetWork::visit", {}, handler); }

void AcademyNetWork::exchange(const std::string& sid, const ResponseHandler& handler) {
  request("AcademyNetWork::exchange", {sid}, handler);
}

void AcademyNetWork::collect(const ResponseHandler& handler) { request("AcademyNetWork::collect", {}, handler); }

void AcademyNetWork::enterExchange(const ResponseHandler& handler) {
  request("AcademyNetWork::enterExchange", {}, handler);
}

void AcademyNetWork::onKeyVisit(const ResponseHandler& handler) { request("AcademyNetWork::onKeyVisit", {}, handler); }

// Joins however many entries it is given, for instance {"1", "2", "3", "4"} as "1,2,3,4"; the
// caller has to supply the right number.
void AcademyNetWork::magicComposite(const std::vector<std::string>& m, const ResponseHandler& handler) {
  request("AcademyNetWork::magicComposite", {ids(m)}, handler);
}

void AcademyNetWork::enterMagicStore(const ResponseHandler& handler) {
  request("AcademyNetWork::enterMagicStore", {}, handler);
}

void AcademyNetWork::refreshMagicStore(const ResponseHandler& handler) {
  request("AcademyNetWork::refreshMagicStore", {}, handler);
}

void AcademyNetWork::buyMagic(const std::string& gid, const ResponseHandler& handler) {
  request("AcademyNetWork::buyMagic", {gid}, handler);
}
