#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/ScreenHooks.h"
#include "data/ModelHooks.h"
#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/Geometry.h"
#include "platform/ui/Widget.h"
#include "screens/guide/GuideData.h"

class GuideComponent;
class GuideModel;
class UIScreenMask;
namespace platform {
class Sprite;
}
namespace platform::ui {
class ImageView;
class Layout;
}  // namespace platform::ui

// Why the tutorial waits; each waiting screen resumes its own tag.
enum GUIDE_PAUSE_TAG : int {
  kGuideNotPaused = 0,
  kGuideWaitForComponent = 1,  // the step's screen has not registered yet; registering resumes
  kGuideWaitForEffect = 3,     // the pause data names the effect
  kGuideWaitForHubAlert = 4,
  kGuideWaitForCampaignMapOnTop = 7,
  kGuideWaitForTurnCard = 9,
};

// Where a step's text box stands relative to the point it explains.
enum guidePosition : int { kGuideTextUnder = 0, kGuideTextOver = 1 };

// The trigger codes of the screens and of the engine itself, beside the models' (GuideTriggerType).
enum GuideScreenTrigger : int {
  kGuideTriggerFirstHubEntry = 0,
  kGuideTriggerSectionEnded = 5,
  kGuideTriggerStagePanelEntered = 7,
  kGuideTriggerBattleBegan = 8,
  kGuideTriggerBattleOperable = 10,
  kGuideTriggerDefeatClosed = 11,
};

// The tutorial: scripted sections laid over the ordinary screens, started by game events, queued by priority and
// played one at a time, each a list of steps that the screens' GuideComponents show. Progress is one '0'/'1'
// character per section id.
//
// The manager registers itself as the models' GuideTriggers and as the screen framework's TutorialHooks while it
// lives.
class GuideManager : public platform::Object, public GuideTriggers, public TutorialHooks {
 public:
  static constexpr int kNoValue = 2147483647;
  static constexpr int kGuideZOrder = 15000;

  static GuideManager* getInstance();
  // Null when no manager has been created since the last uninstall or shutdown.
  static GuideManager* getExistingInstance() { return instance_; }
  // A step's text as shown: it may be a language key; an unknown key stands for itself.
  static std::string displayText(const std::string& text);

  ~GuideManager() override;

  // Only once per manager: keeps the table and drops the sections the progress string marks done. The caller sets
  // the progress string first.
  void setup(platform::Dictionary* sections);
  // When set up: clears the current step's visuals and destroys the manager; the next getInstance() builds a fresh
  // one that is not set up. The manager must not be used after the call.
  void uninstall() override;

  const std::string& getProgress() const { return progress_; }
  void setProgress(std::string progress) { progress_ = std::move(progress); }
  // Not owned; null restores the game's own models.
  void setModel(GuideModel* model);

  bool haveFinishAllGuide() const;
  bool isSetup() const override { return setUp_; }
  bool isPaused() const override { return pauseTag_ != kGuideNotPaused; }
  int getPauseTag() const { return pauseTag_; }
  const std::string& getPauseData() const { return pauseData_; }
  bool isPlayingGuide() const;
  GuideSection* getCrtSection() const;
  int getCrtSectionID() const { return playingId_; }
  int getCrtStepIndex() const { return crtIndex_; }
  GuideData* getCrtStepData() const;
  GuideData* getNextStepData() const;
  GuideComponent* getCrtComponent() const;
  platform::Rect getMaskedArea() const { return maskedArea_; }
  bool isMaskedAreaTouched(platform::Point point) const;
  platform::Dictionary* getSections() const { return sections_; }
  // The queued sections' ids, first to play first.
  std::vector<int> getQueuedSectionIds() const;

  void triggerGuide(int code, int value) override;
  void pause(int tag, const std::string& data = "", const std::string& s2 = "", const std::string& s3 = "", int n = -1);
  void resume(int index = -1);
  // -1: the step after the current one.
  void nextStep(int index) override;
  void finishCrtSection(bool done);
  void cancelCrtSection();
  void eraseSection(int id);

  void registerComponent(GuideComponent* component);
  void unregisterComponent(GuideComponent* component);
  bool hasComponentRegistered(const std::string& name) const;

  // Receives the id of every section marked done.
  void setSectionFinishHandler(const platform::Callback<void(int)>& handler) { sectionFinishHandler_ = handler; }

