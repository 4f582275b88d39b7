#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ActionResult.h"
#include "engine/Arithmetic.h"
#include "engine/BattleElement.h"
#include "engine/CardEvents.h"
#include "engine/SkillFamilies.h"

// Races. The data may use further numbers.
enum CardTags : int { kDragon = 1, kHuman = 2, kDark = 3, kBeast = 4, kElement = 5, kSixthRace = 6 };

enum Camps : int { kDefaultCamp = 3 };

enum class ExtraAttackTypes {
  kAssault = 0,    // gone when the assault ends
  kLasting = 1,    // gone when the card is revived
  kBuff = 2,       // statuses and auras, which take it back themselves
  kPermanent = 3,  // the entry bonus of a main attack
};

using CardList = SmallVector<Card*, 32>;

// Named counts that skills keep on a card.
class Counter {
 public:
  int Get(const std::string& name) const {
    const auto entry = counts_.find(name);
    return entry == counts_.end() ? 0 : entry->second;
  }
  int Get(SkillSID sid) const { return Get(std::to_string(sid)); }
  void Set(const std::string& name, int count) { counts_[name] = count; }
  void Set(SkillSID sid, int count) { Set(std::to_string(sid), count); }
  const std::map<std::string, int>& Counts() const { return counts_; }

 private:
  std::map<std::string, int> counts_;
};

// What a skill has lent a card, so that it later takes back exactly that.
struct Grant {
  // Compared, never followed. A lost skill lives to the end of the command, when the battle strikes out its notes.
  const Skill* giver = nullptr;
  const Card* reason = nullptr;  // the ally it is given for, when the giver counts allies
  ExtraAttackTypes kind = ExtraAttackTypes::kBuff;
  int attack = 0;
  int maxHp = 0;
};

// The values a card is created with.
struct CardAttributes {
  int id = 0;   // unique in the battle; result units name the card by it
  int cid = 0;  // its template
  std::string name = {};
  OwnerSides side = kSide1;
  int hp = 0;
  int maxHp = 0;
  int baseAttack = 0;
  int star = 0;
  int attackRange = 1;  // before skills; above 1 makes a ranged card
  int moveRange = 0;    // before skills
  bool faceUp = false;
  std::string drop = {};
  int level = 0;
  int pinzhi = 0;    // quality grade
  int qianghua = 0;  // enhancement grade
};

// A fighter on the board.
//
// During the opponent's look-ahead a card keeps its hit points and skills, and every attack change counts as one for
// the current assault, which the look-ahead undoes.
class Card final : public BattleElement, public CardAttributes {
 public:
  static constexpr int kSkillSlots = 5;

  // A new card, which the caller owns. It is not on the board until Battle::AddCards; it has no skills and no tags, and
  // its cell is the index's.
  static Card* Create(Battle* battle, int id, int cid, std::string name, int side, int hp, int maxHp, int attack,
                      int cellIndex, int star, int attackRange, int moveRange, bool faceUp, std::string drop, int level,
                      int pinzhi, int qianghua);
  // The same from a set of attributes, on any cell.
  static std::unique_ptr<Card> Create(Battle* battle, CardAttributes attributes, const Location& cell);

  bool Passable() const override { return false; }
  bool Attackable() const override { return true; }
  int Type() const override { return kCard; }

  void addTag(CardTags tag);
  // The tags of a card template row ("tag").
  void AddTags(IDataItem* row);
  bool hasTag(CardTags tag) const { return Contains(tags_, tag); }

  // Never below 1.
  int Attack() const;
  void ChangeAttack(int delta, ExtraAttackTypes kind, ActionResult* result, SkillSID cause);
  // The permanent bonus cannot be cleared.
  void ClearExtraAttack(ExtraAttackTypes kind, ActionResult* result);

  // Answers the change actually made. No defence or treat skill has a say.
  int ChangeHP(int delta, ActionResult* result);
  void TakeDamage(IDamageContext* hit, ActionResult* result);
  // Answers 0 whatever the heal did: callers read the change from the units.
  int Treat(int amount, ActionResult* result);
  bool Wounded() const { return hp < maxHp; }

