/*
 * Checks the tutorial engine from the trigger rules up to the visuals it puts on the screen. Most
 * tests follow one path: set up sections from XML, register a screen, trigger an event, let one
 * frame pass so that the queued section starts, then move on with nextStep or a touch. The engine
 * is a shared instance, so tests that loop over cases uninstall it between them. Progress is a
 * string with one character per section id, "1" for done, and it is marked when a step flagged
 * lastStep is left, not when the section ends.
 */
#include "GuideTest.h"
#include "data/tables/DataManager.h"
#include "platform/Sprite.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "screens/guide/GuideProgressSaver.h"

namespace {

// Runs without the fixture, since a section judges its conditions by the facts handed to it and
// needs no player or engine. The codes in trigger and the values in tData are lists split by "|"
// and paired by position. With "2|3" and "5|200", code 2 wants level 5 and code 3 wants event 3
// with the value 200; level 5 passes and level 4 fails.
TEST(GuideConditions, FitTable) {
  struct Case {
    const char* name;
    std::string trigger, tData;
    int event, value, level;
    std::set<int> points;
    bool secret;
    std::string progress;
    bool fits;
  };
  // Progress is read by position: "001" has its "1" at index 2, so section 2 counts as done, while
  // section 4 lies past the end and counts as not done. In "3|2" with the single value "7", code 2
  // is left with 0, which level 0 reaches.
  const Case cases[] = {
      {"no conditions fit any event", "", "", 9, 1, 1, {}, false, "", true},
      {"first hub entry", "0", "", 0, GuideManager::kNoValue, 1, {}, false, "", true},
      {"first hub entry, other event", "0", "", 3, 5, 1, {}, false, "", false},
      {"level reached, any event", "2", "10", 7, 0, 10, {}, false, "", true},
      {"level not reached", "2", "10", 7, 0, 9, {}, false, "", false},
      {"card of that template", "3", "1001", 3, 1001, 1, {}, false, "", true},
      {"card of another template", "3", "1001", 3, 1002, 1, {}, false, "", false},
      {"card code from another event", "3", "1001", 8, 1001, 1, {}, false, "", false},
      {"point finished", "1", "102", 5, 4, 1, {101, 102}, false, "", true},
      {"section done", "5", "2", 5, 2, 1, {}, false, "001", true},
      {"section beyond the progress", "5", "4", 5, 4, 1, {}, false, "001", false},
      {"secret point", "6", "", 1, 0, 1, {}, true, "", true},
      {"battle operable ignores the value", "10", "3", 10, 99, 1, {}, false, "", true},
      {"all of two conditions", "2|3", "5|200", 3, 200, 5, {}, false, "", true},
      {"one of two fails", "2|3", "5|200", 3, 200, 4, {}, false, "", false},
      {"a missing value is 0", "3|2", "7", 3, 7, 0, {}, false, "", true},
      {"an unknown code always fits", "42", "1", 1, 0, 1, {}, false, "", true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string xml = "<g><s id='1' trigger='" + row.trigger + "' tData='" + row.tData + "'/></g>";
    platform::Ref<platform::Dictionary> sections{GuideInfoLoader::parseGuideInfo(xml)};
    const GuideFacts facts{row.event, row.value, row.level, row.points, row.secret, row.progress};
    EXPECT_EQ(sections->get<GuideSection>(1)->isAllConditionFit(facts), row.fits);
  }
  // No fixture tidies up after a plain TEST, so the objects left in the pool by the parsing are
  // released here.
  platform::drainAutoreleasePool();
}

TEST_F(GuideTest, ReadsSectionsAndDropsTheFinishedOnesAtSetUp) {
  setupGuide(R"(<guide>
      <section id="0" trigger="0" priority="2"/>
      <section id="1" trigger="2|3" tData="4" skipCondition="3" skipConditionData="100" priority="1">
        <step sequence="2" instanceName="B" subSeq="5" lastStep="true" textPos="1" jumpTo="3"/>
        <step sequence="1" instanceName="A" text="tap" finishImmediately="true" extraData="x" jumpCondition="j"/>
      </section>
      <section id="3"/>
    </guide>)",
             "1001");
  // The progress "1001" marks sections 0 and 3, so section 1 is the one left in the table.
  platform::Dictionary* sections = guide()->getSections();
  EXPECT_EQ(sections->count(), 1);
  EXPECT_EQ(sections->get<GuideSection>(0), nullptr);
  EXPECT_EQ(sections->get<GuideSection>(3), nullptr);
  const GuideSection* section = sections->get<GuideSection>(1);
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->skipCondition, 3);
  EXPECT_EQ(section->skipConditionData, "100");
  // Two codes share the one value "4": it goes to the first, code 2, and code 3 gets 0.
  EXPECT_EQ(section->getTriggerCondition(2)->value, 4);
  EXPECT_EQ(section->getTriggerCondition(3)->value, 0);
  ASSERT_EQ(section->stepCount(), 2);
  // The steps are ordered by their sequence, so "A" with 1 comes before "B" with 2 although it is
  // written after it.
  const GuideData* first = section->getStep(0);
  EXPECT_EQ(first->instanceName, "A");
  EXPECT_TRUE(first->finishImmediately);
  EXPECT_FALSE(first->lastStep);
  EXPECT_EQ(first->extraData, "x");
  EXPECT_EQ(first->jumpCondition, "j");
  const GuideData* second = section->getStep(1);
  EXPECT_EQ(second->subSeq, 5);
  EXPECT_TRUE(second->lastStep);
  EXPECT_EQ(second->textPos, 1);
  EXPECT_EQ(second->jumpTo, 3);
  // The total comes from guideSectionNum, which the fixture sets to 3, not from the number of
  // sections in the XML.
  EXPECT_FALSE(guide()->haveFinishAllGuide());  // two of three
}

