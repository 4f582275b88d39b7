#pragma once

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"
#include "platform/ui/PageView.h"
#include "screens/guide/GuideComponent.h"

class OvButton;
class OvPageList;
class OvTimer;
class SmallPointLayer;

// The campaign map: a page per open chapter with its points, hidden point and hero portrait, and over all pages the
// time-limited secret point. The hub makes it once and shows it on request; an id with the request opens that point,
// hidden chapter or hero hire.
class BigPointLayer : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_ex_bigPoint.json";

  static BigPointLayer* create() { return platform::makeInitialized<BigPointLayer>(); }
  ~BigPointLayer() override;

  bool init() override;
  void initPanel() override;
  void onFirstShow() override;
  void onShow(OvPanel* closedPanel) override;

  void setChapter(int chapter);
  // A point id (|id| >= 100), the chapter's hidden point (1 to 99) or its hero hire (-1 to -99).
  void openSmallPointPanel(int id);
  void Refresh();
  void refreshSecretPointInfo(platform::Object* change);
  void startSecretPointBattle(platform::Object* sender, platform::ui::TouchEventType event);
  void onSecretPointClose(platform::Object* widget);
  void onOpenSmallPointPanel(OvListItemRender* page);
  void onNewChapterOpen(platform::Object* chapter);
  void onNewPointOpen(platform::Object* data);
  void onMainPanelPageChange(platform::Object* sender, platform::ui::PageViewEventType event);
  void onDialogClose();
  void onDialogClose2();
  void guideProcess(GuideData* step) override;
  void guideClear() override;

  SmallPointLayer* getSmallPointLayer() const { return smallPointLayer_.get(); }
  OvPageList* getPageList() const { return pageList_; }
  platform::ui::Widget* getSecretPoint() const { return secretPoint_; }
  OvTimer* getSecretTimer() const { return secretTimer_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void playPendingDrama(const platform::Callback<void()>& finished);
  void onSecretTimerZero(OvTimer* timer);

  platform::ui::Widget* secretPoint_ = nullptr;
  OvButton* secretButton_ = nullptr;
  OvTimer* secretTimer_ = nullptr;
  OvPageList* pageList_ = nullptr;
  platform::Ref<SmallPointLayer> smallPointLayer_;
  int pendingOpenId_ = 0;
  std::string pendingDramaId_;
};
