/*
 * Carries game requests to the shared HTTP client and their answers back to the senders. send()
 * builds the request, stores a CallbackHolder in pending_ under the request code and tags the
 * request with that code; httpReqFinished() uses the tag to take the holder out again and calls
 * one of its handlers: transport error, unreadable answer or answer. setGameServer() must come
 * before any send() without a url of its own, which goes to the address kept there. Every log line
 * passes through lastLog_, which holds just the latest one.
 */
#include "net/NetConnection.h"

#include "app/base/StaticData.h"
#include "net/AnswerCodec.h"
#include "net/NetLog.h"
#include "platform/Log.h"

NetConnection::NetConnection()
    : compressBody(&AnswerCodec::compressQuery),
      client_(platform::HttpClient::getInstance()),
      pending_(platform::Dictionary::create()) {}

void NetConnection::setGameServer(GameServerVO* server) {
  gameServer_ = server;
  if (!server) {
    gameServerURL_.clear();
    battleRecordURL_.clear();
    return;
  }
  gameServerURL_ = server->getUrl();
  // Keeps everything up to the last slash: "a/b.php" gives the folder "a/", and the configured
  // name is put behind it. An address without a slash gives no folder, so the name stands alone.
  const std::size_t slash = gameServerURL_.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : gameServerURL_.substr(0, slash + 1);
  battleRecordURL_ = folder + StaticConfig::getInstance()->stringFromKey("battleRecoredServer");
}

void NetConnection::send(const std::string& code, const std::string& params, const ResponseHandler& handler,
                         const RequestErrorHandler& errorHandler, const RequestErrorHandler& jsonErrorHandler,
                         bool silent, bool post, const std::string& url, bool zip) {
  std::string address = url.empty() ? gameServerURL_ : url;
  // The masked query is logged, not params itself.
  lastLog_ = NetLog::fit("----->>" + NetLog::maskQuery(code, params));
  netLog();

  platform::HttpRequest* request = platform::HttpRequest::create();
  request->setHeaders({"Content-Type: application/x-www-form-urlencoded"});
  if (post) {
    // Only a POST looks at zip; a GET sends its query uncompressed. An empty result means
    // compression failed, and the error handler then runs before send() returns.
    std::optional<std::string> body = zip ? compressBody(params) : params;
    if (!body) {
      logFailure("request " + code + " is not sent: its body could not be compressed");
      // Without a stored holder: one already pending under the code still waits for its own answer.
      CallbackHolder::create(handler, errorHandler, code, params, jsonErrorHandler, silent, post, url, zip)
          ->excuteErrorHandler();
      return;
    }
    request->setRequestType(platform::HttpRequest::Type::kPost);
    request->setRequestData(std::move(*body));
  } else {
    request->setRequestType(platform::HttpRequest::Type::kGet);
    // The query is appended as it stands, so its values must already be encoded.
    address += "?" + params;
  }
  request->setUrl(std::move(address));
  request->setTag(code);
  request->setResponseCallback({this, &NetConnection::httpReqFinished});
  // Stored before the client gets the request, so that the answer finds its holder.
  pending_->set(code,
                CallbackHolder::create(handler, errorHandler, code, params, jsonErrorHandler, silent, post, url, zip));
  // The client is shared, so this connection's bounds are set again before each request.
  client_->setTimeoutForConnect(connectTimeout);
  client_->setTimeoutForRead(readTimeout);
  client_->setLimits({.total = totalTimeout, .maxSize = maxAnswerSize});
  client_->send(request);
}

void NetConnection::httpReqFinished(platform::HttpClient*, platform::HttpResponse* response) {
  const std::string& code = response->getHttpRequest()->getTag();
  // The code is free before any handler runs, so a handler can send the same code again without
  // its new holder being removed here. The reference keeps this holder alive until the end.
  const platform::Ref<CallbackHolder> holder = takePending(code);
  if (!holder) {
    platform::logError("NetConnection::httpReqFinished holder:%s not found!", code);
    return;
  }
  if (!response->isSucceed()) {
    logFailure("http request failed:errorBuff(" + response->getErrorBuffer() + "),errorCode(" +
               std::to_string(response->getResponseCode()) + ")");
    holder->excuteErrorHandler();
    return;
  }

  // The answer is read in the buffer it came in: inflated in its place, then parsed in place, so that the largest
  // answer costs about twice its size and no more.
  std::string text = response->takeResponseData();
  std::string reason;
  // An answer that does not inflate leaves no text: its answer line is empty, and its failure line says why.
  const bool inflated =
      AnswerCodec::toText(text, StaticConfig::getInstance()->booleanFromKey("useZipCompress"), reason);
  lastLog_ = NetLog::answerLine(text);
  netLog();
  // Parsing in place leaves the document's strings pointing into text, which is declared first and
  // so outlives it. A handler must copy whatever it needs after it returns.
  rapidjson::Document document;
  // A failed inflation skips the parser, so reason still tells why the inflation failed.
  if (!inflated || !AnswerCodec::parseInPlace(text, document, reason)) {
    logFailure("answer to request " + code + " is unreadable: " + reason);
    holder->excuteJsonParseErrorHandler();
    return;
  }
  holder->handler(document, std::string(holder->params));
}

void NetConnection::netLog() {
  // The line is data: never a pattern.
  if (logTraffic) platform::writeLog({platform::LogLevel::kInfo, lastLog_});
  // The sink gets the line even when logTraffic is off.
  if (traceSink_) traceSink_(lastLog_);
}

// Failures are written whatever logTraffic says.
void NetConnection::logFailure(const std::string& line) {
  lastLog_ = NetLog::fit(line);
  platform::writeLog({platform::LogLevel::kError, lastLog_});
  if (traceSink_) traceSink_(lastLog_);
}

platform::Ref<CallbackHolder> NetConnection::takePending(const std::string& code) {
  // The reference is taken before the removal, which could otherwise drop the last one. An unknown
  // code gives null.
  platform::Ref<CallbackHolder> holder{pending_->get<CallbackHolder>(code)};
  if (holder) pending_->remove(code);
  return holder;
}
