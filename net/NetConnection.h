#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/base/GameServerVO.h"
#include "net/AnswerCodec.h"
#include "net/CallbackHolder.h"
#include "platform/Containers.h"
#include "platform/Singleton.h"
#include "platform/http/HttpClient.h"

// The one object that talks HTTP to the servers. It sends a request, keeps who waits for it by request code, and on
// the main thread inflates and parses the answer and calls back exactly one of the three handlers: the answer, the
// transport failure or the JSON failure.
class NetConnection : public platform::Object {
 public:
  static NetConnection* getInstance() { return platform::Singleton<NetConnection>::get(); }

  // The game server URL.
  virtual std::string getServer() const { return gameServerURL_; }
  virtual GameServerVO* getGameServer() { return gameServer_; }
  // Requests without a URL of their own go to the server's url; battle records go to the same folder with the last
  // segment replaced by StaticConfig "battleRecoredServer". Null clears both.
  virtual void setGameServer(GameServerVO* server);
  const std::string& getBattleRecordURL() const { return battleRecordURL_; }

  // An empty url means the game server. A GET carries the query in the URL, a POST as its body, compressed when zip
  // is set. A request stays pending under its code until its answer or failure; a second one with the same code
  // takes the first one's place. A body that cannot be compressed is not sent: the failure is logged and the error
  // handler runs at once.
  void send(const std::string& code, const std::string& params, const ResponseHandler& handler,
            const RequestErrorHandler& errorHandler, const RequestErrorHandler& jsonErrorHandler, bool silent,
            bool post, const std::string& url, bool zip);
  void httpReqFinished(platform::HttpClient* client, platform::HttpResponse* response);

  // Writes the last log line when traffic is logged, and hands it to the trace.
  void netLog();
  // Where the lines go for the debug trace: the scene manager's, which registers itself when the shell is linked in.
  // Null drops them.
  using TraceSink = void (*)(const std::string& line);
  static void setTraceSink(TraceSink sink) { traceSink_ = sink; }
  const std::string& getLastLog() const { return lastLog_; }

  // The request in flight with that code, or null.
  CallbackHolder* getPending(const std::string& code) const { return pending_->get<CallbackHolder>(code); }
  int getPendingCount() const { return pending_->count(); }

  // Written once at start-up. Time-outs are in seconds, 0 for none.
  std::string mainServerURL;
  int connectTimeout = 0;
  int readTimeout = 0;
  // Bounds every request as a whole, however slowly its answer trickles in, and the size of an answer as received;
  // past either the request fails in transport.
  std::chrono::milliseconds totalTimeout = kDefaultTotalTimeout;
  std::size_t maxAnswerSize = AnswerCodec::kMaxInflatedSize;
  static constexpr std::chrono::milliseconds kDefaultTotalTimeout = std::chrono::seconds(30);
  // Whether requests and answers go to the engine log (with their secrets masked), as they do in every build; off,
  // only failures are logged there. The trace gets every line either way. Tools that print their own account of a
  // run turn it off to stay quiet.
  bool logTraffic = true;
  // Compresses the body of a zip request. Tests replace it to make compression fail, which zlib does only when memory
  // runs out.
  std::optional<std::string> (*compressBody)(std::string_view query);

 private:
  friend class platform::Singleton<NetConnection>;
  NetConnection();

  void logFailure(const std::string& line);
  // Takes the holder out of the table before its handler runs, so that the handler may send the code again.
  platform::Ref<CallbackHolder> takePending(const std::string& code);

  static inline TraceSink traceSink_ = nullptr;

  platform::Ref<platform::HttpClient> client_;
  platform::Ref<platform::Dictionary> pending_;
  std::string gameServerURL_;
  platform::Ref<GameServerVO> gameServer_;
  std::string lastLog_;
  std::string battleRecordURL_;
};
