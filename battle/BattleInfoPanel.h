#pragma once

#include <string>

#include "data/ItemVO.h"
#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/Geometry.h"
#include "platform/ui/Layout.h"

class ArmyInfomationPanel;
class AutoIndentLayout;
class BattleMagicLIR;
class OvButton;
class OvListItemRender;
class OvText;
class OvUIBitmapNumber;
class PageIndicator;
class PageTileList;
class UILoadingBarProxy;

// What the HUD posts; the battle scene observes them.
inline constexpr const char* kChooseMagicNotification = "chooseMagicNotification";          // the chosen SkillVO
inline constexpr const char* kAutoFightNotification = "autoFightNotification";              // no payload
inline constexpr const char* kCancelAutoFightNotification = "cancelAutoFightNotification";  // no payload
inline constexpr const char* kShowResultNotification = "showResultNotification";            // no payload
inline constexpr const char* kPauseBattleNotification = "pauseBattleNotification";          // a platform::Boolean
// A long touch on a spell of the list posts "checkBattleElementNotification" with that SkillVO.

// The battle screen's head-up display over the layout "_battleField.json": round, battle progress, the spell panel
// with its list and power bar, the auto-fight, cancel-auto, result and pause buttons, the pause panel with army
// information, retreat and resume, and the trophy counters that collect drops. It reaches the scene only through the
// notifications above and the retreat handler.
class BattleInfoPanel : public platform::ui::Layout {
 public:
  static constexpr char kLayoutFile[] = "_battleField.json";
  static constexpr int kMagicsPerPage = 5;
  static constexpr float kMagicPanelSeconds = 0.5f;
  static constexpr int kDimOpacity = 128;

  // Over a layout tree (normally the one of kLayoutFile), which becomes the panel's child. Null when the tree is null.
  static BattleInfoPanel* create(platform::ui::Widget* layout);
  // Reads kLayoutFile and sets the retreat handler; null when the file gives no tree.
  static BattleInfoPanel* create(const platform::Callback<void()>& fallbackHandler);
  ~BattleInfoPanel() override;

  virtual bool initByUI(platform::ui::Widget* layout);

  // Runs when the player retreats from the pause panel (the scene's onFallback). Not retained.
  void setFallbackHandler(const platform::Callback<void()>& handler) { fallbackHandler_ = handler; }
  void setBattleType(int type) { battleType_ = type; }
  int getBattleType() const { return battleType_; }

  // At every battle and wave start. cards: the CardVOs of both sides; spells: the SkillVOs brought in, with their
  // counts; trophy: the kind of drop counted (stone, card or spell) and its count so far.
  void setArmyInfo(platform::Array* cards, platform::Array* spells, bool autoAllowed, bool resultAllowed,
                   ObjectType trophy, int trophyCount, bool resetButtons, const std::string& progress,
                   bool pauseAllowed);

  void setRound(int round);
  int getRound() const { return round_; }
  // Kept in the operation time label, which stays hidden.
  void setLeftTime(int seconds);
  void setOperability(bool operable) { operability_ = operable; }
  bool getOperability() const { return operability_; }
  void cardDead(const std::string& instanceId);
  // A "1022" unit: the spell of that code (its "subid") was cast.
  void onMagicCasted(const std::string& code);

  PageTileList* getMagicList() const { return magicList_; }
  // The spell power left, which the bar shows.
  int getLeftMagicPower() const { return leftMagicPower_; }
  // The first cell of the spell list, or null.
  BattleMagicLIR* getFirstMagicIR() const;
  // Flies a dropped item from the point (in world space) to its trophy counter, which then counts it.
  void gainItem(ItemVO* item, platform::Point worldPoint);
  // The counter text of a trophy kind (stone, card or spell); null for any other kind.
  OvText* getTrophiesTF(ObjectType type) const;

  void activeAllButtons();
  void disableAllButtons();
  void resetButtonStatus();
  void startAutoFight();
  void stopAutoFight();
  bool isAutoFight() const { return autoFight_; }
  void openMagicPanel(bool open, bool animated);
  bool isMagicPanelOpen() const { return magicPanelOpen_; }
  // When a battle ends; with stopAuto auto-fight stops too.
  void reset(bool stopAuto);

  // The widgets the tutorial points at, and the overlay.
  OvButton* getMagicButton() const { return magicButton_; }
  OvButton* getResultButton() const { return resultButton_; }
  OvButton* getAutoFightButton() const { return autoFightButton_; }
  OvButton* getCancelAutoButton() const { return cancelAutoButton_; }
  OvButton* getPauseButton() const { return pauseButton_; }
  ArmyInfomationPanel* getArmyInfoPanel() const { return armyInfoPanel_; }

  // Button handlers; each acts on touch end only.
  void onPauseBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onResumeBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onFallbackBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onArmyInfoBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onResultBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onMagicBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onAutoFightBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onCancelAutoFightBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onMagicSelected(OvListItemRender* cell);
  void onMagicPanelOpen();

 protected:
  BattleInfoPanel() = default;

 private:
  void setBattleSpeed(float speed);
  void onGainItemArrived(platform::Node* icon);
  void onBlackBGClick(platform::Object* sender, platform::ui::TouchEventType event);

  platform::Callback<void()> fallbackHandler_;
  int battleType_ = 0;
  float savedBattleSpeed_ = 1;
  ArmyInfomationPanel* armyInfoPanel_ = nullptr;
  platform::ui::Widget* pausePanel_ = nullptr;
  OvUIBitmapNumber* roundTF_ = nullptr;
  OvText* roundLabel_ = nullptr;
  OvText* progressTF_ = nullptr;
  OvButton* pauseButton_ = nullptr;
  platform::ui::Widget* blackBG_ = nullptr;
  OvText* operationTime_ = nullptr;
  platform::ui::Widget* magicPanel_ = nullptr;
  OvButton* autoFightButton_ = nullptr;
  OvButton* cancelAutoButton_ = nullptr;
  OvButton* resultButton_ = nullptr;
  OvButton* magicButton_ = nullptr;
  PageTileList* magicList_ = nullptr;
  PageIndicator* pageIndicator_ = nullptr;
  UILoadingBarProxy* magicBar_ = nullptr;
  AutoIndentLayout* trophiesPanel_ = nullptr;
  platform::ui::Widget* stoneContainer_ = nullptr;
  platform::ui::Widget* cardContainer_ = nullptr;
  platform::ui::Widget* magicContainer_ = nullptr;
  bool operability_ = false;
  int round_ = 1;
  bool autoFight_ = false;
  bool autoAllowed_ = false;
  bool resultAllowed_ = false;
  bool magicPanelOpen_ = false;
  float magicPanelClosedY_ = 0;
  int leftMagicPower_ = 0;
};
