// The end of a battle: the upload record, the retreat and its signature, next waves and replays.

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

#include "battle/BattleSceneHud.h"
#include "data/BattleFunction.h"
#include "data/ExploreFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "support/battle/BattleSceneFixture.h"

namespace {

// Fights battles on the shared battle screen against the test server, then judges them by the
// queries the server received, the battle's result and the popup or toasts left behind. Request
// code 15009 starts a battle or asks for its next wave, 15010 uploads the record, 15013 asks for a
// retreat and 15003 fetches a replay. Answers are queued before the step that triggers their
// request. The server keeps its requests for the whole test, so a test that fights several battles
// compares counts taken before and after.
class BattleEnd : public BattleSceneFixture {
 protected:
  // Plays the battle by auto-fight for both sides until its end, with the record's answer given.
  void fightToTheEnd(const std::string& battle, BattleType type, const std::string& id,
                     const std::string& recordAnswer = R"([{"status":0}])", const std::string& nextStart = "") {
    // Counted before the battle starts, so that the wait below ends with this battle's upload and
    // not with an earlier one.
    const std::size_t uploads = queriesOf("15010").size();
    startBattle(battle, type, id, "21:101");
    server.queueAnswer("15010", recordAnswer);
    // Queued only after startBattle() has had its own 15009 answered, otherwise the first start
    // could take the next wave's answer. An empty text queues nothing, so no unused answer is left
    // for a later start.
    if (!nextStart.empty()) server.queueAnswer("15009", nextStart);
    platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
    // A failed ASSERT returns from this helper only; the calling test goes on to its own checks.
    ASSERT_TRUE(playUntilResult());
    // Waits at most 100 rounds and then goes on without complaint, so a missing upload shows up in
    // the caller's checks.
    for (int i = 0; i < 100 && queriesOf("15010").size() == uploads; ++i) play(0.1f);
    settle();
  }
  static bool inBattle() { return OvSceneManager::sharedManager()->getCurrentLayer() == battleScene(); }
  // Closes the result popup, as its close button does.
  void closeResultPanel() {
    OvPanel* panel = PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults);
    ASSERT_NE(panel, nullptr);
    panel->beforeHide();
    step();
    step();
  }
  // The queries of that code received so far.
  Texts queriesOf(const std::string& code) {
    Texts queries;
    for (const testserver::RecordedRequest& request : server.requests()) {
      if (request.code != code) continue;
      std::string query;
      for (const auto& [key, value] : testserver::formPairs(request.query)) {
        // Drops "key" and "opc" and joins the other pairs in the order they were sent, for example
        // "o=15003&bid=5&btype=1".
        if (key != "key" && key != "opc") query += (query.empty() ? "" : "&") + key + "=" + value;
      }
      queries.push_back(query);
    }
    return queries;
  }
  // Brings a table test back to a state from which the next row can start, whether or not the
  // battle was already left. The scene is popped only while it is the current one, since otherwise
  // the scene beneath it would go. Toasts still waiting are thrown away so that they do not count
  // for the next row.
  void leave() {
    PopupManager::getInstance()->removeAllPopup();
    battleScene()->endFighting();
    if (inBattle()) OvSceneManager::sharedManager()->PopScene();
    step();
    takeToasts();
  }
};

TEST_F(BattleEnd, TheLogIsWrittenInPlayOrderWithItsKeysInOrderAndBoOnlyWhereGiven) {
  // The units go straight into the log without a battle. Their groups 3, 4 and 2 are out of order
  // on purpose of the check: the text must follow the order of adding and not sort by "n".
  platform::Array* log = battleScene()->getActionLog();
  log->add(BattleActionVO::create(1005, "201", "10", 3));
  // The extra info is written by its kind: an integer gives "bo":2, a JSON document is written as
  // an object, and a unit without any has no "bo" at all.
  BattleActionExtraInfo* duration = BattleActionExtraInfo::create(BATTLE_EXTRA_INFO_INT);
  duration->setData(2);
  log->add(BattleActionVO::create(1016, "101", "2010", 4, duration));
  rapidjson::Document card;
  card.Parse(R"({"cid":"5","index":12})");
  log->add(BattleActionVO::create(1020, "0", "", 2, BattleActionExtraInfo::create(card)));
  EXPECT_EQ(battleScene()->battleRecordSerialize(),
            R"([{"act":1005,"c":"201","v":"10","n":3},{"act":1016,"c":"101","v":"2010","n":4,"bo":2},)"
            R"({"act":1020,"c":"0","v":"","n":2,"bo":{"cid":"5","index":12}}])");
  log->clear();
}

