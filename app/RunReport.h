#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cv {
class Engine;
}

namespace app {

/// The JSON summary of a run that `--report` prints: the run itself (with the scenes it went through),
/// the landing, the mine, the wallet, the miner, the shop, the defence (day, shelter, enemies, gun,
/// record and unlocks) and the platform services. Parts whose service is absent are left out.
class RunReport {
public:
    struct Run {
        uint64_t frames = 0;
        double seconds = 0.0;
        std::optional<uint32_t> seed;
        /// Every scene loaded, in order.
        std::vector<std::string> scenes;
    };
    static nlohmann::json Describe(const cv::Engine& engine, const Run& run);
};

}  // namespace app
