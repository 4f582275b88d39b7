#pragma once

#include "kit/OvButton.h"
#include "platform/ui/Layout.h"

// A row of dots cloned from a template button, one per page, the current one toggled; centred on where the template
// stood.
class PageIndicator : public platform::ui::Layout {
 public:
  // Null unless the template is a kit button; the template leaves its parent and the indicator takes its place.
  static PageIndicator* create(platform::ui::Widget* templateWidget, int gap);

  virtual unsigned getPageCount() const { return pageCount_; }
  virtual void setPageCount(unsigned count);
  virtual unsigned getCurrentPage() const { return currentPage_; }
  virtual void setCurrentPage(unsigned page);

  OvButton* getDot(unsigned index) const;

 private:
  bool adopt(OvButton* templateButton, int gap);

  platform::Ref<OvButton> template_;
  int gap_ = 0;
  unsigned pageCount_ = 0;
  unsigned currentPage_ = 0;
};
