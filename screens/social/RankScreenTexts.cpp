#include "screens/social/RankScreenTexts.h"

#include <algorithm>

#include "app/GameUtils.h"
#include "app/StaticData.h"

namespace rank_screens {

bool isSafeFileName(const std::string& name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string headIconImage(const std::string& name) {
  if (!isSafeFileName(name)) return GameUtils::GetCardStatusAddress(CARD_STATUS::kEmpty, CARD_SIZE::kSmall);
  return GameUtils::getFilePathFromCardFolder(name, CARD_SIZE::kSmall, FileExtension::kJpg);
}

std::string configText(const std::string& key) { return DynamicConfig::getInstance()->stringFromKey(key); }

}  // namespace rank_screens
