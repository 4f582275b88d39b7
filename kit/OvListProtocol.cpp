/*
 * Keeps a list's data provider, row prototype and named row events, and links each row to its
 * list. Edits here change only the provider, so showing them is left to the subclasses; only
 * setDataProvider() itself calls regenerateList(). A row event goes from the row through its owner
 * pointer to the handler stored under that name.
 */
#include "kit/OvListProtocol.h"

#include "platform/Log.h"

using platform::Array;
using platform::Object;

OvListItemRender::~OvListItemRender() = default;

void OvListItemRender::setData(Object* data) { data_ = data; }

platform::ui::Widget* OvListItemRender::createCloneInstance(platform::ui::Widget* /*source*/) {
  platform::require(false, "OvListItemRender::createCloneInstance haven`t be overrided");
  return nullptr;
}

// A row without an owner list drops the event silently.
void OvListItemRender::excuteListElemEvent(const std::string& name) {
  if (ownerList_) ownerList_->excuteListElemEventHandler(this, name);
}

// Hands the source row's owner to the clone, so the clone's events reach the same list. An
// override that skips this leaves the clone without an owner.
void OvListItemRender::copySpecialProperties(platform::ui::Widget* source) {
  Layout::copySpecialProperties(source);
  if (auto* row = dynamic_cast<OvListItemRender*>(source)) ownerList_ = row->ownerList_;
}

// Starts with an empty array, so addItem() works before any provider is given.
OvListProtocol::OvListProtocol() : dataProvider_(Array::create()) {}

// Clears the back pointer only while it still names this list; a prototype since given to another
// list keeps its newer owner.
OvListProtocol::~OvListProtocol() {
  // The prototype may outlive the list in a screen's hands.
  if (prototype_ && prototype_->getOwnerList() == this) prototype_->setOwnerList(nullptr);
}

void OvListProtocol::setDataProvider(Array* data) {
  platform::require(data != nullptr, "OvList dataProvider can`t be NULL");
  dataProvider_ = data;  // Retains the new array first, so giving the same one again keeps it alive.
  regenerateList();
}

bool OvListProtocol::addItem(Object* data) {
  if (!dataProvider_) {
    platform::logError("OvListProtocol::addItem fail,cause the dataProvider have`t be set");
    return false;
  }
  if (!data) {
    platform::logError("OvListProtocol::addItem fail,cause the data can`t be null");
    return false;
  }
  // Each element may appear once, which lets removeItem() identify a row's data by the object
  // alone.
  if (dataProvider_->contains(data)) {
    platform::logError("OvListProtocol::addItem fail,cause the data already be added");
    return false;
  }
  dataProvider_->add(data);
  return true;
}

bool OvListProtocol::removeItem(Object* data) {
  if (!dataProvider_ || !dataProvider_->contains(data)) {
    platform::logError(
        "OvListProtocol::removeItem can`t remove the item,cause it is not contained in the dataProvider");
    return false;
  }
  dataProvider_->remove(data);
  return true;
}

bool OvListProtocol::removeItemAt(int index) {
  if (!dataProvider_ || index < 0 || index >= dataProvider_->count()) {
    platform::logError("OvListProtocol::removeItemAt invalid index");
    return false;
  }
  dataProvider_->removeAt(index);
  return true;
}

void OvListProtocol::setListElemEventHandler(const ListElemEventHandler& handler, const std::string& name) {
  handlers_[name] = handler;
}

// An unknown name is looked up with find(), so no empty entry is added to the map.
void OvListProtocol::excuteListElemEventHandler(OvListItemRender* row, const std::string& name) {
  const auto found = handlers_.find(name);
  if (found == handlers_.end()) return;
  const ListElemEventHandler handler = found->second;  // The handler may replace itself.
  handler(row);
}

void OvListProtocol::setItemRenderPrototype(OvListItemRender* prototype) {
  prototype_ = prototype;
  if (prototype) prototype->setOwnerList(this);
}
