#include "KitTest.h"
#include "kit/ItemView.h"
#include "kit/OvText.h"
#include "kit/RGBALayout.h"
#include "kit/UIAnimatedText.h"
#include "support/client/Probe.h"

namespace {

using platform::Ref;

// Notes the name of the node it is handed.
class NodeProbe : public platform::Object {
 public:
  explicit NodeProbe(Texts& events) : events_(events) {}
  NodeAnimatedText::Callback callback() { return {this, &NodeProbe::onNode}; }

 private:
  void onNode(platform::Object* node) { events_.push_back("done " + static_cast<platform::Node*>(node)->getName()); }

  Texts& events_;
};

class AnimatedTextTest : public KitTest {
 protected:
  Ref<Probe> done = Probe::create(events, "done");
};

TEST_F(AnimatedTextTest, AFloatingTextRisesFadesAndGoes) {
  useTexts({{"UI_KEY_GAIN", "+5 gold"}});
  OvAnimatedText* texts = OvAnimatedText::create();
  root()->addChild(texts);
  texts->show("UI_KEY_GAIN", {100, 100}, {0, 255, 0}, 28, animated_text::kRise | animated_text::kFade, done->plain());
  ASSERT_EQ(texts->getChildren().size(), 1u);
  auto* text = dynamic_cast<OvText*>(texts->getChildren().back().get());
  ASSERT_NE(text, nullptr);
  const Ref<OvText> kept{text};
  EXPECT_EQ(text->getText(), "+5 gold");
  EXPECT_EQ(text->getFontSize(), 28);
  step();
  step(0.5f);
  EXPECT_EQ(text->getPosition(), (platform::Point{100, 125}));
  EXPECT_EQ(text->getOpacity(), 127);
  EXPECT_EQ(takeEvents(), Texts());
  step(0.5f);
  EXPECT_EQ(takeEvents(), Texts{"done"});
  EXPECT_EQ(text->getParent(), nullptr);
  EXPECT_EQ(texts->getLiveCount(), 0);
}

TEST_F(AnimatedTextTest, OnlyTheChosenMovesAreMade) {
  OvAnimatedText* texts = OvAnimatedText::create();
  root()->addChild(texts);
  texts->show("a", {0, 0}, {}, 20, animated_text::kRise);
  texts->show("b", {0, 0}, {}, 20, animated_text::kFade);
  const Ref<platform::Node> rising{texts->getChildren()[0]};
  const Ref<platform::Node> fading{texts->getChildren()[1]};
  step();
  step(0.5f);
  EXPECT_EQ(rising->getOpacity(), 255);
  EXPECT_EQ(rising->getPosition(), (platform::Point{0, 25}));
  EXPECT_EQ(fading->getPosition(), (platform::Point{0, 0}));
  EXPECT_LT(fading->getOpacity(), 255);
}

TEST_F(AnimatedTextTest, ClearRemovesTextsStillMovingAndTheyNeverCallBack) {
  OvAnimatedText* texts = OvAnimatedText::create();
  root()->addChild(texts);
  texts->show("a", {0, 0}, {}, 20, animated_text::kRise, done->plain());
  step(0.5f);
  texts->clear();
  EXPECT_EQ(texts->getChildren().size(), 0u);
  step(2);
  EXPECT_EQ(takeEvents(), Texts());
}

TEST_F(AnimatedTextTest, AnIconAndItsTextRiseAndFadeAsOneRow) {
  configure({{"itemIconResource", "icon%d.png"}}, {});
  writeImage("icon5.png", 30, 40);
  OvAnimatedTextWithIcon* texts = OvAnimatedTextWithIcon::create();
  root()->addChild(texts);
  texts->show("x12", {100, 200}, {0, 255, 0}, 28, 5, animated_text::kRise | animated_text::kFade, done->plain());
  ASSERT_EQ(texts->getChildren().size(), 1u);
  const Ref<RGBALayout> row{dynamic_cast<RGBALayout*>(texts->getChildren()[0].get())};
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->getChildren().size(), 2u);
  auto* icon = dynamic_cast<ItemIcon*>(row->getChildren()[0].get());
  auto* text = dynamic_cast<OvText*>(row->getChildren()[1].get());
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(icon->getTextureFile(), "icon5.png");
  EXPECT_EQ(text->getText(), "x12");
  EXPECT_EQ(text->getColor(), (platform::Color{0, 255, 0}));
  EXPECT_EQ(text->getFontSize(), 28);
  const platform::Size textSize = text->getSize();
  EXPECT_EQ(row->getSize(), (platform::Size{30 + textSize.width, std::max(40.f, textSize.height)}));
  EXPECT_EQ(row->getPosition(), (platform::Point{100, 200}));

  step();
  step(0.5f);
  EXPECT_EQ(row->getPosition(), (platform::Point{100, 225}));
  EXPECT_EQ(icon->getOpacity(), 127) << "the row's fade reaches its parts";
  EXPECT_EQ(text->getOpacity(), 127);
  EXPECT_EQ(icon->getPosition().x, 0);
  EXPECT_EQ(text->getPosition().x, 30) << "the text follows the icon";
  step(0.5f);
  EXPECT_EQ(takeEvents(), Texts{"done"});
  EXPECT_EQ(row->getParent(), nullptr);
  EXPECT_EQ(texts->getLiveCount(), 0);
}

TEST_F(AnimatedTextTest, ANodeTextTakesItsOwnTimeAndHandsItselfToTheCallback) {
  auto* board = NodeAnimatedText::create();
  root()->addChild(board);
  auto* note = platform::Node::create();
  note->setName("note");
  const Ref<NodeProbe> probe{platform::make<NodeProbe>(events)};
  board->addText(note, animated_text::kRise | animated_text::kFade, probe->callback(), 0.5f);
  step();
  step(0.25f);
  EXPECT_EQ(note->getPosition(), (platform::Point{0, 25}));
  step(0.25f);
  EXPECT_EQ(takeEvents(), Texts{"done note"});
  EXPECT_EQ(board->getLiveCount(), 0);
  EXPECT_TRUE(board->getChildren().empty());
}

}  // namespace
