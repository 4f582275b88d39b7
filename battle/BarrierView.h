#pragma once

#include "battle/SkillViews.h"
#include "data/BarrierVO.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Widget.h"

// A barrier on the board.
class BarrierView : public platform::Sprite {
 public:
  static BarrierView* create();

  virtual BarrierVO* getVO() const { return barrier_; }
  virtual void setVO(BarrierVO* barrier);
  void setGridPosition(int column, int row);
  // It blocks its cell and can be destroyed.
  bool canAttack() const { return barrier_ && barrier_->isblock && barrier_->hp >= 0; }
  bool canBeAttacked() const { return canAttack(); }
  void changeView();
  // One hit: one HP less, the picture following while some is left.
  void getHurt();
  // Plays the animation over the barrier and reports the end as a finished unit.
  void playAnimate(const std::string& name);
  bool hasBeenTouched(platform::Point cell) const;

 private:
  void onPlayOver();

  platform::Ref<BarrierVO> barrier_;
  platform::Ref<SkillView> skillView_;
};

// The information popup of a barrier.
class BarrierIntroduce : public platform::Node {
 public:
  static BarrierIntroduce* create();
  bool init();

  void setBarrier(BarrierVO* barrier);
  platform::ui::Widget* getLayout() const { return layout_; }

 private:
  platform::Ref<platform::ui::Widget> layout_;
};