  // Visuals. A null parent is the hub's root widget, where one is needed.
  void showScreenMask(platform::Rect rect, platform::ui::Widget* parent = nullptr);
  void showScreenMask(platform::ui::Widget* widget, platform::ui::Widget* parent);
  void removeScreenMask();
  void showClickIndicator(platform::Point point, const std::string& text, int textPos,
                          platform::ui::Widget* parent = nullptr);
  void hideClickIndicator();
  void showPointer(platform::Point point, const std::string& text, int textPos, platform::ui::Widget* parent = nullptr);
  void hidePointer();
  void showIntroduce(const std::string& text, float seconds, platform::ui::Widget* parent = nullptr);
  void hideIntroduce();
  void showElementMoveIndicator(platform::Sprite* sprite, platform::Point from, platform::Point to,
                                platform::ui::Widget* parent);
  void hideElementMoveIndicator();
  void showScrollIndicator(platform::Point p1, platform::Point p2, platform::ui::Widget* parent);
  void hideScrollIndicator();
  platform::Rect getTargetAreaInGuideParent(platform::Node* node, platform::ui::Widget* parent = nullptr);
  // A widget's by its size, as the mask takes it.
  platform::Rect getTargetAreaInGuideParent(platform::ui::Widget* widget, platform::ui::Widget* parent = nullptr);
  UIScreenMask* getScreenMask() const { return screenMask_; }
  platform::ui::Widget* getClickIndicator() const { return clickIndicator_; }
  platform::ui::Widget* getIntroduce() const { return introduce_; }
  platform::ui::Widget* getPointer() const { return pointer_; }

  // The widget the current step points at; set by the screens' guideProcess(). Turns null when the widget goes.
  void setTargetWidget(platform::ui::Widget* widget) { targetWidget_ = widget; }
  platform::ui::Widget* getTargetWidget() const override { return targetWidget_.get(); }

  // The battle screen resumes at pauseStep when a finished action's code equals pauseAction.
  std::string pauseAction;
  int pauseStep = -1;

  // GuideTriggers.
  bool isGuideSetUp() const override { return setUp_; }
  void finishSectionTriggeredBy(int triggerType) override;
  // TutorialHooks.
  bool currentStepFinishesImmediately() const override;

 private:
  GuideManager();

  static void destroyInstance();

  GuideFacts readFacts(int code, int value);
  void addTriggeredSection(GuideSection* section);
  void delayPlayNextSection();
  void onDelayedPlay(float);
  void playNextTriggeredSection();
  bool shouldSkip(const GuideSection& section);
  void doClear(GuideComponent* component);
  void clearVisuals();
  void onSectionFinish(int id);
  void removeFromQueue(GuideSection* section);
  platform::ui::Widget* guideParent(platform::ui::Widget* parent) const;
  platform::ui::ImageView* makeTextBox(const std::string& text);
  // Puts the box relative to the point, then back inside the parent.
  void placeTextBox(platform::ui::Widget* box, platform::Point point, float y, platform::ui::Widget* parent);
  void onIntroduceTimeUp(float);

  static inline GuideManager* instance_ = nullptr;

  std::unique_ptr<GuideModel> ownModel_;
  GuideModel* model_ = nullptr;
  bool setUp_ = false;
  std::string progress_;
  platform::Ref<platform::Dictionary> sections_;
  platform::Ref<platform::Array> queue_;
  int playingId_ = -1;
  int crtIndex_ = -1;
  // The current step has been cleared (and its section marked done when it was the last); it is not left again.
  bool crtLeft_ = false;
  int nextIndex_ = 0;
  int pauseTag_ = kGuideNotPaused;
  std::string pauseData_;
  std::string pauseData2_;
  std::map<std::string, GuideComponent*> components_;
  platform::Callback<void(int)> sectionFinishHandler_;
  platform::Weak<platform::ui::Widget> targetWidget_;

  platform::Ref<UIScreenMask> screenMask_;
  bool maskShowing_ = false;
  platform::Rect maskedArea_;
  platform::Ref<platform::ui::Widget> clickIndicator_;
  platform::Ref<platform::ui::Widget> pointer_;
  platform::Ref<platform::ui::Widget> introduce_;
  platform::Ref<platform::ui::Widget> moveIndicator_;
  platform::Ref<platform::ui::Widget> scrollIndicator_;
};