  // With the card's skills counted.
  int MoveRange() const { return summary_.move.Apply(moveRange); }
  int AttackRange() const { return summary_.attack.Apply(attackRange); }
  bool Ranged() const { return attackRange > 1; }

  // Puts the card's list in ascending priority, keeping the order gained within one priority, and answers it. A skill
  // gained later joins the end of the list until the next call.
  SkillList Skills();
  // The list as it stands.
  SkillList HeldSkills() const;
  // Replaces `out` with the harmful skills in ascending priority, leaving the card's list as it stands; false when
  // there are none.
  bool SkillUnFriendly(std::vector<Skill*>& out) const;
  Skill* FindSkill(SkillSID sid) const;
  bool hasSkill(SkillSID sid) const { return FindSkill(sid) != nullptr; }
  bool hasSkillCode(int code) const { return FindSkillCode(code) != nullptr; }
  // The skill the card strikes with: its first main attack.
  MainAttackSkill* MainAttack() const;
  // The SID of its last main attack, 0 without one.
  SkillSID getMainSkill() const;
  // False for a card that magic cannot touch. Givers of statuses ask; GainSkill does not.
  bool canGainSkill() const;

  bool PreventSkill() const { return summary_.flags & kPreventSkill; }
  virtual bool PreventAutoSkill() const { return summary_.flags & kPreventAutoSkill; }
  bool PreventCounter() const { return summary_.flags & kPreventCounter; }
  bool PreventTerrian() const { return summary_.flags & kPreventHarmTerrian; }
  bool Bati() const { return summary_.flags & kBati; }
  bool CanTreat() const { return !(summary_.flags & kPreventTreat); }

  // These two run no hook and append no unit. A code without a prototype adds nothing.
  // Takes the skill over.
  void AddSkill(Skill* skill);
  void AddStartingSkill(int code, int slot);

  // A skill held from the same source is refreshed, or stacked when it can overlap.
  void GainSkill(SkillSID sid, ActionResult* result, int source, bool byAllies, int code, int duration);
  void LoseSkill(Skill* skill, ActionResult* result);
  void LoseSkill(int code, ActionResult* result);
  void ClearUnfriendlySkill(ActionResult* result);

  // Replace `out` with the living face-up cards of a side, in board order, this card left out; false when none.
  bool Allies(std::vector<Card*>& out) const;
  bool Enemies(std::vector<Card*>& out) const;

  // A card of this side from a template, not yet on the board; null when there is no such template.
  // The caller owns the card.
  Card* Summon(int cid, int level, int hp, int maxHp, int attack, const Location& cell) const;
  // Puts a temporary copy of this card on the board, without entry effects.
  Card* CreateMirror(int hp, int maxHp, int attack, const Location& cell, int expiryTurn, ActionResult* result) const;

  // Calls `call(card, relation)` on every card that hears of an event about this one.
  template <class Call>
  void Trigger(CardEventTypes event, Call call);

  // Events about this card, told to everyone who hears of them.
  void TurnOver(ActionResult* result);
  void RaiseEnter(ActionResult* result);
  void RaiseMoved(const Location& from, ActionResult* result);
  void RaiseLeft(ActionResult* result);

  // The dispatchers: each runs one hook of this card's own skills.
  void OnCardEnter(Card* entering, ActionResult* result, EventTypes relation);
  // The entry of cards that come in together. A simultaneous pass runs only the aura at `index`.
  void OnCardEnter_Simulcast(Card* entering, ActionResult* result, EventTypes relation, bool applyHp, bool simultaneous,
                             int index);
  void OnMoveOut(Card* mover, Location cell, ActionResult* result, EventTypes relation);
  void OnMoveIn(Card* mover, Location cell, ActionResult* result, EventTypes relation);
  void BeforeAttack(CardAttackContext* blow, ActionResult* result, EventTypes relation);
  void AfterAttack(CardAttackContext* blow, ActionResult* result, EventTypes relation);
  void BeforeDefend(IDamageContext* hit, ActionResult* result, EventTypes relation);
  void AfterDefend(IDamageContext* hit, ActionResult* result, EventTypes relation);
  void BeforeCardLeave(Card* leaving, ActionResult* result, EventTypes relation);
  // The first half of BeforeCardLeave: auras and move skills take back what they gave.
  void WithdrawGrants(Card* leaving, ActionResult* result, EventTypes relation);
  void AfterCardLeave(Card* left, ActionResult* result, EventTypes relation);
  void OnTurnBegin(ActionResult* result);
  void OnTurnEnd(ActionResult* result, bool simultaneous, int index);
  virtual void OnChangeHP(Card* changed, int delta, ActionResult* result, EventTypes relation);
  virtual void OnGainSill(Battle* battle, ActionResult* result, EventTypes relation);
  virtual void OnLoseSkill(Battle* battle, ActionResult* result, EventTypes relation);

