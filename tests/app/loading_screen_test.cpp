#include <rapidjson/document.h>

#include <filesystem>
#include <optional>
#include <thread>

#include "ScreenTest.h"
#include "app/Alert.h"
#include "app/AssetsUpdater.h"
#include "app/EnterLoadingLayer.h"
#include "app/GlobalManager.h"
#include "app/PlatformManager.h"
#include "app/ShellBridge.h"
#include "app/ShellScreens.h"
#include "kit/OvText.h"
#include "kit/UILoadingBarProxy.h"
#include "net/NetConnection.h"
#include "platform/ParticleSystem.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"
#include "server/TestGameServer.h"
#include "support/client/ZipBuilder.h"

namespace {

// The loading screen against the local server: server list, patches, then the login scene.
class LoadingScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start()) << server.getError();
    writeAlertLayout();
    writeResource("_com_loadingBar.json", LayoutBuilder("Layout", "busy").size(10, 10).json());
    writeResource(EnterLoadingLayer::kLayoutFile,
                  LayoutBuilder("Layout", "loading")
                      .size(640, 960)
                      .child(label("downloadedFileNum"))
                      .child(LayoutBuilder("Layout", "progressBar")
                                 .size(400, 40)
                                 .child(LayoutBuilder("LoadingBar", "LoadingBar").size(400, 20)))
                      .json());
    writePropertyList("static_config.plist", {{"systemFontName", "KitFont"},
                                              {"mainServer", server.mainServerURL()},
                                              {"platform", "test"},
                                              {"clientVersion", "1.2"},
                                              {"clientPatchVersion", "5"},
                                              {"patchVersionFileURL", server.url("/files/version.txt")},
                                              {"patchZipFileURL", server.url("/files/patch%d.zip")},
                                              // Generous: nothing here waits for a time-out, and a loaded
                                              // machine must not turn a slow answer into a network error.
                                              {"connectTimeout", "10"},
                                              {"requestTimeout", "20"},
                                              {"networkError", "Network error"},
                                              {"versionOutOfDate", "Too old"},
                                              {"jasonParseError", "Unreadable answer"},
                                              {"statusImgFile", "status%d.png"}});
    StaticConfig::getInstance()->init("static_config.plist");
    auto desktop = std::make_unique<DesktopPlatformImplementer>();
    platform_ = desktop.get();
    PlatformManager::getInstance()->setCurrentPlatformImplementer(std::move(desktop));
    ShellBridge::install();
  }
  void TearDown() override { ShellBridge::uninstall(); }

  void addPatch(int number, const std::vector<ZipEntry>& entries) {
    // Built in this test's own folder: tests run side by side, each in its own process.
    const std::string path = files()->getWritablePath() + "served-patch.zip";
    std::filesystem::create_directories(files()->getWritablePath());
    ASSERT_TRUE(writeZip(path, entries));
    const std::optional<std::string> archive = files()->readFile(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(archive);
    server.addFile("patch" + std::to_string(number) + ".zip", *archive);
  }

  // Starts the loading scene and runs frames until it has left or stopped at an alert; notes every counter text and
  // every text shown on the download's bar.
  void run() {
    platform::Scene* loading = platform::Scene::create();
    loading->setTag(kSceneLoading);
    loading->addChild(EnterLoadingLayer::create(nullptr));
    scenes()->SetCurrentScene(loading, kSceneRun);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < giveUp) {
      platform::HttpClient::getInstance()->waitForAnswer(std::chrono::milliseconds(5));
      step(0.016f);
      auto* layer = dynamic_cast<EnterLoadingLayer*>(scenes()->getCurrentLayer());
      if (!layer) return;
      if (auto* counter = root()->getChild<OvText>("downloadedFileNum")) {
        const std::string text = counter->getText();
        if (!text.empty() && (counters.empty() || counters.back() != text)) counters.push_back(text);
      }
      if (const OvText* percent = shownBarText();
          percent && (percents.empty() || percents.back() != percent->getText())) {
        percents.push_back(percent->getText());
      }
      if (alert()) return;
    }
    ADD_FAILURE() << "the loading screen neither finished nor stopped";
  }

  static const OvText* shownBarText() {
    platform::ui::Widget* group = root() ? root()->getChildByName("progressBar") : nullptr;
    if (!group || !group->isVisible()) return nullptr;
    for (const auto& child : group->getChildren()) {
      if (auto* bar = dynamic_cast<UILoadingBarProxy*>(child.get())) {
        const OvText* text = bar->getValueText();
        return text && text->isVisible() ? text : nullptr;
      }
    }
    return nullptr;
  }

  Alert* alert() const {
    if (!root()) return nullptr;
    for (const auto& child : root()->getChildren()) {
      if (auto* found = dynamic_cast<Alert*>(child.get())) return found;
    }
    return nullptr;
  }
  static std::string stored(const std::string& key) { return platform::Settings::getInstance()->getString(key); }

  testserver::TestGameServer server;
  DesktopPlatformImplementer* platform_ = nullptr;
  Texts counters;
  Texts percents;
};

