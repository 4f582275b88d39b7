/*
 * Answers the game client's HTTP requests on a thread of its own, with texts chosen by the request
 * code, the "o" pair of the query. A request outside /files/ is recorded first, then meets the
 * first fault rule that fits it, and unless that rule ends it, gets a queued answer, a set one or
 * a fixture, in that order. Tests change the tables and rules while handlers run, so both sides
 * take mutex_ for them. Handlers that wait do so on stopping_, which lets stop() end them early.
 * URLs are usable only after start() has succeeded, as it picks the port.
 */
#include "server/TestGameServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testserver {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr const char* kBinaryType = "application/octet-stream";
constexpr const char* kServerMark = "{{server}}";

// Gives the value of the first pair named exactly "o", undecoded: "a=1&o=20003&f=2" gives "20003".
// Without such a pair the code is empty.
std::string codeOf(std::string_view query) {
  while (!query.empty()) {
    const size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    if (pair.starts_with("o=")) return std::string(pair.substr(2));
    // At the last pair end equals the size, and removing one character more than the view holds
    // would be undefined.
    query.remove_prefix(std::min(end + 1, query.size()));
  }
  return {};
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The client sends the record as it is, not form-encoded, so it may hold "&", "+" or "%": it runs from "re=" to the
// pairs the request envelope appends, "key" (when logged in) and then "opc", which are form-encoded.
std::string rawBattleRecord(std::string_view query) {
  // "re=" counts only at the start of a pair, so a name that merely ends in "re" is not taken for
  // the record.
  const size_t start = query.starts_with("re=") ? 0 : query.find("&re=");
  if (start == std::string_view::npos) return {};
  std::string_view record = query.substr(query.find('=', start) + 1);
  // The pairs are cut from the end, the last one first: "re=a&b&key=k&opc=9" loses "&opc=9", then
  // "&key=k", and leaves "a&b". Only the text after the last "&" is compared, so the record's own
  // "&" stays.
  for (const std::string_view appended : {"&opc=", "&key="}) {
    const size_t at = record.rfind('&');
    if (at != std::string_view::npos && record.substr(at).starts_with(appended)) record = record.substr(0, at);
  }
  return std::string(record);
}

}  // namespace

std::optional<Fault> faultFromName(std::string_view name) {
  // kHold and kNone have no name here, so they can't be chosen by text; an unknown name gives
  // nullopt.
  static const std::map<std::string_view, Fault> kNames = {{"500", Fault::kHttp500},
                                                           {"delay", Fault::kDelay},
                                                           {"drop", Fault::kDrop},
                                                           {"empty", Fault::kEmptyBody},
                                                           {"invalid-json", Fault::kInvalidJson},
                                                           {"zlib", Fault::kZlibAnswer},
                                                           {"truncated-zlib", Fault::kTruncatedZlib},
                                                           {"deep", Fault::kDeepNesting},
                                                           {"trickle", Fault::kTrickle},
                                                           {"oversized", Fault::kOversized}};
  const auto found = kNames.find(name);
  return found == kNames.end() ? std::nullopt : std::optional(found->second);
}

// Splits at "&" and "=" before decoding, so an escaped separator stays inside its value:
// "a=1%262&b" gives {"a", "1&2"} and {"b", ""}.
std::vector<std::pair<std::string, std::string>> formPairs(std::string_view query) {
  const auto decode = [](std::string_view text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
      if (text[at] == '+') {
        // A "%" without two hex digits after it is kept as it is, so "100%" stays "100%" and stoi
        // never gets text it would throw on. The casts are needed because isxdigit is undefined
        // for negative values.
        decoded += ' ';
      } else if (text[at] == '%' && at + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[at + 1])) &&
                 std::isxdigit(static_cast<unsigned char>(text[at + 2]))) {
        decoded += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
        at += 2;
      } else {
        decoded += text[at];
      }
    }
    return decoded;
  };
  std::vector<std::pair<std::string, std::string>> pairs;
  while (!query.empty()) {
    const size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    if (!pair.empty()) {
      const size_t equals = std::min(pair.find('='), pair.size());
      // In a pair without "=", equals is the pair's size: the whole pair becomes the name and the
      // value is empty.
      pairs.emplace_back(decode(pair.substr(0, equals)), decode(pair.substr(std::min(equals + 1, pair.size()))));
    }
    query.remove_prefix(std::min(end + 1, query.size()));
  }
  return pairs;
}

