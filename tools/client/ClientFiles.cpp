/*
 * Writes the files a client run needs: a resource folder with settings, texts, images and layouts,
 * and a fixtures folder with the server's canned answers. The contents depend on each other across
 * both folders, as the settings name files written here and the addresses of served ones, and the
 * answers describe one account and its battle. The writers go on after a failed write and give
 * false at the end, except when the tables' configuration cannot be used, which ends
 * writeResources at once. makeRunFolder makes a new temporary folder and writes nothing into it.
 */
#include "ClientFiles.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "support/client/ClientLayouts.h"
#include "support/client/NotificationLayouts.h"

namespace client_files {

namespace {

namespace fs = std::filesystem;

// Makes the parent folders as needed and replaces an existing file. The error code keeps
// create_directories from throwing; it is not looked at, because a folder that could not be made
// shows when the file fails to open.
bool write(const fs::path& path, const std::string& content) {
  std::error_code failure;
  fs::create_directories(path.parent_path(), failure);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
  return static_cast<bool>(file);
}

// Keys and texts go in unescaped, so they must not hold "<" or "&". The order of the list is kept.
std::string entries(const std::vector<std::pair<std::string, std::string>>& texts) {
  std::string written;
  for (const auto& [key, text] : texts) written += "<key>" + key + "</key><string>" + text + "</string>";
  return written;
}

std::string propertyList(const std::vector<std::pair<std::string, std::string>>& texts) {
  return "<plist><dict>" + entries(texts) + "</dict></plist>";
}

// As much of a PNG file as the platform reads: the signature and the header's size.
std::string image(int width, int height) {
  // The length is given because the literal holds zero bytes, at which a plain C string would end.
  // The 16 bytes are 8 of signature, 4 for the header's length (13, written as \r) and 4 for its
  // name.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  // Each side is a big-endian number of four bytes whose upper two are zero, so sides up to 65535
  // fit. A width of 300 becomes 0, 0, 1, 44.
  for (const int side : {width, height}) png += {'\0', '\0', static_cast<char>(side >> 8), static_cast<char>(side)};
  return png;
}

// One tutorial section, played at the first entry into the hub: a welcome over the footer that any touch ends, then
// the campaign map's button, which the player must press.
constexpr char kGuide[] = R"(<guide>
  <section id="1" trigger="0" priority="1">
    <step sequence="1" instanceName="MainLayer" subSeq="18" text="guideWelcome" finishImmediately="true"/>
    <step sequence="2" instanceName="MainLayer" subSeq="1" text="guideExplore" lastStep="true"/>
  </section>
</guide>)";

// A test account without a player: the login answer has no nickname, so new-player creation follows.
constexpr char kLogin[] = R"([{"o":10001,"status":0,"systime":1709179200,"key":"k-client","uid":"77","nickname":"",
  "gender":1,"sign":1,"level":1,"maxAP":60,"AP":60,"APRefreshTime":0,"EXP":0,"gold":500,"diamond":20,"vip":0,
  "vipEXP":0,"guide":"","cards":[{"ucid":"101","cid":"5","level":1},{"ucid":"102","cid":"2","level":1}],
  "cardLimit":50,"team":0,"teams":[{"tid":0,"ucids":"101,102"}],"explore":[0],"lastPass":[101,0],"items":[],"buff":[],
  "bid":"0","btype":0}])";

// The campaign battle of stage 101: the player's two cards against two of the computer's.
constexpr char kBattle[] = R"([{"status":0,"data":{"bid":8,"btype":1,"duid":"101","auid":"77","data":[
  {"ucid":101,"uid":1,"cid":5,"index":21,"open":1,"level":1,"star":5,"hp":224,"hpLimit":320,"atk":80,"skill":"23001,61001"},
  {"ucid":102,"uid":1,"cid":2,"index":22,"open":1,"level":1,"star":5,"hp":308,"hpLimit":440,"atk":95,"skill":"45001"},
  {"ucid":201,"uid":2,"cid":12,"index":2,"open":1,"level":1,"star":5,"hp":238,"hpLimit":340,"atk":100,"skill":"71001"},
  {"ucid":202,"uid":2,"cid":20,"index":3,"open":1,"level":1,"star":5,"hp":252,"hpLimit":360,"atk":100,"skill":"31001"}]}}])";

// Answers by request code, which writeFixtures also uses as file names. The login and the battle
// must agree: both give the player the cards 101 and 102, with cid 5 and 2, and the battle's auid
// is the login's uid, 77. "{{server}}" is written out as it stands.
const std::map<std::string, std::string> kAnswers = {
    {"10007", R"([{"status":0,"list":[{"name":"Local server","pid":"1","url":"{{server}}/game/entry"}],"notice":[]}])"},
    {"10001", kLogin},
    {"10002", R"([{"o":10002,"status":0}])"},
    {"10006", R"([{"o":10006,"status":0}])"},
    {"10010", R"([{"o":10010,"status":0,"systime":1709179200,"AP":60,"APRefreshTime":0}])"},
    {"19000", R"([{"o":19000,"status":0,"data":[]}])"},
    {"29000", R"([{"o":29000,"status":0}])"},
    {"15009", kBattle},
    {"15010", R"([{"status":0,"addGold":120,"resultStar":101}])"},
};

}  // namespace