TEST_F(BattleEnd, TheUploadIsTheStatisticsWithTheWholeLogAsItsLastMember) {
  startBattle(kLesson, BATTLE_TYPE_CAMPAIGN, "101", "21:101");
  platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
  ASSERT_TRUE(playUntilResult());
  play(0.5f);
  settle();
  const Texts uploads = queriesOf("15010");
  ASSERT_EQ(uploads.size(), 1u);
  std::string record;
  for (const auto& [key, value] : testserver::formPairs(server.lastRequest("15010").query)) {
    if (key == "re") record = value;
  }
  rapidjson::Document json;
  json.Parse(record.c_str());
  ASSERT_FALSE(json.HasParseError()) << record;
  Texts keys;
  for (const auto& member : std::as_const(json).GetObject()) keys.push_back(member.name.GetString());
  EXPECT_EQ(keys, Texts({"r", "w", "spell", "sc", "c", "log"}));
  // Compared as raw text, because the parsed document cannot show that the log is written exactly
  // as battleRecordSerialize() writes it, with nothing but the closing brace behind it.
  EXPECT_TRUE(record.ends_with(",\"log\":" + battleScene()->battleRecordSerialize() + "}"));
  // The opening units come first.
  EXPECT_EQ(json["log"][0]["n"].GetInt(), battleScene()->getBattleStartActions()->at<BattleActionVO>(0)->n);
  takeLog();
}

TEST_F(BattleEnd, TheRetreatIsSignedAndAFailedOneLetsTheBattleGoOn) {
  startBattle(kLesson, BATTLE_TYPE_CAMPAIGN, "101", "21:101");
  play(2);
  // MD5 of the spell codes, the battle id, "-", the test salt and "-".
  EXPECT_EQ(battleScene()->checkSafe(""), "82fb94684230a4c9207ff6f769279f3a");
  EXPECT_EQ(battleScene()->checkSafe("1001001,1002001"), "71f9bd2f69cea8c88c214a3b623ca6b7");

  server.queueAnswer("15013", R"([{"status":5}])");
  const std::size_t sent = server.requests().size();
  // The battle is paused as soon as the retreat is asked for, before the server has answered.
  // Status 5 refuses it: a toast appears, the pause ends and the result stays 0, meaning
  // undecided.
  battleScene()->onFallback();
  EXPECT_TRUE(battleScene()->isPaused());
  awaitRequests(sent + 1);
  // No spell was cast, so the signature sent equals the one checkSafe("") gave above.
  EXPECT_EQ(queriesOf("15013"), Texts({"o=15013&type=1&bid=8&spell=&sign=82fb94684230a4c9207ff6f769279f3a"}));
  EXPECT_EQ(takeToasts(), Texts({"No retreat"}));
  EXPECT_FALSE(battleScene()->isPaused());
  EXPECT_EQ(battleScene()->getBattleResult(), 0);

  // Granted: lost, no popup for a campaign stage, and the scene is left.
  server.queueAnswer("15013", R"([{"status":0}])");
  battleScene()->onFallback();
  awaitRequests(sent + 2);
  play(2);
  EXPECT_EQ(battleScene()->getBattleResult(), 2);
  EXPECT_TRUE(battleScene()->isRetreated());
  EXPECT_FALSE(inBattle());
  // A granted retreat ends the battle as lost without uploading a record.
  EXPECT_EQ(queriesOf("15010"), Texts());
  takeLog();
}

