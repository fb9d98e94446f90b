// The component's "transformation" reads back as the engine's own text of
// it, so the tests compare the overlay's text.
//
// The transform edit on button A of "abc.jfdl" (40, 30, 140, 70; zero
// (25, 25)): its text form, the commands and their undo list, handle
// drags injected through the surface, completing and cancelling, and the
// angle, sector and cursor tables.
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_PIDTransformText.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"
#include "platform/window/WinMessages.h"
#include "tests/designsurface/TiAbcSurface.h"
#include "tests/designsurface/TiPaintBuffer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Cy_TransformLayoutTest {

TEST(TransformMath, AnglesSectorsAndCursors)
{
    const Cy_Point o(0, 0);
    EXPECT_DOUBLE_EQ(Cy_TransformLayout::GetAngle(o, Cy_Point(10, 0)), 0);
    EXPECT_NEAR(Cy_TransformLayout::GetAngle(o, Cy_Point(0, 10)), 90, 1e-5);
    EXPECT_NEAR(Cy_TransformLayout::GetAngle(o, Cy_Point(-10, 0)), 180, 1e-5);
    EXPECT_NEAR(Cy_TransformLayout::GetAngle(o, Cy_Point(0, -10)), 270, 1e-5);
    EXPECT_EQ(Cy_TransformLayout::GetAngle(Cy_Point(3, 4), Cy_Point(3, 4)), 0);
    EXPECT_EQ(Cy_TransformLayout::GetDistance(o, Cy_Point(3, 4)), 5);

    // 100 degrees + 22.5 = 122.5: sector 7, a rotate handle's cursor 14.
    EXPECT_EQ(Cy_TransformLayout::GetSector(100), 7);
    EXPECT_EQ(Cy_TransformLayout::GetCursorValue(2, 7, 0), 14);
    const int sectors[] = {5, 8, 7, 6, 3, 0, 1, 2};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Cy_TransformLayout::GetSector(i * 45.0), sectors[i]) << i;
    EXPECT_EQ(Cy_TransformLayout::GetSector(-400), Cy_TransformLayout::GetSector(-40));
    struct Row {
        int kind, sector, position, cursor;
    };
    const Row rows[] = {{1, 0, 0, 7}, {1, 8, 0, 7}, {1, 1, 0, 4}, {1, 6, 0, 6}, {1, 5, 0, 5}, {2, 0, 0, 8},
                        {2, 3, 0, 11}, {2, 5, 0, 12}, {2, 8, 0, 15}, {2, 4, 0, 0}, {3, -1, 1, 16},
                        {3, -1, 5, 17}, {0, 5, 4, 0}, {4, 5, 4, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(Cy_TransformLayout::GetCursorValue(row.kind, row.sector, row.position), row.cursor)
            << row.kind << " " << row.sector;
}

TEST(TransformText, GroupsInTheirOrder)
{
    Cy_TransformValues values;
    EXPECT_EQ(GetTransformText(values), Cy_XString("0,0 "));
    values.originX = 50;
    values.originY = 20;
    values.rotate = 45;
    values.flipHorizontal = 1;
    EXPECT_EQ(GetTransformText(values), Cy_XString("50,20 [rotate 45.000000][flip horizontal]"));
    values.flipVertical = 1;
    values.skewX = 1.5;
    values.scaleY = 2;
    values.translateX = -3;
    EXPECT_EQ(GetTransformText(values),
              Cy_XString("50,20 [rotate 45.000000][skew 1.500000,0.000000][scale 1.000000,2.000000]"
                         "[flip vertical,horizontal][translate -3,0]"));
    // A value too small to print counts as none, so the text reads back alike.
    Cy_TransformValues tiny;
    tiny.rotate = 1e-9;
    tiny.scaleX = 1 + 1e-9;
    EXPECT_EQ(GetTransformText(tiny), Cy_XString("0,0 "));
}

// The overlay takes the flip words the engine's transformation reads, in
// any case and either order, with a comma or a blank between them.
TEST(TransformText, TheFlipPartSetsItsWords)
{
    struct Row {
        const char* text;
        int vertical, horizontal;
    };
    const Row rows[] = {
        {"0,0 [flip vertical,horizontal]", 1, 1}, {"0,0 [flip VERTICAL Horizontal]", 1, 1},
        {"0,0 [flip horizontal vertical]", 1, 1}, {"0,0 [flip Horizontal]", 0, 1},
        {"0,0 [flip vertical]", 1, 0},
    };
    for (const Row& row : rows) {
        const Cy_ObjectPtrT<Cy_Transformation> transformation(new Cy_Transformation);
        (void)transformation->Load(Cy_XString(row.text), Cy_XString(" "));
        Cy_TransformValues values;
        ParseTransformation(*transformation, values);
        EXPECT_EQ(values.flipVertical, row.vertical) << row.text;
        EXPECT_EQ(values.flipHorizontal, row.horizontal) << row.text;
        EXPECT_EQ(GetTransformText(values),
                  Cy_XString(row.vertical && row.horizontal ? "0,0 [flip vertical,horizontal]"
                             : row.vertical                 ? "0,0 [flip vertical]"
                                                            : "0,0 [flip horizontal]"))
            << row.text;
    }
}

struct TransformEdit : TiAbcSurface {
    Cy_TransformLayout* transform = nullptr;
    void SetUp() override
    {
        TiAbcSurface::SetUp();
        transform = surface->GetTransformLayoutPtr();
        ASSERT_NE(transform, nullptr);
        ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
        surface->m_log.clear();
    }
    Cy_XString Property() const
    {
        Cy_Variant value;
        (void)a->GetProperty(Cy_XString("transformation"), value);
        return value.GetTag() == CY_VT_EMPTY ? Cy_XString() : value.ToString();
    }
    void Start()
    {
        surface->TransformEdit();
        ASSERT_EQ(surface->IsTransforming(), 1);
        ASSERT_EQ(surface->GetLayoutControl()->GetFocus(), transform);
    }
    void Drag(Cy_Point from, Cy_Point to)
    {
        (void)surface->OnFormLButtonDown(from, MK_LBUTTON);
        (void)surface->OnFormMouseMove(to, MK_LBUTTON);
        (void)surface->OnFormLButtonUp(to, 0);
    }
    // The window centre of the first handle of the kind at the position.
    Cy_Point HandleCentre(int kind, int position) const
    {
        for (const auto& handle : transform->GetHandles())
            if (handle.kind == kind && handle.position == position) {
                const Cy_Rect r = transform->GetHandleRect(handle);
                return Cy_Point((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            }
        ADD_FAILURE() << "no handle " << kind << " " << position;
        return Cy_Point();
    }
};

TEST_F(TransformEdit, StartsOnOneComponentWithAnEmptyUndoList)
{
    Start();
    EXPECT_EQ(transform->GetCurrentTransformValue(), Cy_XString("0,0 "));
    EXPECT_EQ(transform->CanUndo(0), 0);
    EXPECT_EQ(transform->CanUndo(1), 0);
    EXPECT_EQ(transform->GetHandles().size(), 18u);
    EXPECT_EQ(surface->GetClickType(), 0);
    Cy_Point anywhere(600, 400);
    EXPECT_EQ(transform->ValidPosOn(anywhere), 1);
    // The selection mark stays hidden while the component is transformed.
    TiPaintBuffer marks(640, 480);
    surface->FindTracker(a)->DrawTracker(*marks.painter, 0);
    EXPECT_EQ(marks.Drawn(), Cy_Rect());
    // Twice: the second completes.
    surface->TransformEdit();
    EXPECT_EQ(surface->IsTransforming(), 0);
    EXPECT_EQ(surface->GetLayoutControl()->GetFocus(), nullptr);
    EXPECT_EQ(transform->ValidPosOn(anywhere), 0);
    TiPaintBuffer shown(640, 480);
    surface->FindTracker(a)->DrawTracker(*shown.painter, 0);
    EXPECT_NE(shown.Drawn(), Cy_Rect());

    // Two selected: no start.
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, b, 1), 1);
    surface->TransformEdit();
    EXPECT_EQ(surface->IsTransforming(), 0);
}

TEST_F(TransformEdit, RelativeRotationsUndoAndRedo)
{
    Start();
    transform->SetRotate_Relative(15);
    transform->SetRotate_Relative(15);
    EXPECT_EQ(transform->GetCurrentTransformValue(), Cy_XString("0,0 [rotate 30.000000]"));
    EXPECT_EQ(transform->doUndo(0), 1);
    EXPECT_EQ(transform->GetValues().rotate, 15);
    EXPECT_EQ(transform->GetCurrentTransformValue(), Cy_XString("0,0 [rotate 15.000000]"));
    EXPECT_EQ(transform->doUndo(1), 1);
    EXPECT_EQ(transform->GetValues().rotate, 30);
    EXPECT_EQ(transform->doUndo(1), 0);
    EXPECT_EQ(transform->doUndo(0), 1);
    EXPECT_EQ(transform->doUndo(0), 1);
    EXPECT_EQ(transform->doUndo(0), 0);
    EXPECT_EQ(transform->GetCurrentTransformValue(), Cy_XString("0,0 "));
    // A change after an undo drops the redo entries.
    transform->SetScale_Relative(2, 1);
    EXPECT_EQ(transform->CanUndo(1), 0);
    EXPECT_EQ(transform->GetCurrentTransformValue(), Cy_XString("0,0 [scale 2.000000,1.000000]"));
}

TEST_F(TransformEdit, FlipsAndTheirText)
{
    Start();
    transform->SetFlip(1, 1);
    EXPECT_EQ(Property(), Cy_XString("0,0 [flip vertical,horizontal]"));
    transform->EndCompleteTransform();

    // The written text reads back.
    surface->TransformEdit();
    int v = 0, h = 0;
    transform->GetFlip(v, h);
    EXPECT_EQ(v + h, 2);
    transform->ResetAll(1, 1);
    EXPECT_EQ(Property(), Cy_XString("0,0 "));
}

TEST_F(TransformEdit, ReadsTheComponentsTransformation)
{
    ASSERT_GE(a->SetProperty(Cy_XString("transformation"),
                             Cy_Variant(Cy_XString("50,20 [rotate 45][flip horizontal]"))),
              0);
    Start();
    EXPECT_EQ(transform->GetCurrentTransformValue(), Cy_XString("50,20 [rotate 45.000000][flip horizontal]"));
    surface->m_log.clear();
    transform->SetRotate_Relative(10);
    transform->SetCenterOrigin();
    // A is 100 x 40: the centre is the origin it had.
    EXPECT_EQ(transform->GetCurrentTransformValue(), Cy_XString("50,20 [rotate 55.000000][flip horizontal]"));
    // Esc restores exactly what the component held, and the host hears
    // nothing.
    unsigned int esc = 27;
    (void)surface->GetLayoutControl()->RouteKeyDown(esc);
    EXPECT_EQ(surface->IsTransforming(), 0);
    EXPECT_EQ(Property(), Cy_XString("50,20 [rotate 45][flip horizontal]"));
    EXPECT_EQ(surface->Count("OnUpdateProperty"), 0u);
    EXPECT_EQ(surface->Count("OnUndoPoint"), 0u);
}

TEST_F(TransformEdit, HandleDragsAndCompletion)
{
    surface->SetZoom(200);
    Start();
    // The move handle: 10 window pixels at zoom 2 are 5 form pixels.
    Drag(Cy_Point(25 + 180, 25 + 100), Cy_Point(25 + 190, 25 + 100));
    EXPECT_EQ(transform->GetValues().translateX, 5);
    EXPECT_EQ(transform->GetValues().translateY, 0);
    EXPECT_EQ(transform->CanUndo(0), 1);

    // The middle-right scale handle changes x only.
    Cy_Point right = HandleCentre(1, 5);
    Drag(right, Cy_Point(right.x + 40, right.y + 20));
    EXPECT_GT(transform->GetValues().scaleX, 1.1);
    EXPECT_EQ(transform->GetValues().scaleY, 1.0);
    // A corner changes both.
    Cy_Point corner = HandleCentre(1, 8);
    Drag(corner, Cy_Point(corner.x + 30, corner.y + 30));
    EXPECT_GT(transform->GetValues().scaleY, 1.0);
    const double scaleX = transform->GetValues().scaleX;
    EXPECT_GT(scaleX, 1.2);

    // Completing: the host hears of the style, then the undo point; the
    // property keeps the last text.
    surface->m_log.clear();
    const Cy_XString last = transform->GetCurrentTransformValue();
    unsigned int enter = 13;
    (void)surface->GetLayoutControl()->RouteKeyDown(enter);
    EXPECT_EQ(surface->IsTransforming(), 0);
    std::vector<std::string> hooks;
    for (const std::string& line : surface->m_log)
        if (line.rfind("OnUpdateProperty", 0) == 0 || line.rfind("OnUndoPoint", 0) == 0)
            hooks.push_back(line);
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnUpdateProperty \"style\" \"\"", "OnUndoPoint"}));
    // The component keeps the last text: a new edit reads it back.
    surface->TransformEdit();
    EXPECT_EQ(transform->GetCurrentTransformValue(), last);
}

