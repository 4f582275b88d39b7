#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Containers.h"
#include "platform/Geometry.h"

namespace platform {
class Sprite;
}

// How a frame animation is played.
enum class FramePlay { kOnce, kForever, kForthAndBackForever };

// The geometry of the 5 x 5 board and the helpers the battle views share. Row 0 is the top row on screen; board
// space has y growing upwards, so most callers flip.
class BattleUtil {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 5;
  static constexpr float kCellWidth = 124;
  static constexpr float kCellHeight = 151;
  static constexpr float kCardWidth = 118;
  static constexpr int kNotificationFontSize = 28;

  BattleUtil() = delete;

  static platform::Point cr2xy(int column, int row, bool centre, bool flip);
  static platform::Point cr2xy(platform::Point cell, bool centre, bool flip) {
    return cr2xy(static_cast<int>(cell.x), static_cast<int>(cell.y), centre, flip);
  }
  // The cell as (column, row); with clamp, inside the rectangle (0, 0, 5, 5).
  static platform::Point xy2cr(platform::Point point, bool flip, bool clamp);
  static platform::Point index2xy(int index, bool centre) {
    return cr2xy(index % kColumns, index / kColumns, centre, true);
  }
  static int cr2index(int column, int row) { return column + row * kColumns; }
  // Whether a cell index from the server names a cell of the board.
  static bool isOnBoard(int index) { return index >= 0 && index < kColumns * kRows; }
  static platform::Point index2cr(int index) {
    return {static_cast<float>(index % kColumns), static_cast<float>(index / kColumns)};
  }
  // Ranked battles (7) and the tower (8) are fought without spells.
  static bool canUseMagic(int battleType) { return battleType != 7 && battleType != 8; }
  // A new autoreleased array of the barriers of a map of cell texts; "0", ids the table lacks and texts past the last
  // cell give none.
  static platform::Array* createBarrierByMap(const std::vector<std::string>& map);

  // The text of a server value that names something (an id, a code, a drop): a text as it is, a whole number (101 or
  // 101.0, up to 64 bits) in decimal digits. Any other number (1.5, one beyond 64 bits) names nothing and gives "", as
  // any other kind of value does.
  static std::string textOf(const rapidjson::Value& json);

  // Posts "battleActionFinishNotification", with the unit's code when it is not 0.
  static void postActionFinish(int code);
  static void playSound(const std::string& name);
  // Gives the sprite the picture; a picture that is missing is logged and leaves the sprite as it is.
  static void showPicture(platform::Sprite* sprite, const std::string& file);
  // A frame animation by name from its folder ("skillResourceFolder" when empty) at a rate ("battleSkillAnimateFPS"
  // when 0), recorded in the play log under its name with the rate as detail. A sheet that is missing is logged and
  // plays as an animation without frames. scale, when given, receives the scale the sheet asks for.
  static platform::Action* frameAnimation(const std::string& name, FramePlay play = FramePlay::kOnce, int fps = 0,
                                          const std::string& folder = "", float* scale = nullptr);
};
