/*
 * Game requests go out to the Java shell as JNI calls, and the shell's answers come back through
 * PlatformCallbacks, which turns them into notifications. The two directions are not linked by a
 * handler: whoever starts a purchase, login or product request learns the outcome by observing the
 * matching notification. The product list is the state both sides share, owned by the current
 * implementer and refilled by finishReqProductList. The desktop implementer reports its purchases
 * and logins through the same callbacks, so listeners need not know which platform is running.
 */
#include "app/PlatformManager.h"

#include <sstream>
#include <utility>

#include "app/TraceMask.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/tables/DataManager.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/jni/JniHelper.h"

using platform::JniHelper;

namespace {

// Calls a static method of the main class, logging whether the shell has it.
JniHelper::Value callShell(const char* className, const char* method, const char* signature,
                           const std::vector<JniHelper::Value>& arguments, const std::string& logName,
                           bool logFound = true) {
  // An empty value comes back when the method is missing. An empty logName silences both log
  // lines, as setAlias uses it.
  JniHelper::MethodInfo info;
  if (!JniHelper::getStaticMethodInfo(info, className, method, signature)) {
    if (!logName.empty()) platform::logInfo("jni can't get %s method!", logName);
    return {};
  }
  if (logFound && !logName.empty()) platform::logInfo("jni can get %s method!", logName);
  return JniHelper::call(info, arguments);
}

// The shell's activity object, from its static "getInstance"; a null handle when there is none.
JniHelper::ObjectHandle shellInstance() {
  JniHelper::MethodInfo info;
  // The JNI descriptor of a method without parameters that returns the main class, built from
  // kMainClass so that the two cannot drift apart.
  const std::string signature = platform::format("()L%s;", AndroidManager::kMainClass);
  if (!JniHelper::getStaticMethodInfo(info, AndroidManager::kMainClass, "getInstance", signature)) return {0};
  const JniHelper::Value result = JniHelper::call(info, {});
  const auto* object = std::get_if<JniHelper::ObjectHandle>(&result);
  return object ? *object : JniHelper::ObjectHandle{0};
}

void callOnShellInstance(const char* method, const char* signature, const std::vector<JniHelper::Value>& arguments,
                         const char* missingName) {
  const JniHelper::ObjectHandle object = shellInstance();
  JniHelper::MethodInfo info;
  // Without an instance the method is not even looked up. Both failures log the same line under
  // missingName, which may differ from the Java name: purchaseProduct is reported as buyProduct.
  if (object.id == 0 || !JniHelper::getMethodInfo(info, AndroidManager::kMainClass, method, signature)) {
    platform::logInfo("jni can't get %s method!", missingName);
    return;
  }
  JniHelper::call(info, arguments, object);
}

}  // namespace

ChargeListData* ChargeListData::create(const std::string& text) {
  ChargeListData* data = create();
  const std::vector<std::string> parts = GameUtils::split(text, "_");
  // Parts that are missing count as 0. "30_240_1" gives price 30, amount 240 and kind 1, while
  // "30_240" gives kind 0 and so takes the name that contains the amount.
  auto part = [&](size_t index) { return index < parts.size() ? GameUtils::string2int(parts[index]) : 0; };
  data->productId = text;
  data->price = part(0);
  data->amount = part(1);
  data->kind = part(2);
  OvLanguage* language = OvLanguage::getInstance();
  if (data->kind == 1) {
    data->name = language->stringFromKey("iapProductName2");
  } else if (data->kind == 2) {
    data->name = language->stringFromKey("iapProductName3");
  } else {
    data->name = platform::format(language->stringFromKey("iapProductName1"), data->amount);
  }
  return data;
}

// The list must exist before the shell answers, because finishReqProductList fills the
// implementer's list and stores nothing when it is null.
AndroidManager::AndroidManager() : productList_(platform::Array::create()) {}

