#pragma once

#include <string>

#include "kit/ItemRenders.h"
#include "platform/Containers.h"
#include "platform/ui/Layout.h"

class OvButton;
class OvEditBox;
class OvList;
class OvText;

// A row of the trace panel: left-aligned, with spaces after commas and "&" shown as " #", so that request queries
// break into readable pieces.
class TracePanelListItemRender : public TextItemRender {
 public:
  static TracePanelListItemRender* create(platform::Size size);
  using TextItemRender::init;
  bool init(platform::Size size) override;

  platform::TextHAlignment getHorizontalAlignment() const override { return platform::TextHAlignment::kLeft; }
  float getFontSize() const override;
  std::string getText() const override;

 protected:
  using TextItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(size_); }

 private:
  platform::Size size_;
};

// The debug screen: the last ten traced lines, one per page, the device id, and a command input that takes a battle
// id (then a battle type, to watch that battle's replay) or "-skipGuide" (marks the whole tutorial done on the
// server). Built from "_tracePanel.json".
class TracePanel : public platform::ui::Layout {
 public:
  static constexpr char kLayoutFile[] = "_tracePanel.json";
  static constexpr int pageMaximum = 10;
  static constexpr int maxCharInOneData = 1000;
  static constexpr char kNoLogText[] = "No log available, you can wait for new log traced and reopen this window";
  static constexpr char kSkipGuideCommand[] = "-skipGuide";

  static TracePanel* create() { return platform::makeInitialized<TracePanel>(); }
  bool init() override;

  void log(const std::string& text);
  void turnToPage(int page);
  void onSkipGuideResponse(int status);

  int getCurrentPage() const { return currentPage_; }
  int getPageCount() const { return pageCount_; }
  const std::string& getLastCommand() const { return lastCommand_; }
  platform::Array* getLog() const { return log_; }
  OvList* getList() const { return list_; }
  OvButton* getPrevButton() const { return prev_; }
  OvButton* getNextButton() const { return next_; }
  OvText* getPageLabel() const { return pageLabel_; }
  OvEditBox* getInput() const { return input_; }
  platform::ui::Widget* getChoosePanel() const { return choosePanel_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onClose(platform::Object* sender, platform::ui::TouchEventType event);
  void onPrevPage(platform::Object* sender, platform::ui::TouchEventType event);
  void onNextPage(platform::Object* sender, platform::ui::TouchEventType event);
  void onSubmit(platform::Object* sender, platform::ui::TouchEventType event);
  void onBattleType(platform::Object* sender, platform::ui::TouchEventType event);
  void onChoosePanelTouched(platform::Object* sender, platform::ui::TouchEventType event);
  static void setButtonActive(OvButton* button, bool active);

  OvList* list_ = nullptr;
  OvButton* prev_ = nullptr;
  OvButton* next_ = nullptr;
  OvText* pageLabel_ = nullptr;
  OvEditBox* input_ = nullptr;
  platform::ui::Widget* choosePanel_ = nullptr;
  int currentPage_ = 0;
  int pageCount_ = 0;
  std::string lastCommand_;
  platform::Ref<platform::Array> log_;
  platform::Ref<platform::Array> snapshot_;
};