// `serverURL` comes without a slash at its end, since the paths joined to it begin with one.
// `examplesData` is only read: its dynamic_config.plist is copied with additions into `folder`.
bool writeResources(const std::string& folder, const std::string& serverURL, const std::string& examplesData) {
  const fs::path root(folder);
  bool ok = write(root / "static_config.plist", propertyList({{"systemFontName", "KitFont"},
                                                              {"mainServer", serverURL + "/main/entry"},
                                                              {"platform", "test"},
                                                              {"clientVersion", "1.0"},
                                                              {"clientPatchVersion", "1"},
                                                              {"patchVersionFileURL", serverURL + "/files/version.txt"},
                                                              {"patchZipFileURL", serverURL + "/files/patch%d.zip"},
                                                              {"connectTimeout", "5"},
                                                              {"requestTimeout", "10"},
                                                              {"networkError", "The network is not reachable"},
                                                              {"versionOutOfDate", "This version is out of date"},
                                                              {"httpRequestErrorMsg", "The server did not answer"},
                                                              {"jasonParseError", "The server's answer was unreadable"},
                                                              {"kickOffLine", "You logged in elsewhere"},
                                                              {"battleRecoredServer", "record"}}));

  // The tables' own configuration, with the client's settings after it: quick battle animations with the computer
  // playing the other side, the chat every minute, and the tutorial.
  std::ifstream tables(fs::path(examplesData) / "dynamic_config.plist", std::ios::binary);
  std::stringstream text;
  text << tables.rdbuf();
  std::string dynamic = text.str();
  // The last "</dict>" closes the outermost dictionary, so the new entries land at the top level
  // even if the tables' configuration has dictionaries inside it. An unreadable file or one
  // without the tag gives false, with static_config.plist already written.
  const std::size_t end = dynamic.rfind("</dict>");
  if (!tables || end == std::string::npos) return false;
  // Nothing is replaced here: a key that the tables' configuration already sets would then stand
  // twice.
  dynamic.insert(end, entries({{"battleWithAI", "true"},
                               {"cardMoveSpeed", "2000"},
                               {"battleAttackPrepareTime", "0.01"},
                               {"battleAttackRushTime", "0.01"},
                               {"battleAttackBackTime", "0.01"},
                               {"battleGetHurtByCardDuration", "0.02"},
                               {"battleGetHurtByBulletDuration", "0.02"},
                               {"bulletSpeed", "5000"},
                               {"battleSkillAnimateFPS", "60"},
                               {"operationTime", "30"},
                               {"getChatInfoLongInterval", "60"},
                               {"getChatInfoShortInterval", "30"},
                               {"maximumNameWidth", "400"},
                               {"playerNameTFFontSize", "20"},
                               {"guideInfoXMLPath", "guide.xml"},
                               {"guideSectionNum", "1"},
                               {"guideTextBG", "guide.png"},
                               {"guidePointer", "guide.png"}}));
  // The write stands left of `&& ok`, here and below, so that it runs even after an earlier one
  // failed.
  ok = write(root / "dynamic_config.plist", dynamic) && ok;
  // Every text the run can show: the tutorial's, the alerts before a battle, and the status toasts, which fall back
  // to "errorUnknown" for a status without a text of its own.
  ok = write(root / "languagePack1", propertyList({{"guideWelcome", "Welcome, commander"},
                                                   {"guideExplore", "Open the campaign map"},
                                                   {"goOnBattle", "Go on with the unfinished battle?"},
                                                   {"APNotEnoughAskIfBuy", "Not enough energy. Buy some?"},
                                                   {"bagFullError", "The card bag is full. Make room?"},
                                                   {"errorUnknown", "The server refused the request"}})) &&
       ok;
  // The names guide.xml and guide.png must match the settings above, where the one image serves as
  // both text background and pointer.
  ok = write(root / "guide.xml", kGuide) && ok;
  ok = write(root / "guide.png", image(40, 40)) && ok;
  ok = write(root / "input.png", image(300, 40)) && ok;
  ok = write(root / "_main.json", client_layouts::hubLayout().json()) && ok;
  for (const auto& list : {notificationLayouts(), client_layouts::accountLayouts(), client_layouts::campaignLayouts(),
                           client_layouts::battleLayouts()}) {
    // A name that occurs in two of the lists, or was written above, is overwritten by the later
    // content.
    for (const auto& [name, content] : list) ok = write(root / name, content) && ok;
  }
  return ok;
}

std::string makeRunFolder() {
  std::error_code failure;
  std::string folder = (fs::temp_directory_path(failure) / "ov-client-XXXXXX").string();
  // mkdtemp replaces the six X's in the string's own buffer, so `folder` then holds the real name.
  // It is not called when the temporary directory is unknown, and either failure gives the empty
  // string. The folder is new at each call and is not removed here.
  return !failure && ::mkdtemp(folder.data()) ? folder : std::string();
}

bool writeFixtures(const std::string& folder) {
  const fs::path root(folder);
  bool ok = true;
  // The answer to 15009, for example, goes to 15009.json at the top of the folder.
  for (const auto& [code, answer] : kAnswers) ok = write(root / (code + ".json"), answer) && ok;
  // The patch level the client ships with: nothing to download.
  return write(root / "files" / "version.txt", "1\n") && ok;
}

}  // namespace client_files
