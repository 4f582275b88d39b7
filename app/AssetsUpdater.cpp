#include "app/AssetsUpdater.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "platform/http/HttpClient.h"
#include "platform/zip/ZipArchive.h"

namespace {

constexpr char kCurrentVersionKey[] = "current-version-code";
constexpr char kDownloadedVersionKey[] = "downloaded-version-code";

// A version file holds one decimal number, read up to its last digit: a line end or a note after it is not read. A
// text that does not begin with a number (an error page, say), or one beyond any patch number, fails as the network
// does: read as 0 it would pass for "nothing newer" and the patches would be skipped without a word.
bool parseVersion(const std::string& text, int& version) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return false;
  const size_t digits = first + (text[first] == '+' || text[first] == '-' ? 1 : 0);
  const size_t end = std::min(text.find_first_not_of("0123456789", digits), text.size());
  if (end == digits || end - digits > 9) return false;
  version = std::stoi(text.substr(first, end - first));
  return true;
}

}  // namespace

AssetsUpdater* AssetsUpdater::create(const std::string& packageUrl, const std::string& versionFileUrl,
                                     const std::string& storagePath) {
  return platform::make<AssetsUpdater>(packageUrl, versionFileUrl, storagePath);
}

AssetsUpdater::AssetsUpdater(std::string packageUrl, std::string versionFileUrl, std::string storagePath)
    : packageUrl_(std::move(packageUrl)),
      versionFileUrl_(std::move(versionFileUrl)),
      storagePath_(std::move(storagePath)) {
  if (!storagePath_.empty() && storagePath_.back() != '/') storagePath_ += '/';
  currentVersion_ = getVersion();
  platform::Director::getInstance()->getScheduler()->scheduleUpdate({this, &AssetsUpdater::pumpMessages});
}

AssetsUpdater::~AssetsUpdater() {
  // The transfers have their own time-outs, so this wait is bounded.
  if (worker_.joinable()) worker_.join();
  platform::Director::getInstance()->getScheduler()->unscheduleTarget(this);
}

int AssetsUpdater::getVersion() const { return platform::Settings::getInstance()->getInteger(kCurrentVersionKey); }

int AssetsUpdater::checkUpdate() {
  if (versionFileUrl_.empty()) {
    platform::logError("no version file url");
    return kCheckFailed;
  }
  const platform::HttpResult result =
      platform::HttpClient::fetch(versionFileUrl_, connectTimeout_, totalTimeout_, kMaxVersionFileSize);
  int newest = 0;
  if (!result.succeed || !parseVersion(result.body, newest)) {
    platform::logError("can not get version file content, error code is %d",
                       static_cast<int>(result.succeed ? -1 : result.code));
    reportError(kNetwork);
    return kCheckFailed;
  }
  newestVersion_ = newest;
  // A version file behind the installed patches has nothing to bring: counting up to it would fetch patches it never
  // announced.
  if (newest <= getVersion()) {
    noNewVersion();
    return kNoNewVersion;
  }
  platform::logInfo("there is a new version: %d", newest);
  return kNewVersion;
}

void AssetsUpdater::update() {
  if (running_) return;
  if (versionFileUrl_.empty() || packageUrl_.empty() || packageUrl_.find(".zip") == std::string::npos) {
    platform::logError("no version file url, or no package url, or the package is not a zip file");
    return;
  }
  if (checkUpdate() != kNewVersion) return;
  downloadedVersion_ = platform::Settings::getInstance()->getInteger(kDownloadedVersionKey);
  startWorker();
}

void AssetsUpdater::startWorker() {
  if (worker_.joinable()) worker_.join();
  running_ = true;
  retain();  // Until the worker's last report has been handled.
  worker_ = std::thread([this] {
    updateOnWorker();
    std::function<void()> outcome = std::exchange(outcome_, {});
    // Cleared before the outcome is handed over: its handler may start the next patch at once.
    running_ = false;
    post([this, outcome = std::move(outcome)] {
      if (outcome) outcome();
      release();
    });
  });
}

