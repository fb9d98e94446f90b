// The rulers and guide lines on a surface 640 x 480 holding the form
// "abc.jfdl" (400 x 300): where the scales put their ticks and labels in
// both styles, the bands' colours, creating, grabbing, dragging and
// removing guide lines by injected presses, and the guide-line texts.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinMessages.h"
#include "tests/designsurface/TiAbcSurface.h"
#include "tests/designsurface/TiPaintBuffer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace Cy_RulerLayoutTest {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kBand = 0xFFC7C7C7u;     // 199, 199, 199
constexpr uint32_t kOutline = 0xFF87888Au;  // 135, 136, 138
constexpr uint32_t kTick = 0xFF808080u;     // 128, 128, 128
constexpr uint32_t kGuide = 0xFF0000FFu;    // 0, 0, 255

// A back buffer cleared to opaque black that can be written out.
struct Buffer : TiPaintBuffer {
    Buffer(int w, int h) : TiPaintBuffer(w, h) {}
    void Save(const char* name) const
    {
        const std::string png = plat::EncodePng(reinterpret_cast<const uint8_t*>(Pixels()), width, height, width * 4,
                                                plat::PixelOrder::BGRA, false);
        std::ofstream(testing::TempDir() + name, std::ios::binary | std::ios::trunc) << png;
    }
};

struct RulerTest : TiAbcSurface {
    Cy_RulerLayout* ruler = nullptr;
    void SetUp() override
    {
        TiAbcSurface::SetUp();
        ruler = surface->GetRulerLayoutPtr();
        ASSERT_NE(ruler, nullptr);
        ASSERT_EQ(ruler->GetLayoutRect(), Cy_Rect(0, 0, 640, 480));
    }
    void Paint(Buffer& buffer)
    {
        ruler->DrawBack(*buffer.painter);
        ruler->DrawLayout(*buffer.painter);
    }
    void Click(Cy_Point at)
    {
        (void)surface->OnFormLButtonDown(at, 0);
        (void)surface->OnFormLButtonUp(at, 0);
    }
    // The columns of the top band that hold a label glyph: the strip's
    // cells are coloured by digit, never grey. Rows 1-7 lie above every
    // tick (ticks stand on row 14 and end with a half-covered pixel on row
    // 8 or 10).
    static std::set<int> GlyphColumns(const Buffer& buffer)
    {
        std::set<int> columns;
        for (int x = 16; x < buffer.width; ++x)
            for (int y = 1; y < 8; ++y) {
                const uint32_t c = buffer.At(x, y);
                if (c != kBand && c != kTick && c != kOutline && c != kGuide && c != kBlack)
                    columns.insert(x);
            }
        return columns;
    }
    // The columns a label's glyphs cover when DrawTextW draws it at x.
    static std::set<int> LabelColumns(const std::vector<std::pair<int, int>>& labels)
    {
        std::set<int> columns;
        for (const auto& [x, value] : labels) {
            const int digits = int(std::to_string(value).size());
            for (int c = x + 2; c < x + 2 + 5 * digits && c < 640; ++c)
                columns.insert(c);
        }
        return columns;
    }
};

TEST_F(RulerTest, HiddenRulersLeaveTheTopBandToTheSurface)
{
    EXPECT_EQ(ruler->GetStartPos(0), Cy_Point(25, 25));
    surface->ShowRuler(0);
    EXPECT_EQ(ruler->GetStartPos(0), Cy_Point(10, 10));
    EXPECT_EQ(surface->GetZeroPos(), Cy_Point(10, 10));
    Cy_Point onBand(125, 5);
    EXPECT_EQ(ruler->ValidPosOn(onBand), 0);
    Click(onBand);
    EXPECT_EQ(ruler->GetSeparatorCount(0), 0);
    Buffer hidden(640, 480);
    Paint(hidden);
    EXPECT_EQ(hidden.At(100, 5), kBlack);

    surface->ShowRuler(1);
    EXPECT_EQ(surface->GetZeroPos(), Cy_Point(25, 25));
    EXPECT_EQ(ruler->ValidPosOn(onBand), 1);

    ruler->SetScrollPos(0, -5);
    ruler->SetScrollPos(1, -1);
    EXPECT_EQ(ruler->GetScrollPos(0), 0);
    EXPECT_EQ(ruler->GetScrollPos(1), 0);
}

