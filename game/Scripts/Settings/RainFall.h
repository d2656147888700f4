#pragma once
#include <random>
#include <vector>

#include "RainSettings.h"
#include "VeskCache/VeskCache/IVeskCached.h"
#include "VeskCache/VeskCache/VeskCache.h"
#include "render/SizedPicture.h"
#include "render/WorldDrawable.h"

/// Rain of slanted streaks over whatever the main camera shows above the ground line, the world
/// height of its own object. Drops fall in game time (they hang still while the game is paused),
/// come in from above the view and end at the ground or at the bottom of the view; drops the camera
/// leaves behind reappear inside the view. The streaks are drawn in one batch.
/// It uses its own fixed-seed generator, so switching the rain on or off never shifts the game's
/// random draws.
class RainFall final : public QRV::Global::Cache::VeskCache,
                       public QRV::Global::Cache::IVeskRun,
                       public cv::WorldDrawable {
public:
    explicit RainFall(RainSettings settings = {}) : _settings(std::move(settings)) {
        SetSortingOrder(_settings.sortingOrder);
    }

    const RainSettings& Settings() const { return _settings; }

    /// Every frame, from the dispatcher: moves the drops and brings back those that ended.
    void Run() override;

    bool InView(const cv::RectF& worldView) const override;
    void DrawWorld(cv::Renderer& renderer, const cv::Camera& camera) override;

    void OnEnable() override { JoinWorld(); }
    void OnDisable() override { LeaveWorld(); }

    struct Drop {
        cv::Vec2 head;      // world position of the leading end
        cv::Vec2 velocity;  // world units per second
        float depth;        // 0 far .. 1 near
    };
    const std::vector<Drop>& Drops() const { return _drops; }

private:
    /// Where drops live this frame (world units): the view widened by the slant, above the ground.
    struct Band {
        float left, right, bottom, top;
    };
    /// At the top of the band, staggered in the margin above the view, or anywhere in it.
    void Respawn(Drop& drop, const Band& band, bool anywhere);
    float Pick(float min, float max);
    float Ground() { return CachedTransform().Position().y; }

    RainSettings _settings;
    std::vector<Drop> _drops;
    std::minstd_rand _random{20240611u};
    cv::SizedPicture _picture;
    std::vector<cv::Vertex> _vertices;
};
