#include "screens/hub/IllustrationsPanel.h"
#include "screens/hub/PlayerIntroduceLayer.h"
#include "support/screen/ScreenFixture.h"

namespace {

class HubPanelsApiTest : public ScreenFixture {};

TEST_F(HubPanelsApiTest, ThePlayerPanelKeepsItsCatalogue) {
  platform::Ref<PlayerIntroduceLayer> panel{PlayerIntroduceLayer::create()};
  ASSERT_NE(panel->getIllustrationsPanel(), nullptr);
  EXPECT_EQ(panel->getPanelName(), kPanelPlayerIntroduce);
  EXPECT_EQ(panel->getIllustrationsPanel()->getPanelName(), kPanelIllustrations);
}

}  // namespace