TEST_F(BattleEnd, AWonWaveAsksForTheNextUntilTheServerSaysItIsOver) {
  struct Row {
    const char* name;
    const char* battle;
    BattleType type;
    // JSON text that withType() puts among the battle's members, which is why each value ends in a
    // comma.
    std::string members;
    std::string record;      // the answer to the upload
    std::string nextQuery;   // the next wave's request, or "" for none
    std::string nextAnswer;  // the answer to it
    bool panel;              // a result popup shows
    bool stays;              // the battle screen stays
    // Toasts that must be among those shown; others may appear as well.
    Texts toasts;
  };
  const std::string wave2 = battleAnswer(withType(kLesson, 2, R"("duid":"3",)"));
  // A hidden chapter asks for its next wave with its own "duid", a tower with -1. A lost battle or
  // an answer with "isOver" asks for none and shows the panel instead. Floors 5 and 4 differ only
  // in the "Recovered" toast, which comes after floor 5. A refused next wave leaves the screen
  // without a panel.
  const Row rows[] = {
      {"hidden chapter, won",
       kLesson,
       BATTLE_TYPE_HIDDEN_CHAPTER,
       R"("duid":"3",)",
       R"([{"status":0}])",
       "o=15009&type=2&duid=3&f=0",
       wave2,
       false,
       true,
       {}},
      {"hidden chapter, won and over",
       kLesson,
       BATTLE_TYPE_HIDDEN_CHAPTER,
       R"("duid":"3",)",
       R"([{"status":0,"isOver":1}])",
       "",
       "",
       true,
       false,
       {}},
      {"hidden chapter, lost",
       kLosing,
       BATTLE_TYPE_HIDDEN_CHAPTER,
       R"("duid":"3",)",
       R"([{"status":0}])",
       "",
       "",
       true,
       false,
       {}},
      {"tower floor 5",
       kLesson,
       BATTLE_TYPE_TOWER,
       R"("duid":"5",)",
       R"([{"status":0}])",
       "o=15009&type=8&duid=-1&f=0",
       battleAnswer(withType(kLesson, 8, R"("duid":"6",)")),
       false,
       true,
       {"Recovered"}},
      {"tower floor 4",
       kLesson,
       BATTLE_TYPE_TOWER,
       R"("duid":"4",)",
       R"([{"status":0}])",
       "o=15009&type=8&duid=-1&f=0",
       battleAnswer(withType(kLesson, 8, R"("duid":"5",)")),
       false,
       true,
       {}},
      {"next wave refused",
       kLesson,
       BATTLE_TYPE_HIDDEN_CHAPTER,
       R"("duid":"3",)",
       R"([{"status":0}])",
       "o=15009&type=2&duid=3&f=0",
       R"([{"status":99}])",
       false,
       false,
       {"Start refused"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::size_t starts = queriesOf("15009").size();
    fightToTheEnd(withType(row.battle, row.type, row.members), row.type, "3", row.record, row.nextAnswer);
    settle();
    play(3);
    settle();
    play(2);
    const Texts starts2 = queriesOf("15009");
    // startBattle() sends one 15009 itself, so only a count above starts + 1 means that a next
    // wave was asked for. In the first row starts is 0, the battle makes it 1 and the next wave 2.
    ASSERT_GE(starts2.size(), starts + 1);
    const bool asked = starts2.size() > starts + 1;
    EXPECT_EQ(asked ? starts2.back() : "", row.nextQuery);
    EXPECT_EQ(PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults) != nullptr, row.panel);
    // Closed before the screen is checked: in the rows with a panel it is the closing that leaves
    // the battle, so "stays" describes what holds afterwards.
    if (row.panel) closeResultPanel();
    EXPECT_EQ(inBattle(), row.stays);
    // The next wave may already be under way and have its own toasts.
    const Texts toasts = takeToasts();
    for (const std::string& toast : row.toasts) EXPECT_THAT(toasts, testing::Contains(toast));
    // Other toasts are allowed here; only "Recovered" is ruled out, which separates floor 4 from
    // floor 5.
    if (row.toasts.empty()) {
      EXPECT_THAT(toasts, testing::Not(testing::Contains("Recovered")));
    }
    leave();
  }
  takeLog();
}

TEST_F(BattleEnd, TheNextWaveEntersShowingEachCardsOwnFaceAndTheOwnCardsAreSelectable) {
  // The survivors come back beside a known enemy and a hidden one.
  const std::string wave2 = battleAnswer(R"({"bid":10,"btype":2,"duid":"3","data":[
    {"ucid":101,"uid":1,"cid":5,"index":21,"open":1,"level":1,"star":5,"hp":224,"hpLimit":320,"atk":80,"skill":""},
    {"ucid":102,"uid":1,"cid":2,"index":22,"open":1,"level":1,"star":5,"hp":308,"hpLimit":440,"atk":95,"skill":""},
    {"ucid":203,"uid":2,"cid":12,"index":2,"open":1,"level":1,"star":5,"hp":238,"hpLimit":340,"atk":100,"skill":""},
    {"ucid":204,"uid":2,"cid":20,"index":3,"open":0,"level":1,"star":5,"hp":252,"hpLimit":360,"atk":100,"skill":""}]})");
  // Of the four cards in this wave only "204" has "open" 0, so it alone must come in with its back
  // up.
  fightToTheEnd(withType(kLesson, 2, R"("duid":"3",)"), BATTLE_TYPE_HIDDEN_CHAPTER, "3", R"([{"status":0}])", wave2);
  // The player plays the next wave by hand.
  platform::NotificationCenter::getInstance()->postNotification("cancelAutoFightNotification");
  // Card "204" belongs to the second wave, so its presence on the board tells that the wave has
  // come in.
  for (int i = 0; i < 100 && !board()->getCardByID("204"); ++i) {
    play(0.1f);
    settle();
  }
  ASSERT_NE(board()->getCardByID("204"), nullptr);
  // The cards may be on the board before the player is allowed to act, and a touch made too early
  // would select nothing.
  for (int i = 0; i < 100 && !board()->getOperability(); ++i) play(0.1f);

  Texts faces;
  for (const auto& object : *board()->getAliveCards()) {
    const auto* view = static_cast<const CardView*>(object.get());
    faces.push_back(view->getVO()->ucid + (view->getStatus() == CARD_STATUS_BACK ? " back" : " face"));
  }
  // The comparison covers the order too: the cards are alive in the order in which the answer
  // lists them.
  EXPECT_EQ(faces, Texts({"101 face", "102 face", "203 face", "204 back"}));

  ASSERT_TRUE(board()->getOperability());
  // Empties the log, so that the entries read after the touch come from the touch alone.
  takeLog();
  // Cell 21 is where the answer above puts card "101"; the touch goes to the middle of the cell.
  const platform::Rect cell = board()->getCellRect(21);
  touchAt({cell.origin.x + cell.size.width / 2, cell.origin.y + cell.size.height / 2});
  EXPECT_EQ(board()->getSelectedCard(), board()->getCardByID("101"));
  for (const platform::LogEntry& entry : takeLog()) {
    // Selecting a card is not yet a move, so it must not log any battle actions.
    EXPECT_FALSE(entry.message.starts_with("battleActions:")) << entry.message;
  }
  leave();
  takeLog();
}

