/*
 * Sends the requests of the shops, rewards, activities, events and mining by naming a RequestTable
 * row and filling in its values. Values are matched to the row's keys by position, so their order
 * in the braces counts, not the order of the parameters. Calls that load information may also
 * carry failure handlers; the others give only the answer handler. The methods hold no state and
 * check no ranges, which leaves valid indexes and ids to the caller. The one exception to sending
 * is getGoodsID, which reads a query instead.
 */
#include "net/StoreNetWork.h"

// The value is fixed at "1", so the caller has nothing to choose.
void StoreNetWork::buyAP(const ResponseHandler& handler) { request("StoreNetWork::buyAP", {"1"}, handler); }

// A separate request from purchaseCards, with its own name in the table. The kind is a number here
// and becomes text, 3 going out as "3", whereas purchaseCards passes its string on unchanged.
void StoreNetWork::purchaseCardsNew(int t, const ResponseHandler& handler) {
  request("StoreNetWork::purchaseCardsNew", {std::to_string(t)}, handler);
}

void StoreNetWork::purchaseCards(const std::string& t, const ResponseHandler& handler) {
  request("StoreNetWork::purchaseCards", {t}, handler);
}

// The receipt is handed on exactly as received. How it travels, such as in the body, is decided by
// the options of the table row and not here.
void StoreNetWork::buyProduct(const std::string& receipt, const ResponseHandler& handler) {
  request("StoreNetWork::buyProduct", {receipt}, handler);
}

void StoreNetWork::getProductList(const ResponseHandler& handler) {
  request("StoreNetWork::getProductList", {}, handler);
}

// NetConnection calls one of the three handlers for an outcome. The two failure handlers have the
// same type, so swapping them would compile but report a transport failure as a JSON failure and
// the other way round.
void StoreNetWork::newStoreGetStoreInfo(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                                        const RequestErrorHandler& jsonErrorHandler) {
  request("StoreNetWork::newStoreGetStoreInfo", {}, handler, errorHandler, jsonErrorHandler);
}

void StoreNetWork::newStoreRefreshStore(const ResponseHandler& handler) {
  request("StoreNetWork::newStoreRefreshStore", {}, handler);
}

void StoreNetWork::newStorePurchaseGoods(const std::string& gid, const ResponseHandler& handler) {
  request("StoreNetWork::newStorePurchaseGoods", {gid}, handler);
}

void StoreNetWork::getCardStoreInfo(const ResponseHandler& handler) {
  request("StoreNetWork::getCardStoreInfo", {}, handler);
}

void StoreNetWork::getPrice(const ResponseHandler& handler) { request("StoreNetWork::getPrice", {}, handler); }

// The values stand in the opposite order to the parameters, because the row's keys expect the
// purchase text first and the product id second. Both are strings, so the compiler would not
// notice if they were put back in parameter order.
void StoreNetWork::googlePay(const std::string& productId, const std::string& purchaseJson,
                             const ResponseHandler& handler) {
  request("StoreNetWork::googlePay", {purchaseJson, productId}, handler);
}

void ActivityNetWork::getEventAnnouncement(const ResponseHandler& handler) {
  request("ActivityNetWork::getEventAnnouncement", {}, handler);
}

// Takes failure handlers, unlike levelGet, so the sender learns when this information could not be
// loaded.
void ActivityNetWork::levelEnter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                                 const RequestErrorHandler& jsonErrorHandler) {
  request("ActivityNetWork::levelEnter", {}, handler, errorHandler, jsonErrorHandler);
}

void ActivityNetWork::levelGet(int l, const ResponseHandler& handler) {
  request("ActivityNetWork::levelGet", {std::to_string(l)}, handler);
}

void ActivityNetWork::signInEnter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                                  const RequestErrorHandler& jsonErrorHandler) {
  request("ActivityNetWork::signInEnter", {}, handler, errorHandler, jsonErrorHandler);
}

void ActivityNetWork::signIn(const ResponseHandler& handler) { request("ActivityNetWork::signIn", {}, handler); }

void ActivityNetWork::chargeEnter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                                  const RequestErrorHandler& jsonErrorHandler) {
  request("ActivityNetWork::chargeEnter", {}, handler, errorHandler, jsonErrorHandler);
}

// The index is sent as it comes, without an offset; 0 goes out as "0".
void ActivityNetWork::chargeGet(int index, const ResponseHandler& handler) {
  request("ActivityNetWork::chargeGet", {std::to_string(index)}, handler);
}

void ExcitingActivitiesNetWork::enterExcAct(const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::enterExcAct", {}, handler);
}

