#pragma once

#include <string>

#include "platform/Callback.h"
#include "platform/Sprite.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

enum class CheckBoxEventType { kSelected, kUnselected };
using CheckBoxListener = Callback<void(Object*, CheckBoxEventType)>;

// A box with a cross that a touch ending on it turns on or off. Touch is enabled from the start.
class CheckBox : public Widget {
 public:
  static constexpr const char* kTypeName = "CheckBox";

  static CheckBox* create() { return makeInitialized<CheckBox>(); }
  bool init() override;
  std::string getDescription() const override { return kTypeName; }

  void loadTextures(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                    const std::string& backgroundDisabled, const std::string& crossDisabled,
                    TextureResType type = TextureResType::kLocal);
  const std::string& getBackgroundFile() const { return files_[0]; }
  const std::string& getBackgroundSelectedFile() const { return files_[1]; }
  const std::string& getCrossFile() const { return files_[2]; }
  const std::string& getBackgroundDisabledFile() const { return files_[3]; }
  const std::string& getCrossDisabledFile() const { return files_[4]; }

  bool getSelectedState() const { return selected_; }
  // Changes the look only; the listener hears of the changes a touch makes.
  void setSelectedState(bool selected);

  // At most one listener; its target is not retained.
  void addEventListener(const CheckBoxListener& listener) { listener_ = listener; }

  Sprite* getVirtualRenderer() override { return background_; }
  Sprite* getCrossRenderer() const { return cross_; }
  Size getContentAdaptSize() const override;

  void onTouchEnded(const Touch& touch) override;

 protected:
  Widget* createCloneInstance() override { return CheckBox::create(); }
  void copySpecialProperties(Widget* source) override;
  void onSizeChanged() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;

 private:
  void showState();

  Ref<Sprite> background_;
  Ref<Sprite> cross_;
  std::string files_[5];
  TextureResType textureType_ = TextureResType::kLocal;
  bool selected_ = false;
  CheckBoxListener listener_;
};

}  // namespace platform::ui
