#include "screens/guide/GuideProgressSaver.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "net/GameNetWork.h"
#include "net/LoginNetWork.h"
#include "platform/Log.h"
#include "screens/guide/GuideManager.h"

void GuideProgressSaver::onSectionFinish(int) {
  if (GameNetWork::getPendingRequest("29000")) {
    again_ = true;
    return;
  }
  GuideNetWork::getInstance()->saveGuideStep(GuideManager::getInstance()->getProgress(),
                                             {this, &GuideProgressSaver::onSaved});
}

int GuideProgressSaver::savedStatus(const rapidjson::Value& answer) {
  // The save's own element, or the answer's first one when none names the request: a refusal without "o" is still
  // a refusal, not a save that went through.
  const rapidjson::Value* saved = &GameUtils::GetOInJson(answer, 29000);
  if (saved->IsNull()) saved = !answer.IsArray() ? &answer : answer.Empty() ? saved : &answer[0];
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(*saved, "status"));
}

void GuideProgressSaver::onSaved(const rapidjson::Value& json, const std::string& params) {
  if (again_) {
    again_ = false;
    GameUtils::delayCall(0, {this, &GuideProgressSaver::onResend});
  }
  if (savedStatus(json) != 0) return;
  GameModel::getInstance()->getPlayer()->guide = GameNetWork::getParameter(params, "t=");
  platform::logInfo("saved progress is %s", GameModel::getInstance()->getPlayer()->guide);
}

void GuideProgressSaver::onResend(float) { onSectionFinish(-1); }
