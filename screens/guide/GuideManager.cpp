/*
 * Runs the tutorial from game event to shown step. triggerGuide tests the remaining sections
 * against a snapshot of the facts and queues those that fit; the scheduler then starts the first,
 * and nextStep hands each step to the component registered under its instanceName, or pauses until
 * one registers. A finished section leaves table and queue and raises an event of its own, which
 * may queue others. setProgress and then setup come before all this, since setup drops finished
 * sections and creates the queue. The rest shows the mask, pointers and texts that screens ask
 * for, in widgets kept for reuse.
 */
#include "screens/guide/GuideManager.h"

#include <algorithm>

#include "app/OvLayer.h"
#include "app/OvSceneManager.h"
#include "app/SceneTag.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "kit/OvAssetsManager.h"
#include "kit/UIScreenMask.h"
#include "platform/Action.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/Singleton.h"
#include "platform/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "screens/guide/GuideComponent.h"
#include "screens/guide/GuideModel.h"

using platform::Point;
using platform::Rect;
using platform::ui::Widget;
namespace act = platform::action;

namespace {

constexpr float kTextBoxWidth = 215;
constexpr float kTextBoxHeight = 70;
constexpr float kTextBoxFontSize = 24;
constexpr platform::Color kTextBoxColor{249, 237, 97};
constexpr int kTextBoxTag = 1;
constexpr int kIndicatorSpriteTag = 2;

void removeChildByTag(platform::Node* node, int tag) {
  if (platform::Node* child = node->getChildByTag(tag)) node->removeChild(child);
}

// A resource name of the configuration; empty when the key is not configured (an unconfigured key reads as itself).
std::string configuredName(const std::string& key) {
  const std::string value = DynamicConfig::getInstance()->stringFromKey(key);
  return value == key ? "" : value;
}

}  // namespace

std::string GuideManager::displayText(const std::string& text) {
  const std::string translated = OvLanguage::getInstance()->stringFromKey(text);
  return translated.empty() ? text : translated;
}

GuideManager* GuideManager::getInstance() {
  if (!instance_) {
    instance_ = new GuideManager();
    platform::addSingletonDestroyer(&GuideManager::destroyInstance);
  }
  return instance_;
}

void GuideManager::destroyInstance() {
  // instance_ is emptied before the release, so a component destroyed meanwhile finds no manager
  // through getExistingInstance. The object itself lives on while another reference, such as the
  // one in finishCrtSection, holds it.
  if (GuideManager* instance = std::exchange(instance_, nullptr)) instance->release();
}

GuideManager::GuideManager() : ownModel_(std::make_unique<GameGuideModel>()), model_(ownModel_.get()) {
  ModelHooks::guide = this;
  TutorialHooks::set(this);
}

GuideManager::~GuideManager() {
  platform::Director::getInstance()->getScheduler()->unscheduleTarget(this);
  // A new manager may have taken over the hooks before this one is destroyed, as instance_ is
  // already empty by then; its registration must stay.
  if (ModelHooks::guide == this) ModelHooks::guide = nullptr;
  if (TutorialHooks::get() == this) TutorialHooks::set(nullptr);
  for (Widget* visual : {static_cast<Widget*>(screenMask_.get()), clickIndicator_.get(), pointer_.get(),
                         introduce_.get(), moveIndicator_.get(), scrollIndicator_.get()}) {
    if (visual) visual->removeFromParent();
  }
}

void GuideManager::setModel(GuideModel* model) { model_ = model ? model : ownModel_.get(); }

// The progress string is read by position: with "0110", sections 1 and 2 are dropped, and section
// 7, past its end, stays. A null table becomes an empty one, so both sections_ and queue_ exist
// from here on.
void GuideManager::setup(platform::Dictionary* sections) {
  if (setUp_) return;
  setUp_ = true;
  sections_ = sections ? sections : platform::Dictionary::create();
  queue_ = platform::Array::create();
  std::vector<int> done;
  for (const auto& entry : *sections_) {
    const int id = static_cast<GuideSection*>(entry.value.get())->id;
    if (id >= 0 && id < static_cast<int>(progress_.size()) && progress_[id] == '1') done.push_back(id);
  }
  for (const int id : done) sections_->remove(id);
}

