#pragma once
#include <string>
#include <string_view>

#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "NamedObject.h"
#include "scenes/MinerTemplates.h"
#include "Player.h"
#include "PlayerMovement.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "core/SceneObject.h"
#include "physics/PhysicsWorld.h"
#include "support/GameTest.h"
#include "ui/GamepadState.h"

namespace cv::test {

/// The miner, its camera, zones, controls and wallet as the game scene builds them, on a headless
/// engine with physics, the frame pump and a store whose landing choices each test sets.
class PlayerTestScene : public GameTest {
protected:
    /// Builds the scene; call after setting landing choices (the upgrade is read on the first frame).
    void Build() {
        {
            BuildScope scope(engine);
            engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
            engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&landing);
        }
        rig = scenes::BuildMinerAndEconomy(engine);
        Step();
    }
    ~PlayerTestScene() override { GamepadState::Clear(); }

    Player& TheMiner() { return *rig.player; }
    PlayerMovement& Movement() { return *TheMiner().pM; }
    /// The live object with the name, shown or hidden.
    SceneObject& Named(std::string_view name) { return NamedObject(engine, name); }
    /// Holds the gamepad's left stick (y up) and lets the joystick and the miner read it.
    void HoldStick(Vec2 stick) {
        GamepadState::SetAxis(GamepadAxis::LeftX, stick.x);
        GamepadState::SetAxis(GamepadAxis::LeftY, -stick.y);
        Step(2);
    }

    DataBase::GameData landing;
    PhysicsWorld world{engine};
    scenes::MinerRig rig;
};

}  // namespace cv::test
