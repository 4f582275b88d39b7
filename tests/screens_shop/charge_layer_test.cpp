#include "tests/screens_shop/ShopScreenTest.h"
