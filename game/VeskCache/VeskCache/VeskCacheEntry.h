#pragma once
#include "core/Behaviour.h"

namespace QRV::Global::Cache {

/// The pump: the one receiver of the engine's per-frame, per-step and late calls for every driven
/// component of the scene.
class VeskCacheEntry final : public cv::Behaviour {
public:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace QRV::Global::Cache
