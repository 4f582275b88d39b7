/*
 * Keeps the player's campaign progress as chapters holding points, with all points also linked
 * through next across chapter borders. InitData builds both from the tables, then walks the links
 * to mark what the server reports as won. current_ is the point reached so far, and null stands
 * for a campaign with nothing left. FinishPoint moves it one link onward and tells the guide and
 * the notification listeners, while the queries on finished points follow the links from the first
 * point up to the first one not won.
 */
#include "data/ExploreFunction.h"

#include <rapidjson/document.h>

#include <bit>
#include <climits>

#include "app/base/GameUtils.h"
#include "data/ModelHooks.h"
#include "data/tables/DataManager.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"

namespace {

void post(const char* name, platform::Object* payload) {
  platform::NotificationCenter::getInstance()->postNotification(name, payload);
}

// Chapters of the chapter table, and of the campaign table should it name more: no point may go missing.
int chapterCount() {
  DataManager* data = DataManager::getInstance();
  // Counting stops at the first missing number, so rows after a gap do not add to it.
  int rows = 0;
  while (data->getChapterInfo(rows + 1)) ++rows;
  return std::max(rows, data->getChapterNum());
}

}  // namespace

SmallPoint* SmallPoint::create(int id) {
  auto* point = platform::make<SmallPoint>();
  point->setPID(id);
  return point;
}

// Notifies only on a real change; the owning chapter listens and re-evaluates its hidden point
// each time.
void SmallPoint::setHasWin(bool won) {
  if (won == hasWin_) return;
  hasWin_ = won;
  excutePropertyChange("hasWin");
}

void SmallPoint::setPID(int id) {
  id_ = id;
  // The id packs both numbers: 305 is chapter 3, point 5, shown as "3-5".
  chapter_ = id / 100;
  point_ = id % 100;
}

std::string SmallPoint::getPIDString() const { return platform::format("%d-%d", chapter_, point_); }

// The links run on into the next chapter, so a change of chapter marks the end as much as a
// missing successor does.
bool SmallPoint::isLastSmallPoint() const { return !next || next->getChapter() != chapter_; }

ChapterVO* ChapterVO::create(int number) {
  auto* chapter = platform::make<ChapterVO>();
  chapter->number = number;
  return chapter;
}

void ChapterVO::setIsHiddenPointPass(long passed) {
  if (passed == hiddenPass_) return;
  hiddenPass_ = passed;
  excutePropertyChange("isHiddenPointPass");
}

void ChapterVO::setLastTrainingTime(long time) {
  if (time == lastTrainingTime_) return;
  lastTrainingTime_ = time;
  excutePropertyChange("lastTrainingTime");
}

void ChapterVO::setIsHiddenPointOpen(bool open) {
  if (open == hiddenOpen_) return;
  hiddenOpen_ = open;
  excutePropertyChange("isHiddenPointOpen");
}

void ChapterVO::setHaveHeroBeHired(bool hired) {
  if (hired == heroHired_) return;
  heroHired_ = hired;
  excutePropertyChange("haveHeroBeHired");
}

void ChapterVO::addSmallPoint(SmallPoint* point) {
  points_->add(point);
  // Registered before any win is set, so the chapter's hidden point opens by itself while InitData
  // marks the points.
  point->addPropertyChangeListener({this, &ChapterVO::onPointChanged});
}

void ChapterVO::onPointChanged(const std::string& property) {
  if (property != "hasWin") return;
  bool allWon = true;
  for (const auto& point : *points_) allWon = allWon && static_cast<SmallPoint*>(point.get())->getHasWin();
  setIsHiddenPointOpen(allWon);
  // Any change of a win also clears the hidden point's pass, so a pass has to be set after the
  // points' wins.
  setIsHiddenPointPass(0);
}

