#pragma once

#include <string>
#include <vector>

#include "app/OvPanel.h"

class OvText;
namespace platform::ui {
class ImageView;
}

// The popup listing a point's three star conditions, each lit when its star was won. A tap anywhere closes it.
class StarCondition : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_StarCondition.json";

  static StarCondition* create() { return platform::makeInitialized<StarCondition>(); }

  bool init() override;
  void initPanel() override;
  void setData(int chapter, int point, int starMask);
  // [type, value] as the condition's text; an unknown type gives an empty text.
  static std::string makeStringByTypeAndValue(const std::vector<int>& condition);

 private:
  OvText* conditions_[3] = {};
  platform::ui::ImageView* stars_[3] = {};
};
