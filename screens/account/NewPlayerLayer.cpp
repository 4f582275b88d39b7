/*
 * Lets a new player pick a gender and a nickname, sends both to the server and enters the game
 * when it agrees. Each RoleButtonProxy draws one character and reports touches; NewPlayerLayer
 * owns both proxies and keeps exactly one selected once a choice exists, with selected_ pointing
 * at it. The gender also steers the random name suggestions. The start button checks the name and
 * sends the request, and HTTP_RECEIVE_NewPlayer() handles the answer.
 */
#include "screens/account/NewPlayerLayer.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "app/GameNotificationManager.h"
#include "app/GlobalManager.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/tables/DataManager.h"
#include "kit/KitStyle.h"
#include "kit/OvAssetsManager.h"
#include "net/GameNetWork.h"
#include "net/LoginNetWork.h"
#include "platform/Action.h"
#include "platform/Animation.h"
#include "platform/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"
#include "screens/account/AccountInputs.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// These values go to the server and come back in the query, so they are part of the protocol and
// not just local labels.
constexpr int kGenderMale = 1;
constexpr int kGenderFemale = 0;

DynamicConfig* dynamicConfig() { return DynamicConfig::getInstance(); }
bool usesUnifiedAccount() { return StaticConfig::getInstance()->stringFromKey("useUnifiedAccount") == "true"; }

std::string randomEntry(const platform::Dictionary* names, const char* key) {
  const platform::Array* list = names ? names->get<platform::Array>(key) : nullptr;
  // The empty check also guards the modulo below against a count of 0. A missing list gives empty
  // text, so the suggested name merely lacks that part.
  if (!list || list->empty()) return {};
  const auto* text = list->at<platform::String>(std::rand() % list->count());
  return text ? text->getValue() : std::string();
}

// Accepts the status in an object or in the first element of an array: {"status":0} and
// [{"status":0}] both give 0. An empty array or an answer without the field gives -1, which the
// caller treats as a failure.
int statusOf(const rapidjson::Value& answer) {
  const rapidjson::Value& first = answer.IsArray() && !answer.Empty() ? answer[0] : answer;
  return first.IsObject() && first.HasMember("status") ? GameUtils::SafeGetInt(first["status"]) : -1;
}

}  // namespace

// RoleButtonProxy

RoleButtonProxy* RoleButtonProxy::create(Widget* button, int gender, const std::string& normal,
                                         const std::string& tween, const std::string& selected) {
  return platform::makeInitialized<RoleButtonProxy>(button, gender, normal, tween, selected);
}

bool RoleButtonProxy::init(Widget* button, int gender, const std::string& normal, const std::string& tween,
                           const std::string& selected) {
  // Without its button the proxy can't be initialized, which is why NewPlayerLayer checks both
  // proxies for null.
  if (!button) return false;
  gender_ = gender;
  normal_ = normal;
  tween_ = tween;
  selectedAnimation_ = selected;
  button->setTouchEnabled(true);
  button->addTouchEventListener({this, &RoleButtonProxy::onButtonTouch});
  sprite_ = platform::Ref<platform::Sprite>(platform::Sprite::create());
  button->addChild(sprite_, 1);
  playIdle();
  return true;
}

platform::Action* RoleButtonProxy::animation(const std::string& name) const {
  return OvAssetsManager::getAnimation(dynamicConfig()->stringFromKey(name));
}

// Loops the animation that fits selected_, so callers must set that flag first. The old actions
// are stopped, or two animations would drive the same sprite.
void RoleButtonProxy::playIdle() {
  sprite_->stopAllActions();
  if (platform::Action* idle = animation(selected_ ? selectedAnimation_ : normal_)) {
    sprite_->runAction(platform::action::repeatForever(idle));
  }
}

void RoleButtonProxy::setSelected(bool selected, bool animate) {
  if (selected == selected_) return;
  // Set before the tween starts, because playIdle() reads it when the sequence ends and must find
  // the new state.
  selected_ = selected;
  if (!animate) {
    playIdle();
    return;
  }
  sprite_->stopAllActions();
  // The tween runs forward for a selection and reversed for a deselection, and the callback then
  // starts the endless idle loop.
  sprite_->runAction(platform::action::sequence(
      {tween(!selected), platform::action::call(platform::Callback<void()>{this, &RoleButtonProxy::playIdle})}));
}

// Forward when selecting, its frames the other way round when deselecting.
platform::Action* RoleButtonProxy::tween(bool reversed) const {
  if (!reversed) return animation(tween_);
  const platform::Animation* forward = OvAssetsManager::loadAnimation(dynamicConfig()->stringFromKey(tween_));
  // Copies the frames in reverse order, so A, B, C becomes C, B, A, and leaves the loaded
  // animation unchanged. The two iterators come from separate calls, so getFrames() has to return
  // a reference to one and the same container.
  std::vector<platform::Ref<platform::SpriteFrame>> frames(forward->getFrames().rbegin(), forward->getFrames().rend());
  return platform::action::animate(
      platform::Animation::create(std::move(frames), forward->getDelayPerUnit(), forward->getLoops()));
}

void RoleButtonProxy::onButtonTouch(platform::Object*, TouchEventType type) {
  // The proxy only reports the touch; the layer's handler changes the selection, since it must
  // deselect the other button as well.
  if (type == TouchEventType::kEnded) handler_(this);
}

// NewPlayerLayer