TEST_F(RulerTest, PixelLabelsFollowTheZoom)
{
    struct Row {
        int percent;
        std::vector<std::pair<int, int>> labels;  // window x, value
    };
    std::vector<std::pair<int, int>> full, reduced;
    for (int v = 0; 25 + v < 640; v += 50)
        full.emplace_back(25 + v, v);
    for (int v = 0; 25 + v * 4 / 10 < 640; v += 100)
        reduced.emplace_back(25 + v * 4 / 10, v);
    const Row rows[] = {{100, full}, {40, reduced}, {25, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.percent);
        surface->SetZoom(row.percent);
        Buffer buffer(640, 480);
        Paint(buffer);
        EXPECT_EQ(GlyphColumns(buffer), LabelColumns(row.labels));
        // Each label's glyphs are the ones DrawTextW draws at (x + 2, d - 11).
        for (const auto& [x, value] : row.labels) {
            Buffer alone(640, 480);
            Cy_Point at(x + 2, 14 - 11);
            (void)Cy_PIDFormBase::DrawTextW(*alone.painter, at, Cy_XString::FromInteger(value), 0, 5, 7, nullptr);
            const int digits = int(std::to_string(value).size());
            for (int px = x + 2; px < std::min(640, x + 2 + 5 * digits); ++px)
                for (int py = 3; py < 8; ++py)
                    ASSERT_EQ(buffer.At(px, py), alone.At(px, py)) << value << " at " << px << "," << py;
        }
        if (row.percent == 100)
            buffer.Save("ruler_pixel_100.png");
    }
}

TEST_F(RulerTest, BandsAreGreyWithTheOutlineOnTheirInnerEdges)
{
    Buffer buffer(640, 480);
    Paint(buffer);
    // Away from ticks (rows 8-14) and labels (rows 3-9): the band's grey,
    // also over the outer edges (the outer corner pixel aside).
    for (int x = 1; x < 640; ++x)
        for (int y : {0, 1, 2})
            ASSERT_EQ(buffer.At(x, y), kBand) << x << "," << y;
    for (int y = 1; y < 480; ++y)
        for (int x : {0, 1, 2})
            ASSERT_EQ(buffer.At(x, y), kBand) << x << "," << y;
    // The inner edges: below the top band, right of the left band.
    for (int x = 16; x < 639; ++x)
        ASSERT_EQ(buffer.At(x, 15), kOutline) << x;
    for (int y = 16; y < 479; ++y)
        ASSERT_EQ(buffer.At(15, y), kOutline) << y;
    // The content stays unpainted.
    EXPECT_EQ(buffer.At(16, 16), kBlack);
    EXPECT_EQ(buffer.At(300, 200), kBlack);
}

TEST_F(RulerTest, PercentTicksFollowTheRootsWidth)
{
    ruler->SetRulerStyle(CYPIDMEASURE_PERCENT);
    // The tick columns of the top band: long ticks cover row 9 whole,
    // short ones row 11 only.
    const auto ticks = [&](int& firstLong, int& firstShort, std::set<int>& longs, std::set<int>& shorts) {
        Buffer buffer(640, 480);
        Paint(buffer);
        for (int x = 16; x < 638; ++x) {
            if (buffer.At(x, 9) == kTick)
                longs.insert(x);
            else if (buffer.At(x, 11) == kTick)
                shorts.insert(x);
        }
        firstLong = longs.empty() ? -1 : *longs.begin();
        firstShort = shorts.empty() ? -1 : *shorts.begin();
        return GlyphColumns(buffer);
    };
    int firstLong = 0, firstShort = 0;
    std::set<int> longs, shorts;
    // 400 pixels: 5 % ticks every 20 pixels, long every 10 %, labels every 20 %.
    const std::set<int> glyphs = ticks(firstLong, firstShort, longs, shorts);
    std::set<int> wantLong, wantShort;
    std::vector<std::pair<int, int>> labels;
    for (int v = 0; 25 + v * 4 <= 638; v += 5) {
        (v % 10 ? wantShort : wantLong).insert(25 + v * 4);
        if (v % 20 == 0)
            labels.emplace_back(25 + v * 4, v);
    }
    EXPECT_EQ(longs, wantLong);
    EXPECT_EQ(shorts, wantShort);
    EXPECT_EQ(glyphs, LabelColumns(labels));

    // 100 pixels: ticks every 5 pixels, labels every 50 %.
    Cy_PIDFormBase::MovePosition(surface, Cy_Rect(0, 0, 100, 300));
    longs.clear();
    shorts.clear();
    const std::set<int> narrow = ticks(firstLong, firstShort, longs, shorts);
    wantLong.clear();
    wantShort.clear();
    labels.clear();
    for (int v = 0; 25 + v <= 638; v += 5) {
        (v % 10 ? wantShort : wantLong).insert(25 + v);
        if (v % 50 == 0)
            labels.emplace_back(25 + v, v);
    }
    EXPECT_EQ(longs, wantLong);
    EXPECT_EQ(shorts, wantShort);
    EXPECT_EQ(narrow, LabelColumns(labels));
}

