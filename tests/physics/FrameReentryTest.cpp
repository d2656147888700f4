#include <algorithm>
#include <functional>
#include <string>

#include "PhysicsTest.h"

namespace cv {
namespace {

using test::PhysicsTest;

/// Where in the frame the game asks the engine to clear the scene.
enum class From { Update, Routine, Contact };
/// What it asks: a scene loaded at once, or every object freed.
enum class Ask { LoadSceneNow, DestroyAll };

struct ReentryCase {
    const char* name;
    From from;
    Ask ask;
};

void PrintTo(const ReentryCase& c, std::ostream* os) { *os << c.name; }

/// Asks once, from the hook the case names, then goes on using itself and its object: every hook
/// of a frame may rely on its own object living until the frame's end.
class Asker : public Behaviour {
public:
    Asker(From from, std::function<void()> ask) : from_(from), ask_(std::move(ask)) {}
    void Start() override {
        if (from_ == From::Routine) StartRoutine(AskNextFrame());
    }
    void Update() override {
        if (from_ == From::Update) AskAndCarryOn();
    }
    void OnCollisionEnter2D(const Contact2D&) override {
        if (from_ == From::Contact) AskAndCarryOn();
    }
    int carriedOn = 0;

private:
    Routine AskNextFrame() {
        co_await WaitFrame{};
        AskAndCarryOn();
    }
    void AskAndCarryOn() {
        if (asked_) return;
        asked_ = true;
        ask_();
        // Reads this behaviour and its object after the call: freed memory under AddressSanitizer.
        carriedOn += static_cast<int>(Owner().Name().size()) + (IsAlive() ? 1 : 0);
    }
    From from_;
    std::function<void()> ask_;
    bool asked_ = false;
};

class FrameReentryTest : public PhysicsTest, public ::testing::WithParamInterface<ReentryCase> {
protected:
    FrameReentryTest() {
        engine.Scenes().Register("Next", [](Engine& e) { e.CreateObject("next scene"); });
    }
};

// A scene cleared in the middle of a frame would free the objects whose hooks are still running:
// the load or the freeing waits for the frame's end, and says so once.
TEST_P(FrameReentryTest, ClearingTheSceneDuringAFrameWaitsForTheFrameEnd) {
    const ReentryCase& c = GetParam();
    std::vector<std::string> lines;
    const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Engine& e = engine;
    SceneObject& askerObject = engine.CreateObject("asker");
    askerObject.SetTag("asker");
    Asker& asker = askerObject.AddComponent<Asker>(c.from, [&e, ask = c.ask] {
        if (ask == Ask::LoadSceneNow) EXPECT_TRUE(e.LoadSceneNow("Next"));
        else e.DestroyAll();
    });
    if (c.from == From::Contact) {
        // The asker falls onto a floor: the collision comes from a physics step within the frame.
        askerObject.GetTransform().SetPosition({0, 1.2f});
        askerObject.AddComponent<BoxCollider2D>().SetSize({1, 1});
        Body(askerObject, RigidBodyType2D::Dynamic);
        Box("floor", {0, 0}, {10, 1});
    }
    const Ref<Asker> watched(&asker);
    for (int frame = 0; frame < 60 && watched.Get() && asker.carriedOn == 0; ++frame) Steps(1);
    Log::SetSink(previous);

    EXPECT_FALSE(watched.Get()) << "the asker was not cleared away by the frame's end";
    EXPECT_EQ(engine.FindByName("asker"), nullptr);
    if (c.ask == Ask::LoadSceneNow) {
        EXPECT_EQ(engine.ActiveSceneName(), "Next");
        EXPECT_NE(engine.FindByName("next scene"), nullptr);
    } else {
        EXPECT_TRUE(engine.Objects().empty());
    }
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("during a frame") != std::string::npos; }),
              1)
        << "one line says the request waits";
}

INSTANTIATE_TEST_SUITE_P(Entries, FrameReentryTest,
                         ::testing::Values(ReentryCase{"LoadFromUpdate", From::Update, Ask::LoadSceneNow},
                                           ReentryCase{"LoadFromRoutine", From::Routine, Ask::LoadSceneNow},
                                           ReentryCase{"LoadFromContact", From::Contact, Ask::LoadSceneNow},
                                           ReentryCase{"DestroyAllFromUpdate", From::Update, Ask::DestroyAll},
                                           ReentryCase{"DestroyAllFromRoutine", From::Routine, Ask::DestroyAll},
                                           ReentryCase{"DestroyAllFromContact", From::Contact, Ask::DestroyAll}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cv
