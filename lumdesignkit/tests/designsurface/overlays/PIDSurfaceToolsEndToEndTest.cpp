// The rulers, the transform edit and the path edit end to end, headless,
// by input injected into the surface: on a form of three steps with the
// rulers shown, two guide lines are added by clicks and one is dragged;
// button A is rotated by a handle, flipped, moved and completed; path P
// gets a point moved and a segment added, and is completed. The texts the
// host hears and reads are checked byte for byte, and a surface loaded
// again from them paints the same picture.
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "tests/designsurface/TiRecordingSurface.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace PIDSurfaceToolsEndToEndTest {

// Zero (25, 25): the form point (x, y) is the window point (x + 25, y + 25).
Cy_Point W(int x, int y)
{
    return Cy_Point(x + 25, y + 25);
}

void LoadStepsForm(TiSurfaceScene& scene)
{
    ASSERT_EQ(scene.InitSurface(), 1);
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("steps.jfdl")), 1);
    TiRecordingSurface* surface = scene.Surface();
    surface->m_answerGraphicpath = 1;
    Cy_StepLayout* steps = surface->GetStepLayoutPtr();
    steps->SetStepSize(300, 200);
    steps->SetStepCount(3);
}

// The picture with the mouse last at the same point, so that both
// surfaces mark it alike on the rulers and on the steps; written to the
// test folder.
std::vector<uint8_t> Painted(TiRecordingSurface* surface, const char* name)
{
    (void)surface->OnFormMouseMove(W(250, 190), 0);
    Cy_PIDFormBaseWnd* window = surface->GetFormBaseWnd();
    window->InvalidateWindow();
    window->UpdateWindow();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    plat::WindowPixels shown;
    EXPECT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &shown));
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, false);
    std::ofstream(testing::TempDir() + name, std::ios::binary | std::ios::trunc) << png;
    return shown.bgra;
}

void Click(TiRecordingSurface* surface, Cy_Point at)
{
    (void)surface->OnFormLButtonDown(at, MK_LBUTTON);
    (void)surface->OnFormLButtonUp(at, 0);
}

void Drag(TiRecordingSurface* surface, Cy_Point from, Cy_Point to)
{
    (void)surface->OnFormLButtonDown(from, MK_LBUTTON);
    (void)surface->OnFormMouseMove(to, MK_LBUTTON);
    (void)surface->OnFormLButtonUp(to, 0);
}

std::vector<std::string> PropertyHooks(const TiRecordingSurface* surface)
{
    std::vector<std::string> out;
    for (const std::string& line : surface->m_log)
        if (line.rfind("OnUpdateProperty", 0) == 0 || line.rfind("OnUndoPoint", 0) == 0)
            out.push_back(line);
    return out;
}

std::string Text(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    (void)object->GetProperty(Cy_XString(name), value);
    return value.GetTag() == CY_VT_EMPTY ? std::string() : std::string(value.ToString().GetString());
}

