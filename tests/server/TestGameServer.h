#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testserver {

// What a request meets instead of its plain answer.
enum class Fault {
  kNone,
  kHttp500,        // status 500, empty body
  kDelay,          // the plain answer, after the server's delay
  kDrop,           // the headers, then the connection closes before the body
  kEmptyBody,      // status 200, no body
  kInvalidJson,    // status 200, a body that breaks off in the middle of the JSON
  kZlibAnswer,     // the plain answer, zlib-compressed
  kTruncatedZlib,  // the first half of the compressed answer
  kHold,           // the plain answer, once the test calls release() (not on the command line)
  kDeepNesting,    // status 200, a zlib stream of 300,000 arrays nested in one another (under 1 KiB as sent)
  kTrickle,        // status 200, a body of one byte every trickle interval, for at most a minute
  kOversized,      // status 200, a body of the oversize (65 MiB by default) sent as it is made, without a length
};

// The names used on the command line: "500", "delay", "drop", "empty", "invalid-json", "zlib", "truncated-zlib",
// "deep", "trickle", "oversized".
std::optional<Fault> faultFromName(std::string_view name);

struct RecordedRequest {
  std::string method;       // "GET" or "POST"
  std::string path;         // without the query
  std::string query;        // a GET's query; a POST's body, inflated when it came compressed, without a final NUL
  std::string body;         // a POST's body as it came
  bool compressed = false;  // the body was a zlib stream
  std::string contentType;
  std::string code;  // the value of the pair "o="
};

// A game server on 127.0.0.1 for tests and for trying the client by hand. It serves the main server, the game server
// and the battle-record service on one port, all answering by request code ("o="):
//   1. a queued one-shot answer for the code (queueAnswer), oldest first;
//   2. the standing answer set for the code (setAnswer);
//   3. the fixture file <code>.json of the last fixture folder that has one;
//   4. else status 404.
// A fixture file holds the answer as the server sends it, for the game protocol a JSON array whose first element
// carries "status"; "{{server}}" in an answer stands for "http://127.0.0.1:<port>". Files for downloads are served
// under /files/. Every request is recorded before it is answered.
class TestGameServer {
 public:
  static constexpr const char* kMainPath = "/main/entry";
  static constexpr const char* kGamePath = "/game/entry";
  // The battle-record service is the game server's folder with this last segment, as the client derives it when the
  // setting "battleRecoredServer" holds it.
  static constexpr const char* kBattleRecordName = "record";

  // The fixtures every test shares (tests/server/fixtures).
  static std::string defaultFixtures();

  TestGameServer();
  ~TestGameServer();
  TestGameServer(const TestGameServer&) = delete;
  TestGameServer& operator=(const TestGameServer&) = delete;

  // Reads the fixtures and serves on its own threads, on the port or on a free one for 0. False, with the reason in
  // getError(), when a fixture is not valid JSON or the port cannot be bound.
  bool start(int port = 0);
  // Waits for the requests being answered; a delayed answer is cut short.
  void stop();
  const std::string& getError() const { return error_; }

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the path.
  std::string url(std::string_view path) const;
  std::string mainServerURL() const { return url(kMainPath); }
  std::string gameServerURL() const { return url(kGamePath); }
  std::string battleRecordURL() const;

  // Adds the folder's fixtures over those read so far, and the files of its subfolder "files" as downloads; they
  // count for the requests from then on.
  bool addFixtures(const std::string& folder);
  void setAnswer(const std::string& code, std::string answer);
  void queueAnswer(const std::string& code, std::string answer);
  // The next `times` requests with the code (with any code when it is empty) meet the fault; -1 for all of them. A
  // download meets only the faults given its path ("/files/patch8.zip"), and of those only kTrickle and kOversized.
  void injectFault(const std::string& code, Fault fault, int times = 1);
  // How long kDelay holds an answer back; 1.5 s by default.
  void setDelay(std::chrono::milliseconds delay);
  // How often kTrickle sends its next byte; 100 ms by default.
  void setTrickleInterval(std::chrono::milliseconds interval);
  // How many bytes kOversized sends.
  void setOversize(std::size_t bytes);
  // Lets every answer held by kHold go, and the later ones at once.
  void release();
  void addFile(const std::string& name, std::string content);

  std::vector<RecordedRequest> requests() const;
  std::vector<RecordedRequest> takeRequests();
  // The requests with that code, oldest first. Requests on their own timers (the chat poll) may come between any two
  // others: a test finds a request by its code, not by its place.
  std::vector<RecordedRequest> requestsWith(std::string_view code) const;
  // The latest request with that code; one with an empty code when there is none.
  RecordedRequest lastRequest(std::string_view code) const;

  // From now on a battle record (15010) whose "sc" is not the signature of that battle id, the salt and the record's
  // own "spell" is refused with status 1 instead of being answered; counts the records seen either way.
  void checkBattleRecords(std::string salt, int battleId);
  int acceptedBattleRecords() const;
  int refusedBattleRecords() const;

 private:
  struct FaultRule {
    std::string code;
    Fault fault = Fault::kNone;
    int times = 0;
  };

  enum class Encoding { kPlain, kZlib, kTruncatedZlib };

  void handle(const httplib::Request& request, httplib::Response& response);
  // False when a battle record is checked and its signature is wrong.
  bool acceptBattleRecord(const RecordedRequest& request);
  void answer(const std::string& code, Encoding encoding, httplib::Response& response);
  std::chrono::milliseconds delay() const;
  void serveFile(const std::string& name, httplib::Response& response);
  RecordedRequest record(const httplib::Request& request);
  std::optional<std::string> answerFor(const std::string& code);
  Fault takeFault(const std::string& code);
  Fault takeFileFault(const std::string& path);
  void trickle(httplib::Response& response);
  void oversized(httplib::Response& response);
  // False when the server stops meanwhile.
  bool sleep(std::chrono::milliseconds delay);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::string error_;

  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  bool released_ = false;
  std::map<std::string, std::string> fixtures_;
  std::map<std::string, std::string> answers_;
  std::map<std::string, std::deque<std::string>> queued_;
  std::vector<FaultRule> faults_;
  std::chrono::milliseconds delay_{1500};
  std::chrono::milliseconds trickleInterval_{100};
  std::size_t oversize_ = 65u << 20;
  std::map<std::string, std::string> files_;
  std::vector<RecordedRequest> requests_;
  std::optional<std::pair<std::string, int>> recordCheck_;
  int acceptedRecords_ = 0;
  int refusedRecords_ = 0;
};

// The battle statistics signature: the lower-case hex MD5 of the battle id, "-", the salt, "-" and the spell list.
std::string battleRecordSignature(int battleId, const std::string& salt, const std::string& spells);

// The pairs of a form-encoded query, decoded as a form reader does ("+" is a space, "%XX" a byte), in order.
std::vector<std::pair<std::string, std::string>> formPairs(std::string_view query);

// zlib streams, as the client sends and reads them.
std::string zlibCompress(std::string_view bytes);
// Empty when the bytes are not one whole zlib stream.
std::optional<std::string> zlibInflate(std::string_view bytes);

}  // namespace testserver
