/*
 * Checks how drama lines are read from XML and how the dialog view plays them. The fixture writes
 * the portraits, the name table and a layout with a left and a right side, then logs a player in.
 * The loader turns the XML into a list sorted by seq with names, portraits and sides filled in,
 * and the view shows one line at a time, going on at a touch. The finish callback must be set
 * before the list is handed over, because a list with nothing to play calls it at once.
 */
#include "data/DramaVO.h"
#include "kit/RGBALayout.h"
#include "platform/ui/ImageView.h"
#include "screens/guide/DialogView.h"
#include "support/client/Probe.h"
#include "support/screen/ScreenFixture.h"

namespace {

class DialogViewTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // A portrait's file name is made in two steps: config.plist turns "Elder" into "elder", and
    // the "role_%s.png" pattern turns that into "role_elder.png". The player's portrait comes from
    // the two player settings instead, "hero" for the male player logged in below.
    configure({{"dramaResourceFolder", "drama"},
               {"dialogRolePic", "role_%s.png"},
               {"dialogPlayerPicMale", "hero"},
               {"dialogPlayerPicFemale", "heroine"}});
    useTexts({{"maleName", "Sir"}, {"femaleName", "Lady"}});
    writePropertyList("drama/config.plist", {{"Elder", "elder"}});
    for (const char* picture : {"role_elder.png", "role_hero.png", "head.png"}) writeImage(picture, 80, 80);
    LayoutBuilder layout = LayoutBuilder("Layout", "NPCDialog").size(640, 300);
    // Both sides have children of the same names, so a child must be looked up within its side and
    // not in the whole view.
    for (const char* side : {"LeftContainer", "RightContainer"}) {
      layout.child(LayoutBuilder("Layout", side)
                       .size(640, 300)
                       .child(LayoutBuilder("ImageView", "HeadIcon").set("texture", "head.png").position(60, 150))
                       .child(LayoutBuilder("Layout", "BG").size(500, 200))
                       .child(LayoutBuilder("Label", "NameTF").size(200, 40))
                       .child(LayoutBuilder("Label", "ContentTF").size(400, 100))
                       .child(LayoutBuilder("Widget", "NPCDialogArrow").size(20, 20)));
    }
    writeLayout("NPCDialog.json", layout);
    loginFromFixture();  // a male player named Aria
    show(OvLayer::create());
  }

  platform::Array* drama(const std::string& lines) { return DramaLoader::parseDrama("<d>" + lines + "</d>"); }

  // What the view shows: "left|right name: content".
  static std::string shown(DialogView* view) {
    // Right is assumed whenever the left side is hidden, so the result means something only while
    // a line is showing.
    const bool left = view->getLeftContainer()->isVisible();
    RGBALayout* side = left ? view->getLeftContainer() : view->getRightContainer();
    return std::string(left ? "left " : "right ") + side->getChild<platform::ui::Label>("NameTF")->getText() + ": " +
           side->getChild<platform::ui::Label>("ContentTF")->getText();
  }
};

TEST_F(DialogViewTest, ReadsTheLinesInSeqOrderWithPortraits) {
  // The lines are written out of order, 3, 1, 2, and must come back as 1, 2, 3. The name "player"
  // becomes the player's own, and "#" the form of address for their sex.
  platform::Array* lines = drama(R"(<l seq="3" name="Elder" content="Go"/><l seq="1" name="player" content="I am #"/>
                                    <l seq="2" name="Stranger" content="Who?"/>)");
  ASSERT_EQ(lines->count(), 3);
  const auto* first = lines->at<DramaVO>(0);
  EXPECT_EQ(first->name, "Aria");
  EXPECT_EQ(first->content, "I am Sir");
  EXPECT_EQ(first->portrait, "hero");
  EXPECT_TRUE(first->playerSide);
  EXPECT_EQ(lines->at<DramaVO>(1)->name, "Stranger");
  // A name that is missing from config.plist keeps its text and gets an empty portrait.
  EXPECT_EQ(lines->at<DramaVO>(1)->portrait, "");
  EXPECT_FALSE(lines->at<DramaVO>(1)->playerSide);
  EXPECT_EQ(lines->at<DramaVO>(2)->seq, 3);
}

TEST_F(DialogViewTest, RefusesADramaIdThatIsNoPlainName) {
  writeResource("drama/7.xml", R"(<d><l seq="1" name="Elder" content="Hi"/></d>)");
  // Reading "7" first shows that the drama is there, so the null below comes from the form of the
  // id.
  EXPECT_NE(DramaLoader::getDrama("7"), nullptr);
  EXPECT_EQ(DramaLoader::getDrama("../7"), nullptr);
  EXPECT_EQ(takeProblems(), Texts{"DramaLoader: the drama id ../7 is not a plain name"});
}

TEST_F(DialogViewTest, PlaysEveryLineOneTouchEachThenCallsBackOnce) {
  const platform::Ref<Probe> probe = Probe::create(events, "finished");
  DialogView* view = DialogView::create();
  ASSERT_NE(view, nullptr);
  root()->addChild(view);
  view->setFinishCallback(probe->plain());
  view->setDramaList(
      drama(R"(<l seq="2" name="player" content="Hello #"/><l seq="1" name="Elder" content="Welcome"/>)"));
  EXPECT_EQ(shown(view), "left Elder: Welcome");
  EXPECT_TRUE(view->isBusy());
  // The text is already set when the line enters, but stays hidden until the entry is over.
  EXPECT_FALSE(view->getLeftContainer()->getChildByName("ContentTF")->isVisible());

  touch("DialogView");  // during the entry: ignored
  // Ten steps of 0.05 s make half a second, enough for the entry to end.
  for (int i = 0; i < 10; ++i) step(0.05f);
  EXPECT_EQ(shown(view), "left Elder: Welcome");
  EXPECT_FALSE(view->isBusy());
  EXPECT_TRUE(view->getLeftContainer()->getChildByName("ContentTF")->isVisible());

  touch("DialogView");
  for (int i = 0; i < 10; ++i) step(0.05f);
  EXPECT_EQ(shown(view), "right Aria: Hello Sir");
  EXPECT_EQ(view->getRightContainer()->getChild<platform::ui::ImageView>("HeadIcon")->getTextureFile(),
            "role_hero.png");
  // Showing the last line does not finish the drama; it takes one more touch.
  EXPECT_EQ(takeEvents(), Texts());

  touch("DialogView");
  EXPECT_EQ(takeEvents(), Texts{"finished"});
  // The view has removed itself, so it is looked up by name and the old pointer is no longer used.
  EXPECT_EQ(root()->getChildByName("DialogView"), nullptr);
  step();
  EXPECT_EQ(takeEvents(), Texts());
}

TEST_F(DialogViewTest, AMissingDramaEndsAtOnce) {
  const platform::Ref<Probe> probe = Probe::create(events, "finished");
  DialogView* view = DialogView::create();
  root()->addChild(view);
  view->setFinishCallback(probe->plain());
  view->setDramaList(DramaLoader::getDrama("absent"));
  EXPECT_EQ(takeEvents(), Texts{"finished"});
  EXPECT_EQ(root()->getChildByName("DialogView"), nullptr);
  const Texts problems = takeProblems();
  // The loader's message is compared in full; of the second problem just its presence is checked.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "DramaLoader: drama/absent.xml cannot be read");
}

}  // namespace
