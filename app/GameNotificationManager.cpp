#include "app/GameNotificationManager.h"

#include "app/Alert.h"
#include "app/NotificationViews.h"
#include "app/OvSceneManager.h"
#include "app/base/StaticData.h"
#include "data/ModelHooks.h"
#include "platform/Log.h"
#include "platform/ui/Layout.h"

using platform::Array;
using platform::Ref;
using platform::ui::Widget;

namespace {

platform::Node* rootOf(platform::Node* node) {
  while (node && node->getParent()) node = node->getParent();
  return node;
}

std::string languageText(const std::string& key) { return OvLanguage::getInstance()->stringFromKey(key); }

// The models' notifications and alerts, shown by the managers.
class ShellNotices final : public ModelNotices {
 public:
  void showNotification(const std::string& text) override {
    GameNotificationManager::getInstance()->showNotification(text);
  }
  bool showLevelUpNotification(const platform::Callback<void()>& onExit) override {
    LevelUpNotification* view = GameNotificationManager::getInstance()->showLevelUpNotification();
    if (view) view->addExitHandler(onExit);
    return view;
  }
  void showGainCardNotification(platform::Object* card) override {
    GameNotificationManager::getInstance()->showGainCardNotification(card);
  }
  void showGain10CardsNotification(Array* cards) override {
    GameNotificationManager::getInstance()->showGain10CardsNotification(cards);
  }
  void showGainSomethingNotification(Array* items) override {
    GameNotificationManager::getInstance()->showGainSomethingNotification(items, "");
  }
  void showAlert(const std::string& text, int buttons,
                 const platform::Callback<void(int, platform::Object*)>& onButton) override {
    AlertManager::getInstance()->show(text, buttons, onButton);
  }
};

ShellNotices shellNotices;

}  // namespace

ModelNotices* GameNotificationManager::modelNotices() { return &shellNotices; }

GameNotificationManager::GameNotificationManager() : showing_(Array::create()), waiting_(Array::create()) {}

void GameNotificationManager::showNotification(const std::string& text) {
  Widget* root = OvSceneManager::sharedManager()->getCurrentRootWidget();
  if (!root) return;
  NotificationView* view = NotificationView::create();
  if (!view) return;
  view->setTitle(text);
  root->addChild(view, kNotificationZOrder);
  view->enableAutoRemove();
}

void GameNotificationManager::Warning(const std::string& text, bool isKey) {
  showNotification(isKey ? languageText(text) : text);
}

void GameNotificationManager::ErrorWarning(const std::string& code, int status) {
  std::string text = languageText(code + "Error" + std::to_string(status));
  if (text.empty()) text = languageText("commonError" + std::to_string(status));
  if (text.empty()) text = languageText("errorUnknown");
  showNotification(text);
}

GameLoadingBar* GameNotificationManager::getLoadingBar() const {
  return static_cast<GameLoadingBar*>(loadingBar_.get());
}

void GameNotificationManager::showLoadingBar() {
  if (!loadingBar_.get()) {
    GameLoadingBar* bar = GameLoadingBar::create();
    if (!bar) return;
    bar->setZOrder(kLoadingBarZOrder);
    loadingBar_ = Ref<platform::Object>(bar);
  }
  GameLoadingBar* bar = getLoadingBar();
  Widget* root = OvSceneManager::sharedManager()->getCurrentRootWidget();
  if (!root || bar->getParent() == root) return;
  bar->removeFromParent();
  root->addChild(bar, kLoadingBarZOrder);
}

void GameNotificationManager::hideLoadingBar() {
  if (GameLoadingBar* bar = getLoadingBar()) bar->removeFromParent();
}

void GameNotificationManager::showGainSomethingNotification(Array* items, const std::string& title) {
  GainSomethingNotification* view = GainSomethingNotification::create();
  if (!view) return;
  view->setTitle(title.empty() ? languageText("gainSomething") : title);
  // Queued first, so that the panel is re-centred in the parent it is shown in.
  addNotificationToCrtScene(view, false);
  view->setDataProvider(items);
}