void ExploreFunction::InitData(const rapidjson::Value& data) {
  DataManager* tables = DataManager::getInstance();
  chapters_ = platform::Array::create();
  // Cleared with the old list, whose point it referred to.
  current_ = nullptr;
  SmallPoint* previous = nullptr;
  const int chapters = chapterCount();
  for (int number = 1; number <= chapters; ++number) {
    ChapterVO* chapter = ChapterVO::create(number);
    chapters_->add(chapter);
    for (int i = 1; i <= tables->getPointNumOfChapter(number); ++i) {
      // A point is found by its id's chapter. One whose id names another chapter (a row without "passID", or a table
      // whose chapters are not numbered 1 to n) could not be found, and its chapter might not exist: left out.
      const int id = tables->getSmallPointInfo(number, i)->passID;
      if (id / 100 != number) {
        platform::logError("ExploreFunction: campaign point %d is not of chapter %d, left out", id, number);
        continue;
      }
      SmallPoint* point = SmallPoint::create(id);
      chapter->addSmallPoint(point);
      // Left-out points never enter the chain, and the first point of a chapter follows the last
      // one of the chapter before.
      if (previous) previous->next = point;
      previous = point;
    }
  }

  const rapidjson::Value& explore = GameUtils::SafeGetValue(data, "explore");
  const std::vector<int> lastPass = GameUtils::SafeGetVector(GameUtils::SafeGetValue(data, "lastPass"));
  const int lastID = lastPass.empty() ? 0 : lastPass[0];
  rapidjson::SizeType visited = 0;
  // Points before lastID are open and won, lastID itself is open and becomes current_, and those
  // behind it stay closed. If no point has that id, the walk runs to the end and current_ stays
  // null.
  for (SmallPoint* point = firstPoint(); point; point = point->next) {
    point->open = true;
    if (ChapterVO* chapter = getChapterInfo(point->getChapter())) chapter->opened = true;
    // The entries follow the order of the walk, across chapters; when the list is shorter, the
    // remaining points keep their stars.
    if (explore.IsArray() && visited < explore.Size()) {
      point->setStar(GameUtils::binaryToDecimal(GameUtils::SafeGetInt(explore[visited]), true));
    }
    ++visited;
    if (point->getPID() == lastID) {
      // The second value says whether the last point was won; without it the point counts as not
      // won.
      point->setHasWin(lastPass.size() > 1 && lastPass[1] > 0);
      current_ = point;
      break;
    }
    point->setHasWin(true);
  }

  // Has to come after the walk above, because every win set there resets the chapter's pass to 0.
  const rapidjson::Value& hidden = GameUtils::SafeGetValue(data, "hidden");
  if (hidden.IsArray()) {
    for (const rapidjson::Value& entry : hidden.GetArray()) {
      const std::vector<int> values = GameUtils::SafeGetVector(entry);
      // Missing values read as 0. An entry without a chapter thus asks for chapter 0, which does
      // not exist, and is logged and skipped.
      const auto at = [&](std::size_t i) { return i < values.size() ? values[i] : 0; };
      ChapterVO* chapter = getChapterInfo(at(0));
      if (!chapter) {
        platform::logError("Warning!the hidden property has invalid data!!");
        continue;
      }
      chapter->setIsHiddenPointPass(at(2) == 1);
      chapter->setLastTrainingTime(at(3));
      chapter->setHaveHeroBeHired(at(4) == 1);
    }
  }
  secretID_ = GameUtils::SafeGetInt(GameUtils::SafeGetValue(data, "secretID"));
  secretEndTime_ = GameUtils::SafeGetInt(GameUtils::SafeGetValue(data, "secretDeadTime"));
}

// Chapters can be empty, so the first point need not be in chapter 1.
SmallPoint* ExploreFunction::firstPoint() const {
  for (const auto& chapter : *chapters_) {
    platform::Array* points = static_cast<ChapterVO*>(chapter.get())->getPoints();
    if (!points->empty()) return points->at<SmallPoint>(0);
  }
  return nullptr;
}

ChapterVO* ExploreFunction::getChapterInfo(int chapter) const {
  return chapter >= 1 && chapter <= chapters_->count() ? chapters_->at<ChapterVO>(chapter - 1) : nullptr;
}

SmallPoint* ExploreFunction::getSmallPointInfo(int chapter, int point) const {
  const ChapterVO* found = getChapterInfo(chapter);
  if (!found) return nullptr;
  platform::Array* points = found->getPoints();
  // Positive numbers count from 1, negative ones from the end: in a chapter of five points, 1 is
  // index 0 and -1 is index 4. 0 and numbers beyond either end give null.
  const int index = point < 0 ? points->count() + point : point - 1;
  return index >= 0 && index < points->count() ? points->at<SmallPoint>(index) : nullptr;
}

platform::Array* ExploreFunction::getOpenChapterList() const {
  platform::Array* open = platform::Array::create();
  for (const auto& chapter : *chapters_) {
    if (static_cast<ChapterVO*>(chapter.get())->opened) open->add(chapter.get());
  }
  return open;
}

// Counts the unbroken run of open chapters from the first; getOpenChapterList also includes open
// ones behind a closed one.
int ExploreFunction::GetOpenChapterNumber() const {
  int count = 0;
  while (count < chapters_->count() && chapters_->at<ChapterVO>(count)->opened) ++count;
  return count;
}