void GuideManager::uninstall() {
  if (!setUp_) return;
  setUp_ = false;
  doClear(getCrtComponent());
  destroyInstance();
}

bool GuideManager::haveFinishAllGuide() const {
  const auto finished = std::count(progress_.begin(), progress_.end(), '1');
  return finished >= DynamicConfig::getInstance()->intFromKey("guideSectionNum");
}

// A queued section counts as well, so the answer is already true between a trigger and the delayed
// start.
bool GuideManager::isPlayingGuide() const { return setUp_ && (getCrtSection() || (queue_ && !queue_->empty())); }

// Once a finishing section has left the table, this is null even while playingId_ still names it,
// which lets delayPlayNextSection schedule the next one.
GuideSection* GuideManager::getCrtSection() const {
  return playingId_ >= 0 && sections_ ? sections_->get<GuideSection>(playingId_) : nullptr;
}

GuideData* GuideManager::getCrtStepData() const {
  const GuideSection* section = getCrtSection();
  return section && crtIndex_ >= 0 ? section->getStep(crtIndex_) : nullptr;
}

GuideData* GuideManager::getNextStepData() const {
  const GuideSection* section = getCrtSection();
  return section && nextIndex_ >= 0 ? section->getStep(nextIndex_) : nullptr;
}

GuideComponent* GuideManager::getCrtComponent() const {
  const GuideData* step = getCrtStepData();
  if (!step) return nullptr;
  const auto found = components_.find(step->instanceName);
  return found == components_.end() ? nullptr : found->second;
}

bool GuideManager::isMaskedAreaTouched(Point point) const {
  return maskedArea_ == Rect() || maskedArea_.contains(point);
}

std::vector<int> GuideManager::getQueuedSectionIds() const {
  std::vector<int> ids;
  if (queue_) {
    for (const auto& element : *queue_) ids.push_back(static_cast<GuideSection*>(element.get())->id);
  }
  return ids;
}

bool GuideManager::currentStepFinishesImmediately() const {
  const GuideData* step = getCrtStepData();
  return step && step->finishImmediately;
}

GuideFacts GuideManager::readFacts(int code, int value) {
  GuideFacts facts;
  facts.event = code;
  facts.value = value;
  facts.level = model_->getPlayerLevel();
  facts.finishedPoints = model_->getFinishedPoints();
  facts.secretPoint = model_->hasSecretPoint();
  facts.progress = progress_;
  return facts;
}

void GuideManager::triggerGuide(int code, int value) {
  if (!setUp_) return;
  const GuideFacts facts = readFacts(code, value);
  std::vector<GuideSection*> fitting;
  for (const auto& entry : *sections_) {
    auto* section = static_cast<GuideSection*>(entry.value.get());
    if (section->isAllConditionFit(facts)) fitting.push_back(section);
  }
  for (GuideSection* section : fitting) addTriggeredSection(section);
}

// Lower priority numbers play first, and equal ones keep their order of arrival: a new section of
// priority 2 joining 2 and 5 goes between them. The playing section stays queued until it
// finishes, so a newcomer may be sorted ahead of it without interrupting it.
void GuideManager::addTriggeredSection(GuideSection* section) {
  if (queue_->contains(section)) return;
  std::vector<platform::Ref<GuideSection>> sorted;
  for (const auto& element : *queue_) sorted.emplace_back(static_cast<GuideSection*>(element.get()));
  sorted.emplace_back(section);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a->priority < b->priority; });
  queue_->clear();
  for (GuideSection* queued : sorted) queue_->add(queued);
  delayPlayNextSection();
}

void GuideManager::delayPlayNextSection() {
  if (getCrtSection() || queue_->empty()) return;
  // Starting through the scheduler lets all sections that fit the event be queued and sorted
  // first, and keeps the screens' guideProcess out of the code that raised the event.
  platform::Director::getInstance()->getScheduler()->scheduleOnce({this, &GuideManager::onDelayedPlay}, 0);
}

void GuideManager::onDelayedPlay(float) {
  // A section may have started meanwhile, through a direct play after another one ran out of steps.
  if (!getCrtSection()) playNextTriggeredSection();
}

