/*
 * Helpers for reading answers and building card lists. Both status and member go through first to
 * find the element to read, and one shared null value stands for whatever is absent, so callers
 * get a reference they can test instead of a pointer.
 */
#include "screens/social/SocialScreens.h"

#include <rapidjson/document.h>

#include "app/base/GameConfig.h"
#include "app/base/GameUtils.h"
#include "kit/ItemRenders.h"
#include "kit/OvTileList.h"

namespace social_screens {

namespace {
// Handed out by reference, so it has to outlive the calls; a local null would dangle.
const rapidjson::Value kNull;
}  // namespace

const rapidjson::Value& first(const rapidjson::Value& answer) {
  // An empty array has no element 0 to refer to; an answer that is no array is its own first
  // element.
  if (answer.IsArray()) return answer.Empty() ? kNull : answer[0];
  return answer;
}

int status(const rapidjson::Value& answer) { return GameUtils::SafeGetInt(member(answer, "status")); }

const rapidjson::Value& member(const rapidjson::Value& answer, const char* key) {
  const rapidjson::Value& element = first(answer);
  // RapidJSON asserts when HasMember is called on anything but an object, so the type is tested
  // first.
  return element.IsObject() && element.HasMember(key) ? element[key] : kNull;
}

std::string headImagePath(const std::string& head) {
  return GameUtils::getFilePathFromCardFolder(GameUtils::safeFileName(head, "Unknown"), CARD_SIZE::kSmall,
                                              FileExtension::kJpg);
}

OvTileList* createCardTileList(platform::ui::Widget* placeholder) {
  if (!placeholder) return nullptr;
  const platform::Size list = placeholder->getSize();
  const platform::Size card = GameConfig::getInstance()->getCardSize(CARD_SIZE::kSmall);
  // Half the room a card leaves in its cell: a list 600 wide and a card 160 wide give (200 - 160)
  // / 2 = 20, and a card larger than its cell gives 0.
  CardItemRender* cell = CardItemRender::create(CARD_SIZE::kSmall, std::max(0.0f, (list.width / 3 - card.width) / 2),
                                                std::max(0.0f, (list.height / 2 - card.height) / 2));
  cell->showIntroduceWhenClick(true);
  return OvTileList::create(cell, placeholder, 3, OvListDirection::kVertical, false);
}

}  // namespace social_screens
