// The tutorial on the battle screen: a step that points at a cell waits for the tap on that cell.

#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens_guide/GuideTest.h"
#include "support/battle/BattleSceneFixture.h"

namespace {

class BattleGuide : public BattleSceneFixture {
 protected:
  void TearDown() override {
    if (GuideManager* existing = GuideManager::getExistingInstance()) existing->setModel(nullptr);
    BattleSceneFixture::TearDown();
  }
  static platform::Point centreOfCell(int cell) {
    const platform::Rect rect = board()->getCellRect(cell);
    return {rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
  }
  FakeGuideModel model;
};

TEST_F(BattleGuide, ACellStepAdvancesOnATapOnThatCellOnly) {
  GuideManager* guide = GuideManager::getInstance();
  guide->setModel(&model);
  guide->setup(GuideInfoLoader::parseGuideInfo(
      R"(<g><s id="0" trigger="8" tData="101"><t instanceName="BattleScene" subSeq="1" extraData="21"/>)"
      R"(<t instanceName="BattleScene" subSeq="15" lastStep="true"/></s></g>)"));
  startBattle(withType(kLesson, 1, R"("duid":"101",)"), BATTLE_TYPE_CAMPAIGN, "101", "21:101");
  play(3);
  ASSERT_EQ(guide->getCrtSectionID(), 0);
  ASSERT_EQ(guide->getCrtStepIndex(), 0);
  EXPECT_TRUE(guide->isMaskedAreaTouched(centreOfCell(21)));

  touchAt(centreOfCell(12));  // outside the hole
  EXPECT_EQ(guide->getCrtStepIndex(), 0);
  touchAt(centreOfCell(21));
  play(0.5f);
  EXPECT_FALSE(guide->isPlayingGuide());
  takeLog();
}

}  // namespace