TEST_F(GuideTest, TriggeredSectionsQueueByPriorityAndStartOnTheNextFrame) {
  // Section 4 is written first but has priority 5, so section 2 with priority 1 goes ahead of it.
  // The element names do not matter to the loader: s and t do here what section and step do in the
  // test above.
  setupGuide(R"(<g><s id="4" trigger="3" tData="7" priority="5"><t instanceName="GuideScreen"/></s>
                   <s id="2" trigger="3" tData="7" priority="1"><t instanceName="GuideScreen"/></s></g>)");
  guide()->triggerGuide(3, 7);
  guide()->triggerGuide(3, 7);  // already queued
  EXPECT_EQ(guide()->getQueuedSectionIds(), (std::vector<int>{2, 4}));
  // Triggering merely queues. The id stays -1, meaning no section, until the next frame picks the
  // first in the queue.
  EXPECT_EQ(guide()->getCrtSectionID(), -1);
  step();
  EXPECT_EQ(guide()->getCrtSectionID(), 2);
  EXPECT_TRUE(guide()->isPlayingGuide());
}

TEST_F(GuideTest, FinishingASectionMarksItsOwnCharacter) {
  struct Case {
    const char* name;
    int id;
    std::string progress;
    std::string after;
  };
  // The id is the index of the character to set. Id 2 turns "1000" into "1010"; id 7 needs eight
  // characters, so "01010" is first filled up to "0101000" and then gets its "1".
  const Case cases[] = {
      {"inside the string", 2, "1000", "1010"},
      {"beyond the string pads with 0", 7, "01010", "01010001"},
      {"from nothing", 1, "", "01"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string id = std::to_string(row.id);
    // The second step names no component, so the section cannot run on after the first one. That
    // separates marking a section as done from ending it.
    setupGuide("<g><s id='" + id + "' trigger='9'><t instanceName='GuideScreen' lastStep='true'/><t/></s></g>",
               row.progress);
    platform::Ref<GuideScreen> screen{GuideScreen::create(events)};
    show(screen);
    screen->registerGuideComponent();
    guide()->triggerGuide(9, 0);
    step();
    ASSERT_EQ(guide()->getCrtSectionID(), row.id);
    // Reaching the lastStep step leaves the progress alone; it changes when the step is left.
    EXPECT_EQ(guide()->getProgress(), row.progress);
    guide()->nextStep(-1);  // the next step's screen is not there: the section waits, but is marked done
    EXPECT_EQ(guide()->getProgress(), row.after);
    // The section is still waiting at this point, so it is cancelled and the engine removed before
    // the next case sets its own progress.
    guide()->cancelCrtSection();
    guide()->uninstall();
  }
}

TEST_F(GuideTest, AStepWaitsForItsScreenToRegister) {
  setupGuide(R"(<g><s id="0" trigger="0"><t instanceName="GuideScreen" subSeq="1"/></s></g>)");
  guide()->triggerGuide(0, GuideManager::kNoValue);
  step();
  // The section has started, but its step has no screen to run on. Until one registers the engine
  // is paused and reports no current step.
  EXPECT_EQ(guide()->getPauseTag(), kGuideWaitForComponent);
  EXPECT_EQ(guide()->getCrtStepData(), nullptr);

  platform::Ref<GuideScreen> screen{GuideScreen::create(events)};
  show(screen);
  {
    platform::Ref<GuideScreen> other{GuideScreen::create(events, "Elsewhere")};
    // A component of another name must not wake the waiting step.
    other->registerGuideComponent();
  }
  step();  // destroyed: it unregistered itself
  EXPECT_FALSE(guide()->hasComponentRegistered("Elsewhere"));
  EXPECT_EQ(takeEvents(), Texts());
  screen->registerGuideComponent();
  // Registering resumes the tutorial within the call itself; no frame has to pass before the step
  // is shown.
  EXPECT_FALSE(guide()->isPaused());
  EXPECT_EQ(takeEvents(), Texts{"GuideScreen step 1"});
  EXPECT_EQ(guide()->getTargetWidget(), find("TargetBtn"));

  // A second component of the name does not take the first one's place, and its end does not unregister the first.
  {
    platform::Ref<GuideScreen> twin{GuideScreen::create(events)};
    twin->registerGuideComponent();
  }
  step();
  EXPECT_TRUE(guide()->hasComponentRegistered("GuideScreen"));
  // The twin shares the name, so unregistering by name alone would have thrown out the first
  // screen. The step must still belong to the original.
  EXPECT_EQ(guide()->getCrtComponent(), static_cast<GuideComponent*>(screen.get()));
}

TEST_F(GuideTest, TheScreenThatGoesTakesItsStepAlong) {
  setupGuide(R"(<g><s id="0" trigger="0"><t instanceName="GuideScreen" subSeq="1"/></s></g>)");
  {
    platform::Ref<GuideScreen> screen{GuideScreen::create(events)};
    show(screen);
    screen->registerGuideComponent();
    guide()->triggerGuide(0, 0);
    step();
    EXPECT_EQ(takeEvents(), Texts{"GuideScreen step 1"});
    // Another scene takes the screen's place, and the end of the block drops the last reference
    // held by the test, so the screen is destroyed in the middle of its step.
    show(OvLayer::create(), kSceneBattle);
  }
  step();
  // The engine must let go of both the component and its target widget, which would otherwise be
  // left pointing at destroyed objects.
  EXPECT_EQ(guide()->getCrtComponent(), nullptr);
  EXPECT_EQ(guide()->getTargetWidget(), nullptr);
  EXPECT_EQ(guide()->getPauseTag(), kGuideWaitForComponent);
  EXPECT_FALSE(isShown("GuideClickIndicator"));
  // The screen that goes gets no guideClear: there is no "clear" among the events.
  EXPECT_EQ(takeEvents(), Texts());

  platform::Ref<GuideScreen> back{GuideScreen::create(events)};
  show(back);
  back->registerGuideComponent();
  // The waiting step is picked up by the new screen without another trigger.
  EXPECT_EQ(takeEvents(), Texts{"GuideScreen step 1"});
}

// The step a screen took along is shown again when the screen returns, not left: its section is marked done only when
// the player gets past it.
TEST_F(GuideTest, AStepShownAgainOnItsReturningScreenIsNotLeftMeanwhile) {
  setupGuide(R"(<g><s id="2" trigger="0">
      <t instanceName="GuideScreen" subSeq="2"/>
      <t instanceName="GuideScreen" subSeq="1" lastStep="true"/>
      <t instanceName="GuideScreen" subSeq="3"/></s></g>)");
  {
    platform::Ref<GuideScreen> screen{GuideScreen::create(events)};
    show(screen);
    screen->registerGuideComponent();
    guide()->triggerGuide(0, 0);
    step();
    guide()->nextStep(-1);
    // The second step, index 1, is the one flagged lastStep. It is now on show but not yet left,
    // so nothing is marked so far.
    EXPECT_EQ(takeEvents(), (Texts{"GuideScreen step 2", "GuideScreen clear", "GuideScreen step 1"}));
    show(OvLayer::create(), kSceneBattle);
  }
  step();
  EXPECT_EQ(guide()->getPauseTag(), kGuideWaitForComponent);

  platform::Ref<GuideScreen> back{GuideScreen::create(events)};
  show(back);
  back->registerGuideComponent();
  EXPECT_EQ(takeEvents(), Texts{"GuideScreen step 1"});
  EXPECT_EQ(guide()->getCrtStepIndex(), 1);
  // Showing the step again must not pass for leaving it. If the engine left it on the way, the
  // progress would already read "001" and the index would be 2.
  EXPECT_EQ(guide()->getProgress(), "");
  guide()->nextStep(-1);
  EXPECT_EQ(takeEvents(), (Texts{"GuideScreen clear", "GuideScreen step 3"}));
  EXPECT_EQ(guide()->getProgress(), "001");
}

// Starts the tests on step index 0, which has the mask over "TargetBtn" and the click indicator
// up. The notes of getting there are thrown away, so a test sees just what its own touches cause.
class GuideTouchTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    setupGuide(R"(<g><s id="1" trigger="0">
        <t sequence="1" instanceName="GuideScreen" subSeq="1" text="Tap here"/>
        <t sequence="2" instanceName="GuideScreen" subSeq="2" finishImmediately="true"/>
        <t sequence="3" instanceName="GuideScreen" subSeq="3"/></s></g>)");
    screen = GuideScreen::create(events);
    show(screen);
    screen->registerGuideComponent();
    guide()->triggerGuide(0, 0);
    step();
    takeEvents();
  }
  platform::Ref<GuideScreen> screen;
};

