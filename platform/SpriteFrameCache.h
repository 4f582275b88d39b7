#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/Singleton.h"
#include "platform/Texture.h"

namespace platform {

// A rectangle of a texture that a sprite can show. A rotated frame is stored turned a quarter clockwise in the texture,
// so its rectangle there is the frame's size with width and height exchanged. Without its texture (an image that could
// not be read) a frame still has its rectangles.
class SpriteFrame : public Object {
 public:
  static SpriteFrame* create(Texture* texture, Rect rect, bool rotated = false, Point offset = {},
                             Size originalSize = {});
  SpriteFrame(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize);

  Texture* getTexture() const { return texture_; }
  const std::string& getTextureFile() const { return textureFile_; }
  void setTextureFile(std::string file) { textureFile_ = std::move(file); }
  // In the texture, unrotated: the frame's own size.
  Rect getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  // Of the trimmed rectangle's centre from the centre of the original image.
  Point getOffset() const { return offset_; }
  // The image's size before trimming.
  Size getOriginalSize() const { return originalSize_; }

 private:
  Ref<Texture> texture_;
  std::string textureFile_;
  Rect rect_;
  bool rotated_;
  Point offset_;
  Size originalSize_;
};

// Sprite frames by name, read from sprite-sheet property lists. A sheet is a dictionary with "frames" (name → frame)
// and "metadata" ("format" 0 to 3, "textureFileName" or "realTextureFileName"; without one, the sheet's name with
// ".png"), the texture named beside the sheet. Per format a frame holds:
// - 0: "x", "y", "width", "height", "offsetX", "offsetY", "originalWidth", "originalHeight";
// - 1 and 2: "frame" as "{{x,y},{w,h}}", "offset" as "{x,y}", "sourceSize" as "{w,h}" and, in 2, "rotated";
// - 3: "textureRect", "spriteOffset", "spriteSourceSize", "textureRotated" and "aliases" (more names of the frame).
// Frames that lack their rectangle are left out with a logged error.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance() { return Singleton<SpriteFrameCache>::get(); }

  // Reads a sheet once; later calls for the same sheet change nothing. False when it is missing or has no "frames".
  bool addSpriteFramesWithFile(const std::string& plist);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const { return loadedSheets_.contains(plist); }
  // A frame given by name replaces one of that name.
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null when there is none; not logged, since callers try names.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
  void removeSpriteFramesFromFile(const std::string& plist);
  // Forgets the frames that nothing else holds, and the sheets they came from.
  void removeUnusedSpriteFrames();
  void removeSpriteFrames();

 private:
  friend class Singleton<SpriteFrameCache>;
  SpriteFrameCache() = default;

  struct Entry {
    Ref<SpriteFrame> frame;
    std::string sheet;
  };

  std::unordered_map<std::string, Entry> frames_;
  std::set<std::string> loadedSheets_;
};

}  // namespace platform