TEST_F(BattleEnd, AReplayPlaysTheRecordWithoutUploadOrPopupAndLeavesTheOwnUnfinishedBattle) {
  // A battle to record.
  startBattle(kLesson, BATTLE_TYPE_CAMPAIGN, "101", "21:101");
  platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
  ASSERT_TRUE(playUntilResult());
  // Taken while the finished battle is still on the screen; closing the panel below leaves it.
  const std::string log = battleScene()->battleRecordSerialize();
  settle();
  play(3);
  closeResultPanel();
  ASSERT_FALSE(inBattle());

  rapidjson::Document unfinished;
  unfinished.Parse(R"({"bid":77,"btype":8})");
  // Stands for a battle the player still has open. The replay must leave it alone, so its type 8
  // is read back at the end.
  BattleFunction::getInstance()->InitData(unfinished);
  const std::string start = withType(kLesson, 1, R"("auid":"77","duid":"101",)");
  // The record is itself an array, so its opening bracket is cut off and its closing one ends the
  // joined array. A record [a,b] becomes "log":[start,a,b], with the start data as the first
  // entry, where a replay expects it.
  server.queueAnswer("15003", R"([{"status":0,"log":[)" + start + "," + log.substr(1) + "}]");
  const std::size_t sent = server.requests().size();
  battleScene()->request4WatchBattleReplay(5, BATTLE_TYPE_CAMPAIGN);
  awaitRequests(sent + 1);
  EXPECT_TRUE(inBattle());
  EXPECT_TRUE(battleScene()->isReplay());
  // A replay plays the units of the record and has no engine battle behind it.
  EXPECT_EQ(battleScene()->getBattle(), nullptr);
  for (int i = 0; i < 600 && inBattle(); ++i) play(0.1f);
  EXPECT_FALSE(inBattle()) << "a won replay shows no popup";
  EXPECT_EQ(battleScene()->getBattleResult(), 1);
  EXPECT_EQ(queriesOf("15010").size(), 1u) << "only the live battle uploaded";
  EXPECT_EQ(queriesOf("15003"), Texts({"o=15003&bid=5&btype=1"}));
  EXPECT_EQ(BattleFunction::getInstance()->GetUnfinishedBattle(), 8);

  // A record that breaks off before its end still ends, as a loss.
  server.queueAnswer("15003", R"([{"status":0,"log":[)" + start + R"(,{"act":1005,"c":"201","v":"5","n":1}]}])");
  battleScene()->request4WatchBattleReplay(6, BATTLE_TYPE_CAMPAIGN);
  awaitRequests(sent + 2);
  for (int i = 0; i < 100 && inBattle(); ++i) play(0.1f);
  EXPECT_FALSE(inBattle());
  // The replay before this one ended with 1, so the 2 must come from the record that broke off.
  EXPECT_EQ(battleScene()->getBattleResult(), 2);

  // A refused replay changes nothing.
  server.queueAnswer("15003", R"([{"status":7}])");
  battleScene()->request4WatchBattleReplay(7, BATTLE_TYPE_CAMPAIGN);
  awaitRequests(sent + 3);
  EXPECT_FALSE(inBattle());
  takeLog();
}

