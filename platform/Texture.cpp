#include "platform/Texture.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/FileUtils.h"

namespace platform {
namespace {

std::uint32_t bigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

Size sizeOf(std::string_view width, std::string_view height) {
  return {static_cast<float>(bigEndian(width)), static_cast<float>(bigEndian(height))};
}

// The signature is followed by the header chunk's length and type, then the width and the height.
std::optional<Size> pngSize(std::string_view data) {
  if (data.size() < 24 || !data.starts_with("\x89PNG\r\n\x1a\n") || data.substr(12, 4) != "IHDR") return std::nullopt;
  return sizeOf(data.substr(16, 4), data.substr(20, 4));
}

bool isStartOfFrame(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Each segment is 0xFF, a marker and a length; a start of frame goes on with the precision, the height and the width.
std::optional<Size> jpegSize(std::string_view data) {
  if (!data.starts_with("\xFF\xD8")) return std::nullopt;
  for (std::size_t at = 2; at + 9 <= data.size() && data[at] == '\xFF';) {
    if (isStartOfFrame(data[at + 1])) return sizeOf(data.substr(at + 7, 2), data.substr(at + 5, 2));
    const bool padding = data[at + 1] == '\xFF';
    at += padding ? 1 : 2 + bigEndian(data.substr(at + 2, 2));
  }
  return std::nullopt;
}

}  // namespace

Texture* TextureCache::load(const std::string& file) {
  const FileUtils* files = FileUtils::getInstance();
  const std::string path = files->fullPath(file);
  if (const auto found = textures_.find(path); found != textures_.end()) return found->second;

  const std::string data = files->readFile(path).value_or("");
  std::optional<Size> size = pngSize(data);
  if (!size) size = jpegSize(data);
  if (!size) return nullptr;
  return textures_[path] = make<Texture>(file, *size);
}

void TextureCache::removeUnusedTextures() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace platform
