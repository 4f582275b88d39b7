/*
 * Tries out the screen fixture with a small screen made for it. SetUp writes the layout, logs a
 * player in and shows the screen; a touch on its button sends a request, and the queued answer
 * runs through the screen's handler into the player and back to the label. The tests then read the
 * outcome: queries sent, view codes posted, gold, label text and what the envelope showed.
 */
#include "kit/OvButton.h"
#include "support/screen/ScreenFixture.h"

namespace {

// A screen of the tests' own: its button asks the server for gold, and the answer adds it to the player and shows
// the new total.
class GoldScreen : public OvLayer {
 public:
  static GoldScreen* create() { return platform::makeInitialized<GoldScreen>(nullptr); }

  using OvLayer::init;
  bool init(platform::Object* data) override {
    if (!OvLayer::init(data)) return false;
    // The layout file must exist before the screen is created. Without it init returns false and
    // no screen comes of it.
    platform::ui::Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile("_gold.json");
    if (!layout) return false;
    addWidget(layout);
    layout->getChildByName("BuyBtn")->addTouchEventListener({this, &GoldScreen::onBuy});
    return true;
  }

 private:
  void onBuy(platform::Object*, platform::ui::TouchEventType type) {
    // The listener gets each phase of the touch. Only a release on the button buys; a release
    // outside arrives as cancelled and ends here.
    if (type != platform::ui::TouchEventType::kEnded) return;
    network_->send("24006", "o=24006&id=7", {this, &GoldScreen::onAnswer});
  }
  void onAnswer(const rapidjson::Value& json, const std::string&) {
    // An answer is an array of objects, and the one whose "o" is 24006 belongs to this request.
    const rapidjson::Value& answer = GameUtils::GetOInJson(json, 24006);
    const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
    if (status != 0) {
      // A status other than 0 leaves the player and the label alone and hands the error to the
      // envelope.
      GameNetWork::getEnvelopeUi()->errorWarning("24006", status);
      return;
    }
    PlayerVO* player = GameModel::getInstance()->getPlayer();
    // The answer carries the gold gained, not the total: 1000 and an answer of 30 make 1030, which
    // is what the label then shows.
    player->AddGold(GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "gold")));
    getRootWidget()->getChild<platform::ui::Label>("GoldTF")->setText(std::to_string(player->getGold()));
  }

  platform::Ref<GameNetWork> network_{platform::make<GameNetWork>()};
};

class ScreenFixtureTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Written before GoldScreen::create, which reads it in init.
    writeLayout(
        "_gold.json",
        LayoutBuilder("Layout", "GoldScreen")
            .size(640, 960)
            .child(LayoutBuilder("Button", "BuyBtn").set("ignoreSize", false).size(100, 50).position(100, 100).touch())
            .child(LayoutBuilder("Label", "GoldTF").size(200, 40).position(300, 100)));
    loginFromFixture();
    show(GoldScreen::create());
  }
};

TEST_F(ScreenFixtureTest, LogsThePlayerInFromTheLoginAnswer) {
  EXPECT_EQ(player()->nickname, "Aria");
  EXPECT_EQ(player()->getGold(), 1000);
  EXPECT_EQ(player()->key, "k-7f3a");
  EXPECT_TRUE(isShown("BuyBtn"));
}

TEST_F(ScreenFixtureTest, ATouchSendsItsRequestAndTheAnswerChangesTheModel) {
  struct Case {
    const char* name;
    std::string answer;
    int gold;
    std::vector<int> codes;
    std::string shown;
    Texts envelope;
  };
  const Case cases[] = {
      {"the answer adds gold", R"([{"o":24006,"status":0,"gold":30}])", 1030, {kViewUpdateGold}, "1030", {}},
      {"a refusal changes nothing", R"([{"o":24006,"status":3}])", 1000, {}, "", {"error 24006 3"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Each row starts from the same state, as the first one leaves 1030 and a filled label behind.
    // The view codes that come from this preparation are taken away before the touch, so that only
    // those of the answer are compared.
    player()->setGold(1000);
    root()->getChild<platform::ui::Label>("GoldTF")->setText("");
    takeViewCodes();
    const Outcome outcome = touchAndAwait("BuyBtn", "24006", row.answer);
    EXPECT_EQ(outcome.queries, Texts{"o=24006&id=7"});
    EXPECT_EQ(outcome.viewCodes, row.codes);
    EXPECT_EQ(player()->getGold(), row.gold);
    EXPECT_EQ(textOf("GoldTF"), row.shown);
    // A request shows as busy and then idle whatever its result; the error of a refusal comes
    // after both.
    Texts envelope{"busy", "idle"};
    envelope.insert(envelope.end(), row.envelope.begin(), row.envelope.end());
    EXPECT_EQ(takeShownByEnvelope(), envelope);
  }
}

TEST_F(ScreenFixtureTest, AReleaseOutsideTheButtonSendsNothing) {
  // The touch begins on the button and is released away from it, so the screen gets no ended
  // event.
  drag("BuyBtn", 300, 300);
  settle();
  EXPECT_EQ(takeQueries(), Texts());
  EXPECT_EQ(player()->getGold(), 1000);
}

}  // namespace
