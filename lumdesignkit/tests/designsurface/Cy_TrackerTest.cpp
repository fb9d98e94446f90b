// The selection marks: their handles in window pixels, what a point hits,
// the area repainted when they move, and the pixels of their handles by
// selection state.
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_WindowImageBitmap.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "tests/designsurface/TiAbcSurface.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace Cy_TrackerTest {

// Opaque white as a pixel word, the colour Picture clears its buffer to; a pixel nobody drew on
// still has this value.
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Zoom 1, rulers shown (zero (25, 25)), the form of A (40, 30, 140, 70),
// B (146, 30, 246, 70) and C (140, 70, 240, 110).
struct TrackerScene : TiAbcSurface {
    // With keep 0 the object replaces the selection, with keep 1 it joins it; in both cases the
    // mark just added is the main one, which is what comes back. The check is an EXPECT because a
    // fatal ASSERT cannot be used in a function that returns a value.
    Cy_Tracker* Select(Cy_Object* object, int keep = 0)
    {
        EXPECT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, object, keep), 1);
        return surface->GetMainTracker();
    }
};

// A painter over a w x h back buffer cleared to white.
struct Picture {
    Cy_ObjectPtrT<Cy_Painter> painter{new Cy_Painter()};
    // Kept for the index arithmetic in At and SameAs, which have to match the size given to Init.
    int width, height;
    Picture(int w, int h) : width(w), height(h)
    {
        EXPECT_EQ(painter->GetWindowImageBitmap().Init(w, h), 1);
        const Cy_Rect all(0, 0, w, h);
        EXPECT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0), 0);
    }
    // Pixels lie row after row without padding: in a picture 400 wide, (100, 60) is index 60 * 400
    // + 100 = 24100. There is no range check, so a point has to lie inside the picture.
    uint32_t At(int x, int y) const { return painter->GetWindowImageBitmap().GetPixels()[y * width + x]; }
    // Every pixel of the rectangle is the colour.
    bool Filled(const Cy_Rect& r, uint32_t colour) const
    {
        // Right and bottom are exclusive, so a handle such as (59, 49, 65, 55) is 6 x 6 = 36
        // pixels. An empty rectangle counts as filled.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (At(x, y) != colour)
                    return false;
        return true;
    }
    bool SameAs(const Picture& other) const
    {
        // The size of this picture drives the loop, so both pictures must have been made equally
        // large.
        for (int i = 0; i < width * height; ++i)
            if (painter->GetWindowImageBitmap().GetPixels()[i] != other.painter->GetWindowImageBitmap().GetPixels()[i])
                return false;
        return true;
    }
};

