#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/Object.h"
#include "platform/Singleton.h"
#include "platform/http/MainThreadQueue.h"

namespace platform {

class HttpClient;
class HttpResponse;

// Receives the answer of a request on the main thread.
using HttpCallback = Callback<void(HttpClient*, HttpResponse*)>;

// The bounds of one transfer beyond its connect and read time-outs: the whole transfer's time, none when zero, and the
// most bytes of body it may bring. Past either it fails.
struct HttpLimits {
  static constexpr std::size_t kDefaultMaxSize = 64u << 20;
  std::chrono::milliseconds total{0};
  std::size_t maxSize = kDefaultMaxSize;
};

// All the bounds of one transfer. Time-outs are in seconds, 0 for none.
struct HttpBounds {
  int connectTimeout = 0;
  int readTimeout = 0;
  HttpLimits limits;
};

// One request: where it goes, how, with which headers and body, and a tag that comes back with its answer.
class HttpRequest : public Object {
 public:
  enum class Type { kGet, kPost };

  static HttpRequest* create() { return make<HttpRequest>(); }

  const std::string& getUrl() const { return url_; }
  void setUrl(std::string url) { url_ = std::move(url); }
  Type getRequestType() const { return type_; }
  void setRequestType(Type type) { type_ = type; }
  // Whole header lines, "Name: value".
  const std::vector<std::string>& getHeaders() const { return headers_; }
  void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
  // The body of a POST; any bytes.
  const std::string& getRequestData() const { return data_; }
  void setRequestData(std::string data) { data_ = std::move(data); }
  const std::string& getTag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  const HttpCallback& getResponseCallback() const { return callback_; }
  void setResponseCallback(const HttpCallback& callback) { callback_ = callback; }
  // Bounds of the request's own, in place of those the client holds when it is sent.
  const std::optional<HttpBounds>& getBounds() const { return bounds_; }
  void setBounds(const HttpBounds& bounds) { bounds_ = bounds; }

 private:
  std::string url_;
  Type type_ = Type::kGet;
  std::vector<std::string> headers_;
  std::string data_;
  std::string tag_;
  HttpCallback callback_;
  std::optional<HttpBounds> bounds_;
};

// The outcome of one request. Anything but an answer with a 2xx status is a failure.
class HttpResponse : public Object {
 public:
  HttpResponse(HttpRequest* request, bool succeed, long code, std::string data, std::string error)
      : request_(request), succeed_(succeed), code_(code), data_(std::move(data)), error_(std::move(error)) {}

  HttpRequest* getHttpRequest() const { return request_; }
  bool isSucceed() const { return succeed_; }
  // The HTTP status; 0 when no answer came at all.
  long getResponseCode() const { return code_; }
  // The body as received, also that of a failed status.
  const std::string& getResponseData() const { return data_; }
  // Moves the body out, for a reader that works in its buffer; the response keeps an empty body.
  std::string takeResponseData() { return std::move(data_); }
  // Why the request failed; empty on success.
  const std::string& getErrorBuffer() const { return error_; }

 private:
  Ref<HttpRequest> request_;
  bool succeed_ = false;
  long code_ = 0;
  std::string data_;
  std::string error_;
};

// What a blocking fetch brought back.
struct HttpResult {
  bool succeed = false;
  long code = 0;
  std::string body;
  std::string error;
};

struct DownloadResult {
  enum class Status { kDone, kFileError, kNetworkError };
  Status status = Status::kNetworkError;
  long code = 0;
  std::string error;
};

// The client of the game's HTTP requests, over libcurl. Transfers run on the client's own thread, several at a time;
// each answer reaches its callback on the main thread, at a scheduler tick after the one that sent it. Only http and
// https URLs are fetched, redirects are not followed and certificates are checked as libcurl does by default.
class HttpClient : public Object {
 public:
  static HttpClient* getInstance() { return Singleton<HttpClient>::get(); }
  ~HttpClient() override;

  // Seconds, for the requests sent afterwards without bounds of their own; 0 means no limit of our own. The connect
  // time-out bounds the connection; the read time-out bounds every silence after it, while sending or waiting for the
  // answer.
  int getTimeoutForConnect() const { return connectTimeout_; }
  void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
  int getTimeoutForRead() const { return readTimeout_; }
  void setTimeoutForRead(int seconds) { readTimeout_ = seconds; }
  // For the requests sent afterwards: the whole request's time (none when zero), however the answer trickles in, and
  // the largest answer body; past either the request fails.
  const HttpLimits& getLimits() const { return limits_; }
  void setLimits(const HttpLimits& limits) { limits_ = limits; }

  // Retains the request until its answer has been delivered.
  void send(HttpRequest* request);
  // The requests whose answer has not been delivered yet.
  int getPendingCount() const { return static_cast<int>(inFlight_.size()); }
  // Any thread: waits until an answer is ready for the next tick, or the time is up. For tests and tools.
  bool waitForAnswer(std::chrono::milliseconds timeout) { return answers_.waitForTask(timeout); }

  // Blocking forms for worker threads and start-up; any thread, no callbacks. The total time-out bounds the whole
  // fetch; 0 means none.
  static HttpResult fetch(const std::string& url, int connectTimeout, int totalTimeout,
                          std::size_t maxSize = HttpLimits::kDefaultMaxSize);
  // Receives the bytes received so far and the announced total (0 when unknown), on the calling thread.
  using DownloadProgress = std::function<void(std::int64_t received, std::int64_t total)>;
  // Writes the file in one step at the end: a failed download leaves no file and an older one untouched. The file is
  // for its owner only. The path is absolute. The read time-out bounds every stall; the limits bound the whole
  // download and the file's size, a larger file being refused before it has all been written.
  static DownloadResult download(const std::string& url, const std::string& path, int connectTimeout, int readTimeout,
                                 const DownloadProgress& progress = {}, const HttpLimits& limits = {});

 private:
  friend class Singleton<HttpClient>;
  class Worker;
  struct Answer;

  HttpClient();
  void deliverAnswers(float seconds);
  void deliver(Answer& answer);

  std::unique_ptr<Worker> worker_;  // Started by the first request.
  MainThreadQueue answers_;
  std::map<std::uint64_t, Ref<HttpRequest>> inFlight_;
  std::uint64_t nextId_ = 1;
  int connectTimeout_ = 0;
  int readTimeout_ = 0;
  HttpLimits limits_;
};

}  // namespace platform
