#pragma once

#include <string>

#include "kit/OvEditBox.h"
#include "platform/ui/Widget.h"

// Helpers the account screens share: their text inputs and the account and password rules.
namespace AccountInputs {

// An OvEditBox in the place of the image of that name, keeping the name; null when there is none.
OvEditBox* replaceInput(platform::ui::Widget* layout, const char* name, const char* placeholderKey, float fontSize,
                        bool password);
inline std::string textOf(const OvEditBox* box) { return box ? box->getText() : std::string(); }

// The account holds a run of 5 to 20 letters or digits.
bool isValidAccount(const std::string& account);
// The password holds a run of 6 to 10 characters (so any longer one passes too).
bool isValidPassword(const std::string& password);

}  // namespace AccountInputs
