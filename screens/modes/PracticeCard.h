#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PageView.h"
#include "screens/guide/GuideComponent.h"

class CardVO;
class OvButton;
class OvCard;
class OvList;
class OvPageList;
class OvText;
class OvTimer;
class UILoadingBarProxy;

// A card of the practice chooser: thumbnail, name, level, EXP within the level and the check box that picks it.
class pcChooseCardList : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "__ChooseCardList.json";
  static constexpr char kClickEvent[] = "clickList";

  static pcChooseCardList* create() { return platform::makeInitialized<pcChooseCardList>(); }

  bool init() override;
  void setData(platform::Object* card) override;
  void setCheckBoxStatus(bool on);
  void onCheckBoxClick(platform::Object* sender, platform::ui::CheckBoxEventType event);

  CardVO* getCard() const;
  platform::ui::CheckBox* getCheckBox() const { return checkBox_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  OvCard* card_ = nullptr;
  OvText* name_ = nullptr;
  OvText* level_ = nullptr;
  UILoadingBarProxy* expBar_ = nullptr;
  platform::ui::CheckBox* checkBox_ = nullptr;
};

// Cards first of the current team, then by card type, star, quality and level, highest first, then by template id.
bool chooseCard_cardCompare(const CardVO* a, const CardVO* b);

// The practice chooser of a passed hidden chapter: the cards that may practise; choosing one opens PracticeCard.
class pcChooseCard : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_ChooseCard.json";

  static pcChooseCard* create() { return platform::makeInitialized<pcChooseCard>(); }
  ~pcChooseCard() override;

  bool init() override;
  void initPanel() override;
  void setChapter(int chapter) { chapter_ = chapter; }
  int getChapter() const { return chapter_; }
  // Every owned card but those at the player's level and materials and gold cards (card types 2 and 4), sorted.
  void rebuildList();
  void onClickList(OvListItemRender* cell);
  void onClickClose(platform::Object* sender, platform::ui::TouchEventType event);
  pcChooseCardList* getListItemByCID(const std::string& templateId) const;
  void insertItemToFirst(CardVO* card);
  void guideProcess(GuideData* step) override;

  OvList* getList() const { return list_; }

 protected:
  void onEnter() override;
  void onFirstShow() override;

 private:
  int chapter_ = 0;
  OvList* list_ = nullptr;
  OvButton* closeButton_ = nullptr;
};

// A page of the practice chapters; it only wears its layout.
class PracticeCardLIR : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_PracticeCardLIR.json";

  static PracticeCardLIR* create() { return platform::makeInitialized<PracticeCardLIR>(); }
  bool init() override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }
};

// A chosen card practising in one of the passed hidden chapters (17007): the chapter's EXP gain, the bars before and
// after, the cool-down, and the paid skip of a running cool-down.
class PracticeCard : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_PracticeCard.json";
  static constexpr char kRequestCode[] = "17007";
  static constexpr int kCoolingDownStatus = 2;

  static PracticeCard* create() { return platform::makeInitialized<PracticeCard>(); }
  ~PracticeCard() override;

  bool init() override;
  void initPanel() override;
  void setData(pcChooseCardList* cell, pcChooseCard* chooser, int chapter);
  void refresh(platform::Object* sender, platform::ui::PageViewEventType event);
  int getCurrentChapter() const;
  void onClickPractice(platform::Object* sender, platform::ui::TouchEventType event);
  void forceIn(int button, platform::Object* data);
  void onPracticepResponse(const rapidjson::Value& answer, const std::string& query);
  void onExpBarOverflow();
  void onClickClose(platform::Object* sender, platform::ui::TouchEventType event);
  void guideProcess(GuideData* step) override;

  CardVO* getCard() const;
  UILoadingBarProxy* getExpBar() const { return expBar_; }
  UILoadingBarProxy* getPreviewBar() const { return previewBar_; }
  int getShownLevel() const { return shownLevel_; }
  OvPageList* getPageList() const { return pageList_; }

 protected:
  void onFirstShow() override;

 private:
  OvCard* card_ = nullptr;
  OvText* level_ = nullptr;
  OvText* expGain_ = nullptr;
  platform::ui::Widget* levelUp_ = nullptr;
  OvText* title_ = nullptr;
  OvTimer* timer_ = nullptr;
  platform::ui::Widget* effectHolder_ = nullptr;
  OvButton* closeButton_ = nullptr;
  OvButton* practiceButton_ = nullptr;
  UILoadingBarProxy* expBar_ = nullptr;
  UILoadingBarProxy* previewBar_ = nullptr;
  platform::Ref<pcChooseCardList> cell_;
  platform::Weak<pcChooseCard> chooser_;
  OvPageList* pageList_ = nullptr;
  int pendingExp_ = -1;
  int shownLevel_ = 0;
};