std::string AndroidManager::GetIMEI() {
  const JniHelper::Value result = callShell(kMainClass, "getIMEI", "()Ljava/lang/String;", {}, "GetIMEI");
  if (const auto* text = std::get_if<std::string>(&result)) return *text;
  // No text came back, so a second lookup tells the two cases apart: an existing method that gave
  // no string yields an empty id, a missing one yields "NULL", which getDeviceId turns into an
  // empty id.
  JniHelper::MethodInfo info;
  return JniHelper::getStaticMethodInfo(info, kMainClass, "getIMEI", "()Ljava/lang/String;") ? "" : "NULL";
}

void AndroidManager::OpenURL(const std::string& url) {
  callShell(kMainClass, "openUrl", "(Ljava/lang/String;)V", {url}, "openUrl");
}

void AndroidManager::OnEventHappen(const std::string& event, const std::string& value) {
  callShell(kMainClass, "onEventHappen", "(Ljava/lang/String;Ljava/lang/String;)V", {event, value}, "OnEventHappen");
}

// The count, target and handler are not passed on. A successful purchase is announced by
// finishConsume through kBuySuccessNotification.
void AndroidManager::BuyProduct(const std::string& productId, int, platform::Object*, const ProductHandler&) {
  callOnShellInstance("purchaseProduct", "(Ljava/lang/String;Ljava/lang/String;)V", {std::string(), productId},
                      "buyProduct");
}

void AndroidManager::playVideo(const std::string& name) {
  callShell(kMainClass, "playVideo", "(Ljava/lang/String;)V", {name}, "playVideo");
}

void AndroidManager::setAlias(const std::string& alias) {
  callShell(kHelperClass, "setAlias", "(Ljava/lang/String;)V", {alias}, "");
}

void AndroidManager::socialShare(int sid, const std::string& address, const std::string& message) {
  callShell(kMainClass, "socialShare", "(ILjava/lang/String;Ljava/lang/String;)V", {sid, address, message},
            "socialShare");
}

// Calls the static Java method buyProduct, whereas BuyProduct calls purchaseProduct on the
// activity object.
void AndroidManager::BuyProductType2(const std::string& uid, const std::string& nickname, int price, int serverId) {
  callShell(kMainClass, "buyProduct", "(Ljava/lang/String;Ljava/lang/String;II)V", {uid, nickname, price, serverId},
            "buyProduct");
}

void AndroidManager::SdkLogin(int) { callShell(kMainClass, "sdkLogin", "()V", {}, "SdkLogin"); }

void AndroidManager::PressBack() { callShell(kMainClass, "pressBack", "()V", {}, "PressBack"); }

void AndroidManager::requestProductData() {
  // Loaded before the request because finishReqProductList looks up each listed product in this
  // table to fill in its amount and kind.
  DataManager::getInstance()->loadIapItemInfo();
  callOnShellInstance("requestProductList", "()V", {}, "requestProductData");
}

// Creates the Android implementer only when none is installed, so a desktop or test implementer
// should be set before the first use. The pointer stays owned here and dies when another
// implementer is installed; installing null makes the next call create an AndroidManager again.
PlatformImplementer* PlatformManager::getCurrentPlatformImplementer() {
  if (!implementer_) implementer_ = std::make_unique<AndroidManager>();
  return implementer_.get();
}

void PlatformManager::setCurrentPlatformImplementer(std::unique_ptr<PlatformImplementer> implementer) {
  implementer_ = std::move(implementer);
}

AndroidManager* PlatformManager::getAndroidManager() {
  return dynamic_cast<AndroidManager*>(getCurrentPlatformImplementer());
}

std::string PlatformManager::getDeviceId() {
  const std::string id = getCurrentPlatformImplementer()->GetIMEI();
  return id == "NULL" ? std::string() : id;
}

