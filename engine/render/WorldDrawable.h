#pragma once
#include <cstdint>

#include "Registry.h"
#include "Renderer.h"

namespace cv {

class Camera;

/// Something drawn in the world pass (sprites, lines, trails, particles). Implementations join the
/// Registry<WorldDrawable> while enabled; the render system culls, sorts and draws them.
class WorldDrawable : public Registered {
public:
    virtual ~WorldDrawable() = default;

    /// Lower orders are drawn first (further back); ties go by creation order.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    uint64_t CreationIndex() const { return creationIndex_; }

    /// A cheap test whether anything of it can fall inside the visible world rectangle.
    virtual bool InView(const RectF& /*worldView*/) const { return true; }
    virtual void DrawWorld(Renderer& renderer, const Camera& camera) = 0;

protected:
    WorldDrawable();
    void JoinWorld() { Registry<WorldDrawable>::Add(*this); }
    void LeaveWorld() { Registry<WorldDrawable>::Remove(*this); }

private:
    int sortingOrder_ = 0;
    uint64_t creationIndex_;
};

}  // namespace cv
