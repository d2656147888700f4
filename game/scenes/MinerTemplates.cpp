#include "MinerTemplates.h"

#include "GameDataAsset.h"

#include <array>
#include <memory>
#include <string>

#include "AdditionalUIZoneShow.h"
#include "Camera/CameraControl.h"
#include "Camera/CameraFocus.h"
#include "Camera/CameraShake.h"
#include "Camera/BattleView.h"
#include "Camera/ShelterView.h"
#include "ControlPanel.h"
#include "CornerAssist.h"
#include "DefenceTemplates.h"
#include "DataBase/DB.h"
#include "MineTemplates.h"
#include "PlanetLook.h"
#include "PlanetParallax.h"
#include "Player.h"
#include "PlayerMovement.h"
#include "Resource.h"
#include "ResourcesManager.h"
#include "ShelterLayout.h"
#include "UiBuilders.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "core/Engine.h"
#include "physics/BoxCollider2D.h"
#include "physics/RigidBody2D.h"
#include "physics/SpringJoint2D.h"
#include "render/Animator.h"
#include "render/Camera.h"
#include "render/Light2D.h"
#include "render/LineRenderer.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Joystick.h"
#include "ui/RectLayout.h"
#include "ui/Text.h"

namespace scenes {

namespace {

using cv::Color;
using cv::SceneObject;
using cv::Vec2;
using QRV::Global::Cache::VeskCacheInstallMachine;

// --- the miner -----------------------------------------------------------------------------------
namespace miner {
constexpr Vec2 Start{0.0f, -6.0f};       // inside the shelter, above the elevator
constexpr Vec2 BodySize{0.7f, 0.85f};
// No grip against the rock, and corners cut at 45 degrees: pushed against a block's corner that
// overlaps its head or feet by less than the cut, the miner slides past it instead of stopping dead.
constexpr float Friction = 0.0f;
constexpr float CornerCut = 0.2f;
constexpr float Mass = 8.0f;  // kilograms: heavy against the towed pieces, so they follow, not hold back
constexpr float Speed = 4.0f;            // world units per second
constexpr Vec2 DrillSize{1.0f, 0.5f};
constexpr Vec2 DrillCollider{0.45f, 0.3f};
constexpr float DrillColliderReach = 0.65f;  // centre of the bit, from the grip
// Drill poses by direction (right, left, up, down): where the grip sits from the miner's centre.
constexpr std::array<Vec2, 4> DrillGrip{Vec2{0.3f, -0.1f}, Vec2{-0.3f, -0.1f}, Vec2{0.0f, 0.35f}, Vec2{0.0f, -0.4f}};
constexpr std::array<float, 4> DrillDegrees{0.0f, 180.0f, 90.0f, -90.0f};
const std::array<std::string, 5> Drills{"sprites/miner/drill_0.svg", "sprites/miner/drill_1.svg",
                                        "sprites/miner/drill_2.svg", "sprites/miner/drill_3.svg",
                                        "sprites/miner/drill_4.svg"};
constexpr Color HeadLamp = Color::Hex(0xffe8b0);
constexpr Color JetGlow = Color::Hex(0xff8a2a);
constexpr Color DrillGlow = Color::Hex(0xffd27a);
// Jetpack nozzles (right, left, down, up fire): where the flame leaves and which way it blows.
constexpr std::array<Vec2, 4> Nozzle{Vec2{-0.3f, -0.15f}, Vec2{0.3f, -0.15f}, Vec2{0.0f, -0.45f}, Vec2{0.0f, -0.45f}};
constexpr std::array<float, 4> FlameDegrees{180.0f, 0.0f, -90.0f, -90.0f};
constexpr std::array<float, 4> FlameRate{40.0f, 40.0f, 25.0f, 60.0f};  // the up-thrust burns hardest
}  // namespace miner

// --- the camera -----------------------------------------------------------------------------------
namespace camera {
constexpr float Size = 5.0f;  // half height in world units
// A quick follow and a look ahead and below: a camera approaching at rate r trails a miner flying
// at v by about v / r, so at 5 per second it trails the 4-unit miner by under a unit, and the view
// still reaches some four units below the drill in a dive and over two units further ahead.
constexpr float Dumping = 5.0f;
constexpr Vec2 Offset{3.0f, -1.25f};
// The mine spans x -50..50 and reaches about 90 units down; the view stays inside it.
constexpr float LeftLimit = 42.0f;
constexpr float RightLimit = 42.0f;
constexpr float BottomLimit = 84.0f;
constexpr float UpperLimit = 2.0f;
constexpr float ShakeSeconds = 0.3f;
constexpr float ShakeMagnitude = 0.4f;
constexpr float ShakeNoize = 10.0f;
}  // namespace camera

// --- the shelter's zones ---------------------------------------------------------------------------
namespace shelter {
namespace layout = shelter_layout;
// The zone stops well above the shelter's floor (y = -9.5): a miner leaving it downwards must be
// clear of the elevator's blocks before their colliders return, or they would push it back in.
constexpr Vec2 Inside{0.0f, -4.75f};
constexpr Vec2 InsideSize{12.0f, 6.9f};
constexpr float FocusingSpeed = 0.02f;  // seconds between size steps
// Inside, the view widens and frames the shelter, so the fight is in view: the ground on both sides
// and, under the day panel, the sky where the flyers patrol (y 6 and above).
constexpr float WideSize = 10.5f;
constexpr Vec2 ViewFocus{0.0f, 0.0f};
// Battle mode pulls back to show the approaches: what a bullet can reach (23 units from the turret,
// 21.6 along the ground) is on screen, and beyond it two seconds of the fastest walker's approach
// (2.6 units a second) and half a walker. At 1280 x 720 that is a half height of 16, with the ground
// above the turret's controls and the flyers' height under the day panel.
constexpr float BattleSize = 16.0f;
constexpr Vec2 BattleFocus{0.0f, -3.0f};
constexpr float BattleHalfWidth = 28.0f;
constexpr float BattleZoomRate = 3.0f;  // most of the way in a second
// The console's and the converter's zones are their drawings.
constexpr Vec2 Console = layout::ConsoleAt + layout::Console.centre;
constexpr Vec2 ConsoleZone = layout::Console.size;
constexpr Vec2 ConverterOffset = layout::ConverterAt + layout::Converter.centre - Resource::RefinerPosition;
constexpr Vec2 ConverterSize = layout::Converter.size;
}  // namespace shelter

// --- towed resources -------------------------------------------------------------------------------
namespace ore {
constexpr float PieceSize = 0.5f;
// Pieces meet nothing solid (not the rock, the miner or each other), so a tow never wedges the
// shaft or holds the miner back; they still meet the converter's trigger.
constexpr uint16_t Category = 0x0008;
constexpr uint16_t ConverterCategory = 0x0010;  // the one thing a piece meets
constexpr float Mass = 0.2f;
constexpr float SpringHertz = 2.0f;
constexpr float SpringDamping = 0.6f;
constexpr float LineWidth = 0.04f;
struct Kind {
    const char* name;
    Color line;
};
constexpr std::array<Kind, 3> Kinds{Kind{"gold", Color::Hex(0xf2c14e, 0.8f)}, Kind{"raspberyl", Color::Hex(0xd9487a, 0.8f)},
                                    Kind{"sapphire", Color::Hex(0x4a8fe0, 0.8f)}};
}  // namespace ore

// --- the user interface (reference pixels, 1920 x 1080) ---------------------------------------------
namespace ui {
constexpr Vec2 JoystickSize{320.0f, 320.0f};
constexpr Vec2 JoystickAt{260.0f, 260.0f};  // from the lower-left corner
constexpr Vec2 HandleSize{144.0f, 144.0f};
constexpr float HandleRange = 0.6f;
constexpr Vec2 ShopButtonAt{-420.0f, 200.0f};  // from the lower-right corner
constexpr Vec2 BattleButtonAt{-200.0f, 200.0f};
constexpr Vec2 LeaveBattleAt{-200.0f, -140.0f};  // from the upper-right corner
constexpr Vec2 WalletAt{40.0f, -40.0f};          // from the upper-left corner
constexpr Vec2 WalletSize{560.0f, 110.0f};
constexpr Vec2 WalletIcon{72.0f, 72.0f};
constexpr float WalletColumn = 180.0f;
constexpr float CountFontSize = 40.0f;
constexpr Color CountColor = Color::Hex(0xfff4dc);
}  // namespace ui

SceneObject& Child(cv::Engine& engine, const char* name, SceneObject& parent, Vec2 localPosition = {}) {
    SceneObject& o = engine.CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(localPosition);
    return o;
}

cv::Light2D& AddLight(SceneObject& o, Color color, float intensity, float radius) {
    return o.AddComponent<cv::Light2D>(color, intensity, radius);
}

cv::ParticleSystem& JetFlame(SceneObject& o, float degrees, float rate) {
    cv::ParticleSettings s;
    s.playOnEnable = false;
    s.emissionRate = rate;
    s.startLifetime = {0.15f, 0.3f};
    s.startSpeed = {2.0f, 3.5f};
    s.startSize = {0.12f, 0.22f};
    s.directionDegrees = degrees;
    s.spreadDegrees = 25.0f;
    s.startColor = Color::Hex(0xffc04a);
    s.endColor = Color::Hex(0xd2381a, 0.0f);
    s.endSizeFactor = 0.3f;
    s.picture = "sprites/effects/jet_flame.svg";
    return o.AddComponent<cv::ParticleSystem>(s);
}

cv::ParticleSystem& DrillSparks(SceneObject& o) {
    cv::ParticleSettings s;
    s.playOnEnable = false;
    s.emissionRate = 50.0f;
    s.startLifetime = {0.1f, 0.25f};
    s.startSpeed = {1.5f, 3.0f};
    s.startSize = {0.05f, 0.12f};
    s.directionDegrees = 180.0f;
    s.spreadDegrees = 120.0f;
    s.gravity = {0.0f, -6.0f};
    s.startColor = Color::Hex(0xffe08a);
    s.picture = "sprites/effects/particle_spark.svg";
    return o.AddComponent<cv::ParticleSystem>(s);
}

std::shared_ptr<const cv::AnimatorController> MinerAnimations() {
    auto controller = std::make_shared<cv::AnimatorController>();
    controller->AddState("Idle", {"sprites/miner/miner_idle.svg"})
        .AddState("Fly", {"sprites/miner/miner_fly.svg"})
        .AddBool(PlayerMovement::IsFlying)
        .AddTransition("Idle", "Fly", PlayerMovement::IsFlying, true)
        .AddTransition("Fly", "Idle", PlayerMovement::IsFlying, false);
    return controller;
}

/// Markers at the origin whose world pose is the drill's pose relative to the miner, so writing a
/// marker's world pose into the drill's local pose places the drill on the miner, wherever it flies.
std::array<cv::Ref<SceneObject>, 4> DrillPoses(cv::Engine& engine) {
    SceneObject& root = engine.CreateObject("DrillPoses");
    constexpr std::array<const char*, 4> names{"PoseRight", "PoseLeft", "PoseUp", "PoseDown"};
    std::array<cv::Ref<SceneObject>, 4> poses;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        SceneObject& marker = Child(engine, names[i], root, miner::DrillGrip[i]);
        marker.GetTransform().SetLocalRotation(cv::Quat::FromDegrees(miner::DrillDegrees[i]));
        poses[i] = &marker;
    }
    return poses;
}

struct MinerParts {
    Player* player;
    PlayerMovement* movement;
    SceneObject* root;
    SceneObject* light;
    SceneObject* drill;
};

MinerParts BuildMiner(cv::Engine& engine, cv::Joystick& joystick) {
    SceneObject& root = engine.CreateObject("Miner");
    root.SetTag("Player");
    root.GetTransform().SetPosition(miner::Start);
    auto& body = root.AddComponent<cv::RigidBody2D>();
    body.SetGravityScale(0.0f);
    body.SetMass(miner::Mass);
    body.SetConstraints(cv::RigidbodyConstraints2D::FreezeRotation);
    auto& collider = root.AddComponent<cv::BoxCollider2D>();
    collider.SetSize(miner::BodySize);
    collider.SetFriction(miner::Friction);
    collider.SetCornerCut(miner::CornerCut);
    collider.SetCollidesWith(collider.CollidesWith() & ~mine::DebrisCategory);
    auto& sprite = root.AddComponent<cv::SpriteRenderer>("sprites/miner/miner_idle.svg");
    sprite.SetSortingOrder(20);
    auto& animator = root.AddComponent<cv::Animator>(MinerAnimations());
    auto& player = root.AddComponent<Player>();
    auto& movement = root.AddComponent<PlayerMovement>();
    auto& cornerAssist = root.AddComponent<CornerAssist>();  // after the movement: it amends each step's move
    root.AddComponent<VeskCacheInstallMachine>();

    SceneObject& light = Child(engine, "MinerLight", root, {0.1f, 0.2f});
    AddLight(light, miner::HeadLamp, 0.8f, 5.0f);

    SceneObject& drill = Child(engine, "Drill", root, miner::DrillGrip[PlayerMovement::PoseRight]);
    drill.SetTag("Drill");
    auto& drillSprite = drill.AddComponent<cv::SpriteRenderer>(miner::Drills[0], miner::DrillSize);
    drillSprite.SetPivot({0.0f, 0.5f});
    drillSprite.SetSortingOrder(21);
    auto& drillCollider = drill.AddComponent<cv::BoxCollider2D>();
    drillCollider.SetSize(miner::DrillCollider);
    drillCollider.SetOffset({miner::DrillColliderReach, 0.0f});
    drillCollider.SetTrigger(true);
    SceneObject& bit = Child(engine, "DrillBit", drill, {miner::DrillSize.x, 0.0f});
    auto& sparks = DrillSparks(bit);
    SceneObject& drillLight = Child(engine, "DrillLight", bit);
    AddLight(drillLight, miner::DrillGlow, 0.9f, 1.5f);
    drillLight.SetActive(false);

    std::array<cv::Ref<cv::ParticleSystem>, 4> fires;
    constexpr std::array<const char*, 4> fireNames{"JetFireRight", "JetFireLeft", "JetFireDown", "JetFireUp"};
    for (std::size_t i = 0; i < fires.size(); ++i) {
        SceneObject& nozzle = Child(engine, fireNames[i], root, miner::Nozzle[i]);
        fires[i] = &JetFlame(nozzle, miner::FlameDegrees[i], miner::FlameRate[i]);
    }
    // Named after the side they sit on: the left one glows while flying right.
    SceneObject& lightLeft = Child(engine, "JetpackLightLeft", root, {-0.35f, -0.15f});
    AddLight(lightLeft, miner::JetGlow, 0.7f, 1.2f);
    lightLeft.SetActive(false);
    SceneObject& lightRight = Child(engine, "JetpackLightRight", root, {0.35f, -0.15f});
    AddLight(lightRight, miner::JetGlow, 0.7f, 1.2f);
    lightRight.SetActive(false);

    movement.speed = miner::Speed;
    movement.animator = &animator;
    movement.sprite = &sprite;
    movement.rb = &body;
    movement.drill = &drill;
    movement.drillStates = DrillPoses(engine);
    movement.jetpackLightLeft = &lightLeft;
    movement.jetpackLightRight = &lightRight;
    movement.jetpackFire = fires;
    movement.joystick = &joystick;
    cornerAssist.movement = &movement;
    cornerAssist.rb = &body;
    cornerAssist.body = &collider;

    player.drillLight = &drillLight;
    player.drillPS = &sparks;
    player.pM = &movement;
    player.drills.assign(miner::Drills.begin(), miner::Drills.end());
    player.drillSR = &drillSprite;
    return {&player, &movement, &root, &light, &drill};
}

SceneObject& BuildCameraRig(cv::Engine& engine, SceneObject& miner) {
    SceneObject& rig = engine.CreateObject("CameraRig");
    auto& control = rig.AddComponent<CameraControl>();
    control.player = &miner;
    control.dumping = camera::Dumping;
    control.offset = camera::Offset;
    control.hasLimit = true;
    control.leftLimit = camera::LeftLimit;
    control.rightLimit = camera::RightLimit;
    control.bottomLimit = camera::BottomLimit;
    control.upperLimit = camera::UpperLimit;
    rig.AddComponent<VeskCacheInstallMachine>();

    // The shake moves the camera inside the rig, so it never fights the follow.
    SceneObject& view = Child(engine, "MainCamera", rig);
    auto& cam = view.AddComponent<cv::Camera>();
    cam.SetOrthographicSize(camera::Size);
    cam.SetBackground(Color::Hex(0x0d0f14));
    auto& shake = view.AddComponent<CameraShake>();
    shake.duration = camera::ShakeSeconds;
    shake.magnitude = camera::ShakeMagnitude;
    shake.noize = camera::ShakeNoize;
    return view;
}

cv::BoxCollider2D& Zone(cv::Engine& engine, const char* name, Vec2 at, Vec2 size) {
    SceneObject& o = engine.CreateObject(name);
    o.GetTransform().SetPosition(at);
    auto& c = o.AddComponent<cv::BoxCollider2D>();
    c.SetSize(size);
    c.SetTrigger(true);
    return c;
}

void BuildConverter(cv::Engine& engine) {
    cv::BoxCollider2D& trigger = Zone(engine, "Converter", Resource::RefinerPosition, shelter::ConverterSize);
    trigger.SetOffset(shelter::ConverterOffset);
    trigger.Owner().SetTag("Conversioner");
    trigger.SetCategory(trigger.Category() | ore::ConverterCategory);
    // The springs of arriving pieces hang on this body.
    trigger.Owner().AddComponent<cv::RigidBody2D>().SetBodyType(cv::RigidBodyType2D::Kinematic);
}

// --- user interface helpers -------------------------------------------------------------------------

cv::Joystick& BuildJoystick(cv::Engine& engine, SceneObject& canvas) {
    SceneObject& base = UiNode(engine, "Joystick", canvas, {0.0f, 0.0f}, ui::JoystickAt, ui::JoystickSize);
    Picture(base, "sprites/ui/joystick_base.svg");
    auto& joystick = base.AddComponent<cv::Joystick>();
    SceneObject& handle = UiNode(engine, "Handle", base, {0.5f, 0.5f}, {}, ui::HandleSize);
    Picture(handle, "sprites/ui/joystick_handle.svg").SetRaycastTarget(false);
    joystick.SetHandle(handle.GetComponent<cv::RectLayout>());
    joystick.SetHandleRange(ui::HandleRange);
    return joystick;
}

cv::Text& CountText(SceneObject& o) {
    auto& text = o.AddComponent<cv::Text>();
    text.SetText("0");
    text.SetFontSize(ui::CountFontSize);
    text.SetColor(ui::CountColor);
    text.SetAlignment(cv::HorizontalAlign::Left, cv::VerticalAlign::Middle);
    text.SetWrap(false);
    return text;
}

/// The wallet's panel; the wallet itself sits on the always-active canvas, so it is reachable while
/// the panel is hidden outside the shelter.
SceneObject& BuildWallet(cv::Engine& engine, SceneObject& canvas) {
    SceneObject& panel = UiNode(engine, "Wallet", canvas, {0.0f, 1.0f}, ui::WalletAt, ui::WalletSize);
    panel.GetComponent<cv::RectLayout>()->SetPivot({0.0f, 1.0f});
    auto& back = Picture(panel, "sprites/ui/panel_dark.svg");
    back.SetType(cv::Image::Type::Sliced);
    back.SetSliceBorder(48.0f);
    auto& wallet = canvas.AddComponent<ResourcesManager>();
    constexpr std::array<const char*, 3> icons{"sprites/ui/icons/gold.svg", "sprites/ui/icons/raspberyl.svg",
                                               "sprites/ui/icons/sapphire.svg"};
    std::array<cv::Ref<SceneObject>, 3> iconObjects;
    std::array<cv::Ref<cv::Text>, 3> texts;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const float left = 30.0f + ui::WalletColumn * static_cast<float>(i);
        SceneObject& icon = UiNode(engine, ore::Kinds[i].name, panel, {0.0f, 0.5f}, {left + 36.0f, 0.0f}, ui::WalletIcon);
        Picture(icon, icons[i]).SetRaycastTarget(false);
        SceneObject& count = UiNode(engine, "Count", panel, {0.0f, 0.5f}, {left + 130.0f, 0.0f}, {100.0f, 60.0f});
        texts[i] = &CountText(count);
        iconObjects[i] = &icon;
    }
    wallet.gold = iconObjects[0];
    wallet.raspberyl = iconObjects[1];
    wallet.sapphire = iconObjects[2];
    wallet.goldCountText = texts[0];
    wallet.raspberylCountText = texts[1];
    wallet.sapphireCountText = texts[2];
    return panel;
}