TEST_F(RulerTest, AClickOnABandAddsALineThatIsDrawnAtItsPlace)
{
    Click(Cy_Point(125, 5));
    ASSERT_EQ(ruler->GetSeparatorCount(0), 1);
    EXPECT_EQ(ruler->GetSeparatorPos(0, 0), 100);
    EXPECT_EQ(ruler->GetDraggedSeparator(), nullptr);
    Click(Cy_Point(5, 65));
    ASSERT_EQ(ruler->GetSeparatorCount(1), 1);
    EXPECT_EQ(ruler->GetSeparatorPos(0, 1), 40);

    Buffer buffer(640, 480);
    Paint(buffer);
    buffer.Save("ruler_guides.png");
    // Vertical line at x 125: marker on the band, the line below it.
    EXPECT_EQ(buffer.At(125, 3), 0xFFF0F1F3u);  // the marker's inside
    EXPECT_EQ(buffer.At(121, 1), kTick);        // its outline
    EXPECT_EQ(buffer.At(125, 10), kGuide);
    EXPECT_EQ(buffer.At(124, 10), kBand);
    // Across the content at half opacity over the black.
    EXPECT_NE(buffer.At(125, 200), kBlack);
    EXPECT_EQ(buffer.At(126, 200), kBlack);
    // Horizontal line at y 65.
    EXPECT_EQ(buffer.At(10, 65), kGuide);
    EXPECT_NE(buffer.At(300, 65), kBlack);
    EXPECT_EQ(buffer.At(300, 66), kBlack);
    EXPECT_EQ(surface->GetGuideLine(0), Cy_XString("100"));
    EXPECT_EQ(surface->GetGuideLine(1), Cy_XString("40"));
}

TEST_F(RulerTest, LinesOutsideTheFormOrTheFrameGoOnRelease)
{
    // Left of the form's origin: form x -5, removed by the release.
    (void)surface->OnFormLButtonDown(Cy_Point(20, 5), 0);
    ASSERT_EQ(ruler->GetSeparatorCount(0), 1);
    EXPECT_EQ(ruler->GetSeparatorPos(0, 0), -5);
    (void)surface->OnFormLButtonUp(Cy_Point(20, 5), 0);
    EXPECT_EQ(ruler->GetSeparatorCount(0), 0);

    // Dragged off the frame: -100 and not drawn; released there: gone.
    (void)surface->OnFormLButtonDown(Cy_Point(125, 5), 0);
    (void)surface->OnFormMouseMove(Cy_Point(700, 5), MK_LBUTTON);
    EXPECT_EQ(ruler->GetSeparatorPos(0, 0), -100);
    Buffer off(640, 480);
    Paint(off);
    for (int y = 16; y < 480; ++y)
        ASSERT_EQ(off.At(25, y) == kBlack || off.At(25, y) == kOutline, true) << y;
    (void)surface->OnFormLButtonUp(Cy_Point(700, 5), 0);
    EXPECT_EQ(ruler->GetSeparatorCount(0), 0);

    // Off and back in before the release: kept where released, even off
    // the band.
    (void)surface->OnFormLButtonDown(Cy_Point(125, 5), 0);
    (void)surface->OnFormMouseMove(Cy_Point(700, 5), MK_LBUTTON);
    (void)surface->OnFormMouseMove(Cy_Point(225, 300), MK_LBUTTON);
    (void)surface->OnFormLButtonUp(Cy_Point(225, 300), 0);
    ASSERT_EQ(ruler->GetSeparatorCount(0), 1);
    EXPECT_EQ(ruler->GetSeparatorPos(0, 0), 200);
}