void AssetsUpdater::updateOnWorker() {
  const int version = currentVersion_;
  const std::string archive = getArchivePath();
  std::error_code missing;
  // The archive is reused only when it is the one of this patch and still there: a record of the newest patch whose
  // archive went with a reset patch folder would otherwise be unpacked from nothing, and the run would stop for good.
  if (downloadedVersion_ != version || !std::filesystem::exists(archive, missing)) {
    const std::string staging = storagePath_ + kStagingFolder;
    // Owner-only; it may exist already. Without it the download has nowhere to go.
    std::error_code failure;
    if (::mkdir(staging.c_str(), S_IRWXU) != 0 && !std::filesystem::is_directory(staging, failure)) {
      report([this, staging] {
        platform::logError("can not create folder %s", staging);
        reportError(kCreateFile);
      });
      return;
    }
    int lastPercent = -1;
    const auto progress = [&](std::int64_t received, std::int64_t total) {
      if (total <= 0) return;
      const int percent = static_cast<int>(received * 100 / total);
      if (percent == lastPercent) return;
      lastPercent = percent;
      post([this, percent] {
        platform::logInfo("downloading... %d%%", percent);
        if (delegate_) delegate_->onProgress(percent);
      });
    };
    const platform::DownloadResult result =
        platform::HttpClient::download(packageUrl_, archive, connectTimeout_, totalTimeout_, progress, downloadLimits_);
    if (result.status != platform::DownloadResult::Status::kDone) {
      const bool fileError = result.status == platform::DownloadResult::Status::kFileError;
      report([this, fileError, archive] {
        if (fileError) {
          platform::logError("can not create file %s", archive);
        } else {
          platform::logError("error when download package");
        }
        reportError(fileError ? kCreateFile : kNetwork);
      });
      return;
    }
    post([this, version] {
      platform::logInfo("succeed downloading package %s", packageUrl_);
      platform::Settings::getInstance()->setInteger(kDownloadedVersionKey, version);
    });
  }
  post([] { platform::logInfo("start uncompressing"); });
  const platform::ZipArchive::Result unpacked = platform::ZipArchive::extract(archive, storagePath_);
  if (!unpacked.ok) {
    report([this, error = unpacked.error] {
      platform::logError("the patch archive was refused: %s", error);
      refusePatch();
    });
    return;
  }
  report([this, version] {
    platform::logInfo("end uncompressing");
    finishPatch(version);
  });
}

void AssetsUpdater::report(std::function<void()> task) {
  outcome_ = [before = std::move(outcome_), task = std::move(task)] {
    if (before) before();
    task();
  };
}

void AssetsUpdater::pumpMessages(float) { messages_.runPending(); }

void AssetsUpdater::reportError(int code) {
  if (delegate_) delegate_->onError(code);
}

void AssetsUpdater::noNewVersion() {
  platform::logInfo("there is no new version");
  platform::FileUtils::getInstance()->prependSearchPath(storagePath_);
  reportError(kNoNewVersionError);
}

void AssetsUpdater::finishPatch(int version) {
  platform::Settings* settings = platform::Settings::getInstance();
  settings->setInteger(kCurrentVersionKey, version);
  settings->setInteger(kDownloadedVersionKey, version);
  platform::FileUtils::getInstance()->prependSearchPath(storagePath_);
  const std::string archive = getArchivePath();
  if (!platform::FileUtils::getInstance()->remove(archive)) {
    platform::logError("can not remove downloaded zip file %s", archive);
  }
  if (delegate_) delegate_->onSuccess();
}

void AssetsUpdater::refusePatch() {
  // The archive is not kept: the next run fetches it again rather than refusing the same file for ever.
  platform::FileUtils::getInstance()->remove(getArchivePath());
  platform::Settings::getInstance()->setInteger(kDownloadedVersionKey, getVersion());
  reportError(kUncompress);
}
