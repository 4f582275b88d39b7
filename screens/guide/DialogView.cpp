/*
 * Loads story dialogs from XML and plays them line by line in one of two speech boxes. DramaLoader
 * turns a file into a sorted array of DramaVO; DialogView takes lines off the front of its array
 * until none is left, then removes itself and calls back. A line runs from playNextDialog through
 * setDialog to onLineShown, and a touch starts the next round. busy_ spans the animations, so
 * touches in between are ignored, and crtContainer_ is the box in use.
 */
#include "screens/guide/DialogView.h"

#include <tinyxml2.h>

#include <algorithm>
#include <vector>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/DramaVO.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/tables/DataManager.h"
#include "kit/RGBALayout.h"
#include "platform/Action.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::Widget;
namespace act = platform::action;

namespace {

// Accepts ASCII only, whatever the locale. "story_12" passes; an empty id, "a.b" and "a/b" do not,
// so an id can neither name another folder nor change the extension.
bool isPlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string attribute(const tinyxml2::XMLElement& element, const char* name) {
  const char* value = element.Attribute(name);
  // A missing attribute becomes an empty string, because a std::string must not be built from a
  // null pointer.
  return value ? value : "";
}

}  // namespace

platform::Array* DramaLoader::parseDrama(std::string_view xml) {
  tinyxml2::XMLDocument document;
  document.Parse(xml.data(), xml.size());
  const tinyxml2::XMLElement* root = document.RootElement();
  if (!root) return nullptr;
  const PlayerVO* player = GameModel::getInstance()->getPlayer();
  const bool male = player->gender != 0;
  const std::string hero = OvLanguage::getInstance()->stringFromKey(male ? "maleName" : "femaleName");
  platform::Dictionary* portraits = DataManager::getInstance()->getDramaConfig();
  std::vector<DramaVO*> lines;
  for (const tinyxml2::XMLElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
    DramaVO* line = DramaVO::create();
    const std::string name = attribute(*child, "name");
    line->content = attribute(*child, "content");
    // "#" in a line stands for the hero's name, chosen by the player's gender.
    GameUtils::stringReplace(line->content, "#", hero);
    line->seq = platform::parseInt(attribute(*child, "seq"));
    // The literal name "player" marks the player's own lines: they take the nickname and a
    // portrait by gender, and go to the right-hand box. Other names are looked up in the drama
    // table, and without that table the portrait stays empty.
    if (name == "player") {
      line->name = player->nickname;
      line->portrait =
          DynamicConfig::getInstance()->stringFromKey(male ? "dialogPlayerPicMale" : "dialogPlayerPicFemale");
      line->playerSide = true;
    } else {
      line->name = name;
      line->portrait = portraits ? portraits->getString(name) : "";
    }
    lines.push_back(line);
  }
  // Stable, so lines with equal "seq" keep their file order: 2, 1, 2 plays the 1, then the first
  // 2, then the second.
  std::stable_sort(lines.begin(), lines.end(), [](const DramaVO* a, const DramaVO* b) { return a->seq < b->seq; });
  platform::Array* drama = platform::Array::create();
  for (DramaVO* line : lines) drama->add(line);
  return drama;
}

platform::Array* DramaLoader::getDrama(const std::string& dramaId) {
  if (!isPlainName(dramaId)) {
    platform::logError("DramaLoader: the drama id %s is not a plain name", dramaId);
    return nullptr;
  }
  const std::string path = DynamicConfig::getInstance()->stringFromKey("dramaResourceFolder") + "/" + dramaId + ".xml";
  const auto content = platform::FileUtils::getInstance()->readFile(path);
  if (!content) {
    platform::logError("DramaLoader: %s cannot be read", path);
    return nullptr;
  }
  return parseDrama(*content);
}

