#pragma once
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace Map {

/// Throws debris pieces from the object pool when blocks are hit and destroyed, and returns each to
/// the pool after 4 to 6 seconds. The pieces' routines run here, so they outlive the block.
class BlockEffects final : public cv::Behaviour {
public:
    /// The scene's service; set at creation, empty once it is destroyed.
    static inline cv::Ref<BlockEffects> Instance;

    /// Template names of the pieces thrown on destruction; not empty.
    std::vector<std::string> blockParts;
    /// Template name of the chip thrown on a hit.
    std::string smallBlockPart;

    void Awake() override { Instance = this; }

    /// One time in three, 1 or 2 chips at the position (world units).
    void StartBlockHitEffect(cv::Vec2 position);
    /// 2 to 4 pieces of randomly chosen kinds at the position.
    void StartBlockDestroyEffect(cv::Vec2 position);

private:
    void Throw(const std::string& part, cv::Vec2 position);
    cv::Routine DestroyPart(cv::Ref<cv::SceneObject> part);
};

}  // namespace Map
