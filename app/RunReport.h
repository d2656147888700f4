#pragma once
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace cv {
class Engine;
}

namespace app {

/// The JSON summary of a run that `--report` prints: the run itself, the mine, the wallet, the miner,
/// and the defence (day, shelter, enemies, gun, record and unlocks). Parts whose service is absent
/// from the scene are left out.
class RunReport {
public:
    struct Run {
        uint64_t frames = 0;
        double seconds = 0.0;
        std::optional<uint32_t> seed;
    };
    static nlohmann::json Describe(const cv::Engine& engine, const Run& run);
};

}  // namespace app
