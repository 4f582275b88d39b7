// The image manager's downloads in the product: through the transport the shell installs, from the local server.

#include <string>

#include "app/ShellBridge.h"
#include "kit/OvImageManager.h"
#include "net/ImageHttpTransport.h"
#include "server/ServerTest.h"

namespace {

class ImageDownloadTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    ShellBridge::install();
  }
  void TearDown() override { ShellBridge::uninstall(); }

  class Loaded : public platform::Object {
   public:
    void onLoaded(const std::string& fileName) { files.push_back(fileName); }
    Texts files;
  };
};

TEST_F(ImageDownloadTest, AnImageIsDownloadedOnceAndThenComesFromTheCache) {
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x08\0\0\0\x04", 24);
  server.addFile("face.png", png);
  OvImageManager* images = OvImageManager::getInstance();
  const platform::Ref<Loaded> loaded{platform::make<Loaded>()};
  const std::string url = server.url("/files/face.png");

  images->SendHttpRequest({loaded.get(), &Loaded::onLoaded}, url, "face.png", true);
  ASSERT_TRUE(pumpUntil([&] { return !loaded->files.empty(); }));
  EXPECT_EQ(loaded->files, Texts{"face.png"});
  EXPECT_EQ(files()->readFile(images->GetAddressByName("face.png")), png);
  platform::Sprite* sprite = OvImageNotificationCenter::getSpriteFromWriteablePath("face.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), (platform::Size{8, 4}));

  server.addFile("face.png", "changed");
  images->SendHttpRequest({loaded.get(), &Loaded::onLoaded}, url, "face.png", true);
  EXPECT_EQ(loaded->files, (Texts{"face.png", "face.png"})) << "from the cache, at once";
  EXPECT_EQ(platform::HttpClient::getInstance()->getPendingCount(), 0) << "nothing was asked of the server";
  EXPECT_EQ(files()->readFile(images->GetAddressByName("face.png")), png);

  // A missing image, or one too large, calls nobody back and writes nothing.
  server.addFile("huge.png", std::string(ImageHttpTransport::kMaxImageBytes + 1, 'x'));
  for (const char* name : {"none.png", "huge.png"}) {
    SCOPED_TRACE(name);
    images->SendHttpRequest({loaded.get(), &Loaded::onLoaded}, server.url(std::string("/files/") + name), name, true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(loaded->files.size(), 2u);
    EXPECT_FALSE(files()->exists(images->GetAddressByName(name)));
    EXPECT_THAT(takeProblems(), testing::Contains("response failed"));
  }
}

// The downloads keep their own bounds, whatever the game's last request left on the shared HTTP client (here: no
// time limit and the game's 64 MiB): an image of 12 MiB sent without a length is cut off at the image cap, and one
// that trickles in is given up.
TEST_F(ImageDownloadTest, ADownloadIsBoundedByItsOwnCapAndTime) {
  platform::HttpClient* http = platform::HttpClient::getInstance();
  http->setTimeoutForRead(0);
  http->setLimits({});
  auto* transport = dynamic_cast<ImageHttpTransport*>(OvImageManager::getInstance()->getHttpClient());
  ASSERT_NE(transport, nullptr);
  transport->bounds.limits.total = std::chrono::milliseconds(500);
  server.setOversize(12u << 20);
  server.injectFault("/files/big.png", testserver::Fault::kOversized);
  server.setTrickleInterval(std::chrono::milliseconds(20));
  server.injectFault("/files/slow.png", testserver::Fault::kTrickle);
  const platform::Ref<Loaded> loaded{platform::make<Loaded>()};
  struct Case {
    const char* name;
    std::string error;
  };
  const Case cases[] = {
      {"big.png",
       "error buffer: the answer is larger than " + std::to_string(ImageHttpTransport::kMaxImageBytes) + " bytes"},
      {"slow.png", "error buffer: Timed out after 500 ms in all"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    OvImageManager::getInstance()->SendHttpRequest({loaded.get(), &Loaded::onLoaded},
                                                   server.url(std::string("/files/") + row.name), row.name, false);
    ASSERT_TRUE(settle());
    EXPECT_THAT(takeProblems(), testing::Contains(row.error));
    EXPECT_FALSE(files()->exists(OvImageManager::getInstance()->GetAddressByName(row.name)));
  }
  EXPECT_TRUE(loaded->files.empty());
}

}  // namespace
