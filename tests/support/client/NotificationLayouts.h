/*
 * Builds the JSON text of nine layout files in memory and returns it; nothing is written to disk
 * here, so a caller has to store each content under its file name before a layout reader can load
 * it. Each entry is a tree of LayoutBuilder values that json() turns into text from the root down.
 * child() takes its argument by value, so a child must be complete, with its own children, when it
 * is passed in.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/client/LayoutBuilder.h"

// The layout files of the alert, the toast, the busy indicator and the reward and level-up notifications, with the
// card layouts their cards use, as (file name, content).
inline std::vector<std::pair<std::string, std::string>> notificationLayouts() {
  // Without x and y the button sits at 0, 0 of its parent, as the three alert buttons do in their
  // container.
  const auto button = [](const std::string& name, double x = 0, double y = 0) {
    // The chain yields a reference to a temporary, but the lambda's deduced return type is a plain
    // LayoutBuilder, so the caller gets a copy that outlives it.
    return LayoutBuilder("Button", name).set("ignoreSize", false).size(100, 50).position(x, y).touch();
  };
  const auto label = [](const std::string& name) { return LayoutBuilder("Label", name).size(300, 40); };
  std::string places;
  // Ten "x,y" pairs joined by "|", in two rows of five: i = 0 gives "20,600", i = 4 "500,600", i =
  // 5 "20,400" and i = 9 "500,400". The first pair gets no separator, so the text has no empty
  // part.
  for (int i = 0; i < 10; ++i)
    places += (i ? "|" : "") + std::to_string(20 + 120 * (i % 5)) + "," + (i < 5 ? "600" : "400");
  // The "card" box in the cardGet layout has the size of the 307x385 card layout and is centred in
  // 640x960, rounded down: (640 - 307) / 2 = 166.5 gives 166, (960 - 385) / 2 = 287.5 gives 287.
  return {
      {"_noti_normal.json", LayoutBuilder("Layout", "toast")
                                .size(400, 80)
                                .child(LayoutBuilder("ImageView", "back").size(400, 80))
                                .child(label("ContentTF"))
                                .json()},
      {"_noti_something.json", LayoutBuilder("Layout", "something")
                                   .size(640, 960)
                                   .child(LayoutBuilder("Layout", "back")
                                              .size(500, 400)
                                              .position(70, 280)
                                              .child(label("Title"))
                                              .child(LayoutBuilder("Widget", "List").size(480, 300)))
                                   .json()},
      {"_noti_cardGet.json", LayoutBuilder("Layout", "cardGet")
                                 .size(640, 960)
                                 .child(LayoutBuilder("ImageView", "light"))
                                 .child(LayoutBuilder("Widget", "title1").set("visible", false))
                                 .child(LayoutBuilder("Widget", "title2").set("visible", false))
                                 .child(LayoutBuilder("ImageView", "animate"))
                                 .child(LayoutBuilder("Widget", "card").size(307, 385).position(166, 287))
                                 .json()},
      {"_noti_cardGet10.json", LayoutBuilder("Layout", "cardGet10")
                                   .size(640, 960)
                                   .child(button("Button", 270, 50))
                                   .child(label("zuobiao").set("text", places))
                                   .json()},
      {"_noti_levelUp.json",
       LayoutBuilder("Layout", "levelUp").size(640, 960).child(LayoutBuilder("ImageView", "Title")).json()},
      {"_card95x95.json", LayoutBuilder("Layout", "card").size(95, 95).json()},
      {"_card307x385.json", LayoutBuilder("Layout", "card").size(307, 385).json()},
      {"_com_loadingBar.json",
       LayoutBuilder("Layout", "bar").size(100, 100).child(LayoutBuilder("ImageView", "Animate")).json()},
      {"_alertWindow.json", LayoutBuilder("Layout", "alert")
                                .size(500, 300)
                                .child(LayoutBuilder("Widget", "BtnContainer")
                                           .size(500, 80)
                                           .position(0, 20)
                                           .child(button("AlertYesButton"))
                                           .child(button("AlertNoButton"))
                                           .child(button("AlertCancelButton")))
                                .child(button("CloseBtn", 440, 240))
                                .child(label("ContentTF"))
                                .child(label("TitleTF"))
                                .json()},
  };
}
