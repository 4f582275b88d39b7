#pragma once

#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/ui/Layout.h"

namespace platform::ui {

enum class PageViewEventType { kTurning };
using PageViewListener = Callback<void(Object*, PageViewEventType)>;

// Pages side by side, one page wide each, of which the current one fills the view: page i sits at
// x = (i - current) * width. A drag moves the pages along (scrollPages); its release turns to the next or the
// previous page when the current page has moved more than half a page, and else back (handleReleaseLogic). A turn
// glides the pages at an even speed (an automatic scroll) and ends with pageTurningEvent(). The view clips its pages.
class PageView : public Layout {
 public:
  enum class AutoScrollDirection { kLeft, kRight };
  // A drag shorter than this leaves a touch to the child it began on.
  static constexpr float kChildFocusCancelOffset = 5;
  // The automatic scroll of a turn takes this long for a whole page.
  static constexpr float kTurnSeconds = 0.2f;
  static constexpr const char* kTypeName = "PageView";

  static PageView* create() { return makeInitialized<PageView>(); }
  bool init() override;
  std::string getDescription() const override { return kTypeName; }

  // A page takes the view's size.
  void addPage(Layout* page);
  // An index beyond the end appends.
  void insertPage(Layout* page, int index);
  void removePage(Layout* page);
  void removePageAtIndex(int index);
  void removeAllPages();
  const std::vector<Ref<Layout>>& getPages() const { return pages_; }
  // Null outside the pages.
  Layout* getPage(int index) const;
  int getCurPageIndex() const { return curPageIndex_; }

  // Glides to the page; an index outside the pages is ignored.
  virtual void scrollToPage(int index);
  bool isAutoScrolling() const { return autoScrolling_; }

  void addEventListenerPageView(const PageViewListener& listener) { pageListener_ = listener; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void interceptTouchEvent(TouchEventType event, Widget* sender, const Touch& touch) override;
  void update(float seconds) override;
  void doLayout() override;

 protected:
  Widget* createCloneInstance() override { return PageView::create(); }
  void copySpecialProperties(Widget* source) override;
  void copyClonedWidgetChildren(Widget* source) override;
  void onSizeChanged() override;

  // Puts the pages where the current index says.
  virtual void updateChildrenPosition();
  // After the pages or the current page changed: the base does nothing (a subclass refreshes its indicators here).
  virtual void updateBoundaryPages() {}
  // Moves every page by dx; false when nothing moved.
  virtual bool scrollPages(float dx);
  virtual void handlePressLogic(const Touch& touch);
  virtual void handleMoveLogic(const Touch& touch);
  virtual void handleReleaseLogic(const Touch& touch);
  // The end of an automatic scroll: the listener hears kTurning.
  virtual void pageTurningEvent();

  // Glides the pages by the distance (positive to the right) at the speed in points per second.
  void startAutoScroll(float distance, float speed);
  // Leaves the pages where they are.
  void stopAutoScroll();

  std::vector<Ref<Layout>> pages_;
  int curPageIndex_ = 0;

 private:
  bool dragging_ = false;
  bool autoScrolling_ = false;
  float autoScrollDistance_ = 0;
  float autoScrollTotal_ = 0;
  std::vector<float> autoScrollStarts_;
  float autoScrollSpeed_ = 0;
  PageViewListener pageListener_;
};

}  // namespace platform::ui
