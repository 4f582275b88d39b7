// What the shell installs at start-up: every seam it fills is set by ShellBridge::install, none by merely linking
// the shell, and uninstall takes them all away again.

#include "app/GameNotificationManager.h"
#include "app/PopupManager.h"
#include "app/ScreenHooks.h"
#include "app/ShellBridge.h"
#include "data/ModelHooks.h"
#include "kit/ResourceBarWidget.h"
#include "support/client/ClientTest.h"

namespace {

class ShellBridgeTest : public ClientTest {};

TEST_F(ShellBridgeTest, InstallSetsEverySeamAndUninstallClearsThem) {
  EXPECT_EQ(ModelNotices::get(), nullptr);
  EXPECT_EQ(ResourceBarPopups::get(), nullptr);
  EXPECT_EQ(PlatformHooks::get(), nullptr);

  ShellBridge::install();
  EXPECT_EQ(ModelNotices::get(), GameNotificationManager::modelNotices());
  EXPECT_EQ(ResourceBarPopups::get(), PopupManager::barPopups());
  EXPECT_EQ(PlatformHooks::get(), ShellBridge::getInstance());
  EXPECT_EQ(ModelHooks::push, ShellBridge::getInstance());

  ShellBridge::uninstall();
  EXPECT_EQ(ModelNotices::get(), nullptr);
  EXPECT_EQ(ResourceBarPopups::get(), nullptr);
  EXPECT_EQ(PlatformHooks::get(), nullptr);
  EXPECT_EQ(ModelHooks::push, nullptr);
}

}  // namespace