void GameNotificationManager::showGainCardNotification(platform::Object* card,
                                                       const NotificationRemovedHandler& handler) {
  GainCardNotification* view = GainCardNotification::create();
  if (!view) return;
  addNotificationToCrtScene(view, true, handler);
  view->setCard(card);
}

void GameNotificationManager::showGain10CardsNotification(Array* cards) {
  Gain10CardsNotification* view = Gain10CardsNotification::create();
  if (!view) return;
  view->setCards(cards);
  addNotificationToCrtScene(view, false);
}

LevelUpNotification* GameNotificationManager::showLevelUpNotification() {
  LevelUpNotification* view = LevelUpNotification::create();
  if (view) addNotificationToCrtScene(view, false);
  return view;
}

void GameNotificationManager::addNotificationToCrtScene(BaseNotificationView* view, bool immediately,
                                                        const NotificationRemovedHandler& handler) {
  if (!platform::require(view, "GameNotificationManager::addNotificationToCrtScene view can`t be NULL")) return;
  NotificationData* data = NotificationData::create(view, handler);
  if (immediately) {
    show(data);
    return;
  }
  waiting_->add(data);
  showFirstWaiting();
}

void GameNotificationManager::show(NotificationData* data) {
  Widget* root = OvSceneManager::sharedManager()->getCurrentRootWidget();
  if (!root) return;  // Shown when the next one is queued or removed, on the screen current then.
  Widget* view = data->getView();
  view->removeFromParent(false);
  root->addChild(view, kNotificationZOrder);
  view->setPosition({-view->getSize().width / 3, 0});
  view->setTouchEnabled(true);
  showing_->add(data);
}

void GameNotificationManager::showFirstWaiting() {
  if (waiting_->empty()) return;
  NotificationData* first = waiting_->at<NotificationData>(0);
  if (!showing_->contains(first)) show(first);
}

NotificationData* GameNotificationManager::findData(const Array* list, const Widget* view) const {
  for (const Ref<platform::Object>& object : *list) {
    auto* data = static_cast<NotificationData*>(object.get());
    if (data->getView() == view) return data;
  }
  return nullptr;
}

void GameNotificationManager::removeNotification(Widget* view) {
  const Ref<NotificationData> data{findData(showing_, view)};
  if (!data.get()) {
    if (NotificationData* waiting = findData(waiting_, view)) {
      waiting_->remove(waiting);
    } else {
      platform::logError("GameNotificationManager does not contain the notification!");
    }
    return;
  }
  const Ref<Widget> keepAlive{view};
  view->stopAllActions();
  if (auto* base = dynamic_cast<BaseNotificationView*>(view)) base->setRemoving(true);
  showing_->remove(data);
  const bool wasQueued = waiting_->contains(data);
  if (wasQueued) waiting_->remove(data);
  data->getHandler()(view);
  if (wasQueued) showFirstWaiting();
  view->removeFromParent();
}

void GameNotificationManager::forgetNotification(Widget* view) {
  const Ref<Widget> keepAlive{view};
  NotificationData* shown = findData(showing_, view);
  if (!shown) return;  // Waiting ones have no screen to lose.
  const Ref<NotificationData> data{shown};
  showing_->remove(data);
  const bool wasQueued = waiting_->contains(data);
  if (wasQueued) waiting_->remove(data);
  if (auto* base = dynamic_cast<BaseNotificationView*>(view)) base->setRemoving(true);
  if (wasQueued) showFirstWaiting();
}

void GameNotificationManager::releaseScene(platform::Scene* scene) {
  std::vector<Ref<Widget>> leaving;
  for (const Ref<platform::Object>& object : *showing_) {
    Widget* view = static_cast<NotificationData*>(object.get())->getView();
    if (rootOf(view) == scene) leaving.emplace_back(view);
  }
  for (const Ref<Widget>& view : leaving) {
    forgetNotification(view);
    view->removeFromParent();
  }
  if (GameLoadingBar* bar = getLoadingBar(); bar && rootOf(bar) == scene) bar->removeFromParent();
}
