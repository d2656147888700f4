#include "PhysicsTest.h"

namespace cv::test {
namespace {

// A tool on a child object (the miner's drill) turns on its body: its collider must turn with it.
TEST_F(PhysicsTest, ChildColliderFollowsWhenMovedOnItsBody) {
    SceneObject& miner = engine.CreateObject("Miner");
    Body(miner, RigidBodyType2D::Dynamic, 0.0f);
    miner.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
    SceneObject& drill = engine.CreateObject("Drill", &miner);
    drill.SetTag("Drill");
    drill.GetTransform().SetLocalPosition({1.0f, 0.0f});  // pointing right
    BoxCollider2D& bit = drill.AddComponent<BoxCollider2D>();
    bit.SetSize({0.4f, 0.4f});
    bit.SetTrigger(true);
    BoxCollider2D& below = Box("Below", {0.0f, -1.0f}, {0.6f, 0.6f}, true);
    Log(below.Owner());
    Steps(3);
    EXPECT_TRUE(EntriesOf("Below").empty()) << "the drill points away";

    drill.GetTransform().SetLocalPosition({0.0f, -1.0f});  // turned down, onto the block
    Steps(3);
    const auto entries = EntriesOf("Below");
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), "enter:Drill");

    journal.clear();
    drill.GetTransform().SetLocalPosition({-1.0f, 0.0f});
    Steps(3);
    EXPECT_EQ(EntriesOf("Below").front(), "exit:Drill");
}

}  // namespace
}  // namespace cv::test