TEST_F(GuideTouchTest, ATouchEndingOnTheTargetAdvancesBeforeTheWidgetsHandler) {
  EXPECT_TRUE(isShown("GuideClickIndicator"));
  touch("TargetBtn");
  // The engine hears the end of the touch before the button does, so the handler already finds
  // index 1. A handler that looks at the current step sees the one after the step it completed.
  EXPECT_EQ(takeEvents(), (Texts{"GuideScreen clear", "GuideScreen step 2", "TargetBtn pressed at step 1"}));
  EXPECT_FALSE(isShown("GuideClickIndicator"));
  EXPECT_EQ(guide()->getMaskedArea(), platform::Rect());

  // A step that finishes on any touch takes the touch for itself.
  touch("OtherBtn");
  // The button's own press is missing from the list, because the engine keeps this touch and does
  // not pass it on.
  EXPECT_EQ(takeEvents(), (Texts{"GuideScreen clear", "GuideScreen step 3"}));
}

TEST_F(GuideTouchTest, ATouchOutsideTheHoleGoesNowhere) {
  const platform::Rect hole = guide()->getMaskedArea();
  EXPECT_EQ(hole, find("TargetBtn")->getWorldBoundingBox());
  // One point in from the corner of the hole is inside it.
  EXPECT_TRUE(guide()->isMaskedAreaTouched({hole.origin.x + 1, hole.origin.y + 1}));
  EXPECT_FALSE(guide()->isMaskedAreaTouched(centreOf(find("OtherBtn"))));
  touch("OtherBtn");
  // The first touch lands on a button outside the hole, this one on no button at all. Neither may
  // reach a handler or move the step on.
  touchAt({600, 900});
  EXPECT_EQ(takeEvents(), Texts());
  EXPECT_EQ(guide()->getCrtStepIndex(), 0);
}