TEST_F(TransformEdit, EscAfterDragsRestoresTheEmptyText)
{
    Start();
    Drag(Cy_Point(25 + 90, 25 + 50), Cy_Point(25 + 100, 25 + 60));
    Drag(Cy_Point(25 + 100, 25 + 60), Cy_Point(25 + 110, 25 + 60));
    EXPECT_EQ(transform->GetValues().translateX, 20);
    surface->m_log.clear();
    unsigned int esc = 27;
    transform->OnKeyDown(esc);
    EXPECT_EQ(Property(), Cy_XString(""));
    EXPECT_EQ(surface->Count("OnUpdateProperty") + surface->Count("OnUndoPoint"), 0u);
}

// A turned component's handles turn with it, at zoom 1 and 2: A (form 40,
// 30 - 140, 70) turned a quarter about its centre (90, 50) stands upright
// from (70, 0) to (110, 100); presses and drags count on what is drawn.
TEST_F(TransformEdit, HandlesFollowTheAppliedTransformation)
{
    ASSERT_GE(a->SetProperty(Cy_XString("transformation"), Cy_Variant(Cy_XString("50,20 [rotate 90]"))), 0);
    for (const int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        surface->SetZoom(100 * zoom);
        Start();
        const auto at = [zoom](int x, int y) { return Cy_Point(x * zoom + 25, y * zoom + 25); };
        const auto near = [zoom](Cy_Point p, Cy_Point q) {
            return std::abs(p.x - q.x) <= 5 * zoom && std::abs(p.y - q.y) <= 5 * zoom;
        };
        // The top-left scale handle from the plain corner (40, 30) to
        // (110, 0), the middle-right one from (140, 50) to (90, 100); the
        // origin stays.
        EXPECT_TRUE(near(HandleCentre(1, 0), at(110, 0))) << HandleCentre(1, 0).x << "," << HandleCentre(1, 0).y;
        EXPECT_TRUE(near(HandleCentre(1, 5), at(90, 100))) << HandleCentre(1, 5).x << "," << HandleCentre(1, 5).y;
        EXPECT_TRUE(near(HandleCentre(0, 4), at(90, 50)));

        // The move handle is the drawn area: a press on the plain
        // rectangle's corner, now outside, misses; one above the plain
        // rectangle, now inside, moves.
        EXPECT_EQ(transform->HitTestTracker(at(135, 65)), nullptr);
        const auto* inside = transform->HitTestTracker(at(90, 10));
        ASSERT_NE(inside, nullptr);
        EXPECT_EQ(inside->kind, 4);
        Drag(at(90, 10), at(93, 10));
        EXPECT_EQ(transform->GetValues().translateX, 3);
        (void)transform->doUndo(0);

        // The middle-right scale handle, now below the centre, dragged 25
        // down stretches A along its own x axis: 75 of 50.
        const Cy_Point right = HandleCentre(1, 5);
        Drag(right, Cy_Point(right.x, right.y + 25 * zoom));
        EXPECT_NEAR(transform->GetValues().scaleX, 1.5, 0.05);
        EXPECT_EQ(transform->GetValues().scaleY, 1.0);
        transform->EndCancelTransform();
    }
}

}  // namespace Cy_TransformLayoutTest
