#pragma once

#include <string>
#include <vector>

#include "platform/Containers.h"
#include "platform/Object.h"
#include "platform/Singleton.h"

// A table of values by key, loaded from a property list. A missing key reads as "", 0, 0.0 or false.
class OvConfigBase : public platform::Object {
 public:
  virtual std::string stringFromKey(const std::string& key) const;
  virtual int intFromKey(const std::string& key) const;
  virtual float floatFromKey(const std::string& key) const;
  // False for "", "0" and "false"; true for anything else.
  virtual bool booleanFromKey(const std::string& key) const;
  // Always true: a file that cannot be read leaves the table empty.
  virtual bool init(const std::string& path);

 protected:
  // The stored text, whatever a derived table makes of stringFromKey().
  std::string valueOf(const std::string& key) const;

 private:
  platform::Ref<platform::Dictionary> dictionary_;
};

// Build and server settings.
class StaticConfig final : public OvConfigBase {
 public:
  static StaticConfig* getInstance() { return platform::Singleton<StaticConfig>::get(); }

 private:
  friend class platform::Singleton<StaticConfig>;
  StaticConfig();
};

// Tunables and resource paths.
class DynamicConfig final : public OvConfigBase {
 public:
  static DynamicConfig* getInstance() { return platform::Singleton<DynamicConfig>::get(); }

  // The key may be several sub-keys joined by "|", whose values are concatenated. A sub-key without a value stands for
  // itself, so "imageFolder|back.png" names a file in a configured folder.
  std::string stringFromKey(const std::string& key) const override;
  bool init(const std::string& path) override;

  // Upper bounds of the amounts that share an icon in the recharge list.
  std::vector<int> chargeProductIconThresholds;

 private:
  friend class platform::Singleton<DynamicConfig>;
  DynamicConfig();
};

// The texts of one language.
class OvLanguage final : public OvConfigBase {
 public:
  // The current table, valid until the language changes. Before a language is set this fails an assertion and the
  // table is empty.
  static OvLanguage* getInstance();

  static int getLanguage();
  static void setLanguage(int number);

  // Layout files name their texts by keys that begin with "UI_KEY_"; any other text is answered as it is.
  static std::string replaceUIKEY(const std::string& text);
};
