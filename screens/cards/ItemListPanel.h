#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

class ItemView;
class ItemVO;
class OvButton;
class OvList;
class OvText;

// A row of the item list: the item with its name and kind, a red point for usable chests and consumables, the use
// button (list event "Use") and, for an evolution material that can be made into the next level, the synthesis
// button (list event "Composite").
class ItemListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_po_PropsList.json";
  static constexpr char kUseEvent[] = "Use";
  static constexpr char kCompositeEvent[] = "Composite";

  static ItemListItemRender* create() { return platform::makeInitialized<ItemListItemRender>(); }

  bool init() override;
  void setData(platform::Object* data) override;
  // Five of one level make one of the next, up to the fifth.
  static bool canBeSynthesised(const ItemVO* item);

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onUse(platform::Object* sender, platform::ui::TouchEventType event);
  void onComposite(platform::Object* sender, platform::ui::TouchEventType event);

  ItemView* icon_ = nullptr;
  OvText* name_ = nullptr;
  OvText* explain_ = nullptr;
  platform::ui::Widget* remind_ = nullptr;
  OvButton* use_ = nullptr;
  OvButton* composite_ = nullptr;
};

// The item tab of the package: every owned item; usable ones are used (35001), evolution materials synthesised.
class ItemListPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_itemInfoPanel.json";
  static constexpr char kUseRequestCode[] = "35001";

  static ItemListPanel* create() { return platform::makeInitialized<ItemListPanel>(); }
  ~ItemListPanel() override;

  void initPanel() override;
  virtual void refresh();

  void onUse(OvListItemRender* row);
  void onUseConfirm(int button, platform::Object* data);
  void useItem();
  void useItemResponse(const rapidjson::Value& answer, const std::string& query);
  void onComposite(OvListItemRender* row);
  void onItemDeleted(platform::Object* item);
  void onItemAdded(platform::Object* item);

  OvList* getList() const { return list_; }

  // True when a goes first.
  static bool packagePanel_itemCompare(const ItemVO* a, const ItemVO* b);

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void sortShownData();

  OvList* list_ = nullptr;
  platform::Ref<ItemVO> using_;
};
