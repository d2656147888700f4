// Keys ask the question pointers answer: would a finger on the middle of this control reach it, or
// land on something drawn over it? Only what is drawn later and is not part of the control covers it.
#include <gtest/gtest.h>

#include <ostream>

#include "UiTest.h"
#include "ui/UiRaycast.h"

namespace cv::test {
namespace {

/// What lies at the control's middle besides the control itself, and whether it covers the control.
struct Layer {
    const char* what;
    bool covered;
};
void PrintTo(const Layer& l, std::ostream* os) { *os << l.what; }

class UiRaycastTest : public UiTest, public ::testing::WithParamInterface<Layer> {
protected:
    UiRaycastTest() { SetScreen({1920.0f, 1080.0f}); }
};

TEST_P(UiRaycastTest, OnlyWhatIsDrawnOverTheMiddleAndIsNotPartOfTheControlCoversIt) {
    const std::string what = GetParam().what;
    if (what.starts_with("a backdrop")) Panel("backdrop", {}, {1920.0f, 1080.0f});
    SceneObject& control = Panel("control", {}, {200.0f, 100.0f});
    if (what == "a backdrop drawn under it, itself taking no pointer")
        control.GetComponent<Image>()->SetRaycastTarget(false);  // as a panel's bare root is
    if (what == "its own label") Panel("label", {}, {180.0f, 80.0f}, &control);
    if (what == "a panel drawn over it") Panel("panel", {}, {800.0f, 600.0f});
    if (what == "a panel over it that lets pointers through")
        Panel("panel", {}, {800.0f, 600.0f}).GetComponent<Image>()->SetRaycastTarget(false);
    if (what == "a panel beside its middle") Panel("panel", {300.0f, 0.0f}, {300.0f, 600.0f});
    if (what == "a canvas drawn over this one") {
        SceneObject& top = engine.CreateObject("top");
        top.AddComponent<Canvas>().SetSortingOrder(10);
        top.GetComponent<Canvas>()->SetScreenSize({1920.0f, 1080.0f});
        top.AddComponent<Image>();
    }
    EXPECT_EQ(UiRaycast().IsCovered(control), GetParam().covered);
}

INSTANTIATE_TEST_SUITE_P(Layers, UiRaycastTest,
                         ::testing::Values(Layer{"nothing", false}, Layer{"a backdrop drawn under it", false},
                                           Layer{"a backdrop drawn under it, itself taking no pointer", false},
                                           Layer{"its own label", false}, Layer{"a panel drawn over it", true},
                                           Layer{"a panel over it that lets pointers through", false},
                                           Layer{"a panel beside its middle", false},
                                           Layer{"a canvas drawn over this one", true}));

// A control outside every canvas has nothing that could lie over it.
using UiRaycastLooseTest = UiTest;

TEST_F(UiRaycastLooseTest, AnObjectOnNoCanvasIsNeverCovered) {
    Panel("panel", {}, {1920.0f, 1080.0f});
    SceneObject& loose = engine.CreateObject("loose");
    EXPECT_FALSE(UiRaycast().IsCovered(loose));
}

}  // namespace
}  // namespace cv::test
