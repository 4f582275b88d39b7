#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/Singleton.h"

namespace platform {

// An image file's name and size; the pixels are never decoded.
class Texture : public Object {
 public:
  Texture(std::string file, Size size) : file_(std::move(file)), size_(size) {}

  const std::string& getFile() const { return file_; }
  Size getSize() const { return size_; }

 private:
  std::string file_;
  Size size_;
};

class TextureCache {
 public:
  static TextureCache* getInstance() { return Singleton<TextureCache>::get(); }

  // Null when the file is missing or is neither a PNG nor a JPEG image.
  Texture* load(const std::string& file);
  // Forgets the textures that nothing else holds.
  void removeUnusedTextures();

 private:
  friend class Singleton<TextureCache>;
  TextureCache() = default;

  // By full path, so that a patched file is not mistaken for the packaged one it overrides.
  std::unordered_map<std::string, Ref<Texture>> textures_;
};

}  // namespace platform
