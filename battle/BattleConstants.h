#pragma once

// The codes of the result units the board plays, as the rules engine writes them in "act".
enum BattleActionCode {
  BATTLE_ACTION_CODE_NONE = 999,
  BATTLE_ACTION_CODE_DEATH = 1000,
  BATTLE_ACTION_CODE_REVIVE = 1001,
  BATTLE_ACTION_CODE_MOVE = 1002,
  BATTLE_ACTION_CODE_ATTACK = 1003,
  BATTLE_ACTION_CODE_TURN_OVER = 1004,
  BATTLE_ACTION_CODE_LOSE_HP = 1005,
  BATTLE_ACTION_CODE_NEW_ROUND = 1007,
  BATTLE_ACTION_CODE_GAIN_HP = 1008,
  BATTLE_ACTION_CODE_ERROR = 1009,
  BATTLE_ACTION_CODE_TREAT = 1010,
  BATTLE_ACTION_CODE_HAND_OFF = 1011,
  BATTLE_ACTION_CODE_FINISH = 1012,
  BATTLE_ACTION_CODE_REMOVE_CARD = 1013,
  BATTLE_ACTION_CODE_REMOVE_BUFF = 1015,
  BATTLE_ACTION_CODE_ADD_BUFF = 1016,
  BATTLE_ACTION_CODE_ATTACK_CHANGED = 1017,
  BATTLE_ACTION_CODE_ACT_CHANGED = 1018,
  BATTLE_ACTION_CODE_CARD_ADDED = 1020,
  BATTLE_ACTION_CODE_MAGIC = 1022,
  BATTLE_ACTION_CODE_BARRIER_ADDED = 1023,
  BATTLE_ACTION_CODE_BARRIER_REMOVED = 1024,
  BATTLE_ACTION_CODE_BARRIER_ATTACKED = 1025,
  BATTLE_ACTION_CODE_MISS = 1026,
  BATTLE_ACTION_CODE_RANGE_CHANGED = 1027,
  BATTLE_ACTION_CODE_MAGIC_EFFECT = 1028,
  BATTLE_ACTION_CODE_BEAT_BACK = 1030,
  BATTLE_ACTION_CODE_ATTACK_HIDDEN = 1031,
  BATTLE_ACTION_CODE_BARRIER_EVENT = 1032,
  BATTLE_ACTION_CODE_SKILL_START = 1033,
};

// The commands the board hands to the scene.
enum BattleActionType {
  BATTLE_ACTION_ATTACK = 1,
  BATTLE_ACTION_MOVE_AND_ATTACK = 2,
  BATTLE_ACTION_MOVE = 3,
  BATTLE_ACTION_OPEN = 4,
  BATTLE_ACTION_SKIP = 6,
  BATTLE_ACTION_AUTO = 7,
  BATTLE_ACTION_CONJURE = 8,
};

// Entry effects of a battle's board.
enum PLAY_EFFECT {
  PLAY_EFFECT_NONE = 0,
  PLAY_EFFECT_SHOW_ARMIES = 1,
  PLAY_EFFECT_NEW_WAVE = 2,
  PLAY_EFFECT_NEXT_WAVE = 3,
};

inline constexpr const char* kBattleActionFinishNotification = "battleActionFinishNotification";
inline constexpr const char* kCheckBattleElementNotification = "checkBattleElementNotification";
inline constexpr const char* kCastMagicNotification = "castMagicNotification";
inline constexpr const char* kCancelMagicNotification = "cancelMagicNotification";

// Buffs and skills the board looks at.
inline constexpr int kHolyShieldBuff = 2020;  // the card cannot be chosen as the target of an attack
inline constexpr int kNoHealBuff = 2010;      // the card cannot be healed
inline constexpr int bombSkill = 3017;        // its remaining turns are shown as a count-down picture
