#pragma once

#include <string>
#include <vector>

#include "tests/screens_modes/ModeScreenTest.h"

// The campaign player with the copy passes, the hero-training points and the layouts of the daily modes: the daily
// copy, hero training and the train tower.
class DailyModeTest : public ModeScreenTest {
 protected:
  void SetUp() override {
    ModeScreenTest::SetUp();
    loadModeTables();
    useTexts({{"bagAlmostFullError", "Bag almost full"},
              {"APNotEnoughAskIfBuy", "Buy energy?"},
              {"diamondNotEnoughAskIfBuy", "Buy diamonds?"},
              {"armyErrorCantEmpty", "Team empty"},
              {"noMoreEnterTimes", "No more entries"},
              {"CopyNotOpen", "Copy closed"},
              {"CopyTips", "Two a day"},
              {"playerLevelIsNotEnough", "Level %d needed"},
              {"PhysicalCopy", "Physical "},
              {"MagicCopy", "Magic "},
              {"CopyDiff3", "hard"},
              {"CopyDiff6", "hell"},
              {"towerNotOpen", "Tower closed"},
              {"recordKeeper", "Record holders"},
              {"towerHelpInfo", "Climb"},
              {"floor", "F"},
              {"canFreeEnter", "Free"},
              {"towerEnterBtnLabel", "From floor %d"},
              {"towerEnterDesc1", "Jump"},
              {"towerEnterDesc2", "Jump, keep all"},
              {"unavailableDifficultyNoti", "%s is locked"},
              {"difficulty1Name", "Hard"},
              {"resetHeroTrainingAlert", "Reset for free?"},
              {"resetHeroTrainingAlert2", "Reset for %d?"},
              {"cantResetHeroTrainingNoti", "No resets left"},
              {"38003Error0", "Box opened"},
              {"15009Error99", "Start refused"},
              {"15009Error123", "Pay %d diamonds?"}});
    writeModeLayouts();
  }

  // Copy passes 1-6 (physical) and 7-12 (magic), difficulty d open at level 5 d; hero-training points 101-112 and
  // 201-212, of which 103 and 112 are treasure boxes and 104 gives no EXP.
  static void loadModeTables() {
    std::vector<std::string> passes;
    for (int id = 1; id <= 12; ++id) {
      const int difficulty = (id - 1) % 6 + 1;
      passes.push_back("<passID>" + std::to_string(id) + "</passID><copyID>" + (id <= 6 ? "1" : "2") +
                       "</copyID><copyLevel>" + std::to_string(difficulty) + "</copyLevel><userLevel>" +
                       std::to_string(difficulty * 5) + "</userLevel><AP_fee>" + std::to_string(5 + difficulty) +
                       "</AP_fee><monster>200,3,3,1,100,200,0,0,0,0|200,4,3,1,100,200,0,0,0,0</monster>"
                       "<prizeShow>3,7001,2|2,500,1|4,1001,1</prizeShow>");
    }
    DataManager* data = DataManager::getInstance();
    data->loadTableFromText("copyPassXMLPath", rows("p", passes));
    std::vector<std::string> points;
    for (int difficulty : {1, 2}) {
      for (int n = 1; n <= 12; ++n) {
        const int id = difficulty * 100 + n;
        points.push_back("<passID>" + std::to_string(id) + "</passID><type>" + (n == 3 || n == 12 ? "1" : "0") +
                         "</type><isLast>0</isLast><monster>200,3,3,1,100,200,0,0,0,0|200,4,3,1,100,200,0,0,0,0|"
                         "200,5,3,1,100,200,0,0,0,0</monster><prizeFix>" +
                         (n == 4 ? "2,300|2,100" : "2,300|5,40|2,200") + "</prizeFix>");
      }
    }
    data->loadTableFromText("heroTrainingXMLPath", rows("p", points));
  }

