#pragma once
#include <memory>
#include <vector>

#include "Camera/CameraFocus.h"
#include "DrillSound.h"
#include "Map/Block.h"
#include "Map/BlockEffects.h"
#include "Map/MapGenerator.h"
#include "Player.h"
#include "audio/Audio.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "audio/NullBackend.h"
#include "physics/PhysicsWorld.h"
#include "render/ParticleSystem.h"
#include "scenes/MineTemplates.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"

namespace cv::test {

/// The mine's services as the game scene builds them (the generator, debris, drill sounds) and a
/// miner with its drill light, on a headless engine with physics. The generator builds the mine on
/// the first frame unless the test asks for blocks placed by hand only.
class MineTestScene : public GameTest {
protected:
    enum class Mine { Generated, ByHand };

    explicit MineTestScene(Mine mine) {
        CameraFocus::OnShelterEnter.Clear();
        CameraFocus::OnShelterExit.Clear();
        Audio::Install(std::make_unique<NullBackend>());
        scenes::EnsureStore(engine);
        scenes::mine::RegisterTemplates(engine);
        for (const char* resource : {"gold", "raspberyl", "sapphire"})
            engine.Templates().Register(resource, [resource](Engine& e) -> SceneObject& { return e.CreateObject(resource); });
        BuildScope scope(engine);
        generator = &engine.CreateObject("MapGenerator").AddComponent<Map::MapGenerator>();
        // Switched off, it never generates; its background tile and rebounds still serve.
        if (mine == Mine::ByHand) generator->SetEnabled(false);
        scenes::mine::ConfigureMapGenerator(*generator);
        scenes::mine::ConfigureBlockEffects(engine.CreateObject("BlockEffects").AddComponent<Map::BlockEffects>());
        SceneObject& sounds = engine.CreateObject("DrillSound");
        DrillSound& drillSound = sounds.AddComponent<DrillSound>();
        const auto clip = AudioClip::FromFloat("tick", std::vector<float>(4410, 0.2f), 1, 44100);
        hitSound = &sounds.AddComponent<AudioSource>();
        hitSound->SetClip(clip);
        destroySound = &sounds.AddComponent<AudioSource>();
        destroySound->SetClip(clip);
        drillSound.blockHitSource = hitSound;
        drillSound.blockDestroyedSource = destroySound;

        SceneObject& miner = engine.CreateObject("Miner");
        miner.SetTag("Player");
        miner.GetTransform().SetPosition({-30, 30});
        player = &miner.AddComponent<Player>();
        drillLight = &engine.CreateObject("DrillLight");
        drillLight->SetActive(false);
        player->drillLight = drillLight;
        player->drillPS = miner.AddComponent<ParticleSystem>();
    }

    /// What the drill's trigger does to the block in a physics step.
    static void Hit(Map::Block& block) {
        Contact2D drill;
        drill.otherTag = "Drill";
        block.OnTriggerStay2D(drill);
    }

    PhysicsWorld world{engine};
    Map::MapGenerator* generator = nullptr;
    Player* player = nullptr;
    SceneObject* drillLight = nullptr;
    AudioSource* hitSound = nullptr;
    AudioSource* destroySound = nullptr;
};

}  // namespace cv::test
