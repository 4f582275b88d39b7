#pragma once

#include <string>

#include "app/base/BindableVO.h"
#include "kit/KitModel.h"
#include "platform/ui/Widget.h"
#include "support/client/ClientTest.h"

// Small stand-ins for the model's value objects, with the fields the kit reads.

class FakeCard : public BindableVO, public ICardInfo {
 public:
  static FakeCard* create() { return platform::make<FakeCard>(); }

  int getCategory() const override { return category; }
  int getStar() const override { return star; }
  int getAtk() const override { return atk; }
  int getHpLimit() const override { return hpLimit; }
  int getUid() const override { return uid; }
  int getLevel() const override { return level; }
  int getQuality() const override { return quality; }
  std::string getFullName() const override { return name; }
  const std::string& getPicture() const override { return picture; }
  std::string getAttackIconFile(bool small) const override { return small ? "atk_small.png" : "atk.png"; }
  platform::Color getQualityColor() const override { return {39, 255, 64}; }

  int category = 1;
  int star = 3;
  int atk = 120;
  int hpLimit = 450;
  int uid = 1;
  int level = 7;
  int quality = 2;
  std::string name = "Archer+2";
  std::string picture = "c101";
};

class FakeSkill : public BindableVO, public ISkillInfo {
 public:
  static FakeSkill* create() { return platform::make<FakeSkill>(); }

  int getSid() const override { return sid; }
  int getAmt() const override { return amt; }
  int getBaseSid() const override { return baseSid; }
  int getBaseStar() const override { return baseStar; }

  int sid = 12;
  int amt = 3;
  int baseSid = 7;
  int baseStar = 2;
};

class FakeItem : public BindableVO, public IItemInfo {
 public:
  static FakeItem* create(int type, int count = 1) {
    FakeItem* item = platform::make<FakeItem>();
    item->type = type;
    item->count = count;
    return item;
  }

  int getObjectType() const override { return type; }
  int getCount() const override { return count; }
  int getIpic() const override { return ipic; }
  platform::Object* getCardInfo() const override { return card; }
  platform::Object* getMagicInfo() const override { return magic; }

  int type = 2;
  int count = 1;
  int ipic = 7;
  platform::Ref<FakeCard> card;
  platform::Ref<FakeSkill> magic;
};

// Notes each popup asked for, as "card Archer+2", "skill 12", "item 3" or "magic 7", with " in <parent>" when one is
// given. Installed for its lifetime.
class RecordingIntroducer : public ICardIntroducer {
 public:
  explicit RecordingIntroducer(Texts& events) : events_(events) { ICardIntroducer::set(this); }
  ~RecordingIntroducer() override { ICardIntroducer::set(nullptr); }

  void showCardIntroduce(platform::Object* card, bool showButtons, platform::ui::Widget* parent) override {
    const auto* info = dynamic_cast<const ICardInfo*>(card);
    note("card " + (info ? info->getFullName() : "?") + (showButtons ? "" : " without buttons"), parent);
  }
  void showCardSkillIntroduce(platform::Object* skill, platform::ui::Widget* parent) override {
    const auto* info = dynamic_cast<const ISkillInfo*>(skill);
    note("skill " + (info ? std::to_string(info->getSid()) : "?"), parent);
  }
  void showItemsIntroduce(platform::Object* item, platform::ui::Widget* parent) override {
    const auto* info = dynamic_cast<const IItemInfo*>(item);
    note("item " + (info ? std::to_string(info->getObjectType()) : "?"), parent);
  }
  void showMagicIntroduce(platform::Object* spell, platform::ui::Widget* parent) override {
    const auto* info = dynamic_cast<const ISkillInfo*>(spell);
    note("magic " + (info ? std::to_string(info->getBaseSid()) : "?"), parent);
  }

 private:
  void note(const std::string& text, platform::ui::Widget* parent) {
    events_.push_back(parent ? text + " in " + static_cast<platform::Node*>(parent)->getName() : text);
  }

  Texts& events_;
};