// True only when a first win opened a following point. Replaying a won point still replaces its
// stars, then stops.
bool ExploreFunction::FinishPoint(int id, int starBits) {
  SmallPoint* point = getSmallPointInfo(id);
  if (!point) return false;
  point->setStar(starBits);
  if (point->getHasWin()) return false;
  point->setHasWin(true);
  SmallPoint* next = point->next;
  if (!next) {
    current_ = nullptr;
    return false;
  }
  if (next->getChapter() != point->getChapter() && CanOpenBigPoint(next->getChapter())) {
    if (ChapterVO* chapter = getChapterInfo(next->getChapter())) {
      chapter->opened = true;
      // Posted before current_ moves on, so listeners still find the finished point there.
      post(kNewChapterOpenNotification, chapter);
    }
  }
  // The point opens whether or not its chapter did. Both fields are set before the guide and the
  // listeners run, so these see the new state.
  next->open = true;
  current_ = next;
  if (ModelHooks::guide) ModelHooks::guide->triggerGuide(kGuideTriggerPointFinished, id);
  post(kNewPointOpenNotification, nullptr);
  return true;
}

int ExploreFunction::getTotalStarOfBigPoint(int chapter) const {
  int stars = 0;
  for (int i = 1; i <= kPointsCountedForStars; ++i) {
    // Stars are bits, one each: values 5 (binary 101) and 7 (binary 111) add up to 2 + 3 = 5
    // stars.
    if (const SmallPoint* point = getSmallPointInfo(chapter, i))
      stars += std::popcount(static_cast<unsigned>(point->getStar()));
  }
  return stars;
}

bool ExploreFunction::hasGotAllStars(int chapter) const {
  const ChapterVO* found = getChapterInfo(chapter);
  return found && getTotalStarOfBigPoint(chapter) == 3 * found->getPoints()->count();
}

// One dictionary holds two kinds of key: point ids, which start at 100, and plain chapter numbers
// for passed hidden points. 203 is a point of chapter 2, and 2 its hidden point; they stay apart
// while chapter numbers are below 100.
platform::Dictionary* ExploreFunction::getFinishedPoints() const {
  platform::Dictionary* finished = platform::Dictionary::create();
  for (SmallPoint* point = firstPoint(); point && point->getHasWin(); point = point->next) {
    finished->set(point->getPID(), platform::Boolean::create(true));
  }
  for (const auto& chapter : *chapters_) {
    const auto* found = static_cast<ChapterVO*>(chapter.get());
    if (found->getIsHiddenPointPass()) finished->set(found->number, platform::Boolean::create(true));
  }
  return finished;
}

platform::Array* ExploreFunction::getFinishedPointsInfo() const {
  platform::Array* finished = platform::Array::create();
  for (SmallPoint* point = firstPoint(); point && point->getHasWin(); point = point->next) finished->add(point);
  return finished;
}

// Later matches replace earlier ones, so the furthest such point wins; 0 means none.
int ExploreFunction::getLatest3StarPID() const {
  int latest = 0;
  for (SmallPoint* point = firstPoint(); point && point->getHasWin(); point = point->next) {
    if (point->getStar() == SmallPoint::kAllStars) latest = point->getPID();
  }
  return latest;
}

bool ExploreFunction::havePassedChapter(int chapter) const { return !current_ || chapter < current_->getChapter(); }

int ExploreFunction::getTheLastPassedHideChapter() const {
  // With the campaign finished, the last chapter row is the answer, without a look at its hidden
  // point. Otherwise the search goes back from the current chapter.
  if (!current_) {
    int rows = 0;
    while (DataManager::getInstance()->getChapterInfo(rows + 1)) ++rows;
    return rows;
  }
  for (int number = current_->getChapter(); number >= 1; --number) {
    const ChapterVO* chapter = getChapterInfo(number);
    if (chapter && chapter->getIsHiddenPointPass()) return number;
  }
  return 0;
}

void ExploreFunction::setSecretPointInfo(int id, int endTime) {
  // Kept because the changes below depend on both the old and the new id; id 0 stands for no
  // secret point.
  const int old = secretID_;
  secretID_ = id;
  secretEndTime_ = endTime;
  GuideTriggers* guide = ModelHooks::guide;
  if (guide && guide->isGuideSetUp()) {
    if (old == 0 && id != 0) guide->triggerGuide(kGuideTriggerSecretPoint, INT_MAX);
    if (old != 0 && id == 0) guide->finishSectionTriggeredBy(kGuideTriggerSecretPoint);
  }
  // 1 means a point appeared, 2 that it went, 0 anything else: going from id 5 to id 8 sends 0.
  const int change = old != 0 && id == 0 ? 2 : old == 0 && id != 0 ? 1 : 0;
  post(kSecretPointInfoChangedNotification, platform::Integer::create(change));
}
