/*
 * Sends requests through the network classes to a test server and compares what arrived with the
 * expected verb, path and query. The fixture first gives each code of the request table an answer
 * with status 0 and fixes the version, device id and account values that some queries carry. One
 * test watches the events that polls cause while a foreground request waits for its retry. The
 * other walks a table of cases strictly one at a time: it sends, waits for the arrival and
 * compares the newest recorded request. At the end the codes sent are held against the request
 * table.
 */
#include <functional>
#include <set>

#include "EnvelopeTest.h"
#include "net/BattleNetWork.h"
#include "net/ChatNetWork.h"
#include "net/ExploreNetWork.h"
#include "net/FriendNetWork.h"
#include "net/LoginNetWork.h"
#include "net/PowerUpNetWork.h"
#include "net/RequestTable.h"
#include "net/StoreNetWork.h"

namespace {

using H = const ResponseHandler&;

// The fixture is its own source of device ids, so a query that carries one can be compared with a
// fixed text.
class RequestClassTest : public EnvelopeTest, public DeviceIdSource {
 protected:
  // The base set-up runs first and, in TearDown, the base clean-up runs last, so the settings made
  // here lie wholly inside the base's. They must be in place before a case sends, because some
  // login queries take values from them that the cases do not pass.
  void SetUp() override {
    EnvelopeTest::SetUp();
    // The version returns as ver=1.2 in the login rows, for example in testPlay, which is given
    // only a device name. A change here must be repeated in those rows and in the xr row, which
    // writes both settings again.
    setStaticConfig({{"clientVersion", "1.2"}, {"platform", "an"}});
    // Reads the codes from the table itself, so a new row gets its answer without an edit here.
    // Where rows share a code, the same answer is merely set again.
    for (const RequestRow& row : RequestTable::rows()) server.setAnswer(std::string(row.code), R"([{"status":0}])");
    // Hands over a bare pointer to this fixture, so TearDown has to withdraw it before the fixture
    // is destroyed.
    LoginNetWork::setDeviceIds(this);
    GameModel* model = GameModel::getInstance();
    // newPlayer_unified passes only a name and a gender, yet its row expects
    // account=p9&sign=s9&time=1700: those three values come from the model. login_branch_unified
    // receives p9 and s9 as arguments, so there only the time must come from here.
    model->puid = "p9", model->sign = "s9", model->unifiedTime = 1700;
  }
  void TearDown() override {
    LoginNetWork::setDeviceIds(nullptr);
    EnvelopeTest::TearDown();
  }
  // Comes back as eid=imei-1 in the sendIMEI row, whose call passes only the platform.
  std::string GetIMEI() override { return "imei-1"; }

