#pragma once

#include <string>

#include "app/base/BindableVO.h"
#include "data/CardVO.h"
#include "data/SkillVO.h"
#include "kit/OvListProtocol.h"
#include "platform/Containers.h"

class OvCard;
class OvSkill;
class OvText;

// An entry of the army overlay's lists: a position of an army or a spell brought into the battle.
class ArmyInfoElementLIRVO : public BindableVO {
 public:
  static constexpr char kIsSelected[] = "isSelected";

  virtual bool getIsSelected() const { return isSelected_; }
  // Announces "isSelected" only on a change.
  virtual void setIsSelected(bool selected);

 private:
  bool isSelected_ = false;
};

// A position of an army; card is null for an empty position.
class ArmyInfoCardLIRVO : public ArmyInfoElementLIRVO {
 public:
  static constexpr char kIsDead[] = "isDead";

  static ArmyInfoCardLIRVO* create() { return platform::make<ArmyInfoCardLIRVO>(); }

  virtual bool getIsDead() const { return isDead_; }
  // Announces "isDead" only on a change.
  virtual void setIsDead(bool dead);

  platform::Ref<CardVO> card;

 private:
  bool isDead_ = false;
};

class ArmyInfoMagicLIRVO : public ArmyInfoElementLIRVO {
 public:
  static ArmyInfoMagicLIRVO* create(SkillVO* spell);

  platform::Ref<SkillVO> spell;
};

// A row of the overlay's detail list.
class ArmyDetailListData : public platform::Object {
 public:
  enum Type { kCardBasic = 0, kCardSkill = 1, kMagic = 2, kCardBuffs = 3 };

  static ArmyDetailListData* create(int type);

  virtual SkillVO* getSkill() const { return skill_; }
  virtual void setSkill(SkillVO* skill) { skill_ = skill; }
  virtual CardVO* getCard() const { return card_; }
  virtual void setCard(CardVO* card) { card_ = card; }

  int type = kCardBasic;

 private:
  platform::Ref<CardVO> card_;
  platform::Ref<SkillVO> skill_;
};

// A position: the card's thumbnail, whose touch raises "onCardClicked", a dead mark and a selection mark. Only a
// position that holds a card takes touches.
class ArmyInfoCardLIR : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_armyInfoCardItemRender.json";
  static constexpr char kClickEvent[] = "onCardClicked";

  static ArmyInfoCardLIR* create() { return platform::makeInitialized<ArmyInfoCardLIR>(); }
  ~ArmyInfoCardLIR() override;

  bool init() override;
  void setData(platform::Object* data) override;
  OvCard* getIcon() const { return icon_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  ArmyInfoCardLIRVO* entry() const { return dynamic_cast<ArmyInfoCardLIRVO*>(getData()); }
  void stopListening();
  void onEntryChanged(const std::string& property);
  void onIconTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void showMarks();

  OvCard* icon_ = nullptr;
  platform::ui::Widget* deadMark_ = nullptr;
  platform::ui::Widget* selectedIndicator_ = nullptr;
  platform::Weak<ArmyInfoCardLIRVO> listenedTo_;
};

// A spell: its thumbnail, whose touch raises "onMagicClicked", its name and a selection mark.
class ArmyInfoMagicLIR : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_armyInfoMagicItemRender.json";
  static constexpr char kClickEvent[] = "onMagicClicked";

  static ArmyInfoMagicLIR* create() { return platform::makeInitialized<ArmyInfoMagicLIR>(); }
  ~ArmyInfoMagicLIR() override;

  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  ArmyInfoMagicLIRVO* entry() const { return dynamic_cast<ArmyInfoMagicLIRVO*>(getData()); }
  void stopListening();
  void onEntryChanged(const std::string& property);
  void onIconTouch(platform::Object* sender, platform::ui::TouchEventType event);

  OvSkill* icon_ = nullptr;
  OvText* name_ = nullptr;
  platform::ui::Widget* selectedIndicator_ = nullptr;
  platform::Weak<ArmyInfoMagicLIRVO> listenedTo_;
};

// A detail row: each ArmyDetailListData loads the layout of its type afresh and the row takes that layout's size.
class ArmyDetailListItemRender : public OvListItemRender {
 public:
  static ArmyDetailListItemRender* create() { return platform::makeInitialized<ArmyDetailListItemRender>(); }

  void setData(platform::Object* data) override;
  // The layout file of a row type; empty for an unknown type.
  static std::string layoutFile(int type);
  // A card's buffs as the detail list shows them: "name(turns)" for each, without a separator.
  static std::string buffText(const CardVO* card);

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }
};
