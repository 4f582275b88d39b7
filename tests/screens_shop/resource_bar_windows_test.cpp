// The resource bars' buttons open the shop's own windows (mining, top-up, energy purchase) through the shop's panel
// factory and the popup manager, and a second tap closes them.

#include <functional>
#include <string>
#include <vector>

#include "app/PopupManager.h"
#include "kit/OvButton.h"
#include "kit/ResourceBar1.h"
#include "kit/ResourceBar2.h"
#include "kit/ResourceBar3.h"
#include "kit/ResourceBar4.h"
#include "screens/shop/BuyAPPanel.h"
#include "screens/shop/ChargeLayer.h"
#include "screens/shop/MiningPanel.h"
#include "tests/screens_shop/ShopScreenTest.h"

namespace {

// The bars are built from layouts written here, so a button name in the table of cases has to
// match a name given to that bar in SetUp.
class BarWindowsTest : public ShopScreenTest {
 protected:
  void SetUp() override {
    ShopScreenTest::SetUp();
    // Builds one bar from the names of its labels and buttons. The step is added before a button
    // is placed, so the first sits at x 150, the second at 300 and the third at 450; at 60 wide
    // they stay apart, and a touch on one cannot land on its neighbour.
    const auto bar = [](const std::vector<std::string>& texts, const std::vector<std::string>& buttons) {
      LayoutBuilder layout("Layout", "bar");
      layout.size(640, 80).child(LayoutBuilder("ImageView", "Meterial4Icon")).child(LayoutBuilder("Label", "APTimer"));
      for (const std::string& text : texts) layout.child(LayoutBuilder("Label", text));
      double x = 0;
      for (const std::string& name : buttons) {
        layout.child(LayoutBuilder("Button", name).set("ignoreSize", false).size(60, 40).position(x += 150, 0).touch());
      }
      return layout;
    };
    writeLayout(ResourceBar1::kLayoutFile,
                bar({"GoldTF", "SpiritTF", "Material4TF", "Material5TF"}, {"GetGoldButton", "GetMeterialButton"}));
    writeLayout(ResourceBar2::kLayoutFile,
                bar({"GoldTF", "DiamondTF", "APTF"}, {"GetGoldButton", "GetDiamondButton", "GetAPButton"}));
    writeLayout(ResourceBar3::kLayoutFile, bar({"GoldTF"}, {"GetGoldButton"}));
    writeLayout(ResourceBar4::kLayoutFile, bar({"DiamondTF", "SpiritTF", "Material4TF", "Material5TF"},
                                               {"GetDiamondButton", "GetMeterialButton"}));
  }

  template <class Window>
  static bool is(OvPanel* panel) {
    // The cast gives null for a panel of another class and for a null pointer alike, so both count
    // as no match. One plain function per window class lets the table below hold them as pointers
    // of a single type.
    return dynamic_cast<Window*>(panel) != nullptr;
  }
};

TEST_F(BarWindowsTest, EachBarButtonOpensTheShopsWindowAndASecondTapClosesIt) {
  loginShopper();
  using Create = std::function<ResourceBarWidget*(platform::ui::Widget*)>;
  const Create bar1 = [](platform::ui::Widget* p) { return ResourceBar1::create(p); };
  const Create bar2 = [](platform::ui::Widget* p) { return ResourceBar2::create(p); };
  const Create bar3 = [](platform::ui::Widget* p) { return ResourceBar3::create(p); };
  const Create bar4 = [](platform::ui::Widget* p) { return ResourceBar4::create(p); };
  struct Case {
    const char* name;
    Create create;
    const char* button;
    int queue;
    bool (*isWindow)(OvPanel*);
    const char* code;  // what the window asks for as it opens
  };
  const Case cases[] = {
      {"gold of ResourceBar2", bar2, "GetGoldButton", kPanelMining, &is<MiningPanel>, "33000"},
      {"diamonds of ResourceBar2", bar2, "GetDiamondButton", kPanelCharge, &is<ChargeLayer>, "24004"},
      {"energy of ResourceBar2", bar2, "GetAPButton", kPanelBuyAP, &is<BuyAPPanel>, ""},
      {"gold of ResourceBar1", bar1, "GetGoldButton", kPanelMining, &is<MiningPanel>, "33000"},
      {"gold of ResourceBar3", bar3, "GetGoldButton", kPanelMining, &is<MiningPanel>, "33000"},
      {"diamonds of ResourceBar4", bar4, "GetDiamondButton", kPanelCharge, &is<ChargeLayer>, "24004"},
  };
  PopupManager* popups = PopupManager::getInstance();
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Queued before the tap, since the mining window joins the scene only when its info has been
    // answered, and its parent is checked further down.
    server.queueAnswer("33000", R"([{"o":33000,"status":0,"leftTimes":2,"price":20}])");
    auto* placeholder = platform::ui::Widget::create();
    placeholder->setPosition({0, 880});
    root()->addChild(placeholder, 5000);
    ResourceBarWidget* bar = row.create(placeholder);
    ASSERT_NE(bar, nullptr);
    // Counted before the tap: several rows ask for the same code, so the wait is for one request
    // more than the earlier rows left, not for one of theirs.
    const std::size_t asked = server.requestsWith(row.code).size();
    touchWidget(bar->getButton(row.button));
    // A row that names no code has no request to wait for; its window must be up straight after
    // the tap.
    if (*row.code) {
      ASSERT_TRUE(awaitRequest(row.code, asked + 1));
    }
    OvPanel* window = popups->getShowingPanel(row.queue);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(row.isWindow(window));
    EXPECT_EQ(window->getParent(), root());

    // The same button again while the window is up: its queue must be empty afterwards, and no
    // other queue may be left active.
    touchWidget(bar->getButton(row.button));
    EXPECT_EQ(popups->getShowingPanel(row.queue), nullptr);
    EXPECT_FALSE(popups->hasActiveQueue());
    // The popup manager is shared by the rows, so a row clears up after itself: pending work runs
    // out, the bar leaves the spot where the next row puts its own, and the logged queries and
    // messages are dropped.
    settle();
    bar->removeFromParent();
    takeQueries();
    takeShownByEnvelope();
  }
}

}  // namespace