  // How the server saw a request.
  static std::string seen(const testserver::RecordedRequest& request) {
    // Joins the parts with single spaces, the form the cases are written in, such as "GET
    // /game/entry o=10006&key=K&opc=0". The compression mark is added only when set, so a request
    // that is compressed unexpectedly differs from its row.
    return request.method + " " + request.path + " " + request.query + (request.compressed ? " compressed" : "");
  }
};

// The PVP polls run in the background: no busy bar, they pass a queue held by a request that waits for its retry, and
// a failed one shows nothing.
TEST_F(RequestClassTest, ThePVPPollsAreSilent) {
  login("K");
  // Makes the foreground request fail, which leaves it waiting for a retry and so holding the
  // queue when the polls start.
  server.injectFault("23000", testserver::Fault::kHttp500);
  request("23000", "o=23000");
  ASSERT_TRUE(awaitRequests(1));
  // A foreground request shows the busy bar, hides it and raises an alert on failure. The polls
  // below must cause none of these three events.
  EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", "retry alert httpRequestError"}));
  // Discards the error logged for 23000; otherwise the count of two further down would include it.
  takeProblems();

  BattleNetWork* battle = BattleNetWork::getInstance();
  battle->getPVPNotification(waiter->answer());
  battle->waitingForPVPBattleBegin(waiter->answer());
  // The number counts from the start of the test: one foreground request and two polls. The later
  // 5 adds the two polls that fail.
  ASSERT_TRUE(awaitRequests(3));
  // The two polls do not wait for each other, so their answers may arrive in either order. Had the
  // held queue stopped them, no answer would be here.
  EXPECT_THAT(takeShortEvents(),
              testing::UnorderedElementsAre("answer to o=15006&key=K&opc=0", "answer to o=15008&key=K&opc=0"));
  server.injectFault("15006", testserver::Fault::kHttp500);
  server.injectFault("15008", testserver::Fault::kHttp500);
  battle->getPVPNotification(waiter->answer());
  battle->waitingForPVPBattleBegin(waiter->answer());
  ASSERT_TRUE(awaitRequests(5));
  // Besides the missing alert, this shows that the answer handler is not called for a failed poll.
  EXPECT_EQ(takeShortEvents(), Texts());
  // The failures are silent on the screen only: each failed poll still logs one error.
  EXPECT_EQ(takeProblems().size(), 2u);
  // Had the failed polls been kept for a retry as 23000 was, the count would be 3.
  EXPECT_EQ(GameNetWork::getPendingCount(), 1);  // only the request that waits for its retry
}

// One row of the table below. The method text serves only as the label of a failed check, so it
// may describe a variant, as in "practice paid"; nothing looks a method up by it.
struct Case {
  const char* method;
  // Receives the handler for the answer, but a row may ignore it, as the two chat rows do. The
  // functions capture the test's locals by reference, so they may run only inside that test.
  std::function<void(H)> send;
  std::string seen;  // method, path and query, without the envelope's pairs
};

// Compares whole strings, so the order of the pairs and even a leading ampersand count:
// registerAccount is expected to send "&o=10000" and login "o=10001" at the start. A change in how
// a method builds its query fails its row even if the pairs stay the same.
TEST_F(RequestClassTest, EveryRequestMethodSendsItsQueryToItsDestination) {
  login("K");
  // Both prefixes end with a space, so a row appends its query directly. The two POST rows,
  // sendBattleRecord and buyProduct, spell out their own prefix.
  const std::string game = "GET /game/entry ";
  const std::string main = "GET /main/entry ";
  // From here on the name login means this pointer and hides the fixture's function of that name,
  // so the session key has to be set before this declaration.
  auto* login = LoginNetWork::getInstance();
  auto* battle = BattleNetWork::getInstance();
  auto* powerUp = PowerUpNetWork::getInstance();
  auto* debris = CardDebrisNetwork::getInstance();
  auto* items = ItemNetwork::getInstance();
  auto* army = ArmyNetWork::getInstance();
  auto* academy = AcademyNetWork::getInstance();
  auto* chat = ChatNetWork::getInstance();
  auto* friends = FriendNetWork::getInstance();
  auto* menu = MenuNetWork::getInstance();
  auto* pvp = PVPNetWork::getInstance();
  auto* store = StoreNetWork::getInstance();
  auto* activity = ActivityNetWork::getInstance();
  auto* exciting = ExcitingActivitiesNetWork::getInstance();
  auto* huodong = HuodongNetWork::getInstance();
  auto* explore = ExploreNetWork::getInstance();
  // These objects come from create() rather than getInstance(), so the test holds each by a Ref.
  // The rows use them by reference while the loop sends and waits, so they must live until the
  // loop is over.
  const platform::Ref<CommonNetWork> common{CommonNetWork::create()};
  const platform::Ref<MiningNetWork> mining{MiningNetWork::create()};
  const platform::Ref<DailyTaskNetWork> dailyTask{DailyTaskNetWork::create()};
  const platform::Ref<HeroTrainingNetWork> heroTraining{HeroTrainingNetWork::create()};
  const platform::Ref<AchievementNetWork> achievement{AchievementNetWork::create()};
  // For the methods that take three handlers. The prepared answers are readable, so these two
  // merely fill their places.
  const RequestErrorHandler error = waiter->error();
  const RequestErrorHandler jsonError = waiter->jsonError();
  // Contains quotes, brackets, a space and a percent sign. The row expects the same text after
  // re=, so a change in how the record is escaped shows up there.
  const std::string record = R"({"r":[1,2],"t":"a b%"})";

  // The rows show how arguments become pairs. A bool may turn into f=0 or f=1 (practice), add a
  // pair only when true (cardUpgrade with guiding=1) or not appear at all (cardReincarnation).
  // Some pairs have no argument behind them: buyAP expects t=1, and startPVPFighting("u5") expects
  // type=10 and f=0. A number is not necessarily copied either: 2 arrives as f=2 from beginBattle,
  // while the beginCopy row expects f=1.
  const std::vector<Case> cases = {
      // Account and login.
      {"registerAccount", [&](H h) { login->registerAccount("an", "bob", "pw", h); },
       game + "&o=10000&plat=an&account=bob&psw=pw"},
      {"login", [&](H h) { login->login("an", "bob", "pw", h); }, game + "o=10001&plat=an&ver=1.2&account=bob&psw=pw"},
      {"newPlayer", [&](H h) { login->newPlayer("Aria", 1, h); }, game + "&o=10002&nickName=Aria&gender=1"},
      {"getServer", [&](H h) { login->getServer("an", "3", h); }, main + "o=10007&plat=an&ver=3"},
      {"sendIMEI", [&](H h) { login->sendIMEI("an", h); }, main + "o=10008&plat=an&eid=imei-1"},
      {"login_unified", [&](H h) { login->login_unified("an", "bob", "pw", h); },
       main + "&o=10011&plat=an&ver=1.2&account=bob&psw=pw"},
      {"login_branch_unified", [&](H h) { login->login_branch_unified("p9", "s9", h); },
       game + "&o=10012&puid=p9&sign=s9&time=1700"},
      {"newPlayer_unified", [&](H h) { login->newPlayer_unified("Aria", 0, h); },
       game + "&o=10013&nickName=Aria&gender=0&account=p9&sign=s9&time=1700"},
      {"register_unified", [&](H h) { login->register_unified("an", "bob", "pw", h); },
       main + "&o=10014&plat=an&account=bob&psw=pw"},
      {"testPlay", [&](H h) { login->testPlay("dev1", h); }, game + "&o=10015&dev=dev1&ver=1.2"},
      {"bindAccount", [&](H h) { login->bindAccount("an", "bob", "pw", "dev1", h); },
       game + "&o=10016&plat=an&account=bob&psw=pw&dev=dev1"},
      {"login_SDK on xr",
       [&](H h) {
         // login_SDK has two forms. Under xr it goes out as 10019 with an empty psw pair, and in
         // the next row, under an, as 10024 without that pair. The setting is put back right after
         // the call, so the rows that follow see the fixture's platform again. The arguments a to
         // d appear in neither query.
         setStaticConfig({{"clientVersion", "1.2"}, {"platform", "xr"}});
         login->login_SDK("xr", "tok", "a", "b", "c", "d", h);
         setStaticConfig({{"clientVersion", "1.2"}, {"platform", "an"}});
       },
       game + "&o=10019&plat=xr&ver=1.2&account=tok&psw="},
      {"login_SDK", [&](H h) { login->login_SDK("an", "tok", "a", "b", "c", "d", h); },
       game + "&o=10024&plat=an&ver=1.2&account=tok"},
      {"login_dunelsdk", [&](H h) { login->login_dunelsdk("an", "tok", "", h); },
       game + "&o=10020&plat=an&ver=1.2&account=tok&psw="},
      {"testPlay_Plat", [&](H h) { login->testPlay_Plat("dev1", h); }, main + "&o=10022&dev=dev1&ver=1.2"},
      {"bindAccount_Plat", [&](H h) { login->bindAccount_Plat("bob", "pw", "dev1", h); },
       main + "&o=10023&account=bob&psw=pw&dev=dev1"},
      {"heartBeat", [&](H h) { common->heartBeat(h); }, game + "o=10006"},
      {"updatePlayerInfo", [&](H h) { common->updatePlayerInfo(h); }, game + "&o=10010"},
      {"saveGuideStep", [&](H h) { GuideNetWork::getInstance()->saveGuideStep("3_2", h); }, game + "o=29000&t=3_2"},

      // Battles.
      {"beginBattle", [&](H h) { battle->beginBattle("201", 1, h, 2); }, game + "o=15009&type=1&duid=201&f=2"},
      {"beginBattle with a formation", [&](H h) { battle->beginBattle("-1", 7, h, 0, "101,102"); },
       game + "o=15009&type=7&duid=-1&f=0&self=101,102"},
      {"beginCopy", [&](H h) { battle->beginCopy("5", 5, 3, h, 2); }, game + "o=15009&type=5&duid=5&f=1&tid=3"},
      {"beginHeroTraining", [&](H h) { battle->beginHeroTraining("8", "101,103", h); },
       game + "o=15009&type=6&duid=8&ucids=101,103"},
      {"sendBattleRecord", [&](H h) { battle->sendBattleRecord(record, h); }, "POST /game/record o=15010&re=" + record},
      {"getBattleFieldInfo", [&](H h) { battle->getBattleFieldInfo(1, "201", h); }, game + "o=15011&type=1&tid=201"},
      {"fallBack", [&](H h) { battle->fallBack(1, "b7", "3,4", "ab12", h); },
       game + "o=15013&type=1&bid=b7&spell=3,4&sign=ab12"},
      {"watchBattleReplay", [&](H h) { battle->watchBattleReplay(77, 7, h); }, game + "o=15003&bid=77&btype=7"},
      {"battleAction",
       [&](H h) {
         // The number comes first and the list follows in the same pair, all joined by commas: 2
         // with 12 and 13 gives data=2,12,13.
         battle->battleAction(2, {"12", "13"}, h);
       },
       game + "o=15002&data=2,12,13"},
      {"startPVPFighting", [&](H h) { battle->startPVPFighting("u5", h); }, game + "o=15004&type=10&duid=u5&f=0"},
      {"getPVPNotification", [&](H h) { battle->getPVPNotification(h); }, game + "o=15006"},
      {"searchPVPEnemy", [&](H h) { battle->searchPVPEnemy(h); }, game + "o=15007"},
      {"waitingForPVPBattleBegin", [&](H h) { battle->waitingForPVPBattleBegin(h); }, game + "o=15008"},

      // Cards, items, armies and spells.
      {"cardLevelUp", [&](H h) { powerUp->cardLevelUp("101", h); }, game + "&o=11000&uc=101"},
      {"sellCard", [&](H h) { powerUp->sellCard({"101"}, h); }, game + "&o=11001&us=101"},
      {"cardEvolution", [&](H h) { powerUp->cardEvolution("101", true, h); }, game + "o=11003&uc=101&f=1"},
      {"refreshNewSkill", [&](H h) { powerUp->refreshNewSkill("101", h); }, game + "o=11004&uc=101"},
      {"cardDecomposition", [&](H h) { powerUp->cardDecomposition("101", h); }, game + "&o=11006&uc=101"},
      {"evolutionMaterialExchange", [&](H h) { powerUp->evolutionMaterialExchange(4, h); }, game + "o=11007&amt=4"},
      {"applyNewSkill", [&](H h) { powerUp->applyNewSkill("101", h); }, game + "o=11008&uc=101"},
      {"cardUpgrade", [&](H h) { powerUp->cardUpgrade("101", "102", h, false); }, game + "o=11009&uc1=101&uc2=102"},
      {"cardUpgrade guiding", [&](H h) { powerUp->cardUpgrade("101", "102", h, true); },
       game + "o=11009&uc1=101&uc2=102&guiding=1"},
      {"cardQualityPromote", [&](H h) { powerUp->cardQualityPromote("101", "102", h); },
       game + "o=11010&uc1=101&uc2=102"},
      {"cardEvolution2", [&](H h) { powerUp->cardEvolution2("101", h); }, game + "o=11011&uc=101"},
      {"cardSkillLvUp", [&](H h) { powerUp->cardSkillLvUp("101", "1002", h); }, game + "o=11013&uc=101&subid=1002"},
      {"addCardLimit", [&](H h) { powerUp->addCardLimit(h); }, game + "o=11014"},
      {"cardReincarnation", [&](H h) { powerUp->cardReincarnation("101", "102", true, h); },
       game + "o=11016&uc=101&uc2=102"},
      {"eatSkill",
       [&](H h) {
         // The first id stands alone as us1 and the list is joined by commas into us2, so the two
         // roles stay apart in the query.
         powerUp->eatSkill("101", {"102", "103"}, h);
       },
       game + "&o=16004&us1=101&us2=102,103"},
      {"sellCardDebris", [&](H h) { powerUp->sellCardDebris("100", h); }, game + "o=30003&cid=100"},
      {"itemUse", [&](H h) { powerUp->itemUse("9001", h); }, game + "o=35001&pid=9001"},
      {"itemList", [&](H h) { debris->itemList(h); }, game + "o=35000"},
      {"upGrade", [&](H h) { debris->upGrade("101", h); }, game + "o=11005&uc=101"},
      {"randomDebrisExchange", [&](H h) { debris->randomDebrisExchange(3, 1, h); }, game + "o=30000&star=3&f=1"},
      {"debrisExchange", [&](H h) { debris->debrisExchange(3, 5, h); }, game + "o=30001&star=3&amt=5"},
      {"specificDebrisExchange", [&](H h) { debris->specificDebrisExchange("100", h); }, game + "o=30002&cid=100"},
      {"useItem", [&](H h) { items->useItem("9001", h); }, game + "o=35001&pid=9001"},
      {"makeEvolutionMeterial", [&](H h) { items->makeEvolutionMeterial("503", 10, h); },
       game + "o=11012&itemID=503&amt=10"},
      {"changeGroup", [&](H h) { army->changeGroup("2", h); }, game + "o=10004&groupId=2"},
      {"saveConfig",
       [&](H h) {
         // The list becomes one pair in the given order, ucids=101,102, and the text -1 reaches
         // the query unchanged.
         army->saveConfig("2", {"101", "102"}, "-1", h);
       },
       game + "o=10003&groupId=2&ucids=101,102&usids=-1"},
      {"academy enter", [&](H h) { academy->enter(h, error, jsonError); }, game + "&o=16000"},
      {"visit", [&](H h) { academy->visit(h); }, game + "&o=16001"},
      {"exchange", [&](H h) { academy->exchange("s4", h); }, game + "&o=16002&sid=s4"},
      {"collect", [&](H h) { academy->collect(h); }, game + "&o=16003"},
      {"enterExchange", [&](H h) { academy->enterExchange(h); }, game + "&o=16005"},
      {"onKeyVisit", [&](H h) { academy->onKeyVisit(h); }, game + "&o=16006"},
      {"magicComposite",
       [&](H h) {
         academy->magicComposite({"1", "2", "3", "4"}, h);
       },
       game + "&o=16007&m=1,2,3,4"},
      {"enterMagicStore", [&](H h) { academy->enterMagicStore(h); }, game + "&o=24009"},
      {"refreshMagicStore", [&](H h) { academy->refreshMagicStore(h); }, game + "&o=24010"},
      {"buyMagic", [&](H h) { academy->buyMagic("g2", h); }, game + "&o=24011&gid=g2"},

      // Chat, friends, mail and arena.
      {"downloadChatInfo", [&](H) { chat->downloadChatInfo(); }, game + "o=19000"},
      {"sendChatInfo", [&](H) { chat->sendChatInfo("hello", 1, "Aria"); }, game + "o=19001&m=hello&c=1&u=Aria"},
      {"getFriendInfo", [&](H h) { friends->getFriendInfo(h); }, game + "o=23000"},
      {"getFriendNotification", [&](H h) { friends->getFriendNotification(h); }, game + "o=23001"},
      {"searchFriend", [&](H h) { friends->searchFriend("Ari", h); }, game + "o=23002&s=Ari"},
      {"sendFriendRequest", [&](H h) { friends->sendFriendRequest("u5", h); }, game + "o=23003&f=u5"},
      {"agreeFriendRequest", [&](H h) { friends->agreeFriendRequest("u5", h); }, game + "o=23004&f=u5"},
      {"refuseFriendRequest", [&](H h) { friends->refuseFriendRequest("u5", h); }, game + "o=23005&f=u5"},
      {"givePresent", [&](H h) { friends->givePresent("u5", h); }, game + "o=23006&f=u5"},
      {"getGift", [&](H h) { friends->getGift("u5", h); }, game + "o=23007&f=u5"},
      {"breakWithFriend", [&](H h) { friends->breakWithFriend("u5", h); }, game + "o=23008&f=u5"},
      {"getFriendCard", [&](H h) { friends->getFriendCard("u5", h); }, game + "o=23009&f=u5"},
      {"enterMail", [&](H h) { menu->enterMail(h, error, jsonError); }, game + "&o=22000"},
      {"deleteMail", [&](H h) { menu->deleteMail(7, h); }, game + "&o=22001&id=7"},
      {"sendUserAppeal", [&](H h) { menu->sendUserAppeal("T", "X", h); }, game + "&o=22002&title=T&text=X"},
      {"getCardIllustration", [&](H h) { menu->getCardIllustration(h); }, game + "&o=26000"},
      {"getSkillIllustration", [&](H h) { menu->getSkillIllustration(h); }, game + "&o=26001"},
      {"changeIcon", [&](H h) { menu->changeIcon("head3", h); }, game + "&o=10009&icon=head3"},
      {"enterRankBattle", [&](H h) { pvp->enterRankBattle(h, error, jsonError); }, game + "&o=20000"},
      {"enterBattleRecord", [&](H h) { pvp->enterBattleRecord(h); }, game + "&o=20002"},
      {"enterRankBoard", [&](H h) { pvp->enterRankBoard(h); }, game + "&o=20003"},
      {"buyRankTimes", [&](H h) { pvp->buyRankTimes(2, h); }, game + "&o=20004&n=2"},
      {"enterFreeChallenge", [&](H h) { pvp->enterFreeChallenge(h, error, jsonError); }, game + "o=21000"},
      {"refreshFreeChallenge", [&](H h) { pvp->refreshFreeChallenge(h); }, game + "&o=21001"},
      {"enterFreeBattleRecord", [&](H h) { pvp->enterFreeBattleRecord(h); }, game + "&o=21002"},
      {"enterFreeBattleExchange", [&](H h) { pvp->enterFreeBattleExchange(h); }, game + "&o=21003"},
      {"freeBattleExchange", [&](H h) { pvp->freeBattleExchange("e1", h); }, game + "&o=21004&id=e1"},
      {"buyFreeTimes", [&](H h) { pvp->buyFreeTimes(3, h); }, game + "&o=21005&n=3"},

      // Store, payment and activities.
      {"buyAP", [&](H h) { store->buyAP(h); }, game + "o=24001&t=1"},
      {"purchaseCardsNew", [&](H h) { store->purchaseCardsNew(2, h); }, game + "o=24002&t=2"},
      {"purchaseCards", [&](H h) { store->purchaseCards("3", h); }, game + "o=24002&t=3"},
      {"buyProduct", [&](H h) { store->buyProduct("R1", h); }, "POST /game/entry o=24003&receipt-data=R1"},
      {"getProductList", [&](H h) { store->getProductList(h); }, game + "o=24004"},
      {"newStoreGetStoreInfo", [&](H h) { store->newStoreGetStoreInfo(h, error, jsonError); }, game + "o=24006"},
      {"newStoreRefreshStore", [&](H h) { store->newStoreRefreshStore(h); }, game + "o=24007"},
      {"newStorePurchaseGoods", [&](H h) { store->newStorePurchaseGoods("g1", h); }, game + "o=24008&gid=g1"},
      {"getCardStoreInfo", [&](H h) { store->getCardStoreInfo(h); }, game + "o=24009"},
      {"getPrice", [&](H h) { store->getPrice(h); }, game + "o=24012"},
      {"googlePay", [&](H h) { store->googlePay("gem1", "P", h); }, game + "o=97000&od=P&sn=gem1"},
      {"getEventAnnouncement", [&](H h) { activity->getEventAnnouncement(h); }, game + "o=13000"},
      {"levelEnter", [&](H h) { activity->levelEnter(h, error, jsonError); }, game + "o=25003"},
      {"levelGet", [&](H h) { activity->levelGet(10, h); }, game + "o=25004&l=10"},
      {"signInEnter", [&](H h) { activity->signInEnter(h, error, jsonError); }, game + "o=25005"},
      {"signIn", [&](H h) { activity->signIn(h); }, game + "o=25006"},
      {"chargeEnter", [&](H h) { activity->chargeEnter(h, error, jsonError); }, game + "o=27000"},
      {"chargeGet", [&](H h) { activity->chargeGet(1, h); }, game + "o=27001&index=1"},
      {"enterExcAct", [&](H h) { exciting->enterExcAct(h); }, game + "o=46000"},
      {"getVipPackageInfo", [&](H h) { exciting->getVipPackageInfo(h, error, jsonError); }, game + "o=41000"},
      {"buyVipPackage", [&](H h) { exciting->buyVipPackage(h, "3"); }, game + "o=41001&vip=3"},
      {"enterDragon", [&](H h) { exciting->enterDragon(h); }, game + "o=42000"},
      {"hitDragon", [&](H h) { exciting->hitDragon(h, 1); }, game + "o=42001&f=1"},
      {"getGold", [&](H h) { exciting->getGold(h); }, game + "o=42002"},
      {"enterSeven", [&](H h) { exciting->enterSeven(h); }, game + "o=43000"},
      {"getSeven", [&](H h) { exciting->getSeven(6, h); }, game + "o=43001&i=6"},
      {"enterGrowing", [&](H h) { exciting->enterGrowing(h); }, game + "o=44000"},
      {"getGrowing", [&](H h) { exciting->getGrowing(20, h); }, game + "o=44001&l=20"},
      {"buyGrowing", [&](H h) { exciting->buyGrowing(h); }, game + "o=44002"},
      {"enterShare", [&](H h) { exciting->enterShare(h); }, game + "o=45000"},
      {"completeShare", [&](H h) { exciting->completeShare(4, h); }, game + "o=45001&sid=4"},
      {"getShare", [&](H h) { exciting->getShare(4, h); }, game + "o=45002&sid=4"},
      {"enterCardPackage", [&](H h) { exciting->enterCardPackage(h); }, game + "o=47000"},
      {"getCardPackage", [&](H h) { exciting->getCardPackage(2, h); }, game + "o=47001&i=2"},
      {"getHuodongAp", [&](H h) { huodong->getHuodongAp(h); }, game + "o=13001"},
      {"getHuodongGift", [&](H h) { huodong->getHuodongGift("GIFT1", h); }, game + "&o=13002&c=GIFT1"},
      {"getBossInfo", [&](H h) { huodong->getBossInfo(h); }, game + "o=36000"},
      {"getBossOpenInfo", [&](H h) { huodong->getBossOpenInfo(h); }, game + "o=36001"},
      {"getWorshipInfo", [&](H h) { huodong->getWorshipInfo(h); }, game + "o=40000"},
      {"getWorshipReward", [&](H h) { huodong->getWorshipReward("2", h); }, game + "&o=40001&i=2"},
      {"getMiningInfo", [&](H h) { mining->getMiningInfo(h); }, game + "&o=33000"},
      {"mining", [&](H h) { mining->mining(h); }, game + "&o=33001"},

      // Game modes, tasks and rewards.
      {"enterHint", [&](H h) { explore->enterHint(201, h); }, game + "&o=17003&pid=201"},
      {"sweep", [&](H h) { explore->sweep(201, 10, h); }, game + "&o=17005&tid=201&t=10"},
      {"buyEnterTimes", [&](H h) { explore->buyEnterTimes(201, 1, h); }, game + "&o=17006&tid=201&t=1"},
      {"practice", [&](H h) { explore->practice(3, "101", false, h); }, game + "&o=17007&tid=3&ucid=101&f=0"},
      {"practice paid", [&](H h) { explore->practice(3, "101", true, h); }, game + "&o=17007&tid=3&ucid=101&f=1"},
      {"hireHero", [&](H h) { explore->hireHero(3, h); }, game + "&o=17008&tid=3"},
      {"daily copy enter", [&](H h) { DailyCopyNetWork::getInstance()->enter(h, error, jsonError); }, game + "o=37000"},
      {"getDailyTaskInfo", [&](H h) { dailyTask->getDailyTaskInfo(h, error, jsonError); }, game + "o=32000"},
      {"getDailyTaskReward", [&](H h) { dailyTask->getDailyTaskReward("t1", h); }, game + "o=32001&id=t1"},
      {"hero training enter", [&](H h) { heroTraining->enter(h); }, game + "o=38000"},
      {"getArmyInfo", [&](H h) { heroTraining->getArmyInfo(h); }, game + "o=38001"},
      {"hero training reset", [&](H h) { heroTraining->reset(h); }, game + "o=38002"},
      {"hero training getReward", [&](H h) { heroTraining->getReward("p3", h); }, game + "o=38003&passID=p3"},
      {"tower enter", [&](H h) { TrainTowerNetWork::getInstance()->enter(h, error, jsonError); }, game + "o=28000"},
      {"tower cancel", [&](H h) { TrainTowerNetWork::getInstance()->cancel(h); }, game + "&o=28003"},
      {"turn card enter", [&](H h) { TurnCardNetWork::getInstance()->enter(h); }, game + "o=39000"},
      {"turnCard", [&](H h) { TurnCardNetWork::getInstance()->turnCard(4, h); }, game + "o=39001&i=4"},
      {"buyCnt", [&](H h) { TurnCardNetWork::getInstance()->buyCnt(h); }, game + "o=39002"},
      {"devilList", [&](H h) { TurnCardNetWork::getInstance()->devilList(h); }, game + "o=39003"},
      {"turn card reset", [&](H h) { TurnCardNetWork::getInstance()->reset(h); }, game + "o=39004"},
      {"turn card getReward", [&](H h) { TurnCardNetWork::getInstance()->getReward(h); }, game + "o=39005"},
      {"getRecord", [&](H h) { TurnCardNetWork::getInstance()->getRecord(h); }, game + "o=39006"},
      {"reward enter", [&](H h) { RewardNetWork::getInstance()->enter(h, error, jsonError); }, game + "&o=25000"},
      {"reward getReward", [&](H h) { RewardNetWork::getInstance()->getReward("r1", h); }, game + "&o=25001&p=r1"},
      {"getAllReward", [&](H h) { RewardNetWork::getInstance()->getAllReward(h); }, game + "&o=25002"},
      {"getAchievementInfo", [&](H h) { achievement->getAchievementInfo(h); }, game + "o=34000"},
      {"getAchievementReward", [&](H h) { achievement->getAchievementReward("a1", h); }, game + "o=34001&id=a1"},
  };

  // A set, because different methods may share a code: beginBattle, beginCopy and
  // beginHeroTraining send 15009, and enterMagicStore and getCardStoreInfo send 24009.
  std::set<std::string> codesSent;
  for (const Case& row : cases) {
    // Taken before sending, so it is also the index of the request this row is about to add: after
    // 10 recorded requests the new one is requests[10].
    const size_t before = server.requests().size();
    row.send(waiter->answer());
    // Stops the whole test when nothing arrives. If the loop went on, a late request could be
    // counted for the next row and blur which method failed.
    ASSERT_TRUE(awaitRequests(before + 1)) << row.method;
    // The one request the row sent: nothing else runs on a timer here.
    const std::vector<testserver::RecordedRequest> requests = server.requests();
    // Rules out a second request from the same call and makes sure that requests[before] exists
    // before it is read below.
    ASSERT_EQ(requests.size(), before + 1) << row.method;
    // Only the battle record is expected compressed; buyProduct is a POST too, but goes to
    // /game/entry uncompressed.
    const std::string compressed = row.seen.starts_with("POST /game/record") ? " compressed" : "";
    // The envelope's pairs follow the row's own query. The key is the one given to login at the
    // top, and opc is expected to stay 0 from the first row to the last.
    EXPECT_EQ(seen(requests[before]), row.seen + "&key=K&opc=0" + compressed) << row.method;
    codesSent.insert(requests[before].code);
  }
  // No request may still await its answer after the loop, including those of the chat rows, which
  // passed no handler.
  EXPECT_EQ(GameNetWork::getPendingCount(), 0);

  // Every code of the table went out, and the cases cover every row of it (some rows twice, for their options).
  std::set<std::string> codesInTable;
  for (const RequestRow& row : RequestTable::rows()) codesInTable.insert(std::string(row.code));
  // Fails in both directions: for a table code that no case sends, and for a code sent that the
  // table lacks.
  EXPECT_EQ(codesSent, codesInTable);
  // The three extra cases are second calls of a method with the same code: beginBattle with a
  // formation, cardUpgrade guiding and practice paid. login_SDK appears twice too, but with two
  // codes. A new table row needs one new case; another variant of an existing row raises the 3.
  EXPECT_EQ(cases.size(), RequestTable::rows().size() + 3);
}

}  // namespace
