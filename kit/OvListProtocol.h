#pragma once

#include <map>
#include <string>

#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/ui/Layout.h"

class OvListProtocol;

// Base of every list row. A row builds its own children when it is made, so cloning copies no children: every row
// class overrides createCloneInstance() to make a fresh row of its own kind and size.
class OvListItemRender : public platform::ui::Layout {
 public:
  ~OvListItemRender() override;

  virtual platform::Object* getData() const { return data_; }
  // Retains the new object before letting the old one go. Subclasses fill their widgets after calling this.
  virtual void setData(platform::Object* data);
  // Not used by the lists; a row class that cannot be cloned through createCloneInstance() would override it.
  virtual platform::ui::Widget* createCloneInstance(platform::ui::Widget* source);
  virtual void refresh() { setData(getData()); }

  // The list whose prototype this row is, or was cloned from. Not retained.
  OvListProtocol* getOwnerList() const { return ownerList_; }
  void setOwnerList(OvListProtocol* owner) { ownerList_ = owner; }

  // Raises a named row event on the owning list.
  void excuteListElemEvent(const std::string& name);

 protected:
  using platform::ui::Layout::createCloneInstance;
  void copySpecialProperties(platform::ui::Widget* source) override;
  void copyClonedWidgetChildren(platform::ui::Widget* /*source*/) override {}

 private:
  platform::Ref<platform::Object> data_;
  OvListProtocol* ownerList_ = nullptr;
};

using ListElemEventHandler = platform::Callback<void(OvListItemRender*)>;

// The data side shared by every list kind: the data provider, the row prototype and the named row events.
class OvListProtocol {
 public:
  OvListProtocol();
  OvListProtocol(const OvListProtocol&) = delete;
  OvListProtocol& operator=(const OvListProtocol&) = delete;
  virtual ~OvListProtocol();

  // The array last given, not a copy.
  virtual platform::Array* getDataProvider() const { return dataProvider_; }
  // Rebuilds the rows at once. A null array fails an assertion and leaves an empty list.
  virtual void setDataProvider(platform::Array* data);
  virtual void regenerateList() = 0;
  // Each refuses with a log line and false: no provider, null data, data already there / data or index not there.
  virtual bool addItem(platform::Object* data);
  virtual bool removeItem(platform::Object* data);
  virtual bool removeItemAt(int index);

  // Replaces the handler of that name.
  void setListElemEventHandler(const ListElemEventHandler& handler, const std::string& name);
  // A name without a handler does nothing.
  void excuteListElemEventHandler(OvListItemRender* row, const std::string& name);

  OvListItemRender* getItemRenderPrototype() const { return prototype_; }

 protected:
  // The prototype learns that this list owns it, and passes that on to its clones.
  void setItemRenderPrototype(OvListItemRender* prototype);

 private:
  platform::Ref<platform::Array> dataProvider_;
  platform::Ref<OvListItemRender> prototype_;
  std::map<std::string, ListElemEventHandler> handlers_;
};
