#pragma once
#include <string>

#include "FakeRenderer.h"
#include "core/SceneObject.h"
#include "platform/DataFolder.h"
#include "support/EngineTest.h"
#include "ui/Canvas.h"
#include "ui/GamepadState.h"
#include "ui/Image.h"
#include "ui/KeyboardState.h"
#include "ui/PointerRouter.h"
#include "ui/RectLayout.h"

namespace cv::test {

/// A 1920x1080 canvas (one screen pixel per reference pixel) over the real data folder, a recording
/// renderer and a pointer router.
class UiTest : public EngineTest {
protected:
    UiTest() {
        DataFolder::SetRoot(CV_TEST_DATA_DIR);
        KeyboardState::Clear();
        GamepadState::Clear();
        canvasObject = &engine.CreateObject("canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }

    void SetScreen(Vec2 size) {
        renderer.size = size;
        canvas->SetScreenSize(size);
    }

    /// A centre-anchored element; position of its centre from the parent's centre, y up.
    SceneObject& Element(const std::string& name, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& o = engine.CreateObject(name, parent ? parent : canvasObject);
        RectLayout& layout = o.AddComponent<RectLayout>();
        layout.SetAnchoredPosition(position);
        layout.SetSizeDelta(size);
        return o;
    }
    /// An element with a plain-colour image, so pointers can touch it.
    SceneObject& Panel(const std::string& name, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& o = Element(name, position, size, parent);
        o.AddComponent<Image>();
        return o;
    }
    static Vec2 CentreOf(const SceneObject& o) {
        const RectF r = o.GetComponent<RectLayout>()->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    void Draw() {
        renderer.Forget();
        canvas->Draw(renderer);
    }

    FakeRenderer renderer;
    PointerRouter router;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace cv::test
