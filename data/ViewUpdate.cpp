/*
 * Sends each view-update code under one shared notification name, with the code as the
 * notification's object.
 */
#include "data/ViewUpdate.h"

#include "platform/Containers.h"
#include "platform/NotificationCenter.h"

void postViewUpdate(int code) {
  platform::NotificationCenter::getInstance()->postNotification(kUpdateViewNotification,
                                                                platform::Integer::create(code));
}