namespace PlatformCallbacks {

// The text is a count followed by four whitespace-separated fields per product: id, name, one that
// is ignored, and price. Each field must therefore be a single word. The old list is cleared first
// and the notification is posted in every case, so an empty text announces an empty list.
void finishReqProductList(const std::string& products) {
  platform::Array* list = PlatformManager::getInstance()->getCurrentPlatformImplementer()->getProductList();
  if (list) list->clear();
  if (!products.empty() && list) {
    platform::logInfo("productStr=%s", products);
    std::istringstream tokens(products);
    int count = 0;
    // A failed read can leave the largest int in count when the number overflows, so it is reset
    // to 0 explicitly.
    if (!(tokens >> count)) count = 0;
    platform::logInfo("jni product count=%d", count);
    for (int index = 0; index < count; ++index) {
      std::string id, name, dropped, price;
      // A count beyond the products the text holds would add empty products, for ever with a huge count: the list
      // ends with the last whole product.
      if (!(tokens >> id >> name >> dropped >> price)) break;
      platform::logInfo("productId=%s", id);
      ChargeListData* data = ChargeListData::create();
      data->productId = id;
      data->name = name;
      data->priceText = price;
      data->price = -1;
      if (const StructIapItem* item = DataManager::getInstance()->getIapItem(id)) {
        // With realmoney 30, got 270 and type 0, the amount is 240 and the kind 270 - 240 = 30;
        // with type 2 the kind is 2. A product absent from the table keeps 0 for both.
        data->amount = item->realmoney * 8;
        data->kind = item->type != 0 ? item->type : item->got - item->realmoney * 8;
      }
      list->add(data);
    }
  }
  platform::NotificationCenter::getInstance()->postNotification(kProductListNotification,
                                                                platform::String::create(products));
}

void finishConsume(int result, const std::string& productId, const std::string& json) {
  platform::logInfo("finishConsume result=%d", result);
  platform::logInfo("finishConsume productId=%s", productId);
  // The receipt is a secret of the purchase: only its shape goes to the log.
  platform::logInfo("finishConsume json=%s", maskTraceSecrets(json));
  // Any other result ends here with only the log lines, so listeners hear nothing of a purchase
  // that did not succeed.
  if (result != 1) return;
  // Only the product id and the json are filled in; getReceipt and getBase64Receipt stay null for
  // listeners.
  ReceiptInfo* receipt = ReceiptInfo::create();
  receipt->setProductId(platform::String::create(productId));
  receipt->setJson(platform::String::create(json));
  platform::NotificationCenter::getInstance()->postNotification(kBuySuccessNotification, receipt);
}

void finishLogin(const std::string& result) {
  platform::NotificationCenter::getInstance()->postNotification(kSdkLoginNotification,
                                                                platform::String::create(result));
}

}  // namespace PlatformCallbacks

namespace {

std::string desktopPurchase(const std::string& productId) {
  return "{\"productId\":\"" + productId + "\",\"receipt\":\"desktop\"}";
}

}  // namespace

void DesktopPlatformImplementer::BuyProduct(const std::string& productId, int, platform::Object*,
                                            const ProductHandler&) {
  if (holdPurchases) {
    heldPurchases.push_back(productId);
    return;
  }
  // The purchase is reported before BuyProduct returns, so a caller must have its observers and
  // state ready before it asks.
  PlatformCallbacks::finishConsume(1, productId, desktopPurchase(productId));
}

void DesktopPlatformImplementer::finishHeldPurchases() {
  // The exchange empties heldPurchases before the first report. A purchase that a listener starts
  // meanwhile, with holdPurchases still set, goes into the new list and waits for the next call
  // instead of disturbing this loop.
  for (const std::string& productId : std::exchange(heldPurchases, {})) {
    PlatformCallbacks::finishConsume(1, productId, desktopPurchase(productId));
  }
}

void shareCallback(int, int status, std::string&) {
  if (status == 100) return;
  // Listeners tell the outcome by the object alone: 200 sends an Integer, while a status such as
  // 500 sends null. The code and the text are not used.
  platform::Object* result = status == 200 ? platform::Integer::create(status) : nullptr;
  platform::NotificationCenter::getInstance()->postNotification(PlatformCallbacks::kSocialShareNotification, result);
}