TEST_F(LoadingScreenTest, TheScreenShowsItsParticlesAndVersion) {
  writeResource(EnterLoadingLayer::kLayoutFile, LayoutBuilder("Layout", "loading")
                                                    .size(640, 960)
                                                    .child(LayoutBuilder("Layout", "particleNode"))
                                                    .child(label("versionText"))
                                                    .json());
  writePropertyList("Particle/loginParticle.plist", {{"duration", "-1"}});
  const platform::Ref<EnterLoadingLayer> layer{EnterLoadingLayer::create(nullptr)};
  ASSERT_TRUE(layer);
  platform::ui::Widget* node = layer->getRootWidget()->getChildByName("particleNode");
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(node->getChildren().size(), 1u);
  auto* particles = dynamic_cast<platform::ParticleSystem*>(node->getChildren().front().get());
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(particles->getFile(), "Particle/loginParticle.plist");
  EXPECT_EQ(layer->getRootWidget()->getChild<OvText>("versionText")->getText(), "v1.2");
}

TEST_F(LoadingScreenTest, DownloadsEachMissingPatchInOrderAndGoesOnToTheLoginScene) {
  platform::Settings::getInstance()->setString("version", "1.2");
  platform::Settings::getInstance()->setString("current-version-code", "5");
  server.addFile("version.txt", "8\n");
  for (int patch : {6, 7}) addPatch(patch, {{"img/", ""}, {"img/p" + std::to_string(patch) + ".txt", "x"}});
  // Files of the names downloads once had, or have, are a patch's like any other.
  addPatch(8, {{"img/", ""}, {"img/p8.txt", "x"}, {"downloading-patch.zip", "kept"}, {"patch.zip", "kept"}});
  run();
  EXPECT_EQ(scenes()->GetCurrentScene()->getTag(), kSceneLogin);
  EXPECT_EQ(counters, (Texts{"1/3", "2/3", "3/3"}));
  // The downloads show their percentage on the bar. Which values a frame catches depends on how fast the archives
  // arrive: a fast one may post all its steps and the next archive's start between two frames.
  EXPECT_FALSE(percents.empty());
  for (const std::string& text : percents) EXPECT_TRUE(text.ends_with("%")) << text;
  EXPECT_EQ(stored("current-version-code"), "8");
  for (const char* name : {"img/p6.txt", "img/p7.txt", "img/p8.txt"}) {
    EXPECT_TRUE(files()->exists(name)) << name << ": the patch folder is searched first";
  }
  for (const char* name : {"downloading-patch.zip", "patch.zip"}) EXPECT_EQ(files()->readFile(name), "kept") << name;
  EXPECT_TRUE(platform_->videos.empty()) << "not a first run";
  takeProblems();  // The example data is not there in this test; its loading errors are not this test's concern.
}

