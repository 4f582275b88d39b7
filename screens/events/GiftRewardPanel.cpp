/*
 * Turns a typed gift code into a server request: initPanel builds the edit box and hooks the
 * button, clickButton trims and sends the code, and the callback passes on the answer's status. If
 * the layout or its GiftCode image is missing, edit_ stays null and clicks do nothing.
 */
#include "screens/events/GiftRewardPanel.h"

#include <rapidjson/document.h>

#include "kit/OvEditBox.h"
#include "net/StoreNetWork.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/events/ActivityScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;
namespace as = activity_screens;

void GiftRewardPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  layout->requireChild<Widget>("ActivationBG");
  if (Widget* get = layout->requireChild<Widget>("getGift")) {
    get->addTouchEventListener({this, &GiftRewardPanel::clickButton});
  }
  if (auto* image = layout->requireChild<platform::ui::ImageView>("GiftCode")) {
    edit_ = OvEditBox::create(image);
    if (edit_) {
      edit_->setReturnType(platform::ui::EditBox::ReturnType::kSend);
      edit_->setPlaceHolder(as::languageText("giftCode"));
    }
  }
}

// Cuts only the ends: for " AB 12" plus a newline, begin is 1 and the last kept position 5, so the
// five characters "AB 12" remain.
std::string GiftRewardPanel::trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  const std::size_t begin = text.find_first_not_of(blanks);
  // Text of blanks alone must leave here, since substr with npos as its start throws.
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

void GiftRewardPanel::clickButton(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !edit_) return;
  const std::string code = trimmed(edit_->getText());
  if (code.empty()) return as::toastKey("giftCodeEmpty");
  // The envelope percent-encodes the value, so a code holding "&" or "=" stays one value.
  HuodongNetWork::getInstance()->getHuodongGift(code, {this, &GiftRewardPanel::onHuodongGiftCallback});
}

void GiftRewardPanel::onHuodongGiftCallback(const rapidjson::Value& answer, const std::string&) {
  as::errorWarning("13002", as::status(answer));
}