std::string zlibCompress(std::string_view bytes) {
  // compressBound gives the largest size the result can have. compress then puts the real size
  // into length, and the string is cut to it.
  uLongf length = compressBound(static_cast<uLong>(bytes.size()));
  std::string compressed(length, '\0');
  compress(reinterpret_cast<Bytef*>(compressed.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
           static_cast<uLong>(bytes.size()));
  compressed.resize(length);
  return compressed;
}

// Gives nullopt unless the stream is complete. Cut input makes inflate report that it can't go on,
// which ends the loop with a status other than Z_STREAM_END.
std::optional<std::string> zlibInflate(std::string_view bytes) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string inflated;
  int status = Z_OK;
  while (status == Z_OK) {
    char chunk[16384];
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    // avail_out is what inflate left unused of the chunk: with 16000 left, 384 bytes are appended.
    inflated.append(chunk, sizeof chunk - stream.avail_out);
  }
  inflateEnd(&stream);
  return status == Z_STREAM_END ? std::optional(inflated) : std::nullopt;
}

std::string TestGameServer::defaultFixtures() { return OV_TEST_SERVER_FIXTURES; }

// A fixture that fails to load can't be reported from here; it leaves its message in error_, and
// start() then refuses to run. The handler keeps this, so the object has to stay at its address.
TestGameServer::TestGameServer() : server_(std::make_unique<httplib::Server>()) {
  addFixtures(defaultFixtures());
  // One request per connection, so that stopping never waits for an idle client to hang up.
  server_->set_keep_alive_max_count(1);
  const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    handle(request, response);
  };
  server_->Get(R"(/.*)", handler);
  server_->Post(R"(/.*)", handler);
}

TestGameServer::~TestGameServer() { stop(); }

