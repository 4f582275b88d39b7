#pragma once

#include "app/base/StaticData.h"
#include "support/client/ClientTest.h"

class AppTest : public ClientTest {
 protected:
  // Makes the texts language 1 and selects it.
  void useLanguage(const std::map<std::string, std::string>& texts) {
    writePropertyList("languagePack1", texts);  // An unconfigured key stands for itself.
    OvLanguage::setLanguage(1);
  }
};