// "auid" and "duid" name players, stages and floors: a live start and a replay read them alike, an integer of any
// size as its digits, and a number that names nothing as no id at all.
TEST_F(BattleEnd, TheIdsOfAStartOrAReplayAreTheirNumbersDigits) {
  struct Row {
    const char* name;
    int btype;
    std::string ids;
    // What getTargetId() must return: "" where the number names nothing.
    std::string target;
  };
  // The first row expects the "auid" because the player is the defender there; the others take the
  // "duid". 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer but not a
  // signed one. 101.0 has no fraction to lose and gives "101", while 1.5 gives no id. The 24
  // digits of the last row go beyond any 64-bit integer, so RapidJSON reads them as a double,
  // which cannot hold them all.
  const Row rows[] = {
      {"beyond 63 bits, the player defending", 7, R"("auid":18446744073709551615,"duid":77,)", "18446744073709551615"},
      {"a whole number with a fraction part", 1, R"("duid":101.0,)", "101"},
      {"a fraction", 1, R"("duid":1.5,)", ""},
      {"beyond 64 bits", 1, R"("duid":123456789012345678901234,)", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string start = withType(kLesson, row.btype, row.ids);
    // The id passed is "0", so a target such as "101" can only have come from the start data.
    startBattle(start, static_cast<BattleType>(row.btype), "0", "21:101");
    ASSERT_TRUE(inBattle());
    EXPECT_EQ(battleScene()->getTargetId(), row.target) << "live";
    // The live battle has to be gone first, otherwise inBattle() below would hold even if the
    // replay never opened.
    leave();

    // The log holds only the start data and no units: the target must be known as soon as the
    // replay opens.
    server.queueAnswer("15003", R"([{"status":0,"log":[)" + start + "]}]");
    const std::size_t sent = server.requests().size();
    battleScene()->request4WatchBattleReplay(5, static_cast<BattleType>(row.btype));
    awaitRequests(sent + 1);
    ASSERT_TRUE(inBattle());
    EXPECT_EQ(battleScene()->getTargetId(), row.target) << "replay";
    leave();
  }
  takeLog();
}

// A replay's start data is held to what a live start must pass: a record whose cards do not fit the board is not
// played, and the player hears of it as of any unreadable answer.
TEST_F(BattleEnd, AReplayWhoseStartDataDoesNotFitTheBoardIsNotPlayed) {
  // In the first row index 31 lies past the board, in the second both cards claim index 21, and in
  // the third the first log entry is a plain number where an object belongs.
  const std::pair<const char*, std::string> rows[] = {
      {"a card past the board", R"({"bid":8,"btype":1,"data":[
        {"ucid":101,"uid":1,"cid":5,"index":21,"open":1,"level":1,"star":5,"hp":224,"hpLimit":320,"atk":80},
        {"ucid":201,"uid":2,"cid":12,"index":31,"open":1,"level":1,"star":5,"hp":238,"hpLimit":340,"atk":100}]})"},
      {"two cards on one cell", R"({"bid":8,"btype":1,"data":[
        {"ucid":101,"uid":1,"cid":5,"index":21,"open":1,"level":1,"star":5,"hp":224,"hpLimit":320,"atk":80},
        {"ucid":201,"uid":2,"cid":12,"index":21,"open":1,"level":1,"star":5,"hp":238,"hpLimit":340,"atk":100}]})"},
      {"no start data", "7"},
  };
  for (const auto& [name, start] : rows) {
    SCOPED_TRACE(name);
    // Drops what earlier requests made the envelope show, so that the comparison below covers this
    // replay alone.
    takeShownByEnvelope();
    // The start data is followed by an ordinary unit, so it is the start data that gets the record
    // turned down.
    server.queueAnswer("15003", R"([{"status":0,"log":[)" + start + R"(,{"act":1005,"c":"201","v":"5","n":1}]}])");
    const std::size_t sent = server.requests().size();
    battleScene()->request4WatchBattleReplay(5, BATTLE_TYPE_CAMPAIGN);
    awaitRequests(sent + 1);
    play(0.5f);
    EXPECT_FALSE(inBattle());
    EXPECT_FALSE(battleScene()->isReplay());
    // The first card of both card rows would fit on its own; it must not be left on the board when
    // the other one fails.
    EXPECT_EQ(board()->getAliveCards()->count(), 0);
    EXPECT_EQ(takeShownByEnvelope(), Texts({"busy", "idle", "alert jasonParseError"}));
    takeLog();
  }
}

}  // namespace

