#pragma once

#include "app/OvPanel.h"
#include "kit/KitModel.h"
#include "platform/Singleton.h"
#include "screens/guide/GuideComponent.h"

class AutoIndentLayout;
class CardSkillView;
class CardVO;
class ItemVO;
class OvButton;
class OvCard;
class OvText;
class OvUIBitmapNumber;
class SkillVO;

// The card popup: a card's figures, its four star-unlocked skills and its gift skill, with the source and property
// buttons.
class CardIntroducePanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_com_newcardIntroduce.json";
  static constexpr int kSkillViews = 5;

  static CardIntroducePanel* create() { return platform::makeInitialized<CardIntroducePanel>(); }

  bool init() override;
  void initPanel() override;
  void onShow(OvPanel* closedPanel) override;
  virtual CardVO* getVO() const { return card_; }
  virtual void setVO(CardVO* card);
  void guideProcess(GuideData* step) override;
  // Bit 0: the source button.
  void showButtons(int buttons);

  void onSourceBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onPropertyBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void popSkillIntroduceOnThis(CardSkillView* view);

  CardSkillView* getSkillView(int index) const;

 protected:
  void onExit() override;

 private:
  platform::Ref<CardVO> card_;
  OvCard* thumbnail_ = nullptr;
  OvText* level_ = nullptr;
  OvText* move_ = nullptr;
  OvText* range_ = nullptr;
  OvText* race_ = nullptr;
  OvUIBitmapNumber* score_ = nullptr;
  platform::ui::Widget* detailNode_ = nullptr;
  AutoIndentLayout* buttonRow_ = nullptr;
  OvButton* sourceButton_ = nullptr;
  OvButton* propertyButton_ = nullptr;
  platform::Ref<platform::Array> skillViews_{platform::Array::create()};
  platform::Ref<platform::Array> skillNames_{platform::Array::create()};
};

// The one way into the card, skill, spell and item information popups. The card popup is made once and reused; the
// others are made per opening.
class CardIntroduceLayer : public ICardIntroducer {
 public:
  static constexpr int kSourceButton = 1;

  // Also makes it the kit's introducer.
  static CardIntroduceLayer* getInstance() { return platform::Singleton<CardIntroduceLayer>::get(); }
  ~CardIntroduceLayer() override;

  // Without a parent the hub is asked to toggle the popup.
  CardIntroducePanel* showCardIntroduce(CardVO* card, int buttons, platform::ui::Widget* parent,
                                        const PanelHideHandler& onHide = {});
  OvPanel* showCardSkillIntroduce(SkillVO* skill, platform::ui::Widget* parent);
  OvPanel* showItemsIntroduce(ItemVO* item, platform::ui::Widget* parent);
  OvPanel* showMagicIntroduce(SkillVO* spell, platform::ui::Widget* parent, const PanelHideHandler& onHide);
  void hideCardIntroduce();
  CardIntroducePanel* getCardPanel() const { return panel_; }

  // ICardIntroducer.
  void showCardIntroduce(platform::Object* card, bool showButtons, platform::ui::Widget* parent) override;
  void showCardSkillIntroduce(platform::Object* skill, platform::ui::Widget* parent) override;
  void showItemsIntroduce(platform::Object* item, platform::ui::Widget* parent) override;
  void showMagicIntroduce(platform::Object* spell, platform::ui::Widget* parent) override;

 private:
  friend class platform::Singleton<CardIntroduceLayer>;
  CardIntroduceLayer() { ICardIntroducer::set(this); }

  platform::Ref<CardIntroducePanel> panel_;
};

// At start-up, before the first screen: makes the card popups the ones the kit's thumbnails open. The shell cannot name
// these screens, so the client's start calls this.
void registerCardScreens();
