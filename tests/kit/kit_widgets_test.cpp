#include "kit/KitWidgets.h"

#include "support/client/ClientTest.h"

class KitWidgets : public ClientTest {};

TEST_F(KitWidgets, RegisteringTwiceIsHarmless) {
  registerKitWidgets();
  registerKitWidgets();
}