TEST_F(LoadingScreenTest, AnEqualVersionGoesStraightToLoadingAndANewClientResetsThePatches) {
  platform::Settings::getInstance()->setString("version", "1.1");
  platform::Settings::getInstance()->setString("current-version-code", "9");
  platform::Settings::getInstance()->setString("downloaded-version-code", "9");
  const std::string folder = files()->getWritablePath() + EnterLoadingLayer::kPatchFolder;
  files()->writeFile(folder + "/stale.txt", "old");
  server.addFile("version.txt", "5");
  run();
  EXPECT_EQ(scenes()->GetCurrentScene()->getTag(), kSceneLogin);
  EXPECT_FALSE(files()->exists(EnterLoadingLayer::kPatchFolder + std::string("/") + AssetsUpdater::kStagingFolder +
                               "/" + AssetsUpdater::kArchiveName));
  EXPECT_FALSE(std::filesystem::exists(folder + "/stale.txt"));
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  EXPECT_EQ(stored("version"), "1.2");
  EXPECT_EQ(stored("current-version-code"), "5");
  EXPECT_EQ(stored("downloaded-version-code"), "5");
  takeProblems();
}

TEST_F(LoadingScreenTest, AZipSlipArchiveWritesNothingOutsideAndLeavesTheInstalledPatch) {
  platform::Settings::getInstance()->setString("version", "1.2");
  platform::Settings::getInstance()->setString("current-version-code", "7");
  server.addFile("version.txt", "8");
  addPatch(8, {{"fine.txt", "x"}, {"../../escaped.txt", "evil"}});
  run();
  // The configuration has no text of its own for a patch that cannot be installed: the player is told as for a
  // download that failed, and the button quits.
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->getContentText()->getText(), "Network error");
  EXPECT_EQ(stored("current-version-code"), "7");
  EXPECT_FALSE(std::filesystem::exists(files()->getWritablePath() + "escaped.txt"));
  EXPECT_FALSE(files()->exists("fine.txt"));
  EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("the patch archive was refused")));
}

// The version file is read up to its number; whatever follows it is not read.
TEST_F(LoadingScreenTest, TheVersionFileIsReadUpToItsNumber) {
  platform::Settings::getInstance()->setString("version", "1.2");
  platform::Settings::getInstance()->setString("current-version-code", "5");
  server.addFile("version.txt", " 6 spring patch\n");
  addPatch(6, {{"p6.txt", "x"}});
  run();
  EXPECT_EQ(scenes()->GetCurrentScene()->getTag(), kSceneLogin);
  EXPECT_EQ(stored("current-version-code"), "6");
  EXPECT_TRUE(files()->exists("p6.txt"));
  takeProblems();
}

// A text that is not a version file (an error page) would otherwise pass for "nothing newer".
TEST_F(LoadingScreenTest, AVersionFileWithoutANumberFailsAsTheNetworkDoes) {
  platform::Settings::getInstance()->setString("version", "1.2");
  platform::Settings::getInstance()->setString("current-version-code", "5");
  server.addFile("version.txt", "<html>Service unavailable</html>");
  run();
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->getContentText()->getText(), "Network error");
  EXPECT_EQ(stored("current-version-code"), "5");
  EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("can not get version file content")));
}

// Counting up to a version file behind the installed patches would fetch patches it never announced.
TEST_F(LoadingScreenTest, AVersionFileBehindTheInstalledPatchesBringsNothing) {
  platform::Settings::getInstance()->setString("version", "1.2");
  platform::Settings::getInstance()->setString("current-version-code", "7");
  server.addFile("version.txt", "4");
  run();
  EXPECT_EQ(scenes()->GetCurrentScene()->getTag(), kSceneLogin);
  EXPECT_EQ(stored("current-version-code"), "7");
  EXPECT_TRUE(counters.empty());
  takeProblems();
}

