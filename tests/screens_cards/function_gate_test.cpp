#include "data/tables/ProgressionTables.h"
#include "screens/cards/CardScreenTexts.h"
#include "tests/screens_cards/PowerUpScreenTest.h"

namespace {

// The gate most screens open through (power-up opens at level 5 in the fixture's table).
using FunctionGateTest = PowerUpScreenTest;

TEST_F(FunctionGateTest, AFunctionOpensAtItsLevelAndBelowItToastsTheWarning) {
  struct Case {
    const char* name;
    int level;
    bool warningText;
    bool open;
    Texts toasts;
  };
  const Case cases[] = {
      {"below its level", 4, true, false, {"Opens at level 5"}},
      {"at its level", 5, true, true, {}},
      {"above its level", 20, true, true, {}},
      // A missing text shows nothing, but the screen stays shut.
      {"below its level without a warning text", 4, false, false, {}},
  };
  showHub();
  for (const Case& c : cases) {
    if (!c.warningText) useTexts({});
    loginPowerUpPlayer(c.level);
    const std::size_t before = toasts().size();
    EXPECT_EQ(card_screens::isFunctionOpen(GameFuction::kCardQianghua), c.open) << c.name;
    step();
    const Texts shown = toasts();
    EXPECT_EQ(Texts(shown.begin() + static_cast<long>(before), shown.end()), c.toasts) << c.name;
  }
}

}  // namespace