TEST_F(GuideTouchTest, TheTextBoxStaysInsideItsParent) {
  // Near the right edge: the 240-point box is shifted left to end at the parent's edge.
  guide()->showClickIndicator({630, 500}, "Tap", 1, root());
  const platform::ui::Widget* box = static_cast<platform::ui::Widget*>(guide()->getClickIndicator()->getChildByTag(1));
  ASSERT_NE(box, nullptr);
  // The box is placed relative to the indicator, which stands at x 630. To end at 640 the 240 wide
  // box has to start at 400, an offset of -230.
  EXPECT_FLOAT_EQ(630 + box->getPosition().x + box->getSize().width, 640);
  EXPECT_FLOAT_EQ(box->getPosition().y, 60);
  guide()->showClickIndicator({320, 100}, "Tap", 0, root());
  box = static_cast<platform::ui::Widget*>(guide()->getClickIndicator()->getChildByTag(1));
  // With room on both sides the box is centred on the point, half of its 240 to the left.
  EXPECT_FLOAT_EQ(box->getPosition().x, -120);
  EXPECT_FLOAT_EQ(100 + box->getPosition().y, 0);  // under the point, pushed up off the bottom
}

// Section 3 on the player of the login fixture, whose progress is saved: its first step (subSeq 2) is its section's
// last, then a step of the given subSeq; played up to the first step.
class SavedGuideTest : public GuideTest {
 protected:
  void playSection(const std::string& secondStep) {
    loginFromFixture();
    saver = GuideProgressSaver::create();
    guide()->setSectionFinishHandler({saver.get(), &GuideProgressSaver::onSectionFinish});
    // The progress "11" has sections 0 and 1 done. Finishing section 3 fills index 2 with "0" and
    // sets index 3, which gives the "1101" the tests look for.
    setupGuide(R"(<g><s id="3" trigger="0">
      <t instanceName="GuideScreen" subSeq="2" lastStep="true"/>
      <t instanceName="GuideScreen" subSeq=")" +
                   secondStep + R"("/></s></g>)",
               "11");
    screen = GuideScreen::create(events);
    show(screen);
    screen->registerGuideComponent();
    guide()->triggerGuide(0, 0);
    step();
  }

  platform::Ref<GuideProgressSaver> saver;
  platform::Ref<GuideScreen> screen;
};

TEST_F(SavedGuideTest, ALastStepSavesTheProgressOnce) {
  playSection("4");
  // Leaving the first step marks the section and sends the save, while the section itself goes on
  // with its second step.
  guide()->nextStep(-1);
  guide()->nextStep(-1);  // the section runs out of steps: nothing more to save
  ASSERT_TRUE(awaitRequests(1));
  step();
  EXPECT_EQ(takeQueries(), Texts{"o=29000&t=1101"});
  EXPECT_EQ(player()->guide, "1101");
  // A section that has run out of steps is no longer current and is gone from the table too.
  EXPECT_EQ(guide()->getCrtSectionID(), -1);
  EXPECT_EQ(guide()->getSections()->count(), 0);
}

