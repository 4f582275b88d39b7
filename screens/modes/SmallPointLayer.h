/*
 * Holds the state and widget pointers of a reusable point panel. setData() and the private
 * bindPoint() both take the point to show, and getData() hands it out again through a weak
 * reference, so this panel never decides how long a point lives. The layout's widgets are plain
 * pointers that start as null, while the sweep panel and the hint layer are held by Ref and stay
 * alive between showings. The getters expose widgets and sub-panels to outside callers without
 * passing on ownership.
 */
#pragma once

#include <string>

#include "app/OvPanel.h"
#include "screens/guide/GuideComponent.h"
#include "screens/modes/SmallPointHintLayer.h"
#include "screens/modes/SweepPanel.h"

// Pointers, parameters and a weak reference need no more than the names, so a file that calls
// through getMonsterList(), getButtonRow() or getLayoutButton() has to include that type's own
// header.
class AutoIndentLayout;
class OvButton;
class OvText;
class OvTileList;
class SmallPoint;
namespace platform::ui {
class ImageView;
}

// A campaign point's detail: name, stars, monsters, rewards and energy cost, with the fight, formation, clear-hint,
// star-condition and sweep buttons. The campaign map makes one and reuses it for every point.
class SmallPointLayer : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_ex_bi_smallPoint.json";
  static constexpr float kButtonGap = 53;

  static SmallPointLayer* create() { return platform::makeInitialized<SmallPointLayer>(); }
  ~SmallPointLayer() override;

  bool init() override;
  void initPanel() override;
  void setData(SmallPoint* point);
  // Returns null before a point is set and again after the point has been destroyed, so test the
  // result on each use instead of storing it.
  SmallPoint* getData() const { return point_.get(); }
  void Refresh();

  void onBattleBtnPress(platform::Object* sender, platform::ui::TouchEventType event);
  void onLayoutBtnPress(platform::Object* sender, platform::ui::TouchEventType event);
  void onSweepBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void ClickHintButton(platform::Object* sender, platform::ui::TouchEventType event);
  void onStarClick(platform::Object* sender, platform::ui::TouchEventType event);
  void toSellCard(int button, platform::Object* data);

  // False when a drama started (the panel then appears when the before-battle drama closes).
  bool playDrama(bool before);
  bool beforeShow() override;
  void onDataPropertyChange(const std::string& property);
  void guideProcess(GuideData* step) override;

  SweepPanel* getSweepPanel() const { return sweepPanel_.get(); }
  SmallPointHintLayer* getHintLayer() const { return hintLayer_.get(); }
  OvTileList* getMonsterList() const { return monsterList_; }
  platform::ui::Widget* getRewardList() const { return rewardList_; }
  AutoIndentLayout* getButtonRow() const { return buttonRow_; }
  OvButton* getLayoutButton() const { return layoutButton_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void bindPoint(SmallPoint* point);

  platform::Weak<SmallPoint> point_;
  int sweepCount_ = 1;
  platform::ui::Widget* rewardList_ = nullptr;
  // The empty braces set all three pointers to null, so a star that was not found in the layout
  // can be told from one that was.
  platform::ui::ImageView* stars_[3] = {};
  platform::ui::Widget* starsArea_ = nullptr;
  OvText* nameText_ = nullptr;
  OvText* idText_ = nullptr;
  OvText* goldText_ = nullptr;
  OvText* expText_ = nullptr;
  AutoIndentLayout* buttonRow_ = nullptr;
  OvButton* battleButton_ = nullptr;
  OvButton* layoutButton_ = nullptr;
  OvText* apText_ = nullptr;
  platform::ui::ImageView* background_ = nullptr;
  OvButton* backButton_ = nullptr;
  platform::ui::Widget* sweepGroup_ = nullptr;
  OvButton* sweepButton_ = nullptr;
  platform::Ref<SweepPanel> sweepPanel_;
  platform::Ref<SmallPointHintLayer> hintLayer_;
  OvTileList* monsterList_ = nullptr;
};
