#include "platform/jni/JniHelper.h"
#include "support/client/ClientTest.h"

using platform::JniHelper;

namespace {

class JniHelperTest : public ClientTest {
 protected:
  ~JniHelperTest() override { JniHelper::clearMethods(); }
};

TEST_F(JniHelperTest, FindsOnlyDefinedMethodsAndRecordsTheirCallsAndAnswers) {
  JniHelper::defineMethod("a/Main", "getIMEI", "()Ljava/lang/String;",
                          [](const std::vector<JniHelper::Value>&) { return std::string("dev-1"); });
  JniHelper::MethodInfo info;
  EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "a/Main", "getIMEI", "()V"));
  EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "a/Other", "getIMEI", "()Ljava/lang/String;"));
  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "a/Main", "getIMEI", "()Ljava/lang/String;"));
  EXPECT_EQ(JniHelper::call(info, {std::string("x"), 3}), JniHelper::Value(std::string("dev-1")));
  const auto calls = JniHelper::takeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].methodName, "getIMEI");
  EXPECT_EQ(calls[0].arguments, (std::vector<JniHelper::Value>{std::string("x"), 3}));
}

TEST_F(JniHelperTest, TheStandInEnvironmentReadsItsOwnStrings) {
  platform::JniStandInEnv env;
  EXPECT_EQ(platform::jstringToText(env.env(), env.newString("héllo")), "héllo");
  EXPECT_EQ(platform::jstringToText(env.env(), nullptr), "");
}

}  // namespace