// A refusal is a refusal whether or not its element names the request; an acceptance without "o" is still taken, and
// logged.
TEST_F(SavedGuideTest, ASaveAnswerWithoutItsCodeIsReadForItsStatus) {
  struct Case {
    const char* answer;
    bool taken;
  };
  // The answers differ in shape as well as in status: a bare object and an array with one element
  // must both be understood as refusals.
  const Case cases[] = {{R"({"status":3})", false}, {R"([{"status":3}])", false}, {R"([{"status":0}])", true}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.answer);
    // Asks through getExistingInstance, because getInstance would build an engine just to have it
    // removed.
    if (GuideManager::getExistingInstance()) guide()->uninstall();
    server.queueAnswer("29000", row.answer);
    playSection("4");
    // Noted after the login, since a refused save has to leave the player's own record exactly as
    // the login gave it.
    const std::string before = player()->guide;
    guide()->nextStep(-1);
    ASSERT_TRUE(awaitRequests(1));
    settle();
    EXPECT_EQ(takeQueries(), Texts{"o=29000&t=1101"});
    EXPECT_EQ(player()->guide, row.taken ? "1101" : before);
    bool logged = false;
    for (const platform::LogEntry& entry : takeLog()) logged = logged || entry.message == "saved progress is 1101";
    EXPECT_EQ(logged, row.taken);
    takeShownByEnvelope();
    takeProblems();
  }
}

// A screen asks on while paused to have its step cleared; a second ask, or the resume, must not leave that step again.
TEST_F(SavedGuideTest, APausedStepIsLeftOnceHoweverOftenTheTutorialIsAskedOn) {
  playSection("1");
  EXPECT_EQ(takeEvents(), Texts{"GuideScreen step 2"});

  // Pauses with the lastStep step on show, so leaving it is what marks the section and sends the
  // save.
  guide()->pause(kGuideWaitForEffect, "effectOver");
  guide()->nextStep(-1);
  guide()->nextStep(-1);
  // The first ask clears the step although the tutorial is paused. The second finds it already
  // left and does nothing.
  EXPECT_EQ(takeEvents(), Texts{"GuideScreen clear"});
  guide()->resume(-1);
  // The resume goes straight to the next step, with no second "clear". Were the asks added up, the
  // section would have run past index 1.
  EXPECT_EQ(takeEvents(), Texts{"GuideScreen step 1"});
  EXPECT_EQ(guide()->getCrtStepIndex(), 1);
  ASSERT_TRUE(awaitRequests(1));
  settle();
  // One save for the one time the step was left.
  EXPECT_EQ(takeQueries(), Texts{"o=29000&t=1101"});
  EXPECT_EQ(guide()->getProgress(), "1101");
}

// The skip rules read the player's own models, here after the logins of two players: "ahead" (card 100 in the team
// with a levelled skill and a second copy, card 300 powered up, point 101 won, a secret point) and "new" (a single card
// 100 outside the team, card 300 as it came, nothing won, no secret point).
TEST_F(GuideTest, SkipRulesReadThePlayersModelsAndFinishTheSectionUnplayed) {
  DataManager* data = DataManager::getInstance();
  // The skills before the cards, whose templates hold them.
  data->loadTableFromText("skillBaseXMLPath", rows("b", {"<sid>1</sid><stype>0</stype>"}));
  data->loadTableFromText("skillXMLPath",
                          rows("s", {"<subid>1001</subid><sid>1</sid>", "<subid>1002</subid><sid>1</sid>"}));
  data->loadTableFromText("cardXMLPath",
                          rows("c", {"<cid>100</cid><cname>Knight</cname><ctype>1</ctype><skill1>1001</skill1>",
                                     "<cid>300</cid><cname>Stone</cname><ctype>1</ctype>"}));
  data->loadTableFromText("exploreXMLPath", rows("p", {"<passID>101</passID>", "<passID>102</passID>"}));
  data->loadTableFromText("chapterXMLPath", rows("h", {"<hiddenName>A</hiddenName>"}));
  // Builds a login answer in which just the cards, the team, the last point and the secret point
  // vary. The cards and lastPass are pasted in as raw JSON, while the team is the text of a card's
  // own ucid, not of its template's cid.
  const auto login = [&](const std::string& cards, const std::string& team, const std::string& lastPass, int secret) {
    loginWith(
        R"([{"o":10001,"status":0,"systime":1709179200,"key":"k","uid":"77","nickname":"Aria","level":5,"cards":[)" +
        cards + R"(],"team":0,"teams":[{"tid":0,"ucids":")" + team + R"("}],"explore":[100],"lastPass":)" + lastPass +
        R"(,"hidden":[],"secretID":)" + std::to_string(secret) + R"(,"secretDeadTime":1709182800}])");
  };
  struct Case {
    const char* name;
    int rule;
    std::string data;
    bool skipsAhead, skipsNew;
  };
  // The rules do not all lean the same way. The advanced player skips by rules 1, 2, 3 and 5, the
  // new one by rules 4 and 6, which look for something lacking. A card that is not owned and a
  // rule without a meaning let the section play for both.
  const Case cases[] = {
      {"card in the team", 1, "100", true, false},     {"point won", 2, "101", true, false},
      {"card powered up", 3, "300", true, false},      {"card not owned plays", 3, "999", false, false},
      {"no secret point", 4, "", false, true},         {"a skill levelled", 5, "", true, false},
      {"fewer than two cards", 6, "100", false, true}, {"no rule", 7, "100", false, false},
  };
  for (const bool ahead : {true, false}) {
    if (ahead) {
      login(R"({"ucid":"11","cid":"100","skill":"1002"},{"ucid":"12","cid":"100"},)"
            R"({"ucid":"13","cid":"300","qianghua_jindu":5})",
            "11", "[102,0]", 7);
    } else {
      // The team holds ucid 13, which is card 300, so the one card 100 is owned but outside the
      // team. Its skill 1001 is the first of its kind, where the other player has 1002.
      login(R"({"ucid":"12","cid":"100","skill":"1001"},{"ucid":"13","cid":"300"})", "13", "[101,0]", 0);
    }
    for (const Case& row : cases) {
      SCOPED_TRACE(std::string(ahead ? "ahead: " : "new: ") + row.name);
      const bool skips = ahead ? row.skipsAhead : row.skipsNew;
      // No component is called "Nobody", so a section that is not skipped comes to rest waiting
      // for its screen. That makes the two outcomes easy to tell apart.
      setupGuide("<g><s id='0' trigger='0' skipCondition='" + std::to_string(row.rule) + "' skipConditionData='" +
                 row.data + "'><t instanceName='Nobody'/></s></g>");
      guide()->triggerGuide(0, 0);
      step();
      // A skipped section is marked as done without having shown a step: "1" at index 0, and no
      // pause.
      EXPECT_EQ(guide()->getProgress(), skips ? "1" : "");
      EXPECT_EQ(guide()->getPauseTag(), skips ? 0 : kGuideWaitForComponent);
      // Takes the progress and the waiting section away with the engine, so that the next rule
      // starts from nothing.
      guide()->uninstall();
    }
  }
}

