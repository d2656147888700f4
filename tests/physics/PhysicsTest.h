#pragma once
#include <string>
#include <vector>

#include "physics/BoxCollider2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/RigidBody2D.h"
#include "support/EngineTest.h"

namespace cv::test {

/// Writes every contact hook it receives as "who:kind:otherTag" into a journal.
class ContactLog : public Behaviour {
public:
    ContactLog(std::vector<std::string>* journal, std::string who) : journal_(journal), who_(std::move(who)) {}
    void OnTriggerEnter2D(const Contact2D& c) override { Note("enter", c); }
    void OnTriggerStay2D(const Contact2D& c) override { Note("stay", c); }
    void OnTriggerExit2D(const Contact2D& c) override { Note("exit", c); }
    void OnCollisionEnter2D(const Contact2D& c) override { Note("collide", c); }

    Contact2D last;

private:
    void Note(const char* kind, const Contact2D& c) {
        journal_->push_back(who_ + ":" + kind + ":" + c.otherTag);
        last = c;
    }
    std::vector<std::string>* journal_;
    std::string who_;
};

/// A headless engine with a physics world; every frame is exactly one physics step.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float PhysicsStep = 0.02f;

    void Steps(int count) { Step(count, PhysicsStep); }
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / PhysicsStep + 0.5f)); }

    /// An object with a box collider, tagged with its name.
    BoxCollider2D& Box(const std::string& name, Vec2 position, Vec2 size = {1, 1}, bool trigger = false) {
        SceneObject& o = engine.CreateObject(name);
        o.SetTag(name);
        o.GetTransform().SetPosition(position);
        BoxCollider2D& c = o.AddComponent<BoxCollider2D>();
        c.SetSize(size);
        c.SetTrigger(trigger);
        return c;
    }
    RigidBody2D& Body(SceneObject& o, RigidBodyType2D type, float gravityScale = 1.0f) {
        RigidBody2D& rb = o.AddComponent<RigidBody2D>();
        rb.SetBodyType(type);
        rb.SetGravityScale(gravityScale);
        return rb;
    }
    ContactLog& Log(SceneObject& o) { return o.AddComponent<ContactLog>(&journal, o.Name()); }

    /// The journal entries of one receiver, in order.
    std::vector<std::string> EntriesOf(const std::string& who) const {
        std::vector<std::string> out;
        for (const std::string& line : journal)
            if (line.rfind(who + ":", 0) == 0) out.push_back(line.substr(who.size() + 1));
        return out;
    }

    PhysicsWorld world{engine};
};

}  // namespace cv::test