// Unpacking an archive that is no longer there would stop the screen in the patch section for good.
TEST_F(LoadingScreenTest, ARecordedDownloadWhoseArchiveIsGoneIsFetchedAgain) {
  platform::Settings::getInstance()->setString("version", "1.2");
  platform::Settings::getInstance()->setString("current-version-code", "7");
  platform::Settings::getInstance()->setString("downloaded-version-code", "8");
  server.addFile("version.txt", "8");
  addPatch(8, {{"p8.txt", "x"}});
  run();
  EXPECT_EQ(scenes()->GetCurrentScene()->getTag(), kSceneLogin);
  EXPECT_EQ(stored("current-version-code"), "8");
  EXPECT_TRUE(files()->exists("p8.txt"));
  takeProblems();
}

TEST_F(LoadingScreenTest, ANetworkErrorGivesTheQuittingAlert) {
  platform::Settings::getInstance()->setString("version", "1.2");
  // No version file on the server: 404.
  run();
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->getContentText()->getText(), "Network error");
  tap(alert()->getYesButton());
  EXPECT_EQ(director()->getRunningScene(), nullptr) << "the button quits";
  EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("can not get version file content")));
}

// A build without a patch version file cannot check for patches: the screen says so instead of waiting for ever.
TEST_F(LoadingScreenTest, WithoutAVersionFileAddressTheQuittingAlertComes) {
  platform::Settings::getInstance()->setString("version", "1.2");
  writePropertyList("static_config.plist", {{"systemFontName", "KitFont"},
                                            {"mainServer", server.mainServerURL()},
                                            {"clientVersion", "1.2"},
                                            {"clientPatchVersion", "5"},
                                            {"networkError", "Network error"},
                                            {"statusImgFile", "status%d.png"}});
  StaticConfig::getInstance()->init("static_config.plist");
  run();
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->getContentText()->getText(), "Network error");
  tap(alert()->getYesButton());
  EXPECT_EQ(director()->getRunningScene(), nullptr) << "the button quits";
  takeProblems();
}

TEST_F(LoadingScreenTest, AServerListWithAnErrorStatusShowsTheOutOfDateAlert) {
  server.setAnswer("10007", R"([{"status":3}])");
  run();
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->getContentText()->getText(), "Too old");
  EXPECT_TRUE(platform_->videos == Texts{"loading"}) << "the first run plays the video";
  takeProblems();
}

// A server without an address cannot be played on: it is left out of the list, and the stored server, when it is one
// of the others, stays the current one.
TEST_F(LoadingScreenTest, AServerWithoutAnAddressIsLeftOutOfTheList) {
  platform::Settings::getInstance()->setString("version", "1.2");
  platform::Settings::getInstance()->setString("current-version-code", "5");
  platform::Settings::getInstance()->setString("server", "http://west.example");
  server.addFile("version.txt", "5");
  server.setAnswer("10007", R"([{"status":0,"list":[{"name":"East","pid":"1"},{"name":"North","pid":"3","url":""},)"
                            R"({"name":"West","pid":"2","url":"http://west.example"}]}])");
  run();
  EXPECT_EQ(alert(), nullptr);
  EXPECT_EQ(scenes()->GetCurrentScene()->getTag(), kSceneLogin);
  platform::Array* servers = GlobalManager::getInstance()->getServers();
  ASSERT_EQ(servers->count(), 1);
  EXPECT_EQ(servers->at<GameServerVO>(0)->getName(), "West");
  EXPECT_TRUE(servers->at<GameServerVO>(0)->isCurrent());
  EXPECT_EQ(NetConnection::getInstance()->getServer(), "http://west.example");
  EXPECT_EQ(stored("server"), "http://west.example");
  EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("without an url")));
}

