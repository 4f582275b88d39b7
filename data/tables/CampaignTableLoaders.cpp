// The loaders of the campaign, daily copy, hero-training, boss and turn-card tables.

#include <algorithm>

#include "app/base/GameUtils.h"
#include "data/tables/DataManager.h"
#include "data/tables/XmlRow.h"

using tinyxml2::XMLElement;

void DataManager::copyValueForExplore(const XMLElement& root) {
  // The points are gathered in a local list first, because the split into chapters further down
  // relies on passID order, which the rows need not follow.
  std::vector<StructSmallPoint> points;
  forEachRow(root, [&](const XmlRow& row) {
    StructSmallPoint& point = points.emplace_back();
    point.passID = row.integer("passID");
    point.pName = row.text("pName");
    point.type = row.integer("type");
    point.monster = row.textGroups("monster");
    point.star1 = row.ints("star1");
    point.star2 = row.ints("star2");
    point.star3 = row.ints("star3");
    point.scope = row.ints("scope");
    // A row without a scope gets 25 zeros, one per board cell; a scope that is given keeps its own
    // length. The map is treated the same way with "0" texts.
    if (point.scope.empty()) point.scope.assign(StructSmallPoint::kBoardCells, 0);
    point.map = row.texts("map");
    if (point.map.empty()) point.map.assign(StructSmallPoint::kBoardCells, "0");
    point.gold = row.integer("gold");
    point.EXP = row.integer("EXP");
    point.cardEXP = row.integer("cardEXP");
    point.drop = row.intGroups("drop");
  });
  // Stable, so points of equal passID keep their row order.
  std::stable_sort(points.begin(), points.end(),
                   [](const StructSmallPoint& a, const StructSmallPoint& b) { return a.passID < b.passID; });

  // Chapter n holds the points n01, n02...; with chapters numbered from 1 without gaps it is at position n. A point
  // of a chapter not yet seen opens the next position, whatever its number.
  auto& chapters = explore_.emplace();
  for (StructSmallPoint& point : points) {
    // With points 101, 102 and 201: 101 asks for position 0 of an empty list and opens it, 102
    // joins it, and 201 asks for position 1 of a list of size 1, so it opens the second chapter.
    const int position = point.chapter() - 1;
    if (position >= 0 && position < static_cast<int>(chapters.size())) {
      chapters[position].push_back(std::move(point));
    } else {
      chapters.emplace_back().push_back(std::move(point));
    }
  }
}

void DataManager::copyValueForChapter(const XMLElement& root) {
  // The records carry no chapter number, so the order of the rows is all that ties a record to its
  // chapter. It must not be sorted or thinned out here.
  auto& rows = chapters_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    StructBigPoint& chapter = rows.emplace_back();
    chapter.hiddenName = row.text("hiddenName");
    // Type, card template, count, star, quality.
    const std::vector<std::string> prize = row.texts("hiddenPrizeCard");
    // The type and the count are not used. The prize stays empty when the list is shorter than
    // five or the card has no template.
    if (prize.size() >= 5) {
      chapter.hiddenPrizeCard =
          makePrizeCard(prize[1], GameUtils::string2int(prize[3]), GameUtils::string2int(prize[4]));
    }
    chapter.EXP_xiulian = row.integer("EXP_xiulian");
    chapter.CD_xiulian = row.integer("CD_xiulian");
    chapter.hireFee = row.integer("hireFee");
  });
}

void DataManager::copyValueForCopyPass(const XMLElement& root) {
  auto& rows = copyPasses_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    // Filled by position, so the values must follow the field order of StructCopyPass; two numbers
    // swapped would still compile. The other braced records here depend on their structs in the
    // same way.
    rows.push_back({row.integer("passID"), row.integer("copyID"), row.integer("copyLevel"), row.integer("userLevel"),
                    row.integer("AP_fee"), row.textGroups("monster"), row.intGroups("prizeShow")});
  });
}

void DataManager::copyValueForHeroTraining(const XMLElement& root) {
  auto& table = heroTraining_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    StructHeroTraining pass{row.integer("passID"), row.integer("type"), row.one("isLast"), row.textGroups("monster"),
                            row.intGroups("prizeFix")};
    table.insert(pass.passID, std::move(pass));
  });
}

void DataManager::copyValueForBoss(const XMLElement& root) {
  auto& table = bosses_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    StructBoss boss{row.integer("bossID"), row.integer("pic"),          row.texts("monster"),
                    row.integer("map"),    row.integer("prizeGold"),    row.integer("prizeExp"),
                    row.text("desc"),      row.textGroups("recommend"), row.texts("buffCard")};
    table.insert(boss.bossID, std::move(boss));
  });
}

void DataManager::copyValueForBossPrize(const XMLElement& root) {
  // A plain list in row order, not keyed as the bosses are, so rows that share a type are all
  // kept.
  auto& rows = bossPrizes_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    rows.push_back({row.integer("type"), row.integer("valMin"), row.integer("valMax"), row.texts("prize")});
  });
}

void DataManager::copyValueForDemonElement(const XMLElement& root) {
  // Starts from an empty table, so a second load replaces the first, and pointers to elements of
  // the earlier load must not be kept across it.
  auto& table = demonElements_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    StructDemonElement element{row.integer("eid"), row.integer("scopeID"), row.integer("etype"), row.ints("val")};
    table.insert(element.eid, std::move(element));
  });
}

void DataManager::copyValueForDemonMonster(const XMLElement& root) {
  auto& table = demonMonsters_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    StructDemonMonsterElement monster{row.integer("mid"), row.integer("difficult"), row.integer("mlevel")};
    table.insert(monster.mid, std::move(monster));
  });
}
