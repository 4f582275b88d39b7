/*
 * Declares the synthesis panel, which holds one source item and the item it turns into; setData is
 * its entry point and refresh derives the rest.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"

class ItemView;
class ItemVO;
class OvButton;
class OvText;

// Five evolution materials of one level make one of the next: once, or ten times over.
class ItemSynthesisPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_po_PropsSynthesis.json";
  static constexpr char kRequestCode[] = "11012";
  // Materials spent for each item made, so a press of the ten button spends 50.
  static constexpr int kItemsPerSynthesis = 5;

  static ItemSynthesisPanel* create() { return platform::makeInitialized<ItemSynthesisPanel>(); }
  ~ItemSynthesisPanel() override;

  void initPanel() override;
  void setData(ItemVO* item);
  void refresh();

  void onSynthesisButton(platform::Object* sender, platform::ui::TouchEventType event);
  void onMakeEvolutionMeterialResponse(const rapidjson::Value& answer, const std::string& query);

  ItemVO* getTarget() const { return target_; }

 protected:
  void onExit() override;

 private:
  platform::Ref<ItemVO> source_;
  // Either the player's own stack or an item made from the table, and null if the next level
  // exists in neither.
  platform::Ref<ItemVO> target_;
  ItemView* sourceIcon_ = nullptr;
  ItemView* targetIcon_ = nullptr;
  OvText* sourceNum_ = nullptr;
  OvText* targetNum_ = nullptr;
  OvButton* one_ = nullptr;
  OvButton* ten_ = nullptr;
  // Rounds asked for by the last press, 1 or 10; read again when the answer arrives.
  int amount_ = 1;
};
