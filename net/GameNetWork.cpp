#include "net/GameNetWork.h"

#include <rapidjson/document.h>

#include <limits>
#include <set>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "net/FormCodec.h"
#include "net/NetConnection.h"
#include "net/RequestTable.h"
#include "platform/Containers.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Singleton.h"

namespace {

constexpr int kLoginSceneTag = 202;
constexpr int kSdkLoginSceneTag = 203;

EnvelopeUi* envelopeUi = nullptr;

// The class-wide state of the envelope: the pending requests by code, the queue of non-silent ones, the counter and
// the object the transport answers to.
class RequestEnvelope : public platform::Object {
 public:
  static RequestEnvelope* get() { return platform::Singleton<RequestEnvelope>::get(); }

  platform::Ref<platform::Dictionary> requestDic{platform::Dictionary::create()};
  platform::Ref<platform::Array> requestQueue{platform::Array::create()};
  std::string operationCount = "0";
  // Codes whose request failed in transport and waits for the player's retry.
  std::set<std::string> awaitingRetry;
  platform::Ref<GameNetWork> receiver{platform::make<GameNetWork>()};

  CallbackHolder* pending(const std::string& code) const { return requestDic->get<CallbackHolder>(code); }
  CallbackHolder* head() const { return requestQueue->empty() ? nullptr : requestQueue->at<CallbackHolder>(0); }

  // Takes the request out of both tables. True when it was the one in flight at the head of the queue, which lets
  // the next one go.
  bool finish(CallbackHolder* holder) {
    if (pending(holder->code) == holder) requestDic->remove(holder->code);
    awaitingRetry.erase(holder->code);
    const bool wasHead = head() == holder;
    requestQueue->remove(holder);
    return wasHead;
  }

