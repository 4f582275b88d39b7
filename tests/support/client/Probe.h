#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/Text.h"

// A callback target that notes each call as "name" or "name argument" and then runs `then`.
class Probe : public platform::Object {
 public:
  static platform::Ref<Probe> create(std::vector<std::string>& events, std::string name) {
    const platform::Ref<Probe> probe{new Probe(events, std::move(name))};
    probe->release();  // Not pooled, so a test can destroy it on the spot.
    return probe;
  }

  platform::Callback<void()> plain() { return {this, &Probe::onPlain}; }
  platform::Callback<void(float)> tick() { return {this, &Probe::onTick}; }
  platform::Callback<void(int)> number() { return {this, &Probe::onNumber}; }
  platform::Callback<void(const std::string&)> text() { return {this, &Probe::onText}; }
  // Notes the payload when it is a String.
  platform::Callback<void(platform::Object*)> object() { return {this, &Probe::onObject}; }

  std::function<void()> then;

 private:
  Probe(std::vector<std::string>& events, std::string name) : events_(events), name_(std::move(name)) {}

  void onPlain() { onText(""); }
  void onTick(float seconds) { onText(platform::format("%g", seconds)); }
  void onNumber(int value) { onText(std::to_string(value)); }
  void onObject(platform::Object* payload) {
    const auto* string = dynamic_cast<platform::String*>(payload);
    onText(string ? string->getValue() : "");
  }
  void onText(const std::string& argument) {
    events_.push_back(argument.empty() ? name_ : name_ + " " + argument);
    if (then) then();
  }

  std::vector<std::string>& events_;
  std::string name_;
};
