#include "engine/skills/Catalogue.h"
#include "engine/skills/SkillKit.h"

namespace skills {
namespace {

// Raises the heals its card receives, rounding half up. val: percent more.
struct ShanQiuZhiLi final : TreatSkillPrototype {
  ShanQiuZhiLi() : TreatSkillPrototype({"ShanQiuZhiLi", 118}) {}

  void OnTreat(Skill* skill, int& amount, ActionResult* result) const override {
    const Use use(skill, result);
    if (!use.card->faceUp) return;
    const float raised = static_cast<float>(amount) * static_cast<float>(Sum(use.Val(0), 100)) / 100.0f;
    amount = Truncate(double{raised} + 0.5);
    use.Announce();
  }
};

}  // namespace

void RegisterTreatSkills() { SkillPrototype::Register(new ShanQiuZhiLi()); }

}  // namespace skills