  // Runs `hook` on each skill of the given instance classes, in skill order. Skills gained meanwhile wait for the next
  // pass, and skills lost meanwhile are passed over.
  template <class... Instances, class Hook>
  void ForEachSkill(Hook hook, bool harmfulOnly = false);

  bool canGain = true;  // see canGainSkill
  Counter counter;
  std::vector<Grant> grants;
  bool temporary = false;  // a mirror copy, gone at its expiry turn
  int expiryTurn = 0;
  int extraAttacks = 0;  // the attack changes of each ExtraAttackTypes kind, summed
  int bonus1 = 0;
  int bonus2 = 0;
  int bonus3 = 0;
  Camps camp = kDefaultCamp;
  int reviveTurn = -1;  // a card does not strike back in the turn it was revived
  int enterTurn = 0;    // stays 0 for a card that began face up

 private:
  struct RangeModifier {
    int set = SkillPrototype::kRangeNotSet;
    int add = 0;

    void Include(int skillSet, int skillAdd);
    int Apply(int base) const;
  };

  // What the skills add up to; kept in step with `skills_`.
  struct SkillSummary {
    unsigned families = 0;
    unsigned flags = 0;
    RangeModifier move;
    RangeModifier attack;
  };

  static constexpr unsigned FamilyBit(SkillFamily family) { return 1u << static_cast<int>(family); }

  Card(Battle* battle, CardAttributes attributes, const Location& cell);

  bool Simulating() const;
  int& AttackTotal(ExtraAttackTypes kind);
  Skill* FindSkillCode(int code) const;
  void Summarize();
  void Regain(Skill* held, ActionResult* result);
  void ShrugOff(const Skill& status, ActionResult* result);
  CardList LivingCardsOf(OwnerSides owner) const;
  bool DefendsAgainst(IDamageContext* hit) const;

  std::vector<CardTags> tags_;
  std::vector<std::unique_ptr<Skill>> skills_;
  SkillSummary summary_;
};

inline void Card::RangeModifier::Include(int skillSet, int skillAdd) {
  set = std::min(set, skillSet);
  add = Sum(add, skillAdd);
}

inline int Card::RangeModifier::Apply(int base) const {
  return set < SkillPrototype::kRangeNotSet ? set : std::max(Sum(base, add), 0);
}

template <class Call>
void Card::Trigger(CardEventTypes event, Call call) {
  if (CardEventsController::Trigger(event, EventTypes::kSelf)) call(this, EventTypes::kSelf);

  // Reactions to a card leaving play together; all others follow one another.
  SyncGroup reactions;
  for (const EventTypes relation : {EventTypes::kAlly, EventTypes::kEnemy}) {
    if (!CardEventsController::Trigger(event, relation)) continue;
    // The cards Allies and Enemies answer, listed without a heap allocation: every event of every blow the opponent
    // tries comes this way.
    for (Card* card : LivingCardsOf(relation == EventTypes::kAlly ? side : OtherSide(side))) {
      if (event == CardEventTypes::kAfterLeave) reactions.Next();
      call(card, relation);
    }
  }
}

template <class... Instances, class Hook>
void Card::ForEachSkill(Hook hook, bool harmfulOnly) {
  if (!(summary_.families & (FamilyBit(Instances::kFamily) | ...))) return;
  for (Skill* skill : Skills()) {
    if (skill->dead || (harmfulOnly && !skill->Harmful())) continue;
    const auto runAs = [&](auto* instance) {
      if (instance) hook(instance);
    };
    (runAs(skill->As<Instances>()), ...);
  }
}
