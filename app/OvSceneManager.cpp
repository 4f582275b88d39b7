/*
 * Each change to the scene stack pairs one call on the director with a matching edit of stack_,
 * and makeCurrent moves currentScene_ along. Scenes that leave are then handed to the popup and
 * notification managers while a local reference still holds them. Layers and root widgets are not
 * stored but looked up from a scene at each call. Trace lines are masked first, then go to the
 * trace panel if it exists, or else into a bounded waiting list that the panel takes over when it
 * is created.
 */
#include "app/OvSceneManager.h"

#include "app/Alert.h"
#include "app/GameNotificationManager.h"
#include "app/OvLayer.h"
#include "app/PopupManager.h"
#include "app/ScreenHooks.h"
#include "app/TraceMask.h"
#include "app/TracePanel.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "platform/Director.h"
#include "platform/Log.h"

using platform::Ref;
using platform::Scene;

namespace {

constexpr int kTracePanelZOrder = 15004;
constexpr int kMenuPressesForTrace = 5;
constexpr float kMenuPressWindow = 5;

// Null for a null scene, a scene without children, or one whose first child is not an OvLayer, so
// callers test the result before using it.
OvLayer* rootLayerOf(const Scene* scene) {
  if (!scene || scene->getChildren().empty()) return nullptr;
  return dynamic_cast<OvLayer*>(scene->getChildren().front().get());
}

}  // namespace

OvSceneManager::OvSceneManager() { platform::KeypadDispatcher::getInstance()->addDelegate(this, this); }

OvSceneManager::~OvSceneManager() { platform::KeypadDispatcher::getInstance()->removeDelegate(this); }

void OvSceneManager::SetCurrentScene(Scene* scene, SCENE_SET_MODE mode) {
  if (!platform::require(scene, "OvSceneManager::SetCurrentScene scene can`t be NULL")) return;
  platform::Director* director = platform::Director::getInstance();
  if (mode == kSceneRun) {
    director->runWithScene(scene);
    stack_.emplace_back(scene);
    makeCurrent(scene);
    return;
  }
  // This comes before the replace and push branches, so tags stay unique among the scenes they
  // add, and indexOf, which returns the lowest match, finds the right one. A run skips the check.
  if (indexOf(scene->getTag()) >= 0) {
    popToScene(scene->getTag());
    return;
  }
  if (mode == kSceneReplace && !stack_.empty()) {
    // The reference keeps the old scene alive after its stack slot is overwritten, until
    // releaseLeftScenes has passed it to both managers.
    const Ref<Scene> left = stack_.back();
    director->replaceScene(scene);
    stack_.back() = Ref<Scene>(scene);
    makeCurrent(scene);
    releaseLeftScenes({left});
    return;
  }
  // With nothing stacked there is no scene to release, so this replace adds an entry just as a
  // push does.
  if (mode == kSceneReplace) {
    director->replaceScene(scene);
  } else {
    director->pushScene(scene);
  }
  stack_.emplace_back(scene);
  makeCurrent(scene);
}

void OvSceneManager::PopScene() {
  if (!platform::require(!stack_.empty(), "OvSceneManager::PopScene no scene to pop")) return;
  const Ref<Scene> left = stack_.back();
  stack_.pop_back();
  if (!stack_.empty()) {
    // The uncovered layer is told the tag of the scene that was closed above it.
    if (OvLayer* layer = rootLayerOf(stack_.back())) layer->setLastSceneTag(left->getTag());
    makeCurrent(stack_.back());
  } else {
    makeCurrent(nullptr);
  }
  platform::Director::getInstance()->popScene();
  releaseLeftScenes({left});
}

void OvSceneManager::popToScene(int tag) {
  const int index = indexOf(tag);
  if (index < 0) {
    platform::logError("OvSceneManager::popToScene can`t pop to specified scene");
    return;
  }
  // Copied before the resize drops them. With tags 3, 5, 7, 9 stacked, popToScene(5) finds index
  // 1, copies 7 and 9, keeps two entries and asks the director for level 2, since levels count
  // scenes and not indexes.
  const std::vector<Ref<Scene>> left(stack_.begin() + index + 1, stack_.end());
  stack_.resize(index + 1);
  if (OvLayer* layer = rootLayerOf(stack_.back())) layer->setLastSceneTag(tag);
  makeCurrent(stack_.back());
  platform::Director::getInstance()->popToSceneStackLevel(index + 1);
  releaseLeftScenes(left);
}