// A list of which no server can be played on is refused as an unreadable answer; the alert's button asks for the list
// again, and the main server stays the game server meanwhile.
TEST_F(LoadingScreenTest, AServerListWithoutAnyAddressIsRefusedAndAskedForAgain) {
  platform::Settings::getInstance()->setString("version", "1.2");
  platform::Settings::getInstance()->setString("current-version-code", "5");
  server.addFile("version.txt", "5");
  server.queueAnswer("10007",
                     R"([{"status":0,"list":[{"name":"East","pid":"1"},{"name":"West","pid":"2","url":""}]}])");
  server.setAnswer("10007", R"([{"status":0,"list":[{"name":"West","pid":"2","url":"http://west.example"}]}])");
  run();
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->getContentText()->getText(), "Unreadable answer");
  EXPECT_EQ(NetConnection::getInstance()->getServer(), server.mainServerURL());
  EXPECT_EQ(stored("server"), "");
  EXPECT_EQ(GlobalManager::getInstance()->getServers()->count(), 0);
  tap(alert()->getYesButton());
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (scenes()->GetCurrentScene()->getTag() != kSceneLogin && !alert() &&
         std::chrono::steady_clock::now() < giveUp) {
    platform::HttpClient::getInstance()->waitForAnswer(std::chrono::milliseconds(5));
    step(0.016f);
  }
  EXPECT_EQ(scenes()->GetCurrentScene()->getTag(), kSceneLogin);
  EXPECT_EQ(stored("server"), "http://west.example");
  int lists = 0;
  for (const testserver::RecordedRequest& request : server.requests()) lists += request.code == "10007";
  EXPECT_EQ(lists, 2);
  takeProblems();
}

// The archive is downloaded into a folder of the patch folder whose name device file systems accept (FAT refuses
// any of :*?"<>|\); when that folder cannot be made, the update stops there as a file error, with the folder named.
TEST_F(LoadingScreenTest, TheArchiveIsStagedInAFolderOfAPlainNameThatIsCheckedWhenMade) {
  const std::string name = AssetsUpdater::kStagingFolder;
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(name.find_first_of(":*?\"<>|\\/"), std::string::npos) << name;

  platform::Settings::getInstance()->setString("current-version-code", "5");
  server.addFile("version.txt", "6");
  addPatch(6, {{"p6.txt", "x"}});
  struct Delegate : platform::Object, AssetsUpdaterDelegate {
    void onError(int code) override { outcomes.push_back("error " + std::to_string(code)); }
    void onProgress(int) override {}
    void onSuccess() override { outcomes.push_back("patch done"); }
    Texts outcomes;
  };
  const platform::Ref<Delegate> delegate{platform::make<Delegate>()};
  const std::string folder = files()->getWritablePath() + "patches";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(files()->writeFile(folder + "/" + name, "a file where the folder goes"));
  const platform::Ref<AssetsUpdater> updater{
      AssetsUpdater::create(server.url("/files/patch6.zip"), server.url("/files/version.txt"), folder)};
  EXPECT_EQ(updater->getArchivePath(), folder + "/" + name + "/" + AssetsUpdater::kArchiveName);
  updater->setDelegate(delegate.get());
  updater->setCurrentVersion(6);
  const auto waitForOutcome = [&] {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (delegate->outcomes.empty() && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      step(0.016f);
    }
  };
  updater->update();
  waitForOutcome();
  EXPECT_EQ(delegate->outcomes, Texts{"error 0"});
  EXPECT_THAT(takeProblems(), testing::Contains("can not create folder " + folder + "/" + name));

  ASSERT_TRUE(std::filesystem::remove(folder + "/" + name));
  delegate->outcomes.clear();
  updater->update();
  waitForOutcome();
  EXPECT_EQ(delegate->outcomes, Texts{"patch done"});
  EXPECT_EQ(files()->readFile(folder + "/p6.txt"), "x");
  EXPECT_EQ(std::filesystem::status(folder + "/" + name).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  takeProblems();
}

// The check answers where it is asked, its report to the delegate already made.
TEST_F(LoadingScreenTest, TheCheckAnswersAtOnce) {
  struct Delegate : platform::Object, AssetsUpdaterDelegate {
    void onError(int code) override { outcomes.push_back("error " + std::to_string(code)); }
    void onProgress(int) override {}
    void onSuccess() override { outcomes.push_back("patch done"); }
    Texts outcomes;
  };
  const struct {
    const char* name;
    std::string versionFile;  // served, or empty for none
    std::string url;
    int answer;
    Texts outcomes;
  } cases[] = {
      {"newer", "8", "/files/version.txt", AssetsUpdater::kNewVersion, {}},
      {"equal", "5", "/files/version.txt", AssetsUpdater::kNoNewVersion, {"error 2"}},
      {"unreadable", "", "/files/missing.txt", AssetsUpdater::kCheckFailed, {"error 1"}},
  };
  platform::Settings::getInstance()->setString("current-version-code", "5");
  const std::string folder = files()->getWritablePath() + "patches";
  std::filesystem::create_directories(folder);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.versionFile.empty()) server.addFile("version.txt", c.versionFile);
    const platform::Ref<Delegate> delegate{platform::make<Delegate>()};
    const platform::Ref<AssetsUpdater> updater{AssetsUpdater::create("", server.url(c.url), folder)};
    updater->setDelegate(delegate.get());
    EXPECT_EQ(updater->checkUpdate(), c.answer);
    EXPECT_EQ(delegate->outcomes, c.outcomes);
    if (c.answer == AssetsUpdater::kNewVersion) {
      EXPECT_EQ(updater->getNewestVersion(), 8);
    }
  }
  takeProblems();
}

