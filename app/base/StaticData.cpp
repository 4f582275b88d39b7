/*
 * Loads property lists and answers their values as text, numbers or booleans, parsed anew on each
 * read. The current language's number and table sit together in one shared record. A language's
 * file path comes out of DynamicConfig, so that table must hold its entry before the language is
 * set.
 */
#include "app/base/StaticData.h"

#include "app/base/GameUtils.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/Text.h"

namespace {

struct CurrentLanguage {
  // 0 stands for no language yet, so setLanguage(0) on a fresh start returns early and loads
  // nothing.
  int number = 0;
  platform::Ref<OvLanguage> table;
};

CurrentLanguage& currentLanguage() { return *platform::Singleton<CurrentLanguage>::get(); }

}  // namespace

std::string OvConfigBase::stringFromKey(const std::string& key) const { return valueOf(key); }

// The typed readers use valueOf(), not stringFromKey(). For DynamicConfig this means that joined
// keys work for text only, and that a missing number is not parsed from the key's own name.
int OvConfigBase::intFromKey(const std::string& key) const { return platform::parseInt(valueOf(key)); }

float OvConfigBase::floatFromKey(const std::string& key) const { return platform::parseFloat(valueOf(key)); }

bool OvConfigBase::booleanFromKey(const std::string& key) const { return platform::parseBool(valueOf(key)); }

bool OvConfigBase::init(const std::string& path) {
  dictionary_ = platform::readPropertyList(path);
  return true;
}

std::string OvConfigBase::valueOf(const std::string& key) const {
  // Before init() there is no dictionary, and every key reads as empty.
  return dictionary_ ? dictionary_->getString(key) : std::string();
}

StaticConfig::StaticConfig() { init("static_config.plist"); }

DynamicConfig::DynamicConfig() { init("dynamic_config.plist"); }

std::string DynamicConfig::stringFromKey(const std::string& key) const {
  std::string result;
  for (const std::string& subKey : GameUtils::split(key, "|")) {
    const std::string value = valueOf(subKey);
    // An empty stored value cannot be told from a missing one; either way the sub-key's name
    // appears in the result. An empty key has no sub-keys and gives "".
    result += value.empty() ? subKey : value;
  }
  return result;
}

bool DynamicConfig::init(const std::string& path) {
  // The table must be loaded first, as the next statement reads from it. A value of "10_50_100"
  // then gives the bounds 10, 50 and 100.
  OvConfigBase::init(path);
  chargeProductIconThresholds =
      GameUtils::splitStringAndTransform2IntVector(stringFromKey("chargeProductIconFilter"), "_");
  return true;
}

OvLanguage* OvLanguage::getInstance() {
  OvLanguage* table = currentLanguage().table;
  return platform::require(table, "Please set language first!") ? table : platform::make<OvLanguage>();
}

int OvLanguage::getLanguage() { return currentLanguage().number; }

void OvLanguage::setLanguage(int number) {
  CurrentLanguage& current = currentLanguage();
  // Setting the same number again does not reload the file.
  if (number == current.number) return;
  current.number = number;
  // Replaces the shared reference, so pointers from getInstance() must not be kept across this
  // call. Number 2 looks up "languagePack2", whose value is the path.
  current.table = platform::makeInitialized<OvLanguage>(
      DynamicConfig::getInstance()->stringFromKey("languagePack" + std::to_string(number)));
}

std::string OvLanguage::replaceUIKEY(const std::string& text) {
  return text.starts_with("UI_KEY_") ? getInstance()->stringFromKey(text) : text;
}
