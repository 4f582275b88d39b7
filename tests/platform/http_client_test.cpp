#include <sys/stat.h>
#include <filesystem>

#include "platform/http/HttpClient.h"
#include "server/ServerTest.h"

namespace platform {
namespace {

using testserver::Fault;

class HttpClientTest : public ServerTest {
 protected:
  struct Answer {
    bool succeed = false;
    long code = 0;
    std::string tag;
    std::string body;
    std::string error;
    bool onMainThread = false;
  };

  class Receiver : public Object {
   public:
    explicit Receiver(HttpClientTest& test) : test_(test) {}
    HttpCallback callback() { return {this, &Receiver::onAnswer}; }

   private:
    void onAnswer(HttpClient*, HttpResponse* response) {
      test_.answers.push_back({response->isSucceed(), response->getResponseCode(), response->getHttpRequest()->getTag(),
                               response->getResponseData(), response->getErrorBuffer(), test_.onMainThread()});
    }
    HttpClientTest& test_;
  };

  void SetUp() override {
    ServerTest::SetUp();
    receiver = make<Receiver>(*this);
  }

  void send(const std::string& tag, const std::string& query, HttpRequest::Type type = HttpRequest::Type::kGet) {
    HttpRequest* request = HttpRequest::create();
    request->setRequestType(type);
    if (type == HttpRequest::Type::kGet) {
      request->setUrl(server.gameServerURL() + "?" + query);
    } else {
      request->setUrl(server.gameServerURL());
      request->setRequestData(query);
    }
    request->setHeaders({"Content-Type: text/x-test"});
    request->setTag(tag);
    request->setResponseCallback(receiver->callback());
    HttpClient::getInstance()->send(request);
  }

  std::vector<Answer> answers;
  Ref<Receiver> receiver;
};

TEST_F(HttpClientTest, AnswersArriveOnTheMainThreadAtALaterTick) {
  server.setAnswer("1", "one");
  server.setAnswer("2", "two");
  send("first", "o=1");
  send("second", "o=2&x=y", HttpRequest::Type::kPost);
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(settle());

  ASSERT_EQ(answers.size(), 2u);
  std::sort(answers.begin(), answers.end(), [](const Answer& a, const Answer& b) { return a.tag < b.tag; });
  EXPECT_TRUE(answers[0].succeed);
  EXPECT_EQ(answers[0].code, 200);
  EXPECT_EQ(answers[0].body, "one");
  EXPECT_EQ(answers[0].error, "");
  EXPECT_EQ(answers[1].body, "two");
  EXPECT_TRUE(answers[0].onMainThread && answers[1].onMainThread);

  std::vector<testserver::RecordedRequest> requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  std::sort(requests.begin(), requests.end(), [](const auto& a, const auto& b) { return a.method < b.method; });
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].query, "o=1");
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].query, "o=2&x=y");
  EXPECT_EQ(requests[1].contentType, "text/x-test");
}

TEST_F(HttpClientTest, FailuresKeepTheStatusAndSayWhy) {
  HttpClient::getInstance()->setTimeoutForRead(1);
  server.setAnswer("1", "one");
  server.injectFault("2", Fault::kHttp500);
  server.injectFault("3", Fault::kDelay);  // 1.5 s against a read time-out of 1 s.
  send("unknown", "o=9");
  send("500", "o=2");
  send("slow", "o=3");
  ASSERT_TRUE(settle());

  ASSERT_EQ(answers.size(), 3u);
  std::sort(answers.begin(), answers.end(), [](const Answer& a, const Answer& b) { return a.tag < b.tag; });
  EXPECT_FALSE(answers[0].succeed);
  EXPECT_EQ(answers[0].code, 500);
  EXPECT_EQ(answers[0].error, "HTTP status 500");
  EXPECT_FALSE(answers[1].succeed);
  EXPECT_EQ(answers[1].code, 0);
  EXPECT_EQ(answers[1].error, "Read timed out after 1 s");
  EXPECT_FALSE(answers[2].succeed);
  EXPECT_EQ(answers[2].code, 404);
  EXPECT_EQ(answers[2].body, "no answer for request code \"9\"");
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreFetched) {
  writeResource("secret.txt", "local file");
  HttpRequest* request = HttpRequest::create();
  request->setUrl("file://" + files()->fullPath("secret.txt"));
  request->setResponseCallback(receiver->callback());
  HttpClient::getInstance()->send(request);
  ASSERT_TRUE(settle());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].succeed);
  EXPECT_EQ(answers[0].body, "");
}

