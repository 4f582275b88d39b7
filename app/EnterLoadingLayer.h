#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/AssetsUpdater.h"
#include "app/OvLayer.h"
#include "kit/UILoadingBarProxy.h"

class OvText;
namespace platform::ui {
class ImageView;
}

// The root layer of the first scene: the server list, then the numbered patches, then the language, the static
// data, the sound settings and the battle engine, and at last the login scene.
class EnterLoadingLayer : public OvLayer, public AssetsUpdaterDelegate {
 public:
  static constexpr char kLayoutFile[] = "_enterLoading.json";
  static constexpr char kPatchFolder[] = "downloadedFile";
  static constexpr char kParticleFile[] = "Particle/loginParticle.plist";

  static EnterLoadingLayer* create(platform::Object* data) {
    return platform::makeInitialized<EnterLoadingLayer>(data);
  }
  ~EnterLoadingLayer() override;
  using OvLayer::init;
  bool init(platform::Object* data) override;

  void gotoNextSection(int section);
  void HTTP_SEND_GetServer();
  void HTTP_RECEIVE_GetServer(const rapidjson::Value& answer, const std::string& query);
  void patchUpdatePrepare();
  void prepareDownloadNextPatch();
  void downloadNextPatch(float elapsed);
  void startLoadingConfigFile();

  void onError(int code) override;
  void onProgress(int percent) override;
  void onSuccess() override;
  void exitGame(int button, platform::Object* data);
  void ignoreAlert(int, platform::Object*) {}
  void askForServersAgain(int button, platform::Object* data);

  const std::string& getPatchFolder() const { return patchFolder_; }
  int getPatchesDone() const { return patchesDone_; }
  int getPatchesToDo() const { return patchesToDo_; }
  int getSection() const { return section_; }
  AssetsUpdater* getUpdater() const { return updater_.get(); }

 protected:
  void onEnter() override;

 private:
  void startSection(float elapsed);
  void showPatchError();

  bool firstRun_ = false;
  bool entered_ = false;
  int section_ = 0;
  std::string patchFolder_;
  platform::Ref<AssetsUpdater> updater_;
  int patchesDone_ = 0;
  int patchesToDo_ = 0;
  platform::ui::ImageView* statusImage_ = nullptr;
  OvText* patchCounter_ = nullptr;
  platform::ui::Widget* progressGroup_ = nullptr;
  platform::Ref<UILoadingBarProxy> progressBar_;
};
