#include "kit/ResourceBar1.h"

bool ResourceBar1::init() {
  if (!initBar(kLayoutFile,
               {{"GoldTF", Value::kGold},
                {"SpiritTF", Value::kSpirit},
                {"Material4TF", Value::kZero},
                {"Material5TF", Value::kZero}},
               {{"GetGoldButton", Window::kMining}, {"GetMeterialButton", Window::kNone}},
               {kViewUpdateSpirit, kViewUpdateGold, kViewUpdateMaterial})) {
    return false;
  }
  // Looked up for its presence only: the layout must have it.
  getLayout()->requireChild<platform::ui::Widget>("Meterial4Icon");
  return true;
}