bool NewPlayerLayer::init(platform::Object* argument) {
  if (!OvLayer::init(argument)) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout) return false;
  addWidget(layout);
  if (Widget* start = layout->getChildByName("startButton")) {
    start->addTouchEventListener({this, &NewPlayerLayer::onStartButtonClick});
  }
  nickNameInput_ = AccountInputs::replaceInput(layout, "nickNameInput", "nickNameInputPlaceHolder", 28, false);
  male_ = platform::Ref<RoleButtonProxy>(RoleButtonProxy::create(layout->getChildByName("male"), kGenderMale,
                                                                 "pcMaleNormalAnimateFile", "pcMaleTweenAnimateFile",
                                                                 "pcMaleSelectedAnimateFile"));
  female_ = platform::Ref<RoleButtonProxy>(
      RoleButtonProxy::create(layout->getChildByName("female"), kGenderFemale, "pcFemaleNormalAnimateFile",
                              "pcFemaleTweenAnimateFile", "pcFemaleSelectedAnimateFile"));
  for (RoleButtonProxy* proxy : {male_.get(), female_.get()}) {
    if (proxy) proxy->setSelectedHandler({this, &NewPlayerLayer::onGenderSelected});
  }
  if (male_) {
    // setSelected() doesn't call the handler, so selected_ is set by hand to match. Without
    // animation the male button starts directly in its selected loop.
    male_->setSelected(true, false);
    selected_ = male_;
  }
  if (Widget* random = layout->getChildByName("randomButton")) {
    random->addTouchEventListener({this, &NewPlayerLayer::onRandomButtonClick});
  }
  if (Widget* circle = layout->getChildByName("circle")) {
    OvAssetsManager::addAnimateTo(circle, dynamicConfig()->stringFromKey("pcCircleAnimateFile"), true);
  }
  names_ = platform::Ref<platform::Dictionary>(DataManager::getInstance()->loadNameDictionary());
  // Has to come after the input, the selection and the name tables are set, as it uses all three.
  GetRandomButton();
  return true;
}

void NewPlayerLayer::GetRandomButton() {
  const int gender = selected_ ? selected_->getGender() : kGenderMale;
  // The suggestion is remembered so that onGenderSelected() can tell an untouched one from a name
  // the player typed.
  lastRandomName_ = randomEntry(names_, "familyName") +
                    randomEntry(names_, gender == kGenderMale ? "givenNameMale" : "givenNameFemale");
  if (nickNameInput_) nickNameInput_->setText(lastRandomName_);
}

void NewPlayerLayer::onRandomButtonClick(platform::Object*, TouchEventType type) {
  if (type == TouchEventType::kEnded) GetRandomButton();
}

void NewPlayerLayer::onGenderSelected(RoleButtonProxy* proxy) {
  if (!proxy || proxy == selected_) return;
  if (selected_) selected_->setSelected(false, true);
  proxy->setSelected(true, true);
  selected_ = proxy;
  // Only an untouched suggestion is replaced by one for the new gender; a typed name survives the
  // switch. selected_ must already be updated, because GetRandomButton() takes the gender from it.
  if (AccountInputs::textOf(nickNameInput_) == lastRandomName_) GetRandomButton();
}

void NewPlayerLayer::onStartButtonClick(platform::Object*, TouchEventType type) {
  if (type != TouchEventType::kEnded) return;
  const std::string name = AccountInputs::textOf(nickNameInput_);
  GameNotificationManager* notes = GameNotificationManager::getInstance();
  // The label is never added to the scene; it only measures how wide the name is when drawn, so
  // wide letters count for more than narrow ones. With a maximum of 200, a width of 200 passes and
  // 201 is refused.
  platform::ui::Label* measure =
      platform::ui::Label::create(name, kit::fontName(), dynamicConfig()->intFromKey("playerNameTFFontSize"));
  if (measure && measure->getSize().width > dynamicConfig()->intFromKey("maximumNameWidth")) {
    notes->showNotification(OvLanguage::getInstance()->stringFromKey("invalidPlayerNameNoti"));
    return;
  }
  if (name.empty()) {
    notes->ErrorWarning("10002", 3);
    return;
  }
  const int gender = selected_ ? selected_->getGender() : kGenderMale;
  if (usesUnifiedAccount()) {
    // Both requests answer to the same callback, which tells them apart by the "o=" code in the
    // query.
    LoginNetWork::getInstance()->newPlayer_unified(name, gender, {this, &NewPlayerLayer::HTTP_RECEIVE_NewPlayer});
  } else {
    LoginNetWork::getInstance()->newPlayer(name, gender, {this, &NewPlayerLayer::HTTP_RECEIVE_NewPlayer});
  }
}

void NewPlayerLayer::HTTP_RECEIVE_NewPlayer(const rapidjson::Value& answer, const std::string& query) {
  const std::string code = GameNetWork::getParameter(query, "o=");
  const int status = statusOf(answer);
  // Any status but 0, including the -1 for an unreadable answer, shows a warning and leaves the
  // player on this screen to try again.
  if (status != 0) {
    GameNotificationManager::getInstance()->ErrorWarning(code, status);
    return;
  }
  // This code continues with the unified login branch and leaves the player model untouched here.
  if (code == "10013") {
    GlobalManager::getInstance()->login_branch_unified();
    return;
  }
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  // The nickname and gender are taken from the query, not from the answer, and are stored before
  // the main layer opens. Gender 1 gets head icon "10000", any other value "20000".
  player->nickname = GameNetWork::getParameter(query, "nickName=");
  player->gender = platform::parseInt(GameNetWork::getParameter(query, "gender="));
  player->setHeadIcon(player->gender == kGenderMale ? "10000" : "20000");
  GlobalManager::getInstance()->GotoMainLayer();
}
