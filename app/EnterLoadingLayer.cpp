/*
 * Takes the player from the start of the application to the login scene in three sections: asking
 * for the server list, bringing the patches up to date, and loading the game data.
 * gotoNextSection() sets section_ and the pictures, and startSection() runs the work that belongs
 * to it. The patch section loops through the updater's delegate calls, one patch for each round,
 * until the installed number reaches the newest. An error raises an alert and leaves the section
 * where it is.
 */
#include "app/EnterLoadingLayer.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "app/Alert.h"
#include "app/GlobalManager.h"
#include "app/OvSceneManager.h"
#include "app/PlatformManager.h"
#include "app/PopupManager.h"
#include "app/SceneTag.h"
#include "app/ShellScreens.h"
#include "app/base/GameServerVO.h"
#include "app/base/GameUtils.h"
#include "app/base/OvMusicManager.h"
#include "app/base/StaticData.h"
#include "data/tables/DataManager.h"
#include "engine/BattleEngine.h"
#include "kit/KitWidgets.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvText.h"
#include "kit/UILoadingBarProxy.h"
#include "net/GameNetWork.h"
#include "net/LoginNetWork.h"
#include "net/NetConnection.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"

namespace {

StaticConfig* config() { return StaticConfig::getInstance(); }
platform::Settings* settings() { return platform::Settings::getInstance(); }

}  // namespace

// The updater keeps a plain pointer to this layer and retains itself while its worker runs, so it
// can outlive the layer. Without this reset its last report would reach a destroyed delegate.
EnterLoadingLayer::~EnterLoadingLayer() {
  if (updater_) updater_->setDelegate(nullptr);
}

// Fails only when the base class does. Without a layout the widget members stay null, which is why
// the later sections check them before use.
bool EnterLoadingLayer::init(platform::Object* data) {
  if (!OvLayer::init(data)) return false;
  // Has to come before the layout is read, as the layout contains kit widgets such as OvText.
  registerKitWidgets();
  PopupManager::getInstance()->setConflictList({1, 6, 30, 35, 45, 62, 72, 82, 46, 47, 71, 41});
  patchFolder_ = platform::FileUtils::getInstance()->getWritablePath() + kPatchFolder;

  platform::ui::Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout) return true;  // The layout's absence was logged; the sections run without pictures.
  addWidget(layout);
  if (auto* fire = layout->getChildByName("fireNode")) OvAssetsManager::addAnimateTo(fire, "loadingAnimation2", true);
  if (auto* node = layout->getChildByName("particleNode")) {
    if (platform::ParticleSystem* particles = platform::ParticleSystem::create(kParticleFile))
      node->addChild(particles);
  }
  statusImage_ = layout->getChild<platform::ui::ImageView>("StatusImg");
  patchCounter_ = layout->getChild<OvText>("downloadedFileNum");
  progressGroup_ = layout->getChildByName("progressBar");
  if (progressGroup_) {
    if (platform::ui::Widget* bar = progressGroup_->getChildByName("LoadingBar")) {
      progressBar_ = platform::Ref<UILoadingBarProxy>(UILoadingBarProxy::create(bar, 0.5f));
    }
    if (progressBar_) {
      progressBar_->showValueText(true);
      progressBar_->setValueTextFontColor({255, 242, 208});
      progressBar_->setValueTextFontSize(16);
    }
  }
  if (auto* version = layout->getChild<OvText>("versionText")) {
    version->setText("v" + config()->stringFromKey("clientVersion"));
  }
  return true;
}

void EnterLoadingLayer::onEnter() {
  OvLayer::onEnter();
  // A layer can be entered more than once; the sections must start only the first time.
  if (entered_) return;
  entered_ = true;
  // Has to be read here: patchUpdatePrepare() stores "version" in section 2, so by section 3,
  // which uses firstRun_ for the sound settings, the setting is no longer empty.
  firstRun_ = settings()->getString("version").empty();
  std::srand(static_cast<unsigned>(platform::Clock::getInstance()->now()));

  NetConnection* net = NetConnection::getInstance();
  net->mainServerURL = config()->stringFromKey("mainServer");
  // The main server stands in as the game server until the server list names another. It stays in
  // place if the list turns out to be empty.
  net->setGameServer(GameServerVO::create("mainServer", "mainServer", net->mainServerURL));
  net->connectTimeout = config()->intFromKey("connectTimeout");
  net->readTimeout = config()->intFromKey("requestTimeout");
  // The network messages are set before section 1 starts, because its request can already need
  // them.
  GameNetWork::kickOffLineMsg = config()->stringFromKey("kickOffLine");
  GameNetWork::jasonParseErrorMsg = config()->stringFromKey("jasonParseError");
  GameNetWork::httpRequestErrorMsg = config()->stringFromKey("httpRequestErrorMsg");

  gotoNextSection(1);
  if (firstRun_) PlatformManager::getInstance()->getCurrentPlatformImplementer()->playVideo("loading");
}

