#pragma once

#include <string>

#include "platform/Callback.h"
#include "platform/DispatchList.h"
#include "platform/Object.h"

// A target with the member function that receives the name of a changed property.
using PropertyChangeListenerHolder = platform::Callback<void(const std::string&)>;

// Base of the value objects whose changes the widgets follow. Every listener hears of every property.
class BindableVO : public platform::Object {
 public:
  // A listener that is already present is not added again.
  void addPropertyChangeListener(const PropertyChangeListenerHolder& listener) { listeners_.add(listener); }
  void removePropertyChangeListener(const PropertyChangeListenerHolder& listener) { listeners_.remove(listener); }
  void removeAllPropertyChangeListener() { listeners_.clear(); }

  // Calls the listeners in the order they were added; one added meanwhile waits for the next change, one removed
  // meanwhile is skipped.
  void excutePropertyChange(const std::string& name) { listeners_.notify(name); }

 private:
  platform::ListenerList<PropertyChangeListenerHolder> listeners_;
};
