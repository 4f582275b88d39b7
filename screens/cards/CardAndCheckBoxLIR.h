#pragma once

#include <string>

#include "data/CardVO.h"
#include "kit/OvListProtocol.h"
#include "platform/Callback.h"

class OvCard;
class OvText;
namespace platform::ui {
class CheckBox;
class ImageView;
}  // namespace platform::ui

// A copy of an owned card with the check box state of its list cell, so a list can select cards without touching the
// player's own.
class CardAndCheckBoxLIRVO : public CardVO {
 public:
  static constexpr char kSelectedProperty[] = "selected";

  // A copy of every property of the card.
  static CardAndCheckBoxLIRVO* create(const CardVO* card);

  virtual bool getSelected() const { return selected_; }
  // Reports "selected" only on a change.
  virtual void setSelected(bool selected);

  // Whether the card stands in the team being edited.
  bool inTeam = false;

 private:
  bool selected_ = false;
};

using CardSelectionFilter = platform::Callback<bool(platform::Object*)>;

// A card with its name, attack and HP and a check box. A touch on the cell selects its card in the list (when the
// filter lets it) or, with the deselect flag, deselects it; the check box follows the card's "selected".
class CardAndCheckBoxLIR : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_po_cardshangzhenlist.json";

  static CardAndCheckBoxLIR* create(bool deselectOnClick = true);
  ~CardAndCheckBoxLIR() override;

  virtual bool init(bool deselectOnClick);
  void setData(platform::Object* data) override;
  virtual void onThisClicked(platform::Object* sender, platform::ui::TouchEventType event);
  virtual void onSelectedChanged(const std::string& property);

  // Asked before the cell selects its card; copied to the clones.
  void setSelectionFilter(const CardSelectionFilter& filter) { filter_ = filter; }

  OvCard* getHeadIcon() const { return headIcon_; }
  platform::ui::CheckBox* getCheckBox() const { return checkBox_; }

 protected:
  using OvListItemRender::createCloneInstance;
  using OvListItemRender::init;
  platform::ui::Widget* createCloneInstance() override;
  void copySpecialProperties(platform::ui::Widget* source) override;
  // The layout the cell reads; a cell of another look names its own, with the same children.
  virtual const char* layoutFile() const { return kLayoutFile; }
  CardAndCheckBoxLIRVO* getVO() const { return dynamic_cast<CardAndCheckBoxLIRVO*>(getData()); }

 private:
  bool deselectOnClick_ = true;
  CardSelectionFilter filter_;
  OvCard* headIcon_ = nullptr;
  OvText* name_ = nullptr;
  OvText* attack_ = nullptr;
  OvText* hp_ = nullptr;
  platform::ui::CheckBox* checkBox_ = nullptr;
  platform::ui::ImageView* attackIcon_ = nullptr;
  platform::ui::ImageView* category_ = nullptr;
  platform::Weak<CardAndCheckBoxLIRVO> listenedTo_;
};

// The team editor's cell: the thumbnail carries the in-battle mark exactly while its card is checked.
class CardConfigLIR : public CardAndCheckBoxLIR {
 public:
  // The row event of a card held down.
  static constexpr char kLongPressEvent[] = "longPress";

  static CardConfigLIR* create() { return platform::makeInitialized<CardConfigLIR>(true); }

  bool init(bool deselectOnClick) override;
  void setData(platform::Object* data) override;
  void onThisClicked(platform::Object* sender, platform::ui::TouchEventType event) override;
  void onSelectedChanged(const std::string& property) override;

 protected:
  using CardAndCheckBoxLIR::init;
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }
};
