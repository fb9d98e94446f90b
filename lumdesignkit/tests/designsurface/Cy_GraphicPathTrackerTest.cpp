// The graphic-path trackers read from the engine's path data and the path
// text printed back, whole and fractional numbers, handles, and the
// markers on the surface.
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathSegment.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_PathData.h"
#include "lumdesignkit/designsurface/Cy_GraphicPathTracker.h"
#include "lumdesignkit/designsurface/Cy_PIDPathText.h"
#include "tests/designsurface/TiAbcSurface.h"

#include <gtest/gtest.h>

#include <string>

namespace Cy_GraphicPathTrackerTest {

// The results of both loading calls are dropped, so text that fails to load shows up only as a
// wrong tracker list in the calling test. The list opens with an origin tracker, which puts the
// first command at index 1.
Cy_GraphicPathTrackerList Read(const char* text)
{
    const Cy_ObjectPtrT<Cy_PathData> data(new Cy_PathData);
    (void)data->Load(Cy_XString(text), Cy_XString(" "));
    Cy_GraphicPathTrackerList trackers;
    (void)LoadPathTrackers(data.Get(), nullptr, trackers);
    return trackers;
}

std::string RoundTrip(const char* text)
{
    return PrintPathText(Read(text)).GetString();
}

TEST(GraphicPathText, AMoveARelativeLineAndAClose)
{
    const Cy_GraphicPathTrackerList trackers = Read("M 10 10 l 20 0 z");
    ASSERT_EQ(trackers.size(), 4u);
    struct Row {
        int kind;
        double x, y;
        int relative;
    };
    // Positions are absolute even for relative commands: "l 20 0" after (10, 10) ends at (30, 10).
    // The close has no point of its own and sits 8 right of and 8 above the last one, at (38, 2).
    const Row rows[] = {{0, 0, 0, 0}, {1, 10, 10, 0}, {2, 30, 10, 1}, {14, 38, 2, 1}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(trackers[i]->GetKind(), rows[i].kind) << i;
        EXPECT_EQ(trackers[i]->GetX(), rows[i].x) << i;
        EXPECT_EQ(trackers[i]->GetY(), rows[i].y) << i;
        if (i > 0)  // the origin is made from values, which are relative
            EXPECT_EQ(trackers[i]->IsRelative(), rows[i].relative) << i;
    }
    // The relative line prints its offset from the point before it again, 30 - 10 = 20. The origin
    // prints nothing, and a space follows the last command too.
    EXPECT_EQ(std::string(PrintPathText(trackers).GetString()), "M 10 10 l 20 0 z ");
}

TEST(GraphicPathText, CommandsPrintBack)
{
    struct Row {
        const char* text;
        const char* printed;
    };
    // The arc is the row whose printed form differs from its input by more than the closing space:
    // commas join its pairs and the angle gets six decimals. That makes the second check below
    // matter most for it, as the reader has to accept this form.
    const Row rows[] = {
        // The first relative command after the origin: absolute numbers, lower case.
        {"m 5 5 l 10 0", "m 5 5 l 10 0 "},
        {"M 0 0 A 10 20 30 0 1 50 50", "M 0 0 A 10,20 30.000000 0,1 50,50 "},
        {"M 0 0 H 40 V 30 L 5 5 Z", "M 0 0 H 40 V 30 L 5 5 Z "},
        {"M 1 2 C 3 4 5 6 7 8", "M 1 2 C 3 4 5 6 7 8 "},
        // Whole numbers stay byte for byte; fractions keep their value.
        {"M 10.5 10.25 L 20 20", "M 10.5 10.25 L 20 20 "},
        {"M 0.1 -2.75 l 0.5 0.5", "M 0.1 -2.75 l 0.5 0.5 "},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RoundTrip(row.text), row.printed) << row.text;
        // Printing what was read is a fixed point.
        EXPECT_EQ(RoundTrip(row.printed), row.printed) << row.text;
    }
}

// An unknown letter is no failure: the tracker initialises, gets kind 13 and prints as empty text.
// Only the missing segment is answered with 0.
TEST(GraphicPathText, ALetterOutsideTheTableIsLeftOut)
{
    Cy_GraphicPathSegment segment;
    segment.SetType('X');
    segment.SetX(5);
    Cy_ObjectPtrT<Cy_GraphicPathTracker> tracker(new Cy_GraphicPathTracker);
    EXPECT_EQ(tracker->InitFromSegment(-1, &segment, nullptr), 1);
    EXPECT_EQ(tracker->GetKind(), 13);
    EXPECT_EQ(tracker->ToPathText(nullptr), "");
    EXPECT_EQ(tracker->InitFromSegment(-1, nullptr, nullptr), 0);
}