TEST(PIDSurfaceToolsEndToEnd, GuideLinesTransformAndPathThenTheSamePictureReloaded)
{
    Cy_XString vertical, horizontal;
    std::string transformation, data;
    std::vector<uint8_t> before;
    {
        TiSurfaceScene scene;
        LoadStepsForm(scene);
        TiRecordingSurface* surface = scene.Surface();
        Cy_Object* a = surface->GetComponentObject(Cy_XString("A"));
        Cy_Object* p = surface->GetComponentObject(Cy_XString("P"));
        ASSERT_TRUE(a && p);

        // Guide lines: x 100 and y 60 by clicks, then x 100 dragged to 120.
        Click(surface, Cy_Point(125, 5));
        Click(surface, Cy_Point(5, 85));
        Drag(surface, Cy_Point(125, 5), Cy_Point(145, 5));
        vertical = surface->GetGuideLine(0);
        horizontal = surface->GetGuideLine(1);
        EXPECT_EQ(vertical, Cy_XString("120"));
        EXPECT_EQ(horizontal, Cy_XString("60"));

        // Transform A: a rotate handle dragged, a flip, the move handle dragged.
        Click(surface, W(90, 50));
        ASSERT_EQ(surface->GetMainSelectedComp(), a);
        surface->TransformEdit();
        ASSERT_EQ(surface->IsTransforming(), 1);
        Cy_TransformLayout* transform = surface->GetTransformLayoutPtr();
        transform->SetCenterOrigin();  // (50, 20): A turns and flips in place
        Cy_Point rotate;
        for (const auto& handle : transform->GetHandles())
            if (handle.kind == 2 && handle.position == 8) {
                const Cy_Rect r = transform->GetHandleRect(handle);
                rotate = Cy_Point((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            }
        // About the origin, window (115, 75).
        const Cy_Point to(rotate.x - 20, rotate.y + 10);
        const double turned =
            Cy_TransformLayout::GetAngle(W(90, 50), to) - Cy_TransformLayout::GetAngle(W(90, 50), rotate);
        surface->m_log.clear();
        Drag(surface, rotate, to);
        transform->SetFlip(0, 1);
        Drag(surface, W(60, 40), W(66, 37));
        char rotation[64];
        std::snprintf(rotation, sizeof rotation, "%f", turned);
        const std::string expected = std::string("50,20 [rotate ") + rotation + "][flip horizontal][translate 6,-3]";
        EXPECT_EQ(std::string(transform->GetCurrentTransformValue().GetString()), expected);
        unsigned int enter = 13;
        (void)surface->GetLayoutControl()->RouteKeyDown(enter);
        EXPECT_EQ(PropertyHooks(surface), (std::vector<std::string>{"OnUpdateProperty \"style\" \"\"", "OnUndoPoint"}));
        transformation = Text(a, "transformation");

        // Path P (at 40, 100): the move point from (10, 10) by (5, 5) (the line
        // keeps its end, so its relative numbers change), then a segment to
        // (100, 50), counted from the line's end (30, 10).
        Click(surface, W(170, 170));
        ASSERT_EQ(surface->GetMainSelectedComp(), p);
        ASSERT_EQ(surface->CanGraphicpathEdit(), 1);
        surface->GraphicpathEdit();
        Cy_GraphicPathLayout* path = surface->GetGraphicpathLayoutPtr();
        ASSERT_EQ(surface->IsFocusGraphicpathLayout(), 1);
        surface->m_log.clear();
        Drag(surface, W(50, 110), W(55, 115));
        Click(surface, W(140, 150));
        (void)surface->GetLayoutControl()->RouteKeyDown(enter);
        EXPECT_EQ(std::string(path->GetPathValue().GetString()), "M 15 15 l 15 -5 z l 70 40 ");
        EXPECT_EQ(PropertyHooks(surface), (std::vector<std::string>{"OnUpdateProperty \"data\" \"\"", "OnUndoPoint"}));
        data = path->GetPathValue().GetString();

        (void)surface->ClearTracker();
        before = Painted(surface, "tools_endtoend.png");
    }

    // A fresh surface from the written values and the guide-line texts.
    TiSurfaceScene again;
    LoadStepsForm(again);
    TiRecordingSurface* reloaded = again.Surface();
    Cy_Object* a2 = reloaded->GetComponentObject(Cy_XString("A"));
    Cy_Object* p2 = reloaded->GetComponentObject(Cy_XString("P"));
    ASSERT_TRUE(a2 && p2);
    (void)a2->SetProperty(Cy_XString("transformation"), Cy_Variant(Cy_XString(transformation.c_str())));
    (void)p2->SetProperty(Cy_XString("data"), Cy_Variant(Cy_XString(data.c_str())));
    EXPECT_EQ(reloaded->SetGuideLine(vertical, 0), 1);
    EXPECT_EQ(reloaded->SetGuideLine(horizontal, 1), 1);
    (void)reloaded->ClearTracker();
    const std::vector<uint8_t> after = Painted(reloaded, "tools_reloaded.png");
    ASSERT_EQ(before.size(), after.size());
    EXPECT_TRUE(before == after);
}

} // namespace PIDSurfaceToolsEndToEndTest
