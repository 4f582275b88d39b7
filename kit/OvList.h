#pragma once

#include <string>

#include "kit/OvListProtocol.h"
#include "kit/SliderForList.h"
#include "platform/Callback.h"
#include "platform/ui/ScrollView.h"

using ListUpdateCallback = platform::Callback<void(int, OvListItemRender*)>;
using ListFilter = platform::Callback<bool(platform::Object*)>;
using ListSelectHandler = platform::Callback<void(platform::Object*)>;

// The scrolling view inside an OvList. In optimize mode it holds only the rows that fill the view plus one: the
// inner container keeps the view's size and never moves, the rows move instead, and a row that leaves one end is put
// at the other and bound to the data that comes into view there.
class OvListRender : public platform::ui::ListView {
 public:
  static OvListRender* create(bool optimize);

  bool isOptimizeMode() const { return optimize_; }
  void setUpdateCallback(const ListUpdateCallback& callback) { updateCallback_ = callback; }
  // Not retained: the slider is the list's child.
  void setSlider(SliderForList* slider);

  // Rows for the data, from the first element on.
  void createItemRenders(platform::Array* data);
  // After one element was appended to the data.
  void addListItem();
  // After the element at the index was removed from the data.
  void removeListItem(int index);
  // Rebinds every row to the data it shows.
  void refreshRows();

  int getFirstDataIndex() const { return firstIndex_; }
  int getTotalDataCount() const { return totalCount_; }
  // Rows that fill the view plus one, along the direction.
  int getNeededRowCount() const;
  OvListItemRender* getRow(int index) const;
  int getRowCount() const { return static_cast<int>(getItems().size()); }

  void jumpToTop() override;
  void jumpToBottom() override;
  void jumpToLeft() override;
  void jumpToRight() override;

 protected:
  bool scrollChildren(float dx, float dy) override;
  void moveChildren(float dx, float dy) override;
  void updateInnerContainerSize() override;
  void onSizeChanged() override;

 private:
  bool isVertical() const { return getDirection() != Direction::kHorizontal; }
  float viewLength() const;
  float rowLength() const;
  // The rows' outer edges in the container.
  float highestTop() const;
  float lowestBottom() const;
  float leftmostLeft() const;
  float rightmostRight() const;

  bool moveRows(float dx, float dy);
  bool moveItemToLast(OvListItemRender* row);
  bool moveItemToFirst(OvListItemRender* row);
  void appendRow(int dataIndex);
  void bind(int dataIndex, OvListItemRender* row);
  void resetLayout();
  void jumpToEdge(bool end, bool vertical);
  void fitRowsToView();
  void updateThumbSize();
  void updateSliderPosition();
  void placeSlider();

  bool optimize_ = false;
  int firstIndex_ = 0;
  int totalCount_ = 0;
  ListUpdateCallback updateCallback_;
  platform::Weak<SliderForList> slider_;
};

// The list's data side: the filtered data it shows, the selection and the slider.
class OvListBase : public platform::ui::Layout, public OvListProtocol {
 public:
  bool init() override;

  OvListDirection getDirection() const { return direction_; }
  OvListRender* getListRender() const { return listRender_; }

  bool addItem(platform::Object* data) override;
  bool removeItem(platform::Object* data) override;
  bool removeItemAt(int index) override;
  virtual void scrollToFirst() = 0;
  virtual void scrollToLast() = 0;
  void regenerateList() override;
  virtual void refresh();
  virtual void showSlider(bool on);
  virtual platform::Array* getAllItemRenders() const;
  virtual platform::Object* getSelectedItem() const;
  virtual void setSelectedItem(platform::Object* data);
  virtual int getSelectedIndex() const;
  virtual void setSelectedIndex(int index);
  virtual platform::Array* getSelectedItems() const { return selectedItems_; }
  virtual void setSelectedItems(platform::Array* items);
  virtual void createList() = 0;
  virtual void createItemRenders() = 0;
  virtual void filterDataProvider();
  virtual OvListItemRender* searchItemRenderByData(platform::Object* data) const;

  // The provider's data that passes the filter, in order: what the rows show.
  virtual platform::Array* getAvailableData() const { return availableData_; }
  // Filters the data again at once; the rows follow at the next regenerateList().
  void setListFilterFuction(const ListFilter& filter);
  void setSelectHandler(const ListSelectHandler& handler) { selectHandler_ = handler; }
  void setDisselectHandler(const ListSelectHandler& handler) { disselectHandler_ = handler; }
  // Several items selected at once (getSelectedItems) instead of one.
  void setMultipleSelection(bool on) { multipleSelection_ = on; }
  bool isMultipleSelection() const { return multipleSelection_; }
  void disselectItem(platform::Object* data);
  void disselectAllItems();
  bool getIsSliderShow() const { return slider_ != nullptr; }
  SliderForList* getSlider() const { return slider_; }

  void setTouchEnabled(bool enabled) override;
  void setListClippingEnabled(bool enabled);

 protected:
  OvListBase();

  void onSizeChanged() override;
  // The list's own array of what the rows show; a tile list keeps its groups there.
  platform::Array* availableRows() const { return availableData_; }

  OvListDirection direction_ = OvListDirection::kVertical;
  platform::Ref<OvListRender> listRender_;

 private:
  platform::Weak<platform::Object> selectedItem_;
  int selectedIndex_ = -1;
  platform::Ref<platform::Array> selectedItems_;
  bool multipleSelection_ = false;
  platform::Ref<SliderForList> slider_;
  platform::Ref<platform::Array> availableData_;
  ListFilter filter_;
  ListSelectHandler selectHandler_;
  ListSelectHandler disselectHandler_;
};

// The kit's scrolling list: one row per shown element, cloned from the prototype row.
class OvList : public OvListBase {
 public:
  // A null prototype or a zero size fails the assertion "illegal param" and gives null.
  static OvList* create(OvListItemRender* prototype, platform::Size size, OvListDirection direction, bool optimize);
  // In the placeholder's place.
  static OvList* create(OvListItemRender* prototype, platform::ui::Widget* placeholder, OvListDirection direction,
                        bool optimize);

  bool isOptimizeMode() const { return optimize_; }

  bool addItem(platform::Object* data) override;
  bool removeItemAt(int index) override;
  void scrollToFirst() override;
  void scrollToLast() override;
  void refresh() override;
  void showSlider(bool on) override;
  void createList() override;
  void createItemRenders() override;
  virtual void doLayoutImmediately();

  // Moves the content by the offset, gliding over the seconds when animated. Refused in optimize mode.
  void scroolBy(platform::Point offset, bool animated, float seconds);

 protected:
  OvList() = default;
  bool initList(OvListItemRender* prototype, platform::Size size, OvListDirection direction, bool optimize);
  void updateListRender(int index, OvListItemRender* row);
  // Takes the placeholder's place: anchor, position, z-order and parent.
  void replacePlaceholder(platform::ui::Widget* placeholder);

 private:
  bool optimize_ = false;
};
