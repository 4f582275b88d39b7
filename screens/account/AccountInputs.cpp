#include "screens/account/AccountInputs.h"

#include <regex>

#include "app/base/StaticData.h"
#include "platform/ui/ImageView.h"

namespace AccountInputs {

OvEditBox* replaceInput(platform::ui::Widget* layout, const char* name, const char* placeholderKey, float fontSize,
                        bool password) {
  auto* image = layout ? layout->getChild<platform::ui::ImageView>(name) : nullptr;
  if (!image) return nullptr;
  OvEditBox* box = OvEditBox::create(image);
  if (!box) return nullptr;
  box->setName(name);
  box->setPlaceHolder(OvLanguage::getInstance()->stringFromKey(placeholderKey));
  box->setFontSize(fontSize);
  if (password) box->setPasswordEnabled(true);
  return box;
}

// Both rules are searches, not anchored at the ends: a text passes when it contains a valid run. The server
// has the last word on what it takes.
bool isValidAccount(const std::string& account) {
  static const std::regex rule("[a-zA-Z0-9]{5,20}", std::regex::extended);
  return std::regex_search(account, rule);
}

bool isValidPassword(const std::string& password) {
  static const std::regex rule(".{6,10}", std::regex::extended);
  return std::regex_search(password, rule);
}

}  // namespace AccountInputs
