// The whole client from its own start-up against the local test game server, as ov-client and scripts/demo run it.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ClientFiles.h"
#include "ClientRun.h"
#include "app/OvSceneManager.h"
#include "app/ShellScreens.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "kit/KitModel.h"
#include "kit/ResourceBar2.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TouchGroup.h"
#include "server/TestGameServer.h"
#include "support/client/ClientTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The lines of the trace that begin with the prefix, in order, with the prefix cut off.
Texts linesOf(const Texts& trace, const std::string& prefix) {
  Texts found;
  for (const std::string& line : trace) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
  }
  return found;
}

std::string pairOf(const std::string& query, const std::string& key) {
  for (const auto& [name, value] : testserver::formPairs(query)) {
    if (name == key) return value;
  }
  return "";
}

class ClientEndToEnd : public ClientTest {
 protected:
  ClientEndToEnd() {
    options.folder = testing::TempDir() + "ov-client-" + std::to_string(::getpid());
    options.examplesData = OV_EXAMPLES_DIR "/data";
  }
  ~ClientEndToEnd() override {
    if (run) run->finish();
    run.reset();
    std::filesystem::remove_all(options.folder);
  }

  // The run on the options as a test left them; each line of its trace also goes to onLine.
  ClientRun& client(std::function<void(const std::string&)> onLine = {}) {
    options.print = std::move(onLine);
    run = std::make_unique<ClientRun>(options);
    return *run;
  }

  // What the run is known to miss: the battle HUD's layout and the new-player figures' art are not written here.
  void expectOnlyKnownProblems() {
    const Texts known = {"layout _battleField.json is missing", "sprite sheet /pc",
                         "OvAssetsManager: no frames in /pc"};
    for (const std::string& problem : takeProblems()) {
      EXPECT_TRUE(std::ranges::any_of(known, [&](const std::string& k) {
        return problem.find(k) != std::string::npos;
      })) << problem;
    }
  }

  ClientRun::Options options;
  std::unique_ptr<ClientRun> run;
};

TEST_F(ClientEndToEnd, ANewPlayerGoesFromTheStartThroughTheTutorialAndABattleBackToTheHub) {
  const bool ok = client().run();
  ASSERT_TRUE(ok) << run->getFailure();
  const Texts& trace = run->getTrace();

  // The scenes, by tag and root layer: loading, login, new player, hub, battle and the hub again.
  EXPECT_EQ(linesOf(trace, "scene "), (Texts{"201 EnterLoadingLayer", "202 LoginLayer", "207 NewPlayerLayer",
                                             "205 MainLayer", "209 BattleScene", "205 MainLayer"}));

  // The requests that make the way, in order; the hub's own chat and player updates come between them.
  Texts codes;
  for (const std::string& line : linesOf(trace, "request ")) {
    const std::string code = line.substr(0, line.find(' '));
    if (code != "19000" && code != "10010" && code != "10006") codes.push_back(code);
  }
  EXPECT_EQ(codes, (Texts{"10007", "10001", "10002", "29000", "15009", "15010"}));

  const auto requests = run->getServer()->requests();
  auto first = [&](const std::string& code) {
    const auto found = std::find_if(requests.begin(), requests.end(), [&](const auto& r) { return r.code == code; });
    return found == requests.end() ? testserver::RecordedRequest{} : *found;
  };
  EXPECT_EQ(pairOf(first("10001").query, "account"), client_files::kAccount);
  EXPECT_EQ(pairOf(first("10002").query, "nickName"), "Rookie");
  EXPECT_EQ(pairOf(first("15009").query, "duid"), std::to_string(client_files::kStage));
  // The tutorial's progress went up with the section done, and the player keeps what the server took.
  const std::string saved = pairOf(first("29000").query, "t");
  EXPECT_EQ(saved, "01");
  EXPECT_EQ(GameModel::getInstance()->getPlayer()->guide, saved);
  // The record was signed as the server expects it.
  EXPECT_TRUE(first("15010").compressed);
  EXPECT_EQ(run->getServer()->acceptedBattleRecords(), 1);
  EXPECT_EQ(run->getServer()->refusedBattleRecords(), 0);

  // The tutorial's two steps on the hub, the campaign map and its stage, the result popup.
  EXPECT_EQ(linesOf(trace, "guide "), (Texts{"section 1 step 1: MainLayer 18", "section 1 step 2: MainLayer 1"}));
  EXPECT_THAT(trace, Contains(HasSubstr("panel BigPointLayer")));
  // Every press was a tap that the widget itself took; the stage opened on the tap on its point of the map's page.
  EXPECT_EQ(linesOf(trace, "touch "), (Texts{"loginButton", "startButton", "the screen", "exploreButton", "point 101",
                                             "battleButton", "CloseBtn"}));
  const auto tapped = std::ranges::find(trace, "touch point 101");
  ASSERT_NE(tapped, trace.end());
  EXPECT_EQ(*std::next(tapped), "panel SmallPointLayer in queue 11");
  EXPECT_THAT(trace, Contains(HasSubstr("panel BattleWinPanel")));
  EXPECT_THAT(trace, Contains("battle won"));
  // Back in the hub the battle's gold is the player's.
  EXPECT_THAT(trace, Contains("hub: level 1, gold 620, tutorial progress 01"));
  EXPECT_EQ(trace.back(), "done");
  // The device entry set up what the screens' callers reach through the lower layers' seams.
  EXPECT_NE(ICardIntroducer::get(), nullptr);
  EXPECT_NE(ResourceBarPanels::get(), nullptr);
  EXPECT_NE(BattleSceneHooks::get(), nullptr);

  expectOnlyKnownProblems();
}