void ExcitingActivitiesNetWork::getVipPackageInfo(const ResponseHandler& handler,
                                                  const RequestErrorHandler& errorHandler,
                                                  const RequestErrorHandler& jsonErrorHandler) {
  request("ExcitingActivitiesNetWork::getVipPackageInfo", {}, handler, errorHandler, jsonErrorHandler);
}

// The handler comes first here, unlike in most methods of this class that take a value. The
// package is already text and is not converted.
void ExcitingActivitiesNetWork::buyVipPackage(const ResponseHandler& handler, const std::string& vip) {
  request("ExcitingActivitiesNetWork::buyVipPackage", {vip}, handler);
}

void ExcitingActivitiesNetWork::enterDragon(const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::enterDragon", {}, handler);
}

// f is sent in both cases: 0 becomes the text "0" and keeps its pair, since only a value left out
// drops one. Repeating a hit after the alert is therefore a new call with 1, made by the caller.
void ExcitingActivitiesNetWork::hitDragon(const ResponseHandler& handler, int f) {
  request("ExcitingActivitiesNetWork::hitDragon", {std::to_string(f)}, handler);
}

void ExcitingActivitiesNetWork::getGold(const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::getGold", {}, handler);
}

void ExcitingActivitiesNetWork::enterSeven(const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::enterSeven", {}, handler);
}

// The caller has already subtracted one: the first day arrives as 0 and is sent as "0", the
// seventh as "6". Subtracting again here would claim the wrong day.
void ExcitingActivitiesNetWork::getSeven(int i, const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::getSeven", {std::to_string(i)}, handler);
}

void ExcitingActivitiesNetWork::enterGrowing(const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::enterGrowing", {}, handler);
}

void ExcitingActivitiesNetWork::getGrowing(int l, const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::getGrowing", {std::to_string(l)}, handler);
}

void ExcitingActivitiesNetWork::buyGrowing(const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::buyGrowing", {}, handler);
}

void ExcitingActivitiesNetWork::enterShare(const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::enterShare", {}, handler);
}

// Uses the same kind of argument as getShare but names another row, so completing a share and
// getting it are two separate requests.
void ExcitingActivitiesNetWork::completeShare(int sid, const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::completeShare", {std::to_string(sid)}, handler);
}

void ExcitingActivitiesNetWork::getShare(int sid, const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::getShare", {std::to_string(sid)}, handler);
}

void ExcitingActivitiesNetWork::enterCardPackage(const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::enterCardPackage", {}, handler);
}

// An index outside the range is not stopped here; it would be turned into text and sent like a
// valid one.
void ExcitingActivitiesNetWork::getCardPackage(int i, const ResponseHandler& handler) {
  request("ExcitingActivitiesNetWork::getCardPackage", {std::to_string(i)}, handler);
}

void HuodongNetWork::getHuodongAp(const ResponseHandler& handler) {
  request("HuodongNetWork::getHuodongAp", {}, handler);
}

// The typed text is not trimmed or changed in case, so a blank before or after the code stays part
// of the value.
void HuodongNetWork::getHuodongGift(const std::string& c, const ResponseHandler& handler) {
  request("HuodongNetWork::getHuodongGift", {c}, handler);
}

void HuodongNetWork::getBossInfo(const ResponseHandler& handler) {
  request("HuodongNetWork::getBossInfo", {}, handler);
}

void HuodongNetWork::getBossOpenInfo(const ResponseHandler& handler) {
  request("HuodongNetWork::getBossOpenInfo", {}, handler);
}

void HuodongNetWork::getWorshipInfo(const ResponseHandler& handler) {
  request("HuodongNetWork::getWorshipInfo", {}, handler);
}

// The category is passed as text, so the caller supplies the digit as a string, not a number as
// for getCardPackage.
void HuodongNetWork::getWorshipReward(const std::string& i, const ResponseHandler& handler) {
  request("HuodongNetWork::getWorshipReward", {i}, handler);
}

// This class has no shared instance: the sender obtains one from create and holds on to it,
// instead of calling getInstance.
void MiningNetWork::getMiningInfo(const ResponseHandler& handler) {
  request("MiningNetWork::getMiningInfo", {}, handler);
}

void MiningNetWork::mining(const ResponseHandler& handler) { request("MiningNetWork::mining", {}, handler); }
// Static, so a sent query can be examined without an instance. The search text includes the equals
// sign, and what comes back for a query without that pair is decided by getParameter.
std::string StoreNetWork::getGoodsID(const std::string& query) { return getParameter(query, "t="); }
