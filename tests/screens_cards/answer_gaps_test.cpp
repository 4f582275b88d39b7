// Success answers that leave out (or mistype) a member the card screens would write: what the member sets is kept.

#include <functional>
#include <ostream>

#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/SkillVO.h"
#include "kit/OvList.h"
#include "kit/OvViewStack.h"
#include "kit/ToggleButtonBar.h"
#include "screens/cards/CardListPanel.h"
#include "screens/cards/CardPowerUpPanel.h"
#include "screens/cards/PlayerPackagePanel.h"
#include "tests/screens_cards/PowerUpScreenTest.h"

namespace {

// Fixture for answers with gaps. A test logs a player in, takes a Held snapshot of the model,
// sends one scripted answer through a real button touch, and compares a second snapshot with the
// first as adjusted by what the answer does state.
class AnswerGapsTest : public PowerUpScreenTest {
 protected:
  // What the power-up answers may change: the knight's figures and skills, the player's gold and skill points.
  struct Held {
    // held() fills these by position from a braced list, so a field added or moved here must be
    // added or moved there too.
    int star, upgrade, progress, quality, reincarnation, level, gold, points;
    std::vector<std::string> skills;
    // Defaulted, so a new member is compared without further work, while the printer below has to
    // be extended by hand.
    bool operator==(const Held&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Held& held) {
      out << "star " << held.star << " upgrade " << held.upgrade << "/" << held.progress << " quality " << held.quality
          << " rebirth " << held.reincarnation << " level " << held.level << " gold " << held.gold << " points "
          << held.points << " skills";
      for (const std::string& skill : held.skills) out << " " << skill;
      return out;
    }
  };
  // Reads the figures from the model, not from the screen. A player with card 21 must be logged
  // in, since the pointers are used unchecked.
  static Held held() {
    const CardVO* knight = card("21");
    Held now{knight->star,         knight->getUpGrade(),          knight->upgradeProgress,
             knight->getQuality(), knight->getReincarnation(),    knight->getLevel(),
             player()->getGold(),  player()->getCardSkillPoint(), {}};
    // Skills are noted by subid in list order, so a replaced, lost or reordered skill makes two
    // snapshots differ.
    for (const auto& skill : *knight->getSkills()) now.skills.push_back(static_cast<SkillVO*>(skill.get())->subid);
    return now;
  }
  static std::string items() { return R"([{"pid":"p1","itemID":"501","amt":3},{"pid":"p2","itemID":"502","amt":2}])"; }
  // An item the player doesn't have counts as 0, the same as an item whose count is 0.
  static int itemCount(const std::string& pid) {
    const ItemVO* item = PlayersItemFunction::getInstance()->getItem(pid);
    return item ? item->count : 0;
  }
  PlayerPackagePanel* openPackage() {
    showHub();
    touchWidget(hub()->getButtonWidget("CardDebrisButton"));
    return dynamic_cast<PlayerPackagePanel*>(hub()->getKeptPanel(kPanelPlayerPackage));
  }
  // The answer is queued before the touch so that it is ready when the request goes out. The
  // request count is also taken before the touch, so before + 1 stands for the request this touch
  // causes. The three further steps, 1.8 in all, give the client time to work through the answer
  // before the caller reads the model.
  void answerAndTouch(const char* code, const std::string& answer, platform::ui::Widget* button) {
    server.queueAnswer(code, answer);
    const std::size_t before = server.requests().size();
    touchAt(centreOf(button));
    awaitRequests(before + 1);
    for (int i = 0; i < 3; ++i) step(0.6f);
  }
};

TEST_F(AnswerGapsTest, APowerUpAnswerWithoutAMemberKeepsWhatTheMemberSets) {
  struct Case {
    const char* name;
    const char* knight;  // the card's upgrade figures at login
    int tab;
    const char* button;
    const char* code;
    const char* answer;
    // Left empty where the answer states nothing usable: the snapshot from before the touch must
    // then come back unchanged.
    std::function<void(Held&)> changes;  // what the answer does set
  };
  const Case cases[] = {
      {"an evolution without uc or gold",
       R"("qianghua":5,"qianghua_jindu":40)",
       CardPowerUpPanel::kStarTab,
       "XJButton",
       "11011",
       R"([{"o":11011,"status":0,"items":[{"pid":"p1","amt":1},{"pid":"p2"}]}])",
       {}},
      {"an evolution with a star and gold of other types",
       R"("qianghua":5,"qianghua_jindu":40)",
       CardPowerUpPanel::kStarTab,
       "XJButton",
       "11011",
       R"([{"o":11011,"status":0,"uc":{"star":{}},"gold":"lots","items":[]}])",
       {}},
      {"an upgrade without uc or gold",
       R"("qianghua":5,"qianghua_jindu":40)",
       CardPowerUpPanel::kUpgradeTab,
       "UpgradeBtn",
       "11009",
       R"([{"o":11009,"status":0,"baoji":1}])",
       {}},
      {"a quality promotion without uc or gold", R"("qianghua":10,"qianghua_jindu":0)", CardPowerUpPanel::kQualityTab,
       "PZButton", "11010", R"([{"o":11010,"status":0}])",
       [](Held& held) { held.upgrade = 0; }},  // a promotion always starts the upgrades again
      {"a skill level-up without the skill, gold or points",
       R"("qianghua":5,"qianghua_jindu":40)",
       CardPowerUpPanel::kSkillTab,
       "UpdateButton",
       "11013",
       R"([{"o":11013,"status":0,"sp":1}])",
       {}},
      // Without the skill's position no skill is replaced; the gold and points paid are still taken in.
      {"a skill level-up without the skill's position", R"("qianghua":5,"qianghua_jindu":40)",
       CardPowerUpPanel::kSkillTab, "UpdateButton", "11013",
       R"([{"o":11013,"status":0,"subid":"1002","gold":800,"spoint":3}])",
       [](Held& held) {
         held.gold = 800;
         held.points = 3;
       }},
      {"a reincarnation without the skills, level, upgrade, quality or star", R"("qianghua":5,"qianghua_jindu":40)",
       CardPowerUpPanel::kReincarnationTab, "UpgradeBtn", "11016",
       R"([{"o":11016,"status":0,"del":"27","uc":{"zhuansheng":1}}])", [](Held& held) { held.reincarnation = 1; }},
  };
  // Each row logs in again, so its figures don't depend on what the row before left in the model.
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginPowerUpPlayer(20, row.knight, items());
    // Taken after the login but before the touch, so it holds the login figures plus only the
    // changes the row names.
    Held expected = held();
    if (row.changes) row.changes(expected);
    CardPowerUpPanel* hub = openHub("21");
    if (hub->getViewStack()->getSelectedIndex() != row.tab) {
      touchAt(centreOf(hub->getTabBar()->getButtonAt(row.tab)));
    }
    ASSERT_EQ(hub->getViewStack()->getSelectedIndex(), row.tab);
    // Materials are selected before the button is checked and touched; the other tabs go straight
    // to their button.
    if (row.tab == CardPowerUpPanel::kUpgradeTab) touch("AutoSelectMeterial");
    platform::ui::Widget* button = row.tab == CardPowerUpPanel::kQualityTab ? promoteButton() : find(row.button);
    ASSERT_TRUE(isActive(button));
    answerAndTouch(row.code, row.answer, button);
    EXPECT_EQ(held(), expected);
    // Closes this row's hub and lets a step run before the next login opens another one.
    hub->beforeHide();
    step();
  }
  // The first evolution's items: the counted one is set, the uncounted one kept.
  loginPowerUpPlayer(20, R"("qianghua":5)", items());
  CardPowerUpPanel* hub = openHub("21");
  touchAt(centreOf(hub->getTabBar()->getButtonAt(CardPowerUpPanel::kStarTab)));
  answerAndTouch("11011", R"([{"o":11011,"status":0,"items":[{"pid":"p1","amt":1},{"pid":"p2"}]}])", find("XJButton"));
  // An answer's amt is the new count, not the amount used up: p1 goes from 3 to 1, where
  // subtracting would leave 2. For p2 no amt is given, so its 2 stays; a missing figure read as 0
  // would fail here.
  EXPECT_EQ(itemCount("p1"), 1);
  EXPECT_EQ(itemCount("p2"), 2);
}

