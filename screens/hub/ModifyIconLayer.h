#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "data/CardVO.h"
#include "kit/ItemRenders.h"
#include "kit/OvCard.h"

class OvTileList;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// One head icon to choose: a copy of a card template, available when the player has collected it.
class AvailabelIconListData : public CardVO {
 public:
  // A copy of the card when one is given; a card of category 1 shows its top-star picture.
  static AvailabelIconListData* create(const CardVO* card = nullptr);

  bool available = false;
};

// The picture of one head icon with its border; an unavailable one shows the back of a card.
class AvailabelIconView : public OvCardBase {
 public:
  static AvailabelIconView* create(CARD_SIZE size);

  using OvCardBase::init;
  bool init(CARD_SIZE size) override;
  void updateView() override;

  platform::ui::ImageView* getPicture() const { return picture_; }

 protected:
  void onSizeChanged() override;

 private:
  platform::ui::ImageView* picture_ = nullptr;
  platform::ui::ImageView* border_ = nullptr;
};

// One cell of the head-icon grid.
class AvailabelIconItemRender : public CardItemRenderBase {
 public:
  static AvailabelIconItemRender* create(CARD_SIZE size, float marginX);

  OvCardBase* createCard() override;
  // Only available icons take touches.
  void setData(platform::Object* data) override;

 protected:
  using CardItemRenderBase::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(sizeClass_, marginX_); }
};

// The head-icon choice: every collected card and the player's own figure, five to a row.
class ModifyIconLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_me_changeheadicon.json";
  static constexpr int kColumns = 5;

  static ModifyIconLayer* create() { return platform::makeInitialized<ModifyIconLayer>(); }

  bool init() override;
  void initPanel() override;
  void onFirstShow() override;

  void HTTP_RECEIVE_getCardIllustration(const rapidjson::Value& answer, const std::string& query);
  void onCardClick(platform::Object* card);
  void HTTP_RECEIVE_changeIcon(const rapidjson::Value& answer, const std::string& query);

  OvTileList* getList() const { return list_; }
  const std::string& getSelectedPicture() const { return selectedPicture_; }

 private:
  void loadHeadIcon();

  OvTileList* list_ = nullptr;
  platform::ui::ImageView* headIcon_ = nullptr;
  std::string selectedPicture_;
};
