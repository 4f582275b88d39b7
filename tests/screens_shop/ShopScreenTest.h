/*
 * Prepares a test around a fake game server, a desktop platform that holds purchases, and small
 * texts, tables and layouts written on the spot, so that shop panels can be opened and driven.
 * SetUp brings everything up to the hub; the test then logs a player in with loginShopper, queues
 * any special server answer and opens its panel. Texts, tables, layouts and the level rule in
 * loginShopper belong together: tests compare exact strings and find widgets by name, so a change
 * in one place shows up in their expectations.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/PlatformManager.h"
#include "app/base/StaticData.h"
#include "data/StoreFunction.h"
#include "screens/shop/ChargeReceiptFunction.h"
#include "screens/shop/ShopScreens.h"
#include "tests/screens_cards/CardScreenTest.h"

// The shop screens over the hub: a player with money, the privilege table, the desktop platform (its
// purchases held until the test finishes them) and the shop's layouts.
class ShopScreenTest : public CardScreenTest {
 protected:
  // The base fixture goes first, since the steps below use its server and its writing helpers.
  // Config, texts, tables, layouts and standing answers are in place before showHub, so a panel
  // opened later finds them. No player is logged in here: a test calls loginShopper itself, or
  // delays it to see what happens before a login.
  void SetUp() override {
    CardScreenTest::SetUp();
    setPlatform("xr");
    // The raw pointer is taken before std::move empties the unique_ptr; from then on the manager
    // has the object. Holding is switched on before the hand-over, so a purchase waits until a
    // test calls finishHeldPurchases.
    auto desktop = std::make_unique<DesktopPlatformImplementer>();
    desktop->holdPurchases = true;
    desktop_ = desktop.get();
    PlatformManager::getInstance()->setCurrentPlatformImplementer(std::move(desktop));
    ShopScreens::install();
    // The texts keep the placeholders that the client fills, so tests can check the numbers too:
    // with vipLvUpRequire as "%A more for VIP%B", a player at 40 EXP reads "60 more for VIP1".
    useTexts({{"iapProductName1", "%d diamonds"},
              {"iapProductName2", "Week card"},
              {"iapProductName3", "Month card"},
              {"chargePrice", "$%d"},
              {"weekCard", "7 days"},
              {"monthCard", "30 days"},
              {"chargeProductBonus", "+%d bonus"},
              {"vipLvUpRequire", "%A more for VIP%B"},
              {"maxVIPLevel", "Top level"},
              {"crtPlatformCantCharge", "No top-up here"},
              {"chargeSuccess", "Got %d"},
              {"havePower", "privileges"},
              {"vipHavePreLvPower", "All of VIP%d"},
              {"vipAPTimes", "AP buys %d"},
              {"vipExtraAP", "+%d AP"},
              {"vipSweepEnabled", "Sweep"},
              {"vipMiningTimes", "Mining %d"},
              {"vipDevilGameTimes", "Devil %d"},
              {"extraEndlessBattle", "Endless +%d"},
              {"vipCanBuyVIPGift", "Gift %d"},
              {"noMoreTimes", "None left today"},
              {"APErrorGetMax", "AP full"},
              {"goldPreview", "Gold awaits"},
              {"vipuptips", "Raise your VIP"},
              {"MoneyNotEnough", "Not enough gold"},
              {"noMoreRefreshChances", "No refresh left"},
              {"feeDiamond", "Pay %D (VIP%V, %T left)?"},
              {"nextFreshTime", "Next: %s"},
              {"magicCntError", "Choose four"},
              {"magicComposite", "Up to %d stars"},
              {"reFreshCntLast", "%d free"},
              {"magicStoreNot", "Pay %A (VIP%B, %C left)?"}});
    // The filter splits diamond counts into picture steps: 100 diamonds show charge0.png, 330 show
    // charge1.png and 700 show charge2.png. itemResources is filled with the size of the picture's
    // widget, so a 95 by 95 mainImage reads from items/95x95/.
    configure({{"chargeProductIconFilter", "100_500"},
               {"chargeProductIcon", "charge%d.png"},
               {"itemResources", "items/%.0fx%.0f/"}});
    // A virtual call; it reaches a derived fixture's own table because SetUp runs after the object
    // is fully constructed.
    loadShopTables();
    writeShopLayouts();
    // Standing answers for requests that have nothing queued: 97000 confirms a purchase check and
    // 24004 returns an empty product list. queueAnswer and injectFault take precedence for one
    // request, after which these apply again.
    server.setAnswer("97000", R"([{"o":97000,"status":0}])");
    server.setAnswer("24004", R"([{"o":24004,"status":0,"data":[]}])");
    showHub();
  }
  // Runs in the reverse order of SetUp: the shop is uninstalled while the base fixture still
  // stands.
  void TearDown() override {
    ShopScreens::uninstall();
    CardScreenTest::TearDown();
  }

  // The platform the build is for; top-up works on "xr" (the game server's list) and "gp" (the store's).
  void setPlatform(const std::string& code) {
    // The whole file is rewritten, so the other three keys have to be repeated here. init then
    // reads it again, which lets a test switch platform after SetUp, as long as it does so before
    // opening a panel that depends on the code. "ios" is not in chargeablePlatform, so with it the
    // top-up panel does not open.
    writePropertyList("static_config.plist", {{"systemFontName", "KitFont"},
                                              {"battleRecoredServer", testserver::TestGameServer::kBattleRecordName},
                                              {"platform", code},
                                              {"chargeablePlatform", "xr,gp"}});
    StaticConfig::getInstance()->init("static_config.plist");
  }

  // Privilege levels 0 to 2 at 0, 100 and 300 EXP. A table loads once per test, so a fixture with a privilege table of
  // its own loads it here instead.
  virtual void loadShopTables() {
    DataManager* data = DataManager::getInstance();
    // Some values repeat from one level to the next: buyAPtimes is 2 at levels 0 and 1,
    // miningTimes is 3 at levels 1 and 2. Above level 0 the privilege page leaves out an unchanged
    // value, so editing one of these changes the lines the tests expect.
    data->loadTableFromText(
        "VIPXMLPath",
        rows("v", {"<vip>0</vip><vipEXP>0</vipEXP><buyAPtimes>2</buyAPtimes><miningTimes>1</miningTimes>",
                   "<vip>1</vip><vipEXP>100</vipEXP><buyAPtimes>2</buyAPtimes><miningTimes>3</miningTimes>"
                   "<APLimit>10</APLimit><openSweep>1</openSweep>",
                   "<vip>2</vip><vipEXP>300</vipEXP><buyAPtimes>4</buyAPtimes><miningTimes>3</miningTimes>"
                   "<APLimit>10</APLimit><openSweep>1</openSweep><endlessBattle>1</endlessBattle>"}));
  }

  // A player of level 20 with 1000 gold, privilege EXP (and the level it reaches in the table above), AP prices of
  // 10, 20 and 40 diamonds, and any further login fields.
  void loginShopper(int vipEXP = 40, int diamonds = 50, int ap = 40, const std::string& more = "") {
    // These limits repeat the vipEXP column of loadShopTables, so both must change together; a
    // fixture with other limits would log in with a level its table contradicts. Here 40 gives 0,
    // 100 gives 1, and 300 or more gives 2.
    const int vip = vipEXP >= 300 ? 2 : vipEXP >= 100 ? 1 : 0;
    // The extra fields are pasted right after the AP value, inside the same object, so the text
    // must begin with a comma, as in ,"name":1.
    loginWith(R"([{"o":10001,"status":0,"systime":1709179200,"key":"k","uid":"77","nickname":"Aria","level":20,)"
              R"("EXP":0,"gold":1000,"maxAP":60,"cardLimit":50,"cards":[],"APprice":[10,20,40],"diamond":)" +
              std::to_string(diamonds) + R"(,"vipEXP":)" + std::to_string(vipEXP) + R"(,"vip":)" + std::to_string(vip) +
              R"(,"AP":)" + std::to_string(ap) + more + "}]");
  }

  // Every line of the log so far, for the checks that nothing secret went there.
  std::string allLogText() {
    std::string text;
    for (const platform::LogEntry& entry : takeLog()) text += entry.message + "\n";
    return text;
  }

  // Goods 11 (gold), 12 (diamonds) and 13 (too dear) of the trade table.
  void loadTradeTable() {
    // SetUp does not load these goods; a test that trades calls this first. With loginShopper's
    // 1000 gold the Potion at 100 is affordable and the Statue at 5000 is not, while the Gem at 30
    // fits the default 50 diamonds. The Statue also has no desc, so it covers a row without one.
    DataManager::getInstance()->loadTableFromText(
        "tradeXMLPath",
        rows("t", {"<gid>11</gid><gname>Potion</gname><price_type>1</price_type><price>100</price><desc>Heals</desc>",
                   "<gid>12</gid><gname>Gem</gname><price_type>2</price_type><price>30</price><desc>Shines</desc>",
                   "<gid>13</gid><gname>Statue</gname><price_type>1</price_type><price>5000</price>"}));
  }

  void writeShopLayouts() {
    writeStoreCellLayout();
    writeLayout("_store.json", LayoutBuilder("Layout", "Store")
                                   .size(640, 960)
                                   .child(box("Layout", "GoodsList", 0, 100, 640, 600))
                                   .child(label("refreshTimeTF", 0, 800))
                                   .child(box("Button", "refreshButton", 300, 800, 100, 60).touch())
                                   .child(box("Button", "CloseButton", 560, 900, 80, 60).touch())
                                   .child(goodsIntroduce("goodsIntroduce")));
    LayoutBuilder cards("Layout", "CardStore");
    cards.size(640, 960).child(box("Button", "CloseButton", 560, 900, 80, 60).touch());
    for (const char* text : {"Word_1", "Word_2", "Word_3", "Word_6", "Word_7"}) cards.child(label(text, 0, 850));
    const char* draws[] = {"Button", "oneButton", "oneButton2", "tenButton"};
    // Steps of 150 with a width of 140 leave a gap of 10, so a touch on one button cannot land on
    // its neighbour.
    for (int i = 0; i < 4; ++i) cards.child(box("Button", draws[i], i * 150, 100, 140, 80).touch());
    for (const char* mark : {"PropsIcon_1", "DiamondIcon2", "firstbuytips", "buycardtips"}) {
      cards.child(box("ImageView", mark, 0, 700, 20, 20));
    }
    writeLayout("_buyCardNew.json", cards);
    writeLayout("_act_Chongzhi.json", LayoutBuilder("Layout", "Charge")
                                          .size(640, 960)
                                          .child(box("Button", "closeButton", 560, 900, 80, 60).touch())
                                          .child(box("Layout", "ScrollView", 0, 100, 640, 700))
                                          .child(label("viptxt", 0, 860))
                                          .child(box("Button", "vipbutton", 400, 860, 80, 60).touch())
                                          .child(box("ImageView", "firstCharge", 0, 820, 40, 40)));
    // One row of the top-up list. The size of mainImage ends up in the path of the card pictures,
    // such as items/95x95/-1.jpg, so resizing it breaks the expected rows.
    writeLayout("_act_ChongzhiListItemRender.json", LayoutBuilder("Layout", "Row")
                                                        .size(640, 120)
                                                        .child(box("ImageView", "mainImage", 0, 0, 95, 95))
                                                        .child(label("sellText", 100, 60))
                                                        .child(label("getText", 100, 30))
                                                        .child(label("descriptionTF", 200, 30))
                                                        .child(box("Button", "chargeButton", 500, 20, 100, 80).touch())
                                                        .child(box("ImageView", "diamondImg", 300, 30, 20, 20)));
    LayoutBuilder vip("Layout", "Vip");
    vip.size(640, 960)
        .child(label("currentLevelText", 0, 900))
        .child(box("LoadingBar", "vipLoadingBar", 0, 850, 400, 20))
        .child(box("Label", "vipLevelImage", 420, 850, 60, 30))
        .child(label("powerTitleText", 0, 800))
        .child(label("powerText", 0, 500))
        .child(label("lvUpRequireTF", 0, 750));
    const char* buttons[] = {"preButton", "nextButton", "Button_17", "Button_18", "chongzhiButton", "BackButton"};
    // Six buttons of width 100 at steps of 105 end at x = 625, inside the panel's 640, without
    // overlapping. The height of 80 matters too: a drag of 300 from Button_18 has to end outside
    // it.
    for (int i = 0; i < 6; ++i) vip.child(box("Button", buttons[i], i * 105, 0, 100, 80).touch());
    writeLayout("_vip.json", vip);
    // touchArea and blinkBorder0 cover the same square, but just touchArea is made touchable.
    writeLayout("_Recharge.json", LayoutBuilder("Layout", "Recharge")
                                      .size(640, 960)
                                      .child(box("Button", "CloseButton", 560, 900, 80, 60).touch())
                                      .child(box("Layout", "touchArea", 100, 300, 300, 300).touch())
                                      .child(box("Button", "RechargeButton", 200, 100, 200, 80).touch())
                                      .child(box("ImageView", "blinkBorder0", 100, 300, 300, 300))
                                      .child(box("ImageView", "blinkBorder1", 0, 0, 10, 10))
                                      .child(box("ImageView", "blinkBorder2", 20, 0, 10, 10)));
    writeLayout("_buyAp.json", LayoutBuilder("Layout", "BuyAp")
                                   .size(400, 300)
                                   .child(label("DiamondTF", 20, 200))
                                   .child(label("LeftTimeTF", 20, 150))
                                   .child(box("Button", "BuyButton", 20, 20, 150, 80).touch())
                                   .child(box("Button", "CancelButton", 220, 20, 150, 80).touch())
                                   .child(box("ImageView", "times", 200, 150, 40, 40)));
    writeLayout("_mining.json", LayoutBuilder("Layout", "Mining")
                                    .size(400, 300)
                                    .child(label("ResultTF", 20, 250))
                                    .child(label("LeftTimeTF", 20, 200))
                                    .child(label("PriceTF", 20, 150))
                                    .child(label("BuyTipsTF", 20, 110))
                                    .child(box("Button", "MiningButton", 20, 20, 150, 80).touch())
                                    .child(box("Button", "BackButton", 220, 20, 150, 80).touch()));
  }

  // Not owned: set in SetUp and valid while the PlatformManager keeps that implementer. Tests read
  // heldPurchases through it and end those purchases with finishHeldPurchases.
  DesktopPlatformImplementer* desktop_ = nullptr;
};