// Moves to a section from 1 to 3 and ignores other numbers. The picture number is not the section
// number: kPictures gives picture 1 for section 1, 3 for section 2 and 2 for section 3.
void EnterLoadingLayer::gotoNextSection(int section) {
  static constexpr int kPictures[] = {0, 1, 3, 2};
  if (section < 1 || section > 3) return;
  section_ = section;
  if (progressGroup_) progressGroup_->setVisible(false);
  if (patchCounter_) patchCounter_->setText("");
  if (statusImage_)
    statusImage_->loadTexture(platform::format(config()->stringFromKey("statusImgFile"), kPictures[section]));
  if (section == 1) {
    startSection(0);
  } else {
    // Sections 2 and 3 hold up the main thread, with a blocking version check and the data
    // loading. The delayed call lets the current callback return first. startSection() reads
    // section_ when it runs, so section_ has to be set before this.
    GameUtils::delayCall(0, {this, &EnterLoadingLayer::startSection});
  }
}

void EnterLoadingLayer::startSection(float) {
  switch (section_) {
    case 1: HTTP_SEND_GetServer(); break;
    case 2: patchUpdatePrepare(); break;
    case 3: startLoadingConfigFile(); break;
    default: break;
  }
}

void EnterLoadingLayer::HTTP_SEND_GetServer() {
  LoginNetWork::getInstance()->getServer(config()->stringFromKey("platform"), config()->stringFromKey("clientVersion"),
                                         {this, &EnterLoadingLayer::HTTP_RECEIVE_GetServer});
}

void EnterLoadingLayer::HTTP_RECEIVE_GetServer(const rapidjson::Value& answer, const std::string&) {
  // The answer may be the object itself or an array whose first element is that object:
  // [{"status":0}] and {"status":0} are read alike.
  const rapidjson::Value& first = answer.IsArray() && !answer.Empty() ? answer[0] : answer;
  const bool hasStatus = first.IsObject() && first.HasMember("status");
  // An answer without a status counts as -1 and so takes the same path as a refusal: an alert, and
  // no move to section 2.
  const int status = hasStatus ? GameUtils::SafeGetInt(first["status"]) : -1;
  if (status != 0) {
    platform::logError("the server list answered status %d", status);
    AlertManager::getInstance()->show(config()->stringFromKey("versionOutOfDate"), Alert::kYes,
                                      {this, &EnterLoadingLayer::ignoreAlert});
    return;
  }
  const rapidjson::Value& list = GameUtils::SafeGetValue(first, "list");
  const std::string stored = settings()->getString("server");
  platform::Array* servers = platform::Array::create();
  GameServerVO* current = nullptr;
  bool leftOut = false;
  if (list.IsArray()) {
    for (const rapidjson::Value& entry : list.GetArray()) {
      // A server without an address cannot be played on, and could only become the current one by matching an
      // empty stored "server": it is left out, and the others stay usable.
      const rapidjson::Value& url = GameUtils::SafeGetValue(entry, "url");
      if (!url.IsString() || url.GetStringLength() == 0) {
        platform::logError("the server list has a server without an url");
        leftOut = true;
        continue;
      }
      GameServerVO* server = GameServerVO::create(entry);
      // Only the first server whose url equals the stored one becomes current, so a url listed
      // twice does not mark two servers.
      if (!current && server->getUrl() == stored) {
        server->setCurrent(true);
        current = server;
      }
      servers->add(server);
    }
  }
  // Applies only if entries were dropped and none remained. A list that was empty from the start
  // goes on to section 2 with no current server.
  if (leftOut && servers->empty()) {
    // Not one server to play on: the list is asked for again, which the alert's button does.
    AlertManager::getInstance()->show(GameNetWork::jasonParseErrorMsg, Alert::kYes,
                                      {this, &EnterLoadingLayer::askForServersAgain});
    return;
  }
  platform::Array* notices = platform::Array::create();
  const rapidjson::Value& notes = GameUtils::SafeGetValue(first, "notice");
  if (notes.IsArray()) {
    for (const rapidjson::Value& note : notes.GetArray()) {
      notices->add(LoginNoteData::create(GameUtils::SafeGetString(GameUtils::SafeGetValue(note, "t")),
                                         GameUtils::SafeGetString(GameUtils::SafeGetValue(note, "c"))));
    }
  }
  GlobalManager::getInstance()->setServers(servers);
  GlobalManager::getInstance()->setNotices(notices);
  // With no stored server, or one that has left the list, the first entry becomes current and its
  // url is stored, so the next start finds it again.
  if (!current && servers->count() > 0) {
    current = servers->at<GameServerVO>(0);
    current->setCurrent(true);
    settings()->setString("server", current->getUrl());
  }
  if (current) NetConnection::getInstance()->setGameServer(current);
  gotoNextSection(2);
}

