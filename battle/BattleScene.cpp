#include "battle/BattleScene.h"

#include "app/OvPanel.h"
#include "app/SceneTag.h"
#include "battle/BattleField.h"
#include "data/SkillVO.h"
#include "engine/Battle.h"
#include "net/BattleNetWork.h"
#include "platform/Scene.h"

struct BattleScene::Hud {};

namespace {
platform::Ref<BattleScene> instance;
}

BattleScene* BattleScene::getInstance() {
  if (!instance) instance = platform::Ref<BattleScene>{platform::makeInitialized<BattleScene>(nullptr)};
  return instance.get();
}

bool BattleScene::hasInstance() { return static_cast<bool>(instance); }

void BattleScene::destory() { instance = nullptr; }

platform::Scene* BattleScene::scene() {
  platform::Scene* scene = platform::Scene::create();
  scene->setTag(kSceneBattle);
  scene->addChild(getInstance());
  return scene;
}

BattleScene::BattleScene() = default;
BattleScene::~BattleScene() = default;

bool BattleScene::init(platform::Object* data) { return OvLayer::init(data); }
void BattleScene::onFirstEnter() {}

void BattleScene::request4BeginBattle(const std::string&, BattleType, BEGIN_BATTLE_OPTIONS, const std::string&,
                                      const SuccessCallback&, const FailureCallback&) {}
void BattleScene::request4ContinueBattle(const std::string&, BattleType, BEGIN_BATTLE_OPTIONS) {}
void BattleScene::request4BeginCopy(const std::string&, BattleType, int, const SuccessCallback&,
                                    const FailureCallback&) {}
void BattleScene::request4BeginHeroTraining(const std::string&, const std::string&, const SuccessCallback&) {}
void BattleScene::request4WatchBattleReplay(int, BattleType) {}

bool BattleScene::onTouchBegan(const platform::Touch& touch) { return OvLayer::onTouchBegan(touch); }
void BattleScene::onTouchMoved(const platform::Touch& touch) { OvLayer::onTouchMoved(touch); }
void BattleScene::onTouchEnded(const platform::Touch& touch) { OvLayer::onTouchEnded(touch); }
void BattleScene::onTouchCancelled(const platform::Touch& touch) { OvLayer::onTouchCancelled(touch); }
void BattleScene::guideProcess(GuideData* step) { GuideComponent::guideProcess(step); }
void BattleScene::guideClear() { GuideComponent::guideClear(); }