// Builds an opaque pixel word with red above green above blue: Word(128, 0, 0) is 0xFF800000.
uint32_t Word(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

TEST_F(TrackerScene, HandlesLieOutsideTheWindowRectangle)
{
    Cy_Tracker* tracker = Select(a);
    EXPECT_EQ(tracker->GetTrackerRect(), Cy_Rect(40, 30, 140, 70));
    // A moves by the zero point (25, 25) to (65, 55, 165, 95) in the window. Handles are 6 x 6 and
    // touch that rectangle from outside: left-top ends at (65, 55). The middle ones are centred on
    // 115 across and 75 down, hence 112 to 118 and 72 to 78. The corners come first, clockwise
    // from left-top, then top, right, bottom and left.
    const Cy_Rect expected[Cy_Tracker::kHandles] = {
        {59, 49, 65, 55},   {165, 49, 171, 55}, {165, 95, 171, 101}, {59, 95, 65, 101},
        {112, 49, 118, 55}, {165, 72, 171, 78}, {112, 95, 118, 101}, {59, 72, 65, 78},
    };
    for (int h = 0; h < Cy_Tracker::kHandles; ++h)
        EXPECT_EQ(tracker->GetNodeRect(h), expected[h]) << h;
}

TEST_F(TrackerScene, HitTestsHandlesBeforeTheBodyEdgesInclusive)
{
    Cy_Tracker* tracker = Select(a);
    struct Row {
        Cy_Point point;
        _CYTRCKNODE node;
    };
    // A's body is (65, 55, 165, 95) in the window. Unlike a drawn rectangle, a hit includes the
    // right and bottom edges: x = 171 still hits the right handles and (165, 60) still hits the
    // body. One pixel further out, (58, 49) and (100, 48) hit nothing.
    const Row rows[] = {
        {{59, 49}, CYTRCKNODE_LEFTTOP},     {{65, 55}, CYTRCKNODE_LEFTTOP},  // the corner the body shares
        {{171, 49}, CYTRCKNODE_RIGHTTOP},   {{165, 95}, CYTRCKNODE_RIGHTBOTTOM},
        {{59, 101}, CYTRCKNODE_LEFTBOTTOM}, {{62, 75}, CYTRCKNODE_LEFT},
        {{115, 52}, CYTRCKNODE_TOP},        {{171, 78}, CYTRCKNODE_RIGHT},
        {{112, 101}, CYTRCKNODE_BOTTOM},    {{100, 75}, CYTRCKNODE_BODY},
        {{165, 60}, CYTRCKNODE_BODY},       {{58, 49}, CYTRCKNODE_NONE},
        {{100, 48}, CYTRCKNODE_NONE},
    };
    for (const Row& row : rows)
        EXPECT_EQ(tracker->HitTest(row.point), row.node) << row.point.x << "," << row.point.y;

    // Ten wide: no top- or bottom-middle handle, where it would be is the
    // body or nothing.
    Cy_PIDFormBase::MovePosition(a, Cy_Rect(40, 30, 50, 70));
    // The object was moved past its mark, so the mark is brought up to date before it is hit
    // again.
    EXPECT_EQ(tracker->UpdateTrackerPosition(), 1);
    // A is now (65, 55, 75, 95) in the window with its centre at 70, so a top-middle handle would
    // be (67, 49, 73, 55) and a bottom one (67, 95, 73, 101). The first two points lie in those
    // places and find nothing; the third is one pixel above the body's lower edge.
    EXPECT_EQ(tracker->HitTest(Cy_Point(67, 52)), CYTRCKNODE_NONE);
    EXPECT_EQ(tracker->HitTest(Cy_Point(67, 97)), CYTRCKNODE_NONE);
    EXPECT_EQ(tracker->HitTest(Cy_Point(67, 94)), CYTRCKNODE_BODY);

    // An object's mark has no rectangle: never hit.
    ASSERT_EQ(surface->AddTracker(CYTRCK_OBJECT, nullptr, b, 0), 1);
    // (0, 0) would hit an empty rectangle at the origin, since edges are inclusive. (200, 60) lies
    // inside B, which covers (171, 55, 271, 95) in the window, and still finds nothing.
    EXPECT_EQ(surface->GetMainTracker()->HitTest(Cy_Point(0, 0)), CYTRCKNODE_NONE);
    EXPECT_EQ(surface->GetMainTracker()->HitTest(Cy_Point(200, 60)), CYTRCKNODE_NONE);
}

TEST_F(TrackerScene, RepaintAreaHoldsTheHandlesAndBothLabels)
{
    // A's handles alone span (59, 49, 171, 101). The labels widen this by 45 on the left, 60 on
    // the right and 22 above and below; without that room a moved label would leave traces behind.
    EXPECT_EQ(Select(a)->GetInvalidateRect(), Cy_Rect(14, 27, 231, 123));
}

TEST_F(TrackerScene, MovesBeforeAnUpdateAreAllRemembered)
{
    Cy_Tracker* tracker = Select(a);
    // Taken right after the selection, which itself put this area on the list; it is the first
    // entry below.
    const Cy_Rect first = tracker->GetInvalidateRect();
    Cy_PIDFormBase::MovePosition(a, Cy_Rect(50, 30, 150, 70));
    // Setting the mark on the same object again picks up its new place. The earlier areas stay on
    // the list, because none of them has been repainted yet.
    ASSERT_EQ(tracker->SetTracker(CYTRCK_COMPONENT, nullptr, a, surface), 1);
    const Cy_Rect second = tracker->GetInvalidateRect();
    Cy_PIDFormBase::MovePosition(a, Cy_Rect(60, 30, 160, 70));
    ASSERT_EQ(tracker->SetTracker(CYTRCK_COMPONENT, nullptr, a, surface), 1);
    // The same place again adds nothing.
    ASSERT_EQ(tracker->SetTracker(CYTRCK_COMPONENT, nullptr, a, surface), 1);
    // The mark has now been set three times at this last place, and the list still gains a single
    // entry for it.
    ASSERT_EQ(tracker->SetTracker(CYTRCK_COMPONENT, nullptr, a, surface), 1);
    const std::vector<Cy_Rect> remembered = tracker->GetRememberedRects();
    // Fatal, because the lines below index the list: the place at selection and one for each of
    // the two moves.
    ASSERT_EQ(remembered.size(), 3u);
    EXPECT_EQ(remembered[0], first);
    EXPECT_EQ(remembered[1], second);
    EXPECT_EQ(remembered[2], tracker->GetInvalidateRect());
    // The update uses up the remembered areas, so the list starts empty for the next run of moves.
    EXPECT_EQ(tracker->UpdateTrackerPosition(), 1);
    EXPECT_TRUE(tracker->GetRememberedRects().empty());
    EXPECT_EQ(surface->GetRedrawAllComp(), 1);
    // Without an object the call is refused with 0. With B the same mark changes over and takes
    // B's rectangle, with no new selection made.
    EXPECT_EQ(tracker->UpdateTrackerComponent(nullptr), 0);
    EXPECT_EQ(tracker->UpdateTrackerComponent(b), 1);
    EXPECT_EQ(tracker->GetTrackerRect(), Cy_Rect(146, 30, 246, 70));
}

TEST_F(TrackerScene, MainSelectionIsBlackOthersAntiAliasedGrey)
{
    // Placed by their pixel rectangle: no side is anchored.
    for (Cy_Object* object : {a, b})
        ASSERT_GE(object->SetProperty(Cy_XString("positiontype"), Cy_Variant(Cy_XString("position"))), 0);
    Select(a);
    Select(b, 1);
    Picture picture(400, 200);
    EXPECT_EQ(surface->OnDrawTracker(*picture.painter), 0);
    // B is the main selection: black handles, inside and border.
    Cy_Tracker* main = surface->GetMainTracker();
    // Whole squares are checked, border included, since the main selection's handles are solid to
    // their edges.
    for (int h = 0; h < Cy_Tracker::kHandles; ++h)
        EXPECT_TRUE(picture.Filled(main->GetNodeRect(h), Word(0, 0, 0))) << h;
    // A's handles are the painter's own anti-aliased grey squares.
    Picture expected(400, 200);
    // The expected picture is drawn with the same painter, so the blended edge values of the
    // anti-aliased squares need not be written out here.
    Cy_Pen pen(Cy_Colorref(128, 128, 128, 255));
    Cy_Brush brush(Cy_Colorref(128, 128, 128, 255));
    (void)brush.SetAntiAliasing(1);
    // Marks are indexed in the order of selection: A was first, so it is 0.
    Cy_Tracker* other = surface->GetTracker(0);
    for (int h : {0, 1, 2, 3, 4, 6, 7, 5}) {
        expected.painter->DrawRectangle(pen, other->GetNodeRect(h));
        expected.painter->FillRectangle(brush, other->GetNodeRect(h));
    }
    // B has to be drawn after A. B starts at 171 in the window, so its three left handles fall on
    // exactly the squares of A's three right ones, for example (165, 49, 171, 55), and the black
    // has to cover the grey.
    for (int h = 0; h < Cy_Tracker::kHandles; ++h)
        expected.painter->DrawRectangle(Cy_Pen(Cy_Colorref(0, 0, 0, 255)), main->GetNodeRect(h)),
            expected.painter->FillRectangle(Cy_Brush(Cy_Colorref(0, 0, 0, 255)), main->GetNodeRect(h));
    EXPECT_TRUE(picture.SameAs(expected));
    EXPECT_EQ(picture.At(100, 60), kWhite);  // bodies are not drawn
}

// C is placed by its left and top: those sides and their corner are
// anchored, red as the main selection and dark red otherwise.
TEST_F(TrackerScene, AnchoredSidesShowRed)
{
    Cy_Tracker* tracker = Select(c);
    const int anchored[] = {Cy_Tracker::kLeftTop, Cy_Tracker::kTop, Cy_Tracker::kLeft};
    auto isAnchored = [&](int h) { return std::find(std::begin(anchored), std::end(anchored), h) != std::end(anchored); };
    // The mode is passed in directly, so one mark shows both looks: 1 as the main selection, 2 as
    // one of the others. A fresh picture for each mode keeps the first colours from passing the
    // second check.
    for (int mode : {1, 2}) {
        Picture picture(400, 200);
        tracker->DrawTracker(*picture.painter, mode);
        const uint32_t plain = mode == 1 ? Word(0, 0, 0) : Word(128, 128, 128);
        const uint32_t marked = mode == 1 ? Word(255, 0, 0) : Word(128, 0, 0);
        // The five remaining handles are checked as well, so red that spread to a side that is not
        // anchored would fail.
        for (int h = 0; h < Cy_Tracker::kHandles; ++h)
            EXPECT_TRUE(picture.Filled(tracker->GetNodeRect(h), isAnchored(h) ? marked : plain)) << mode << " " << h;
    }
}

TEST_F(TrackerScene, FormMarkKeepsItsFixedHandlesGrey)
{
    surface->SelectForm();
    Cy_Tracker* form = surface->GetMainTracker();
    ASSERT_EQ(form->GetTrackerType(), CYTRCK_FORM);
    // The form's mark takes its rectangle from the grid layout, not from a component.
    EXPECT_EQ(form->GetTrackerRect(), surface->GetGridLayoutPtr()->GetFormRect());
    // Larger than the other pictures so that the form's right and bottom handles lie inside it; At
    // reads without a range check.
    Picture picture(500, 400);
    EXPECT_EQ(surface->OnDrawTracker(*picture.painter), 0);
    // Grey from the anti-aliased brush: the inside of each square.
    auto inside = [&](int h) {
        // Three pixels in from the corner is the middle of a 6 x 6 handle, away from the edges
        // that anti-aliasing blends.
        Cy_Rect r = form->GetNodeRect(h);
        return picture.At(r.left + 3, r.top + 3);
    };
    // These five touch the form's left or top side. The three that touch neither are black, like
    // those of any main selection.
    for (int h : {Cy_Tracker::kLeftTop, Cy_Tracker::kRightTop, Cy_Tracker::kLeftBottom, Cy_Tracker::kTop,
                  Cy_Tracker::kLeft})
        EXPECT_EQ(inside(h), Word(128, 128, 128)) << h;
    for (int h : {Cy_Tracker::kRightBottom, Cy_Tracker::kRight, Cy_Tracker::kBottom})
        EXPECT_EQ(inside(h), Word(0, 0, 0)) << h;
    // The form has no body to hit.
    const Cy_Rect w = form->GetNodeRect(Cy_Tracker::kLeftTop);
    // The handle ends at the form's left-top corner, so this point lies 20 pixels inside the form,
    // where a component's mark would answer body.
    EXPECT_EQ(form->HitTest(Cy_Point(w.right + 20, w.bottom + 20)), CYTRCKNODE_NONE);
}

TEST_F(TrackerScene, NothingDrawnUnderTheAnimationLockNorForObjects)
{
    Select(a);
    // B joins A as an object's mark and becomes the main one, so the next drawing call reaches
    // that mark alone.
    ASSERT_EQ(surface->AddTracker(CYTRCK_OBJECT, nullptr, b, 1), 1);
    Picture blank(400, 200), picture(400, 200);
    surface->GetMainTracker()->DrawTracker(*picture.painter, 1);
    EXPECT_TRUE(picture.SameAs(blank));
    (void)surface->SetAnimationLock(1);
    // A's component mark is still selected and would be drawn here but for the lock. The call
    // answers 0 all the same, so the pixels are the evidence.
    EXPECT_EQ(surface->OnDrawTracker(*picture.painter), 0);
    EXPECT_TRUE(picture.SameAs(blank));
    (void)surface->SetAnimationLock(0);
}

TEST_F(TrackerScene, InvisibleObjectsFocusDrawsTheMainSelectionGrey)
{
    Select(a);
    surface->SetFocusInvLayout();
    ASSERT_EQ(surface->IsFocusInvLayout(), 1);
    Picture picture(400, 200);
    EXPECT_EQ(surface->OnDrawTracker(*picture.painter), 0);
    // The right-bottom handle is not among those that turn red for an object placed by its left
    // and top, so plain grey is expected here.
    const Cy_Rect r = surface->GetMainTracker()->GetNodeRect(Cy_Tracker::kRightBottom);
    EXPECT_TRUE(picture.Filled(r, Word(128, 128, 128)));
}

}  // namespace Cy_TrackerTest
