/*
 * Downloads images into the writable folder and tells each requester the file name once its file
 * is written. A request registers its callback under a numbered observer name and sends that
 * number along in the download's tag; the response handler splits the tag, writes the body and
 * posts the notification, which releases the registration and runs the callback. A registration
 * lives both in observers_ and in the inner center, so the two must be dropped together. The
 * sprite helpers load such a file and cut a sprite to a mask's shape.
 */
#include "kit/OvImageManager.h"

#include <cstdint>
#include <filesystem>

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/RenderTexture.h"
#include "platform/Text.h"
#include "platform/Texture.h"

namespace {

// Names come with the images' addresses, so one must not reach outside the writable folder.
bool staysInWritableFolder(const std::string& fileName) {
  // The check goes by path parts, not by text: "a/../b.png" is refused, while "a..b.png" passes.
  const std::filesystem::path path(fileName);
  if (fileName.empty() || path.is_absolute()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

OvImageNotificationCenter::OvImageNotificationCenter() : inner_(platform::make<platform::NotificationCenter>()) {}

int OvImageNotificationCenter::addObserver(const std::string& fileName, bool flag,
                                           const ImageLoadedCallback& callback) {
  // The counter only rises, so two requests for the same file get different names, such as
  // observer0 and observer1, and each callback answers its own download.
  const int number = observerCount_++;
  const std::string name = platform::format("observer%d", number);
  observers_[name] = {callback, platform::Ref<imgstruct>(platform::make<imgstruct>(fileName, name, flag))};
  inner_->addObserver({this, &OvImageNotificationCenter::imageLoaded}, name);
  return number;
}

void OvImageNotificationCenter::postNotification(const std::string& name, platform::Object* object) {
  if (!object) {
    const auto found = observers_.find(name);
    if (found != observers_.end()) object = found->second.record;
  }
  const platform::Ref<platform::Object> kept(object);  // The observer forgets its record while it runs.
  inner_->postNotification(name, object);
}

void OvImageNotificationCenter::removeObserver(const std::string& name) { inner_->removeObserver(this, name); }

// Callback and file name are copied out before the registration is released, because releasing
// erases the map entry that holds them. The release comes before the call, so a callback that
// requests another image finds its old registration gone already.
void OvImageNotificationCenter::imageLoaded(platform::Object* object) {
  auto* record = dynamic_cast<imgstruct*>(object);
  if (!record) return;
  platform::logInfo("imageLoaded success,imageName:%s", record->fileName);
  platform::Sprite* sprite = getSpriteFromWriteablePath(record->fileName);
  platform::logInfo("got sprite 0x%X", reinterpret_cast<std::uintptr_t>(sprite));

  const auto found = observers_.find(record->observerName);
  if (found == observers_.end()) return;
  const ImageLoadedCallback callback = found->second.callback;
  const std::string fileName = record->fileName;
  releaseObserver(record->observerName);
  callback(fileName);
}

void OvImageNotificationCenter::releaseObserver(const std::string& name) {
  const std::string kept = name;  // The name may belong to the record released here.
  observers_.erase(kept);
  removeObserver(kept);
}

platform::Sprite* OvImageNotificationCenter::getSpriteFromWriteablePath(const std::string& fileName) {
  const std::string path = platform::FileUtils::getInstance()->getWritablePath() + fileName;
  if (!platform::FileUtils::getInstance()->readFile(path)) return nullptr;
  if (platform::Texture* texture = platform::TextureCache::getInstance()->load(path)) {
    platform::Sprite* sprite = platform::Sprite::create();
    sprite->setTexture(texture);
    return sprite;
  }
  return platform::Sprite::create("default.png");
}

platform::Sprite* OvImageNotificationCenter::createMaskedSprite(platform::Sprite* sprite, const std::string& maskFile) {
  using platform::BlendFactor;
  if (!sprite) return nullptr;
  platform::Sprite* mask = platform::Sprite::create(maskFile);
  if (!mask) {
    platform::logError("OvImageNotificationCenter: no mask %s", maskFile);
    return nullptr;
  }
  const platform::Size size = sprite->getContentSize();
  const platform::Point centre{size.width / 2, size.height / 2};
  const platform::Size maskSize = mask->getContentSize();
  // A mask 50 wide for a sprite 100 wide is scaled by 2. A mask side of zero keeps scale 1, which
  // avoids a division by zero.
  mask->setScale(maskSize.width > 0 ? size.width / maskSize.width : 1,
                 maskSize.height > 0 ? size.height / maskSize.height : 1);
  mask->setPosition(centre);
  // The mask replaces what the target holds, alpha included. The sprite is then multiplied by that
  // stored alpha: where the mask has alpha 0.5 half of the sprite's colour remains, where it has 0
  // nothing does.
  mask->setBlendFunc({BlendFactor::kOne, BlendFactor::kZero});
  platform::RenderTexture* target = platform::RenderTexture::create(size);
  target->draw(*mask);
  // Drawn where the caller can see none of it: its own place and blending are given back afterwards.
  const platform::Point position = sprite->getPosition();
  const platform::BlendFunc blend = sprite->getBlendFunc();
  sprite->setPosition(centre);
  sprite->setBlendFunc({BlendFactor::kDstAlpha, BlendFactor::kZero});
  target->draw(*sprite);
  sprite->setPosition(position);
  sprite->setBlendFunc(blend);
  platform::Sprite* masked = platform::Sprite::create();
  masked->setTexture(target);
  masked->setFlippedY(true);
  return masked;
}

std::string OvImageManager::GetAddressByName(const std::string& name) const {
  return platform::FileUtils::getInstance()->getWritablePath() + name;
}

void OvImageManager::SendHttpRequest(const ImageLoadedCallback& callback, const std::string& url,
                                     const std::string& fileName, bool useCache) {
  if (!staysInWritableFolder(fileName)) {
    platform::logError("OvImageManager: refused image name %s", fileName);
    return;
  }
  // This comes before the client check, so a file already on disk is answered even when no client
  // is set.
  if (useCache && platform::FileUtils::getInstance()->exists(GetAddressByName(fileName))) {
    callback(fileName);
    return;
  }
  if (!client_) {
    platform::logError("OvImageManager: no HTTP client for %s", url);
    return;
  }
  // Registered only once a client is known, so a refused request leaves no registration behind,
  // and before sending, because the tag needs the number and the response needs the observer.
  const int number = OvImageNotificationCenter::sharedImageNotificationCenter()->addObserver(fileName, flag_, callback);
  client_->sendGet(url, platform::format("%s|%d", fileName, number), {this, &OvImageManager::HttpRequestComplete});
}

void OvImageManager::HttpRequestComplete(ImageHttpClient* /*client*/, const ImageHttpResponse& response) {
  // The last bar is the separator, since a file name may contain one itself: "a|b.png|7" gives the
  // file "a|b.png" and observer 7.
  const std::size_t bar = response.tag.rfind('|');
  if (bar == std::string::npos) {
    platform::logError("OvImageManager: a download without its tag");
    return;
  }
  const std::string fileName = response.tag.substr(0, bar);
  const int number = platform::parseInt(std::string_view(response.tag).substr(bar + 1));
  platform::logInfo("%s completed", response.tag);
  platform::logInfo("response code: %d", response.responseCode);
  OvImageNotificationCenter* center = OvImageNotificationCenter::sharedImageNotificationCenter();
  const std::string observer = platform::format("observer%d", number);
  // A failed download lets its registration go, as a finished one does; nobody is called.
  if (!response.succeeded) {
    platform::logError("response failed");
    platform::logError("error buffer: %s", response.errorBuffer);
    center->releaseObserver(observer);
    return;
  }
  if (!platform::FileUtils::getInstance()->writeFile(fileName, response.body)) {
    platform::logError("OvImageManager: cannot write %s", fileName);
    center->releaseObserver(observer);
    return;
  }
  // Posted only after the file is written, because imageLoaded reads it. With no payload given,
  // the center looks up the registration's own record by the observer name.
  center->postNotification(observer);
}
