#pragma once

#include <string>
#include <string_view>

#include "data/tables/DataManager.h"
#include "support/client/ClientTest.h"

// A data manager of its own per test, filled from table texts.
class DataTest : public ClientTest {
 protected:
  // Loads the table of that configuration key from rows of named values, e.g. "<cid>1</cid><star>5</star>".
  void table(std::string_view key, std::initializer_list<std::string_view> rows) {
    std::string xml = "<rows>";
    for (const std::string_view row : rows) xml.append("<row>").append(row).append("</row>");
    data.loadTableFromText(key, xml + "</rows>");
  }

  DataManager data;
};
