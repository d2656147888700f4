/*
 * Maps clip names to the functions that synthesise them, through one table that also holds each
 * clip's kind, loop flag and target peak. A render looks the name up, calls the function and, for
 * effects only, cleans the edges and sets the level. Nothing is cached, so each request
 * synthesises the clip again and callers should keep the result if they need it often.
 */
#include "content/SoundBank.h"

#include <array>
#include <stdexcept>
#include <string>

#include "content/music/MusicTracks.h"
#include "content/music/SongRenderer.h"
#include "content/sfx/SoundEffects.h"
#include "content/synth/Mastering.h"
#include "content/synth/WavWriter.h"

namespace cv::content {
namespace {

struct Entry {
    ClipInfo info;
    Signal (*make)();
    float peakDbfs;  ///< effects are levelled against each other here; music masters itself
};

// Score and seed are template arguments, so each instantiation is a plain function without
// parameters and fits the make pointer beside the effects.
template <Song (*Score)(), std::uint32_t Seed>
Signal music() {
    return SongRenderer::render(Score(), Seed);
}

constexpr ClipInfo effect(std::string_view name) {
    return {name, ClipKind::Effect, false};
}

// Names must be unique, since both lookups stop at the first match. Effects stay ahead of music,
// because clips() promises that order.
const std::array Entries{
    Entry{effect("drill_hit"), sfx::drillHit, -6.0f},
    Entry{effect("block_break"), sfx::blockBreak, -3.0f},
    Entry{effect("debris"), sfx::debris, -9.0f},
    Entry{effect("resource_pickup"), sfx::resourcePickup, -8.0f},
    Entry{effect("resource_convert"), sfx::resourceConvert, -6.0f},
    Entry{{"jetpack_loop", ClipKind::Effect, true}, sfx::jetpackLoop, -9.0f},
    Entry{effect("gun_shot"), sfx::gunShot, -2.0f},
    Entry{effect("gun_empty"), sfx::gunEmpty, -8.0f},
    Entry{effect("reload"), sfx::reload, -6.0f},
    Entry{effect("bullet_hit"), sfx::bulletHit, -6.0f},
    Entry{effect("enemy_hit"), sfx::enemyHit, -5.0f},
    Entry{effect("enemy_death"), sfx::enemyDeath, -3.0f},
    Entry{effect("boss_roar"), sfx::bossRoar, -1.5f},
    Entry{effect("explosion"), sfx::explosion, -1.5f},
    Entry{effect("fireball"), sfx::fireball, -4.0f},
    Entry{effect("shelter_hit"), sfx::shelterHit, -3.0f},
    Entry{effect("shelter_repair"), sfx::shelterRepair, -6.0f},
    Entry{effect("alarm"), sfx::alarm, -4.0f},
    Entry{effect("wave_cleared"), sfx::waveCleared, -3.0f},
    Entry{effect("game_over"), sfx::gameOver, -3.0f},
    Entry{effect("button_click"), sfx::buttonClick, -10.0f},
    Entry{effect("toggle"), sfx::toggle, -10.0f},
    Entry{effect("purchase"), sfx::purchase, -5.0f},
    Entry{effect("purchase_denied"), sfx::purchaseDenied, -6.0f},
    Entry{effect("upgrade_unlocked"), sfx::upgradeUnlocked, -3.0f},
    Entry{effect("pause"), sfx::pause, -9.0f},
    Entry{effect("joke_mode"), sfx::jokeMode, -2.0f},
    Entry{{"music_menu", ClipKind::Music, true}, music<menuTheme, 11u>, 0.0f},
    Entry{{"music_game_1", ClipKind::Music, true}, music<mineTheme, 23u>, 0.0f},
    Entry{{"music_game_2", ClipKind::Music, true}, music<cavernTheme, 37u>, 0.0f},
    Entry{{"music_attack", ClipKind::Music, true}, music<attackTheme, 53u>, 0.0f},
};

// Must stay below Entries: objects in one file are initialised in order of definition, and this
// one copies from it.
const std::array<ClipInfo, Entries.size()> Infos = [] {
    std::array<ClipInfo, Entries.size()> infos{};
    for (std::size_t i = 0; i < Entries.size(); ++i) infos[i] = Entries[i].info;
    return infos;
}();

const Entry& entryFor(std::string_view name) {
    for (const Entry& entry : Entries) {
        if (entry.info.name == name) return entry;
    }
    throw std::out_of_range("no sound named " + std::string(name));
}

}  // namespace

std::span<const ClipInfo> SoundBank::clips() {
    return Infos;
}

std::optional<ClipInfo> SoundBank::find(std::string_view name) {
    for (const ClipInfo& info : Infos) {
        if (info.name == name) return info;
    }
    return std::nullopt;
}

Signal SoundBank::render(std::string_view name) {
    const Entry& entry = entryFor(name);
    Signal signal = entry.make();
    if (entry.info.kind == ClipKind::Effect) {
        // The order matters. Removing the offset after the fade would lift the silent edges off
        // zero again, and both steps can change the peak, so levelling comes last.
        mastering::removeDc(signal);
        // A loop keeps its edges, since a fade would be heard as a dip at each repeat.
        if (!entry.info.loops) mastering::fadeEdges(signal, 0.001, 0.004);
        mastering::normalise(signal, entry.peakDbfs);
    }
    return signal;
}

std::vector<std::int16_t> SoundBank::renderPcm(std::string_view name) {
    return WavWriter::toPcm16(render(name));
}

}  // namespace cv::content
