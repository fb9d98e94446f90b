// The overlays as created: each answers its type name and "PIDLayout", its
// kind and its draw layer, and draws nothing until its edit mode does.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/overlays/Cy_BindLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_ResizeLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"

#include <gtest/gtest.h>

#include <functional>

namespace Cy_PIDOverlaysTest {

// A row carries a factory and not a finished object, so the loop creates one layout at a time and
// a smart pointer holds it for just that pass.
struct Row {
    std::function<Cy_PIDLayout*()> make;
    const char* typeName;
    int kind;
    int layer;
};

TEST(PIDOverlays, TypeNameKindAndLayer)
{
    // GridLayout is the single overlay on layer 0; the other ten share layer 1. TransformLayout
    // and GraphicPathLayout answer the base name "PIDLayout", so their kind is what tells them
    // apart. StepLayout is expected to answer -1 where the others have a CY_PIDLAYOUT constant.
    const Row rows[] = {
        {[] { return new Cy_GridLayout; }, "GridLayout", CY_PIDLAYOUT_GRID, 0},
        {[] { return new Cy_RulerLayout; }, "RulerLayout", CY_PIDLAYOUT_RULER, 1},
        {[] { return new Cy_InvCompLayout; }, "InvCompLayout", CY_PIDLAYOUT_INVCOMP, 1},
        {[] { return new Cy_InplaceEditorLayout; }, "InplaceEditorLayout", CY_PIDLAYOUT_INPLACE, 1},
        {[] { return new Cy_BindLayout; }, "BindLayout", CY_PIDLAYOUT_BIND, 1},
        {[] { return new Cy_TabOrderLayout; }, "TabOrderLayout", CY_PIDLAYOUT_TABORDER, 1},
        {[] { return new Cy_TransformLayout; }, "PIDLayout", CY_PIDLAYOUT_TRANSFORM, 1},
        {[] { return new Cy_GraphicPathLayout; }, "PIDLayout", CY_PIDLAYOUT_GRAPHICPATH, 1},
        {[] { return new Cy_ResizeLayout; }, "ResizeLayout", CY_PIDLAYOUT_RESIZE, 1},
        {[] { return new Cy_SubEditLayout; }, "SubEditLayout", CY_PIDLAYOUT_SUBEDIT, 1},
        {[] { return new Cy_StepLayout; }, "StepLayout", -1, 1},
    };
    // Names a layout must refuse unless the name is its own. The two rows named "PIDLayout" match
    // none of these, so all five are tried on them.
    const char* const others[] = {"GridLayout", "RulerLayout", "TabOrderLayout", "StepLayout", "SubEditLayout"};
    for (const Row& row : rows) {
        const Cy_ObjectPtrT<Cy_PIDLayout> layout(row.make());
        // Two rows share the name "PIDLayout", so for those a failure is placed by the kind it
        // prints and not by this trace.
        SCOPED_TRACE(row.typeName);
        EXPECT_STREQ(layout->GetTypeName(), row.typeName);
        // The type is asked for in two ways, by name and by type code, and both have to climb the
        // base classes: own name, then Cy_PIDLayout, then Cy_Object.
        EXPECT_EQ(layout->IsInstanceOf(row.typeName), 1);
        EXPECT_EQ(layout->IsInstanceOf("PIDLayout"), 1);
        EXPECT_EQ(layout->IsInstanceOf(Cy_PIDLayout::_TypeCode()), 1);
        EXPECT_EQ(layout->IsInstanceOf(Cy_Object::_TypeCode()), 1);
        // The comparison goes through std::string because two const char* would compare addresses,
        // and equal literals need not share one.
        for (const char* other : others)
            if (std::string(other) != row.typeName)
                EXPECT_EQ(layout->IsInstanceOf(other), 0) << other;
        EXPECT_EQ(layout->GetLayoutKind(), row.kind);
        EXPECT_EQ(layout->GetDrawLayer(), row.layer);
        // A new layout has no focus and belongs to no surface until SetPIDFormBase gives it one.
        EXPECT_EQ(layout->IsLayoutFocus(), 0);
        EXPECT_EQ(layout->GetPIDFormBase(), nullptr);
    }
    // The unit constants are pinned by value: percent is 16, not the next number after pixel.
    EXPECT_EQ(CYPIDMEASURE_PIXEL, 0);
    EXPECT_EQ(CYPIDMEASURE_PERCENT, 16);
}

TEST(PIDOverlays, DrawNothingYet)
{
    const Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter);
    // The two calls report success differently: Init answers 1, CopyBufferToImage answers 0.
    ASSERT_EQ(painter->GetWindowImageBitmap().Init(8, 8), 1);
    const Cy_Rect all(0, 0, 8, 8);
    ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    const std::function<Cy_PIDLayout*()> makers[] = {
        [] { return new Cy_GridLayout; },      [] { return new Cy_RulerLayout; },
        [] { return new Cy_InvCompLayout; },   [] { return new Cy_InplaceEditorLayout; },
        [] { return new Cy_BindLayout; },      [] { return new Cy_TabOrderLayout; },
        [] { return new Cy_TransformLayout; }, [] { return new Cy_GraphicPathLayout; },
        [] { return new Cy_ResizeLayout; },    [] { return new Cy_SubEditLayout; },
        [] { return new Cy_StepLayout; },
    };
    // All eleven layouts draw on the same bitmap and it is not cleared between them, so one check
    // after the loop covers every layout and all three drawing passes.
    for (const auto& make : makers) {
        const Cy_ObjectPtrT<Cy_PIDLayout> layout(make());
        Cy_Rect rect(0, 0, 8, 8);
        layout->InitLayout(rect);
        layout->DrawBack(*painter);
        layout->DrawLayout(*painter);
        layout->DrawFront(*painter);
    }
    // 8 x 8 gives 64 pixels, stored as 32-bit words with alpha in the top byte, so opaque black
    // reads 0xFF000000. The message on failure is the pixel's index: 10 would be column 2 of row
    // 1.
    const uint32_t* pixels = painter->GetWindowImageBitmap().GetPixels();
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(pixels[i], 0xFF000000u) << i;
}

