// The rulers, the transform edit and the path edit by input at the screen:
// the road of the headless tools end to end (two guide lines added by
// clicks and one dragged, button A rotated by its handle, flipped, moved
// and completed with Enter, path P's point moved and a segment added and
// completed) driven through the design window, injected on the headless
// back end and as real X input from xdotool on GTK under xvfb-run. The
// texts are the headless ones byte for byte and the window's final picture
// equals the committed one, which the headless run draws.
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"
#include "platform/image/PngWrite.h"
#include "tests/designsurface/TiRecordingSurface.h"
#include "tests/designsurface/TiScreen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace PIDSurfaceToolsDisplayTest {

using TiScreen::OnGtk;
using TiScreen::Screen;
using Names = std::vector<std::string>;

// Zero (25, 25) with the rulers shown.
int P(int form)
{
    return form + 25;
}

class PIDSurfaceToolsDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (OnGtk() && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the GTK back end";
        if (OnGtk() && std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "needs xdotool";
        ASSERT_EQ(scene.InitSurface(640, 480), 1);
        surface = scene.Surface();
        ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("steps.jfdl")), 1);
        surface->m_answerGraphicpath = 1;
        Cy_StepLayout* steps = surface->GetStepLayoutPtr();
        steps->SetStepSize(300, 200);
        steps->SetStepCount(3);
        surface->SetZoom(100);
        screen.emplace(surface->GetWindowHandle());
        screen->Pump(500);
        ASSERT_EQ(surface->GetZeroPos(), Cy_Point(25, 25));
    }
    void TearDown() override { screen.reset(); }

    Names PropertyHooks() const
    {
        Names out;
        for (const std::string& line : surface->m_log)
            if (line.rfind("OnUpdateProperty", 0) == 0 || line.rfind("OnUndoPoint", 0) == 0)
                out.push_back(line);
        return out;
    }
    std::string Text(const char* id, const char* name) const
    {
        Cy_Variant value;
        (void)surface->GetComponentObject(Cy_XString(id))->GetProperty(Cy_XString(name), value);
        return value.GetTag() == CY_VT_EMPTY ? std::string() : std::string(value.ToString().GetString());
    }
    // The picture with the mouse at the point the headless end to end
    // leaves it, so that the rulers and the steps mark it alike.
    std::string Painted()
    {
        screen->Move(P(250), P(190));
        const plat::WindowPixels shown = TiScreen::Repainted(surface->GetFormBaseWnd(), *screen);
        return plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA,
                               false);
    }

    TiSurfaceScene scene;
    std::optional<Screen> screen;
    TiRecordingSurface* surface = nullptr;
};

TEST_F(PIDSurfaceToolsDisplay, GuideLinesTransformAndPathByScreenInput)
{
    Screen& at = *screen;
    Cy_Object* a = surface->GetComponentObject(Cy_XString("A"));
    Cy_Object* p = surface->GetComponentObject(Cy_XString("P"));
    ASSERT_TRUE(a && p);

    // Guide lines: x 100 and y 60 by clicks on the bands, x 100 dragged to 120.
    at.Click(125, 5);
    at.Click(5, 85);
    at.Drag(125, 5, 145, 5);
    EXPECT_EQ(surface->GetGuideLine(0), Cy_XString("120"));
    EXPECT_EQ(surface->GetGuideLine(1), Cy_XString("60"));

    // Transform A about its centre: the rotate handle dragged, a flip, the
    // move handle dragged, then Enter.
    at.Click(P(90), P(50));
    ASSERT_EQ(surface->GetMainSelectedComp(), a);
    surface->TransformEdit();
    ASSERT_EQ(surface->IsTransforming(), 1);
    Cy_TransformLayout* transform = surface->GetTransformLayoutPtr();
    transform->SetCenterOrigin();
    Cy_Point rotate;
    for (const auto& handle : transform->GetHandles())
        if (handle.kind == 2 && handle.position == 8) {
            const Cy_Rect r = transform->GetHandleRect(handle);
            rotate = Cy_Point((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        }
    const Cy_Point to(rotate.x - 20, rotate.y + 10);
    const Cy_Point origin(P(90), P(50));
    const double turned = Cy_TransformLayout::GetAngle(origin, to) - Cy_TransformLayout::GetAngle(origin, rotate);
    surface->m_log.clear();
    at.Drag(rotate.x, rotate.y, to.x, to.y);
    transform->SetFlip(0, 1);
    at.Drag(P(60), P(40), P(66), P(37));
    char rotation[64];
    std::snprintf(rotation, sizeof rotation, "%f", turned);
    EXPECT_EQ(std::string(transform->GetCurrentTransformValue().GetString()),
              std::string("50,20 [rotate ") + rotation + "][flip horizontal][translate 6,-3]");
    at.Key(VK_RETURN);
    EXPECT_EQ(surface->IsTransforming(), 0);
    EXPECT_EQ(PropertyHooks(), (Names{"OnUpdateProperty \"style\" \"\"", "OnUndoPoint"}));
    // The component keeps the text in its own order.
    EXPECT_EQ(Text("A", "transformation"), std::string("50,20 [rotate ") + rotation + "][translate 6,-3][flip horizontal]");

    // Path P: the move point dragged by (5, 5), a segment to (100, 50), Enter.
    at.Wait(700);  // not a double click on A
    at.Click(P(170), P(170));
    ASSERT_EQ(surface->GetMainSelectedComp(), p);
    surface->GraphicpathEdit();
    ASSERT_EQ(surface->IsFocusGraphicpathLayout(), 1);
    surface->m_log.clear();
    at.Drag(P(50), P(110), P(55), P(115));
    at.Wait(700);
    at.Click(P(140), P(150));
    at.Key(VK_RETURN);
    EXPECT_EQ(PropertyHooks(), (Names{"OnUpdateProperty \"data\" \"\"", "OnUndoPoint"}));
    EXPECT_EQ(std::string(surface->GetGraphicpathLayoutPtr()->GetPathValue().GetString()), "M 15 15 l 15 -5 z l 70 40 ");
    EXPECT_EQ(Text("P", "data"), "M 15.0 15.0 l 15.0 -5.0 z l 70.0 40.0");

    (void)surface->ClearTracker();
    const std::string png = Painted();
    TiScreen::ExpectCommittedPicture(png, "tools");
}

}  // namespace PIDSurfaceToolsDisplayTest
