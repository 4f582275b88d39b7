/*
 * Thin forwards to GameUtils and DynamicConfig; only headIconImage decides something, testing the
 * name first so that the card folder's JPG path is built from accepted names alone.
 */
#include "screens/social/RankScreenTexts.h"

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"

namespace rank_screens {

bool isSafeFileName(const std::string& name) { return GameUtils::isSafeFileName(name); }

std::string headIconImage(const std::string& name) {
  if (!isSafeFileName(name)) return GameUtils::GetCardStatusAddress(CARD_STATUS::kEmpty, CARD_SIZE::kSmall);
  return GameUtils::getFilePathFromCardFolder(name, CARD_SIZE::kSmall, FileExtension::kJpg);
}

std::string configText(const std::string& key) { return DynamicConfig::getInstance()->stringFromKey(key); }

}  // namespace rank_screens
