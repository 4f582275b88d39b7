/*
 * Turns the guide XML into tutorial sections and decides whether a section's trigger conditions
 * hold. loadGuideInfo reads the configured file and hands its text to parseGuideInfo, which builds
 * a section from each child of the root, with its conditions and sorted steps, and stores it by
 * id. The manager later passes a GuideFacts snapshot to isAllConditionFit, which asks
 * isConditionFit about the conditions; neither changes the section.
 */
#include "screens/guide/GuideData.h"

#include <tinyxml2.h>

#include <algorithm>
#include <vector>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Text.h"

using tinyxml2::XMLElement;

GuideSectionTriggerCondition* GuideSectionTriggerCondition::create(int code, int value) {
  auto* condition = platform::make<GuideSectionTriggerCondition>();
  condition->code = code;
  condition->value = value;
  return condition;
}

void GuideSection::addTriggerCondition(int code, int value) {
  triggerConditions->add(GuideSectionTriggerCondition::create(code, value));
}

GuideSectionTriggerCondition* GuideSection::getTriggerCondition(int code) const {
  for (const auto& element : *triggerConditions) {
    auto* condition = static_cast<GuideSectionTriggerCondition*>(element.get());
    if (condition->code == code) return condition;
  }
  return nullptr;
}

// Codes 0, 3, 7, 8, 9, 10 and 11 test the event itself; 1, 2, 5 and 6 test the player's state,
// whichever event asks; an unlisted code fits. With code 2 and value 5, level 5 fits on any event,
// while code 7 with value 5 needs event 7 carrying 5.
bool GuideSection::isConditionFit(int code, int value, const GuideFacts& facts) {
  switch (code) {
    case 0: return facts.event == 0;
    case 1: return facts.finishedPoints.contains(value);
    case 2: return facts.level >= value;
    case 3:
    case 7:
    case 8: return facts.event == code && facts.value == value;
    // The range check comes first because progress can be shorter than a section id: with "01",
    // value 1 fits and value 4 counts as not done.
    case 5: return value >= 0 && value < static_cast<int>(facts.progress.size()) && facts.progress[value] == '1';
    case 6: return facts.secretPoint;
    case 9:
    case 10:
    case 11: return facts.event == code;
    default: return true;
  }
}

bool GuideSection::isAllConditionFit(const GuideFacts& facts) const {
  return std::all_of(triggerConditions->begin(), triggerConditions->end(), [&](const platform::Ref<Object>& element) {
    const auto* condition = static_cast<GuideSectionTriggerCondition*>(element.get());
    return isConditionFit(condition->code, condition->value, facts);
  });
}

namespace {

std::string text(const XMLElement& element, const char* name) {
  // Attribute gives null for a missing attribute, and a std::string must not be built from null.
  const char* value = element.Attribute(name);
  return value ? value : "";
}

int number(const XMLElement& element, const char* name) { return platform::parseInt(text(element, name)); }

GuideData* readStep(const XMLElement& element) {
  GuideData* step = GuideData::create();
  step->sequence = number(element, "sequence");
  step->instanceName = text(element, "instanceName");
  step->subSeq = number(element, "subSeq");
  step->text = text(element, "text");
  step->textPos = number(element, "textPos");
  step->finishImmediately = text(element, "finishImmediately") == "true";
  step->extraData = text(element, "extraData");
  step->lastStep = text(element, "lastStep") == "true";
  step->jumpCondition = text(element, "jumpCondition");
  step->jumpTo = number(element, "jumpTo");
  return step;
}

GuideSection* readSection(const XMLElement& element) {
  GuideSection* section = GuideSection::create();
  section->id = number(element, "id");
  section->skipCondition = number(element, "skipCondition");
  section->skipConditionData = text(element, "skipConditionData");
  section->priority = number(element, "priority");
  const std::vector<std::string> codes = GameUtils::split(text(element, "trigger"), "|");
  const std::vector<std::string> values = GameUtils::split(text(element, "tData"), "|");
  // Codes and values pair up by position, a missing value counting as 0: trigger "0|2" with tData
  // "0|5" makes the conditions (0, 0) and (2, 5), so the section fits event 0 once the level is 5
  // or more.
  for (std::size_t i = 0; i < codes.size(); ++i) {
    section->addTriggerCondition(platform::parseInt(codes[i]), i < values.size() ? platform::parseInt(values[i]) : 0);
  }
  std::vector<GuideData*> steps;
  for (const XMLElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
    steps.push_back(readStep(*child));
  }
  // Steps are later addressed by their position here, not by sequence: sequences 10, 30, 20 end up
  // at indexes 0, 2, 1. Equal sequences keep their file order.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const GuideData* a, const GuideData* b) { return a->sequence < b->sequence; });
  for (GuideData* step : steps) section->steps->add(step);
  return section;
}

}  // namespace

platform::Dictionary* GuideInfoLoader::parseGuideInfo(std::string_view xml) {
  tinyxml2::XMLDocument document;
  // The size is passed along since a string_view need not end in a null character.
  document.Parse(xml.data(), xml.size());
  const XMLElement* root = document.RootElement();
  if (!root) return nullptr;
  platform::Dictionary* sections = platform::Dictionary::create();
  for (const XMLElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
    GuideSection* section = readSection(*child);
    sections->set(section->id, section);
  }
  return sections;
}

platform::Dictionary* GuideInfoLoader::loadGuideInfo() {
  const std::string path = DynamicConfig::getInstance()->stringFromKey("guideInfoXMLPath");
  const auto content = platform::FileUtils::getInstance()->readFile(path);
  if (!content) {
    platform::logError("the guide file %s cannot be read", path);
    return nullptr;
  }
  platform::Dictionary* sections = parseGuideInfo(*content);
  if (!sections) platform::logError("the guide file %s has no root element", path);
  return sections;
}
