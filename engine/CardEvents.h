/*
 * Lists the events of a card and settles by relation who hears each; Card::Trigger asks here
 * before calling the card itself, its allies or its enemies.
 */
#pragma once

#include "engine/SkillPrototype.h"

enum class CardEventTypes {
  kEnter = 0,
  kBeforeAttack = 1,
  kAfterAttack = 2,
  kBeforeDefend = 3,
  kAfterDefend = 4,
  kAfterLeave = 6,
  kHPChanged = 7,
  kMoved = 8,
};

// Which cards hear of an event: the card it is about always does.
class CardEventsController {
 public:
  static constexpr bool Trigger(CardEventTypes event, EventTypes relation) {
    switch (event) {
      case CardEventTypes::kEnter:
      case CardEventTypes::kAfterLeave:
      case CardEventTypes::kMoved: return true;
      case CardEventTypes::kBeforeDefend: return relation != EventTypes::kEnemy;
      case CardEventTypes::kBeforeAttack:
      case CardEventTypes::kAfterAttack:
      case CardEventTypes::kAfterDefend:
      case CardEventTypes::kHPChanged: return relation == EventTypes::kSelf;
    }
    // Reached only by a number without a name, such as 5.
    return false;
  }
};
