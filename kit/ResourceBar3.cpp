/*
 * Hands initBar one text, one button and one refresh code.
 */
#include "kit/ResourceBar3.h"

bool ResourceBar3::init() {
  return initBar(kLayoutFile, {{"GoldTF", Value::kGold}}, {{"GetGoldButton", Window::kMining}}, {kViewUpdateGold});
}
