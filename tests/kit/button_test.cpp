/*
 * Checks how a kit button takes touches, picks its images, changes colour and shows its title.
 * Most tests run a table of cases, in which a small function acts on a new button and the outcome
 * is compared with the row. A button locks itself once it has taken a tap and opens again on the
 * next step, so it matters whether two taps share a frame. Buttons that are tapped are put into
 * the scene, while the others are just held by a Ref.
 */
#include <functional>

#include "KitTest.h"
#include "app/base/OvMusicManager.h"
#include "kit/OvButton.h"

namespace {

using platform::Color;
using platform::Ref;

class ButtonTest : public KitTest {
 protected:
  OvButton* placedButton() {
    OvButton* button = OvButton::create();
    // Turns off sizing by content first, so that the 100 x 40 set next gives the button an area to
    // hit without any image loaded.
    button->ignoreContentAdaptWithSize(false);
    button->setSize({100, 40});
    button->setPosition({320, 480});
    // The button stays in the scene until the caller removes it. Since every button is put in the
    // same spot, tests that make several must do so.
    root()->addChild(button);
    button->addTouchEventListener(recorder->listener());
    return button;
  }

  Ref<TouchRecorder> recorder = TouchRecorder::create(events, "button");
};

TEST_F(ButtonTest, TakesOneTouchPerFrameAndPlaysTheClickForEachOneTaken) {
  // The first tap is taken in every case, and what happens between the taps decides about the
  // second. A refused tap yields neither events nor a click sound. With effects off a tap is still
  // taken, just silently, and making a clone does not open the lock of the original.
  const struct {
    const char* name;
    std::function<void(OvButton*)> between;  // Runs between the two taps.
    Texts events;
    Texts sounds;
  } cases[] = {
      {"same frame", [](OvButton*) {}, {"button began", "button ended"}, {"click.ogg"}},
      {"next frame",
       [](OvButton*) { step(); },
       {"button began", "button ended", "button began", "button ended"},
       {"click.ogg", "click.ogg"}},
      {"effects off",
       [](OvButton*) { OvMusicManager::getInstance()->setEffectEnable(false), step(); },
       {"button began", "button ended", "button began", "button ended"},
       {"click.ogg"}},
      {"clone of a locked button",
       [](OvButton* button) { button->clone(); },
       {"button began", "button ended"},
       {"click.ogg"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The switch belongs to a shared manager, so the case that turns effects off would otherwise
    // silence the ones after it.
    OvMusicManager::getInstance()->setEffectEnable(true);
    OvButton* button = placedButton();
    tap(button);
    c.between(button);
    tap(button);
    EXPECT_EQ(takeEvents(), c.events);
    EXPECT_EQ(effectsHeard(), c.sounds);
    EXPECT_FALSE(button->isFocused()) << "a refused touch leaves the button as it was";
    button->removeFromParent();
    // Leaves the frame of the last taps before the next case starts.
    step();
  }
}

TEST_F(ButtonTest, AClonedLockUnlocksOnTheNextTick) {
  OvButton* button = placedButton();
  tap(button);
  // The copy has no parent to keep it alive, so the Ref does. It also shows that the lock opens on
  // a tick without the button being in the scene.
  const Ref<OvButton> copy{static_cast<OvButton*>(button->clone())};
  EXPECT_TRUE(copy->isClickLocked());
  step();
  EXPECT_FALSE(copy->isClickLocked());
  EXPECT_FALSE(button->isClickLocked());
}

TEST_F(ButtonTest, ChoosesItsImagesByNameAndType) {
  // The type is the number of images looked up by suffix: 2 loads Normal and Pressed and lets the
  // disabled state fall back to Normal. A simple button's name gets a capital only if it starts
  // with an ASCII letter, so "ok" becomes "ButtonOk" while "~ok" and a name starting with a UTF-8
  // sequence keep their bytes.
  const struct {
    const char* name;
    std::function<void(OvButton*)> load;
    // An image left out is replaced by the normal one. A disabled image counts only together with
    // a pressed one: with "n.png", no pressed image and "d.png", all three states show "n.png".
    Texts files;  // Normal, pressed, disabled.
  } cases[] = {
      {"normal only", [](OvButton* b) { b->setTextures("n.png"); }, {"n.png", "n.png", "n.png"}},
      {"no disabled", [](OvButton* b) { b->setTextures("n.png", "p.png"); }, {"n.png", "p.png", "n.png"}},
      {"no pressed", [](OvButton* b) { b->setTextures("n.png", nullptr, "d.png"); }, {"n.png", "n.png", "n.png"}},
      {"all three", [](OvButton* b) { b->setTextures("n.png", "p.png", "d.png"); }, {"n.png", "p.png", "d.png"}},
      {"type 1",
       [](OvButton* b) { b->SetButtonTextures("btn", 1); },
       {"btnNormal.png", "btnNormal.png", "btnNormal.png"}},
      {"type 2",
       [](OvButton* b) { b->SetButtonTextures("btn", 2); },
       {"btnNormal.png", "btnPressed.png", "btnNormal.png"}},
      {"type 3",
       [](OvButton* b) { b->SetButtonTextures("btn", 3); },
       {"btnNormal.png", "btnPressed.png", "btnDisabled.png"}},
      {"type 4", [](OvButton* b) { b->SetButtonTextures("btn", 4); }, {"", "", ""}},
      {"simple",
       [](OvButton* b) { b->SetSimpleButton("ok"); },
       {"Component/Button/ButtonOk.jpg", "Component/Button/ButtonOk.jpg", "Component/Button/ButtonDisabled.jpg"}},
      {"simple, not a letter",
       [](OvButton* b) { b->SetSimpleButton("~ok"); },
       {"Component/Button/Button~ok.jpg", "Component/Button/Button~ok.jpg", "Component/Button/ButtonDisabled.jpg"}},
      {"simple, UTF-8",
       [](OvButton* b) { b->SetSimpleButton("\xc3\xa9lan"); },
       {"Component/Button/Button\xc3\xa9lan.jpg", "Component/Button/Button\xc3\xa9lan.jpg",
        "Component/Button/ButtonDisabled.jpg"}},
      {"copied",
       [](OvButton* b) {
         const Ref<OvButton> other{OvButton::create()};
         // Three different names, so that a state left out of the copy or filled by a fallback
         // would show.
         other->setTextures("a.png", "b.png", "c.png");
         b->copyBtnTexture(other);
       },
       {"a.png", "b.png", "c.png"}},
  };
  for (const auto& c : cases) {
    const Ref<OvButton> button{OvButton::create()};
    c.load(button);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Texts{button->getNormalFile(), button->getPressedFile(), button->getDisabledFile()}), c.files) << c.name;
  }
}

TEST_F(ButtonTest, AToggledButtonKeepsLookingPressed) {
  for (const char* file : {"n.png", "p.png", "d.png"}) writeImage(file, 100, 40);
  const struct {
    const char* name;
    std::function<void(OvButton*)> act;
    // Being disabled outranks the toggle, and the toggle outranks the end of a tap. The toggle is
    // remembered while the button is disabled, so making it active again brings the pressed image
    // back.
    const char* shown;
  } cases[] = {
      {"untouched", [](OvButton*) {}, "n.png"},
      {"toggled", [](OvButton* b) { b->setToggle(true); }, "p.png"},
      {"toggled and tapped", [](OvButton* b) { b->setToggle(true), tap(b); }, "p.png"},
      {"toggled and untoggled", [](OvButton* b) { b->setToggle(true), b->setToggle(false); }, "n.png"},
      {"toggled while disabled", [](OvButton* b) { b->disable(), b->setToggle(true); }, "d.png"},
      {"toggled, disabled, active again", [](OvButton* b) { b->setToggle(true), b->disable(), b->active(); }, "p.png"},
  };
  for (const auto& c : cases) {
    OvButton* button = placedButton();
    button->setTextures("n.png", "p.png", "d.png");
    c.act(button);
    EXPECT_EQ(button->getShownFile(), c.shown) << c.name;
    button->removeFromParent();
    step();
  }
  // The case with a tap records touch events that are of no interest here.
  takeEvents();
}

TEST_F(ButtonTest, DarkensAndLightensWithinTheColourRange) {
  const struct {
    std::uint8_t red;
    bool dark;
    // Darkening multiplies by 0.8, as in 255 to 204, and lightening by 1.25, as in 100 to 125. The
    // result stops at 255: 220 x 1.25 would be 275, too much for eight bits.
    std::uint8_t expected;
  } cases[] = {{255, true, 204},  {204, false, 255}, {255, false, 255},
               {220, false, 255}, {100, false, 125}, {0, true, 0}};
  for (const auto& c : cases) {
    const Ref<OvButton> button{OvButton::create()};
    // Green and blue differ from red on purpose: the result is worked out from red and written to
    // all three channels.
    button->setColor({c.red, 10, 250});
    button->SetColorDark(c.dark);
    // Without the conversion the eight-bit value would be printed as a character.
    EXPECT_EQ(button->getColor(), (Color{c.expected, c.expected, c.expected})) << int{c.red} << " " << c.dark;
  }
}

TEST_F(ButtonTest, TheTitleIsTranslatedInTheKitsFontWithAStroke) {
  useTexts({{"UI_KEY_OK", "Fine"}});
  const Ref<OvButton> button{OvButton::create()};
  button->setTitleText("UI_KEY_OK");
  // Asking for another font has no effect on the title, which stays in the kit's own.
  button->setTitleFontName("Serif");
  button->setOpacity(100);
  // The same label is read again after the second text, so a new title must reuse it.
  const platform::Label* title = button->getTitleRenderer();
  EXPECT_EQ(title->getText(), "Fine");
  EXPECT_EQ(title->getFontName(), kFont);
  EXPECT_EQ(title->getFontSize(), 24);
  EXPECT_EQ(title->getStrokeColor(), (Color{0, 0, 0}));
  EXPECT_FLOAT_EQ(title->getStrokeWidth(), 0.1f);
  EXPECT_EQ(title->getOpacity(), 100);
  EXPECT_TRUE(button->isTouchEnabled());
  EXPECT_TRUE(button->isPressedActionEnabled());
  // A text without an entry in the table is shown as it stands.
  button->setTitleText("plain");
  EXPECT_EQ(title->getText(), "plain");
}

}  // namespace
