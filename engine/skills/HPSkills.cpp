// Skills that hold while their card's hit points are at or below the threshold val[0].

#include "engine/skills/Catalogue.h"
#include "engine/skills/SkillKit.h"

namespace skills {
namespace {

// Turns hit point changes of the skill's own card into Begin and End. A subclass keeps its own
// record of whether the effect holds and reports it through Active, which must turn true after
// Begin and false after End, or the next change would repeat the call.
class ThresholdSkill : public HPSkillPrototype {
 public:
  using HPSkillPrototype::HPSkillPrototype;

  void OnChangeHP(Skill* skill, Card*, int delta, ActionResult* result, EventTypes scope) const final {
    if (scope != kSelf) return;
    const Use use(skill, result);
    const bool low = use.card->hp <= use.Val(0);
    // With a threshold of 5, a loss that leaves 5 begins the effect, a further loss to 2 finds it
    // active and does nothing, a heal to 5 is still low, and a heal to 6 ends it.
    if (low && delta < 0 && !Active(use)) {
      use.Announce();
      Begin(use);
    } else if (!low && delta > 0 && Active(use)) {
      End(use);
    }
  }

 private:
  virtual bool Active(const Use& use) const = 0;
  virtual void Begin(const Use& use) const = 0;
  virtual void End(const Use& use) const = 0;
};

// val[1]: status.
class Despair final : public ThresholdSkill {
 public:
  using ThresholdSkill::ThresholdSkill;

 private:
  // The status is its own record, so no use count is kept. If it is lost some other way, the next
  // loss at low hit points gives it again.
  bool Active(const Use& use) const override { return use.card->hasSkillCode(use.Val(1)); }
  void Begin(const Use& use) const override {
    GiveStatus(use.card, use.Val(1), kUntilHealed, use.card->id, true, use.result);
  }
  void End(const Use& use) const override { use.card->LoseSkill(use.Val(1), use.result); }
};

// val[1]: attack.
class SiWangZhiYuan final : public ThresholdSkill {
 public:
  SiWangZhiYuan() : ThresholdSkill({"SiWangZhiYuan", 111}) {}

 private:
  bool Active(const Use& use) const override { return use.Count() != 0; }
  void Begin(const Use& use) const override {
    use.Lend(use.card, {.kind = kLasting, .attack = use.Val(1)});
    use.ChangeAttack(use.card, use.Val(1), kLasting);
    use.SetCount(1);
  }
  void End(const Use& use) const override {
    // A revive may have taken the bonus already.
    if (const auto grant = use.Reclaim(use.card)) use.ChangeAttack(use.card, -grant->attack, kLasting);
    // Cleared even when there was no grant left to reclaim, so that a later loss can begin the
    // effect again.
    use.SetCount(0);
  }
};

constexpr SkillTraits kDespair[] = {{"JueWangDaoYan", 109}, {"JueWangNaHan", 110}};

}  // namespace

void RegisterHPSkills() {
  RegisterRows<Despair>(kDespair);
  SkillPrototype::Register(new SiWangZhiYuan());
}

}  // namespace skills
