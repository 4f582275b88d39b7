#pragma once

#include "app/base/ViewUpdateType.h"

// Posts the code, as a new engine integer, to every observer of "updateViewNotification".
void postViewUpdate(int code);

// Stores the value and posts the code, only when the value changes. Answers whether it changed.
template <class T>
bool updateAndPost(T& field, const T& value, int code) {
  if (field == value) return false;
  field = value;
  postViewUpdate(code);
  return true;
}
