/*
 * Binds one map button's widgets to a SmallPoint and reports taps on it. create() runs init(),
 * which looks up the child widgets and hooks the touch listener; setData() can then be called
 * again for each point the button has to show. The point id kept by setData() is what a tap later
 * hands to the click handler, so a tap before any binding would report 0.
 */
#include "screens/modes/SmallPointButtonProxy.h"

#include "app/base/StaticData.h"
#include "data/ExploreFunction.h"
#include "data/tables/DataManager.h"
#include "kit/OvText.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"

using platform::ui::TouchEventType;

namespace {

constexpr platform::Color kOpenNameColor{255, 228, 204};
constexpr platform::Color kClosedNameColor{134, 134, 134};

std::string config(const std::string& key) { return DynamicConfig::getInstance()->stringFromKey(key); }

}  // namespace

// The new object starts with one reference, which a failed init() gives back through release()
// before null is returned.
SmallPointButtonProxy* SmallPointButtonProxy::create(platform::ui::ImageView* image, bool autorelease) {
  auto* proxy = new SmallPointButtonProxy();
  if (!proxy->init(image)) {
    proxy->release();
    return nullptr;
  }
  if (autorelease) proxy->autorelease();
  return proxy;
}

bool SmallPointButtonProxy::init(platform::ui::ImageView* image) {
  if (!platform::require(image != nullptr, "SmallPointButtonProxy::init param can`t be NULL!")) return false;
  image_ = image;
  image_->setTouchEnabled(true);
  starBar_ = image_->getChildByName("StarBar");
  // Without a StarBar the loop never runs and stars_ stays empty; a star image that isn't found is
  // left out.
  for (int i = 1; starBar_ && i <= 3; ++i) {
    if (auto* star = starBar_->getChild<platform::ui::ImageView>("Star" + std::to_string(i))) stars_.push_back(star);
  }
  name_ = image_->getChild<OvText>("NameTF");
  image_->addTouchEventListener({this, &SmallPointButtonProxy::onBtnClick});
  return true;
}

void SmallPointButtonProxy::onBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !handler_) return;
  handler_(this, platform::Integer::create(pointId_));
}

void SmallPointButtonProxy::setData(SmallPoint* point) {
  if (!point) return;
  pointId_ = point->getPID();
  chapter_ = point->getChapter();
  point_ = point->getSmallPoint();
  if (name_) name_->setText(point->getPIDString());
  image_->setTouchEnabled(false);
  const StructSmallPoint* row = DataManager::getInstance()->getSmallPointInfo(chapter_, point_);
  const bool boss = row && row->type != 0;
  const ExploreFunction* explore = ExploreFunction::getInstance();
  int state = 1;
  // Picks the icon key's suffix: 1 for a closed point, 2 for an open one, 3 for the open point
  // that is the current one.
  if (point->open) state = explore->getCurrentPoint() == point ? 3 : 2;
  const std::string key = std::to_string(state);
  image_->loadTexture(boss ? config("BossPointIcon" + key) : platform::format(config("PointIcon" + key), chapter_));
  if (name_) name_->setColor(point->open ? kOpenNameColor : kClosedNameColor);
  image_->setTouchEnabled(point->open);
  if (!starBar_) return;
  starBar_->setVisible(true);
  for (std::size_t i = 0; i < stars_.size(); ++i) {
    // Each bit of the star value is one star: 5 is binary 101, so the first and third are lit and
    // the second is dark.
    stars_[i]->loadTexture(config(point->getStar() & (1 << i) ? "starIconFile" : "darkStarIconFile"));
  }
}
