#pragma once

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

class OvButton;
class OvSkill;
class OvText;
class OvViewStack;
class PageTileList;
class ToggleButtonBar;

// The spell window: the catalogue of every spell and the composition, as two tabs over a view stack.
class MagicPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_magic.json";

  static MagicPanel* create() { return platform::makeInitialized<MagicPanel>(); }

  bool init() override;
  void initPanel() override;
  void setShowingPanelIndex(int index);

  OvViewStack* getViewStack() const { return stack_; }
  ToggleButtonBar* getButtonBar() const { return bar_; }

 protected:
  void onEnter() override;

 private:
  bool onTabSelected(OvButton* button, int index);

  OvViewStack* stack_ = nullptr;
  ToggleButtonBar* bar_ = nullptr;
};

// Every spell of the game with the count the player owns, owned ones first, two to a page.
class MagicListPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_magicListPanel.json";
  static constexpr int kColumns = 2;
  static constexpr int kMaxDots = 10;

  static MagicListPanel* create() { return platform::makeInitialized<MagicListPanel>(); }

  void initPanel() override;
  void refresh();

  PageTileList* getList() const { return list_; }

 protected:
  void onEnter() override;

 private:
  PageTileList* list_ = nullptr;
};

// A catalogue cell: the spell (unavailable when none is owned; a touch opens its popup), its name, target and count.
class MagicListPanelLIR : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_magic_InfoemationList.json";

  static MagicListPanelLIR* create() { return platform::makeInitialized<MagicListPanelLIR>(); }
  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  OvSkill* icon_ = nullptr;
  OvText* name_ = nullptr;
  OvText* target_ = nullptr;
  OvText* amount_ = nullptr;
};

// Owned spells (count above 0) first, then by id text.
bool sortMagicByID(const platform::Object* a, const platform::Object* b);
