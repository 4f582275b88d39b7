#pragma once

#include <string>

#include "platform/Callback.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

class OvText;

enum TIMER_TYPE { kTimerCountUp = 0, kTimerCountDown = 1 };

// 0 days, hours, minutes and seconds; 1 hours, minutes and seconds; 2 (or anything else) minutes and seconds.
enum TimeStringDisplayType { kDisplayDHMS = 0, kDisplayHMS = 1, kDisplayMS = 2 };

// A clock label that counts seconds up or down on the ticks of OvTimeManager, in one of the language's time formats.
class OvTimer : public platform::ui::Widget {
 public:
  using ZeroHandler = platform::Callback<void(OvTimer*)>;
  // Receives the time text and answers the text to show.
  using TextFormatter = platform::Callback<std::string(const std::string&)>;

  // Takes the place of a placeholder label of a layout (an OvText or a bitmap-font label). Null for any other kind.
  static OvTimer* create(platform::ui::Widget* placeholder);

  using Widget::init;
  // Clones the label as the timer's text and takes over its place and size.
  virtual bool init(OvText* label);
  virtual bool init(platform::ui::LabelBMFont* label);
  virtual void setText(const std::string& text);
  virtual void display();
  virtual int getTime() const { return time_; }
  virtual void setTime(int seconds);

  int getTimeDisplayType() const { return displayType_; }
  void setTimeDisplayType(int type) { displayType_ = type; }
  bool isRunning() const { return running_; }
  platform::ui::Widget* getLabel() const { return label_; }

  // Starts (run) or stops the count; when it already runs or stands as asked, nothing changes, the arguments
  // included. Counting down, the zero handler runs when the time reaches 0; then the count goes on from the restart
  // time, or stops when that is below 1. A zero handler that stops the count and starts a new one keeps the new one.
  void startTimer(bool run, TIMER_TYPE mode = kTimerCountDown, const ZeroHandler& zeroHandler = {},
                  int restartSeconds = -1);

  // Every text shown passes through it when it is set.
  TextFormatter textFormatter;

 protected:
  Widget* createCloneInstance() override;
  void copySpecialProperties(Widget* source) override;
  void copyClonedWidgetChildren(Widget* source) override;
  void onExit() override;

 private:
  bool adopt(platform::ui::Widget* label);
  void onTimer();

  int time_ = 0;
  TIMER_TYPE mode_ = kTimerCountDown;
  bool running_ = false;
  unsigned starts_ = 0;
  int restartTime_ = -1;
  int displayType_ = kDisplayHMS;
  ZeroHandler zeroHandler_;
  platform::Ref<platform::ui::Widget> label_;
};
