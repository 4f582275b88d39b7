/*
 * Checks the start and end times the play log keeps for actions and sounds. The tests play
 * something, advance time with step, and compare the records as short texts. takeRecords hands the
 * records over and empties the log, so played also clears it.
 */
#include "platform/PlayLog.h"

#include "platform/Audio.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "support/client/ClientTest.h"

namespace platform {
namespace {

using namespace action;

class PlayLogTest : public ClientTest {
 protected:
  static Node* stagedNode() {
    Scene* scene = stage();  // Which may take a frame.
    Node* node = Node::create();
    scene->addChild(node);
    return node;
  }

  static std::string describe(const PlayRecord& record) {
    return format("%s %s %g-%g", record.kind, record.name, record.start, record.end);
  }

  Texts played() {
    Texts texts;
    for (const PlayRecord& record : PlayLog::getInstance()->takeRecords()) texts.push_back(describe(record));
    return texts;
  }
};

TEST_F(PlayLogTest, ActionsAreRecordedFromTheirFirstStepToTheirEndOrStop) {
  Node* card = stagedNode();
  PlayLog::getInstance()->takeRecords();  // Staging took a frame.
  // The sequence runs its parts one after the other: the orbit takes 0 to 0.25 and the tint the
  // next 0.5, ending at 0.75.
  card->runAction(sequence({orbitCamera(0.25f, 90), tintTo(0.5f, {255, 0, 0})}));
  Node* spinner = stagedNode();
  // An endless action has no end of its own, so stopAllActions after four steps of 0.25 closes the
  // record at 1. The step after that must not lengthen it.
  spinner->runAction(recorded(repeatForever(rotateBy(1, 90)), "animation", "skills/loop"));
  for (int i = 0; i < 4; ++i) step(0.25f);
  spinner->stopAllActions();
  step(0.25f);

  EXPECT_EQ(played(), (Texts{"camera 90 0-0.25", "tint 255,0,0 0.25-0.75", "animation skills/loop 0-1"}));
  EXPECT_EQ(card->getColor(), (Color{255, 0, 0}));
}

TEST_F(PlayLogTest, ALoopingSoundLastsUntilItIsStopped) {
  Audio* audio = Audio::getInstance();
  const unsigned walk = audio->playEffect("walk.ogg", true);
  audio->playEffect("hit.ogg", false);
  step(0.5f);
  audio->stopEffect(walk);
  // Stopping the same sound twice leaves its record alone. The sound that does not loop is
  // recorded with its end equal to its start.
  audio->stopEffect(walk);

  EXPECT_EQ(played(), (Texts{"sound walk.ogg 0-0.5", "sound hit.ogg 0-0"}));
}

}  // namespace
}  // namespace platform
