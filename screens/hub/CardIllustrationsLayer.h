#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "data/CardVO.h"
#include "kit/OvList.h"

class UIStarBar;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// A card of the catalogue: a copy of its template and whether the player has ever collected it.
class CardIllustrationsListData : public CardVO {
 public:
  // A card of category 1 is shown at its top star.
  static CardIllustrationsListData* create(const CardVO* card);

  bool owned = false;
};

// One card of a catalogue row, on a clone of the row's card template: picture, star bar and the grey cover of a card
// not collected. Touching the picture opens the card's popup.
class CardIllustrationsView : public platform::ui::Widget {
 public:
  static CardIllustrationsView* create(platform::ui::Widget* widget);

  using platform::ui::Widget::init;
  virtual bool init(platform::ui::Widget* widget);
  void setData(CardIllustrationsListData* entry);
  CardIllustrationsListData* getData() const { return entry_; }

  platform::ui::ImageView* getIcon() const { return icon_; }
  platform::ui::Widget* getDisableImg() const { return disableImg_; }
  UIStarBar* getStarBar() const { return starBar_; }

 private:
  void onIconTouched(platform::Object* sender, platform::ui::TouchEventType event);

  platform::Ref<CardIllustrationsListData> entry_;
  platform::ui::ImageView* icon_ = nullptr;
  platform::ui::Widget* disableImg_ = nullptr;
  UIStarBar* starBar_ = nullptr;
};

// A row of the catalogue: a race header (an Integer) or up to five cards (an Array of CardIllustrationsListData).
class CardIllustrationsListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_me_cardIllustrationListItemRender.json";

  static CardIllustrationsListItemRender* create() {
    return platform::makeInitialized<CardIllustrationsListItemRender>();
  }
  bool init() override;
  void setData(platform::Object* data) override;

  platform::ui::Widget* getTitle() const { return title_; }
  platform::ui::Widget* getCardContainer() const { return container_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  platform::ui::ImageView* title_ = nullptr;
  platform::ui::Widget* container_ = nullptr;
  platform::Ref<platform::ui::Widget> cardTemplate_;
};

// One tab of the catalogue: the collectable cards of one category, by race, asked for afresh each time it shows.
class CardIllustrationsLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_me_cardIllustration.json";
  static constexpr int illustrationListColNum = 5;
  static constexpr int kRaceGroups = 5;

  static CardIllustrationsLayer* create(int category) {
    return platform::makeInitialized<CardIllustrationsLayer>(category);
  }
  using OvPanel::init;
  virtual bool init(int category);
  void initPanel() override;
  void HTTP_RECEIVE_getCardIllustration(const rapidjson::Value& answer, const std::string& query);

  int getCategory() const { return category_; }
  OvList* getList() const { return list_; }

 protected:
  void onEnter() override;

 private:
  int category_ = 1;
  OvList* list_ = nullptr;
};
