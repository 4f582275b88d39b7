/*
 * Converts between board cells and board points, builds barriers and name texts from server data,
 * and wraps the sound, picture and animation calls the battle views share. The helpers keep no
 * state of their own: paths, folders and default rates are read from the config singletons at the
 * call. A missing picture or sheet is logged and does not stop the caller.
 */
#include "battle/BattleUtil.h"

#include <rapidjson/document.h>

#include <limits>

#include "app/base/GameUtils.h"
#include "app/base/OvMusicManager.h"
#include "app/base/StaticData.h"
#include "battle/BattleConstants.h"
#include "data/BarrierVO.h"
#include "kit/OvAssetsManager.h"
#include "platform/Animation.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/PlayLog.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Texture.h"

platform::Point BattleUtil::cr2xy(int column, int row, bool centre, bool flip) {
  // Flipped, row 0 starts at 5 * 151 - 151 = 604, the lower edge of the top cell, so the centre
  // offset is added the same way in both modes: cell (0, 0) has its centre at (62, 679.5).
  platform::Point point{
      static_cast<float>(column) * kCellWidth,
      flip ? kRows * kCellHeight - static_cast<float>(row + 1) * kCellHeight : static_cast<float>(row) * kCellHeight};
  if (centre) point = point + platform::Point{kCellWidth / 2, kCellHeight / 2};
  return point;
}

platform::Point BattleUtil::xy2cr(platform::Point point, bool flip, bool clamp) {
  if (flip) point.y = kRows * kCellHeight - point.y;
  // The casts drop the fraction toward zero: x = 130 is 1.05 cells and gives column 1, and x = -10
  // gives column 0.
  platform::Point cell{static_cast<float>(static_cast<int>(point.x / kCellWidth)),
                       static_cast<float>(static_cast<int>(point.y / kCellHeight))};
  if (clamp) GameUtils::putPointIntoRect(cell, {{0, 0}, {kColumns, kRows}});
  return cell;
}

platform::Array* BattleUtil::createBarrierByMap(const std::vector<std::string>& map) {
  platform::Array* barriers = platform::Array::create();
  for (std::size_t index = 0; index < map.size(); ++index) {
    if (map[index] == "0") continue;
    // Cell 24 is the last one; 25 would give row 5. Since "0" is skipped first, empty texts past
    // the board are not logged.
    if (index >= static_cast<std::size_t>(kColumns * kRows)) {
      platform::logError("barrier %s at cell %d is off the board", map[index], static_cast<int>(index));
      continue;
    }
    BarrierVO* barrier = BarrierVO::create(map[index]);
    if (!barrier) {
      platform::logError("barrier %s is not in the table", map[index]);
      continue;
    }
    // The inverse of cr2index: index 13 is column 3, row 2.
    barrier->column = static_cast<int>(index) % kColumns;
    barrier->row = static_cast<int>(index) / kColumns;
    barriers->add(barrier);
  }
  return barriers;
}

std::string BattleUtil::textOf(const rapidjson::Value& json) {
  // Passing the length keeps a text whole even when it has a zero character inside.
  if (json.IsString()) return {json.GetString(), json.GetStringLength()};
  if (!json.IsNumber()) return "";
  // A whole number, also one written with a fraction part ("101.0"), in the digits SafeGetString writes it in.
  if (json.IsUint64() ||
      GameUtils::isIntegerWithin(json, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max())) {
    return GameUtils::SafeGetString(json);
  }
  platform::logError("BattleUtil::textOf: the number %g names nothing", json.GetDouble());
  return "";
}

void BattleUtil::postActionFinish(int code) {
  platform::NotificationCenter::getInstance()->postNotification(kBattleActionFinishNotification,
                                                                code ? platform::Integer::create(code) : nullptr);
}

void BattleUtil::playSound(const std::string& name) {
  if (name.empty()) return;
  const std::string file = platform::format(DynamicConfig::getInstance()->stringFromKey("soundEffectPath"), name) +
                           StaticConfig::getInstance()->stringFromKey("soundFileExtension");
  OvMusicManager::getInstance()->playEffect(file);
}

void BattleUtil::showPicture(platform::Sprite* sprite, const std::string& file) {
  if (!sprite || file.empty()) return;
  // The image name changes together with the texture, so it names the picture really shown.
  if (platform::Texture* texture = platform::TextureCache::getInstance()->load(file)) {
    sprite->setTexture(texture);
    sprite->setImageName(file);
  } else {
    platform::logInfo("picture %s is missing", file);
  }
}

platform::Action* BattleUtil::frameAnimation(const std::string& name, FramePlay play, int fps,
                                             const std::string& folder, float* scale) {
  const DynamicConfig* config = DynamicConfig::getInstance();
  if (fps == 0) fps = config->intFromKey("battleSkillAnimateFPS");
  const std::string from = folder.empty() ? config->stringFromKey("skillResourceFolder") : folder;
  const std::string sheet = from + "/" + name + ".plist";
  // Set before the sheet is looked for, so the caller gets a usable scale on the missing path too.
  if (scale) *scale = 1;
  platform::Action* frames = nullptr;
  if (!platform::FileUtils::getInstance()->exists(sheet)) {
    platform::logInfo("animation %s is missing", sheet);
    // A zero delay stands in, so the caller still has an action to run or to put in a sequence.
    frames = platform::action::delay(0);
  } else {
    frames = OvAssetsManager::getAnimation(name, fps, from, "", scale);
  }
  if (play == FramePlay::kForthAndBackForever) {
    platform::Action* back = frames;
    // Frames 1 2 3 play as 1 2 3 3 2 1, the way back keeping the cached delay and loops. With
    // nothing cached under the sheet's path, back stays the forward action.
    if (platform::Animation* cached = platform::AnimationCache::getInstance()->getAnimation(sheet)) {
      std::vector<platform::Ref<platform::SpriteFrame>> reversed(cached->getFrames().rbegin(),
                                                                 cached->getFrames().rend());
      back = platform::action::animate(
          platform::Animation::create(std::move(reversed), cached->getDelayPerUnit(), cached->getLoops()));
    }
    frames = platform::action::sequence({frames, back});
  }
  // Wrapped after the way back is joined on, so one round covers both directions.
  if (play != FramePlay::kOnce) frames = platform::action::repeatForever(frames);
  // The rate recorded is the resolved one, not the 0 a caller may have passed.
  return platform::action::recorded(frames, "animation", name, std::to_string(fps));
}
