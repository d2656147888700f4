#include "DefenceScene.h"

#include <array>
#include <string>

#include "AlertCountdown.h"
#include "EdgeMarkers.h"
#include "render/Camera.h"
#include "EnemySystem/Wave.h"
#include "FadeAnimation.h"
#include "FadeOutAfter.h"
#include "GameRestart.h"
#include "GunSystem/BulletCountSystem.h"
#include "GunSystem/Gun.h"
#include "RunSummary.h"
#include "Shelter.h"
#include "System/LongPressEventTrigger.h"
#include "UiBuilders.h"
#include "UpgradesSystem.h"
#include "core/Engine.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectLayout.h"
#include "ui/Text.h"

namespace scenes {

namespace {

using cv::Color;
using cv::SceneObject;
using cv::Vec2;

// Reference pixels of the 1920 x 1080 canvas, y up. Corners and edges anchor each group, so a wider
// phone spreads them apart and the middle of the view, where the shelter and its turret are, stays
// free. Text sizes are em heights; at 1280 x 720 they come out at two thirds.

// --- the look -------------------------------------------------------------------------------------
namespace look {
constexpr Vec2 IconSize{64.0f, 64.0f};
constexpr float WrapLineHeight = 1.25f;  // per line of a text that wraps, where CJK takes fewer lines
// The bar frame's fill sits 12 px inside its 512 x 64 picture.
constexpr float BarAspect = 512.0f / 64.0f;
constexpr float BarInsetX = 12.0f / 512.0f;
constexpr float BarInsetY = 12.0f / 64.0f;
}  // namespace look

// --- the day: counter, timer bar and alert at the top, the boss bar at the bottom ---------------------
namespace day {
constexpr Vec2 PanelAt{0.0f, -24.0f};  // from the top edge's middle
constexpr Vec2 PanelSize{600.0f, 160.0f};
constexpr float TitleTop = 16.0f;
constexpr float TitleSize = 40.0f;
constexpr float TitleGap = 10.0f;  // between the word and the number, either side of the middle
constexpr float BarWidth = 536.0f;
constexpr float BarBottom = 16.0f;
constexpr Vec2 AlertAt{0.0f, -192.0f};
constexpr Vec2 AlertSize{700.0f, 70.0f};  // narrow enough to pass the hit points at the left
constexpr float AlertTextSize = 46.0f;
// The boss bar takes the day panel's place while the boss lives (the day's timer stands still then):
// over neither the shelter nor the turret's controls. Its warning shows under it as the boss comes.
constexpr Vec2 BossAt = PanelAt;  // from the top edge's middle
constexpr Vec2 BossSize = PanelSize;
constexpr float BossPadding = 14.0f;
constexpr float BossLabelSize = 40.0f;
constexpr float BossBarWidth = BarWidth;
// In the wave-cleared message's place over the shelter (the two never show together), from the bar's
// bottom edge: the screen's middle is 356 reference pixels under it.
constexpr Vec2 BossWarningAt{0.0f, -356.0f - 16.0f};
constexpr Vec2 BossWarningSize{880.0f, 116.0f};
constexpr float BossWarningTextSize = 56.0f;
constexpr float BossWarningSeconds = 4.0f;
constexpr float BossWarningFadeStep = 0.05f;
// The count of the day's last seconds, under the alert.
constexpr Vec2 CountdownAt{0.0f, -262.0f};
constexpr Vec2 CountdownSize{160.0f, 100.0f};
constexpr float CountdownTextSize = 84.0f;
constexpr float CountdownSeconds = 3.0f;
constexpr Vec2 ClearedAt{0.0f, -16.0f};  // from the middle, over the shelter, right of the refills
constexpr Vec2 ClearedSize{880.0f, 116.0f};
constexpr float ClearedTextSize = 76.0f;
constexpr float ClearedFadeStep = 0.05f;
constexpr float ClearedScaleStep = 0.04f;
}  // namespace day

// --- the shelter: hit points and repair under the wallet, the screen overlays, the game-over panel --
namespace shelter {
constexpr Vec2 StatusAt{40.0f, -166.0f};  // from the upper-left corner, under the wallet
constexpr Vec2 StatusSize{560.0f, 186.0f};
constexpr float RowTop = 14.0f;
constexpr float LabelSize = 32.0f;
constexpr float HpTextSize = 36.0f;
constexpr float BarWidth = 512.0f;
constexpr float BarTop = 70.0f;
constexpr float HintBottom = 10.0f;  // the repair's price, under the bar
constexpr float HintSize = 24.0f;
constexpr float Padding = 28.0f;
constexpr Vec2 RepairAt{346.0f, -366.0f};  // beside the magazine, under the price
constexpr Vec2 RepairSize{400.0f, 120.0f};
constexpr float RepairLabelSize = 36.0f;
constexpr float OutlineFadeStep = 0.1f;  // a quick flash: about ten steps in and ten out
constexpr Color GameOverShade = Color::Hex(0x07060a, 0.7f);
constexpr Vec2 GameOverSize{1300.0f, 702.0f};
constexpr float GameOverPadding = 56.0f;
constexpr float GameOverTitleSize = 60.0f;
constexpr float GameOverTextSize = 34.0f;
constexpr float GameOverTextLines = 2.4f;  // two lines, with room for the taller CJK ones
constexpr float GameOverGap = 24.0f;  // between the title and the text
constexpr Vec2 RestartAt{0.0f, 60.0f};  // from the window's bottom edge's middle
constexpr Vec2 RestartSize{460.0f, 128.0f};
constexpr float RestartTextSize = 40.0f;
// The run's figures in two columns under the text, a label on the left of each row and its value
// on the right.
constexpr float SummaryTop = 284.0f;  // from the window's top edge, under the text
constexpr float SummaryRowHeight = 42.0f;
constexpr float SummaryTextSize = 30.0f;
constexpr float SummaryColumnGap = 64.0f;
constexpr float SummaryValueWidth = 120.0f;  // five digits, or "100%"
constexpr float SummaryValueGap = 16.0f;  // between a label and its value
constexpr int SummaryRows = 5;
}  // namespace shelter

/// The label keys of the run's figures, in RunSummary's figure order.
constexpr std::array<const char*, RunSummary::FigureCount> SummaryLabels{
    "GameOverDays",  "GameOverRecord", "GameOverBlocks",   "ResourceGold",    "ResourceRaspberyl",
    "ResourceSapphire", "GameOverEnemies", "GameOverShots", "GameOverAccuracy", "GameOverImprovements"};

/// Names of the rows' label objects; each value's is its label's + "Value".
constexpr std::array<const char*, RunSummary::FigureCount> SummaryNames{
    "GameOverDays",    "GameOverRecord",  "GameOverBlocks", "GameOverGold",     "GameOverRaspberyl",
    "GameOverSapphire", "GameOverEnemies", "GameOverShots",  "GameOverAccuracy", "GameOverImprovements"};

// --- the magazine and its refills, under the hit points --------------------------------------------
namespace magazine {
constexpr Vec2 At{40.0f, -366.0f};  // from the upper-left corner
constexpr Vec2 Size{290.0f, 120.0f};
constexpr Vec2 IconAt{60.0f, 0.0f};
constexpr float CountLeft = 104.0f;
constexpr Vec2 CountSize{130.0f, 64.0f};
constexpr float CountTextSize = 44.0f;  // the pulse leaves the count at 1.3 times this
// Under the count, down the left edge: clear of the middle, where the wave-cleared message shows.
constexpr Vec2 EmptyAt{40.0f, -496.0f};
constexpr Vec2 EmptySize{440.0f, 52.0f};
constexpr float EmptyTextSize = 34.0f;
constexpr Vec2 GoldRefillAt{40.0f, -552.0f};
constexpr Vec2 RaspberylRefillAt{40.0f, -660.0f};
constexpr Vec2 RefillSize{460.0f, 96.0f};
constexpr float RefillTextSize = 24.0f;
}  // namespace magazine

// --- the turret's controls: turning under the left thumb, fire under the right ------------------------
namespace turret {
constexpr Vec2 TurnSize{210.0f, 210.0f};
constexpr Vec2 TurnLeftAt{175.0f, 195.0f};  // from the lower-left corner
constexpr Vec2 TurnRightAt{415.0f, 195.0f};
constexpr Vec2 FireSize{260.0f, 260.0f};
constexpr Vec2 FireAt{-230.0f, 190.0f};  // from the lower-right corner, its top under the battle view's ground
constexpr Vec2 FireCaptionBox{320.0f, 56.0f};
constexpr float FireCaptionSize = 36.0f;
// A held turn control turns the gun once per displayed frame (up to 60 a second): at 2 degrees a
// turn that brings it from one side's ground to the other (about 290 degrees) in under 2.5 s. Fire
// held keeps its slower tick: the reload, not the control, sets its pace.
constexpr float TurnTact = 0.016f;
constexpr float FireTact = 0.062f;
}  // namespace turret

// --- the pins at the edges that point at attackers out of sight -------------------------------------
namespace pins {
constexpr int Most = 16;  // a day-30 wave
constexpr const char* Pictures[] = {"right", "up_right", "up", "up_left", "left", "down_left", "down", "down_right"};
constexpr float NearSize = 120.0f;
constexpr float FarSize = 72.0f;
constexpr float FarDistance = 30.0f;  // world units beyond the edge: a walker's whole walk
constexpr float EdgeMargin = 64.0f;
}  // namespace pins

// --- the upgrade banner, on the right under the leave-battle button ---------------------------------
namespace banner {
constexpr Vec2 At{-40.0f, -272.0f};  // from the upper-right corner
constexpr Vec2 Size{840.0f, 220.0f};
constexpr Vec2 IconAt{90.0f, 0.0f};
constexpr Vec2 IconSize{104.0f, 104.0f};
constexpr float TextLeft = 172.0f;
constexpr float Padding = 30.0f;
constexpr float TitleSize = 38.0f;
constexpr float DescriptionSize = 28.0f;
constexpr float DescriptionLines = 3.0f;
constexpr float DescriptionBottom = 22.0f;
constexpr float FadeStep = 0.04f;
}  // namespace banner

// --- helpers ----------------------------------------------------------------------------------------

/// UiNode that `at` moves by the given point of its own rectangle (fractions) rather than its centre.
SceneObject& Pinned(cv::Engine& engine, const char* name, SceneObject& parent, Vec2 anchor, Vec2 pivot, Vec2 at,
                    Vec2 size) {
    SceneObject& o = UiNode(engine, name, parent, anchor, at, size);
    o.GetComponent<cv::RectLayout>()->SetPivot(pivot);
    return o;
}

/// A bar frame of the given width (its picture's proportions kept) with a horizontally filled
/// picture inside; returns the fill.
cv::Image& Bar(cv::Engine& engine, const char* name, SceneObject& parent, Vec2 anchor, Vec2 at, float width,
               const char* fillPicture) {
    SceneObject& frame = Anchored(engine, name, parent, anchor, at, {width, width / look::BarAspect});
    Picture(frame, "sprites/ui/bar_frame.svg").SetRaycastTarget(false);
    SceneObject& fill = engine.CreateObject("Fill", &frame);
    auto& rect = fill.AddComponent<cv::RectLayout>();
    rect.SetAnchors({look::BarInsetX, look::BarInsetY}, {1.0f - look::BarInsetX, 1.0f - look::BarInsetY});
    rect.SetSizeDelta({0.0f, 0.0f});
    cv::Image& image = Picture(fill, fillPicture);
    image.SetType(cv::Image::Type::Filled);
    image.SetFillMethod(cv::Image::FillMethod::Horizontal);
    image.SetRaycastTarget(false);
    return image;
}

/// A round control that acts once on a tap and again and again while it is held.
template <class T>
cv::Button& HoldControl(cv::Engine& engine, const char* name, SceneObject& parent, Vec2 anchor, Vec2 at, Vec2 size,
                        const char* icon, float tact, T* target, void (T::*action)()) {
    cv::Button& button = RoundButton(engine, name, parent, anchor, at, icon, size);
    button.OnClick().Add(target, action);
    auto& repeat = button.Owner().AddComponent<System::LongPressEventTrigger>();
    repeat.tact = tact;
    repeat.onLongPress.Add(target, action);
    return button;
}

// --- the builders -----------------------------------------------------------------------------------

void BuildDay(cv::Engine& engine, SceneObject& canvas, EnemySystem::Wave& wave) {
    SceneObject& panel = Anchored(engine, "DayPanel", canvas, {0.5f, 1.0f}, day::PanelAt, day::PanelSize);
    Sliced(panel, "sprites/ui/panel_dark.svg", PanelBorder).SetRaycastTarget(false);
    const float titleWidth = day::PanelSize.x * 0.5f - day::TitleGap;
    const Vec2 title{titleWidth, day::TitleSize * LineHeight};
    // The word ends left of the middle and the number starts right of it.
    SceneObject& word = Pinned(engine, "DayLabel", panel, {0.5f, 1.0f}, {1.0f, 1.0f}, {-day::TitleGap, -day::TitleTop}, title);
    LocalizedWords(word, "WaveDay", day::TitleSize, Ink, cv::HorizontalAlign::Right, true);
    SceneObject& number = Pinned(engine, "DayCounter", panel, {0.5f, 1.0f}, {0.0f, 1.0f}, {day::TitleGap, -day::TitleTop}, title);
    wave.waveCounter = &Words(number, day::TitleSize, Ember, cv::HorizontalAlign::Left, true);
    wave.indicator = &Bar(engine, "DayBar", panel, {0.5f, 0.0f}, {0.0f, day::BarBottom}, day::BarWidth,
                          "sprites/ui/bar_day_fill.svg");

    SceneObject& alert = Anchored(engine, "AttackAlert", canvas, {0.5f, 1.0f}, day::AlertAt, day::AlertSize);
    LocalizedWords(alert, "WaveAlert", day::AlertTextSize, Alarm, cv::HorizontalAlign::Center, true);
    Rim(alert);
    alert.SetActive(false);
    wave.alert = &alert;

    SceneObject& boss = Anchored(engine, "BossBar", canvas, {0.5f, 1.0f}, day::BossAt, day::BossSize);
    Sliced(boss, "sprites/ui/panel_dark.svg", PanelBorder).SetRaycastTarget(false);
    SceneObject& bossLabel = Anchored(engine, "BossLabel", boss, {0.5f, 1.0f}, {0.0f, -day::BossPadding},
                                      {day::BossSize.x - 2.0f * PanelBorder, day::BossLabelSize * LineHeight});
    LocalizedWords(bossLabel, "WaveBoss", day::BossLabelSize, Alarm, cv::HorizontalAlign::Center, true);
    wave.bossHpBar = &Bar(engine, "BossHpBar", boss, {0.5f, 0.0f}, {0.0f, day::BossPadding}, day::BossBarWidth,
                          "sprites/ui/bar_boss_fill.svg");
    SceneObject& warning = Pinned(engine, "BossWarning", boss, {0.5f, 0.0f}, {0.5f, 0.5f}, day::BossWarningAt,
                                  day::BossWarningSize);
    LocalizedWords(warning, "WaveBossWarning", day::BossWarningTextSize, Alarm, cv::HorizontalAlign::Center, true);
    Rim(warning);
    auto& warningFade = warning.AddComponent<FadeAnimation>();
    warningFade.fadingStep = day::BossWarningFadeStep;
    auto& stay = warning.AddComponent<FadeOutAfter>();
    stay.fade = &warningFade;
    stay.seconds = day::BossWarningSeconds;
    boss.SetActive(false);
    wave.bossHp = &boss;

    SceneObject& countdown = Covering(engine, "AttackCountdown", canvas);
    SceneObject& count = Anchored(engine, "AttackCountdownText", countdown, {0.5f, 1.0f}, day::CountdownAt, day::CountdownSize);
    auto& counter = countdown.AddComponent<AlertCountdown>();
    counter.wave = &wave;
    counter.text = &Words(count, day::CountdownTextSize, Ember, cv::HorizontalAlign::Center, true);
    counter.seconds = day::CountdownSeconds;
    Rim(count);
    count.SetActive(false);
}

void BuildWaveCleared(cv::Engine& engine, SceneObject& canvas, EnemySystem::Wave& wave) {
    SceneObject& message = UiNode(engine, "WaveClearedMessage", canvas, {0.5f, 0.5f}, day::ClearedAt, day::ClearedSize);
    LocalizedWords(message, "WaveCleared", day::ClearedTextSize, Ember, cv::HorizontalAlign::Center, true);
    Rim(message);
    auto& fade = message.AddComponent<FadeAnimation>();
    fade.fadingStep = day::ClearedFadeStep;
    fade.isWithScale = true;
    fade.scaleStep = day::ClearedScaleStep;
    fade.elementTransform = &message;
    message.SetActive(false);
    wave.waveCleared = &fade;
}

/// The hit-point bar with its number and the repair button; the shelter's zone shows and hides it.
SceneObject& BuildShelterStatus(cv::Engine& engine, SceneObject& canvas, Shelter& shelter) {
    SceneObject& root = Covering(engine, "ShelterStatus", canvas);

    SceneObject& panel = Anchored(engine, "ShelterHp", root, {0.0f, 1.0f}, shelter::StatusAt, shelter::StatusSize);
    Sliced(panel, "sprites/ui/panel_dark.svg", PanelBorder).SetRaycastTarget(false);
    const Vec2 row{shelter::StatusSize.x * 0.5f - shelter::Padding, shelter::HpTextSize * LineHeight};
    SceneObject& label = Anchored(engine, "ShelterLabel", panel, {0.0f, 1.0f}, {shelter::Padding, -shelter::RowTop}, row);
    LocalizedWords(label, "HudShelter", shelter::LabelSize, Muted, cv::HorizontalAlign::Left, true);
    SceneObject& number = Anchored(engine, "ShelterHpText", panel, {1.0f, 1.0f}, {-shelter::Padding, -shelter::RowTop}, row);
    shelter.hpText = &Words(number, shelter::HpTextSize, Ink, cv::HorizontalAlign::Right, true);
    shelter.hpBar = &Bar(engine, "ShelterHpBar", panel, {0.5f, 1.0f}, {0.0f, -shelter::BarTop}, shelter::BarWidth,
                         "sprites/ui/bar_hp_fill.svg");
    SceneObject& hint = Anchored(engine, "RepairHint", panel, {0.0f, 0.0f}, {shelter::Padding, shelter::HintBottom},
                                 {shelter::StatusSize.x - 2.0f * shelter::Padding, shelter::HintSize * LineHeight});
    LocalizedWords(hint, "HudRepairHint", shelter::HintSize, Muted, cv::HorizontalAlign::Left);

    cv::Button& repair = TextButton(engine, "RepairButton", root, {0.0f, 1.0f}, shelter::RepairAt, shelter::RepairSize,
                                    "sprites/ui/icons/repair.svg", "HudRepair", shelter::RepairLabelSize);
    repair.OnClick().Add(&shelter, &Shelter::RepairShelter);
    return root;
}

/// The count with its pulse, and the two refills shown while it is empty; the shelter's zone shows
/// and hides it.
SceneObject& BuildMagazine(cv::Engine& engine, SceneObject& canvas, GunSystem::BulletCountSystem& magazine) {
    SceneObject& root = Covering(engine, "Magazine", canvas);

    SceneObject& panel = Anchored(engine, "MagazinePanel", root, {0.0f, 1.0f}, magazine::At, magazine::Size);
    Sliced(panel, "sprites/ui/panel_dark.svg", PanelBorder).SetRaycastTarget(false);
    Decoration(engine, "AmmoIcon", panel, {0.0f, 0.5f}, magazine::IconAt, look::IconSize, "sprites/ui/icons/ammo.svg");
    // Pivot on the left: the pulse swells the count away from its icon.
    SceneObject& count = Anchored(engine, "BulletCountText", panel, {0.0f, 0.5f}, {magazine::CountLeft, 0.0f}, magazine::CountSize);
    magazine.bulletCountText = &Words(count, magazine::CountTextSize, Ink, cv::HorizontalAlign::Left, true);

    cv::Button& gold = TextButton(engine, "GoldRefillButton", root, {0.0f, 1.0f}, magazine::GoldRefillAt,
                                  magazine::RefillSize, "sprites/ui/icons/gold.svg", "AmmoRefillGold",
                                  magazine::RefillTextSize);
    gold.OnClick().Add(&magazine, &GunSystem::BulletCountSystem::RefreshBulletCountGold);
    cv::Button& raspberyl = TextButton(engine, "RaspberylRefillButton", root, {0.0f, 1.0f}, magazine::RaspberylRefillAt,
                                       magazine::RefillSize, "sprites/ui/icons/raspberyl.svg", "AmmoRefillRaspberyl",
                                       magazine::RefillTextSize);
    raspberyl.OnClick().Add(&magazine, &GunSystem::BulletCountSystem::RefreshBulletCountRaspberyl);
    // Rides on the gold button, so it comes and goes with the refills.
    SceneObject& empty = Anchored(engine, "AmmoEmpty", gold.Owner(), {0.0f, 1.0f}, magazine::EmptyAt - magazine::GoldRefillAt,
                                  magazine::EmptySize);
    LocalizedWords(empty, "AmmoEmpty", magazine::EmptyTextSize, Alarm, cv::HorizontalAlign::Left, true);
    Rim(empty);
    gold.Owner().SetActive(false);
    raspberyl.Owner().SetActive(false);
    magazine.goldRefreshButton = &gold.Owner();
    magazine.raspberylRefreshButton = &raspberyl.Owner();
    return root;
}

void BuildTurretControls(cv::Engine& engine, SceneObject& canvas, GunSystem::Gun& gun) {
    // No picture of its own: between the controls, pointers reach what lies below.
    SceneObject& root = Covering(engine, "GunControls", canvas);
    HoldControl(engine, "TurnLeftButton", root, {0.0f, 0.0f}, turret::TurnLeftAt, turret::TurnSize,
                "sprites/ui/icons/arrow_left.svg", turret::TurnTact, &gun, &GunSystem::Gun::MoveLeft);
    HoldControl(engine, "TurnRightButton", root, {0.0f, 0.0f}, turret::TurnRightAt, turret::TurnSize,
                "sprites/ui/icons/arrow_right.svg", turret::TurnTact, &gun, &GunSystem::Gun::MoveRight);
    // Holding fire shoots as fast as the gun reloads.
    cv::Button& fire = HoldControl(engine, "FireButton", root, {1.0f, 0.0f}, turret::FireAt, turret::FireSize,
                                   "sprites/ui/icons/fire.svg", turret::FireTact, &gun, &GunSystem::Gun::Shoot);
    // Hangs under the button.
    SceneObject& caption = Pinned(engine, "FireLabel", fire.Owner(), {0.5f, 0.0f}, {0.5f, 1.0f}, {}, turret::FireCaptionBox);
    LocalizedWords(caption, "GunFire", turret::FireCaptionSize, Ink, cv::HorizontalAlign::Center, true);
    Rim(caption);
    root.SetActive(false);  // battle mode shows them
    gun.controlButtons = &root;
}

/// The outline flash and the broken glass: over the whole screen, never in the way of a touch.
void BuildOverlays(cv::Engine& engine, SceneObject& canvas, Shelter& shelter) {
    SceneObject& outline = Covering(engine, "DamageOutline", canvas);
    Picture(outline, "sprites/ui/damage_outline.svg").SetRaycastTarget(false);
    auto& fade = outline.AddComponent<FadeAnimation>();
    fade.fadingStep = shelter::OutlineFadeStep;
    outline.SetActive(false);
    shelter.damageOutline = &fade;

    SceneObject& glass = Covering(engine, "BrokenGlass", canvas);
    Picture(glass, "sprites/ui/broken_glass.svg").SetRaycastTarget(false);
    glass.SetActive(false);
    shelter.brokenGlass = &glass;
}

void BuildBanner(cv::Engine& engine, SceneObject& canvas, UpgradesSystem& upgrades) {
    SceneObject& panel = Anchored(engine, "AchievementBanner", canvas, {1.0f, 1.0f}, banner::At, banner::Size);
    auto& group = panel.AddComponent<cv::CanvasGroup>();
    group.SetBlocksRaycasts(false);  // news, not a control: touches go through
    Sliced(panel, "sprites/ui/panel.svg", PanelBorder);
    Decoration(engine, "TrophyIcon", panel, {0.0f, 0.5f}, banner::IconAt, banner::IconSize, "sprites/ui/icons/trophy.svg");
    const float textWidth = banner::Size.x - banner::TextLeft - banner::Padding;
    SceneObject& title = Anchored(engine, "AchievementTitle", panel, {0.0f, 1.0f}, {banner::TextLeft, -banner::Padding},
                                  {textWidth, banner::TitleSize * LineHeight});
    LocalizedWords(title, "AchievementBannerTitle", banner::TitleSize, Ember, cv::HorizontalAlign::Left, true);
    SceneObject& description = Anchored(engine, "AchievementDescription", panel, {0.0f, 0.0f},
                                        {banner::TextLeft, banner::DescriptionBottom},
                                        {textWidth, banner::DescriptionSize * banner::DescriptionLines * look::WrapLineHeight});
    cv::Text& text = Words(description, banner::DescriptionSize, Ink, cv::HorizontalAlign::Left);
    text.SetWrap(true);
    text.SetAlignment(cv::HorizontalAlign::Left, cv::VerticalAlign::Top);
    auto& fade = panel.AddComponent<FadeAnimation>();
    fade.fadingStep = banner::FadeStep;
    panel.SetActive(false);
    upgrades.achievementPanel = &panel;
    upgrades.descriptionLabel = &text;
}

/// The run's figures, filled by a RunSummary on the panel each time it shows.
void BuildRunSummary(cv::Engine& engine, SceneObject& panel, SceneObject& window, float width) {
    auto& summary = panel.AddComponent<RunSummary>();
    const float columnWidth = (width - shelter::SummaryColumnGap) * 0.5f;
    for (std::size_t i = 0; i < SummaryNames.size(); ++i) {
        const int column = static_cast<int>(i) / shelter::SummaryRows;
        const int row = static_cast<int>(i) % shelter::SummaryRows;
        const float left = shelter::GameOverPadding + (columnWidth + shelter::SummaryColumnGap) * static_cast<float>(column);
        const float top = shelter::SummaryTop + shelter::SummaryRowHeight * static_cast<float>(row);
        SceneObject& label = Anchored(engine, SummaryNames[i], window, {0.0f, 1.0f}, {left, -top},
                                      {columnWidth - shelter::SummaryValueWidth - shelter::SummaryValueGap, shelter::SummaryRowHeight});
        LocalizedWords(label, SummaryLabels[i], shelter::SummaryTextSize, Ink, cv::HorizontalAlign::Left);
        const std::string valueName = std::string(SummaryNames[i]) + "Value";
        SceneObject& value = Anchored(engine, valueName.c_str(), window, {0.0f, 1.0f},
                                      {left + columnWidth - shelter::SummaryValueWidth, -top},
                                      {shelter::SummaryValueWidth, shelter::SummaryRowHeight});
        summary.values[i] = &Words(value, shelter::SummaryTextSize, Ember, cv::HorizontalAlign::Right, true);
    }
}

void BuildGameOver(cv::Engine& engine, SceneObject& canvas, Shelter& shelter) {
    // The shade takes every touch: only the restart is left to press.
    SceneObject& shade = Covering(engine, "GameOverPanel", canvas);
    Picture(shade, "").SetColor(shelter::GameOverShade);
    SceneObject& window = UiNode(engine, "GameOverWindow", shade, {0.5f, 0.5f}, {}, shelter::GameOverSize);
    Sliced(window, "sprites/ui/panel.svg", PanelBorder);
    const float width = shelter::GameOverSize.x - 2.0f * shelter::GameOverPadding;
    SceneObject& title = Anchored(engine, "GameOverTitle", window, {0.5f, 1.0f}, {0.0f, -shelter::GameOverPadding},
                                  {width, shelter::GameOverTitleSize * LineHeight});
    LocalizedWords(title, "GameOverTitle", shelter::GameOverTitleSize, Ember, cv::HorizontalAlign::Center, true);
    SceneObject& body = Anchored(engine, "GameOverText", window, {0.5f, 1.0f},
                                 {0.0f, -shelter::GameOverPadding - shelter::GameOverTitleSize * LineHeight - shelter::GameOverGap},
                                 {width, shelter::GameOverTextSize * shelter::GameOverTextLines * look::WrapLineHeight});
    cv::Text& text = LocalizedWords(body, "GameOverText", shelter::GameOverTextSize, Ink);
    text.SetWrap(true);
    text.SetAlignment(cv::HorizontalAlign::Center, cv::VerticalAlign::Top);
    BuildRunSummary(engine, shade, window, width);
    cv::Button& restart = TextButton(engine, "GameOverRestartButton", window, {0.5f, 0.0f}, shelter::RestartAt,
                                     shelter::RestartSize, "sprites/ui/icons/restart.svg", "GameOverRestart",
                                     shelter::RestartTextSize);
    auto& restarter = restart.Owner().AddComponent<GameRestart>();
    restart.OnClick().Add(&restarter, &GameRestart::Restart);
    shade.SetActive(false);
    shelter.gameOverPanel = &shade;
}

}  // namespace

void BuildEdgeMarkers(cv::Engine& engine, SceneObject& canvas, EnemySystem::Wave& wave, cv::Camera& camera) {
    cv::BuildScope scope(engine);
    SceneObject& root = Covering(engine, "EdgeMarkers", canvas);
    auto& pinsOf = root.AddComponent<EdgeMarkers>();
    pinsOf.wave = &wave;
    pinsOf.mainCamera = &camera;
    pinsOf.canvas = canvas.GetComponent<cv::Canvas>();
    for (int i = 0; i < EdgeMarkers::Directions; ++i)
        pinsOf.pictures[static_cast<std::size_t>(i)] = std::string("sprites/ui/markers/edge_") + pins::Pictures[i] + ".svg";
    for (int i = 0; i < pins::Most; ++i) {
        SceneObject& pin = UiNode(engine, "EdgeMarker", root, {0.0f, 0.0f}, {}, {pins::NearSize, pins::NearSize});
        cv::Image& picture = Picture(pin, pinsOf.pictures[0].c_str());
        picture.SetRaycastTarget(false);
        pin.SetActive(false);
        pinsOf.markers.emplace_back(&picture);
    }
    pinsOf.alertColor = Alarm;
    pinsOf.nearSize = pins::NearSize;
    pinsOf.farSize = pins::FarSize;
    pinsOf.farDistance = pins::FarDistance;
    pinsOf.edgeMargin = pins::EdgeMargin;
}

DefenceDisplays BuildDefenceInterface(cv::Engine& engine, SceneObject& canvas, const DefenceWorld& world) {
    cv::BuildScope scope(engine);
    // Later siblings draw over earlier ones: the status first, the overlays over it, the messages
    // over those, the game-over panel over everything.
    BuildDay(engine, canvas, *world.wave);
    SceneObject& hpBar = BuildShelterStatus(engine, canvas, *world.shelter);
    SceneObject& bulletCount = BuildMagazine(engine, canvas, *world.magazine);
    BuildTurretControls(engine, canvas, *world.gun);
    BuildOverlays(engine, canvas, *world.shelter);
    BuildWaveCleared(engine, canvas, *world.wave);
    BuildBanner(engine, canvas, *world.upgrades);
    BuildGameOver(engine, canvas, *world.shelter);
    // As the wallet: the miner starts inside the shelter, whose zone shows them on its first contact.
    hpBar.SetActive(false);
    bulletCount.SetActive(false);
    return {&hpBar, &bulletCount};
}

}  // namespace scenes
