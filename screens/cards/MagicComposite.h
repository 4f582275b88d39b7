#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

class MagicChooseMagic;
class OvButton;
class OvText;
class OvTileList;
class SkillVO;
namespace platform::ui {
class CheckBox;
}

// Spell composition: four owned spells (units, so four of one spell may be chosen) are consumed for gold and one new
// spell is received (16007). The cost and the best star the result may reach follow the stars of the four in slot
// order.
class MagicComposite : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_magic_Composite.json";
  static constexpr int kSlots = 4;
  static constexpr int kIconTag = 101;

  static MagicComposite* create() { return platform::makeInitialized<MagicComposite>(); }
  ~MagicComposite() override;

  bool init() override;
  void initPanel() override;

  // Fills the slots with the first four spells of the array (SkillVO units).
  void setList(platform::Array* spells);
  void autoSetList();
  void onCompositeResponse(const rapidjson::Value& answer, const std::string& query);
  void playAction();
  void playActionDone();

  platform::Array* getChosen() const { return chosen_.get(); }
  MagicChooseMagic* getPicker() const { return picker_.get(); }
  // The spell shown in a slot (1 to 5), or null.
  SkillVO* getSlotSpell(int slot) const;

 private:
  void onClickSelectCard(platform::Object* sender, platform::ui::TouchEventType event);
  void onClickAutoSetList(platform::Object* sender, platform::ui::TouchEventType event);
  void onClickCompositeButton(platform::Object* sender, platform::ui::TouchEventType event);
  void clearSlot(platform::ui::Widget* slot);
  void removeEffect(platform::Node* effect);
  void showInSlot(platform::ui::Widget* slot, SkillVO* spell, bool visible);

  platform::Ref<platform::Array> chosen_{platform::Array::create()};
  platform::Ref<MagicChooseMagic> picker_;
  platform::ui::Widget* slots_[kSlots + 1] = {};
  OvText* cost_ = nullptr;
  OvText* bestStar_ = nullptr;
  OvText* resultName_ = nullptr;
  platform::ui::CheckBox* autoFill_ = nullptr;
};

// The picker of the spells to compose: every owned unit, four at most chosen; the fourth closes it.
class MagicChooseMagic : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_magic_ChooseMagic.json";
  static constexpr int kColumns = 4;

  static MagicChooseMagic* create(MagicComposite* owner) { return platform::makeInitialized<MagicChooseMagic>(owner); }

  using OvPanel::init;
  bool init(MagicComposite* owner);
  void initPanel() override;

  bool isInList(OvListItemRender* cell) const;
  void onClickList(OvListItemRender* cell);
  int getListCnt(const std::string& id) const;

  MagicComposite* getOwner() const { return owner_; }
  platform::Array* getChosen() const { return chosen_.get(); }
  OvTileList* getList() const { return list_; }

 protected:
  void onEnter() override;

 private:
  static bool sameUnit(const SkillVO* a, const SkillVO* b);

  MagicComposite* owner_ = nullptr;
  platform::Ref<platform::Array> chosen_{platform::Array::create()};
  OvTileList* list_ = nullptr;
};

// A cell of the picker: the spell, its name and the mark of a chosen unit. A touch on the cell chooses or frees it.
class MagicChooseMagicLIR : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_magic_ChooseMagicList.json";

  static MagicChooseMagicLIR* create() { return platform::makeInitialized<MagicChooseMagicLIR>(); }
  bool init() override;
  void setData(platform::Object* data) override;
  void updateMark();

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onTouch(platform::Object* sender, platform::ui::TouchEventType event);
  MagicChooseMagic* picker() const;

  class OvSkill* icon_ = nullptr;
  OvText* name_ = nullptr;
  platform::ui::Widget* mark_ = nullptr;
};
