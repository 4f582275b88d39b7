#pragma once

#include <string>
#include <string_view>

#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/ui/Widget.h"

class RGBALayout;

// The lines of a story dialog.
class DramaLoader {
 public:
  // The drama file DynamicConfig "dramaResourceFolder" + "/" + id + ".xml" as a new autoreleased array of DramaVO in
  // "seq" order; null when the file is missing or has no root element, or when the id is not a plain name (letters,
  // digits and underscores), since it becomes part of a file name.
  static platform::Array* getDrama(const std::string& dramaId);
  static platform::Array* parseDrama(std::string_view xml);
};

// A story dialog over a screen: a speech box on the left for another character, on the right for the player, one line
// per touch. After the last line the view removes itself and calls its owner back. The owner adds the view to a
// parent, sets the finish callback, then hands it the lines.
class DialogView : public platform::ui::Widget {
 public:
  static constexpr int kZOrder = 15001;

  static DialogView* create() { return platform::makeInitialized<DialogView>(); }
  using Widget::init;
  bool init() override;

  virtual platform::Array* getDramaList() const { return dramaList_; }
  // Shows the first line at once. A null list ends the dialog at once.
  virtual void setDramaList(platform::Array* lines);
  void setFinishCallback(const platform::Callback<void()>& callback) { finishCallback_ = callback; }

  bool isBusy() const { return busy_; }
  RGBALayout* getLeftContainer() const { return leftContainer_; }
  RGBALayout* getRightContainer() const { return rightContainer_; }

 private:
  static constexpr float kHeadSlide = 100;

  void setDialog(const std::string& name, const std::string& content, const std::string& portrait, bool left);
  void onDialogClick(platform::Object* sender, platform::ui::TouchEventType type);
  void playNextDialog();
  void onLineShown();

  platform::Ref<platform::Array> dramaList_;
  platform::Ref<RGBALayout> leftContainer_;
  platform::Ref<RGBALayout> rightContainer_;
  RGBALayout* crtContainer_ = nullptr;
  bool busy_ = false;
  platform::Callback<void()> finishCallback_;
};
