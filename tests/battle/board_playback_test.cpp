/*
 * Playback operations run on a small board, and each must report the end of its unit, which the
 * recorder keeps as a "finish" text. A test lays out the board, starts an operation, lets play
 * advance the time and compares the collected events with the expected list, so a missing or
 * doubled report fails. Some tests also read the shared play log of sounds, camera turns and
 * animations, which they empty before the operation. The entry tests check in the same way that
 * the effects bringing cards onto the field end in one "entered".
 */
#include "BattleTest.h"

namespace {

class BoardPlaybackTest : public BattleTest {
 protected:
  // a own at 12, b enemy at 7, c enemy face down at 13, a rock at 11.
  void setUpBoard() { setUp({card("a", 12), card("b", 7, 2), card("c", 13, 2, true)}, {11}); }

  // The finished units, in order.
  Texts finishes() {
    // Taking the events drops the toasts and other texts along the way. A bare "finish" without a
    // code passes the filter too.
    Texts found;
    for (const std::string& event : takeEvents()) {
      if (event.starts_with("finish")) found.push_back(event);
    }
    return found;
  }
};

TEST_F(BoardPlaybackTest, EveryOperationFinishesItsUnitExactlyOnce) {
  using Operation = std::function<void(BattleField&, const std::string&)>;
  struct Case {
    const char* name;
    Operation run;
    const char* finish;
    // Set only for the attack on a hidden card: it ends with 1003 when the attacker is there and
    // with 999 when its id is unknown.
    const char* missingFinish = nullptr;  // when it differs
  };
  const Case cases[] = {
      {"death", [](BattleField& f, const std::string& id) { f.killCard(id, true); }, "finish 1000"},
      {"death at once", [](BattleField& f, const std::string& id) { f.killCard(id, false); }, "finish 1000"},
      {"revive", [](BattleField& f, const std::string& id) { f.reviveCard(id, "40,12,17"); }, "finish 999"},
      {"move", [](BattleField& f, const std::string& id) { f.moveTo(id, "17,22"); }, "finish 999"},
      {"attack", [](BattleField& f, const std::string& id) { f.attackCard(id, "b"); }, "finish 1003"},
      {"attack a barrier", [](BattleField& f, const std::string& id) { f.attackBarrier(id, 11); }, "finish 999"},
      {"miss", [](BattleField& f, const std::string& id) { f.attackMiss(id); }, "finish 999"},
      {"attack a hidden card", [](BattleField& f, const std::string& id) { f.atkHideCard(id, "c", kFire); },
       "finish 1003", "finish 999"},
      {"beat back", [](BattleField& f, const std::string& id) { f.fightBack(id); }, "finish 1030"},
      {"lose HP", [](BattleField& f, const std::string& id) { f.getHurt(id, 5); }, "finish 1005"},
      {"gain HP", [](BattleField& f, const std::string& id) { f.getHurt(id, -5); }, "finish 1005"},
      {"attack changed", [](BattleField& f, const std::string& id) { f.setCardATK(id, 99); }, "finish 999"},
      {"attack unchanged", [](BattleField& f, const std::string& id) { f.setCardATK(id, 10); }, "finish 999"},
      {"move steps changed", [](BattleField& f, const std::string& id) { f.setCardACT(id, 2); }, "finish 999"},
      {"range changed", [](BattleField& f, const std::string& id) { f.setCardRange(id, 2); }, "finish 999"},
      {"buff added", [](BattleField& f, const std::string& id) { f.addBuffForCard(id, kFire, 2); }, "finish 999"},
      {"buff removed", [](BattleField& f, const std::string& id) { f.removeBuffFromCard(id, kFire); }, "finish 999"},
      {"turn a face-up card", [](BattleField& f, const std::string& id) { f.turnCard(id); }, "finish 1004"},
      {"skill", [](BattleField& f, const std::string& id) { f.triggerSkill(id, kFire, false, "b"); }, "finish 999"},
      {"spell effect", [](BattleField& f, const std::string& id) { f.triggerSkill(id, kFire, true, ""); },
       "finish 999"},
      {"skill start", [](BattleField& f, const std::string& id) { f.skillActionStart(id, kFire); }, "finish 999"},
      {"treat", [](BattleField& f, const std::string& id) { f.triggerTreat(id); }, "finish 999"},
  };
  // The second round passes an id that no card on the board has, and the unit must finish all the
  // same. Each run gets a fresh board, because several cases kill or move the card.
  for (const bool present : {true, false}) {
    for (const Case& c : cases) {
      setUpBoard();
      c.run(*field, present ? "a" : "nobody");
      play(5);
      // The condition groups as (present || !missingFinish), so a case without a missingFinish
      // expects the same code in both rounds.
      EXPECT_EQ(finishes(), Texts{present || !c.missingFinish ? c.finish : c.missingFinish})
          << c.name << (present ? "" : " of a missing card");
      takeProblems();
    }
  }
}

TEST_F(BoardPlaybackTest, OperationsByCellOrIdFinishOnceToo) {
  struct Case {
    const char* name;
    std::function<void(BattleField&)> run;
    const char* finish;
  };
  // The two barrier events report "finish" with no code. Asking for something that is not there,
  // such as a barrier on cell 3 or the target "nobody", ends with the same code as the operation
  // that finds it.
  const Case cases[] = {
      {"turn a face-down card", [](BattleField& f) { f.turnCard("c"); }, "finish 1004"},
      {"spell", [](BattleField& f) { f.triggerMagic(kFire); }, "finish 1022"},
      {"unknown spell", [](BattleField& f) { f.triggerMagic(404); }, "finish 1022"},
      {"barrier removed", [](BattleField& f) { f.removeBarrierByIndex(11); }, "finish 999"},
      {"no barrier there", [](BattleField& f) { f.removeBarrierByIndex(3); }, "finish 999"},
      {"barrier event", [](BattleField& f) { f.triggerBarrierEvent(11, kRock); }, "finish"},
      {"unknown barrier event", [](BattleField& f) { f.triggerBarrierEvent(11, "404"); }, "finish"},
      {"no barrier to attack", [](BattleField& f) { f.attackBarrier("a", 3); }, "finish 999"},
      {"no target to attack", [](BattleField& f) { f.attackCard("a", "nobody"); }, "finish 1003"},
      {"nothing to hurt", [](BattleField& f) { f.getHurt("a", 0); }, "finish 1005"},
  };
  for (const Case& c : cases) {
    setUpBoard();
    c.run(*field);
    play(5);
    EXPECT_EQ(finishes(), Texts{c.finish}) << c.name;
    takeProblems();
  }
}

// A ranged card attacks a hidden one as any attack goes: a rush from beside it, its shot (here its skill) from further.
TEST_F(BoardPlaybackTest, ARangedCardRushesAtAHiddenCardBesideItAndCastsItsSkillFromFurther) {
  struct Case {
    const char* name;
    int targetCell;
    bool rushes;
    const char* finish;
  };
  const Case cases[] = {
      {"beside it", 13, true, "finish 1003"},
      {"two cells off", 14, false, "finish 999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardView* archer = card("r", 12);
    archer->getVO()->rangeSource = 2;
    // The range of 2 covers both targets, so the distance alone decides: 13 lies next to 12, 14
    // two cells away.
    archer->getVO()->atkRange = 2;
    setUp({archer, card("h", c.targetCell, 2, true)});
    const platform::Point home = archer->getPosition();
    // Empties the log, so that the search for "burn" below sees only this attack's records.
    platform::PlayLog::getInstance()->takeRecords();
    field->atkHideCard("r", "h", kFire);
    play(0.15f);  // past the step back, in the rush
    EXPECT_EQ(archer->getPosition() != home, c.rushes);
    play(5);
    EXPECT_EQ(finishes(), Texts{c.finish});
    EXPECT_EQ(archer->getPosition(), home);
    bool burned = false;
    for (const platform::PlayRecord& record : platform::PlayLog::getInstance()->takeRecords()) {
      burned = burned || (record.kind == "animation" && record.name.find("burn") != std::string::npos);
    }
    EXPECT_EQ(burned, !c.rushes) << "the skill's animation";
    takeProblems();
  }
}

TEST_F(BoardPlaybackTest, ACellOffTheBoardIsRefusedAndTheUnitStillFinishes) {
  struct Case {
    const char* name;
    std::function<void(BattleField&)> run;
  };
  // Cells run from 0 to 24. The last number given to reviveCard is the cell. One bad cell spoils a
  // whole path: "17,22,27" must not walk even as far as 17.
  const Case cases[] = {
      {"revived below the last cell", [](BattleField& f) { f.reviveCard("a", "40,12,25"); }},
      {"revived before the first cell", [](BattleField& f) { f.reviveCard("a", "40,12,-1"); }},
      {"walked past the last cell", [](BattleField& f) { f.moveTo("a", "17,22,27"); }},
      {"walked before the first cell", [](BattleField& f) { f.moveTo("a", "-1"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setUpBoard();
    CardView* a = field->getCardByID("a");
    // Brings the card down to 30 HP, so that a revival that went through would show in the check
    // below.
    a->changeHP(-20, false);
    c.run(*field);
    play(5);
    EXPECT_EQ(finishes(), Texts{"finish 999"});
    // These are column and row side by side, not a cell index: cell 12 is column 2, row 2, hence
    // 22.
    EXPECT_EQ(a->getVO()->column * 10 + a->getVO()->row, 22);
    EXPECT_EQ(a->getPosition(), BattleUtil::cr2xy(2, 2, true, true));
    EXPECT_EQ(a->getVO()->getHp(), 30) << "not revived";
    // The card still occupies its node; a refused move must not have freed it.
    EXPECT_FALSE(field->getGrid().getNode(2, 2)->walkable);
    EXPECT_EQ(takeProblems().size(), 1u);
  }
}

TEST_F(BoardPlaybackTest, ASkillQueuedBehindADeathIsRefusedButReported) {
  setUpBoard();
  CardView* a = field->getCardByID("a");
  // Held by its queue until the death ends, while the board has already let the card go.
  field->killCard("a", true);
  ASSERT_EQ(a->getQueuedAnimations(), 1);
  // The refusal comes back as false and adds no finish, so the 1000 of the death stays the only
  // report. The pointer must not be used after play, when the queue's hold on the card has ended.
  EXPECT_TRUE(a->playAnimate(CardViewSkillPlayInfo::create("burn", ANIMATE_PLAY_NORMAL, "", "", {})) == false);
  play(1);
  EXPECT_EQ(finishes(), Texts{"finish 1000"});
  EXPECT_EQ(field->getCardByID("a"), nullptr);
  EXPECT_TRUE(field->getGrid().getNode(2, 2)->walkable);
}

TEST_F(BoardPlaybackTest, AFaceDownCardThatDiesTurnsFirst) {
  setUpBoard();
  platform::PlayLog::getInstance()->takeRecords();
  field->killCard("c", true);
  play(1);
  EXPECT_EQ(finishes(), Texts{"finish 1000"});
  Texts played;
  for (const platform::PlayRecord& record : platform::PlayLog::getInstance()->takeRecords()) {
    played.push_back(platform::format("%s %s %g-%g", record.kind, record.name, record.start, record.end));
  }
  // The two camera records are the halves of the turn, 0.15 s each; the death animation starts
  // only once both are over.
  EXPECT_EQ(played, (Texts{"camera 90 0-0.15", "camera 90 0.15-0.3", "animation die 0.35-0.35"}));
}

TEST_F(BoardPlaybackTest, AMoveWalksTheCellsWithTheWalkSoundAndBlocksTheLastOne) {
  setUpBoard();
  platform::PlayLog::getInstance()->takeRecords();
  field->moveTo("a", "17,22");
  play(3);
  EXPECT_EQ(finishes(), Texts{"finish 999"});
  const CardVO* a = field->getCardByID("a")->getVO();
  // Cell 22 is column 2, row 4, so the digits read 24.
  EXPECT_EQ(a->column * 10 + a->row, 24);
  EXPECT_TRUE(field->getGrid().getNode(2, 2)->walkable);
  EXPECT_FALSE(field->getGrid().getNode(2, 4)->walkable);
  const auto records = platform::PlayLog::getInstance()->takeRecords();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front().name, "sound/walk.ogg");
  // Two cells of 151 points at 200 points a second, each step starting a frame after the one before.
  EXPECT_NEAR(records.front().end, 1.51, 0.11);
}

TEST_F(BoardPlaybackTest, FloatingTextsShowTheChange) {
  setUpBoard();
  field->setCardACT("a", 2);
  field->getHurt("a", 5);
  // The labels are read right after the calls, before play advances the time, and stand in the
  // order of the calls. A positive amount given to getHurt is a loss, hence "-5".
  const Texts texts = [&] {
    Texts shown;
    for (const auto& child : field->getNotification()->getChildren()) {
      shown.push_back(static_cast<platform::Label*>(child.get())->getText());
    }
    return shown;
  }();
  EXPECT_EQ(texts, (Texts{"MOVE0", "-5"}));
  play(1);
  EXPECT_EQ(finishes(), (Texts{"finish 999", "finish 1005"}));
}

class EntryEffectTest : public BattleTest {};

TEST_F(EntryEffectTest, EveryEffectReachesItsCallbackAlsoWithOneSideEmpty) {
  struct Case {
    const char* name;
    PLAY_EFFECT effect;
    bool withEnemies;
  };
  // The armies and both wave effects run with and without enemies, since the callback must come
  // even when there is no enemy card to animate.
  const Case cases[] = {
      {"none", PLAY_EFFECT_NONE, true},
      {"armies", PLAY_EFFECT_SHOW_ARMIES, true},
      {"armies alone", PLAY_EFFECT_SHOW_ARMIES, false},
      {"new wave", PLAY_EFFECT_NEW_WAVE, true},
      {"new wave without enemies", PLAY_EFFECT_NEW_WAVE, false},
      {"next wave", PLAY_EFFECT_NEXT_WAVE, true},
      {"next wave without enemies", PLAY_EFFECT_NEXT_WAVE, false},
  };
  for (const Case& c : cases) {
    platform::Array* views = platform::Array::create({card("a", 12), card("d", 22, 1, true)});
    if (c.withEnemies) views->add(card("b", 7, 2));
    field->enterBattleFiled("1", views, nullptr, c.effect, recorder->entered());
    play(5);
    Texts seen;
    for (const std::string& event : takeEvents()) {
      // Toasts shown along the way are ignored; "entered" has to come exactly once.
      if (!event.starts_with("toast")) seen.push_back(event);
    }
    EXPECT_EQ(seen, Texts{"entered"}) << c.name;
    EXPECT_EQ(field->getCardByID("a")->getStatus(), CARD_STATUS_FACE) << c.name;
    EXPECT_EQ(field->getCardByID("d")->getStatus(), CARD_STATUS_BACK) << c.name;
    EXPECT_EQ(field->getCardByID("a")->getPosition(), BattleUtil::cr2xy(2, 2, true, true)) << c.name;
    if (c.withEnemies) {
      // An enemy enters the next wave at opacity 0, as the following test shows, so this catches a
      // fade that stops early.
      EXPECT_EQ(field->getCardByID("b")->getOpacity(), 255) << c.name;
    }
    takeLog();
  }
}

TEST_F(EntryEffectTest, TheNextWaveCarriesASurvivorFromItsLastCell) {
  // This entry only leaves a on cell 3 as the survivor. Its callback is empty, so the single
  // "entered" below belongs to the second entry.
  field->enterBattleFiled("1", platform::Array::create({card("a", 3)}), nullptr, PLAY_EFFECT_NONE, {});
  field->enterBattleFiled("1", platform::Array::create({card("a", 12), card("b", 7, 2)}), nullptr,
                          PLAY_EFFECT_NEXT_WAVE, recorder->entered());
  CardView* a = field->getCardByID("a");
  // The new view of a belongs on cell 12 but starts from cell 3, which is column 3, row 0. The
  // shared id ties it to the survivor.
  EXPECT_EQ(a->getPosition(), BattleUtil::cr2xy(3, 0, true, true));
  EXPECT_EQ(field->getCardByID("b")->getOpacity(), 0);
  play(0.25f);
  const platform::Point halfway = a->getPosition();
  EXPECT_NE(halfway, BattleUtil::cr2xy(3, 0, true, true));
  play(3);
  EXPECT_EQ(a->getPosition(), BattleUtil::cr2xy(2, 2, true, true));
  EXPECT_EQ(takeEvents(), Texts{"entered"});
  // The survivors are used up by the entry and must not linger for a later one.
  EXPECT_TRUE(field->getLastAliveCards()->empty());
}

}  // namespace