// Starts section 2: clears what an older client left behind, then asks the updater on this thread
// whether a newer patch exists.
void EnterLoadingLayer::patchUpdatePrepare() {
  platform::FileUtils* files = platform::FileUtils::getInstance();
  const std::string clientVersion = config()->stringFromKey("clientVersion");
  if (settings()->getString("version") != clientVersion) {
    // A new client brings its own resources: the patches of the old one go, with the record of what was fetched.
    if (patchFolder_.size() <= 1 || patchFolder_ == files->getWritablePath()) {
      platform::logError("refusing to remove the patch folder \"%s\"", patchFolder_);
    } else {
      files->remove(patchFolder_);
    }
    settings()->setString("version", clientVersion);
    // Both records go back to the patch number the client ships with. The updater counts on from
    // there, and it does not take an archive of the old client for one already downloaded.
    settings()->setString("current-version-code", config()->stringFromKey("clientPatchVersion"));
    settings()->setString("downloaded-version-code", config()->stringFromKey("clientPatchVersion"));
  }
  files->createDirectory(patchFolder_);  // Owner-only, as every folder made there.

  const std::string versionFile = config()->stringFromKey("patchVersionFileURL");
  platform::logInfo("start check patch version from:%s", versionFile);
  // The package url is empty for now, as each patch has its own; downloadNextPatch() sets it
  // before update(), which refuses a url without ".zip".
  updater_ = platform::Ref<AssetsUpdater>(AssetsUpdater::create("", versionFile, patchFolder_));
  // The delegate has to be set before checkUpdate(), which reports its errors before it returns.
  updater_->setDelegate(this);
  updater_->setConnectionTimeout(config()->intFromKey("connectTimeout"));
  updater_->setTotalTimeout(config()->intFromKey("requestTimeout"));
  // For an empty url checkUpdate() fails without calling the delegate, so the alert has to be
  // raised here.
  if (versionFile.empty()) {
    showPatchError();
    return;
  }
  switch (updater_->checkUpdate()) {
    // The delegate also gets kNoNewVersionError in this case, but onError() ignores it; the move
    // to section 3 is made here.
    case AssetsUpdater::kNoNewVersion: gotoNextSection(3); break;
    case AssetsUpdater::kNewVersion:
      patchesDone_ = 0;
      // With patch 3 installed and patch 5 the newest, two patches are due and the counter shows
      // "1/2", then "2/2".
      patchesToDo_ = updater_->getNewestVersion() - updater_->getVersion();
      prepareDownloadNextPatch();
      break;
    default: break;  // The delegate's alert has been raised.
  }
}

// Head of the patch loop, entered after the check and again from onSuccess(). The updater stores
// the new number before it reports success, so getVersion() has grown each time: from 3 with 5 as
// the newest, it brings in 4, then 5, and then moves to section 3.
void EnterLoadingLayer::prepareDownloadNextPatch() {
  if (updater_->getVersion() >= updater_->getNewestVersion()) {
    gotoNextSection(3);
    return;
  }
  // Counts the patch about to start, not the ones finished, so the first one shows as 1.
  ++patchesDone_;
  if (patchCounter_) patchCounter_->setText(std::to_string(patchesDone_) + "/" + std::to_string(patchesToDo_));
  if (statusImage_) statusImage_->loadTexture(platform::format(config()->stringFromKey("statusImgFile"), 4));
  if (progressGroup_) progressGroup_->setVisible(true);
  // The bar starts at 0 with its percentage, not the "value/max" a plain bar shows.
  onProgress(0);
  // After a finished patch this runs inside the updater's own report; the delay lets that report
  // return before update() is called again.
  GameUtils::delayCall(0, {this, &EnterLoadingLayer::downloadNextPatch});
}

