#pragma once

#include <rapidjson/fwd.h>

#include <deque>
#include <string>

#include "platform/Object.h"
#include "platform/Singleton.h"

// Keeps every purchase the platform reports finished ("buyProductSuccessNotification") until the game server has
// answered its receipt check (97000), which is what credits the diamonds. It lives for the whole run, so a purchase
// that ends after the top-up panel has closed is still reported, and one check goes out at a time, since the envelope
// drops a second request of a pending code.
//
// A check that went out and came back with no answer (a broken answer, a forced log-out) is sent again at the next
// retry tick; one that failed in transport waits in the envelope for the player's retry. Checks go out only while a
// player is logged in; those of a log-out wait for the next login. The purchase text is a secret of the purchase: it
// never goes to the log.
class ChargeReceiptFunction : public platform::Object {
 public:
  static constexpr float kRetrySeconds = 5;
  static constexpr char kReceiptCheckCode[] = "97000";

  static ChargeReceiptFunction* getInstance() { return platform::Singleton<ChargeReceiptFunction>::get(); }

  // Starts observing the platform's purchases and the retry tick; once is enough, again changes nothing.
  void start();
  bool isStarted() const { return started_; }

  // A finished purchase (a ReceiptInfo); one without a product id or purchase text is dropped with an error.
  void onPurchaseFinished(platform::Object* receipt);
  void addReceipt(const std::string& productId, const std::string& purchaseJson);
  int getPendingCount() const { return static_cast<int>(receipts_.size()); }

  // The answer's status alone is read: the credit itself arrives with the status push.
  void onReceiptChecked(const rapidjson::Value& answer, const std::string& query);

 private:
  friend class platform::Singleton<ChargeReceiptFunction>;
  ChargeReceiptFunction() = default;
  ~ChargeReceiptFunction() override;

  struct Receipt {
    std::string productId;
    std::string purchaseJson;
  };

  void sendNext();
  void onRetryTick(float seconds);
  void onCheckFinished(float seconds);

  bool started_ = false;
  std::deque<Receipt> receipts_;
};
