#pragma once

#include "app/OvPanel.h"
#include "screens/guide/GuideComponent.h"

class CardVO;
class OvList;

// The chooser of the upgrade's material: a list of the candidates with the current material ticked. Choosing one
// closes it; closing without a choice leaves no material.
class UpgradeMeterialChoosePanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_po_ChooseCard.json";

  static UpgradeMeterialChoosePanel* create() { return platform::makeInitialized<UpgradeMeterialChoosePanel>(); }
  ~UpgradeMeterialChoosePanel() override;

  bool init() override;
  void initPanel() override;
  void guideProcess(GuideData* step) override;

  // The candidates are CardAndCheckBoxLIRVOs; the current material is one of them or null.
  void setData(platform::Array* candidates, CardVO* current);
  CardVO* getChosenCard() const { return chosen_; }
  OvList* getList() const { return list_; }

  void onItemSelected(platform::Object* vo);
  void onItemDisselected(platform::Object* vo);

 private:
  OvList* list_ = nullptr;
  platform::Ref<CardVO> chosen_;
};
