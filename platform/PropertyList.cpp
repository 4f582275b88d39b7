/*
 * Turns an XML property list into nested containers. readPropertyList loads the text, protects its
 * blank strings, parses it and hands the root dictionary element to readDictionary. From there
 * readDictionary, readArray and readValue call one another down the tree. Parse errors are checked
 * once, before that descent starts.
 */
#include "platform/PropertyList.h"

#include <tinyxml2.h>

#include <string_view>

#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace platform {
namespace {

using tinyxml2::XMLElement;

Object* readValue(const XMLElement& element);

// With a string_view on one side, == compares characters; two plain char pointers would compare
// addresses.
bool isNamed(const XMLElement& element, std::string_view name) { return element.Name() == name; }

// The XML parser drops a text made of nothing but blanks, which in a language file is a text like any other.
std::string protectBlankStrings(std::string xml) {
  constexpr std::string_view kOpen = "<string>";
  for (std::size_t at = 0; (at = xml.find(kOpen, at)) != std::string::npos;) {
    at += kOpen.size();
    const std::size_t end = xml.find_first_not_of(" \t\r\n", at);
    // When end equals at, the string is empty or starts with a visible character, and the parser
    // needs no help with it.
    if (end != at && end != std::string::npos && xml.compare(end, 9, "</string>") == 0) {
      // The closing mark goes in first: inserting at the earlier position would shift end.
      xml.insert(end, "]]>").insert(at, "<![CDATA[");
    }
  }
  return xml;
}

// Comments and CDATA sections cut a text into several nodes.
std::string textOf(const XMLElement& element) {
  std::string text;
  for (const auto* node = element.FirstChild(); node; node = node->NextSibling()) {
    if (node->ToText()) text += node->Value();
  }
  return text;
}

Dictionary* readDictionary(const XMLElement& element) {
  Dictionary* dictionary = Dictionary::create();
  for (const auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
    const XMLElement* value = key->NextSiblingElement();
    // A key directly followed by another key has no value and is left out.
    if (value && !isNamed(*value, "key")) dictionary->set(textOf(*key), readValue(*value));
  }
  return dictionary;
}

Array* readArray(const XMLElement& element) {
  Array* array = Array::create();
  for (const auto* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
    array->add(readValue(*item));
  }
  return array;
}

// The parser limits the nesting depth, and with it this recursion.
Object* readValue(const XMLElement& element) {
  if (isNamed(element, "dict")) return readDictionary(element);
  if (isNamed(element, "array")) return readArray(element);
  // A boolean is told by its element name; it has no text for textOf to collect.
  if (isNamed(element, "true") || isNamed(element, "false")) return String::create(element.Name());
  return String::create(textOf(element));
}

}  // namespace

Dictionary* readPropertyList(const std::string& file) {
  const auto content = FileUtils::getInstance()->readFile(file);
  if (!content) return Dictionary::create();

  tinyxml2::XMLDocument document;
  const std::string xml = protectBlankStrings(*content);
  document.Parse(xml.data(), xml.size());
  // The handle carries null through each step, so a missing element at either level ends as a null
  // root.
  const XMLElement* root =
      tinyxml2::XMLConstHandle(document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
  if (root && !document.Error()) return readDictionary(*root);
  logError("%s is not a property list with a dictionary", file);
  return Dictionary::create();
}

}  // namespace platform