// Patches are applied strictly one after another, as each archive is addressed by its own number.
// The number is set on the updater too, which records it as installed once the archive is
// unpacked.
void EnterLoadingLayer::downloadNextPatch(float) {
  const int patch = updater_->getVersion() + 1;
  updater_->setCurrentVersion(patch);
  updater_->setPackageUrl(platform::format(config()->stringFromKey("patchZipFileURL"), patch));
  // update() reads the version file again before it downloads, so a network error can reach
  // onError() during this call.
  updater_->update();
}

// Runs after the patch section because the updater has by then put the patch folder at the front
// of the search paths, so patched files are found before the packaged ones.
void EnterLoadingLayer::startLoadingConfigFile() {
  OvLanguage::setLanguage(1);
  DataManager::getInstance()->loadGameInfo();
  OvMusicManager* music = OvMusicManager::getInstance();
  bool musicOn = true;
  bool effectOn = true;
  // The first run writes both settings as on; later runs read the player's choice, with on as the
  // default for a missing setting.
  if (firstRun_) {
    settings()->setBool("MusicEnable", true);
    settings()->setBool("EffectEnable", true);
  } else {
    musicOn = settings()->getBool("MusicEnable", true);
    effectOn = settings()->getBool("EffectEnable", true);
  }
  music->setEffectEnable(effectOn);
  music->setMusicEnable(musicOn);
  music->setBackgroundMusicVolume(DynamicConfig::getInstance()->floatFromKey("bgMusicVolume"));
  // The battle engine is given the data manager, so it starts after loadGameInfo().
  BattleEngine::Start(DataManager::getInstance());

  const std::string platformCode = config()->stringFromKey("platform");
  bool sdkLogin = false;
  // Whole codes are compared: with the list "12,15" the platform "15" uses the SDK login, while
  // "1" does not.
  for (const std::string& code : GameUtils::split(config()->stringFromKey("sdkLoginPlatform"), ",")) {
    if (code == platformCode) sdkLogin = true;
  }
  OvSceneManager::sharedManager()->SetCurrentScene(ShellScreens::makeScene(sdkLogin ? kSceneSdkLogin : kSceneLogin),
                                                   kSceneReplace);
}

// Both kinds of alert lead to exitGame(). kNoNewVersionError raises none, since being up to date
// is the normal way on to section 3.
void EnterLoadingLayer::onError(int code) {
  if (code == AssetsUpdater::kNetwork) {
    AlertManager::getInstance()->show(config()->stringFromKey("networkError"), Alert::kYes,
                                      {this, &EnterLoadingLayer::exitGame});
  } else if (code == AssetsUpdater::kCreateFile || code == AssetsUpdater::kUncompress) {
    showPatchError();
  }
}

void EnterLoadingLayer::showPatchError() {
  // A patch that cannot be checked or installed would leave the player on this screen for good without a word. The
  // configuration's text of a failed patch download says what happened, and its button quits as that one does.
  AlertManager::getInstance()->show(config()->stringFromKey("networkError"), Alert::kYes,
                                    {this, &EnterLoadingLayer::exitGame});
}

// Sends the request again without changing section_, so the new answer goes through the same
// checks and may raise the same alert.
void EnterLoadingLayer::askForServersAgain(int, platform::Object*) { HTTP_SEND_GetServer(); }

// Also called with 0 before each download to reset the bar. The updater reports no progress while
// the archive's total size is unknown, so the bar then stays at 0%. The text is set after the
// value so that the percentage is what remains on show.
void EnterLoadingLayer::onProgress(int percent) {
  if (!progressBar_) return;
  progressBar_->setValue(static_cast<float>(percent), true);
  progressBar_->setValueText(std::to_string(percent) + "%");
}

void EnterLoadingLayer::onSuccess() { prepareDownloadNextPatch(); }

void EnterLoadingLayer::exitGame(int, platform::Object*) { OvSceneManager::sharedManager()->QuitGame(); }
