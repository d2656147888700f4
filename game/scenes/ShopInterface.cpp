#include "ShopInterface.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Boost.h"
#include "BoostSelectionFrame.h"
#include "Improvements.h"
#include "Localization/LocalizationManager.h"
#include "Player.h"
#include "System/KeyShortcut.h"
#include "System/ModalPanel.h"
#include "System/PanelSwitch.h"
#include "UiBuilders.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectLayout.h"
#include "ui/Text.h"

namespace scenes {

namespace {

using cv::Color;
using cv::SceneObject;
using cv::Vec2;

// --- prices and chains -------------------------------------------------------------------------------
// A day lasts 75 s at first. Near the surface about one block in 40 carries gold, one in 100
// raspberyl and one in 250 sapphire, each dropping 2 to 4 pieces, so a day's mining brings some 4 to 8
// gold, a few raspberyl and a sapphire now and then; the same gold and raspberyl reload the gun and
// the sapphire repairs the shelter. The first step of every chain costs about half a good day's gold,
// so day 2 buys one of them and leaves less for ammunition; the second step asks for raspberyl too,
// and from the third on the steps want sapphire, which the shelter's repairs need as well: by day 5
// a player has two or three improvements and has had to choose which.
struct Price {
    int gold;
    int raspberyl;
    int sapphire;
};
constexpr std::size_t ChainLength = 4;  // of every chain but the drill's, which follows its pictures
using Prices = std::array<Price, ChainLength>;

struct Chain {
    const char* type;      // the improvement's kind
    const char* name;      // of its row's objects: <name>Boost1.., <name>Icon
    const char* rowKey;    // the row's title
    const char* icon;
    std::vector<cv::Ref<Boost>> Improvements::*boosts;
    Prices prices;
};
const std::array<Chain, 6> Chains{{
    {"shelterHP", "ShelterHp", "ShopRowShelter", "sprites/ui/improvements/shelter_hp.svg", &Improvements::shelterHpBoosts,
     {{{3, 0, 1}, {5, 2, 1}, {8, 3, 2}, {12, 5, 3}}}},
    {"speed", "Speed", "ShopRowSpeed", "sprites/ui/improvements/speed.svg", &Improvements::speedBoosts,
     {{{3, 0, 0}, {5, 2, 0}, {8, 3, 1}, {12, 5, 2}}}},
    {"drill", "Drill", "ShopRowDrill", "sprites/ui/improvements/drill.svg", &Improvements::drillBoosts,
     {{{4, 0, 0}, {7, 2, 0}, {10, 4, 1}, {14, 6, 2}}}},
    {"gunPower", "GunPower", "ShopRowGunPower", "sprites/ui/improvements/gun_power.svg", &Improvements::bulletPowerBoosts,
     {{{4, 1, 0}, {6, 3, 0}, {9, 4, 1}, {13, 6, 2}}}},
    {"gunRotateSpeed", "GunRotate", "ShopRowGunRotate", "sprites/ui/improvements/gun_rotate.svg",
     &Improvements::gunRotateSpeedBoosts, {{{2, 1, 0}, {4, 2, 0}, {7, 3, 1}, {10, 5, 1}}}},
    // Four steps take the reload from 0.5 s to 0.1 s; it never reaches 0.
    {"gunReloadingSpeed", "GunReload", "ShopRowGunReload", "sprites/ui/improvements/gun_reload.svg",
     &Improvements::gunReloadingSpeedBoosts, {{{3, 1, 0}, {5, 3, 0}, {8, 4, 1}, {11, 6, 2}}}},
}};
constexpr float SpeedPerImprovement = 0.5f;  // world units per second, on the miner's 4
constexpr const char* LockedClip = "Audio/purchase_denied.wav";
constexpr float LockedVolume = 0.6f;
constexpr const char* AcceptKey = "Return";

// --- the look (reference pixels of the 1920 x 1080 canvas, y up) ----------------------------------
namespace look {
constexpr Color Shade = Color::Hex(0x07060a, 0.72f);
constexpr Vec2 RimOffset{2.0f, -2.0f};  // of the rim behind light words on the orange buttons
constexpr float FrameBorder = 52.0f;  // keeps the bought frame's check mark whole in its corner
constexpr float FadeStep = 0.1f;       // a frame-counted fade: game time stands still while open
}  // namespace look

namespace layout {
// The wallet's strip at the top stays clear, so the cost preview beside its counts can be read.
constexpr float WalletStrip = 180.0f;
constexpr Vec2 WindowSize{1840.0f, 860.0f};
constexpr float WindowBottom = 30.0f;
constexpr Vec2 TitleAt{48.0f, -26.0f};  // from the window's upper-left corner
constexpr Vec2 TitleSize{1100.0f, 52.0f * LineHeight};
constexpr float TitleTextSize = 52.0f;
// The chains: a row each, icon and name, then the buttons from the first to the last.
constexpr float RowsTop = 116.0f;
constexpr float RowPitch = 122.0f;
constexpr float RowHeight = 112.0f;
constexpr float RowIconLeft = 48.0f;
constexpr Vec2 RowIconSize{96.0f, 96.0f};
constexpr float RowNameLeft = 156.0f;
constexpr Vec2 RowNameSize{206.0f, RowHeight};
constexpr float RowNameTextSize = 30.0f;
constexpr float ButtonsLeft = 376.0f;
constexpr Vec2 ButtonSize{224.0f, RowHeight};  // above the 110 of a fingertip
constexpr float ButtonGap = 12.0f;
constexpr float LevelTextSize = 34.0f;
constexpr float LevelTop = 8.0f;
// The price: the amount and the resource's icon for every cost above 0, side by side.
constexpr float PriceBottom = 10.0f;
// Three resources with two-digit amounts fill 204 of the button's 224.
constexpr float PriceTextSize = 28.0f;
constexpr Vec2 PriceAmountSize{34.0f, 44.0f};
constexpr Vec2 PriceIconSize{28.0f, 28.0f};
constexpr float PriceItemGap = 2.0f;  // between the amount and its icon
constexpr float PriceGap = 6.0f;      // between two resources
// The description and the two controls, in a column at the right.
constexpr float ColumnLeft = 1340.0f;
constexpr float ColumnWidth = 452.0f;
constexpr float DescriptionHeight = 472.0f;
constexpr float DescriptionPadding = 26.0f;
constexpr float DescriptionTextSize = 32.0f;
constexpr float ControlHeight = 110.0f;
constexpr float ControlGap = 12.0f;
constexpr float ControlTextSize = 40.0f;
constexpr Vec2 ControlSize{ColumnWidth, ControlHeight};
constexpr float ControlTextRight = 28.0f;  // the label's box ends as far from the right as the icon starts
}  // namespace layout

const std::array<const char*, 3> ResourceIcons{"sprites/ui/icons/gold.svg", "sprites/ui/icons/raspberyl.svg",
                                               "sprites/ui/icons/sapphire.svg"};
const std::array<const char*, 3> ResourceNames{"Gold", "Raspberyl", "Sapphire"};
const std::array<const char*, 4> Levels{"I", "II", "III", "IV"};

// --- helpers ----------------------------------------------------------------------------------------

/// Covering but for `top` reference pixels at the top of the parent.
SceneObject& CoveringBelow(cv::Engine& engine, const char* name, SceneObject& parent, float top) {
    SceneObject& o = Covering(engine, name, parent);
    auto* layout = o.GetComponent<cv::RectLayout>();
    layout->SetSizeDelta({0.0f, -top});
    layout->SetAnchoredPosition({0.0f, -top * 0.5f});
    return o;
}

/// A frame over the whole of its parent, hidden.
SceneObject& Frame(cv::Engine& engine, const char* name, SceneObject& parent, const char* picture) {
    SceneObject& o = Covering(engine, name, parent);
    Sliced(o, picture, look::FrameBorder).SetRaycastTarget(false);
    o.SetActive(false);
    return o;
}

/// The amount and icon of every cost above 0, centred along the button's bottom.
void PriceRow(cv::Engine& engine, SceneObject& button, const Price& price) {
    const std::array<int, 3> costs{price.gold, price.raspberyl, price.sapphire};
    const float item = layout::PriceAmountSize.x + layout::PriceItemGap + layout::PriceIconSize.x;
    int shown = 0;
    for (int cost : costs) shown += cost > 0 ? 1 : 0;
    const float width = static_cast<float>(shown) * item + static_cast<float>(std::max(shown - 1, 0)) * layout::PriceGap;
    SceneObject& row = Anchored(engine, "Price", button, {0.5f, 0.0f}, {0.0f, layout::PriceBottom},
                                {width, layout::PriceAmountSize.y});
    float left = 0.0f;
    for (std::size_t kind = 0; kind < costs.size(); ++kind) {
        if (costs[kind] <= 0) continue;
        const std::string amountName = std::string(ResourceNames[kind]) + "Price";
        SceneObject& amount = Anchored(engine, amountName.c_str(), row, {0.0f, 0.5f}, {left, 0.0f}, layout::PriceAmountSize);
        Words(amount, layout::PriceTextSize, Ink, cv::HorizontalAlign::Right, true).SetText(std::to_string(costs[kind]));
        Rim(amount, look::RimOffset);
        left += layout::PriceAmountSize.x + layout::PriceItemGap;
        Picture(Anchored(engine, "Icon", row, {0.0f, 0.5f}, {left, 0.0f}, layout::PriceIconSize), ResourceIcons[kind])
            .SetRaycastTarget(false);
        left += layout::PriceIconSize.x + layout::PriceGap;
    }
}

/// One improvement button: its level, its price and the frame shown once bought.
Boost& BoostButton(cv::Engine& engine, SceneObject& window, const Chain& chain, std::size_t id, float top,
                   const Price& price) {
    const std::string name = std::string(chain.name) + "Boost" + std::to_string(id + 1);
    const float left = layout::ButtonsLeft + static_cast<float>(id) * (layout::ButtonSize.x + layout::ButtonGap);
    SceneObject& o = Anchored(engine, name.c_str(), window, {0.0f, 1.0f}, {left, -top}, layout::ButtonSize);
    Sliced(o, "sprites/ui/button.svg", ButtonBorder);
    auto& button = o.AddComponent<cv::Button>();
    SceneObject& level = Anchored(engine, "Level", o, {0.5f, 1.0f}, {0.0f, -layout::LevelTop},
                                  {layout::ButtonSize.x, layout::LevelTextSize * LineHeight});
    Words(level, layout::LevelTextSize, Ink, cv::HorizontalAlign::Center, true)
        .SetText(Levels[std::min(id, Levels.size() - 1)]);
    Rim(level, look::RimOffset);
    PriceRow(engine, o, price);
    SceneObject& selected = Frame(engine, "Selected", o, "sprites/ui/selection_frame.svg");
    SceneObject& bought = Frame(engine, "Bought", o, "sprites/ui/bought_frame.svg");

    auto& boost = o.AddComponent<Boost>();
    boost.boostType = chain.type;
    boost.id = static_cast<uint16_t>(id);
    boost.button = &button;
    boost.outline = &bought;
    boost.goldCost = price.gold;
    boost.raspberylCost = price.raspberyl;
    boost.sapphireCost = price.sapphire;
    button.OnClick().Add(&boost, &Boost::Select);
    auto& mark = o.AddComponent<BoostSelectionFrame>();
    mark.boost = &boost;
    mark.frame = &selected;
    return boost;
}

/// A chain's row: its icon, its name and its buttons, which go into the service's chain in order.
void ChainRow(cv::Engine& engine, SceneObject& window, Improvements& shop, const Chain& chain, std::size_t row,
              std::size_t length) {
    const float top = layout::RowsTop + static_cast<float>(row) * layout::RowPitch;
    const std::string iconName = std::string(chain.name) + "Icon";
    const float iconTop = top + (layout::RowHeight - layout::RowIconSize.y) * 0.5f;
    Picture(Anchored(engine, iconName.c_str(), window, {0.0f, 1.0f}, {layout::RowIconLeft, -iconTop}, layout::RowIconSize),
            chain.icon)
        .SetRaycastTarget(false);
    SceneObject& name = Anchored(engine, chain.rowKey, window, {0.0f, 1.0f}, {layout::RowNameLeft, -top}, layout::RowNameSize);
    // Two lines where a language's name runs long.
    LocalizedWords(name, chain.rowKey, layout::RowNameTextSize, Ink, cv::HorizontalAlign::Left, true, true, true);
    std::vector<cv::Ref<Boost>>& boosts = shop.*chain.boosts;
    boosts.clear();
    // A drill chain longer than the price list (more pictures drawn) asks the last step's price again.
    for (std::size_t id = 0; id < length; ++id)
        boosts.emplace_back(&BoostButton(engine, window, chain, id, top, chain.prices[std::min(id, ChainLength - 1)]));
}

}  // namespace

ShopHandles BuildShopInterface(cv::Engine& engine, cv::SceneObject& canvas, const ShopTargets& targets) {
    SceneObject& service = engine.CreateObject("Improvements", &canvas);
    auto& shop = service.AddComponent<Improvements>();
    shop.boostValue = SpeedPerImprovement;
    auto& locked = service.AddComponent<cv::AudioSource>();
    locked.SetClip(cv::AudioClip::Load(LockedClip));
    locked.SetVolume(LockedVolume);
    shop.lockedSound = &locked;

    // The panel takes every touch, also those on the wallet's strip, which it leaves unshaded.
    SceneObject& panel = Covering(engine, "ShopPanel", canvas);
    panel.AddComponent<cv::Image>().SetColor(Color::Hex(0x000000, 0.0f));
    FadingGroup(panel, look::FadeStep);
    Navigable(panel);
    for (const cv::Ref<SceneObject>& held : targets.heldOff) panel.AddComponent<System::ModalPanel>().suspended = held;
    SceneObject& shade = CoveringBelow(engine, "ShopShade", panel, layout::WalletStrip);
    shade.AddComponent<cv::Image>().SetColor(look::Shade);
    shade.GetComponent<cv::Image>()->SetRaycastTarget(false);

    SceneObject& window = Anchored(engine, "ShopWindow", panel, {0.5f, 0.0f}, {0.0f, layout::WindowBottom}, layout::WindowSize);
    Sliced(window, "sprites/ui/panel.svg", PanelBorder).SetRaycastTarget(false);
    SceneObject& title = Anchored(engine, "ShopTitle", window, {0.0f, 1.0f}, layout::TitleAt, layout::TitleSize);
    LocalizedWords(title, "ShopTitle", layout::TitleTextSize, Ember, cv::HorizontalAlign::Left, true);

    const std::size_t drills = targets.player && !targets.player->drills.empty() ? targets.player->drills.size() - 1 : 0;
    for (std::size_t row = 0; row < Chains.size(); ++row) {
        const Chain& chain = Chains[row];
        ChainRow(engine, window, shop, chain, row, chain.boosts == &Improvements::drillBoosts ? drills : ChainLength);
    }

    SceneObject& area = Anchored(engine, "ShopDescriptionPanel", window, {0.0f, 1.0f}, {layout::ColumnLeft, -layout::RowsTop},
                                 {layout::ColumnWidth, layout::DescriptionHeight});
    Sliced(area, "sprites/ui/panel_dark.svg", PanelBorder).SetRaycastTarget(false);
    SceneObject& words = Anchored(engine, "ShopDescription", area, {0.0f, 1.0f},
                                  {layout::DescriptionPadding, -layout::DescriptionPadding},
                                  {layout::ColumnWidth - 2.0f * layout::DescriptionPadding,
                                   layout::DescriptionHeight - 2.0f * layout::DescriptionPadding});
    // The default text is there from the start: the service keeps it on its first frame, before the
    // hidden panel's label has run.
    cv::Text& description =
        LocalizedWords(words, "ShopDefaultDescription", layout::DescriptionTextSize, Muted, cv::HorizontalAlign::Left,
                       false, true);
    if (Localization::LocalizationManager::Instance)
        description.SetText(Localization::LocalizationManager::Instance->GetLocalizedValue("ShopDefaultDescription"));
    shop.description = &description;

    const float buyTop = layout::RowsTop + layout::DescriptionHeight + layout::ControlGap + 8.0f;
    cv::Button& accept = TextButton(engine, "ShopAcceptButton", window, {0.0f, 1.0f}, {layout::ColumnLeft, -buyTop},
                                    layout::ControlSize, "sprites/ui/icons/accept.svg", "ShopBuy",
                                    layout::ControlTextSize, false, layout::ControlTextRight);
    accept.OnClick().Add(&shop, &Improvements::OnAcceptButtonClick);
    auto& enter = accept.Owner().AddComponent<System::KeyShortcut>();  // runs only while the shop shows
    enter.key = AcceptKey;
    enter.buttons = {&accept};
    const float closeTop = buyTop + layout::ControlHeight + layout::ControlGap;
    cv::Button& close = TextButton(engine, "ShopCloseButton", window, {0.0f, 1.0f}, {layout::ColumnLeft, -closeTop},
                                   layout::ControlSize, "sprites/ui/icons/close.svg", "ShopClose",
                                   layout::ControlTextSize, false, layout::ControlTextRight);
    close.OnClick().Add(&shop, &Improvements::OnCloseButtonClick);
    auto& hider = service.AddComponent<System::PanelSwitch>();
    hider.panel = &panel;
    close.OnClick().Add(&hider, &System::PanelSwitch::Hide);

    panel.SetActive(false);
    shop.panel = &panel;
    if (targets.openButton) targets.openButton->OnClick().Add(&shop, &Improvements::OnOpenButtonClick);
    return {&shop, &panel, &close, &accept};
}

}  // namespace scenes
