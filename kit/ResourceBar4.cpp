#include "kit/ResourceBar4.h"

ResourceBar4* ResourceBar4::create(platform::ui::Widget* placeholder) {
  if (!platform::require(placeholder, "ResourceBar4::create source can`t be NULL")) return nullptr;
  ResourceBar4* bar = create();
  if (bar) bar->takePlaceOf(placeholder);
  return bar;
}

bool ResourceBar4::init() {
  return initBar(kLayoutFile,
                 {{"DiamondTF", Value::kDiamond},
                  {"SpiritTF", Value::kSpirit},
                  {"Material4TF", Value::kZero},
                  {"Material5TF", Value::kZero}},
                 {{"GetDiamondButton", Window::kCharge}, {"GetMeterialButton", Window::kNone}},
                 {kViewUpdateSpirit, kViewUpdateDiamond, kViewUpdateMaterial});
}