// The loop passes over sections whose skip rule holds: each is marked done, and its end event may
// add sections that are sorted in before the front is looked at again. An empty queue leaves the
// manager idle.
void GuideManager::playNextTriggeredSection() {
  while (true) {
    if (queue_->empty()) {
      playingId_ = -1;
      crtIndex_ = -1;
      return;
    }
    const platform::Ref<GuideSection> section{queue_->at<GuideSection>(0)};
    playingId_ = section->id;
    if (!shouldSkip(*section)) break;
    // Without a current step finishCrtSection finds no component, so no screen is cleared for a
    // section that was never shown.
    crtIndex_ = -1;
    finishCrtSection(true);
  }
  nextStep(0);
}

// Cases 1, 2, 3 and 5 skip when the model's answer is yes, 4 and 6 when it is no. With
// skipCondition 2 and data "12" the section is passed over if hasWonPoint(12) holds; any other
// code never skips.
bool GuideManager::shouldSkip(const GuideSection& section) {
  const std::string& data = section.skipConditionData;
  switch (section.skipCondition) {
    case 1: return model_->isCurrentTeamContainCard(data);
    case 2: return model_->hasWonPoint(platform::parseInt(data));
    case 3: return model_->isCardPoweredUp(data);
    case 4: return !model_->hasSecretPoint();
    case 5: return model_->haveAnySkillBeLvUped();
    case 6: return !model_->haveTwoOrMoreCard(data);
    default: return false;
  }
}

void GuideManager::nextStep(int index) {
  // Held because leaving a step or guideProcess may finish the section and take it out of table
  // and queue.
  const platform::Ref<GuideSection> section{getCrtSection()};
  if (!section) {
    platform::logError("GuideManager::nextStep there`s no section playing!!");
    return;
  }
  // nextIndex_ outlives a pause and is where resume goes on. From step 2, nextStep(-1) sets 3 and
  // leaves step 2; if paused it stops there, and since crtIndex_ is still 2, asking again gives 3
  // once more. resume then shows step 3.
  nextIndex_ = index >= 0 ? index : crtIndex_ + 1;
  // A step is left once. A screen may advance from inside its own guideProcess (a story that is not there ends at
  // once) and then, seeing the pause the advance ran into, ask again; and a resume asks after the paused step was
  // already left. Leaving it again would save its section twice and clear its screen twice. Showing the current step
  // again (its screen came back) does not leave it.
  if (nextIndex_ >= 1 && crtIndex_ >= 0 && nextIndex_ != crtIndex_ && !crtLeft_) {
    crtLeft_ = true;
    const GuideData* current = getCrtStepData();
    if (current && current->lastStep) onSectionFinish(playingId_);
    doClear(getCrtComponent());
  }
  // The pause is tested only after the step is left, so a finished step is saved and cleared even
  // when its successor has to wait.
  if (isPaused()) return;
  if (nextIndex_ < section->stepCount()) {
    GuideData* step = section->getStep(nextIndex_);
    const auto found = components_.find(step->instanceName);
    if (found != components_.end() && found->second) {
      // Both are set before the call, because guideProcess may itself call nextStep, which must
      // see this step as the current one and not yet left.
      crtIndex_ = nextIndex_;
      crtLeft_ = false;
      found->second->guideProcess(step);
    } else {
      pause(kGuideWaitForComponent);
    }
  } else {
    // The step shown before was cleared on being left; with no current step, finishCrtSection does
    // not clear its screen again.
    crtIndex_ = -1;
    finishCrtSection(false);
  }
}

void GuideManager::doClear(GuideComponent* component) {
  if (!component) return;
  clearVisuals();
  component->guideClear();
}

// Hiding only detaches the widgets, which are kept for the next step. hideIntroduce also stops its
// timer, so an old introduction cannot advance a later step.
void GuideManager::clearVisuals() {
  removeScreenMask();
  hideIntroduce();
  hideClickIndicator();
  hidePointer();
  hideElementMoveIndicator();
  hideScrollIndicator();
  targetWidget_ = nullptr;
}

void GuideManager::onSectionFinish(int id) {
  if (id < 0) return;
  if (id < static_cast<int>(progress_.size())) {
    progress_[id] = '1';
  } else {
    // Fills the gap with '0' up to the id: for id 4, "01" becomes "0100" and then "01001".
    progress_.resize(id, '0');
    progress_ += '1';
  }
  sectionFinishHandler_(id);
}

