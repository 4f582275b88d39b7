/*
 * Writes four small XML tables to a temporary folder and compares ten single property answers,
 * then one missing row, with the texts the reader should give.
 */
#include "tools/XmlDataReader.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace {

TEST(XmlDataReader, RowsAnswerAsTheDataManagersDo) {
  const TempFolder folder;
  folder.Write("skillBase.xml", "<t><r><sid>99</sid><AIcalc>1</AIcalc></r></t>");
  // The second row's element is named differently from the first and is still found by id 8001. No
  // base row has sid 8, hence "0" for its aicalc.
  folder.Write("skill.xml", R"(<t>
      <r><subid>99002</subid><sid>99</sid><val>20,5</val></r>
      <other><subid>8001</subid><sid>8</sid><val/></other></t>)");
  // Skill 5001 has no row, so it drops out and 99002 moves up to skill2, leaving skill5 with
  // nothing.
  folder.Write("card.xml", R"(<t><r><cid>7</cid><movRange>3</movRange><tag>1,4</tag>
      <skill1>8001</skill1><skill2>5001</skill2><skill5>99002</skill5></r></t>)");
  folder.Write("barrier.xml", "<t><r><bid>4</bid><isblock>256</isblock><disappear>2</disappear></r></t>");
  sim::XmlDataReader reader(".");

  using enum DataTypes;
  const struct {
    const char* name;
    DataTypes table;
    int id;
    const char* key;
    const char* answer;
  } cases[] = {
      {"aicalc comes from the base", kSkill, 99002, "aicalc", "1"},
      {"a skill without a base", kSkill, 8001, "aicalc", "0"},
      {"an element without text", kSkill, 8001, "val", ""},
      {"the move range's other name", kCard, 7, "moveRange", "3"},
      {"a missing number", kCard, 7, "atkRange", "0"},
      {"the tags stay a list", kCard, 7, "tag", "1,4"},
      {"an unknown skill leaves no gap", kCard, 7, "skill2", "99002"},
      {"no gift skill among fewer than five", kCard, 7, "skill5", "null"},
      {"any non-zero isblock", kTerrain, 4, "isblock", "1"},
      {"disappear is fixed", kTerrain, 4, "disappear", "100"},
  };
  for (const auto& c : cases) {
    IDataItem* row = reader.Read(c.table, c.id);
    // Stops the test here, since the next line dereferences the row.
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->getPropertyStr(c.key), c.answer) << c.name;
  }
  // The barrier has id 4 but no card does, so ids count per table.
  EXPECT_EQ(reader.Read(kCard, 4), nullptr);
}

}  // namespace
