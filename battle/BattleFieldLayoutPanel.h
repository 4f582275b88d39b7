#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/OvPanel.h"
#include "platform/Geometry.h"
#include "screens/guide/GuideComponent.h"

class OvCard;
namespace platform {
class Sprite;
}
namespace platform::ui {
class ImageView;
class Layout;
}  // namespace platform::ui

// The formation screen before a campaign stage: the stage's enemy cards and barriers and the player's cards on the
// board picture. The player picks an own card and touches an allowed cell to move it there, or to swap it with the
// own card standing there; the start button begins the battle with that formation.
class BattleFieldLayoutPanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_battleFieldLayout.json";
  static constexpr char kIndicatorContainerName[] = "indicatorContainer";
  static constexpr int kIndicatorLayerTag = 1;

  static BattleFieldLayoutPanel* create();
  ~BattleFieldLayoutPanel() override;

  bool init() override;
  void initPanel() override;

  // Asks the server for the stage's field (15011) and shows the chapter's board picture.
  void setData(int pointId, int type);

  virtual OvCard* getSelectedCard() const { return selectedCard_; }
  virtual void setSelectedCard(OvCard* card);
  void guideProcess(GuideData* step) override;

  void showIndicatorContainer(bool show);
  void time2SetIndicatorContainerInvisible();

  void onOurCardClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onIndicatorClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onStartBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onPauseBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onResumeBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onGetBattleFieldInfo(const rapidjson::Value& answer, const std::string& query);
  void onBeginBattleSuccess();

  // A random indicator of an allowed cell; null when no cell is allowed.
  platform::Sprite* getRandomAvailableIndicator() const;

  // The "self" text of the begin-battle request: "cell_ucid" per own card in the answer's order, joined by ",".
  std::string getFormation() const;

  int getPointId() const { return pointId_; }
  int getBattleType() const { return battleType_; }
  platform::Array* getOurCards() const { return ourCards_.get(); }
  const std::vector<int>& getAvailableCells() const { return availableCells_; }
  platform::ui::ImageView* getGrid() const { return grid_; }
  platform::ui::ImageView* getIndicatorContainer() const { return indicatorContainer_.get(); }
  OvCard* getSelectionCard() const { return selectionCard_; }

 private:
  bool isAvailableCell(int index) const;
  OvCard* ourCardAt(int column, int row) const;

  platform::Size panelSize_;
  platform::ui::ImageView* grid_ = nullptr;
  platform::Ref<platform::ui::ImageView> indicatorContainer_;
  platform::ui::Layout* indicatorLayer_ = nullptr;
  platform::ui::Widget* pausePanel_ = nullptr;
  platform::ui::Widget* layout_ = nullptr;
  int pointId_ = 0;
  int battleType_ = 0;
  platform::Ref<platform::Array> ourCards_;
  std::vector<int> availableCells_;
  OvCard* selectionCard_ = nullptr;
  OvCard* selectedCard_ = nullptr;
};