TEST_F(RulerTest, APressNearALineGrabsItWithinFourFormPixels)
{
    surface->SetZoom(200);
    ASSERT_EQ(ruler->AddSeparator(100, 0), 0);  // drawn at 25 + 200
    struct Row {
        int x;
        int grabs;
    };
    const Row rows[] = {{216, 0}, {217, 1}, {225, 1}, {234, 1}, {235, 0}};
    for (const Row& row : rows) {
        Cy_Point at(row.x, 7);
        EXPECT_EQ(ruler->HitTestSeparator(at) != nullptr, row.grabs == 1) << row.x;
        ruler->OnLButtonDown(at);
        EXPECT_EQ(ruler->GetSeparatorCount(0), row.grabs ? 1 : 2) << row.x;
        ruler->OnLButtonUp(at);
        if (!row.grabs)
            (void)ruler->DeleteSeparator(1, 0);
        ASSERT_EQ(ruler->GetSeparatorCount(0), 1);
    }
    // The corner box never grabs nor adds.
    Cy_Point corner(5, 5);
    ruler->OnLButtonDown(corner);
    EXPECT_EQ(ruler->GetSeparatorCount(0) + ruler->GetSeparatorCount(1), 1);
    // A double click on the marker removes the line.
    Cy_Point marker(225, 3);
    ruler->OnLButtonDblClk(marker);
    EXPECT_EQ(ruler->GetSeparatorCount(0), 0);
}