// Both answers report success and nothing else. The card limit, diamonds and gold must stay at
// their login figures instead of dropping to 0, while the sale itself still takes effect.
TEST_F(AnswerGapsTest, ASaleOrCardSpaceAnswerWithoutItsFiguresKeepsThem) {
  loginPowerUpPlayer();
  CardListPanel* cards = openPackage()->getCardList();
  touch("AddLimitBtn");
  answerAndTouch("11014", R"([{"o":11014,"status":0}])", find("AlertYesButton"));
  EXPECT_EQ(CardFunction::getInstance()->getCardLimit(), 100);
  EXPECT_EQ(player()->getDiamond(), 500);

  touch("sellButton");
  OvList* list = cards->getSellList();
  // Lays the list out at once, so that the rows searched below are up to date without waiting for
  // a step.
  list->doLayoutImmediately();
  OvListItemRender* squire = nullptr;
  for (const auto& object : *list->getAllItemRenders()) {
    auto* row = dynamic_cast<OvListItemRender*>(object.get());
    // The cast gives null for a row without card data, and such rows are passed over.
    auto* sold = row ? dynamic_cast<CardVO*>(row->getData()) : nullptr;
    if (sold && sold->ucid == "23") squire = row;
  }
  ASSERT_NE(squire, nullptr);
  touchAt(centreOf(squire));
  // The button is looked up inside SellPanel because its name differs from the package's own
  // sellButton only in the case of one letter.
  answerAndTouch("11001", R"([{"o":11001,"status":0}])", find("SellPanel")->getChildByName("SellButton"));
  EXPECT_EQ(card("23"), nullptr) << "sold all the same";
  EXPECT_EQ(player()->getGold(), 1000);
}

}  // namespace
