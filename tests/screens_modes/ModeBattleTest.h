#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/OvSceneManager.h"
#include "battle/BattleScene.h"
#include "data/tables/DataManager.h"
#include "engine/BattleEngine.h"
#include "platform/FileUtils.h"
#include "support/client/ClientLayouts.h"
#include "support/client/LayoutBuilder.h"

// A mode screen's test whose battles the rules engine plays over the screens' own small card table, with the example
// skills and terrains where the screen test has not loaded small tables of its own. The computer plays the player's
// side and the animations are short, so a battle plays its record quickly on the test clock.
template <class ScreenTest>
class ModeBattleTest : public ScreenTest {
 protected:
  void TearDown() override {
    if (BattleScene::hasInstance()) BattleScene::getInstance()->endFighting();
    ScreenTest::TearDown();
    BattleEngine::Stop();
  }

  void startEngine() {
    // The engine reads its skills and terrains from these tables; a table loaded already stays as it is.
    for (const auto& [table, file] : {std::pair{"skillBaseXMLPath", "skillBase.xml"},
                                      {"skillXMLPath", "skill.xml"},
                                      {"barrierXMLPath", "barrier.xml"}}) {
      std::ifstream in(std::string(OV_EXAMPLES_DIR "/data/") + file);
      ASSERT_TRUE(in) << file;
      DataManager::getInstance()->loadTableFromText(table, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    const std::vector<std::string> paths = this->files()->getSearchPaths();
    this->files()->setSearchPaths({OV_EXAMPLES_DIR "/data"});
    DynamicConfig::getInstance()->init("dynamic_config.plist");
    this->files()->setSearchPaths(paths);
    this->configure({{"battleWithAI", "true"},
                     {"cardMoveSpeed", "2000"},
                     {"battleAttackPrepareTime", "0.01"},
                     {"battleAttackRushTime", "0.01"},
                     {"battleAttackBackTime", "0.01"},
                     {"battleGetHurtByCardDuration", "0.02"},
                     {"battleGetHurtByBulletDuration", "0.02"},
                     {"bulletSpeed", "5000"},
                     {"battleSkillAnimateFPS", "60"},
                     {"notificationStayTime", "1"},
                     {"operationTime", "30"}});
    this->writeResource(
        "_com_loadingBar.json",
        LayoutBuilder("Layout", "busy").size(10, 10).child(client_layouts::image("Animate", 0, 0, 10, 10)).json());
    this->writeLayout("_card112x141.json", LayoutBuilder("Layout")
                                               .size(112, 141)
                                               .child(LayoutBuilder("Layout", "NormalStatus").size(112, 141))
                                               .child(LayoutBuilder("Label", "ATKTF"))
                                               .child(LayoutBuilder("Label", "HPTF"))
                                               .child(LayoutBuilder("ImageView", "Icon").size(112, 141)));
    BattleEngine::Start(DataManager::getInstance());
  }

  static bool inBattle() {
    return BattleScene::hasInstance() &&
           OvSceneManager::sharedManager()->getCurrentLayer() == BattleScene::getInstance();
  }

  // Steps the clock until the battle has a result (or a limit of game time).
  bool playUntilResult(float seconds = 600) {
    BattleScene* battle = BattleScene::getInstance();
    for (float t = 0; t < seconds && battle->getBattleResult() == 0; t += 0.1f) this->step(0.1f);
    return battle->getBattleResult() != 0;
  }
};