SceneObject& ResourceTemplate(cv::Engine& engine, const ore::Kind& kind) {
    SceneObject& o = engine.CreateObject(kind.name);
    auto& body = o.AddComponent<cv::RigidBody2D>();
    body.SetMass(ore::Mass);
    body.SetGravityScale(1.0f);
    auto& collider = o.AddComponent<cv::BoxCollider2D>();
    collider.SetSize({ore::PieceSize, ore::PieceSize});
    collider.SetCategory(ore::Category);
    collider.SetCollidesWith(ore::ConverterCategory);
    auto& spring = o.AddComponent<cv::SpringJoint2D>();
    spring.SetFrequency(ore::SpringHertz);
    spring.SetDampingRatio(ore::SpringDamping);
    auto& line = o.AddComponent<cv::LineRenderer>();
    line.SetWidth(ore::LineWidth);
    line.SetColor(kind.line);
    line.SetSortingOrder(15);
    auto& sprite = o.AddComponent<cv::SpriteRenderer>(std::string("sprites/resources/") + kind.name + ".svg",
                                                      Vec2{ore::PieceSize, ore::PieceSize});
    sprite.SetSortingOrder(16);
    auto& resource = o.AddComponent<Resource>();
    resource.mSpringJoint = &spring;
    resource.lineRenderer = &line;
    resource.resourceName = kind.name;
    o.AddComponent<VeskCacheInstallMachine>();
    return o;
}

}  // namespace