 private:
  friend class platform::Singleton<RequestEnvelope>;
  RequestEnvelope() = default;
};

EnvelopeUi* ui() {
  static struct : EnvelopeUi {
    void showBusy() override {}
    void hideBusy() override {}
    void showRetryAlert(const std::string&, platform::Object*,
                        const platform::Callback<void(int, platform::Object*)>&) override {}
    void showAlert(const std::string&) override {}
    void returnToLoginScene(int) override {}
    void errorWarning(const std::string&, int) override {}
  } none;
  return envelopeUi ? envelopeUi : &none;
}

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

void sendNext() {
  RequestEnvelope* envelope = RequestEnvelope::get();
  if (CallbackHolder* next = envelope->head()) envelope->receiver->sendRequest(next, true);
}

// A lone object stands for an answer of one element.
template <class Visit>
void forEachElement(const rapidjson::Value& json, Visit visit) {
  if (json.IsArray()) {
    for (const rapidjson::Value& element : json.GetArray()) {
      if (element.IsObject() && visit(element)) return;
    }
  } else if (json.IsObject()) {
    visit(json);
  }
}

const rapidjson::Value* elementWithO(const rapidjson::Value& json, int code) {
  const rapidjson::Value* found = nullptr;
  forEachElement(json, [&](const rapidjson::Value& element) {
    const auto o = element.FindMember("o");
    if (o == element.MemberEnd() || GameUtils::SafeGetInt(o->value) != code) return false;
    found = &element;
    return true;
  });
  return found;
}

// A member that is missing or null counts as absent.
const rapidjson::Value* memberOf(const rapidjson::Value& object, const char* key) {
  const auto found = object.FindMember(key);
  return found == object.MemberEnd() || found->value.IsNull() ? nullptr : &found->value;
}

// Whether the answer is one its handler can read. A handler that reads the answer without looking at "status" takes
// any array or object: what it reads is missing or there. Any other handler needs the first element (a lone object
// standing for an answer of one) to be an object with an integer "status" (a number or a numeric text), or the
// envelope's own forced log-out or status push; anything else, an empty array or a null included, would leave it
// guessing at a status.
bool isUsableAnswer(const rapidjson::Value& json, bool withoutStatus) {
  if (withoutStatus) return json.IsArray() || json.IsObject();
  const rapidjson::Value* first = &json;
  if (json.IsArray()) first = json.Empty() ? nullptr : &json[0];
  if (!first || !first->IsObject()) return false;
  if (const rapidjson::Value* status = memberOf(*first, "status")) {
    return GameUtils::isIntegerWithin(*status, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  }
  const rapidjson::Value* o = memberOf(*first, "o");
  const int code = o ? GameUtils::SafeGetInt(*o) : 0;
  return code == GameNetWork::kKickOffNotice || code == GameNetWork::kStatusPush;
}

bool isSdkLogin() {
  const std::string platform = StaticConfig::getInstance()->stringFromKey("platform");
  for (const std::string& code :
       GameUtils::split(StaticConfig::getInstance()->stringFromKey("sdkLoginPlatform"), ",")) {
    if (!code.empty() && code == platform) return true;
  }
  return false;
}

}  // namespace

GameNetWork::GameNetWork() : transport_(NetConnection::getInstance()) {}

void GameNetWork::send(const std::string& code, const std::string& params, const ResponseHandler& handler, bool silent,
                       const RequestErrorHandler& errorHandler, const RequestErrorHandler& jsonErrorHandler, bool post,
                       const std::string& url, bool zip, bool answerWithoutStatus) {
  std::string query = params;
  if (const std::string& key = player()->key; !key.empty()) {
    if (!query.empty()) query += '&';
    query += "key=" + FormCodec::encode(key);
  }
  RequestEnvelope* envelope = RequestEnvelope::get();
  if (envelope->pending(code)) return;
  CallbackHolder* holder =
      CallbackHolder::create(handler, errorHandler, code, query, jsonErrorHandler, silent, post, url, zip);
  holder->answerWithoutStatus = answerWithoutStatus;
  envelope->requestDic->set(code, holder);
  if (!silent) {
    envelope->requestQueue->add(holder);
    if (envelope->requestQueue->count() > 1) return;
  }
  sendRequest(holder, true);
}

void GameNetWork::sendRequest(CallbackHolder* holder, bool appendCounter) {
  RequestEnvelope* envelope = RequestEnvelope::get();
  if (!holder->silent) ui()->showBusy();
  if (appendCounter && getParameter(holder->params, "opc=").empty()) {
    if (!holder->params.empty()) holder->params += '&';
    holder->params += "opc=" + FormCodec::encode(envelope->operationCount);
  }
  GameNetWork* receiver = envelope->receiver.get();
  transport_->send(holder->code, holder->params, {receiver, &GameNetWork::httpResponseCallback},
                   {receiver, &GameNetWork::httpErrorCallback}, {receiver, &GameNetWork::jsonParseErrorCallback},
                   holder->silent, holder->post, holder->url, holder->zip);
}

void GameNetWork::httpResponseCallback(const rapidjson::Value& json, const std::string& params) {
  RequestEnvelope* envelope = RequestEnvelope::get();
  const platform::Ref<CallbackHolder> holder{envelope->pending(getParameter(params, "o="))};
  if (!holder) return;
  if (!holder->silent) ui()->hideBusy();

  // The counter is kept as the server wrote it, a text or a number in any of its forms (3000000000, 12.0 as 12); one
  // of another form counts as absent.
  forEachElement(json, [&](const rapidjson::Value& element) {
    const rapidjson::Value* opc = memberOf(element, "opc");
    if (!opc || !(opc->IsString() || GameUtils::isIntegerWithin(*opc, std::numeric_limits<long long>::min(),
                                                                std::numeric_limits<long long>::max()))) {
      return false;
    }
    envelope->operationCount = GameUtils::SafeGetString(*opc);
    return true;
  });

  if (elementWithO(json, kKickOffNotice)) {
    onKickOff(holder.get());
    return;
  }
  if (!isUsableAnswer(json, holder->answerWithoutStatus)) {
    platform::logError("answer to request %s has no status", holder->code);
    refuseAnswer(holder.get());
    return;
  }
  holder->handler(json, params);
  if (const rapidjson::Value* push = elementWithO(json, kStatusPush)) applyStatusPush(*push);
  if (envelope->finish(holder.get())) sendNext();
}

void GameNetWork::httpErrorCallback(const std::string& code) {
  RequestEnvelope* envelope = RequestEnvelope::get();
  const platform::Ref<CallbackHolder> holder{envelope->pending(code)};
  if (!holder) return;
  if (holder->silent) {
    envelope->finish(holder.get());
    holder->excuteErrorHandler();
    return;
  }
  // The request stays first in the queue, holding back every later one, until a retry gets through.
  ui()->hideBusy();
  envelope->awaitingRetry.insert(code);
  ui()->showRetryAlert(httpRequestErrorMsg, platform::String::create(code),
                       {envelope->receiver.get(), &GameNetWork::onTryAGConfirm});
}

void GameNetWork::onTryAGConfirm(int, platform::Object* userObject) {
  const auto* code = dynamic_cast<platform::String*>(userObject);
  if (!code) return;
  RequestEnvelope* envelope = RequestEnvelope::get();
  CallbackHolder* holder = envelope->pending(code->getValue());
  // Only a request that is still waiting for its retry goes out again, once however often the button is pressed.
  if (!holder || envelope->awaitingRetry.erase(code->getValue()) == 0) return;
  sendRequest(holder, false);
}

void GameNetWork::jsonParseErrorCallback(const std::string& code) {
  RequestEnvelope* envelope = RequestEnvelope::get();
  const platform::Ref<CallbackHolder> holder{envelope->pending(code)};
  if (!holder) return;
  if (!holder->silent) ui()->hideBusy();
  refuseAnswer(holder.get());
}

void GameNetWork::refuseAnswer(CallbackHolder* holder) {
  const platform::Ref<CallbackHolder> kept{holder};
  holder->excuteJsonParseErrorHandler();
  const bool wasHead = RequestEnvelope::get()->finish(holder);
  ui()->showAlert(jasonParseErrorMsg);
  if (wasHead) sendNext();
}

void GameNetWork::onKickOff(CallbackHolder* answered) {
  // The answer that carried it ends here: its handler and its status push are skipped. The requests queued behind it
  // still go out, each with the query it was given, and their handlers run: no caller is left without an answer.
  // Requests sent from now on carry no key.
  player()->key.clear();
  ui()->returnToLoginScene(isSdkLogin() ? kSdkLoginSceneTag : kLoginSceneTag);
  ui()->showAlert(kickOffLineMsg);
  if (RequestEnvelope::get()->finish(answered)) sendNext();
}

void GameNetWork::applyStatusPush(const rapidjson::Value& push) {
  RemindFunction* remind = RemindFunction::getInstance();
  PlayerVO* player = ::player();
  const auto flag = [&](const char* key, int code) {
    const rapidjson::Value* value = memberOf(push, key);
    remind->setFlag(code, value && GameUtils::SafeGetInt(*value) != 0);
  };
  // A purse or the energy pushed as anything but a number (or its text) is kept: read as 0 it would be gone.
  const auto number = [&](const char* key, void (PlayerVO::*setter)(int)) {
    const rapidjson::Value* value = memberOf(push, key);
    if (const auto amount = value ? GameUtils::SafeFindInt(*value) : std::nullopt) (player->*setter)(*amount);
  };

  remind->setMailRemind(memberOf(push, "mail") != nullptr);  // any value
  flag("prize", kViewUpdateReward);
  flag("task", kViewUpdateDailyTask);
  number("ap", &PlayerVO::setAP);
  number("diamond", &PlayerVO::setDiamond);
  number("gold", &PlayerVO::setGold);
  number("vipEXP", &PlayerVO::setVIPEXP);
  flag("friendApply", kViewUpdateFriendRequest);
  flag("friendAP", kViewUpdateFriendGift);
  flag("rankBattle", kViewUpdateRankBattle);
  flag("freeBattle", kViewUpdateFreeBattle);
  flag("level", kViewUpdateLevelReward);
  flag("recharge", kViewUpdateChargeReward);
  flag("rebel", kViewUpdateRebel);
  flag("freeCard", kViewUpdateFreeCard);
  flag("achievement", kViewUpdateAchievement);
  flag("monster", kViewUpdateMonster);
  flag("demon", kViewUpdateDemon);

  static constexpr std::pair<const char*, int> kPoints[] = {
      {"vipPoint", kViewUpdateVIPPoint},         {"rewardPoint", kViewUpdateRewardPoint},
      {"loginPoint", kViewUpdateLoginPoint},     {"growPoint", kViewUpdateGrowPoint},
      {"sharePoint", kViewUpdateSharePoint},     {"recharge", kViewUpdateRechargePoint},
      {"mysteryPoint", kViewUpdateMysteryPoint}, {"worldBossPoint", kViewUpdateWorldBossPoint},
      {"worshipPoint", kViewUpdateWorshipPoint}};
  bool anyPoint = false;
  for (const auto& [key, code] : kPoints) {
    flag(key, code);
    anyPoint = anyPoint || memberOf(push, key);
  }
  if (anyPoint) platform::NotificationCenter::getInstance()->postNotification(kUpdateRedPointNotification);
}

void GameNetWork::request(std::string_view method, std::initializer_list<std::optional<std::string>> values,
                          const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                          const RequestErrorHandler& jsonErrorHandler) {
  const RequestRow* row = RequestTable::find(method);
  if (!platform::require(row && row->keys.size() == values.size(),
                         "GameNetWork::request values fit the row of " + std::string(method))) {
    return;
  }
  const bool raw = row->options & kRequestRawValues;
  std::string query = std::string(row->lead) + std::string(row->code);
  auto key = row->keys.begin();
  for (const std::optional<std::string>& value : values) {
    if (value) query.append("&").append(*key).append("=").append(raw ? *value : FormCodec::encode(*value));
    ++key;
  }
  std::string url;
  if (row->options & kRequestMainServer) url = transport_->mainServerURL;
  if (row->options & kRequestBattleRecord) url = transport_->getBattleRecordURL();
  send(std::string(row->code), query, handler, row->options & kRequestSilent, errorHandler, jsonErrorHandler,
       row->options & kRequestPost, url, row->options & kRequestZip, row->options & kRequestAnswerWithoutStatus);
}

// Only the pair whose name is the key counts: taking the first pair that merely contains the key would answer "t="
// with the tail of "count=3" and "id=" with that of "ucid=5". Values are decoded, as they were encoded on the way out.
std::string GameNetWork::getParameter(std::string_view query, std::string_view key) {
  while (true) {
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    if (pair.starts_with(key)) return FormCodec::decode(pair.substr(key.size()));
    if (end == query.size()) return {};
    query.remove_prefix(end + 1);
  }
}

const std::string& GameNetWork::getOperationCount() { return RequestEnvelope::get()->operationCount; }

CallbackHolder* GameNetWork::getPendingRequest(const std::string& code) {
  return RequestEnvelope::get()->pending(code);
}

int GameNetWork::getPendingCount() { return RequestEnvelope::get()->requestDic->count(); }

int GameNetWork::getQueuedCount() { return RequestEnvelope::get()->requestQueue->count(); }

void GameNetWork::setEnvelopeUi(EnvelopeUi* ui) { envelopeUi = ui; }

EnvelopeUi* GameNetWork::getEnvelopeUi() { return envelopeUi; }