TEST_F(HttpClientTest, ShuttingDownAbandonsTheTransfersInFlight) {
  server.injectFault("1", Fault::kDelay);
  send("slow", "o=1");
  restart();
  step();
  EXPECT_TRUE(answers.empty());
}

TEST_F(HttpClientTest, AFetchIsBoundedByItsTotalTimeOut) {
  server.setAnswer("1", "one");
  server.injectFault("2", Fault::kDelay);
  const HttpResult done = HttpClient::fetch(server.url("/game/entry?o=1"), 1, 1);
  EXPECT_TRUE(done.succeed);
  EXPECT_EQ(done.body, "one");
  const HttpResult late = HttpClient::fetch(server.url("/game/entry?o=2"), 1, 1);
  EXPECT_FALSE(late.succeed);
  EXPECT_THAT(late.error, testing::HasSubstr("timed out"));

  const int port = server.port();
  server.stop();
  const HttpResult refused = HttpClient::fetch("http://127.0.0.1:" + std::to_string(port) + "/", 1, 1);
  EXPECT_FALSE(refused.succeed);
  EXPECT_EQ(refused.code, 0);
  EXPECT_NE(refused.error, "");
}

TEST_F(HttpClientTest, ADownloadReplacesTheFileOnlyWhenItIsComplete) {
  std::string content(300000, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  server.addFile("patch.zip", content);
  const std::string path = files()->getWritablePath() + "patch.zip";
  ASSERT_TRUE(files()->writeFile("patch.zip", "older"));

  const DownloadResult missing = HttpClient::download(server.url("/files/none.zip"), path, 1, 1);
  EXPECT_EQ(missing.status, DownloadResult::Status::kNetworkError);
  EXPECT_EQ(missing.code, 404);
  EXPECT_EQ(files()->readFile(path), "older");
  EXPECT_FALSE(files()->exists(path + ".part"));

  std::vector<std::pair<std::int64_t, std::int64_t>> progress;
  const DownloadResult done =
      HttpClient::download(server.url("/files/patch.zip"), path, 1, 1,
                           [&](std::int64_t received, std::int64_t total) { progress.emplace_back(received, total); });
  EXPECT_EQ(done.status, DownloadResult::Status::kDone);
  EXPECT_EQ(files()->readFile(path), content);
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  ASSERT_FALSE(progress.empty());
  const auto size = static_cast<std::int64_t>(content.size());
  EXPECT_EQ(progress.back(), std::make_pair(size, size));
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

  const DownloadResult unwritable =
      HttpClient::download(server.url("/files/patch.zip"), files()->getWritablePath() + "no/such/folder", 1, 1);
  EXPECT_EQ(unwritable.status, DownloadResult::Status::kFileError);
}

// A download that trickles on, or a file beyond the cap, fails and leaves no file behind; a fetch beyond its cap
// fails too. The oversized file is sent without a length, so that only the bytes received can tell.
TEST_F(HttpClientTest, DownloadsAndFetchesAreBoundedInTimeAndSize) {
  const std::string path = files()->getWritablePath() + "patch.zip";
  std::filesystem::create_directories(files()->getWritablePath());
  server.setTrickleInterval(std::chrono::milliseconds(50));
  server.injectFault("/files/patch.zip", Fault::kTrickle);
  const DownloadResult slow =
      HttpClient::download(server.url("/files/patch.zip"), path, 1, 10, {}, {.total = std::chrono::milliseconds(300)});
  EXPECT_EQ(slow.status, DownloadResult::Status::kNetworkError);
  EXPECT_THAT(slow.error, testing::HasSubstr("imed out"));

  server.setOversize(3 << 20);
  server.injectFault("/files/patch.zip", Fault::kOversized);
  const DownloadResult large =
      HttpClient::download(server.url("/files/patch.zip"), path, 1, 10, {}, {.maxSize = 1 << 20});
  EXPECT_EQ(large.status, DownloadResult::Status::kNetworkError);
  EXPECT_EQ(large.error, "the file is larger than 1048576 bytes");
  for (const std::string& left : {path, path + ".part"}) EXPECT_FALSE(std::filesystem::exists(left)) << left;

  server.injectFault("/files/version.txt", Fault::kOversized);
  const HttpResult version = HttpClient::fetch(server.url("/files/version.txt"), 1, 10, 1 << 20);
  EXPECT_FALSE(version.succeed);
  EXPECT_EQ(version.error, "the answer is larger than 1048576 bytes");
  EXPECT_EQ(version.body, "");
}

}  // namespace
}  // namespace platform