int OvSceneManager::indexOf(int tag) const {
  for (std::size_t i = 0; i < stack_.size(); ++i) {
    if (stack_[i]->getTag() == tag) return static_cast<int>(i);
  }
  return -1;
}

OvLayer* OvSceneManager::getCurrentLayer() const { return rootLayerOf(currentScene_); }

OvLayer* OvSceneManager::getLayer(int tag) const {
  const int index = indexOf(tag);
  return index < 0 ? nullptr : rootLayerOf(stack_[index]);
}

platform::ui::Layout* OvSceneManager::getCurrentRootWidget() const {
  OvLayer* layer = getCurrentLayer();
  return layer ? layer->getRootWidget() : nullptr;
}

void OvSceneManager::setCrtLayerTouchEnabled(bool enabled) {
  if (OvLayer* layer = getCurrentLayer()) layer->setTouchEnabled(enabled);
}

void OvSceneManager::makeCurrent(Scene* scene) { currentScene_ = scene; }

void OvSceneManager::releaseLeftScenes(const std::vector<Ref<Scene>>& scenes) {
  for (const Ref<Scene>& scene : scenes) {
    PopupManager::getInstance()->releaseScene(scene);
    GameNotificationManager::getInstance()->releaseScene(scene);
  }
}

void OvSceneManager::trace(const std::string& text) {
  std::string line = maskTraceSecrets(text);
  if (TracePanel* panel = getTracePanel()) {
    panel->log(line);
    return;
  }
  // Drops the oldest line once a page is full, so tracing without a panel cannot grow the list
  // without bound.
  if (waitingTrace_.size() >= static_cast<std::size_t>(TracePanel::pageMaximum))
    waitingTrace_.erase(waitingTrace_.begin());
  waitingTrace_.push_back(std::move(line));
}

void OvSceneManager::showTracePanel() {
  OvLayer* layer = getCurrentLayer();
  if (!layer) return;
  TracePanel* panel = tracePanel();
  if (!panel || panel->getParent()) return;
  layer->getRootWidget()->addChild(panel, kTracePanelZOrder);
}

TracePanel* OvSceneManager::getTracePanel() const { return static_cast<TracePanel*>(tracePanel_.get()); }

// Creates the panel on first use and replays the waiting lines in order. The reference in
// tracePanel_ keeps it, with its parent or without, so later calls return the same panel.
TracePanel* OvSceneManager::tracePanel() {
  if (!tracePanel_.get()) {
    TracePanel* panel = TracePanel::create();
    if (!panel) return nullptr;
    panel->setPosition({0, 0});
    panel->setZOrder(kTracePanelZOrder);
    for (const std::string& line : waitingTrace_) panel->log(line);
    waitingTrace_.clear();
    tracePanel_ = Ref<platform::Object>(panel);
  }
  return getTracePanel();
}

void OvSceneManager::QuitGame() { platform::Director::getInstance()->end(); }

void OvSceneManager::QuitGameConfirm(int button, platform::Object* /*data*/) {
  quitQuestion_ = nullptr;
  if (button == 1) QuitGame();
}

bool OvSceneManager::isQuitQuestionOpen() const {
  // An alert that went with its screen no longer counts as open, or the back key would never ask again.
  const Alert* alert = quitQuestion_.get();
  return alert && alert->getParent();
}

void OvSceneManager::keyBackClicked() {
  if (StaticConfig::getInstance()->stringFromKey("platform") == "xr") {
    // On this platform the quit question is never asked, even when there are no hooks.
    if (PlatformHooks* hooks = PlatformHooks::get()) hooks->pressBack();
    return;
  }
  if (isQuitQuestionOpen()) return;
  quitQuestion_ = AlertManager::getInstance()->show(StaticConfig::getInstance()->stringFromKey("quitGameAsk"),
                                                    Alert::kYes | Alert::kNo, {this, &OvSceneManager::QuitGameConfirm});
}

void OvSceneManager::keyMenuClicked() {
  // Only a count of exactly five opens the panel. A sixth press before the reset makes the count 6
  // and merely schedules another reset.
  if (++menuPresses_ == kMenuPressesForTrace) {
    showTracePanel();
    return;
  }
  GameUtils::delayCall(kMenuPressWindow, {this, &OvSceneManager::resetMenuBtnClickedNum});
}

void OvSceneManager::resetMenuBtnClickedNum(float /*elapsed*/) { menuPresses_ = 0; }