TEST_F(GuideTest, ASectionWithoutLastStepIsOnlyErasedAndTheNextOneStarts) {
  setupGuide(R"(<g><s id="0" trigger="0" priority="1"><t instanceName="GuideScreen" subSeq="2"/></s>
                   <s id="1" trigger="0" priority="2"><t instanceName="GuideScreen" subSeq="3"/></s></g>)");
  platform::Ref<GuideScreen> screen{GuideScreen::create(events)};
  show(screen);
  screen->registerGuideComponent();
  guide()->triggerGuide(0, 0);
  step();
  guide()->nextStep(-1);
  // The next section's first step follows within the same nextStep call. Only the first section
  // needed a frame to start.
  EXPECT_EQ(takeEvents(), (Texts{"GuideScreen step 2", "GuideScreen clear", "GuideScreen step 3"}));
  // Without a lastStep there is no moment at which the section is marked, so it can be played
  // again after another set-up.
  EXPECT_EQ(guide()->getProgress(), "");
  EXPECT_EQ(guide()->getCrtSectionID(), 1);
}

TEST_F(GuideTest, TheLayerHooksWaitForSetUpAndUninstallBuildsAFreshEngine) {
  platform::Ref<GuideScreen> screen{GuideScreen::create(events)};
  show(screen);
  screen->registerGuideComponent();  // not set up: ignored
  EXPECT_FALSE(guide()->hasComponentRegistered("GuideScreen"));
  touch("TargetBtn");
  // With no section playing the touch passes to the button as usual, and the step index reads -1.
  EXPECT_EQ(takeEvents(), Texts{"TargetBtn pressed at step -1"});

  setupGuide(R"(<g><s id="0"/></g>)");
  // Setting up puts the engine behind both hooks, the one for the layers and the one for the
  // models; uninstalling has to take it out again.
  EXPECT_EQ(TutorialHooks::get(), static_cast<TutorialHooks*>(guide()));
  EXPECT_EQ(ModelHooks::guide, static_cast<GuideTriggers*>(guide()));
  guide()->uninstall();
  // Must be asked before guide() is called again, since that call builds the new engine, which the
  // last check finds not set up.
  EXPECT_EQ(GuideManager::getExistingInstance(), nullptr);
  EXPECT_EQ(TutorialHooks::get(), nullptr);
  EXPECT_FALSE(guide()->isSetup());
}

// The visuals a step may show besides the mask and the click indicator: the still pointer, the introduce box that may
// move the tutorial on after a while, the move indicator and the scroll indicator.
class GuideVisualsTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    writeImage("pointer.png", 40, 60);
    configure({{"guideTextBG", "box.png"}, {"guideSectionNum", "3"}, {"guidePointer", "pointer.png"}});
    screen = GuideScreen::create(events);
    show(screen);  // as the hub, scene 205: the visuals' parent when none is given
  }
  // The text box is the child with tag 1, in the pointer as in the introduce box. Without a text
  // there is no such child, and the cast passes the null on.
  static platform::ui::Widget* textBox(platform::Node* holder) {
    return dynamic_cast<platform::ui::Widget*>(holder->getChildByTag(1));
  }

  platform::Ref<GuideScreen> screen;
};

