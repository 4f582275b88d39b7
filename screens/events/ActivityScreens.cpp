/*
 * Gives the activity tabs one way to read answers, show texts and alerts, and send the player on
 * to other panels. The readers go through first(), so an answer wrapped in an array and a bare
 * object are treated alike. The offer functions only open an alert; the matching OnYes functions
 * do the work once the caller's handler passes them the pressed button.
 */
#include "screens/events/ActivityScreens.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/CardFunction.h"
#include "platform/NotificationCenter.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/shop/ChargeLayer.h"

namespace activity_screens {

namespace {
// Static, so the reference handed out stays valid after the call.
const rapidjson::Value& nullValue() {
  static const rapidjson::Value value;
  return value;
}
}  // namespace

const rapidjson::Value& first(const rapidjson::Value& answer) {
  // Indexing an empty array is not allowed in rapidjson, hence the null value. Both [{"status":3}]
  // and {"status":3} make status() return 3.
  if (answer.IsArray()) return answer.Empty() ? nullValue() : answer[0];
  return answer;
}

int status(const rapidjson::Value& answer) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(first(answer), "status"));
}

const rapidjson::Value& member(const rapidjson::Value& answer, const char* key) {
  return GameUtils::SafeGetValue(first(answer), key);
}

int intOf(const rapidjson::Value& answer, const char* key) { return GameUtils::SafeGetInt(member(answer, key)); }

std::string languageText(const std::string& key) { return card_screens::languageText(key); }

void toast(const std::string& text) { card_screens::toast(text); }

void toastKey(const std::string& key) { toast(languageText(key)); }

void errorWarning(const std::string& code, int status) { card_screens::errorWarning(code, status); }

void alert(const std::string& text, int buttons, const AlertHandler& handler, const std::string& yesLabelKey) {
  // An empty key is passed on as an empty label and is not looked up as a language text.
  AlertManager::getInstance()->show(text, buttons, handler, nullptr, nullptr,
                                    yesLabelKey.empty() ? "" : languageText(yesLabelKey));
}

void offerTopUp(const std::string& text, const AlertHandler& handler) {
  alert(text, Alert::kYes | Alert::kCancel, handler, "charge");
}

void openTopUpOnYes(int button) {
  // The panel is created only after Yes, so a cancelled offer builds nothing.
  if (button == Alert::kYes) ShowWindowNotificationData::post(ChargeLayer::create(), kPanelCharge, false);
}

void offerCardPackage(const std::string& key, const AlertHandler& handler) {
  alert(languageText(key), Alert::kYes | Alert::kNo, handler);
}

void sellCardsOnYes(int button) {
  if (button == Alert::kYes) platform::NotificationCenter::getInstance()->postNotification(kPressSellCardNotification);
}

int cardCount() { return CardFunction::getInstance()->getAllCards()->count(); }

int cardLimit() { return CardFunction::getInstance()->getCardLimit(); }

void setButtonEnabled(platform::ui::Widget* button, bool enabled) {
  if (!button) return;
  // Touch and look are separate settings; changing just one would leave a dimmed button that
  // reacts or a bright one that does not.
  button->setTouchEnabled(enabled);
  button->setBright(enabled);
}

}  // namespace activity_screens
