/*
 * Runs HTTP requests on a transfer thread and offers blocking transfers into memory or a file.
 * send files a request under an id and gives its data to the worker, which drives the transfers
 * through one libcurl multi handle. The worker posts outcomes to answers_, and the scheduled
 * deliverAnswers runs those posts, where deliver finds the request by its id and calls its
 * callback. fetch and download instead use an easy handle of their own and return when the
 * transfer is over. All three share configure, finish and the size cap.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Director.h"
#include "platform/Log.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Both the worker and the blocking calls come through here, possibly from different threads;
// call_once makes latecomers wait until libcurl's global set-up is complete.
void initCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The options every transfer shares.
void configure(CURL* easy, const std::string& url, int connectTimeout, char* errorBuffer) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Without this libcurl may use signals for its time-outs, which does not work in a program with
  // several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is not followed, so finish reports a 302 as a failure with its status.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  // libcurl fills the buffer on errors, and fetch and download pass it uninitialised, so errorText
  // needs this to tell whether a message was written. The buffer must outlive the transfer.
  errorBuffer[0] = '\0';
  if (connectTimeout > 0) curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
}

std::string errorText(CURLcode code, const char* errorBuffer) {
  return errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
}

// How many bytes of body a transfer has taken, up to its cap; past it the transfer is stopped.
struct SizeCap {
  std::size_t cap = HttpLimits::kDefaultMaxSize;
  std::size_t taken = 0;
  bool exceeded = false;

  // False, taking nothing, when the bytes would go past the cap.
  bool take(std::size_t length) {
    // Written as a subtraction because taken never exceeds cap, whereas taken + length could
    // overflow. With a cap of 10 and 8 taken, 2 more bytes pass, but 3 are refused and taken stays
    // 8.
    if (length > cap - taken) {
      exceeded = true;
      return false;
    }
    taken += length;
    return true;
  }
};

// A body held in memory, up to its cap.
struct CappedBody {
  std::string bytes;
  SizeCap size;

  bool append(const char* data, size_t length) {
    if (!size.take(length)) return false;
    bytes.append(data, length);
    return true;
  }
};

// Answering fewer bytes than were offered makes libcurl abort the transfer, which is how the cap
// takes effect.
size_t appendToBody(char* data, size_t size, size_t count, void* target) {
  return static_cast<CappedBody*>(target)->append(data, size * count) ? size * count : 0;
}

HttpResult tooLarge(long code, std::size_t cap) {
  HttpResult result;
  result.code = code;
  result.error = "the answer is larger than " + std::to_string(cap) + " bytes";
  return result;
}

// Refuses at once an answer that announces more than the cap; one that does not is stopped by its write callback.
void capSize(CURL* easy, std::size_t cap) {
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
}

// A transfer's outcome, success meaning an answer with a 2xx status.
HttpResult finish(CURL* easy, CURLcode code, const char* errorBuffer, std::string body) {
  HttpResult result;
  // Stays 0 when no answer arrived, for example when the connection failed.
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.code);
  result.body = std::move(body);
  // A transport error comes before the status: an answer of 200 that breaks off halfway is a
  // failure. An answer with another status, such as 404, fails too but keeps its body.
  if (code != CURLE_OK) {
    result.error = errorText(code, errorBuffer);
  } else if (result.code < 200 || result.code > 299) {
    result.error = "HTTP status " + std::to_string(result.code);
  } else {
    result.succeed = true;
  }
  return result;
}

}  // namespace

struct HttpClient::Answer {
  std::uint64_t id = 0;
  HttpResult result;
};

// The transfer thread: one libcurl multi handle that runs every request at once. It shares nothing with the main
// thread but its job list and the answer queue.
class HttpClient::Worker {
 public:
  // Carries its own copies of the request's data, so the transfer thread never touches the
  // HttpRequest.
  struct Job {
    std::uint64_t id = 0;
    std::string url;
    bool post = false;
    std::vector<std::string> headers;
    std::string body;
    int connectTimeout = 0;
    int readTimeout = 0;
    HttpLimits limits;
  };

  // The report function is called on the transfer thread. The multi handle has to exist before the
  // thread starts, since run uses it without a check.
  explicit Worker(std::function<void(Answer)> report) : report_(std::move(report)) {
    initCurl();
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { run(); });
  }

  // Abandons the transfers still running; their answers never come.
  ~Worker() {
    {
      const std::lock_guard lock(mutex_);
      // Set under the lock, so that run can not miss it between testing its condition and falling
      // asleep.
      stopping_ = true;
    }
    wake();
    // The thread releases its easy handles on the way out, so the multi handle may be cleaned up
    // only after the join.
    thread_.join();
    curl_multi_cleanup(multi_);
  }

  void add(Job job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake();
  }

 private:
  struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    CappedBody answer;
    char error[CURL_ERROR_SIZE] = {};
    SteadyClock::duration readTimeout{};
    SteadyClock::time_point lastActivity;
    // The end of the whole request's time; the maximum for none.
    SteadyClock::time_point deadline = SteadyClock::time_point::max();
    std::chrono::milliseconds total{0};
    curl_off_t bytesMoved = 0;
  };

  // The thread sleeps in one of two places: in curl_multi_poll while transfers run, on the
  // condition variable when there are none. Both are woken because the caller does not know which
  // applies. A wake-up sent just before the poll is remembered by libcurl and ends that poll at
  // once.
  void wake() {
    curl_multi_wakeup(multi_);
    wakeUp_.notify_all();
  }

  void run() {
    std::vector<std::unique_ptr<Transfer>> transfers;
    for (;;) {
      std::vector<Job> jobs;
      {
        std::unique_lock lock(mutex_);
        // Waits here only when idle; with transfers running, the loop must go on to serve them and
        // sleeps in the poll instead.
        if (transfers.empty()) wakeUp_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        // Takes the whole list at once, so the lock is not held while transfers are set up.
        jobs.swap(jobs_);
      }
      for (Job& job : jobs) transfers.push_back(start(std::move(job)));

      // Before reading what has arrived, so that an answer later than the time-out is never taken.
      const auto now = SteadyClock::now();
      std::erase_if(transfers, [&](const std::unique_ptr<Transfer>& transfer) {
        HttpResult result;
        // The total time is tested first, so its message wins when both limits have passed.
        if (now >= transfer->deadline) {
          result.error = "Timed out after " + std::to_string(transfer->total.count()) + " ms in all";
        } else if (transfer->readTimeout != SteadyClock::duration{} &&
                   now - transfer->lastActivity >= transfer->readTimeout) {
          const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(transfer->readTimeout).count();
          result.error = "Read timed out after " + std::to_string(seconds) + " s";
        } else {
          return false;
        }
        end(*transfer, std::move(result));
        return true;
      });

      int running = 0;
      // Does not block; it moves whatever is ready and calls onData and onProgress on this thread,
      // which is why those need no lock.
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = std::find_if(transfers.begin(), transfers.end(),
                                        [&](const auto& transfer) { return transfer->easy == message->easy_handle; });
        if (found == transfers.end()) continue;
        Transfer& transfer = **found;
        HttpResult result =
            finish(transfer.easy, message->data.result, transfer.error, std::move(transfer.answer.bytes));
        // The cap shows in two ways: onData refused bytes, or libcurl refused the announced
        // length. Both end in the same error, without the partial body.
        if (transfer.answer.size.exceeded || message->data.result == CURLE_FILESIZE_EXCEEDED) {
          result = tooLarge(result.code, transfer.answer.size.cap);
        }
        // Comes after the last use of message, which is no longer valid once its handle is removed
        // from the multi handle.
        end(transfer, std::move(result));
        transfers.erase(found);
      }
      if (!transfers.empty()) curl_multi_poll(multi_, nullptr, 0, pollMilliseconds(transfers), nullptr);
    }
    // Transfers cut short by stopping are released without a report.
    for (const auto& transfer : transfers) release(*transfer);
  }

  std::unique_ptr<Transfer> start(Job job) {
    // On the heap, because libcurl keeps pointers to the transfer, its error buffer and its body,
    // and these must hold while the vector grows or shrinks.
    auto transfer = std::make_unique<Transfer>();
    transfer->id = job.id;
    transfer->easy = curl_easy_init();
    transfer->body = std::move(job.body);
    transfer->readTimeout = std::chrono::seconds(std::max(job.readTimeout, 0));
    // The read time-out counts from here, so connecting and waiting for the first byte are part of
    // it.
    transfer->lastActivity = SteadyClock::now();
    transfer->total = job.limits.total;
    // A total of zero or less leaves the deadline at its maximum, meaning none.
    if (job.limits.total > std::chrono::milliseconds::zero())
      transfer->deadline = transfer->lastActivity + job.limits.total;
    transfer->answer.size.cap = job.limits.maxSize;
    CURL* easy = transfer->easy;
    configure(easy, job.url, job.connectTimeout, transfer->error);
    capSize(easy, job.limits.maxSize);
    for (const std::string& header : job.headers)
      transfer->headers = curl_slist_append(transfer->headers, header.c_str());
    // libcurl does not copy the list; it must last as long as the handle uses it and is freed in
    // release.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (job.post) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // The body is not copied either, hence the move into the transfer above. Its size is given
      // explicitly so that it may contain null bytes.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // The progress callback is off by default; this turns it on.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Worker::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_multi_add_handle(multi_, easy);
    return transfer;
  }

  static size_t onData(char* data, size_t size, size_t count, void* target) {
    auto* transfer = static_cast<Transfer*>(target);
    transfer->lastActivity = SteadyClock::now();
    return transfer->answer.append(data, size * count) ? size * count : 0;
  }

  static int onProgress(void* target, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto* transfer = static_cast<Transfer*>(target);
    // libcurl also calls this when nothing has moved, so only a changed byte count may restart the
    // read time-out. Sent bytes count as well, which keeps a long upload alive.
    if (received + sent != transfer->bytesMoved) {
      transfer->bytesMoved = received + sent;
      transfer->lastActivity = SteadyClock::now();
    }
    return 0;
  }

  // Long enough to sleep, short enough to notice the next read time-out on time.
  static int pollMilliseconds(const std::vector<std::unique_ptr<Transfer>>& transfers) {
    auto wait = std::chrono::milliseconds(1000);
    const auto now = SteadyClock::now();
    for (const auto& transfer : transfers) {
      if (transfer->deadline != SteadyClock::time_point::max()) {
        // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the deadline. With 200
        // ms left to the nearest limit the poll sleeps at most 200 ms; a limit already passed
        // gives 0 below.
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(transfer->deadline - now));
      }
      if (transfer->readTimeout == SteadyClock::duration{}) continue;
      const auto left = transfer->lastActivity + transfer->readTimeout - now;
      wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(left));
    }
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
  }

  void end(Transfer& transfer, HttpResult result) {
    // The handles go first, then the result is reported; the caller still has to drop the transfer
    // from its list.
    release(transfer);
    report_({transfer.id, std::move(result)});
  }

  void release(Transfer& transfer) {
    // The easy handle must leave the multi handle before it is destroyed, and the headers go last
    // because the handle refers to them.
    curl_multi_remove_handle(multi_, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    curl_slist_free_all(transfer.headers);
  }

  std::function<void(Answer)> report_;
  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::condition_variable wakeUp_;
  std::vector<Job> jobs_;
  bool stopping_ = false;
  std::thread thread_;  // Last, so that it starts after everything it uses.
};

HttpClient::HttpClient() {
  Director::getInstance()->getScheduler()->scheduleUpdate({this, &HttpClient::deliverAnswers});
}

// Joins the transfer thread while answers_ still exists, since the thread posts into it.
HttpClient::~HttpClient() { worker_.reset(); }

void HttpClient::send(HttpRequest* request) {
  if (!require(request, "HttpClient::send without a request")) return;
  if (!worker_) {
    // The outer function runs on the transfer thread and does nothing but post; the inner one runs
    // later, inside deliverAnswers. The worker itself is created with the first request.
    worker_ = std::make_unique<Worker>(
        [this](Answer answer) { answers_.post([this, answer = std::move(answer)]() mutable { deliver(answer); }); });
  }
  // A new id for each call, so one request sent twice has two entries and gets two answers.
  const std::uint64_t id = nextId_++;
  inFlight_.emplace(id, request);
  // A request's own bounds replace the client's as a whole, not value by value.
  const HttpBounds bounds = request->getBounds().value_or(HttpBounds{connectTimeout_, readTimeout_, limits_});
  worker_->add({.id = id,
                .url = request->getUrl(),
                .post = request->getRequestType() == HttpRequest::Type::kPost,
                .headers = request->getHeaders(),
                .body = request->getRequestData(),
                .connectTimeout = bounds.connectTimeout,
                .readTimeout = bounds.readTimeout,
                .limits = bounds.limits});
}

void HttpClient::deliverAnswers(float) { answers_.runPending(); }

void HttpClient::deliver(Answer& answer) {
  const auto found = inFlight_.find(answer.id);
  if (found == inFlight_.end()) return;
  const Ref<HttpRequest> request = found->second;
  // Erased before the callback, which may call send and so change the map; the reference taken
  // above keeps the request alive meanwhile.
  inFlight_.erase(found);
  HttpResult& result = answer.result;
  const Ref<HttpResponse> response{
      make<HttpResponse>(request, result.succeed, result.code, std::move(result.body), std::move(result.error))};
  request->getResponseCallback()(this, response);
}

HttpResult HttpClient::fetch(const std::string& url, int connectTimeout, int totalTimeout, std::size_t maxSize) {
  initCurl();
  CURL* easy = curl_easy_init();
  char error[CURL_ERROR_SIZE];
  configure(easy, url, connectTimeout, error);
  // Limits the whole transfer in seconds, connecting included; 0 or less sets no limit.
  if (totalTimeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(totalTimeout));
  capSize(easy, maxSize);
  CappedBody body;
  body.size.cap = maxSize;
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &appendToBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  const CURLcode code = curl_easy_perform(easy);
  HttpResult result = finish(easy, code, error, std::move(body.bytes));
  if (body.size.exceeded || code == CURLE_FILESIZE_EXCEEDED) result = tooLarge(result.code, maxSize);
  curl_easy_cleanup(easy);
  return result;
}

namespace {

// Shared by download and its two callbacks. It can live on the stack because curl_easy_perform
// returns only when the callbacks are finished. reported starts at -1 so that even a count of 0 is
// reported once.
struct DownloadSink {
  int descriptor = -1;
  bool writeFailed = false;
  SizeCap size;
  const HttpClient::DownloadProgress* progress = nullptr;
  curl_off_t reported = -1;
};

size_t writeToFile(char* data, size_t size, size_t count, void* target) {
  auto* sink = static_cast<DownloadSink*>(target);
  const size_t length = size * count;
  if (!sink->size.take(length)) return 0;
  size_t written = 0;
  while (written < length) {
    // write may take just part of the data: of 16384 bytes it might store 10000, and the next
    // round offers the other 6384.
    const ssize_t step = ::write(sink->descriptor, data + written, length - written);
    if (step <= 0) {
      // libcurl sees the same short count for a full disk and for the cap; this flag lets download
      // tell them apart.
      sink->writeFailed = true;
      return 0;
    }
    written += static_cast<size_t>(step);
  }
  return length;
}

int reportDownload(void* target, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  auto* sink = static_cast<DownloadSink*>(target);
  // Skips calls without new bytes, and an empty progress function.
  if (*sink->progress && received != sink->reported) {
    sink->reported = received;
    (*sink->progress)(received, total);
  }
  return 0;
}

}  // namespace

DownloadResult HttpClient::download(const std::string& url, const std::string& path, int connectTimeout,
                                    int readTimeout, const DownloadProgress& progress, const HttpLimits& limits) {
  DownloadResult result;
  // Written beside the target and renamed at the end, so the final path never shows a half-written
  // file and an older one there survives a failed download.
  const std::string partial = path + ".part";
  DownloadSink sink{.descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600),
                    .size = {.cap = limits.maxSize},
                    .progress = &progress};
  if (sink.descriptor < 0) {
    result.status = DownloadResult::Status::kFileError;
    result.error = "can not create " + partial;
    return result;
  }
  ::fchmod(sink.descriptor, 0600);  // A file left by an earlier run may have other rights.

  initCurl();
  CURL* easy = curl_easy_init();
  char error[CURL_ERROR_SIZE];
  configure(easy, url, connectTimeout, error);
  if (readTimeout > 0) {
    // A download may take long; what it must not do is stall.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Together with the limit above: less than 1 byte per second for this many seconds ends the
    // transfer.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(readTimeout));
  }
  if (limits.total > std::chrono::milliseconds::zero()) {
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
  }
  capSize(easy, limits.maxSize);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &writeToFile);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &reportDownload);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &sink);
  const CURLcode code = curl_easy_perform(easy);
  const HttpResult outcome = finish(easy, code, error, {});
  curl_easy_cleanup(easy);

  // Closed before the rename, because a write error may surface only here; it matters just when
  // the transfer itself succeeded.
  const bool closed = ::close(sink.descriptor) == 0;
  result.code = outcome.code;
  result.error = outcome.error;
  // The cap is tested first and a write failure second, since both also look like a failed
  // transfer. A plain network failure passes every branch and keeps the error copied above.
  if (sink.size.exceeded || code == CURLE_FILESIZE_EXCEEDED) {
    result.status = DownloadResult::Status::kNetworkError;
    result.error = "the file is larger than " + std::to_string(limits.maxSize) + " bytes";
  } else if (sink.writeFailed || (outcome.succeed && !closed)) {
    result.status = DownloadResult::Status::kFileError;
    result.error = "can not write " + partial;
  } else if (outcome.succeed && std::rename(partial.c_str(), path.c_str()) != 0) {
    result.status = DownloadResult::Status::kFileError;
    result.error = "can not replace " + path;
  } else if (outcome.succeed) {
    result.status = DownloadResult::Status::kDone;
  }
  // After a successful rename the partial file is gone; in all other outcomes it is removed here.
  if (result.status != DownloadResult::Status::kDone) std::remove(partial.c_str());
  return result;
}

}  // namespace platform
