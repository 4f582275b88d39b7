/*
 * Sends the friend, menu and arena requests. The methods hold no state: they pass their values to
 * the inherited request, which encodes them unless the row asks for raw values, adds the keys and
 * hands the query to the shared envelope. Non-silent requests leave one at a time, the next one
 * only after the handler of the one before has returned.
 */
#include "net/FriendNetWork.h"

void FriendNetWork::getFriendInfo(const ResponseHandler& handler) {
  request("FriendNetWork::getFriendInfo", {}, handler);
}

void FriendNetWork::getFriendNotification(const ResponseHandler& handler) {
  request("FriendNetWork::getFriendNotification", {}, handler);
}

void FriendNetWork::searchFriend(const std::string& name, const ResponseHandler& handler) {
  // With encoding on, the name "Tom & Al" goes out as "Tom+%26+Al", so its "&" does not end the
  // pair.
  request("FriendNetWork::searchFriend", {name}, handler);
}

void FriendNetWork::sendFriendRequest(const std::string& uid, const ResponseHandler& handler) {
  // This method and those down to getFriendCard send just the uid. The quoted name alone picks the
  // action, so a copied line that keeps the old name would send the wrong request.
  request("FriendNetWork::sendFriendRequest", {uid}, handler);
}

void FriendNetWork::agreeFriendRequest(const std::string& uid, const ResponseHandler& handler) {
  request("FriendNetWork::agreeFriendRequest", {uid}, handler);
}

void FriendNetWork::refuseFriendRequest(const std::string& uid, const ResponseHandler& handler) {
  request("FriendNetWork::refuseFriendRequest", {uid}, handler);
}

void FriendNetWork::givePresent(const std::string& uid, const ResponseHandler& handler) {
  request("FriendNetWork::givePresent", {uid}, handler);
}

void FriendNetWork::getGift(const std::string& uid, const ResponseHandler& handler) {
  request("FriendNetWork::getGift", {uid}, handler);
}

void FriendNetWork::breakWithFriend(const std::string& uid, const ResponseHandler& handler) {
  request("FriendNetWork::breakWithFriend", {uid}, handler);
}

void FriendNetWork::getFriendCard(const std::string& uid, const ResponseHandler& handler) {
  request("FriendNetWork::getFriendCard", {uid}, handler);
}

void MenuNetWork::enterMail(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                            const RequestErrorHandler& jsonErrorHandler) {
  // A non-silent request that fails in transport stays at the head of the queue behind a retry
  // alert, and errorHandler is not called for it.
  request("MenuNetWork::enterMail", {}, handler, errorHandler, jsonErrorHandler);
}

void MenuNetWork::deleteMail(int id, const ResponseHandler& handler) {
  // The id travels in the query, which comes back to the handler, so nothing has to remember it
  // here: 12 returns as the text "12".
  request("MenuNetWork::deleteMail", {std::to_string(id)}, handler);
}

void MenuNetWork::sendUserAppeal(const std::string& title, const std::string& text, const ResponseHandler& handler) {
  // Both values are strings, so neither the compiler nor the count check would notice a swap.
  request("MenuNetWork::sendUserAppeal", {title, text}, handler);
}

void MenuNetWork::getCardIllustration(const ResponseHandler& handler) {
  request("MenuNetWork::getCardIllustration", {}, handler);
}

void MenuNetWork::getSkillIllustration(const ResponseHandler& handler) {
  request("MenuNetWork::getSkillIllustration", {}, handler);
}

void MenuNetWork::changeIcon(const std::string& icon, const ResponseHandler& handler) {
  request("MenuNetWork::changeIcon", {icon}, handler);
}

void PVPNetWork::enterRankBattle(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                                 const RequestErrorHandler& jsonErrorHandler) {
  request("PVPNetWork::enterRankBattle", {}, handler, errorHandler, jsonErrorHandler);
}

void PVPNetWork::enterBattleRecord(const ResponseHandler& handler) {
  request("PVPNetWork::enterBattleRecord", {}, handler);
}

void PVPNetWork::enterRankBoard(const ResponseHandler& handler) { request("PVPNetWork::enterRankBoard", {}, handler); }

void PVPNetWork::buyRankTimes(int n, const ResponseHandler& handler) {
  // The handler runs for a refusal as well: an answer counts as usable when its status is an
  // integer, whatever its value, so the handler has to look at it.
  request("PVPNetWork::buyRankTimes", {std::to_string(n)}, handler);
}

void PVPNetWork::enterFreeChallenge(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                                    const RequestErrorHandler& jsonErrorHandler) {
  // jsonErrorHandler is called before the request leaves the tables, so a resend from inside it is
  // dropped.
  request("PVPNetWork::enterFreeChallenge", {}, handler, errorHandler, jsonErrorHandler);
}

void PVPNetWork::refreshFreeChallenge(const ResponseHandler& handler) {
  request("PVPNetWork::refreshFreeChallenge", {}, handler);
}

void PVPNetWork::enterFreeBattleRecord(const ResponseHandler& handler) {
  request("PVPNetWork::enterFreeBattleRecord", {}, handler);
}

void PVPNetWork::enterFreeBattleExchange(const ResponseHandler& handler) {
  request("PVPNetWork::enterFreeBattleExchange", {}, handler);
}

void PVPNetWork::freeBattleExchange(const std::string& id, const ResponseHandler& handler) {
  // The id is text already and goes on without conversion, unlike the number in deleteMail.
  request("PVPNetWork::freeBattleExchange", {id}, handler);
}

void PVPNetWork::buyFreeTimes(int n, const ResponseHandler& handler) {
  request("PVPNetWork::buyFreeTimes", {std::to_string(n)}, handler);
}