void GuideManager::removeFromQueue(GuideSection* section) {
  if (section && queue_) queue_->remove(section);
}

// nextStep passes false when the steps run out; the section was then marked in progress_ only if a
// step with lastStep was left. With true it is marked here and no section is started directly: the
// loop in playNextTriggeredSection goes on by itself, and newly queued ones are scheduled.
void GuideManager::finishCrtSection(bool done) {
  if (playingId_ < 0) {
    platform::logError("GuideManager::finishCrtSection no section playing");
    return;
  }
  // guideClear or the finish handler may uninstall the tutorial, which releases the manager; this
  // reference keeps it alive until the method returns.
  const platform::Ref<GuideManager> keep{this};
  const int id = playingId_;
  // Comes before the removal below, since the current component is looked up through the section
  // in the table.
  doClear(getCrtComponent());
  if (const platform::Ref<GuideSection> section{sections_->get<GuideSection>(id)}) {
    removeFromQueue(section);
    sections_->remove(id);
  }
  // The queue may hold the section without the table, after a set-up that dropped it meanwhile.
  for (int i = queue_->count() - 1; i >= 0; --i) {
    if (queue_->at<GuideSection>(i)->id == id) queue_->removeAt(i);
  }
  crtIndex_ = -1;
  if (done) {
    onSectionFinish(id);
    triggerGuide(kGuideTriggerSectionEnded, id);
    playingId_ = -1;
  } else {
    playingId_ = -1;
    triggerGuide(kGuideTriggerSectionEnded, id);
    playNextTriggeredSection();
  }
}

// The section is not marked done and stays in the table, so a later event can queue it again. The
// first two calls look things up through crtIndex_ and playingId_, which are therefore reset after
// them.
void GuideManager::cancelCrtSection() {
  doClear(getCrtComponent());
  removeFromQueue(getCrtSection());
  crtIndex_ = -1;
  playingId_ = -1;
  // A pause left over would stop the next section at nextStep's check.
  pauseTag_ = kGuideNotPaused;
  triggerGuide(kGuideTriggerSectionEnded, kNoValue);
  // Needed for sections that were already queued: the trigger above schedules a start only when it
  // adds one.
  delayPlayNextSection();
}

void GuideManager::eraseSection(int id) {
  if (!setUp_) return;
  if (const platform::Ref<GuideSection> section{sections_->get<GuideSection>(id)}) {
    removeFromQueue(section);
    sections_->remove(id);
  }
}

void GuideManager::finishSectionTriggeredBy(int triggerType) {
  const GuideSection* section = getCrtSection();
  if (setUp_ && section && section->getTriggerCondition(triggerType)) finishCrtSection(true);
}

// The first pause wins: while it lasts, a further call changes neither the tag nor the data, so
// the screen waiting on the first tag can still recognise it.
void GuideManager::pause(int tag, const std::string& data, const std::string& s2, const std::string& s3, int n) {
  if (isPaused()) return;
  pauseTag_ = tag;
  pauseData_ = data;
  pauseData2_ = s2;
  pauseAction = s3;
  pauseStep = n;
}

void GuideManager::resume(int index) {
  if (!isPaused()) return;
  pauseTag_ = kGuideNotPaused;
  nextStep(index >= 0 ? index : nextIndex_);
}

void GuideManager::registerComponent(GuideComponent* component) {
  if (!component) return;
  // A name holds one component at a time: a second is ignored while the first is registered, and a
  // null entry left by unregisterComponent is taken over. The name must stay the same while
  // registered, because unregistering looks the entry up by it.
  GuideComponent*& entry = components_[component->getComponentName()];
  if (!entry) entry = component;
  const GuideData* next = getNextStepData();
  // Only the wait for this very screen ends here; a pause with another tag goes on until its own
  // resume.
  if (setUp_ && pauseTag_ == kGuideWaitForComponent && next && next->instanceName == component->getComponentName()) {
    resume(-1);
  }
}

