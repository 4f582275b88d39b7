#pragma once

#include <memory>
#include <string>

class ActionResult;
class Battle;

class IBattleInitializer {
 public:
  virtual ~IBattleInitializer() = default;

  // An empty battle.
  virtual std::unique_ptr<Battle> Initialize() const = 0;
  // The battle the server describes; its cards' entry effects go into `result`. Throws std::logic_error when the text
  // is missing, empty or not a JSON object.
  virtual std::unique_ptr<Battle> InitializeFromJson(const std::string& text, ActionResult* result) const = 0;
  virtual std::unique_ptr<Battle> InitializeFromData(const char* text, ActionResult* result) const = 0;
};

class BattleInitializer final : public IBattleInitializer {
 public:
  static const BattleInitializer* Instance();

  std::unique_ptr<Battle> Initialize() const override;
  std::unique_ptr<Battle> InitializeFromJson(const std::string& text, ActionResult* result) const override;
  std::unique_ptr<Battle> InitializeFromData(const char* text, ActionResult* result) const override;
};
