#include "screens/account/ServerChoiceLayer.h"

#include "app/GlobalManager.h"
#include "app/base/GameServerVO.h"
#include "kit/OvList.h"
#include "net/NetConnection.h"
#include "platform/Settings.h"
#include "platform/ui/Label.h"
#include "screens/account/ServerListItemRender.h"

using platform::ui::TouchEventType;

void ServerChoiceLayer::bindServerChoice(platform::ui::Widget* serverPanel, platform::ui::Widget* serverText,
                                         platform::ui::Widget* downButton) {
  serverPanel_ = serverPanel;
  serverText_ = serverText;
  if (serverPanel_) {
    serverPanel_->setVisible(false);
    serverPanel_->setTouchEnabled(true);
    serverPanel_->addTouchEventListener({this, &ServerChoiceLayer::closeServerPanel});
    if (platform::ui::Widget* placeholder = serverPanel_->getChildByName("List")) {
      ServerListItemRender* prototype = ServerListItemRender::create();
      serverList_ = prototype ? OvList::create(prototype, placeholder, OvListDirection::kVertical, true) : nullptr;
      if (serverList_) {
        serverList_->setName("List");
        serverList_->setSelectHandler({this, &ServerChoiceLayer::onListItemSelected});
        serverList_->setDisselectHandler({this, &ServerChoiceLayer::onListItemDisselected});
      }
    }
  }
  if (downButton) downButton->addTouchEventListener({this, &ServerChoiceLayer::openServerPanel});
}

void ServerChoiceLayer::onFirstEnter() {
  OvLayer::onFirstEnter();
  preselectServer();
}

void ServerChoiceLayer::preselectServer() {
  platform::Array* servers = GlobalManager::getInstance()->getServers();
  GameServerVO* chosen = nullptr;
  if (servers) {
    for (const auto& item : *servers) {
      auto* server = dynamic_cast<GameServerVO*>(item.get());
      if (server && server->isCurrent()) {
        chosen = server;
        break;
      }
    }
    if (!chosen && servers->count() > 0) chosen = servers->at<GameServerVO>(0);
  }
  if (serverList_) {
    serverList_->setDataProvider(servers);
    serverList_->regenerateList();
    if (chosen) serverList_->setSelectedItem(chosen);
  }
  if (serverPanel_) serverPanel_->setVisible(false);
}

void ServerChoiceLayer::openServerPanel(platform::Object*, TouchEventType type) {
  if (type == TouchEventType::kEnded && serverPanel_) serverPanel_->setVisible(true);
}

void ServerChoiceLayer::closeServerPanel(platform::Object*, TouchEventType type) {
  if (type == TouchEventType::kEnded && serverPanel_) serverPanel_->setVisible(false);
}

void ServerChoiceLayer::onListItemSelected(platform::Object* item) {
  auto* server = dynamic_cast<GameServerVO*>(item);
  if (!server) return;
  platform::Settings::getInstance()->setString("server", server->getUrl());
  NetConnection::getInstance()->setGameServer(server);
  if (auto* label = dynamic_cast<platform::ui::Label*>(serverText_)) label->setText(server->getName());
  if (serverPanel_) serverPanel_->setVisible(false);
  server->setSelected(true);
}

void ServerChoiceLayer::onListItemDisselected(platform::Object* item) {
  if (auto* server = dynamic_cast<GameServerVO*>(item)) server->setSelected(false);
}
