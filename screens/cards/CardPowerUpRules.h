#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/Geometry.h"

class CardVO;
class GuideData;
class ItemVO;
class OvText;
namespace platform {
class Array;
class Node;
}  // namespace platform
namespace platform::ui {
class Widget;
}

// The rules and small helpers the card power-up screens and the package share: the red points of a card, the
// configured costs, the orders of candidate cards and the effects' frame animations.
namespace card_powerup {

// The "status" of an answer's first element.
int statusOf(const rapidjson::Value& answer);

// A "|"-separated list of integers of the dynamic configuration, and its entry at an index (0 outside the list).
std::vector<int> configInts(const std::string& key);
int configIntAt(const std::string& key, int index);

// The template id of the card that promotes this card's quality: the entry of its race.
std::string qualityMaterialTemplate(const CardVO* card);
// The evolution item (1 or 2) the card's current star consumes: the player's own stack, else the item table's entry;
// null when neither exists. The needed amount, 0 when the template names none; the player's own count.
ItemVO* evolutionItem(const CardVO* card, int which);
int evolutionItemNeed(const CardVO* card, int which);
int evolutionItemOwned(const CardVO* card, int which);

// The three red points of the power-up hub: a quality material is owned and the upgrade is done; a hero below the top
// star owns both evolution items; a hero that can reincarnate has enough other cards of its template.
bool qualityRedPoint(const CardVO* card);
bool starRedPoint(const CardVO* card);
bool reincarnationRedPoint(const CardVO* card);
bool anyRedPoint(const CardVO* card);

// Ascending by reincarnation, star, quality, upgrade, level, then template id text.
bool sortCardVOByReincarnation(const CardVO* a, const CardVO* b);
// Every owned card, in no particular order.
std::vector<CardVO*> ownedCards();

// Plays the configured frame animation once on the widget, then the callback; onLastFrame, when given, runs as the
// animation's last frame comes up. With no animation configured (or no widget) both run on the runner's next frame,
// in that order, so an effect never waits for an animation that is not there.
void playAnimationThen(platform::ui::Widget* widget, const std::string& configKey, platform::Node* runner,
                       const platform::Callback<void()>& then, const platform::Callback<void()>& onLastFrame = {});
// The configured animation's name; "" when the key has no value.
std::string animationName(const std::string& configKey);
// Loops the configured animation on the widget; nothing when none is configured.
void loopAnimation(platform::ui::Widget* widget, const std::string& configKey);

// Touch on the current screen, turned off for the length of an effect.
void setScreenTouch(bool enabled);

// The world position of a widget's centre.
platform::Point centreOf(const platform::ui::Widget* widget);
// The tutorial's screen mask over the widget with the click indicator at the centre of the masked area.
void maskAndIndicate(platform::ui::Widget* target, const GuideData* step);
// The tutorial's static pointer at the widget's centre.
void pointAt(platform::ui::Widget* target, const GuideData* step);

// The card's four ordinary skills on skill views (CardSkillView) and their names (OvText): a locked skill shows the
// star that unlocks it and its name in the disabled colour; a position without a skill is empty.
void showCardSkills(CardVO* card, platform::Array* views, platform::Array* names);

// The text in its normal or its disabled colour.
void showShort(OvText* text, bool isShort);

}  // namespace card_powerup
