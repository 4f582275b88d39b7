#include "screens/guide/GuideProgressSaver.h"

#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "net/GameNetWork.h"
#include "net/LoginNetWork.h"
#include "screens/guide/GuideManager.h"

void GuideProgressSaver::onSectionFinish(int) {
  if (GameNetWork::getPendingRequest("29000")) {
    again_ = true;
    return;
  }
  GuideNetWork::getInstance()->saveGuideStep(GuideManager::getInstance()->getProgress(),
                                             {this, &GuideProgressSaver::onSaved});
}

void GuideProgressSaver::onSaved(const rapidjson::Value& json, const std::string& params) {
  const rapidjson::Value& answer = GameUtils::GetOInJson(json, 29000);
  if (again_) {
    again_ = false;
    GameUtils::delayCall(0, {this, &GuideProgressSaver::onResend});
  }
  if (GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status")) != 0) return;
  GameModel::getInstance()->getPlayer()->guide = GameNetWork::getParameter(params, "t=");
}

void GuideProgressSaver::onResend(float) { onSectionFinish(-1); }