  void writeModeLayouts() {
    const platform::Size small = GameConfig::getInstance()->getCardSize(CARD_SIZE::kSmall);
    writeResource(platform::format("_skill%dx%d.json", static_cast<int>(small.width), static_cast<int>(small.height)),
                  LayoutBuilder("Layout", "Root")
                      .size(small.width, small.height)
                      .child(LayoutBuilder("Layout", "NormalStatus")
                                 .size(small.width, small.height)
                                 .child(LayoutBuilder("ImageView", "Icon")))
                      .json());
    writeLayout("_DailyCopy.json", LayoutBuilder("Layout", "Copies")
                                       .size(600, 800)
                                       .child(label("DailyCopyTitle", 200, 760))
                                       .child(label("Tip", 200, 40))
                                       .child(button("Magic_Button", 320, 300, 200, 300))
                                       .child(button("Physical_Button", 60, 300, 200, 300)));
    LayoutBuilder difficulties = LayoutBuilder("ScrollView", "ScrollView").position(30, 300).size(540, 240);
    for (int i = 1; i <= 6; ++i)
      difficulties.child(button("Difficulty" + std::to_string(i), (i - 1) * 180, 0, 170, 240));
    writeLayout("_DailyCopy_Difficulty.json", LayoutBuilder("Layout", "Difficulty")
                                                  .size(600, 800)
                                                  .child(label("canEnterTimes", 60, 700))
                                                  .child(label("canEnterTimesTF", 200, 700))
                                                  .child(label("consume", 60, 650))
                                                  .child(label("consumeTF", 200, 650))
                                                  .child(difficulties));
    writeLayout("_DailyCopy_Fighting.json", LayoutBuilder("Layout", "Fighting")
                                                .size(600, 800)
                                                .child(box("Layout", "RewardList", 0, 100, 400, 80))
                                                .child(box("Layout", "MonsterList", 0, 300, 600, 200))
                                                .child(image("Physical_BG", 0, 0, 10, 10))
                                                .child(image("Magic_BG", 0, 0, 10, 10))
                                                .child(label("Title_Word", 200, 760))
                                                .child(label("Word_2", 200, 60))
                                                .child(button("CardGroupButton_1", 0, 600))
                                                .child(button("CardGroupButton_2", 100, 600))
                                                .child(button("CardGroupButton_3", 200, 600))
                                                .child(button("fightingButton", 450, 20)));
    const auto choice = [](const std::string& name, double x) {
      return button(name, x, 200, 150, 200)
          .child(label("Label", 0, 150))
          .child(label("PriceTF", 0, 20))
          .child(image("DiamondIcon", 100, 20, 20, 20))
          .child(label("DesTF", 0, 80));
    };
    writeLayout("_trainTowerEnterTpis.json", LayoutBuilder("Layout", "Chooser")
                                                 .size(600, 600)
                                                 .child(choice("Enter0Button", 20))
                                                 .child(choice("Enter1Button", 220))
                                                 .child(choice("Enter2Button", 420))
                                                 .child(button("CloseButton", 540, 540)));
    LayoutBuilder tower("Layout", "Tower");
    tower.size(600, 900)
        .child(button("closeButton", 540, 840))
        .child(label("buyTimesText", 100, 800))
        .child(label("highestScoreText", 300, 800))
        .child(label("recorderTitleText", 100, 700))
        .child(button("Enter", 250, 50))
        .child(button("HelpButton", 500, 50, 50, 50))
        .child(box("Layout", "Help", 100, 300, 400, 200).child(label("TF", 0, 0)));
    for (int i = 1; i <= 3; ++i) {
      tower.child(box("Layout", "Record" + std::to_string(i), 100, 650 - i * 50, 400, 40).child(label("text", 0, 0)));
    }
    writeLayout("_trainTower.json", tower);
  }

  // The turn-card board and its cells.
  void writeTurnCardLayouts() {
    LayoutBuilder board("Layout", "TurnCard");
    board.size(640, 960)
        .child(button("BackButton", 560, 900))
        .child(button("ChongZhiButton", 460, 900))
        .child(button("DevilButton", 360, 900))
        .child(box("Layout", "Card", 70, 200, 500, 500))
        .child(label("Label_12", 20, 900))
        .child(label("Label_11_0", 20, 860))
        .child(label("Time_2", 150, 900))
        .child(label("Time_1", 150, 860))
        .child(image("RewardBG1", 0, 0, 10, 10))
        .child(image("RewardBG2", 0, 0, 10, 10))
        .child(image("RewardBG3", 0, 0, 10, 10))
        .child(box("Layout", "main", 200, 300, 200, 200));
    for (int i = 1; i <= 3; ++i) {
      board.child(
          box("Layout", "box" + std::to_string(i), 250, 350, 100, 100).child(button("box_touch", 0, 0, 100, 100)));
    }
    writeLayout("_TurnCard.json", board);
    writeLayout("_TurnCard_Card.json", LayoutBuilder("Layout", "Cell")
                                           .size(90, 90)
                                           .child(image("CardBack", 0, 0, 90, 90))
                                           .child(box("Layout", "Card", 0, 0, 90, 90))
                                           .child(label("FleeLabel", 0, 0))
                                           .child(box("Layout", "PropsIcon", 0, 0, 90, 90))
                                           .child(label("Time_1", 0, 70)));
  }
};
