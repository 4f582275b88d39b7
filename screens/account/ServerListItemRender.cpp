#include "screens/account/ServerListItemRender.h"

#include "app/base/GameServerVO.h"
#include "kit/OvList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"

ServerListItemRender::~ServerListItemRender() { stopListening(); }

bool ServerListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  platform::ui::Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout) return false;
  addChild(layout);
  ignoreContentAdaptWithSize(false);
  setSize(layout->getSize());
  if (auto* choose = layout->getChild<platform::ui::Button>("ChooseButton")) {
    choose->setPressedActionEnabled(false);
    choose->addTouchEventListener({this, &ServerListItemRender::onChooseButtonClick});
  }
  lastLoginIndicator_ = layout->getChildByName("LastLoginServerIndicator");
  selectedIndicator_ = layout->getChildByName("SelectedIndicator");
  nameText_ = layout->getChildByName("ServerNameTF");
  return true;
}

GameServerVO* ServerListItemRender::server() const { return dynamic_cast<GameServerVO*>(getData()); }

void ServerListItemRender::stopListening() {
  if (GameServerVO* shown = server()) {
    shown->removePropertyChangeListener({this, &ServerListItemRender::onServerPropertyChange});
  }
}

void ServerListItemRender::setData(platform::Object* data) {
  stopListening();
  OvListItemRender::setData(data);
  GameServerVO* shown = server();
  if (!shown) return;
  shown->addPropertyChangeListener({this, &ServerListItemRender::onServerPropertyChange});
  if (lastLoginIndicator_) lastLoginIndicator_->setVisible(shown->isCurrent());
  if (selectedIndicator_) selectedIndicator_->setVisible(shown->getSelected());
  if (auto* label = dynamic_cast<platform::ui::Label*>(nameText_)) label->setText(shown->getName());
}

void ServerListItemRender::onServerPropertyChange(const std::string& name) {
  if (name == "selected" && selectedIndicator_ && server()) selectedIndicator_->setVisible(server()->getSelected());
}

void ServerListItemRender::onChooseButtonClick(platform::Object*, platform::ui::TouchEventType type) {
  if (type != platform::ui::TouchEventType::kEnded) return;
  if (auto* list = dynamic_cast<OvListBase*>(getOwnerList())) list->setSelectedItem(getData());
}
