#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/Containers.h"

// A trigger condition of a tutorial section: a trigger code (GuideTriggerType) and its value.
class GuideSectionTriggerCondition : public platform::Object {
 public:
  static GuideSectionTriggerCondition* create(int code, int value);

  int code = 0;
  int value = 0;
};

// One step of a tutorial section: which screen shows it (instanceName) and the case that screen shows (subSeq).
class GuideData : public platform::Object {
 public:
  static GuideData* create() { return platform::make<GuideData>(); }

  int sequence = 0;
  std::string instanceName;
  int subSeq = 0;
  std::string text;  // may be a language key
  int textPos = 0;   // guidePosition: 0 under the point, 1 over it, else level with it
  bool finishImmediately = false;
  std::string extraData;
  bool lastStep = false;
  std::string jumpCondition;
  int jumpTo = 0;
};

// What the trigger conditions are tested against.
struct GuideFacts {
  int event = 0;
  int value = 0;
  int level = 0;
  std::set<int> finishedPoints;
  bool secretPoint = false;
  std::string progress;  // '0'/'1' per section id
};

// A tutorial section: its steps in order, its trigger conditions, its skip rule and its queue priority.
class GuideSection : public platform::Object {
 public:
  static GuideSection* create() { return platform::make<GuideSection>(); }

  void addTriggerCondition(int code, int value);
  // The first condition of that code, or null.
  GuideSectionTriggerCondition* getTriggerCondition(int code) const;
  // Every condition fits (so a section without conditions fits any event).
  bool isAllConditionFit(const GuideFacts& facts) const;
  static bool isConditionFit(int code, int value, const GuideFacts& facts);

  int stepCount() const { return steps->count(); }
  GuideData* getStep(int index) const { return steps->at<GuideData>(index); }

  platform::Ref<platform::Array> steps{platform::Array::create()};
  int id = 0;
  int skipCondition = 0;
  std::string skipConditionData;
  int priority = 0;
  platform::Ref<platform::Array> triggerConditions{platform::Array::create()};
};

// The guide XML: the root's children are the sections, theirs the steps, whatever their element names.
class GuideInfoLoader {
 public:
  // The file named by DynamicConfig "guideInfoXMLPath" as a new autoreleased dictionary id -> GuideSection; null when
  // the file is missing or has no root element.
  static platform::Dictionary* loadGuideInfo();
  static platform::Dictionary* parseGuideInfo(std::string_view xml);
};