bool TestGameServer::start(int port) {
  if (!error_.empty()) return false;
  // Port 0 asks for any free port. Both ways of binding end in a port number or -1, and port_ is
  // set before the thread starts because handlers read it through url().
  port_ = port == 0 ? server_->bind_to_any_port(kHost) : (server_->bind_to_port(kHost, port) ? port : -1);
  if (port_ <= 0) {
    error_ = "can not bind " + std::string(kHost) + ":" + std::to_string(port);
    return false;
  }
  // listen_after_bind blocks until the server is stopped, so it needs its own thread.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() is lost on a server that has not begun to listen.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

// Can be called again, or without a start: the thread is then not joinable and only the flag is
// set.
void TestGameServer::stop() {
  {
    // Setting the flag under the lock keeps a handler from missing it between testing its
    // condition and falling asleep. The lock is gone before the join, since running handlers need
    // it to finish.
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  // Waiting handlers are woken first, because the join lasts until they return; a held request
  // could otherwise delay it by up to 30 s.
  stopping_.notify_all();
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

std::string TestGameServer::url(std::string_view path) const {
  return "http://" + std::string(kHost) + ":" + std::to_string(port_) + std::string(path);
}

std::string TestGameServer::battleRecordURL() const {
  const std::string game = gameServerURL();
  return game.substr(0, game.rfind('/') + 1) + kBattleRecordName;
}

// Collects everything in local maps and merges them only at the end, so a folder that fails leaves
// the tables as they were. A file's stem is its request code: 20003.json answers 20003. A later
// folder replaces the entries of an earlier one that have the same name.
bool TestGameServer::addFixtures(const std::string& folder) {
  std::error_code failure;
  std::map<std::string, std::string> found;
  // A folder that can't be opened sets failure and gives an empty range, so the error is looked at
  // after the loop.
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
    if (entry.path().extension() != ".json") continue;
    const std::optional<std::string> content = readFile(entry.path());
    rapidjson::Document document;
    if (!content || document.Parse(content->data(), content->size()).HasParseError()) {
      error_ = "fixture " + entry.path().string() + " is not JSON" +
               (content ? std::string(": ") + rapidjson::GetParseError_En(document.GetParseError()) : "");
      return false;
    }
    found[entry.path().stem().string()] = *content;
  }
  if (failure) {
    error_ = "can not read the fixtures in " + folder + ": " + failure.message();
    return false;
  }
  std::map<std::string, std::string> downloads;
  const std::filesystem::path filesFolder = std::filesystem::path(folder) / "files";
  // The "files" folder may be missing; nothing is added to the downloads then, and it is no error.
  if (std::filesystem::is_directory(filesFolder, failure)) {
    for (const auto& entry : std::filesystem::directory_iterator(filesFolder, failure)) {
      if (!entry.is_regular_file()) continue;
      const std::optional<std::string> content = readFile(entry.path());
      if (content) downloads[entry.path().filename().string()] = *content;
    }
  }
  const std::lock_guard lock(mutex_);
  for (auto& [code, answer] : found) fixtures_[code] = std::move(answer);
  for (auto& [name, content] : downloads) files_[name] = std::move(content);
  return true;
}

// Stays in force for every later request of the code, but only once the answers queued for it are
// used up.
void TestGameServer::setAnswer(const std::string& code, std::string answer) {
  const std::lock_guard lock(mutex_);
  answers_[code] = std::move(answer);
}

// Each queued answer serves one request, in the order of queueing. With two queued, the third
// request falls back to the set answer or the fixture.
void TestGameServer::queueAnswer(const std::string& code, std::string answer) {
  const std::lock_guard lock(mutex_);
  queued_[code].push_back(std::move(answer));
}

// Rules are tried in the order they were added. An empty code fits every request code, and a path
// such as "/files/a.png" aims at that download. With times at 0 or less the rule is never used up.
void TestGameServer::injectFault(const std::string& code, Fault fault, int times) {
  const std::lock_guard lock(mutex_);
  faults_.push_back({code, fault, times});
}

void TestGameServer::setDelay(std::chrono::milliseconds delay) {
  const std::lock_guard lock(mutex_);
  delay_ = delay;
}

void TestGameServer::setTrickleInterval(std::chrono::milliseconds interval) {
  const std::lock_guard lock(mutex_);
  trickleInterval_ = interval;
}

void TestGameServer::setOversize(std::size_t bytes) {
  const std::lock_guard lock(mutex_);
  oversize_ = bytes;
}

// released_ stays set, so requests held later pass at once. Delays go on, as sleep() looks only at
// stopped_.
void TestGameServer::release() {
  {
    const std::lock_guard lock(mutex_);
    released_ = true;
  }
  stopping_.notify_all();
}

void TestGameServer::addFile(const std::string& name, std::string content) {
  const std::lock_guard lock(mutex_);
  files_[name] = std::move(content);
}

std::vector<RecordedRequest> TestGameServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<RecordedRequest> TestGameServer::takeRequests() {
  const std::lock_guard lock(mutex_);
  // Reading and emptying happen under one lock, so a request that arrives meanwhile is either in
  // this list or in the next one.
  return std::exchange(requests_, {});
}

std::vector<RecordedRequest> TestGameServer::requestsWith(std::string_view code) const {
  const std::lock_guard lock(mutex_);
  std::vector<RecordedRequest> found;
  for (const RecordedRequest& request : requests_) {
    if (request.code == code) found.push_back(request);
  }
  return found;
}

RecordedRequest TestGameServer::lastRequest(std::string_view code) const {
  const std::lock_guard lock(mutex_);
  for (auto request = requests_.rbegin(); request != requests_.rend(); ++request) {
    if (request->code == code) return *request;
  }
  return {};
}

void TestGameServer::handle(const httplib::Request& request, httplib::Response& response) {
  if (request.path.starts_with("/files/")) {
    // Downloads are not recorded, and of the faults only kTrickle and kOversized act on them. Any
    // other rule for the path is still counted as used, and the file is served.
    const Fault fault = takeFileFault(request.path);
    if (fault == Fault::kTrickle) return trickle(response);
    if (fault == Fault::kOversized) return oversized(response);
    return serveFile(request.path.substr(7), response);
  }

  // Recording comes before the fault, so tests also see requests that were dropped or got a broken
  // answer.
  const RecordedRequest recorded = record(request);
  switch (takeFault(recorded.code)) {
    case Fault::kHttp500: response.status = 500; return;
    case Fault::kDrop:
      // Announces 64 bytes and then fails to provide them, so the connection breaks off after the
      // headers.
      response.set_content_provider(64, kJsonType, [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    case Fault::kEmptyBody: response.set_content("", kJsonType); return;
    case Fault::kInvalidJson: response.set_content(R"([{"status":0,"o":)", kJsonType); return;
    case Fault::kDelay:
      // False means the server is stopping, and there is no point in preparing an answer.
      if (!sleep(delay())) return;
      break;
    case Fault::kHold: {
      // The wait gives up the mutex while it sleeps, and the break leaves this block and unlocks
      // it. answer() locks the same mutex, which is not recursive, so it must be free by then.
      std::unique_lock lock(mutex_);
      if (!stopping_.wait_for(lock, std::chrono::seconds(30), [this] { return stopped_ || released_; }) || stopped_) {
        return;
      }
      break;
    }
    case Fault::kDeepNesting: {
      constexpr size_t kLevels = 300000;
      // 300000 arrays nested in each other are valid JSON, a test of the depth a parser can take;
      // compressed, they are only a small body.
      response.set_content(zlibCompress(std::string(kLevels, '[') + std::string(kLevels, ']')), kBinaryType);
      return;
    }
    case Fault::kTrickle: return trickle(response);
    case Fault::kOversized: return oversized(response);
    // The compressed answers return here, before the battle record check, so a record sent under
    // these faults is neither accepted nor refused.
    case Fault::kZlibAnswer: return answer(recorded.code, Encoding::kZlib, response);
    case Fault::kTruncatedZlib: return answer(recorded.code, Encoding::kTruncatedZlib, response);
    case Fault::kNone: break;
  }
  // A refused record returns before answer(), so it uses up no queued answer.
  if (recorded.code == "15010" && !acceptBattleRecord(recorded)) {
    response.set_content(R"([{"status":1}])", kJsonType);
    return;
  }
  answer(recorded.code, Encoding::kPlain, response);
}

// Turns the check on. Until then every record passes and neither counter moves; a second call
// replaces the salt and the battle.
void TestGameServer::checkBattleRecords(std::string salt, int battleId) {
  const std::lock_guard lock(mutex_);
  recordCheck_.emplace(std::move(salt), battleId);
}

int TestGameServer::acceptedBattleRecords() const {
  const std::lock_guard lock(mutex_);
  return acceptedRecords_;
}

int TestGameServer::refusedBattleRecords() const {
  const std::lock_guard lock(mutex_);
  return refusedRecords_;
}

bool TestGameServer::acceptBattleRecord(const RecordedRequest& request) {
  const std::lock_guard lock(mutex_);
  if (!recordCheck_) return true;
  const std::string text = rawBattleRecord(request.query);
  rapidjson::Document record;
  record.Parse(text.c_str());
  // Gives an empty string for a member that is missing or no string. The test comes before the
  // access because RapidJSON asserts on a missing key.
  const auto member = [&](const char* key) {
    return record.IsObject() && record.HasMember(key) && record[key].IsString() ? std::string(record[key].GetString())
                                                                                : std::string();
  };
  // Text that doesn't parse leaves no object and is refused. A missing "sc" is refused too, as an
  // empty string never equals a signature.
  const bool good = record.IsObject() &&
                    member("sc") == battleRecordSignature(recordCheck_->second, recordCheck_->first, member("spell"));
  ++(good ? acceptedRecords_ : refusedRecords_);
  return good;
}

// Battle 7 with salt "abc" and spells "1,2" signs the text "7-abc-1,2". The MD5 digest has 16
// bytes, which give 32 lower-case hex digits.
std::string battleRecordSignature(int battleId, const std::string& salt, const std::string& spells) {
  const std::string text = std::to_string(battleId) + "-" + salt + "-" + spells;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // The high half of the byte comes first: 0xAF gives index 10, "a", then 15, "f".
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

void TestGameServer::answer(const std::string& code, Encoding encoding, httplib::Response& response) {
  const std::optional<std::string> text = answerFor(code);
  if (!text) {
    response.status = 404;
    response.set_content("no answer for request code \"" + code + "\"", "text/plain");
    return;
  }
  std::string body = *text;
  // The port is known only once the server runs, so the texts hold a mark and get the real address
  // here. Each search goes on from the last replacement.
  for (size_t at = body.find(kServerMark); at != std::string::npos; at = body.find(kServerMark, at)) {
    body.replace(at, std::strlen(kServerMark), url(""));
  }
  if (encoding == Encoding::kPlain) {
    response.set_content(body, kJsonType);
  } else {
    const std::string compressed = zlibCompress(body);
    // Half of the compressed bytes still begin like a zlib stream but end too early: of 100 bytes
    // the client gets 50.
    response.set_content(encoding == Encoding::kZlib ? compressed : compressed.substr(0, compressed.size() / 2),
                         kBinaryType);
  }
}

void TestGameServer::trickle(httplib::Response& response) {
  std::chrono::milliseconds interval;
  {
    const std::lock_guard lock(mutex_);
    // At least 1 ms, because the interval is the divisor below.
    interval = std::max(trickleInterval_, std::chrono::milliseconds(1));
  }
  // The number of bytes that fill one minute: an interval of 200 ms gives 300.
  const int most = static_cast<int>(std::chrono::milliseconds(std::chrono::minutes(1)) / interval);
  // The provider runs after this method has returned, so the count can't be a local variable; the
  // shared pointer keeps it alive across the calls.
  const auto sent = std::make_shared<int>(0);
  response.set_chunked_content_provider(kJsonType, [this, interval, most, sent](size_t, httplib::DataSink& sink) {
    if (*sent >= most || !sleep(interval)) return false;
    // One "[" and then blanks: the body keeps growing but never becomes complete JSON.
    return sink.write((*sent)++ == 0 ? "[" : " ", 1);
  });
}

void TestGameServer::oversized(httplib::Response& response) {
  size_t size;
  {
    const std::lock_guard lock(mutex_);
    size = oversize_;
  }
  const auto sent = std::make_shared<size_t>(0);
  response.set_chunked_content_provider(kBinaryType, [this, size, sent](size_t, httplib::DataSink& sink) {
    static const std::string kChunk(64 << 10, ' ');
    if (*sent >= size) {
      // Ends the chunked body properly, so the client sees a complete answer that is merely large.
      sink.done();
      return true;
    }
    {
      // Looks at stopped_ before each chunk, so that a long download can't hold up stop(). The
      // lock is dropped before the write, which may block on a slow client.
      const std::lock_guard lock(mutex_);
      if (stopped_) return false;
    }
    // The last chunk is only the rest: a size of 100000 goes out as 65536 and then 34464 bytes.
    const size_t length = std::min(kChunk.size(), size - *sent);
    *sent += length;
    return sink.write(kChunk.data(), length);
  });
}

std::chrono::milliseconds TestGameServer::delay() const {
  const std::lock_guard lock(mutex_);
  return delay_;
}

void TestGameServer::serveFile(const std::string& name, httplib::Response& response) {
  const std::lock_guard lock(mutex_);
  const auto found = files_.find(name);
  if (found == files_.end()) {
    response.status = 404;
    return;
  }
  response.set_content(found->second, kBinaryType);
}

RecordedRequest TestGameServer::record(const httplib::Request& request) {
  RecordedRequest recorded;
  recorded.method = request.method;
  recorded.path = request.path;
  recorded.contentType = request.get_header_value("Content-Type");
  if (request.method == "POST") {
    recorded.body = request.body;
    // A zlib stream with the usual window size begins with the byte 0x78, "x". A plain body that
    // happens to start so fails to inflate and is taken as it is.
    const std::optional<std::string> inflated =
        request.body.starts_with('x') ? zlibInflate(request.body) : std::nullopt;
    recorded.compressed = inflated.has_value();
    recorded.query = inflated.value_or(request.body);
    // One zero byte at the end of the inflated text is dropped, or it would become part of the
    // last pair's value.
    if (recorded.compressed && recorded.query.ends_with('\0')) recorded.query.pop_back();
  } else {
    // Takes the query from the raw target, undecoded, because a battle record is not form-encoded
    // and decoding would change it.
    const size_t mark = request.target.find('?');
    recorded.query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
  }
  recorded.code = codeOf(recorded.query);
  const std::lock_guard lock(mutex_);
  requests_.push_back(recorded);
  return recorded;
}

std::optional<std::string> TestGameServer::answerFor(const std::string& code) {
  const std::lock_guard lock(mutex_);
  // A used-up queue stays in the map, so finding the code is not enough.
  if (auto queued = queued_.find(code); queued != queued_.end() && !queued->second.empty()) {
    std::string answer = std::move(queued->second.front());
    queued->second.pop_front();
    return answer;
  }
  for (const auto* table : {&answers_, &fixtures_}) {
    if (const auto found = table->find(code); found != table->end()) return found->second;
  }
  return std::nullopt;
}

Fault TestGameServer::takeFault(const std::string& code) {
  const std::lock_guard lock(mutex_);
  for (auto rule = faults_.begin(); rule != faults_.end(); ++rule) {
    if (!rule->code.empty() && rule->code != code) continue;
    // The fault is copied first, since erasing the rule makes the iterator invalid. A rule with
    // times 2 drops to 1 and stays, and the next match erases it.
    const Fault fault = rule->fault;
    if (rule->times > 0 && --rule->times == 0) faults_.erase(rule);
    return fault;
  }
  return Fault::kNone;
}

Fault TestGameServer::takeFileFault(const std::string& path) {
  const std::lock_guard lock(mutex_);
  for (auto rule = faults_.begin(); rule != faults_.end(); ++rule) {
    // Unlike in takeFault(), the path must match exactly, so a rule with an empty code never
    // touches downloads.
    if (rule->code != path) continue;
    const Fault fault = rule->fault;
    if (rule->times > 0 && --rule->times == 0) faults_.erase(rule);
    return fault;
  }
  return Fault::kNone;
}

// True when the whole delay has passed, false as soon as the server stops. Other wake-ups, such as
// release(), don't shorten it.
bool TestGameServer::sleep(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  return !stopping_.wait_for(lock, delay, [this] { return stopped_; });
}

}  // namespace testserver