namespace {

TEST_F(BattleEnd, ATurnCardMonsterIsComputedAndUploadedBeforeItPlays) {
  const std::size_t uploads = queriesOf("15010").size();
  startBattle(withType(kLesson, 9, R"("duid":"3",)"), BATTLE_TYPE_TURN_CARD_MONSTER, "3", "21:101");
  platform::Array* opening = battleScene()->getBattleStartActions();
  ASSERT_TRUE(opening && opening->count() > 0);
  const auto* first = opening->at<BattleActionVO>(0);
  // The start of the log line expected for the first opening unit: with n 1 and act 1005 it would
  // be "playingAction:(n:1,act:1005". It is compared as a prefix, since the line goes on after it.
  const std::string firstPlayed = "playingAction:(n:" + std::to_string(first->n) + ",act:" + std::to_string(first->act);
  step();
  step();
  // The whole battle is in the queue and went up before the board played a unit of it.
  EXPECT_EQ(queriesOf("15010").size(), uploads + 1);
  // Still 0 although the record has gone up: the result is set by playing the finish unit, not by
  // computing it.
  EXPECT_EQ(battleScene()->getBattleResult(), 0);
  const int queued = battleScene()->getPlayQueue()->count();
  EXPECT_GT(queued, 0);
  EXPECT_EQ(battleScene()->getPlayQueue()->at<BattleActionVO>(queued - 1)->act, BATTLE_ACTION_CODE_FINISH);
  settle();
  for (int i = 0; i < 600 && battleScene()->getBattleResult() == 0; ++i) play(0.1f);
  EXPECT_EQ(battleScene()->getBattleResult(), 1);
  play(0.5f);
  EXPECT_NE(PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults), nullptr);
  // Reaching the end on the board must not send the record a second time.
  EXPECT_EQ(queriesOf("15010").size(), uploads + 1);
  // The opening units were played too, before the rest.
  const auto log = takeLog();
  EXPECT_TRUE(std::ranges::any_of(log, [&](const auto& entry) { return entry.message.starts_with(firstPlayed); }));
}

