#pragma once

#include <string>

#include "app/OvPanel.h"
#include "data/tables/CardTables.h"
#include "kit/OvListProtocol.h"

class CardVO;
class ItemVO;
class OvCard;
class OvList;
class SkillVO;

inline constexpr char kRequestForOpenPanelNotification[] = "requestForOpenPanelNotification";

// Asks the hub to close every popup and open a game-mode screen: 10 the campaign map at a point or chapter, 40 the
// event screen at its store tab, 41 the card store, 76 the daily copy.
class OpenPanelRequestData : public platform::Object {
 public:
  static OpenPanelRequestData* create(int panel, int argument) {
    return platform::make<OpenPanelRequestData>(panel, argument);
  }
  OpenPanelRequestData(int panel, int argument) : panel(panel), argument(argument) {}

  int panel;
  int argument;
};

// A read-only popup read from its layout, closed by a touch anywhere on it.
class InfoPopup : public OvPanel {
 protected:
  // The layout, or null when it cannot be read.
  platform::ui::Widget* loadLayout(const char* file);
  platform::ui::Widget* layout_ = nullptr;
};

class CardSkillIntroducePanel : public InfoPopup {
 public:
  static CardSkillIntroducePanel* create();
  bool init() override;
  void setVO(SkillVO* skill);
};

class MagicIntroducePanel : public InfoPopup {
 public:
  static MagicIntroducePanel* create();
  bool init() override;
  void setVO(SkillVO* spell);
};

class ItemsIntroducePanel : public InfoPopup {
 public:
  static ItemsIntroducePanel* create();
  bool init() override;
  void setVO(ItemVO* item);
};

// A card's name in its quality's colour, its attack kind and range, its reincarnation and its category mark.
class CardPropertyPanel : public InfoPopup {
 public:
  static CardPropertyPanel* create();
  bool init() override;
  void setData(CardVO* card);
};

// One place a card is found; touching it opens that place unless it is not open to the player yet.
class CardSourcePanelLIR : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_CardGetList.json";

  // A source entry as a list element.
  class Entry : public platform::Object {
   public:
    explicit Entry(StructCardSource source) : source(std::move(source)) {}
    StructCardSource source;
  };

  static CardSourcePanelLIR* create() { return platform::makeInitialized<CardSourcePanelLIR>(); }
  bool init() override;
  void setData(platform::Object* data) override;
  const std::string& getNotOpenMessage() const { return notOpen_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onTouch(platform::Object* sender, platform::ui::TouchEventType event);
  std::string notOpen_;
};

class CardSourcePanel : public InfoPopup {
 public:
  static CardSourcePanel* create();
  bool init() override;
  void setData(CardVO* card);
  void onSourceClick(OvListItemRender* row);

 private:
  OvCard* card_ = nullptr;
  OvList* list_ = nullptr;
};