// A full-screen widget that takes touches, as a mask or a popup over the map would.
platform::ui::Layout* cover() {
  platform::ui::Layout* layout = platform::ui::Layout::create();
  layout->setName("Cover");
  layout->setSize(platform::Director::getInstance()->getDesignSize());
  layout->setTouchEnabled(true);
  return layout;
}

// The point is pressed where the player sees it, so whatever lies over it takes the tap: the run stops there, names
// what took it, and no stage opens and no battle is asked for.
TEST_F(ClientEndToEnd, StopsWhenSomethingOverTheMapTakesTheTapMeantForThePoint) {
  struct Case {
    const char* name;
    std::function<void()> coverTheMap;
    const char* failure;
  };
  const Case cases[] = {
      {"a widget over the map's page",
       [] { OvSceneManager::sharedManager()->getCurrentRootWidget()->addChild(cover(), 1000); },
       "point 101 did not get the touch: widget Cover took it"},
      {"a layer over the screen's",
       [] {
         platform::ui::TouchGroup* layer = platform::ui::TouchGroup::create();
         layer->addWidget(cover());
         platform::Director::getInstance()->getRunningScene()->addChild(layer, 1000);
       },
       "point 101 did not get the touch: no widget of the screen took it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    ClientRun& runner = client([&](const std::string& line) {
      if (line == "panel BigPointLayer in queue 11") c.coverTheMap();
    });
    EXPECT_FALSE(runner.run());
    EXPECT_EQ(runner.getFailure(), c.failure);
    EXPECT_EQ(runner.getTrace().back(), std::string("stopped: ") + c.failure);
    EXPECT_THAT(runner.getTrace(), Not(Contains(HasSubstr("panel SmallPointLayer"))));
    for (const auto& request : runner.getServer()->requests()) EXPECT_NE(request.code, "15009");
    runner.finish();
    expectOnlyKnownProblems();
  }
}

}  // namespace

namespace {

// Against a broken server the run shows what the player would read: each alert with its configured text.
TEST_F(ClientEndToEnd, ABrokenServerShowsItsAlertsWithTheirTexts) {
  struct Case {
    const char* name;
    std::function<void(testserver::TestGameServer&)> breakIt;
    const char* alert;
  };
  const Case cases[] = {
      {"a login answer nested past any use",
       [](testserver::TestGameServer& server) { server.injectFault("10001", testserver::Fault::kDeepNesting); },
       "alert The server's answer was unreadable"},
      {"a login answer without a status",
       [](testserver::TestGameServer& server) { server.queueAnswer("10001", R"([{"key":"k","uid":"77"}])"); },
       "alert The server's answer was unreadable"},
      {"a successful login without a usable player",
       [](testserver::TestGameServer& server) {
         server.queueAnswer("10001", R"([{"status":0,"key":null,"uid":{},"nickname":null}])");
       },
       "alert The server's answer was unreadable"},
      {"a failing login",
       [](testserver::TestGameServer& server) { server.injectFault("10001", testserver::Fault::kHttp500, -1); },
       "alert The server did not answer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    ClientRun* runner = nullptr;
    runner = &client([&](const std::string& line) {
      if (line.starts_with("game server ")) c.breakIt(*runner->getServer());
    });
    EXPECT_FALSE(runner->run());
    EXPECT_THAT(runner->getTrace(), Contains(c.alert));
    EXPECT_THAT(runner->getTrace(), Not(Contains(HasSubstr("scene 207"))));
    runner->finish();
    takeProblems();
  }
}

// The toasts and alerts a run can meet read as the player would read them, none of them empty.
TEST_F(ClientEndToEnd, ARunsToastsAndAlertsHaveTheirTexts) {
  struct Case {
    const char* name;
    const char* code;
    const char* answer;
    const char* shown;
  };
  const Case cases[] = {
      {"a refused new player", "10002", R"([{"o":10002,"status":4}])", "toast The server refused the request"},
      {"a player without energy", "10010", R"([{"o":10010,"status":0,"systime":1709179200,"AP":0,"APRefreshTime":0}])",
       "alert Not enough energy. Buy some?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    ClientRun* runner = nullptr;
    runner = &client([&](const std::string& line) {
      if (line.starts_with("game server ")) runner->getServer()->queueAnswer(c.code, c.answer);
    });
    EXPECT_FALSE(runner->run());
    EXPECT_THAT(runner->getTrace(), Contains(c.shown));
    EXPECT_THAT(runner->getTrace(), Not(Contains(testing::AnyOf("toast ", "alert "))));
    runner->finish();
    takeProblems();
  }
}

// Two runs without a folder of their own each get a new one.
TEST(ClientFiles, EachRunGetsAFolderOfItsOwn) {
  const std::string first = client_files::makeRunFolder();
  const std::string second = client_files::makeRunFolder();
  ASSERT_NE(first, "");
  EXPECT_NE(first, second);
  for (const std::string& folder : {first, second}) {
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
