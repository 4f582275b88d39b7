#include "data/GoodsVO.h"

#include "app/base/GameUtils.h"
#include "data/DataCopies.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/tables/DataManager.h"

GoodsVO* GoodsVO::create(const GoodsRow& row) {
  auto* goods = platform::make<GoodsVO>();
  static_cast<GoodsRow&>(*goods) = row;
  return goods;
}

GoodsVO* GoodsVO::create(const std::string& gid, const std::string& content) {
  GoodsVO* goods = getGoodsInfo(*DataManager::getInstance(), gid);
  if (goods) goods->setContent(content);
  return goods;
}

GoodsVO* GoodsVO::createWithSpellMall(const std::string& id, const std::string& content) {
  const DataManager* data = DataManager::getInstance();
  const GoodsRow* row = data->getSpellMallRow(id);
  if (!row) return nullptr;
  // A copy rather than the table's own entry completed in place: two offers of one entry with different contents
  // would otherwise both show the last one.
  GoodsVO* goods = create(*row);
  if (const SkillRow* spell = data->getSkillRow(goods->contentId)) {
    goods->name = spell->sname;
    goods->desc = spell->desc;
  }
  goods->setContent(content);
  return goods;
}

GoodsVO* GoodsVO::clone() const { return create(*this); }

void GoodsVO::setContent(const std::string& text) {
  content = GameUtils::splitStringAndTransform2IntVector(text, ",");
  if (goodsType != kNamedByContent) return;
  // An empty content names nothing; the goods keep the table's name.
  if (const ItemVO* reward = ItemVO::create(content)) name = reward->getItemName(true);
}

bool GoodsVO::hasEnoughMoney() const {
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  if (!player) return false;
  switch (priceType) {
    case kPriceGold: return player->getGold() >= price;
    case kPriceDiamond: return player->getDiamond() >= price;
  }
  return false;
}