// The handles are made outside the list but write through to the line, so the list prints the
// change. Tracker 2 is the line and tracker 1 supplies its start point. The second control point
// is kept relative to that start, 30 - 10 = 20, and moving its handle down by 5 turns the line
// into kind 5.
TEST(GraphicPathText, HandlesOfALineMakeItACurve)
{
    Cy_GraphicPathTrackerList trackers = Read("M 10 10 L 30 10");
    // The list owns the line, so this pointer is good only while the list keeps it.
    Cy_GraphicPathTracker* line = trackers[2].Get();
    const Cy_ObjectPtrT<Cy_GraphicPathTracker> first(line->MakeHandleFor(0, trackers[1].Get()));
    const Cy_ObjectPtrT<Cy_GraphicPathTracker> second(line->MakeHandleFor(1, trackers[1].Get()));
    EXPECT_EQ(first->GetKind(), 7);
    EXPECT_EQ(second->GetKind(), 8);
    EXPECT_EQ(first->GetX(), 10);
    EXPECT_EQ(second->GetX(), 30);  // c2 set to end - start
    EXPECT_EQ(line->GetC2X(), 20);
    EXPECT_EQ(first->ToPathText(line), "");
    second->OffsetTracker(0, 5);
    EXPECT_EQ(line->GetKind(), 5);
    EXPECT_EQ(std::string(PrintPathText(trackers).GetString()), "M 10 10 C 0 0 20 5 30 10 ");
}

struct PathMarkers : TiAbcSurface {};

TEST_F(PathMarkers, MarkersAreThePaintersShapes)
{
    const Cy_Point corner(40, 30);  // A's corner: window (65, 55)
    Cy_GraphicPathTrackerList trackers = Read("M 10 10 L 30 10 z");
    // Both pictures of a comparison have to start from the same opaque white. EXPECT is used
    // because gtest's ASSERT macros return without a value and cannot stand in a lambda that
    // returns the painter.
    const auto make = [](int w, int h) {
        Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter());
        EXPECT_EQ(painter->GetWindowImageBitmap().Init(w, h), 1);
        const Cy_Rect all(0, 0, w, h);
        EXPECT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0), 0);
        return painter;
    };
    // Gives the index of the first differing pixel, or -1 when the pictures agree. An index of
    // 11503 is y = 57, x = 103. The size is fixed here, so both painters must be 200 by 150.
    const auto same = [](Cy_Painter& a, Cy_Painter& b) {
        const uint32_t* pa = a.GetWindowImageBitmap().GetPixels();
        const uint32_t* pb = b.GetWindowImageBitmap().GetPixels();
        for (int i = 0; i < 200 * 150; ++i)
            if (pa[i] != pb[i])
                return i;
        return -1;
    };
    // A handle at form (40 + 30, 30 + 10) = window (95, 65).
    const Cy_ObjectPtrT<Cy_GraphicPathTracker> handle(trackers[2]->MakeHandleFor(1, trackers[1].Get()));
    auto drawn = make(200, 150);
    handle->DrawTrackerMarker(*drawn, surface, corner, 0);
    auto reference = make(200, 150);
    const Cy_Pen dotted(Cy_Colorref(0, 0, 255, 200), CY_PS_DOT);
    // The reference repeats the marker's shapes in order, because later ones cover earlier ones:
    // the line goes under the filled circle and the outlines come last.
    reference->DrawLine(dotted, Cy_Point(95, 65), Cy_Point(95, 65));  // its anchor is its own point
    reference->FillCircle(Cy_Brush(Cy_Colorref(150, 150, 150)), 95, 65, 16);
    reference->DrawCircle(Cy_Pen(Cy_Colorref(100, 100, 100)), 95, 65, 16);
    reference->DrawCircle(dotted, 95, 65, 32);
    EXPECT_EQ(same(*drawn, *reference), -1);

    // The close: a box at window (103, 57) +-4 with a white cross.
    auto close = make(200, 150);
    // The close lies at form (38, 2), and the corner's window position (65, 55) moves it to (103,
    // 57).
    trackers[3]->DrawTrackerMarker(*close, surface, corner, 1);
    auto box = make(200, 150);
    const Cy_Rect at(99, 53, 107, 61);
    box->FillRectangle(Cy_Brush(Cy_Colorref(50, 50, 50)), at);
    box->DrawRectangle(Cy_Pen(Cy_Colorref(0, 0, 0)), at);
    const Cy_Pen white(Cy_Colorref(255, 255, 255));
    box->DrawLine(white, 100, 54, 106, 60);
    box->DrawLine(white, 100, 60, 106, 54);
    EXPECT_EQ(same(*close, *box), -1);
    // The box fill is 50 (0x32) in each channel, so a low byte this high can only come from the
    // white strokes.
    EXPECT_GE(close->GetWindowImageBitmap().GetPixels()[57 * 200 + 103] & 0xFFu, 0xF0u);  // the cross's middle

    // The hit box: the marker grown by 3.
    EXPECT_EQ(trackers[1]->HitTrackerBox(surface, corner, 75 - 7, 65), 1);
    EXPECT_EQ(trackers[1]->HitTrackerBox(surface, corner, 75 - 8, 65), 0);
    EXPECT_EQ(trackers[1]->HitTrackerBox(surface, corner, 75 + 6, 65), 1);
    EXPECT_EQ(trackers[1]->HitTrackerBox(surface, corner, 75 + 7, 65), 0);
}

}  // namespace Cy_GraphicPathTrackerTest
