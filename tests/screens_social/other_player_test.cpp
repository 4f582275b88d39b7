#include "screens/social/OtherPlayerLayer.h"
#include "support/screen/ScreenFixture.h"

namespace {

class OtherPlayerTest : public ScreenFixture {};

TEST_F(OtherPlayerTest, AsksForTheProfileOfTheUid) {
  loginFromFixture();
  platform::Ref<OtherPlayerLayer> layer{OtherPlayerLayer::create()};
  server.queueAnswer("23009", R"([{"o":23009,"status":1}])");
  layer->setUserId("42");
  ASSERT_TRUE(awaitRequests(server.requests().size()));
  EXPECT_EQ(takeQueries().back(), "o=23009&f=42");
}

}  // namespace
