#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "platform/Object.h"
#include "platform/http/HttpClient.h"
#include "platform/http/MainThreadQueue.h"

// Receives the updater's reports, always on the main thread.
class AssetsUpdaterDelegate {
 public:
  virtual ~AssetsUpdaterDelegate() = default;
  virtual void onError(int code) = 0;
  virtual void onProgress(int percent) = 0;
  virtual void onSuccess() = 0;
};

// Brings the patch folder up to a numbered patch: reads the newest patch number from the version file, downloads the
// archive of one patch and unpacks it into the patch folder, which is then searched before the packaged resources.
// The check reads the version file (one number) where it is asked for and answers at once, bounded by the connect
// and total time-outs; the download and the unpacking run on a worker thread that hands its reports to the main
// thread through a locked queue, emptied on every frame.
//
// Stored settings: "current-version-code" (the newest patch applied) and "downloaded-version-code" (the newest
// archive downloaded, which a resumed run unpacks without fetching it again).
class AssetsUpdater : public platform::Object {
 public:
  enum CheckResult : int { kNewVersion = 0, kNoNewVersion = 1, kCheckFailed = 2 };
  enum ErrorCode : int { kCreateFile = 0, kNetwork = 1, kNoNewVersionError = 2, kUncompress = 3 };
  // The archive being downloaded lives in a folder of the patch folder of its own, apart from the files of the
  // patches, which ship no dot folders. Its name is one that every device file system accepts.
  static constexpr char kStagingFolder[] = ".download";
  static constexpr char kArchiveName[] = "patch.zip";
  static constexpr int kDefaultTotalTimeout = 30;
  // The version file holds one number.
  static constexpr std::size_t kMaxVersionFileSize = 64u << 10;
  static constexpr platform::HttpLimits kDefaultDownloadLimits{.total = std::chrono::minutes(10), .maxSize = 64u << 20};

  // The storage path is absolute; a trailing "/" is added when missing.
  static AssetsUpdater* create(const std::string& packageUrl, const std::string& versionFileUrl,
                               const std::string& storagePath);
  AssetsUpdater(std::string packageUrl, std::string versionFileUrl, std::string storagePath);
  ~AssetsUpdater() override;

  // Not owned; the delegate owns the updater.
  void setDelegate(AssetsUpdaterDelegate* delegate) { delegate_ = delegate; }
  // Seconds; 0 leaves the transport's default.
  void setConnectionTimeout(int seconds) { connectTimeout_ = seconds; }
  // Bounds the whole fetch of the version file, and every silence while downloading an archive.
  void setTotalTimeout(int seconds) { totalTimeout_ = seconds > 0 ? seconds : kDefaultTotalTimeout; }
  // Bound the whole download of an archive and its size; past either it fails as the network does.
  void setDownloadLimits(const platform::HttpLimits& limits) { downloadLimits_ = limits; }
  void setPackageUrl(const std::string& url) { packageUrl_ = url; }
  // Where the archive is downloaded to: in the staging folder of the patch folder.
  std::string getArchivePath() const { return storagePath_ + kStagingFolder + "/" + kArchiveName; }
  const std::string& getPackageUrl() const { return packageUrl_; }
  const std::string& getStoragePath() const { return storagePath_; }

  // The stored "current-version-code".
  int getVersion() const;
  // The patch being brought in; starts at getVersion().
  int getCurrentVersion() const { return currentVersion_; }
  void setCurrentVersion(int version) { currentVersion_ = version; }
  // From the version file, after a check.
  int getNewestVersion() const { return newestVersion_; }

  // Reads the version file: a CheckResult. Errors reach the delegate before it returns: kNetwork when the file cannot
  // be read, kNoNewVersionError when nothing is newer.
  int checkUpdate();
  // Checks again and, when a newer patch exists, downloads (unless already downloaded) and unpacks the archive of the
  // current patch number on the worker; the outcome reaches the delegate.
  void update();
  bool isBusy() const { return running_; }

 private:
  // Runs updateOnWorker on the worker thread.
  void startWorker();
  void updateOnWorker();
  void post(std::function<void()> task) { messages_.post(std::move(task)); }
  // The worker's outcome (an error, the applied patch), after what it posted; each runs after the one reported before
  // it.
  void report(std::function<void()> task);
  void pumpMessages(float elapsed);

  void reportError(int code);
  void noNewVersion();
  void finishPatch(int version);
  void refusePatch();

  std::string packageUrl_;
  std::string versionFileUrl_;
  std::string storagePath_;
  int currentVersion_ = 0;
  int newestVersion_ = 0;
  int downloadedVersion_ = 0;
  int connectTimeout_ = 0;
  int totalTimeout_ = kDefaultTotalTimeout;
  platform::HttpLimits downloadLimits_ = kDefaultDownloadLimits;
  AssetsUpdaterDelegate* delegate_ = nullptr;

  std::thread worker_;
  std::atomic<bool> running_{false};
  // Written by the worker only, handed to the main thread with its last message.
  std::function<void()> outcome_;
  platform::MainThreadQueue messages_;
};
