#pragma once

#include "kit/OvListProtocol.h"
#include "platform/ui/PageView.h"

class PageIndicator;

// The kit's page view: a page indicator, markers that show whether there are pages before and after the current one,
// and a page turn after a drag of 10 points instead of half a page.
class OvPageView : public platform::ui::PageView {
 public:
  // The drag that turns a page.
  static constexpr float kTurnDistance = 10;

  static OvPageView* create();
  // Takes over the pages of the placeholder, which must be a page view, and its place.
  static OvPageView* create(platform::ui::Widget* placeholder);

  // Moves to the page at once; an index outside the pages is logged and changes nothing.
  virtual void setCurrentPage(int index);
  // The widget of the page now shown.
  virtual platform::ui::Layout* getCurrentPage() const;
  virtual int getPageCount() const;

  // Neither is retained.
  void bindPageIndicator(PageIndicator* indicator);
  void bindHavePageIndicator(platform::ui::Widget* next, platform::ui::Widget* previous);

 protected:
  void updateBoundaryPages() override;
  void handleMoveLogic(const platform::Touch& touch) override;
  void handleReleaseLogic(const platform::Touch& touch) override;
  void pageTurningEvent() override;

  void refreshIndicators();
  // Takes the placeholder's z-order, position and size, joins its parent and removes it.
  void replacePlaceholder(platform::ui::Widget* placeholder);

 private:
  platform::Weak<PageIndicator> indicator_;
  platform::Weak<platform::ui::Widget> nextMarker_;
  platform::Weak<platform::ui::Widget> previousMarker_;
};

// One data element per page, shown by at most three page widgets that are rebound as the pages turn.
class OvPageList : public OvPageView, public OvListProtocol {
 public:
  static constexpr int kMaxPageWidgets = 3;

  static OvPageList* create(OvListItemRender* prototype, platform::Size size);
  // In the placeholder's place; a null placeholder fails an assertion and gives null.
  static OvPageList* create(OvListItemRender* prototype, platform::ui::Widget* placeholder);

  // The number of data elements.
  int getPageCount() const override;
  void setCurrentPage(int index) override;
  platform::ui::Layout* getCurrentPage() const override;
  platform::Object* getCurrentPageData() const;

  void regenerateList() override;
  bool addItem(platform::Object* data) override;
  // Binds the page widgets to the data around the current page.
  void refresh();

  void scrollToPage(int index) override;

 protected:
  void updateChildrenPosition() override;
  bool scrollPages(float dx) override;
  void pageTurningEvent() override;

 private:
  OvPageList() = default;
  bool initPageList(OvListItemRender* prototype, platform::Size size);
  int dataIndexOf(const platform::ui::Layout* page) const;
  void bindPage(platform::ui::Layout* page, int dataIndex);
  // Puts a page widget ready for the element after the last one shown (towards later pages) or before the first.
  void recycleTowardsLater();
  void recycleTowardsEarlier();

  bool lastScrollToRight_ = false;
};

// Pages that are grids of cells, as many to a page as fit.
class PageTileList : public OvPageView, public OvListProtocol {
 public:
  static PageTileList* create(OvListItemRender* prototype, int columns, platform::Size size);
  // In the placeholder's place; a null placeholder fails an assertion and gives null.
  static PageTileList* create(OvListItemRender* prototype, int columns, platform::ui::Widget* placeholder);

  int getColumns() const { return columns_; }
  int getCellsPerPage() const { return cellsPerPage_; }

  void regenerateList() override;
  bool removeItem(platform::Object* data) override;
  // Gives the k-th cell overall the k-th element.
  void refresh();
  // Every cell, page by page.
  std::vector<OvListItemRender*> getCells() const;

 private:
  PageTileList() = default;
  bool initTiles(OvListItemRender* prototype, int columns, platform::Size size);

  int columns_ = 1;
  int cellsPerPage_ = 1;
};