void RegisterResourceTemplates(cv::Engine& engine) {
    for (const ore::Kind& kind : ore::Kinds)
        engine.Templates().Register(kind.name, [&kind](cv::Engine& e) -> SceneObject& { return ResourceTemplate(e, kind); });
}

MinerRig BuildMinerAndEconomy(cv::Engine& engine) {
    cv::BuildScope scope(engine);
    RegisterResourceTemplates(engine);

    SceneObject& canvas = engine.CreateObject("MinerUI");
    canvas.AddComponent<cv::Canvas>();
    cv::Joystick& joystick = BuildJoystick(engine, canvas);
    const MinerParts miner = BuildMiner(engine, joystick);
    SceneObject& view = BuildCameraRig(engine, *miner.root);
    BuildParallax(engine, view, GameDataAsset().ChosenPlanet());
    BuildPlanetLight(engine, view, GameDataAsset().ChosenPlanet());
    BuildConverter(engine);

    auto& focus = Zone(engine, "ShelterZone", shelter::Inside, shelter::InsideSize).Owner().AddComponent<CameraFocus>();
    focus.mainCamera = view.GetComponent<cv::Camera>();
    focus.playerLight = miner.light;
    focus.drill = miner.drill;
    focus.focusingSpeed = shelter::FocusingSpeed;
    focus.increaseCameraSize = shelter::WideSize;
    auto& shelterView = focus.Owner().AddComponent<ShelterView>();
    shelterView.cameraControl = view.Parent()->GetComponent<CameraControl>();
    SceneObject& viewFocus = engine.CreateObject("ShelterViewFocus");
    viewFocus.GetTransform().SetPosition(shelter::ViewFocus);
    shelterView.focus = &viewFocus;
    auto& battleView = viewFocus.AddComponent<BattleView>();
    battleView.player = miner.player;
    battleView.mainCamera = view.GetComponent<cv::Camera>();
    battleView.focus = &viewFocus;
    battleView.shelterPoint = shelter::ViewFocus;
    battleView.shelterSize = shelter::WideSize;
    battleView.battlePoint = shelter::BattleFocus;
    battleView.battleSize = shelter::BattleSize;
    battleView.halfWidthInView = shelter::BattleHalfWidth;
    battleView.zoomRate = shelter::BattleZoomRate;

    Player* player = miner.player;
    SceneObject& shop =
        RoundButton(engine, "ImprovementsButton", canvas, {1.0f, 0.0f}, ui::ShopButtonAt, "sprites/ui/icons/shop.svg")
            .Owner();
    cv::Button& battleButton =
        RoundButton(engine, "BattleModeButton", canvas, {1.0f, 0.0f}, ui::BattleButtonAt, "sprites/ui/icons/battle.svg");
    battleButton.OnClick().Add(player, &Player::ActivateBattleMode);
    SceneObject& battle = battleButton.Owner();
    cv::Button& leaveButton =
        RoundButton(engine, "LeaveBattleButton", canvas, {1.0f, 1.0f}, ui::LeaveBattleAt, "sprites/ui/icons/back.svg");
    leaveButton.OnClick().Add(player, &Player::DisableBattleMode);
    SceneObject& leave = leaveButton.Owner();
    leave.SetActive(false);
    player->disableBattleButton = &leave;

    auto& panel = Zone(engine, "ControlPanelZone", shelter::Console, shelter::ConsoleZone).Owner().AddComponent<ControlPanel>();
    panel.impOpenButton = &shop;
    panel.battleModeButton = &battle;

    SceneObject& wallet = BuildWallet(engine, canvas);
    auto& uiZone = Zone(engine, "ShelterUIZone", shelter::Inside, shelter::InsideSize).Owner().AddComponent<AdditionalUIZoneShow>();
    uiZone.resourcesCanvas = &wallet;
    // The miner starts inside the shelter, where the zones' enter events switch these on again.
    shop.SetActive(false);
    battle.SetActive(false);
    wallet.SetActive(false);

    return {player, &view, &shop, &battle, &uiZone, &canvas};
}

}  // namespace scenes
