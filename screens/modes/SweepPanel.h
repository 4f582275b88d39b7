#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"
#include "platform/ui/CheckBox.h"

class OvButton;
class OvList;
class OvText;

// Sweeps a won point once or ten times on the server (17005) and plays the results back one sweep at a time, then
// the summary, with touches on the screen held meanwhile.
class SweepPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_sweepPanel.json";
  static constexpr char kRequestCode[] = "17005";
  static constexpr int kManySweeps = 10;

  static SweepPanel* create() { return platform::makeInitialized<SweepPanel>(); }

  bool init() override;
  void initPanel() override;
  void setPointID(int pointId) { pointId_ = pointId; }
  void initWithStartStatus();
  void onClickBtnOne(platform::Object* sender, platform::ui::CheckBoxEventType event);
  void onClickBtnTen(platform::Object* sender, platform::ui::CheckBoxEventType event);
  void onSweepBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onSweepResponse(const rapidjson::Value& answer, const std::string& query);
  // The sweeps' records and the card EXP results; the summary is appended.
  void setData(platform::Array* records, platform::Array* cardResults);
  void showResult();
  void showNextResult();
  void time2ShowNext(OvListItemRender* row);
  void time2Scroll(OvListItemRender* row);
  void onFinishShowAllResult();

  int getSweepCount() const { return count_; }
  OvList* getList() const { return list_; }
  bool isPlaying() const { return playing_; }

 private:
  void onCheckBox(int count);
  // A sweep request waits for its answer, or its results play back.
  bool isSweepOut() const;

  OvButton* closeButton_ = nullptr;
  OvList* list_ = nullptr;
  int shownIndex_ = 0;
  OvText* costOne_ = nullptr;
  OvText* costTen_ = nullptr;
  platform::ui::Widget* word_ = nullptr;
  platform::ui::CheckBox* one_ = nullptr;
  platform::ui::CheckBox* ten_ = nullptr;
  OvButton* sweepButton_ = nullptr;
  int pointId_ = 0;
  int count_ = 1;
  int pendingSecretId_ = 0;
  int pendingSecretDeadTime_ = 0;
  int pendingMagicStoreTime_ = 0;
  int totalExp_ = 0;
  platform::Ref<platform::Array> cardResults_{platform::Array::create()};
  bool playing_ = false;
};