TEST_F(GuideVisualsTest, ThePointerStandsWithItsCornerOnThePointAndItsTextUnderOrBeside) {
  // The offsets follow from the pictures, a box of 240 by 90 and a pointer of 40 by 60. The box is
  // centred by -120; under the pointer it drops by the pointer's 60 and its own 90, hence -150.
  const struct {
    const char* name;
    const char* text;
    int textPos;
    bool box;
    platform::Point boxAt;
  } cases[] = {
      {"text under the pointer", "Here", 0, true, {-120, -150}},
      {"text level with the point", "Here", 1, true, {-120, 0}},
      {"no text", "", 0, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    guide()->showPointer({320, 500}, c.text, c.textPos);
    platform::ui::Widget* pointer = guide()->getPointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getParent(), root());
    EXPECT_EQ(pointer->getPosition(), (platform::Point{320, 500}));
    auto* picture = dynamic_cast<platform::ui::Widget*>(pointer->getChildByTag(2));
    ASSERT_NE(picture, nullptr);
    // The anchor is the top left corner, so that corner of the picture lies on the point and the
    // rest hangs below and to the right.
    EXPECT_EQ(picture->getAnchorPoint(), (platform::Point{0, 1}));
    platform::ui::Widget* box = textBox(pointer);
    ASSERT_EQ(box != nullptr, c.box);
    if (box) {
      EXPECT_EQ(box->getPosition(), c.boxAt);
      EXPECT_EQ(dynamic_cast<platform::ui::Label*>(box->getChildByName("GuideText"))->getText(), c.text);
    }
  }
  guide()->hidePointer();
  // Hiding takes the pointer off the screen but does not destroy it: the engine still hands it
  // out, without a parent.
  EXPECT_EQ(guide()->getPointer()->getParent(), nullptr);
}

// The introduce box shades the screen with its text in the middle; given seconds, it goes by itself after them and
// the tutorial moves on.
TEST_F(GuideVisualsTest, TheTimedIntroduceBoxGoesAndMovesTheTutorialOn) {
  setupGuide(R"(<g><s id="1" trigger="0"><t instanceName="GuideScreen" subSeq="2"/>
                   <t instanceName="GuideScreen" subSeq="3"/></s></g>)");
  screen->registerGuideComponent();
  guide()->triggerGuide(0, 0);
  step();
  ASSERT_EQ(guide()->getCrtStepIndex(), 0);
  guide()->showIntroduce("Read this", 2);
  platform::ui::Widget* introduce = guide()->getIntroduce();
  ASSERT_NE(introduce, nullptr);
  EXPECT_EQ(introduce->getParent(), root());
  // The middle of the 640 by 960 screen.
  EXPECT_EQ(introduce->getPosition(), (platform::Point{320, 480}));
  EXPECT_EQ(introduce->getAnchorPoint(), (platform::Point{0.5f, 0.5f}));
  // The shade is the first child, so it is drawn behind the text box added after it.
  auto* shade = dynamic_cast<platform::ui::Layout*>(introduce->getChildren().front().get());
  ASSERT_NE(shade, nullptr);
  EXPECT_EQ(shade->getSize(), (platform::Size{640, 960}));
  EXPECT_EQ(shade->getBackGroundColorOpacity(), 77);
  EXPECT_EQ(dynamic_cast<platform::ui::Label*>(textBox(introduce)->getChildByName("GuideText"))->getText(),
            "Read this");
  // Still up after 1.5 of its 2 seconds; the next 0.6 take it past them, to 2.1.
  step(1.5f);
  EXPECT_EQ(introduce->getParent(), root());
  EXPECT_EQ(guide()->getCrtStepIndex(), 0);
  step(0.6f);
  EXPECT_EQ(introduce->getParent(), nullptr);
  EXPECT_EQ(guide()->getCrtStepIndex(), 1);

  // Without seconds it stays; without the hub and without a parent there is none.
  guide()->showIntroduce("Stay", 0);
  // Zero means no time limit, so even 5 seconds change nothing, neither the box nor the step.
  step(5);
  EXPECT_EQ(introduce->getParent(), root());
  EXPECT_EQ(guide()->getCrtStepIndex(), 1);
  guide()->hideIntroduce();
  // The login scene is not the hub, so there is no default parent to fall back on. The call then
  // reports a problem and leaves the box detached.
  show(OvLayer::create(), kSceneLogin);
  guide()->showIntroduce("Nowhere", 1);
  EXPECT_EQ(introduce->getParent(), nullptr);
  EXPECT_EQ(takeProblems(), Texts{"GuideManager::showIntroduce no parent"});
}

