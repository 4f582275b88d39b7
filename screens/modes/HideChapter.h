/*
 * Declares the hidden chapter's popup, which keeps one chapter and pointers to the widgets of its
 * layout. initPanel has to come before setData, because setData writes the name and the prize
 * straight into those widgets, and resetViewState follows to draw the look. The action methods are
 * public steps of one reveal: playGetCardAction starts it, and playLightAction and
 * GetCardActionDone are called from its sequence.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "screens/guide/GuideComponent.h"

class ChapterVO;
class OvButton;
class OvCard;
class OvText;
namespace platform {
class Node;
class Sprite;
}  // namespace platform
namespace platform::ui {
class ImageView;
}

// A chapter's hidden chapter: its prize card shaking in its frame and the fight button while it is not passed (the
// fight needs every star of the chapter); once passed, the card revealed and the hero hire for diamonds (17008).
class HideChapter : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_HideChapter.json";
  static constexpr char kHireCode[] = "17008";
  // playLightAction finds and removes the earlier light by this tag, so no other child of the
  // panel may use it.
  static constexpr int kLightTag = 302;

  static HideChapter* create() { return platform::makeInitialized<HideChapter>(); }
  ~HideChapter() override;

  bool init() override;
  void initPanel() override;
  void setData(ChapterVO* chapter);
  ChapterVO* getData() const { return chapter_.get(); }
  void resetViewState();
  void resetAction();
  void playGetCardAction();
  void playLightAction();
  void GetCardActionDone();
  bool playDrama(bool before);
  bool beforeShow() override;
  void onChapterInfoChanged(const std::string& property);
  void onClickBattle(platform::Object* sender, platform::ui::TouchEventType event);
  void onHireBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);
  void hireHeroResponse(const rapidjson::Value& answer, const std::string& query);
  void guideProcess(GuideData* step) override;

  OvCard* getPrizeCard() const { return prizeCard_; }
  OvButton* getFightButton() const { return fightButton_; }
  OvButton* getHireButton() const { return hireButton_; }

 protected:
  void onExit() override;
  void onFirstShow() override;

 private:
  // Runs as the last step of the light's own sequence, which passes the sprite in.
  void removeLight(platform::Node* light) { light->removeFromParent(); }

  // A counted reference: the chapter stays alive until the destructor has taken its listener off.
  platform::Ref<ChapterVO> chapter_;
  // The frame's height in the layout, read once in initPanel.
  float frameY_ = 0;
  float cardScale_ = 1;
  platform::Ref<platform::Sprite> revealSprite_;
  // This pointer and the ones below are borrowed from the layout and stay null when a widget was
  // not found.
  OvText* name_ = nullptr;
  platform::ui::Widget* frame_ = nullptr;
  platform::ui::ImageView* border_ = nullptr;
  OvButton* fightButton_ = nullptr;
  OvButton* hireButton_ = nullptr;
  OvButton* closeButton_ = nullptr;
  platform::ui::Widget* light_ = nullptr;
  platform::ui::Widget* diamondIcon_ = nullptr;
  OvText* diamondText_ = nullptr;
  OvCard* prizeCard_ = nullptr;
};
