// GameUtils: resource files and their paths.

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "platform/PropertyList.h"
#include "platform/Text.h"

namespace {

// The text stored under the key is itself the format string, so the arguments must suit its
// placeholders in count, order and type. A key without a value yields its own name as the format,
// because DynamicConfig answers with the sub-key then.
template <class... Args>
std::string configuredPath(const std::string& key, const Args&... args) {
  return platform::format(DynamicConfig::getInstance()->stringFromKey(key), args...);
}

// The format receives width, height and file name in that order; the extension is already part of
// the name, as in "lock.png".
std::string sizedImagePath(const std::string& key, const std::string& name, CARD_SIZE size, FileExtension extension) {
  const platform::Size pixels = GameConfig::getInstance()->getCardSize(size);
  return configuredPath(key, pixels.width, pixels.height, name + (extension == FileExtension::kPng ? ".png" : ".jpg"));
}

// Every status but kLocked shares "empty", kNormal included.
std::string slotImageName(CARD_STATUS status) { return status == CARD_STATUS::kLocked ? "lock" : "empty"; }

}  // namespace

// Only ASCII letters, digits and underscores pass, so a name can carry neither an extension nor a
// folder: "card_12" passes, "card.png" and "a/b" fail, and so does an empty name.
bool GameUtils::isSafeFileName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '_') return false;
  }
  return true;
}

// The fallback is returned as given, without the check.
std::string GameUtils::safeFileName(std::string_view name, std::string_view fallback) {
  return std::string(isSafeFileName(name) ? name : fallback);
}

int GameUtils::getFrameCountWithFile(const std::string& file) {
  const auto* frames = platform::readPropertyList(file)->get<platform::Dictionary>("frames");
  return frames ? frames->count() : 0;
}

std::string GameUtils::getFilePathFromCardFolder(const std::string& name, CARD_SIZE size, FileExtension extension) {
  return sizedImagePath("cardResources", name, size, extension);
}

// The caller has no say in the extension, unlike with cards: kSmall means ".jpg" and any other
// size ".png".
std::string GameUtils::getFilePathFromSkillFolder(const std::string& name, CARD_SIZE size) {
  return sizedImagePath("skillResources", name, size,
                        size == CARD_SIZE::kSmall ? FileExtension::kJpg : FileExtension::kPng);
}

std::string GameUtils::getFilePathFromPlayerIconFolder(const std::string& name) {
  return configuredPath("headIconResources", name + ".png");
}

std::string GameUtils::getFilePathFromPlayerIconFolder(const std::string& name, CARD_SIZE /*size*/, bool /*flag*/) {
  return getFilePathFromPlayerIconFolder(name);
}

std::string GameUtils::getFilePathFromVipIconFolder(int level) {
  return configuredPath("vipLevelIconResources", level);
}

// The status decides both name and extension here: kLocked gives "lock.png", kNormal gives
// "empty.jpg".
std::string GameUtils::GetCardStatusAddress(CARD_STATUS status, CARD_SIZE size) {
  return getFilePathFromCardFolder(slotImageName(status), size,
                                   status == CARD_STATUS::kNormal ? FileExtension::kJpg : FileExtension::kPng);
}

// The status picks the name alone and the size picks the extension, so a locked slot in kSmall is
// "lock.jpg".
std::string GameUtils::GetSkillStatusAddress(CARD_STATUS status, CARD_SIZE size) {
  return getFilePathFromSkillFolder(slotImageName(status), size);
}
