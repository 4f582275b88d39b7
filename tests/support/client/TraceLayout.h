/*
 * Builds the JSON text of one 640x960 layout and returns it; the battle-type panel is put together
 * first, then added to the root as its last child.
 */
#pragma once

#include <string>

#include "support/client/LayoutBuilder.h"

// The trace panel's layout file, with the nine battle-type buttons tagged 101 to 109; its input placeholder shows
// kTraceInputImage, which a test writes beside it.
inline constexpr char kTraceInputImage[] = "input.png";

inline std::string traceLayout() {
  const auto button = [](const std::string& name, double x, double y) {
    return LayoutBuilder("Button", name).set("ignoreSize", false).size(100, 50).position(x, y).touch();
  };
  const auto label = [](const std::string& name) { return LayoutBuilder("Label", name).size(300, 40); };
  // A named copy, since the loop below adds to it; child(types) copies it again, so buttons added
  // after that call would be missing from the text.
  LayoutBuilder types = LayoutBuilder("Layout", "BTypeChoosePanel").size(640, 200).position(0, 700).touch();
  types.set("visible", false).set("zOrder", 10);
  // i = 1 gives "Btype1" at x 60 with tag 101, i = 9 "Btype9" at x 540 with tag 109.
  for (int i = 1; i <= 9; ++i) types.child(button("Btype" + std::to_string(i), 60.0 * i, 50).set("tag", 100 + i));
  return LayoutBuilder("Layout", "trace")
      .size(640, 960)
      .child(button("CloseBtn", 520, 880))
      .child(LayoutBuilder("Widget", "List").size(600, 600).position(20, 200))
      .child(button("PrePageBtn", 20, 100))
      .child(button("NextPageBtn", 140, 100))
      .child(label("PageTF").position(260, 100))
      .child(LayoutBuilder("ImageView", "Input").set("texture", kTraceInputImage).position(20, 20))
      .child(button("SubmitBtn", 340, 10))
      .child(label("IMEITF").position(20, 880))
      .child(types)
      .json();
}