TEST_F(RulerTest, GuideLineTexts)
{
    EXPECT_EQ(surface->GetGuideLine(1), Cy_XString(""));
    for (const int at : {120, 40, 300})
        (void)ruler->AddSeparator(at, 1);
    EXPECT_EQ(surface->GetGuideLine(1), Cy_XString("120 40 300"));
    EXPECT_EQ(surface->GetGuideLine(0), Cy_XString(""));

    struct Row {
        const char* text;
        std::vector<int> lines;
    };
    const Row rows[] = {
        {"5  6", {5, 6}},     {" 5", {5}},     {"", {}},         {"100", {100}},
        {"0x10", {16}},       {"010", {8}},    {"ab", {0}},      {"-7 12", {-7, 12}},
        {"5  6 7", {5, 6}},   {"1 2 3", {1, 2, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        (void)ruler->DeleteAllSeparator();
        EXPECT_EQ(surface->SetGuideLine(Cy_XString(row.text), 0), 1);
        std::vector<int> got;
        for (int i = 0; i < ruler->GetSeparatorCount(0); ++i)
            got.push_back(ruler->GetSeparatorPos(i, 0));
        EXPECT_EQ(got, row.lines);
    }
    // Lines are appended: the same text twice gives two lines.
    (void)ruler->DeleteAllSeparator();
    (void)surface->SetGuideLine(Cy_XString("100"), 0);
    (void)surface->SetGuideLine(Cy_XString("100"), 0);
    EXPECT_EQ(surface->GetGuideLine(0), Cy_XString("100 100"));
    EXPECT_EQ(ruler->GetSeparatorPos(2, 0), -1);
    EXPECT_EQ(ruler->DeleteSeparator(5, 0), 0);
    EXPECT_EQ(ruler->GetSeparatorCount(0), 2);

    // A text of more lines than one call takes stops at the bound.
    (void)ruler->DeleteAllSeparator();
    std::string many;
    for (int i = 0; i < Cy_PIDFormBase::kMaxGuideLinesPerText + 10; ++i)
        many += (i ? " " : "") + std::to_string(i);
    EXPECT_EQ(surface->SetGuideLine(Cy_XString(many.c_str()), 0), 0);
    EXPECT_EQ(ruler->GetSeparatorCount(0), Cy_PIDFormBase::kMaxGuideLinesPerText);
}

// The top band is (14, 0, 640, 15), the left one (0, 14, 15, 480): the
// mouse marks a band only while the mouse lies in its range, and only with
// the mouse-position switch on.
TEST_F(RulerTest, TheMouseIsMarkedOnTheBandsItsPositionCrosses)
{
    struct Row {
        Cy_Point mouse;
        int showSwitch;
        bool top, left;
    };
    const Row rows[] = {
        {{100, 200}, 1, true, true}, {{100, 479}, 1, true, true}, {{300, 5}, 1, true, true},
        {{5, 5}, 1, true, true},     {{14, 14}, 1, true, true},   {{100, 200}, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.mouse.x << "," << row.mouse.y << " switch " << row.showSwitch);
        surface->ShowRuler_MousePosition(row.showSwitch);
        ruler->OnMouseMove(row.mouse);
        Buffer buffer(640, 480);
        ruler->DrawFront(*buffer.painter);
        const bool onTop = row.mouse.x >= 14, onLeft = row.mouse.y >= 14;
        EXPECT_EQ(buffer.At(row.mouse.x, 7) == kTick, row.top && onTop);
        EXPECT_EQ(buffer.At(7, row.mouse.y) == kTick, row.left && onLeft);
        // Only the bands are marked, never the content below them.
        EXPECT_EQ(buffer.At(std::max(row.mouse.x, 20), 100), kBlack);
        EXPECT_EQ(buffer.At(100, std::max(row.mouse.y, 20)), kBlack);
    }
    // Outside both ranges nothing is drawn.
    surface->ShowRuler_MousePosition(1);
    ruler->OnMouseMove(Cy_Point(5, 5));
    Buffer outside(640, 480);
    ruler->DrawFront(*outside.painter);
    for (int x = 0; x < 640; ++x)
        ASSERT_EQ(outside.At(x, 7), kBlack) << x;
    for (int y = 0; y < 480; ++y)
        ASSERT_EQ(outside.At(7, y), kBlack) << y;
}

// Scrolled content is marked by an open chevron before the scale: on the
// top band through (23, 8), (20, 11), (23, 14), on the left band through
// (8, 23), (11, 20), (14, 23); none while nothing is scrolled away.
TEST_F(RulerTest, AChevronMarksContentScrolledAway)
{
    struct Row {
        int percent;
        _CYPIDMEASURETYPE style;
        int hscroll, vscroll;
    };
    const Row rows[] = {
        {100, CYPIDMEASURE_PIXEL, 0, 0},     {100, CYPIDMEASURE_PIXEL, 100, 0},
        {100, CYPIDMEASURE_PIXEL, 0, 60},    {200, CYPIDMEASURE_PIXEL, 3, 3},
        {100, CYPIDMEASURE_PERCENT, 0, 0},   {100, CYPIDMEASURE_PERCENT, 120, 90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.percent << "% style " << int(row.style) << " scroll " << row.hscroll
                                        << "," << row.vscroll);
        surface->SetZoom(row.percent);
        ruler->SetRulerStyle(row.style);
        ruler->SetScrollPos(0, row.hscroll);
        ruler->SetScrollPos(1, row.vscroll);
        Buffer buffer(640, 480);
        Paint(buffer);
        const bool top = row.hscroll > 0, left = row.vscroll > 0;
        // The stroke is smoothed: its arms and tip are inked well below the
        // band's grey, and the closing side (the column or row across from
        // the tip) stays the band's grey.
        const auto inked = [&buffer](int x, int y) { return (buffer.At(x, y) & 0xFF) < 0xA0; };
        for (const Cy_Point& at : {Cy_Point(22, 9), Cy_Point(21, 10), Cy_Point(20, 11), Cy_Point(21, 12), Cy_Point(22, 13)})
            EXPECT_EQ(inked(at.x, at.y), top) << at.x << "," << at.y;
        EXPECT_EQ(buffer.At(23, 11), kBand);
        for (const Cy_Point& at : {Cy_Point(9, 22), Cy_Point(10, 21), Cy_Point(11, 20), Cy_Point(12, 21), Cy_Point(13, 22)})
            EXPECT_EQ(inked(at.x, at.y), left) << at.x << "," << at.y;
        EXPECT_EQ(buffer.At(11, 23), kBand);
    }
}

TEST_F(RulerTest, RightPressAsksTheHostForTheRulerMenu)
{
    Cy_Point at(200, 5);
    ruler->OnRButtonDown(at);
    EXPECT_EQ(surface->Calls("OnPopupMenu"), std::vector<std::string>{"OnPopupMenu 2 1"});
}

}  // namespace Cy_RulerLayoutTest