void GuideManager::unregisterComponent(GuideComponent* component) {
  if (!component) return;
  const auto found = components_.find(component->getComponentName());
  // Only the component registered under the name gives up its entry; a second one of that name never had it.
  if (found == components_.end() || found->second != component) return;
  // Asked while the entry is still filled, since getCrtComponent goes through it.
  if (getCrtComponent() == component) {
    // The screen that shows the step goes: its visuals go with it, and the step waits for the screen to return. The
    // screen is not called: it may be in its destructor. The step is shown again, not left, when the screen returns.
    clearVisuals();
    found->second = nullptr;
    if (crtIndex_ >= 0) {
      nextIndex_ = crtIndex_;
      pause(kGuideWaitForComponent);
    }
    return;
  }
  found->second = nullptr;
}

bool GuideManager::hasComponentRegistered(const std::string& name) const {
  const auto found = components_.find(name);
  return found != components_.end() && found->second;
}

// Null when no parent is given and the hub layer does not exist; the show methods that call this
// then log an error and show nothing.
Widget* GuideManager::guideParent(Widget* parent) const {
  if (parent) return parent;
  OvLayer* hub = OvSceneManager::sharedManager()->getLayer(kSceneMain);
  return hub ? hub->getRootWidget() : nullptr;
}

Rect GuideManager::getTargetAreaInGuideParent(platform::Node* node, Widget* parent) {
  Widget* into = guideParent(parent);
  if (!node) return Rect();
  return GameUtils::getNodeRect(node, into);
}

// The overload follows the pointer's declared type: a widget passed as a Node* is measured as a
// node. A null gives an empty rect, which isMaskedAreaTouched takes as no limit.
Rect GuideManager::getTargetAreaInGuideParent(Widget* widget, Widget* parent) {
  Widget* into = guideParent(parent);
  if (!widget) return Rect();
  return GameUtils::getNodeRect(widget, into);
}

void GuideManager::showScreenMask(Rect rect, Widget* parent) {
  removeScreenMask();
  Widget* into = guideParent(parent);
  if (!into) {
    platform::logError("GuideManager::showScreenMask no parent");
    return;
  }
  if (!screenMask_) {
    screenMask_ = UIScreenMask::create();
    screenMask_->setBGColor({0, 0, 0, 0});
    screenMask_->setBGSize(platform::Director::getInstance()->getDesignSize());
  }
  screenMask_->setPosition({0, 0});
  into->addChild(screenMask_, kGuideZOrder);
  screenMask_->setVisibleArea(rect);
  maskedArea_ = rect;
  maskShowing_ = true;
}

void GuideManager::showScreenMask(Widget* widget, Widget* parent) {
  Widget* into = guideParent(parent);
  showScreenMask(widget && into ? GameUtils::getNodeRect(widget, into) : Rect(), into);
}

void GuideManager::removeScreenMask() {
  if (!maskShowing_) return;
  screenMask_->removeFromParent();
  maskShowing_ = false;
  maskedArea_ = Rect();
}

// The box is returned without a parent and anchored at its lower left corner, the corner
// placeTextBox computes. The caller adds it, and the tag lets the next showing find and replace
// it.
platform::ui::ImageView* GuideManager::makeTextBox(const std::string& text) {
  auto* box = platform::ui::ImageView::create(DynamicConfig::getInstance()->stringFromKey("guideTextBG"));
  box->setAnchorPoint({0, 0});
  box->setTag(kTextBoxTag);
  auto* label = platform::ui::Label::create();
  label->ignoreContentAdaptWithSize(false);
  label->setSize({kTextBoxWidth, kTextBoxHeight});
  label->setTextAreaSize({kTextBoxWidth, kTextBoxHeight});
  label->setFontSize(kTextBoxFontSize);
  label->setColor(kTextBoxColor);
  label->setTextHorizontalAlignment(platform::TextHAlignment::kCenter);
  label->setTextVerticalAlignment(platform::TextVAlignment::kCenter);
  label->setName("GuideText");
  // Shown as it is: a text from the data is never a pattern.
  label->setText(text);
  const platform::Size size = box->getSize();
  label->setPosition({size.width / 2, size.height / 2});
  box->addChild(label);
  return box;
}

