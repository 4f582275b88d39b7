#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// A widget of a layout file, written for a test: `LayoutBuilder("Button", "Ok").size(80, 40).set("titleText", "OK")`.
// json() gives the file's text in the layout reader's schema.
class LayoutBuilder {
 public:
  // An empty type writes none.
  explicit LayoutBuilder(std::string type, std::string name = "") {
    if (!type.empty()) set("type", type);
    if (!name.empty()) set("name", name);
  }

  LayoutBuilder& set(const std::string& key, const std::string& text) { return raw(key, quote(text)); }
  LayoutBuilder& set(const std::string& key, const char* text) { return set(key, std::string(text)); }
  LayoutBuilder& set(const std::string& key, int number) { return raw(key, std::to_string(number)); }
  LayoutBuilder& set(const std::string& key, double number) { return raw(key, write(number)); }
  LayoutBuilder& set(const std::string& key, bool flag) { return raw(key, flag ? "true" : "false"); }
  LayoutBuilder& setNumbers(const std::string& key, std::initializer_list<double> numbers) {
    std::string array = "[";
    for (const double number : numbers) array += (array.size() > 1 ? "," : "") + write(number);
    return raw(key, array + "]");
  }
  // A value written as it is, for the cases a test builds by hand (a field of the wrong kind). A field set again takes
  // the new value: the reader would keep the first of two fields of one name.
  LayoutBuilder& raw(const std::string& key, std::string json) {
    for (auto& [name, value] : fields_) {
      if (name == key) {
        value = std::move(json);
        return *this;
      }
    }
    fields_.emplace_back(key, std::move(json));
    return *this;
  }

  LayoutBuilder& size(double width, double height) { return setNumbers("size", {width, height}); }
  LayoutBuilder& position(double x, double y) { return setNumbers("position", {x, y}); }
  LayoutBuilder& anchor(double x, double y) { return setNumbers("anchor", {x, y}); }
  LayoutBuilder& touch(bool enabled = true) { return set("touchEnabled", enabled); }
  LayoutBuilder& child(LayoutBuilder child) {
    children_.push_back(std::move(child));
    return *this;
  }

  std::string json() const {
    std::string text = "{";
    for (const auto& [key, value] : fields_) text += (text.size() > 1 ? "," : "") + quote(key) + ":" + value;
    if (!children_.empty()) {
      text += std::string(text.size() > 1 ? "," : "") + "\"children\":[";
      for (std::size_t i = 0; i < children_.size(); ++i) text += (i ? "," : "") + children_[i].json();
      text += "]";
    }
    return text + "}";
  }

 private:
  static std::string write(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", number);
    return text;
  }

  static std::string quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
      if (c == '"' || c == '\\') {
        quoted += '\\';
        quoted += c;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", c);
        quoted += escape;
      } else {
        quoted += c;
      }
    }
    return quoted + "\"";
  }

  std::vector<std::pair<std::string, std::string>> fields_;
  std::vector<LayoutBuilder> children_;
};