// The moving sprite appears at its first point, moves to the second in half a second, fades out in another half and
// starts again from the first point, until hidden.
TEST_F(GuideVisualsTest, TheMoveIndicatorRepeatsItsMoveFromPointToPoint) {
  // Held by the test because hiding the indicator takes the sprite away from its parent, and it is
  // still looked at afterwards.
  platform::Ref<platform::Sprite> sprite{platform::Sprite::create()};
  guide()->showElementMoveIndicator(sprite.get(), {100, 100}, {300, 100}, root());
  ASSERT_NE(sprite->getParent(), nullptr);
  // The sprite is not put into the parent directly but into a holder of the indicator's own.
  EXPECT_EQ(sprite->getParent()->getParent(), root());
  EXPECT_EQ(sprite->getPosition(), (platform::Point{100, 100}));
  // Invisible until the first frame has run, then fully opaque.
  EXPECT_EQ(sprite->getOpacity(), 0);
  step();
  EXPECT_EQ(sprite->getOpacity(), 255);
  step(0.25f);
  // Halfway through the half second of the move: 100 plus half of 200.
  EXPECT_NEAR(sprite->getPosition().x, 200, 1);
  step(0.25f);
  EXPECT_NEAR(sprite->getPosition().x, 300, 1);
  step(0.25f);
  // At 0.75 s the move is over and the fade is half done, so the opacity lies somewhere between
  // its ends.
  EXPECT_LT(sprite->getOpacity(), 255);
  EXPECT_GT(sprite->getOpacity(), 0);
  step(0.3f);
  // At 1.05 s it has started again from the first point, a tenth of its way on.
  EXPECT_NEAR(sprite->getPosition().x, 120, 1);
  EXPECT_EQ(sprite->getOpacity(), 255);
  guide()->hideElementMoveIndicator();
  EXPECT_EQ(sprite->getParent(), nullptr);

  // It needs a parent.
  guide()->showElementMoveIndicator(sprite.get(), {100, 100}, {300, 100}, nullptr);
  EXPECT_EQ(sprite->getParent(), nullptr);
  EXPECT_EQ(takeProblems().size(), 1u);
}

// The scroll indicator is its layout, read once and added to the parent given; it needs one.
TEST_F(GuideVisualsTest, TheScrollIndicatorShowsItsLayoutInTheParentGiven) {
  writeLayout("_guideScrollIndicator.json",
              LayoutBuilder("Layout", "GuideScroll").size(100, 100).child(LayoutBuilder("ImageView", "indicator")));
  guide()->showScrollIndicator({0, 0}, {100, 0}, root());
  platform::ui::Widget* shown = root()->getChildByName("GuideScroll");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getParent(), root());
  EXPECT_NE(shown->getChildByName("indicator"), nullptr);
  guide()->showScrollIndicator({0, 0}, {100, 0}, root());
  // The second call finds the indicator already in the parent and must use it again.
  EXPECT_EQ(root()->getChildByName("GuideScroll"), shown) << "the same layout, not a second one";
  guide()->hideScrollIndicator();
  EXPECT_EQ(shown->getParent(), nullptr);
  // Follows the hiding, so the indicator has no parent at this point and a failed call must leave
  // it so.
  guide()->showScrollIndicator({0, 0}, {100, 0}, nullptr);
  EXPECT_EQ(shown->getParent(), nullptr);
  EXPECT_EQ(takeProblems(), Texts{"GuideManager::showScrollIndicator needs a parent"});
}

// An erased section leaves the table and the queue: it does not trigger again until the next set-up. Before the
// set-up there is nothing to erase.
TEST_F(GuideTest, AnErasedSectionLeavesTheTableAndTheQueue) {
  // Must do nothing and, above all, not set the engine up by the way.
  guide()->eraseSection(1);
  EXPECT_FALSE(guide()->isSetup());
  setupGuide(R"(<g><s id="1" trigger="9" priority="1"><t instanceName="GuideScreen"/></s>
                   <s id="2" trigger="9" priority="2"><t instanceName="GuideScreen"/></s>
                   <s id="3" trigger="8"><t instanceName="GuideScreen"/></s></g>)");
  guide()->triggerGuide(9, 0);
  // No frame is run in this test, so nothing starts and the queue can be read as it stands.
  EXPECT_EQ(guide()->getQueuedSectionIds(), (std::vector<int>{1, 2}));
  // Section 2 is waiting in the queue, section 3 is just in the table, so the two calls cover both
  // places a section can be erased from.
  guide()->eraseSection(2);
  guide()->eraseSection(3);
  EXPECT_EQ(guide()->getQueuedSectionIds(), std::vector<int>{1});
  EXPECT_EQ(guide()->getSections()->count(), 1);
  // Section 1 is still queued and is not added twice; sections 2 and 3 no longer answer to their
  // events.
  guide()->triggerGuide(9, 0);
  guide()->triggerGuide(8, 0);
  EXPECT_EQ(guide()->getQueuedSectionIds(), std::vector<int>{1});
  guide()->eraseSection(7);  // not in the table
  EXPECT_EQ(guide()->getSections()->count(), 1);
}

}  // namespace