// position is relative to the point, since the box becomes a child of the widget placed there.
// With a box 200 wide in a parent 960 wide, a point at x 60 gives left -40, so position.x goes
// from -100 to -60 and the box starts at 0; at x 900 it would end at 1000, so position.x becomes
// -140.
void GuideManager::placeTextBox(Widget* box, Point point, float y, Widget* parent) {
  const platform::Size size = box->getSize();
  Point position{-size.width / 2, y};
  // In the parent's space the box starts at point + position; keep it inside the parent.
  const platform::Size bounds = parent->getSize();
  const float left = point.x + position.x;
  const float bottom = point.y + position.y;
  if (left < 0) {
    position.x -= left;
  } else if (left + size.width > bounds.width) {
    position.x -= left + size.width - bounds.width;
  }
  if (bottom < 0) {
    position.y -= bottom;
  } else if (bottom + size.height > bounds.height) {
    position.y -= bottom + size.height - bounds.height;
  }
  box->setPosition(position);
}

void GuideManager::showClickIndicator(Point point, const std::string& text, int textPos, Widget* parent) {
  hideClickIndicator();
  Widget* into = guideParent(parent);
  if (!into) {
    platform::logError("GuideManager::showClickIndicator no parent");
    return;
  }
  if (!clickIndicator_) {
    clickIndicator_ = Widget::create();
    clickIndicator_->setName("GuideClickIndicator");
    platform::Sprite* sprite = platform::Sprite::create();
    sprite->setTag(kIndicatorSpriteTag);
    clickIndicator_->addChild(sprite);
  }
  removeChildByTag(clickIndicator_, kTextBoxTag);
  auto* sprite = static_cast<platform::Sprite*>(clickIndicator_->getChildByTag(kIndicatorSpriteTag));
  sprite->stopAllActions();
  const std::string first = configuredName("clickIndicatorFile2");
  const std::string loop = configuredName("clickIndicatorFile");
  // The clip under clickIndicatorFile2 comes first, then the one under clickIndicatorFile repeats
  // without end; a key that is not configured drops its part, and without both the sprite runs
  // nothing.
  std::vector<platform::Action*> steps;
  if (!first.empty()) steps.push_back(OvAssetsManager::getAnimation(first));
  if (!loop.empty()) steps.push_back(act::repeatForever(OvAssetsManager::getAnimation(loop)));
  if (!steps.empty()) sprite->runAction(act::sequence(steps));

  if (!text.empty()) {
    platform::ui::ImageView* box = makeTextBox(displayText(text));
    const float height = box->getSize().height;
    // The box's lower edge relative to the point: for a box 100 high, -250 puts its top 150 below
    // the point, 60 lifts it above, and 0 starts it level. placeTextBox may still shift it.
    const float y = textPos == kGuideTextUnder ? -150 - height : textPos == kGuideTextOver ? 60 : 0;
    placeTextBox(box, point, y, into);
    clickIndicator_->addChild(box);
  }
  clickIndicator_->setPosition(point);
  into->addChild(clickIndicator_, kGuideZOrder);
}

void GuideManager::hideClickIndicator() {
  if (clickIndicator_) clickIndicator_->removeFromParent();
}

void GuideManager::showPointer(Point point, const std::string& text, int textPos, Widget* parent) {
  hidePointer();
  Widget* into = guideParent(parent);
  if (!into) {
    platform::logError("GuideManager::showPointer no parent");
    return;
  }
  if (!pointer_) {
    pointer_ = Widget::create();
    pointer_->setName("GuidePointer");
    auto* picture = platform::ui::ImageView::create(DynamicConfig::getInstance()->stringFromKey("guidePointer"));
    picture->setAnchorPoint({0, 1});
    picture->setTag(kIndicatorSpriteTag);
    pointer_->addChild(picture);
  }
  removeChildByTag(pointer_, kTextBoxTag);
  if (!text.empty()) {
    const float pointerHeight = static_cast<Widget*>(pointer_->getChildByTag(kIndicatorSpriteTag))->getSize().height;
    platform::ui::ImageView* box = makeTextBox(displayText(text));
    // The picture hangs down from the point (anchor 0, 1), so a text under it must clear its
    // height: a picture of 80 and a box of 100 give -180.
    const float y = textPos == kGuideTextUnder ? -pointerHeight - box->getSize().height : 0;
    placeTextBox(box, point, y, into);
    pointer_->addChild(box);
  }
  pointer_->setPosition(point);
  into->addChild(pointer_, kGuideZOrder);
}

