/*
 * Describes the strip as tables for initBar, which does all the binding; the kZero texts read
 * nothing from the player model.
 */
#include "kit/ResourceBar4.h"

bool ResourceBar4::init() {
  return initBar(kLayoutFile,
                 {{"DiamondTF", Value::kDiamond},
                  {"SpiritTF", Value::kSpirit},
                  {"Material4TF", Value::kZero},
                  {"Material5TF", Value::kZero}},
                 {{"GetDiamondButton", Window::kCharge}, {"GetMeterialButton", Window::kNone}},
                 {kViewUpdateSpirit, kViewUpdateDiamond, kViewUpdateMaterial});
}
