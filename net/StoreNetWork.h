#pragma once

#include <string>

#include "net/NetWorkKinds.h"

// The shops and the platform's payments. The goods store also keeps an instance of its own.
class StoreNetWork : public SingletonNetWork<StoreNetWork> {
 public:
  void buyAP(const ResponseHandler& handler);
  // A card draw of that purchase kind.
  void purchaseCardsNew(int t, const ResponseHandler& handler);
  void purchaseCards(const std::string& t, const ResponseHandler& handler);
  // Posted: the receipt goes in the body.
  void buyProduct(const std::string& receipt, const ResponseHandler& handler);
  void getProductList(const ResponseHandler& handler);
  void newStoreGetStoreInfo(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                            const RequestErrorHandler& jsonErrorHandler);
  void newStoreRefreshStore(const ResponseHandler& handler);
  void newStorePurchaseGoods(const std::string& gid, const ResponseHandler& handler);
  void getCardStoreInfo(const ResponseHandler& handler);
  void getPrice(const ResponseHandler& handler);
  // The JSON text of the finished platform purchase and its product id.
  void googlePay(const std::string& productId, const std::string& purchaseJson, const ResponseHandler& handler);

  // The purchase kind ("t=") of a query that was sent.
  static std::string getGoodsID(const std::string& query);
};

// Announcements, level, sign-in and charge rewards.
class ActivityNetWork : public SingletonNetWork<ActivityNetWork> {
 public:
  void getEventAnnouncement(const ResponseHandler& handler);
  void levelEnter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                  const RequestErrorHandler& jsonErrorHandler);
  void levelGet(int l, const ResponseHandler& handler);
  void signInEnter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                   const RequestErrorHandler& jsonErrorHandler);
  void signIn(const ResponseHandler& handler);
  void chargeEnter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                   const RequestErrorHandler& jsonErrorHandler);
  void chargeGet(int index, const ResponseHandler& handler);
};

// The activities hub: privilege packages, dragon, seven-day login, growth fund, sharing and card packages.
class ExcitingActivitiesNetWork : public SingletonNetWork<ExcitingActivitiesNetWork> {
 public:
  void enterExcAct(const ResponseHandler& handler);
  void getVipPackageInfo(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                         const RequestErrorHandler& jsonErrorHandler);
  void buyVipPackage(const ResponseHandler& handler, const std::string& vip);
  void enterDragon(const ResponseHandler& handler);
  // f is 1 once the player has confirmed the alert that a plain hit's status 1001 brings up.
  void hitDragon(const ResponseHandler& handler, int f);
  void getGold(const ResponseHandler& handler);
  void enterSeven(const ResponseHandler& handler);
  // The day index, day - 1.
  void getSeven(int i, const ResponseHandler& handler);
  void enterGrowing(const ResponseHandler& handler);
  void getGrowing(int l, const ResponseHandler& handler);
  void buyGrowing(const ResponseHandler& handler);
  void enterShare(const ResponseHandler& handler);
  void completeShare(int sid, const ResponseHandler& handler);
  void getShare(int sid, const ResponseHandler& handler);
  void enterCardPackage(const ResponseHandler& handler);
  // The package index, 0 to 2.
  void getCardPackage(int i, const ResponseHandler& handler);
};

// The energy meal, gift codes, the world boss and worship.
class HuodongNetWork : public SingletonNetWork<HuodongNetWork> {
 public:
  void getHuodongAp(const ResponseHandler& handler);
  // The gift code as the player typed it.
  void getHuodongGift(const std::string& c, const ResponseHandler& handler);
  void getBossInfo(const ResponseHandler& handler);
  void getBossOpenInfo(const ResponseHandler& handler);
  void getWorshipInfo(const ResponseHandler& handler);
  // "0" rank, "1" endless, "2" explore.
  void getWorshipReward(const std::string& i, const ResponseHandler& handler);
};

// Gold mining, kept by the mining popup.
class MiningNetWork : public OwnedNetWork<MiningNetWork> {
 public:
  void getMiningInfo(const ResponseHandler& handler);
  void mining(const ResponseHandler& handler);
};