void GuideManager::hidePointer() {
  if (pointer_) pointer_->removeFromParent();
}

void GuideManager::showIntroduce(const std::string& text, float seconds, Widget* parent) {
  Widget* into = guideParent(parent);
  if (!into) {
    platform::logError("GuideManager::showIntroduce no parent");
    return;
  }
  hideIntroduce();
  const platform::Size window = platform::Director::getInstance()->getDesignSize();
  if (!introduce_) {
    introduce_ = Widget::create();
    introduce_->setName("GuideIntroduce");
    introduce_->setAnchorPoint({0.5f, 0.5f});
    introduce_->setSize(window);
    auto* shade = platform::ui::Layout::create();
    shade->setSize(window);
    shade->setBackGroundColorType(platform::ui::Layout::BackGroundColorType::kSolid);
    shade->setBackGroundColor({0, 0, 0});
    shade->setBackGroundColorOpacity(77);
    introduce_->addChild(shade);
  }
  removeChildByTag(introduce_, kTextBoxTag);
  platform::ui::ImageView* box = makeTextBox(displayText(text));
  const platform::Size size = box->getSize();
  box->setPosition({(window.width - size.width) / 2, (window.height - size.height) / 2});
  introduce_->addChild(box);
  const platform::Size bounds = into->getSize();
  introduce_->setPosition({bounds.width / 2, bounds.height / 2});
  into->addChild(introduce_, kGuideZOrder);
  // With 0 or less no timer runs, and the text stays until something else advances or clears the
  // step.
  if (seconds > 0) {
    platform::Director::getInstance()->getScheduler()->scheduleOnce({this, &GuideManager::onIntroduceTimeUp}, seconds);
  }
}

void GuideManager::onIntroduceTimeUp(float) {
  hideIntroduce();
  nextStep(-1);
}

void GuideManager::hideIntroduce() {
  platform::Director::getInstance()->getScheduler()->unschedule({this, &GuideManager::onIntroduceTimeUp});
  if (introduce_) introduce_->removeFromParent();
}

void GuideManager::showElementMoveIndicator(platform::Sprite* sprite, Point from, Point to, Widget* parent) {
  hideElementMoveIndicator();
  if (!parent || !sprite) {
    platform::logError("GuideManager::showElementMoveIndicator needs a parent and a sprite");
    return;
  }
  if (!moveIndicator_) {
    moveIndicator_ = Widget::create();
    moveIndicator_->setAnchorPoint({0, 0});
  }
  moveIndicator_->removeAllChildren();
  sprite->removeFromParent();
  moveIndicator_->addChild(sprite);
  sprite->setPosition(from);
  sprite->setOpacity(0);
  // One round takes a second: the sprite appears at once, moves for half a second, fades for
  // another half, and returns to its start while invisible, so the jump back is not seen.
  sprite->runAction(act::repeatForever(
      act::sequence({act::fadeTo(0, 255), act::moveTo(0.5f, to), act::fadeOut(0.5f), act::moveTo(0, from)})));
  parent->addChild(moveIndicator_, kGuideZOrder);
}

void GuideManager::hideElementMoveIndicator() {
  if (moveIndicator_) {
    moveIndicator_->removeAllChildren();
    moveIndicator_->removeFromParent();
  }
}

void GuideManager::showScrollIndicator(Point, Point, Widget* parent) {
  hideScrollIndicator();
  if (!parent) {
    platform::logError("GuideManager::showScrollIndicator needs a parent");
    return;
  }
  if (!scrollIndicator_) {
    scrollIndicator_ = platform::ui::LayoutReader::getInstance()->widgetFromFile("_guideScrollIndicator.json");
    // A layout that fails to load leaves scrollIndicator_ null, so the next call tries again; the
    // animation is started only once, right after loading.
    if (!scrollIndicator_) return;
    const std::string animation = configuredName("scrollIndicatorAnimate");
    Widget* indicator = scrollIndicator_->getChildByName("indicator");
    if (indicator && !animation.empty()) {
      indicator->runAction(act::repeatForever(OvAssetsManager::getAnimation(animation)));
    }
  }
  parent->addChild(scrollIndicator_, kGuideZOrder);
}

void GuideManager::hideScrollIndicator() {
  if (scrollIndicator_) scrollIndicator_->removeFromParent();
}
