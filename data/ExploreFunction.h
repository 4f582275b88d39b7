#pragma once

#include <string>
#include <vector>

#include "app/base/BindableVO.h"
#include "data/BaseFunction.h"
#include "platform/Containers.h"
#include "platform/Singleton.h"

inline constexpr char kNewChapterOpenNotification[] = "newChapterOpenNotification";
inline constexpr char kNewPointOpenNotification[] = "newPointOpenNotification";
inline constexpr char kSecretPointInfoChangedNotification[] = "secretPointInfoChangedNotification";

// A campaign point. Its id is chapter × 100 + point number; star bits hold one bit per star condition.
class SmallPoint : public BindableVO {
 public:
  static constexpr int kAllStars = 7;

  static SmallPoint* create(int id);
  static int getAPCost() { return 6; }

  virtual int getStar() const { return star_; }
  virtual void setStar(int bits) { star_ = bits; }
  virtual bool getHasWin() const { return hasWin_; }
  // Fires "hasWin" on change.
  virtual void setHasWin(bool won);
  virtual int getPID() const { return id_; }
  virtual void setPID(int id);
  virtual int getChapter() const { return chapter_; }
  virtual int getSmallPoint() const { return point_; }

  std::string getPIDString() const;
  // The last of campaign order, or the last of its chapter.
  bool isLastSmallPoint() const;

  bool open = false;
  SmallPoint* next = nullptr;  // in campaign order; not owned
  // The stage panel played its before-battle drama since the game started; never stored.
  bool dramaShown = false;

 private:
  int star_ = 0;
  bool hasWin_ = false;
  int id_ = 0;
  int chapter_ = 0;
  int point_ = 0;
};

// A campaign chapter with its points and its hidden chapter.
class ChapterVO : public BindableVO {
 public:
  static ChapterVO* create(int number);

  virtual long getIsHiddenPointPass() const { return hiddenPass_; }
  virtual void setIsHiddenPointPass(long passed);
  virtual long getLastTrainingTime() const { return lastTrainingTime_; }
  virtual void setLastTrainingTime(long time);
  virtual bool getIsHiddenPointOpen() const { return hiddenOpen_; }
  virtual void setIsHiddenPointOpen(bool open);
  virtual bool getHaveHeroBeHired() const { return heroHired_; }
  virtual void setHaveHeroBeHired(bool hired);

  // The chapter follows the point: once every point is won its hidden chapter opens.
  void addSmallPoint(SmallPoint* point);
  platform::Array* getPoints() const { return points_.get(); }

  int number = 0;
  bool opened = false;
  // The hidden-chapter panel played its before-battle drama since the game started; never stored.
  bool dramaShown = false;

 private:
  void onPointChanged(const std::string& property);

  platform::Ref<platform::Array> points_{platform::Array::create()};
  long hiddenPass_ = 0;
  long lastTrainingTime_ = 0;
  bool hiddenOpen_ = false;
  bool heroHired_ = false;
};

// Campaign progress.
class ExploreFunction : public BaseFunction {
 public:
  static constexpr int kPointsCountedForStars = 10;

  static ExploreFunction* getInstance() { return platform::Singleton<ExploreFunction>::get(); }

  void InitData(const rapidjson::Value& data) override;

  // From 1; null outside.
  ChapterVO* getChapterInfo(int chapter) const;
  int GetTotalBigPointNumber() const { return chapters_->count(); }
  // A point from 1, or counted from the end when negative (-1 the last).
  SmallPoint* getSmallPointInfo(int chapter, int point) const;
  SmallPoint* getSmallPointInfo(int id) const { return getSmallPointInfo(id / 100, id % 100); }
  platform::Array* getOpenChapterList() const;
  int GetOpenChapterNumber() const;
  bool CanOpenBigPoint(int) const { return true; }
  // The next point to play; null when every point is won.
  SmallPoint* getCurrentPoint() const { return current_; }

  // After a won campaign battle. False when the point was already won or is the last.
  bool FinishPoint(int id, int starBits);
  int getTotalStarOfBigPoint(int chapter) const;
  bool hasGotAllStars(int chapter) const;
  platform::Dictionary* getFinishedPoints() const;
  platform::Array* getFinishedPointsInfo() const;
  int getLatest3StarPID() const;
  bool havePassedChapter(int chapter) const;
  int getTheLastPassedHideChapter() const;

  void setSecretPointInfo(int id, int endTime);
  int getSecretPointID() const { return secretID_; }
  int getSecretPointEndTime() const { return secretEndTime_; }

 private:
  friend class platform::Singleton<ExploreFunction>;
  ExploreFunction() = default;

  SmallPoint* firstPoint() const;

  SmallPoint* current_ = nullptr;
  platform::Ref<platform::Array> chapters_{platform::Array::create()};
  int secretID_ = 0;
  int secretEndTime_ = 0;
};
