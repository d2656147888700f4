/*
 * Builds the landing setup and its loading panel, and fills the LandingSettings component that
 * runs them. That component is made before the pages, because each planet card and upgrade entry
 * binds its click to it together with the card's own Planet or Upgrade. The page builders return
 * the random planet and the empty upgrade for LandingSettings to keep, and the inventory builder
 * also gives it the description text. The tabs, preview pictures, loading panel and scene loader
 * are handed over next, and the root is hidden once everything is in place. The first look set
 * here (land page open, random planet, no upgrade) has to agree between the tabs, the pages and
 * the previews.
 */
#include "MenuLanding.h"

#include <array>
#include <string>

#include "FadeAnimation.h"
#include "Menu/LandingSettings.h"
#include "Menu/LoadText.h"
#include "Menu/Planet.h"
#include "Menu/Upgrade.h"
#include "MenuWidgets.h"
#include "PlanetParallax.h"
#include "System/PanelSwitch.h"
#include "System/SceneLoader.h"
#include "UiBuilders.h"
#include "UiHelpers/ClickWith.h"
#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Outline.h"
#include "ui/Text.h"

namespace scenes {

namespace {

using cv::SceneObject;
using cv::Vec2;
using namespace menu;

namespace look {
constexpr cv::Color Backdrop = cv::Color::Hex(0x120c0a, 0.96f);
constexpr cv::Color Highlight = cv::Color::Hex(0xffc94a);
constexpr Vec2 HighlightDistance{10.0f, -10.0f};
constexpr float PageFadeStep = 0.08f;
}  // namespace look

// The tabs at the top left, the pages under them, the choice, land and back at the right.
namespace layout {
// With centres at 220 and 620, the tabs cover 40 to 400 and 440 to 800 from the left edge, 40
// apart.
constexpr Vec2 TabSize{360.0f, 110.0f};
constexpr Vec2 LandTabAt{220.0f, -95.0f};  // from the upper-left corner
constexpr Vec2 InventoryTabAt{620.0f, -95.0f};
// The page covers 40 to 1280 across and 50 to 850 up. The side column begins at 1920 - 600 = 1320
// on the reference canvas, so 40 stays free between them.
constexpr Vec2 PageAt{660.0f, 450.0f};  // from the lower-left corner
constexpr Vec2 PageSize{1240.0f, 800.0f};
constexpr float SideWidth = 560.0f;  // the column at the right edge
// Comes to -40 - 280 = -320: the column keeps 40 from the right edge, and the title, planet and
// buttons share this centre.
constexpr float SideCentre = -40.0f - SideWidth * 0.5f;
constexpr Vec2 TitleAt{SideCentre, -95.0f};  // from the upper-right corner
constexpr Vec2 TitleSize{SideWidth, 90.0f};
constexpr float TitleText = 56.0f;
constexpr Vec2 ChosenPlanetAt{SideCentre, 90.0f};  // from the right edge's middle
constexpr Vec2 ChosenPlanetSize{340.0f, 340.0f};
constexpr float RandomMarkText = 220.0f;
// Laid over the chosen planet's lower-right corner on purpose of the numbers: the planet ends at
// -320 + 170 = -150 from the right edge, while the icon starts at -120 - 64 = -184.
constexpr Vec2 SelectedUpgradeAt{SideCentre + 200.0f, -40.0f};
constexpr Vec2 SelectedUpgradeSize{128.0f, 128.0f};
// Land covers 155 to 285 above the bottom edge and back 25 to 135, which leaves 20 between them.
constexpr Vec2 LandAt{SideCentre, 220.0f};  // from the lower-right corner
constexpr Vec2 LandSize{480.0f, 130.0f};
constexpr Vec2 BackAt{SideCentre, 80.0f};
constexpr Vec2 BackSize{480.0f, 110.0f};
}  // namespace layout

// The land page: the random entry across the top, the four planets two by two under it.
namespace planets {
constexpr Vec2 RandomAt{620.0f, -55.0f};  // from the page's upper-left corner
constexpr Vec2 RandomSize{1240.0f, 110.0f};
constexpr Vec2 RandomArt{96.0f, 96.0f};
constexpr float NameText = 36.0f;
constexpr Vec2 CardSize{610.0f, 320.0f};
// Each position is a card's centre. The columns cover 0 to 610 and 630 to 1240, the rows 130 to
// 450 and 470 to 790 below the page's top, so there is 20 between cards and 20 under the random
// entry, which ends at 110.
constexpr std::array<Vec2, 4> CardAt{Vec2{305.0f, -290.0f}, Vec2{935.0f, -290.0f}, Vec2{305.0f, -630.0f},
                                     Vec2{935.0f, -630.0f}};  // from the page's upper-left corner
constexpr Vec2 ArtSize{150.0f, 150.0f};
constexpr float ArtLeft = 20.0f;
// The art ends at 20 + 150 = 170, so the text begins 10 after it and ends at 576, which leaves 34
// to the card's right edge.
constexpr float TextLeft = 180.0f;  // of the card
constexpr float TextWidth = 396.0f;
constexpr float DescriptionText = 21.0f;
// The index in these lists and in CardAt is also the planet's id and the number given to
// PlanetFolder, so a change of order has to be made in all of them together.
constexpr std::array<const char*, 4> NameKeys{"PlanetNameSayen", "PlanetNameEokcon", "PlanetNameGetkra", "PlanetNameKoita"};
constexpr std::array<const char*, 4> DescriptionKeys{"Sayen", "Eokcon", "Getkra", "Koita"};
}  // namespace planets

// The inventory page: the four entries in a row, the description of the one clicked last under them.
namespace upgrades {
// One entry of the inventory row. An id of 0 or more is an upgrade that gets a lock; a negative id
// stands for taking none.
struct Entry {
    const char* name;
    const char* icon;
    int id;
};
// The entry without an upgrade stays first, since its icon is the one shown as selected at the
// start. It must also be present, because BuildInventoryPage returns its component.
constexpr std::array<Entry, 4> Entries{Entry{"UpgradeNone", "sprites/ui/upgrades/none.svg", -1},
                                       Entry{"Upgrade0", "sprites/ui/upgrades/extra_fuel.svg", 0},
                                       Entry{"Upgrade1", "sprites/ui/upgrades/quality_materials.svg", 1},
                                       Entry{"Upgrade2", "sprites/ui/upgrades/efficient_processing.svg", 2}};
constexpr Vec2 EntrySize{240.0f, 240.0f};
constexpr float RowY = -180.0f;  // from the page's top middle
// Measured from centre to centre, so entries 240 wide stand 60 apart.
constexpr float Spacing = 300.0f;
constexpr Vec2 IconSize{150.0f, 150.0f};
constexpr Vec2 LockSize{84.0f, 84.0f};
// The lock's centre is 24 inside the corner but half its size is 42, so it sticks out 18 past the
// entry on both sides.
constexpr Vec2 LockAt{-24.0f, 24.0f};  // from the entry's lower-right corner
constexpr Vec2 DescriptionAt{0.0f, -560.0f};
constexpr Vec2 DescriptionSize{1120.0f, 300.0f};
constexpr float DescriptionText = 34.0f;
}  // namespace upgrades

namespace loading {
constexpr cv::Color Backdrop = cv::Color::Hex(0x0b0707);
constexpr Vec2 TitleAt{0.0f, 60.0f};
constexpr Vec2 TitleSize{1200.0f, 120.0f};
constexpr float TitleText = 72.0f;
constexpr Vec2 StepAt{0.0f, -60.0f};
constexpr Vec2 StepSize{1200.0f, 80.0f};
constexpr float StepText = 40.0f;
}  // namespace loading

// Adds the outline and returns it, so the caller decides whether it shows: planet cards switch it
// off at once, the tabs leave it as it is.
cv::Outline& Highlight(SceneObject& o) {
    auto& outline = o.AddComponent<cv::Outline>();
    outline.SetEffectColor(look::Highlight);
    outline.SetEffectDistance(look::HighlightDistance);
    return outline;
}

// Both pages take the same place, one over the other, and only one is open at the start. The tabs
// later fetch a FadeAnimation from each page, and FadingGroup is the only call here that can have
// put it there.
SceneObject& Page(cv::Engine& engine, const char* name, SceneObject& parent) {
    SceneObject& page = UiNode(engine, name, parent, {0.0f, 0.0f}, layout::PageAt, layout::PageSize);
    FadingGroup(page, look::PageFadeStep);
    return page;
}

// For the cards, which are bare Buttons; TextButton takes the click sound itself. A null `click`
// adds nothing, so the button works silently.
void PlayClick(cv::Button& button, cv::AudioSource* click) {
    if (click) button.OnClick().Add(click, &cv::AudioSource::Play);
}

// The background ignores pointers by default. Callers that make a button of the card turn that
// back on.
SceneObject& Card(cv::Engine& engine, const char* name, SceneObject& parent, Vec2 anchor, Vec2 at, Vec2 size) {
    SceneObject& card = UiNode(engine, name, parent, anchor, at, size);
    Sliced(card, "sprites/ui/panel.svg", 32.0f).SetRaycastTarget(false);
    return card;
}

/// A planet's card with its art at the left: a touch anywhere on it chooses the planet, and the
/// outline around the card marks the chosen one.
SceneObject& PlanetEntry(cv::Engine& engine, const char* name, SceneObject& page, Vec2 at, Vec2 size, Vec2 artSize,
                         const std::string& art, int id, Menu::LandingSettings& landing, cv::AudioSource* click) {
    SceneObject& card = Card(engine, name, page, {0.0f, 1.0f}, at, size);
    // The card's background is what receives the touch, while the art inside lets pointers
    // through, so the whole area works as one button.
    card.GetComponent<cv::Image>()->SetRaycastTarget(true);
    SceneObject& picture = UiNode(engine, "Art", card, {0.0f, 0.5f}, {planets::ArtLeft + artSize.x * 0.5f, 0.0f}, artSize);
    cv::Image& artImage = Picture(picture, art.c_str());
    artImage.SetKeepProportions(true);
    artImage.SetRaycastTarget(false);
    // Starts off on each card, the random one included, even though random is the first choice.
    Highlight(card).SetEnabled(false);
    auto& planet = card.AddComponent<Menu::Planet>();
    planet.planetID = id;
    // The random entry has id -1 and keeps the icon field as it was, as its art stands for no
    // particular planet.
    if (id >= 0) planet.icon = art;
    auto& button = card.AddComponent<cv::Button>();
    // OnClick takes an object and a method without arguments, while PlanetChoose needs to know
    // which planet was clicked. ClickWith carries that argument, and as a component of the card it
    // stays with the button that calls it.
    auto& call = card.AddComponent<UiHelpers::ClickWith<Menu::LandingSettings, Menu::Planet>>(
        landing, &Menu::LandingSettings::PlanetChoose, planet);
    button.OnClick().Add(&call, &UiHelpers::ClickWith<Menu::LandingSettings, Menu::Planet>::Click);
    PlayClick(button, click);
    return card;
}

// Fills the land page and returns the random card's Planet, which LandingSettings keeps as its
// random choice.
Menu::Planet& BuildLandPage(cv::Engine& engine, SceneObject& page, Menu::LandingSettings& landing, cv::AudioSource* click) {
    // The centre of the text block, 180 + 198 = 378 from the card's left edge, because UiNode
    // places things by their centre. The random entry uses it too, so its name lines up with those
    // below despite its smaller art.
    const float textX = planets::TextLeft + planets::TextWidth * 0.5f;
    SceneObject& randomCard = PlanetEntry(engine, "PlanetRandom", page, planets::RandomAt, planets::RandomSize,
                                          planets::RandomArt, "sprites/ui/planet_random.svg", -1, landing, click);
    SceneObject& randomName = UiNode(engine, "RandomName", randomCard, {0.0f, 0.5f}, {textX, 0.0f},
                                     {planets::TextWidth, planets::NameText * LineHeight});
    LocalizedWords(randomName, "LandingRandom", planets::NameText, Ink, cv::HorizontalAlign::Left, true);

    for (std::size_t i = 0; i < planets::CardAt.size(); ++i) {
        const std::string name = "Planet" + std::to_string(i);
        SceneObject& card = PlanetEntry(engine, name.c_str(), page, planets::CardAt[i], planets::CardSize, planets::ArtSize,
                                        PlanetFolder(static_cast<int>(i)) + "portrait.svg", static_cast<int>(i), landing, click);
        const float nameHeight = planets::NameText * LineHeight;
        SceneObject& title = UiNode(engine, "Name", card, {0.0f, 1.0f}, {textX, -20.0f - nameHeight * 0.5f},
                                    {planets::TextWidth, nameHeight});
        LocalizedWords(title, planets::NameKeys[i], planets::NameText, Ember, cv::HorizontalAlign::Left, true);
        // The name sits 20 below the card's top and the description 6 below the name. The
        // description gets the rest down to a margin of 20: 320 - 46 = 274 less the name's height,
        // so a larger name size shrinks it.
        const float top = 20.0f + nameHeight + 6.0f;
        const float height = planets::CardSize.y - top - 20.0f;
        SceneObject& text = UiNode(engine, "Description", card, {0.0f, 1.0f}, {textX, -top - height * 0.5f},
                                   {planets::TextWidth, height});
        cv::Text& words = LocalizedWords(text, planets::DescriptionKeys[i], planets::DescriptionText, Ink, cv::HorizontalAlign::Left, false, true, true);
        // LocalizedWords is given only a horizontal alignment. The text is set to the top here so
        // that short descriptions start right under the name.
        words.SetAlignment(cv::HorizontalAlign::Left, cv::VerticalAlign::Top);
    }
    return *randomCard.GetComponent<Menu::Planet>();
}

// Fills the inventory page, gives `landing` the description text and returns the Upgrade of the
// entry that stands for none.
Menu::Upgrade& BuildInventoryPage(cv::Engine& engine, SceneObject& page, Menu::LandingSettings& landing,
                                  cv::AudioSource* click) {
    Menu::Upgrade* none = nullptr;
    // Centres the row on the page's middle. Four entries give -300 * 3 / 2 = -450, so they stand
    // at -450, -150, 150 and 450; the formula follows if entries are added, but a fifth would need
    // 1440 of the page's 1240.
    const float first = -upgrades::Spacing * (static_cast<float>(upgrades::Entries.size()) - 1.0f) * 0.5f;
    for (std::size_t i = 0; i < upgrades::Entries.size(); ++i) {
        const upgrades::Entry& entry = upgrades::Entries[i];
        const Vec2 at{first + upgrades::Spacing * static_cast<float>(i), upgrades::RowY};
        SceneObject& o = Card(engine, entry.name, page, {0.5f, 1.0f}, at, upgrades::EntrySize);
        o.GetComponent<cv::Image>()->SetRaycastTarget(true);
        SceneObject& icon = UiNode(engine, "Icon", o, {0.5f, 0.5f}, {}, upgrades::IconSize);
        cv::Image& image = Picture(icon, entry.icon);
        image.SetRaycastTarget(false);
        SceneObject& frame = UiNode(engine, "Outline", o, {0.5f, 0.5f}, {}, upgrades::EntrySize);
        Picture(frame, "sprites/ui/selection_frame.svg").SetRaycastTarget(false);
        // The selection frame is an object of its own, switched on and off as a whole, unlike the
        // planet cards' outline component.
        frame.SetActive(false);

        auto& upgrade = o.AddComponent<Menu::Upgrade>();
        upgrade.image = &image;
        upgrade.outline = &frame;
        upgrade.upgradeID = entry.id;
        if (entry.id >= 0) {
            // Locked until the first frame finds it unlocked.
            SceneObject& lock = UiNode(engine, "Lock", o, {1.0f, 0.0f}, upgrades::LockAt, upgrades::LockSize);
            Picture(lock, "sprites/ui/icons/lock.svg").SetRaycastTarget(false);
            upgrade.lockObj = &lock;
        } else {
            // Reached only by the entry with a negative id. With several of them the last would
            // win.
            none = &upgrade;
        }
        auto& button = o.AddComponent<cv::Button>();
        auto& call = o.AddComponent<UiHelpers::ClickWith<Menu::LandingSettings, Menu::Upgrade>>(
            landing, &Menu::LandingSettings::UpgradeChoose, upgrade);
        button.OnClick().Add(&call, &UiHelpers::ClickWith<Menu::LandingSettings, Menu::Upgrade>::Click);
        PlayClick(button, click);
    }
    SceneObject& text = UiNode(engine, "UpgradeDescription", page, {0.5f, 1.0f}, upgrades::DescriptionAt,
                               upgrades::DescriptionSize);
    cv::Text& words = Words(text, upgrades::DescriptionText, Ink, cv::HorizontalAlign::Center, false, true, true);
    words.SetAlignment(cv::HorizontalAlign::Center, cv::VerticalAlign::Top);
    // One text serves all the entries. It is left without words here, for LandingSettings to fill.
    landing.description = &words;
    // Relies on the loop having met an entry with a negative id; without one this would
    // dereference null.
    return *none;
}

// A child of the canvas, not of the landing root, so hiding the root does not take it away. Its
// backdrop is given no alpha, while the landing panel's is 0.96.
SceneObject& BuildLoadingPanel(cv::Engine& engine, SceneObject& canvas) {
    SceneObject& panel = Covering(engine, "LoadingPanel", canvas);
    panel.AddComponent<cv::Image>().SetColor(loading::Backdrop);
    SceneObject& title = UiNode(engine, "LoadingTitle", panel, {0.5f, 0.5f}, loading::TitleAt, loading::TitleSize);
    LocalizedWords(title, "LoadingTitle", loading::TitleText, Ember, cv::HorizontalAlign::Center, true);
    SceneObject& step = UiNode(engine, "LoadText", panel, {0.5f, 0.5f}, loading::StepAt, loading::StepSize);
    Words(step, loading::StepText, Muted);
    step.AddComponent<Menu::LoadText>();
    panel.SetActive(false);
    return panel;
}

}  // namespace

// Builds everything hidden and returns only what the menu's keys and modal wiring need. The
// pointers own nothing.
LandingControls BuildLandingPanel(cv::Engine& engine, SceneObject& canvas, cv::AudioSource* click) {
    cv::BuildScope scope(engine);
    SceneObject& root = Covering(engine, "LandingSettingsPanel", canvas);
    root.AddComponent<cv::Image>().SetColor(look::Backdrop);
    FadingGroup(root, look::PageFadeStep);
    // The component is still empty here and its fields are filled as the parts below are built. It
    // has to exist this early because the cards hold a reference to it.
    auto& landing = root.AddComponent<Menu::LandingSettings>();

    cv::Button& landTab = TextButton(engine, "LandPageButton", root, {0.0f, 1.0f}, layout::LandTabAt, layout::TabSize,
                                     "LandingPlanetsTab", nullptr, click);
    cv::Button& inventoryTab = TextButton(engine, "InventoryPageButton", root, {0.0f, 1.0f}, layout::InventoryTabAt,
                                          layout::TabSize, "LandingInventoryTab", nullptr, click);
    Highlight(landTab.Owner());
    Highlight(inventoryTab.Owner());
    // The land page opens first, so its tab starts pressed down.
    landTab.SetInteractable(false);

    SceneObject& landPage = Page(engine, "LandPage", root);
    SceneObject& inventoryPage = Page(engine, "InventoryPage", root);
    // Returns the random entry's Planet, the choice that the black preview and its question mark
    // below stand for.
    landing.random = &BuildLandPage(engine, landPage, landing, click);
    landing.withoutUpgrade = &BuildInventoryPage(engine, inventoryPage, landing, click);
    inventoryPage.SetActive(false);
    // A tab opens its page; the other page fades out beside it.
    landTab.OnClick().Add(&landing, &Menu::LandingSettings::OnLandPageButtonClick);
    // Each tab calls two objects: LandingSettings for its own page and the other page's
    // FadeAnimation for the way out. A third page would need a fade-out added to both tabs.
    landTab.OnClick().Add(inventoryPage.GetComponent<FadeAnimation>(), &FadeAnimation::EndFadeAnimCanvasGroup);
    inventoryTab.OnClick().Add(&landing, &Menu::LandingSettings::OnInventoryPageButtonClick);
    inventoryTab.OnClick().Add(landPage.GetComponent<FadeAnimation>(), &FadeAnimation::EndFadeAnimCanvasGroup);
    landing.landPageButton = &landTab;
    landing.inventoryPageButton = &inventoryTab;
    landing.landPage = &landPage;
    landing.inventoryPage = &inventoryPage;

    SceneObject& title = UiNode(engine, "LandingTitle", root, {1.0f, 1.0f}, layout::TitleAt, layout::TitleSize);
    LocalizedWords(title, "LandingTitle", layout::TitleText, Ember, cv::HorizontalAlign::Center, true);
    SceneObject& chosen = UiNode(engine, "ChosenPlanet", root, {1.0f, 0.5f}, layout::ChosenPlanetAt, layout::ChosenPlanetSize);
    // Any portrait would do here, as the black colour below leaves only its outline visible;
    // planet 0 just gives the shape.
    cv::Image& chosenImage = Picture(chosen, (PlanetFolder(0) + "portrait.svg").c_str());
    chosenImage.SetKeepProportions(true);
    chosenImage.SetRaycastTarget(false);
    chosenImage.SetColor(cv::Color::Black());  // the random planet, chosen at first
    // A child of the preview picture with the same size, so the question mark stays centred on the
    // dark planet and moves with it.
    SceneObject& mark = UiNode(engine, "RandomPlanetMark", chosen, {0.5f, 0.5f}, {}, layout::ChosenPlanetSize);
    Words(mark, layout::RandomMarkText, Ember, cv::HorizontalAlign::Center, true, true, true).SetText("?");
    SceneObject& selected = UiNode(engine, "SelectedUpgrade", root, {1.0f, 0.5f}, layout::SelectedUpgradeAt,
                                   layout::SelectedUpgradeSize);
    // Matches the start without an upgrade: entry 0 is the one with id -1.
    cv::Image& selectedImage = Picture(selected, upgrades::Entries[0].icon);
    selectedImage.SetRaycastTarget(false);
    landing.chosenPlanetImage = &chosenImage;
    landing.randPlanetShow = &mark;
    landing.selectedUpgrade = &selectedImage;

    cv::Button& land = TextButton(engine, "LandButton", root, {1.0f, 0.0f}, layout::LandAt, layout::LandSize,
                                  "LandingLand", "sprites/ui/icons/play.svg", click);
    land.OnClick().Add(&landing, &Menu::LandingSettings::StartLanding);
    cv::Button& back = TextButton(engine, "LandingBackButton", root, {1.0f, 0.0f}, layout::BackAt, layout::BackSize,
                                  "LandingBack", "sprites/ui/icons/back.svg", click);
    // Only Hide is bound here, to the back button. Showing the root is left to Menu, which
    // receives it from BuildMenuInterface.
    auto& hide = root.AddComponent<System::PanelSwitch>();
    hide.panel = &root;
    back.OnClick().Add(&hide, &System::PanelSwitch::Hide);

    // Over the landing panel, taking every pointer and so every key (nothing under it is in reach).
    landing.loadingPanel = &BuildLoadingPanel(engine, canvas);
    // The loader gets an object of its own outside the canvas, so switching the panels off does
    // not touch it.
    landing.loader = &engine.CreateObject("GameLoader").AddComponent<System::SceneLoader>();
    // Hidden last, when LandingSettings has all its parts.
    root.SetActive(false);
    return {&root, &land, &back};
}

}  // namespace scenes
