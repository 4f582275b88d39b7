#pragma once

#include "platform/Node.h"

// The older, node-only star row: stars from "starIconFile", each overlapping the one before by 5 points.
class StarBar : public platform::Node {
 public:
  static StarBar* create(int stars);

  // Lays the row out anew; the content size becomes (the row's width, a star's height).
  void setStar(int stars);
  int getStar() const { return stars_; }

 private:
  int stars_ = 0;
};
