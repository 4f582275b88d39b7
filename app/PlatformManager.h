#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>

#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/Object.h"
#include "platform/Singleton.h"

using ProductHandler = platform::Callback<void(const rapidjson::Value&, const std::string&)>;

// What the game asks of the system that hosts it. Every operation has a default that does nothing.
class PlatformImplementer {
 public:
  virtual ~PlatformImplementer() = default;

  virtual std::string GetIMEI() { return {}; }
  virtual void OpenURL(const std::string&) {}
  virtual void OnEventHappen(const std::string&, const std::string&) {}
  virtual void BuyProduct(const std::string&, int, platform::Object*, const ProductHandler&) {}
  virtual void playVideo(const std::string&) {}
  virtual void setAlias(const std::string&) {}
  // Shares the game on the social platform; the end is reported through shareCallback.
  virtual void socialShare(int /*sid*/, const std::string& /*address*/, const std::string& /*message*/) {}
  // The store's products the shell last listed (ChargeListData); null on a platform without a store list.
  virtual platform::Array* getProductList() const { return nullptr; }
  virtual void checkOBBupDate(int, int) {}
  virtual void startOBBDownLoad() {}
  virtual void pauseOBBDownLoad() {}
  virtual void resumeOBBDownLoad() {}
};

// One product of the recharge screen.
class ChargeListData : public platform::Object {
 public:
  // From a server entry "price_amount_kind".
  static ChargeListData* create(const std::string& text);
  static ChargeListData* create() { return platform::make<ChargeListData>(); }

  std::string productId;
  int price = 0;  // -1 for a store product, whose price is priceText
  int amount = 0;
  int kind = 0;
  std::string name;
  std::string priceText;
};

// A finished purchase. The texts are null until set.
class ReceiptInfo : public platform::Object {
 public:
  static ReceiptInfo* create() { return platform::make<ReceiptInfo>(); }

  virtual platform::String* getReceipt() const { return receipt_.get(); }
  virtual void setReceipt(platform::String* value) { receipt_ = platform::Ref<platform::String>(value); }
  virtual platform::String* getBase64Receipt() const { return base64Receipt_.get(); }
  virtual void setBase64Receipt(platform::String* value) { base64Receipt_ = platform::Ref<platform::String>(value); }
  virtual platform::String* getProductId() const { return productId_.get(); }
  virtual void setProductId(platform::String* value) { productId_ = platform::Ref<platform::String>(value); }
  virtual platform::String* getJson() const { return json_.get(); }
  virtual void setJson(platform::String* value) { json_ = platform::Ref<platform::String>(value); }

 private:
  platform::Ref<platform::String> receipt_;
  platform::Ref<platform::String> base64Receipt_;
  platform::Ref<platform::String> productId_;
  platform::Ref<platform::String> json_;
};

// The Android shell, reached through the JNI support. A method the shell lacks is logged and skipped.
class AndroidManager : public PlatformImplementer {
 public:
  static constexpr char kMainClass[] = "com/zelk/vosk/ovaroMain";
  static constexpr char kHelperClass[] = "com/zelk/vosk/JniTestHelper";

  AndroidManager();

  std::string GetIMEI() override;
  void OpenURL(const std::string& url) override;
  void OnEventHappen(const std::string& event, const std::string& value) override;
  void BuyProduct(const std::string& productId, int count, platform::Object* target,
                  const ProductHandler& handler) override;
  void playVideo(const std::string& name) override;
  void setAlias(const std::string& alias) override;
  void socialShare(int sid, const std::string& address, const std::string& message) override;

  platform::Array* getProductList() const override { return productList_.get(); }
  virtual void setProductList(platform::Array* list) { productList_ = platform::Ref<platform::Array>(list); }
  virtual void BuyProductType2(const std::string& uid, const std::string& nickname, int price, int serverId);
  virtual void SdkLogin(int);
  virtual void PressBack();

  static void requestProductData();

 private:
  platform::Ref<platform::Array> productList_;
};

// The current platform implementer; an AndroidManager unless another one was installed.
class PlatformManager : public platform::Object {
 public:
  static PlatformManager* getInstance() { return platform::Singleton<PlatformManager>::get(); }

  PlatformImplementer* getCurrentPlatformImplementer();
  // Takes ownership; for the desktop build and tests.
  void setCurrentPlatformImplementer(std::unique_ptr<PlatformImplementer> implementer);
  // The Android implementer, or null when another one is installed.
  AndroidManager* getAndroidManager();

  // The device id, empty when there is none: the shell answers "NULL" when it has none.
  std::string getDeviceId();

 private:
  friend class platform::Singleton<PlatformManager>;
  PlatformManager() = default;

  std::unique_ptr<PlatformImplementer> implementer_;
};

// What the shell's natives do, also callable without a JNI environment.
namespace PlatformCallbacks {
inline constexpr char kProductListNotification[] = "getStoreProductListNotification";
inline constexpr char kBuySuccessNotification[] = "buyProductSuccessNotification";
inline constexpr char kSdkLoginNotification[] = "SDK_APPLY_LOGIN";
// Its object is non-null exactly when the share succeeded.
inline constexpr char kSocialShareNotification[] = "SDK_SOCIAL_SHARE";

void finishReqProductList(const std::string& products);
void finishConsume(int result, const std::string& productId, const std::string& json);
void finishLogin(const std::string& result);
}  // namespace PlatformCallbacks

// The end of a social share: 200 succeeded, 100 reports nothing, any other status failed.
void shareCallback(int code, int status, std::string& text);

// Answers for the desktop build and the tests: a device id, recorded videos and aliases, purchases that succeed at
// once (or, held, when finishHeldPurchases() says so, as a store whose payment screens take their time) and a channel
// login that reports the given text.
class DesktopPlatformImplementer : public PlatformImplementer {
 public:
  std::string deviceId;
  std::string channelLoginResult;
  std::vector<std::string> videos;
  std::vector<std::string> aliases;
  bool holdPurchases = false;
  std::vector<std::string> heldPurchases;  // product ids, oldest first
  // Filled by PlatformCallbacks::finishReqProductList, as the shell's list is.
  platform::Ref<platform::Array> productList{platform::Array::create()};

  std::string GetIMEI() override { return deviceId; }
  platform::Array* getProductList() const override { return productList.get(); }
  void BuyProduct(const std::string& productId, int, platform::Object*, const ProductHandler&) override;
  void playVideo(const std::string& name) override { videos.push_back(name); }
  void setAlias(const std::string& alias) override { aliases.push_back(alias); }
  // The shares asked for, as "sid|address|message"; the test reports their end through shareCallback.
  std::vector<std::string> shares;
  void socialShare(int sid, const std::string& address, const std::string& message) override {
    shares.push_back(std::to_string(sid) + "|" + address + "|" + message);
  }
  void sdkLogin() { PlatformCallbacks::finishLogin(channelLoginResult); }
  // Reports every held purchase finished, oldest first.
  void finishHeldPurchases();
};
