#pragma once

#include <map>
#include <string>

#include "kit/ImageHttpClient.h"
#include "platform/Callback.h"
#include "platform/NotificationCenter.h"
#include "platform/Object.h"
#include "platform/Singleton.h"
#include "platform/Sprite.h"

// Called with the image's file name once it lies in the writable folder.
using ImageLoadedCallback = platform::Callback<void(const std::string&)>;

// One pending image: which file, which observer waits for it.
class imgstruct : public platform::Object {
 public:
  imgstruct(std::string fileName, std::string observerName, bool flag)
      : fileName(std::move(fileName)), observerName(std::move(observerName)), flag(flag) {}

  std::string fileName;
  std::string observerName;
  bool flag;
};

// Routes finished downloads to whoever asked for them: each registration gets its own notification name.
class OvImageNotificationCenter : public platform::NotificationCenter {
 public:
  static OvImageNotificationCenter* sharedImageNotificationCenter() {
    return platform::Singleton<OvImageNotificationCenter>::get();
  }

  // Answers the registration's number n; the download's notification is named "observer" followed by n.
  int addObserver(const std::string& fileName, bool flag, const ImageLoadedCallback& callback);
  // Without a payload the registration's own record is delivered.
  void postNotification(const std::string& name, platform::Object* object = nullptr);
  void removeObserver(const std::string& name);
  // Forgets the registration without calling it: its download failed.
  void releaseObserver(const std::string& name);

  // Null when the file cannot be read; a sprite of "default.png" when it is no image.
  static platform::Sprite* getSpriteFromWriteablePath(const std::string& fileName);
  // A sprite of the sprite's size that shows it only where the mask image is opaque: the mask (scaled to that size)
  // and then the sprite are drawn, centred, into a texture of that size, the sprite blended by the mask's alpha.
  // Upside down, as a render target comes out. Null without a sprite or when the mask cannot be loaded.
  static platform::Sprite* createMaskedSprite(platform::Sprite* sprite, const std::string& maskFile);

 private:
  friend class platform::Singleton<OvImageNotificationCenter>;
  OvImageNotificationCenter();

  struct Registration {
    ImageLoadedCallback callback;
    platform::Ref<imgstruct> record;
  };

  void imageLoaded(platform::Object* record);

  int observerCount_ = 0;
  std::map<std::string, Registration> observers_;
  platform::Ref<platform::NotificationCenter> inner_;
};

// Downloads remote images into the writable folder, one callback per download.
class OvImageManager : public platform::Object {
 public:
  static OvImageManager* getInstance() { return platform::Singleton<OvImageManager>::get(); }

  // The transport's client; downloads wait for one (a request without it fails at once with a logged error).
  void setHttpClient(ImageHttpClient* client) { client_ = client; }
  ImageHttpClient* getHttpClient() const { return client_; }

  void Preload() {}
  std::string GetAddressByName(const std::string& name) const;

  // With useCache a file already downloaded is not fetched again: the callback runs at once.
  void SendHttpRequest(const ImageLoadedCallback& callback, const std::string& url, const std::string& fileName,
                       bool useCache);
  void HttpRequestComplete(ImageHttpClient* client, const ImageHttpResponse& response);

 private:
  friend class platform::Singleton<OvImageManager>;
  OvImageManager() = default;

  bool flag_ = false;
  platform::Ref<ImageHttpClient> client_;
};
