#pragma once
#include "tests/screens_cards/CardScreenTest.h"