TEST(PIDOverlays, SimpleMembersKeepTheirValues)
{
    const Cy_ObjectPtrT<Cy_GridLayout> grid(new Cy_GridLayout);
    EXPECT_EQ(grid->GetMatrixStyle(), CYPIDMEASURE_PIXEL);
    grid->SetMatrixStyle(CYPIDMEASURE_PERCENT);
    EXPECT_EQ(grid->GetMatrixStyle(), CYPIDMEASURE_PERCENT);
    grid->SetZeroPos(25, 25);
    // One sum covers both coordinates: 25 + 25 = 50. The values differ from a plain zero, so a
    // setter that did nothing would show.
    EXPECT_EQ(grid->GetZeroPos().x + grid->GetZeroPos().y, 50);

    const Cy_ObjectPtrT<Cy_RulerLayout> ruler(new Cy_RulerLayout);
    EXPECT_EQ(ruler->GetRulerStyle(), CYPIDMEASURE_PIXEL);
    ruler->SetRulerStyle(CYPIDMEASURE_PERCENT);
    EXPECT_EQ(ruler->GetRulerStyle(), CYPIDMEASURE_PERCENT);
    // Without a surface the content starts at the window's corner.
    EXPECT_EQ(ruler->GetStartPos(0).x, 0);
    // The argument says whether the scroll position is added. No scroll has been set here, so both
    // forms answer the same corner.
    EXPECT_EQ(ruler->GetStartPos(1).y, 0);

    const Cy_ObjectPtrT<Cy_InplaceEditorLayout> inplace(new Cy_InplaceEditorLayout);
    EXPECT_EQ(inplace->GetInplaceEdit(), nullptr);
    // The grid serves as an arbitrary object to hold. It is declared before the in-place layout
    // and so is destroyed after it, which keeps the pointer valid for the layout's whole life.
    inplace->SetInplaceEdit(grid.Get());
    EXPECT_EQ(inplace->GetInplaceEdit(), grid.Get());
    inplace->EndCancelEdit();  // no edit running: nothing changes
    EXPECT_EQ(inplace->GetInplaceEdit(), grid.Get());
    EXPECT_EQ(inplace->IsEditing(), 0);

    const Cy_ObjectPtrT<Cy_SubEditLayout> subEdit(new Cy_SubEditLayout);
    EXPECT_EQ(subEdit->IsSubEdit(), 0);
    EXPECT_EQ(subEdit->GetSubEditObject(), nullptr);
}

// A surface whose ruler switch the test sets directly.
class RulerSurface : public Cy_PIDFormBase {
public:
    // Writes the member itself, so the ruler has to read the switch from the surface at the time
    // of the call.
    void SetRulerShown(int shown) { m_bShowRuler = shown; }
};

TEST(PIDOverlays, RulerStartPositionFollowsTheRulerSwitchAndScroll)
{
    const Cy_ObjectPtrT<RulerSurface> surface(new RulerSurface);
    const Cy_ObjectPtrT<Cy_RulerLayout> ruler(new Cy_RulerLayout);
    ruler->SetPIDFormBase(surface.Get());
    // Index 0 is the horizontal position and index 1 the vertical one. Two different values make a
    // swap of the axes visible in the rows below.
    ruler->SetScrollPos(0, 40);
    ruler->SetScrollPos(1, 7);
    struct Row {
        int shown, withScroll, x, y;
    };
    // The start is 25 with the rulers shown and 10 without, on both axes. With scrolling the
    // positions are added: shown gives 25 + 40 = 65 and 25 + 7 = 32, hidden gives 10 + 40 = 50 and
    // 10 + 7 = 17.
    const Row rows[] = {{1, 0, 25, 25}, {1, 1, 65, 32}, {0, 0, 10, 10}, {0, 1, 50, 17}};
    for (const Row& row : rows) {
        surface->SetRulerShown(row.shown);
        const Cy_Point start = ruler->GetStartPos(row.withScroll);
        // The two flags are printed side by side, so "01" means hidden rulers with scrolling.
        EXPECT_EQ(start.x, row.x) << row.shown << row.withScroll;
        EXPECT_EQ(start.y, row.y) << row.shown << row.withScroll;
    }
    // The last row left the rulers hidden, so this reads the ruler's position in that state; the
    // switch goes back on before the vertical one is read.
    EXPECT_EQ(ruler->GetRulerPos().x, 0);
    surface->SetRulerShown(1);
    EXPECT_EQ(ruler->GetRulerPos().y, 15);
    // The surface is torn down by an explicit call while the smart pointer still holds it.
    surface->Destroy();
}

}  // namespace Cy_PIDOverlaysTest
