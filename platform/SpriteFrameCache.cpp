/*
 * Loads sprite sheets from property lists and serves their frames by name. addSpriteFramesWithFile
 * reads the sheet, loads its texture, has readFrame interpret each entry and stores the frame
 * under its name and aliases. Each entry in frames_ remembers its sheet, and loadedSheets_ holds
 * the sheets that need no second reading. The two must change together: a removal that drops a
 * sheet's frames also forgets the sheet, or a later add would return without bringing them back.
 */
#include "platform/SpriteFrameCache.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/Containers.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/Text.h"

namespace platform {
namespace {

// The numbers of a text such as "{{1,2},{3,4}}", in order.
std::vector<float> numbersIn(std::string_view text) {
  std::vector<float> numbers;
  while (!text.empty()) {
    const std::size_t start = text.find_first_of("-+.0123456789");
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    // An exponent letter may continue a number but not start one, so "1e3" is read as one number.
    const std::size_t end = text.find_first_not_of("-+.0123456789eE");
    numbers.push_back(parseFloat(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end);
  }
  return numbers;
}

float number(const Dictionary& dictionary, const char* key) { return parseFloat(dictionary.getString(key)); }

std::string folderOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  // The slash is kept so that a file name can be appended directly: "ui/a.plist" gives "ui/".
  return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

struct FrameData {
  Rect rect;
  bool rotated = false;
  Point offset;
  Size originalSize;
  std::vector<std::string> aliases;
};

// Only the rectangle is required; without it the result is empty. Format 0 has a key for each
// number, while the others pack several numbers into one text, under different key names in format
// 3.
std::optional<FrameData> readFrame(const Dictionary& frame, int format) {
  FrameData data;
  if (format == 0) {
    // Presence is tested on the entries themselves, because number returns a float even for a
    // missing key.
    if (!frame.get<String>("width") || !frame.get<String>("height")) return std::nullopt;
    data.rect = {{number(frame, "x"), number(frame, "y")}, {number(frame, "width"), number(frame, "height")}};
    data.offset = {number(frame, "offsetX"), number(frame, "offsetY")};
    data.originalSize = {number(frame, "originalWidth"), number(frame, "originalHeight")};
  } else {
    const bool modern = format == 3;
    const auto rect = numbersIn(frame.getString(modern ? "textureRect" : "frame"));
    // Any count but four means that the rectangle is missing or malformed.
    if (rect.size() != 4) return std::nullopt;
    data.rect = {{rect[0], rect[1]}, {rect[2], rect[3]}};
    const auto offset = numbersIn(frame.getString(modern ? "spriteOffset" : "offset"));
    if (offset.size() == 2) data.offset = {offset[0], offset[1]};
    const auto source = numbersIn(frame.getString(modern ? "spriteSourceSize" : "sourceSize"));
    if (source.size() == 2) data.originalSize = {source[0], source[1]};
    data.rotated = parseBool(frame.getString(modern ? "textureRotated" : "rotated"));
    if (const auto* aliases = frame.get<Array>("aliases")) {
      for (Object* alias : *aliases) {
        if (const auto* name = dynamic_cast<const String*>(alias)) data.aliases.push_back(name->getValue());
      }
    }
  }
  // A sheet that gives no usable original size is taken to hold the image untrimmed.
  if (data.originalSize.width <= 0 || data.originalSize.height <= 0) data.originalSize = data.rect.size;
  return data;
}

}  // namespace

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize) {
  return make<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

// The texture may be null, which leaves the file name empty. The size fallback is repeated here
// for frames that are created without readFrame.
SpriteFrame::SpriteFrame(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize)
    : texture_(texture),
      textureFile_(texture ? texture->getFile() : ""),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      originalSize_(originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size) {}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  if (loadedSheets_.contains(plist)) return true;
  // readPropertyList gives an empty dictionary for a missing file, which would be reported below
  // as a sheet without frames.
  if (!FileUtils::getInstance()->exists(plist)) {
    logError("sprite sheet %s is missing", plist);
    return false;
  }
  // The reference keeps the dictionary alive while frames and metadata point into it.
  const Ref<Dictionary> sheet{readPropertyList(plist)};
  const auto* frames = sheet->get<Dictionary>("frames");
  if (!frames) {
    logError("sprite sheet %s has no frames", plist);
    return false;
  }
  const auto* metadata = sheet->get<Dictionary>("metadata");
  const int format = metadata ? parseInt(metadata->getString("format")) : 0;
  // realTextureFileName wins over textureFileName when the metadata has both.
  std::string textureName = metadata ? metadata->getString("realTextureFileName") : "";
  if (textureName.empty() && metadata) textureName = metadata->getString("textureFileName");
  if (textureName.empty()) textureName = plist.substr(0, plist.rfind('.')) + ".png";
  const std::string textureFile = folderOf(plist) + textureName;
  Texture* texture = TextureCache::getInstance()->load(textureFile);

  for (const auto& [key, value] : *frames) {
    const auto* name = std::get_if<std::string>(&key);
    const auto* frame = dynamic_cast<const Dictionary*>(value.get());
    const auto data = frame && name ? readFrame(*frame, format) : std::nullopt;
    // A bad entry costs only itself: the other frames are still stored and the sheet counts as
    // loaded.
    if (!data) {
      logError("sprite sheet %s has a frame without its rectangle", plist);
      continue;
    }
    SpriteFrame* spriteFrame =
        SpriteFrame::create(texture, data->rect, data->rotated, data->offset, data->originalSize);
    // The constructor takes the name from the texture, so without this a frame whose texture
    // failed to load would not know its file.
    spriteFrame->setTextureFile(textureFile);
    // A frame of the same name from another sheet is replaced and now belongs to this one, so
    // removing the other sheet leaves it in place.
    frames_[*name] = {Ref(spriteFrame), plist};
    // Aliases share the one frame object, each with a reference of its own.
    for (const std::string& alias : data->aliases) frames_[alias] = {Ref(spriteFrame), plist};
  }
  loadedSheets_.insert(plist);
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (require(frame, "cannot add a null sprite frame")) frames_[name] = {Ref(frame), ""};
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  const auto found = frames_.find(name);
  // The pointer is borrowed from the cache. A caller that needs the frame beyond its removal must
  // hold a reference.
  return found == frames_.end() ? nullptr : found->second.frame.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  // Goes by the sheet recorded with each entry, so frames added singly through addSpriteFrame
  // stay.
  std::erase_if(frames_, [&](const auto& entry) { return entry.second.sheet == plist; });
  loadedSheets_.erase(plist);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  // A frame under several names is held once per name.
  std::unordered_map<const SpriteFrame*, int> names;
  for (const auto& [name, entry] : frames_) ++names[entry.frame.get()];
  std::set<std::string> touchedSheets;
  std::erase_if(frames_, [&](const auto& entry) {
    const bool unused = entry.second.frame->getReferenceCount() == names[entry.second.frame.get()];
    if (unused) touchedSheets.insert(entry.second.sheet);
    return unused;
  });
  // A sheet that lost even one frame is read again by the next add, which also puts new objects in
  // place of its frames still cached.
  for (const std::string& sheet : touchedSheets) loadedSheets_.erase(sheet);
}

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  loadedSheets_.clear();
}

}  // namespace platform
