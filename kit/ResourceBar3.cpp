#include "kit/ResourceBar3.h"

ResourceBar3* ResourceBar3::create(platform::ui::Widget* placeholder) {
  if (!platform::require(placeholder, "ResourceBar3::create source can`t be NULL")) return nullptr;
  ResourceBar3* bar = create();
  if (bar) bar->takePlaceOf(placeholder);
  return bar;
}

bool ResourceBar3::init() {
  return initBar(kLayoutFile, {{"GoldTF", Value::kGold}}, {{"GetGoldButton", Window::kMining}}, {kViewUpdateGold});
}