// The delegate may start the next patch from its handler, as the loading screen does a frame later: by the time an
// outcome reaches the main thread the updater takes a new start.
TEST_F(LoadingScreenTest, TheUpdaterTakesTheNextStartFromTheHandlerOfAnOutcome) {
  platform::Settings::getInstance()->setString("current-version-code", "5");
  server.addFile("version.txt", "7");
  for (int patch : {6, 7}) addPatch(patch, {{"p" + std::to_string(patch) + ".txt", "x"}});
  struct Delegate : platform::Object, AssetsUpdaterDelegate {
    void onError(int code) override { outcomes.push_back("error " + std::to_string(code)); }
    void onProgress(int) override {}
    void onSuccess() override {
      outcomes.push_back(std::string("patch ") + (updater->isBusy() ? "while busy" : "done"));
      if (updater->getCurrentVersion() < 7) startNext();
    }
    void startNext() {
      updater->setCurrentVersion(updater->getCurrentVersion() + 1);
      updater->setPackageUrl(packageUrl(updater->getCurrentVersion()));
      updater->update();
    }
    std::function<std::string(int)> packageUrl;
    AssetsUpdater* updater = nullptr;
    Texts outcomes;
  };
  const platform::Ref<Delegate> owner{platform::make<Delegate>()};
  Delegate& delegate = *owner;
  delegate.packageUrl = [this](int patch) { return server.url("/files/patch" + std::to_string(patch) + ".zip"); };
  const std::string folder = files()->getWritablePath() + "patches";
  std::filesystem::create_directories(folder);
  const platform::Ref<AssetsUpdater> updater{AssetsUpdater::create("", server.url("/files/version.txt"), folder)};
  delegate.updater = updater.get();
  updater->setDelegate(&delegate);
  EXPECT_EQ(updater->checkUpdate(), AssetsUpdater::kNewVersion);
  delegate.startNext();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (delegate.outcomes.size() < 2 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    step(0.016f);
  }
  EXPECT_EQ(delegate.outcomes, (Texts{"patch done", "patch done"}));
  EXPECT_EQ(stored("current-version-code"), "7");
  takeProblems();
}

}  // namespace