bool DialogView::init() {
  if (!Widget::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile("NPCDialog.json");
  if (!layout) return false;
  addChild(layout);
  ignoreContentAdaptWithSize(false);
  setSize(layout->getSize());
  setName("DialogView");
  setTouchEnabled(true);
  addTouchEventListener({this, &DialogView::onDialogClick});
  setZOrder(kZOrder);
  leftContainer_ = RGBALayout::create(layout->requireChild<Widget>("LeftContainer"));
  rightContainer_ = RGBALayout::create(layout->requireChild<Widget>("RightContainer"));
  for (RGBALayout* container : {leftContainer_.get(), rightContainer_.get()}) {
    // Both boxes are required, so setDialog can use either without a check.
    if (!container) return false;
    // The tag stores the head's resting x, cut to a whole number. Its position changes during the
    // slide, so it could not serve as the home position for a later line.
    if (Widget* head = container->getChildByName("HeadIcon")) head->setTag(static_cast<int>(head->getPosition().x));
  }
  return true;
}

void DialogView::setDramaList(platform::Array* lines) {
  platform::require(lines != nullptr, "DialogView::setDramaList the list must not be null");
  dramaList_ = lines;
  // An empty array finishes the dialog inside this call, which is why the parent and the finish
  // callback have to be in place beforehand. The array is shared, not copied, and loses its lines
  // as they are played.
  playNextDialog();
}

// Starts one line's entrance: the head slides in for 0.1 s, the background then grows until 0.3 s,
// and onLineShown reveals the texts and the arrow at that moment. Changing one of these times
// means adjusting the others.
void DialogView::setDialog(const std::string& name, const std::string& content, const std::string& portrait,
                           bool left) {
  busy_ = true;
  crtContainer_ = left ? leftContainer_.get() : rightContainer_.get();
  (left ? rightContainer_ : leftContainer_)->setVisible(false);
  RGBALayout* container = crtContainer_;
  auto* nameText = container->getChild<platform::ui::Label>("NameTF");
  auto* contentText = container->getChild<platform::ui::Label>("ContentTF");
  Widget* arrow = container->getChildByName("NPCDialogArrow");
  auto* head = container->getChild<platform::ui::ImageView>("HeadIcon");
  Widget* background = container->getChildByName("BG");
  if (nameText) nameText->setText(name);
  if (contentText) contentText->setText(content);
  // With an empty portrait the head keeps the texture it has.
  if (head && !portrait.empty()) {
    // The pattern is the configuration's; the portrait is only its argument.
    head->loadTexture(platform::format(DynamicConfig::getInstance()->stringFromKey("dialogRolePic"), portrait));
  }
  // Ends what is left of the box's previous sequence before its state is reset. The full opacity
  // is needed because the touch that led here has faded the box out.
  container->stopAllActions();
  container->setVisible(true);
  container->setOpacity(255);
  for (Widget* part : {static_cast<Widget*>(nameText), static_cast<Widget*>(contentText), arrow}) {
    if (part) part->setVisible(false);
  }
  if (head) {
    const float homeX = static_cast<float>(head->getTag());
    head->stopAllActions();
    // The head comes from its own side: with home x 120 it starts at 20 on the left and at 220 on
    // the right.
    head->setPositionX(left ? homeX - kHeadSlide : homeX + kHeadSlide);
    head->runAction(act::moveTo(0.1f, {homeX, head->getPosition().y}));
  }
  if (background) {
    background->stopAllActions();
    background->setScale(0);
    background->runAction(act::sequence({act::delay(0.1f), act::easeBackOut(act::scaleTo(0.2f, 1))}));
  }
  container->runAction(act::sequence({act::delay(0.3f), act::call({this, &DialogView::onLineShown})}));
}

void DialogView::onLineShown() {
  if (!crtContainer_) return;
  for (const char* name : {"NameTF", "ContentTF", "NPCDialogArrow"}) {
    if (Widget* part = crtContainer_->getChildByName(name)) part->setVisible(true);
  }
  // Touches count again only from here, once the whole line can be read.
  busy_ = false;
}

void DialogView::onDialogClick(platform::Object*, platform::ui::TouchEventType type) {
  if (type != platform::ui::TouchEventType::kEnded || busy_) return;
  if (dramaList_ && !dramaList_->empty()) {
    // Set before the fade, so a second touch during its 0.1 s cannot skip a line. setDialog keeps
    // it set until the next line is shown.
    busy_ = true;
    crtContainer_->runAction(act::sequence({act::fadeOut(0.1f), act::call({this, &DialogView::playNextDialog})}));
  } else {
    playNextDialog();
  }
}

void DialogView::playNextDialog() {
  if (!dramaList_ || dramaList_->empty()) {
    // Without a parent the dialog has already ended or was never added, so the callback does not
    // run, and it cannot run twice for one ending.
    if (getParent()) {
      // Leaving the parent may release the last other reference, and finishCallback_ is a member
      // that is still needed after that.
      const platform::Ref<DialogView> keep{this};
      removeFromParent();
      finishCallback_();
    }
    return;
  }
  // Holds the line after it leaves the array, since its strings are passed on by reference.
  const platform::Ref<DramaVO> line{dramaList_->at<DramaVO>(0)};
  dramaList_->removeAt(0);
  if (line) setDialog(line->name, line->content, line->portrait, !line->playerSide);
}