TEST_F(BattleEnd, SkippingToTheResultComputesTheRestAndShowsThePanelAtOnce) {
  startBattle(kLesson, BATTLE_TYPE_CAMPAIGN, "101", "21:101");
  play(3);
  // The battle has to be undecided here, otherwise there would be nothing left to skip.
  ASSERT_EQ(battleScene()->getBattleResult(), 0);
  platform::NotificationCenter::getInstance()->postNotification("showResultNotification");
  play(0.5f);
  // Either side may win the computed rest; what counts is that the battle is decided half a second
  // after the request.
  EXPECT_NE(battleScene()->getBattleResult(), 0);
  settle();
  play(0.5f);
  EXPECT_EQ(queriesOf("15010").size(), 1u);
  EXPECT_NE(PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults), nullptr);
  takeLog();
}

TEST_F(BattleEnd, AWonStageWithoutAResultStarIsRecordedWithNoStars) {
  // The default answer to the upload is a bare status 0 without "resultStar", so the stage counts
  // as won while its stars are 0.
  fightToTheEnd(withType(kLesson, 1, R"("duid":"101",)"), BATTLE_TYPE_CAMPAIGN, "101");
  play(2);
  // The win is read only after the panel has been closed, because closing it is what settles the
  // battle.
  closeResultPanel();
  const SmallPoint* point = ExploreFunction::getInstance()->getSmallPointInfo(101);
  ASSERT_NE(point, nullptr);
  EXPECT_TRUE(point->getHasWin());
  EXPECT_EQ(point->getStar(), 0);
  takeLog();
}

// The energy the upload answers is set only when it is a number or its text: anything else would read as 0.
TEST_F(BattleEnd, TheUploadSetsTheEnergyOnlyFromANumber) {
  struct Case {
    const char* answer;
    int ap;
  };
  // The number 33 and the text "31" are taken over. An object or an array is not, even with a 5
  // inside, so the 40 set before the battle stays.
  const Case cases[] = {{R"([{"status":0,"AP":33}])", 33},
                        {R"([{"status":0,"AP":"31"}])", 31},
                        {R"([{"status":0,"AP":{"now":5}}])", 40},
                        {R"([{"status":0,"AP":[5]}])", 40}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.answer);
    // Set anew for each row, so that an unchanged energy reads 40 and neither 0 nor the value of
    // the row before.
    GameModel::getInstance()->getPlayer()->setAP(40);
    fightToTheEnd(kLesson, BATTLE_TYPE_CAMPAIGN, "101", row.answer);
    EXPECT_EQ(GameModel::getInstance()->getPlayer()->getAP(), row.ap);
    play(2);
    // The result panel is still open here; leave() removes it without going through its closing.
    leave();
    takeLog();
  }
}

}  // namespace

namespace {

// An upload answer that cannot be used shows the envelope's alert and still brings the result panel, whose close
// leaves the battle screen: the player is never left on the board with nothing to press.
TEST_F(BattleEnd, AnUnusableUploadAnswerStillLetsThePlayerLeave) {
  // The first answer has no entry at all, the second has one with a reward but no "status".
  for (const std::string& answer : {std::string("[]"), std::string(R"([{"addGold":120}])")}) {
    SCOPED_TRACE(answer);
    fightToTheEnd(kLesson, BATTLE_TYPE_CAMPAIGN, "101", answer);
    play(2);
    EXPECT_THAT(takeShownByEnvelope(), testing::Contains("alert jasonParseError"));
    closeResultPanel();
    // Checked before leave(), which would pop the scene itself and hide a battle screen that had
    // stayed.
    EXPECT_FALSE(inBattle());
    leave();
    takeLog();
  }
}

}  // namespace
