/*
 * Queues finished purchases and has the game server check them one by one, oldest first. A new
 * receipt, the retry tick and the frame after an answer all lead to sendNext(), whose guards
 * decide whether a check may go out now. A receipt stays in the queue while its check is under way
 * and leaves it in onReceiptChecked().
 */
#include "screens/shop/ChargeReceiptFunction.h"

#include <rapidjson/document.h>

#include "app/PlatformManager.h"
#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "net/GameNetWork.h"
#include "net/StoreNetWork.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Scheduler.h"

namespace {

// A player object alone is not enough: one with an empty key counts as logged out.
bool loggedIn() {
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  return player && !player->key.empty();
}

}  // namespace

ChargeReceiptFunction::~ChargeReceiptFunction() {
  // The centre was made before this singleton, so it is still there: singletons go newest first.
  if (started_) platform::NotificationCenter::getInstance()->removeAllObservers(this);
}

void ChargeReceiptFunction::start() {
  // Each ChargeLayer calls this from its init(). Registering again could deliver one purchase
  // twice and queue its receipt twice.
  if (started_) return;
  started_ = true;
  platform::NotificationCenter::getInstance()->addObserver({this, &ChargeReceiptFunction::onPurchaseFinished},
                                                           PlatformCallbacks::kBuySuccessNotification);
  platform::Director::getInstance()->getScheduler()->schedule({this, &ChargeReceiptFunction::onRetryTick},
                                                              kRetrySeconds);
}

// A null object, one of another type and a receipt lacking either text all end in the same error,
// since each step passes null on.
void ChargeReceiptFunction::onPurchaseFinished(platform::Object* object) {
  const auto* receipt = dynamic_cast<ReceiptInfo*>(object);
  const platform::String* productId = receipt ? receipt->getProductId() : nullptr;
  const platform::String* json = receipt ? receipt->getJson() : nullptr;
  if (!productId || !json) {
    platform::logError("ChargeReceiptFunction: a finished purchase without its product or purchase text");
    return;
  }
  addReceipt(productId->getValue(), json->getValue());
}

void ChargeReceiptFunction::addReceipt(const std::string& productId, const std::string& purchaseJson) {
  if (productId.empty() || purchaseJson.empty()) {
    platform::logError("ChargeReceiptFunction: a finished purchase without its product or purchase text");
    return;
  }
  // The receipt is queued before anything is sent, so it is kept even if sendNext() has to wait
  // for a login or a pending check.
  receipts_.push_back({productId, purchaseJson});
  platform::logInfo("ChargeReceiptFunction: purchase of %s kept, %d to check", productId,
                    static_cast<int>(receipts_.size()));
  sendNext();
}

void ChargeReceiptFunction::sendNext() {
  // The empty test must come before front(), which is undefined on an empty deque. The pending
  // test keeps the retry tick from sending the same receipt again while its answer is awaited.
  if (receipts_.empty() || !loggedIn() || GameNetWork::getPendingRequest(kReceiptCheckCode)) return;
  const Receipt& receipt = receipts_.front();
  StoreNetWork::getInstance()->googlePay(receipt.productId, receipt.purchaseJson,
                                         {this, &ChargeReceiptFunction::onReceiptChecked});
}

// Finds the receipt by the parameters of the request that was answered, not by its place in the
// queue. Both product id and purchase text must match, since a player can buy the same product
// twice.
void ChargeReceiptFunction::onReceiptChecked(const rapidjson::Value& answer, const std::string& query) {
  const std::string productId = GameNetWork::getParameter(query, "sn=");
  const std::string purchaseJson = GameNetWork::getParameter(query, "od=");
  for (auto receipt = receipts_.begin(); receipt != receipts_.end(); ++receipt) {
    if (receipt->productId != productId || receipt->purchaseJson != purchaseJson) continue;
    // erase() invalidates the loop's iterator, so the loop has to end here; of two identical
    // entries one remains. The status is not consulted: an answer of any status takes the receipt
    // out.
    receipts_.erase(receipt);
    break;
  }
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
  platform::logInfo("ChargeReceiptFunction: purchase of %s checked, status %d", productId, status);
  // The check stays pending until its handler returns: the next one goes out on the next frame.
  platform::Director::getInstance()->getScheduler()->scheduleOnce({this, &ChargeReceiptFunction::onCheckFinished}, 0);
}

void ChargeReceiptFunction::onRetryTick(float) { sendNext(); }

void ChargeReceiptFunction::onCheckFinished(float) { sendNext(); }
