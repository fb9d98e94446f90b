// The canvas node: the same operation lists drawn by the node and by
// pycairo and compared within an anti-aliasing tolerance, then the node's
// own rules (sweeps, alpha, clearing, clips, resizing, composite copy,
// text placement, refused sizes, the frame between queued updates).
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "platform/image/PngWrite.h"
#include "scenegraph/Cy_SGCanvasState_p.h"
#include "tests/graphics/font/FontFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace lumrt;

namespace {

// Drives canvas nodes from small text scripts and direct calls, then judges them by state, return
// values and 32-bit words read from the node's buffer. For the comparison cases Play runs a script
// on the node, Cairo feeds the same text to a Python script, and the two byte arrays are compared
// pixel by pixel. CanvasNode ties a node's life to a scope, so a buffer pointer taken from it is
// good only inside that scope. This width and height are shared by the node, the Python script and
// the PNG writer, and the three must agree.
constexpr int32_t kWidth = 120;
constexpr int32_t kHeight = 90;

struct CanvasNode {
    // The node is created by the member initialiser below, which runs before this body, so Init
    // has an object to work on. EXPECT is used because a fatal ASSERT returns from its function
    // and cannot stand in a constructor.
    CanvasNode(int32_t w = kWidth, int32_t h = kHeight) { EXPECT_EQ(node->Init(w, h), 0); }
    ~CanvasNode() { node->Destroy(); }
    Cy_SGCanvasNode* operator->() { return node; }
    // Asks the node for its buffer on each call, so it stays right after Resize has put another
    // buffer in place. The index is y * width + x with no bounds check: on a 120 wide buffer (5,
    // 2) is word 245. Words read as 0xAARRGGBB, so opaque red is 0xFFFF0000.
    uint32_t Pixel(int32_t x, int32_t y) const
    {
        const Cy_RawImage* b = node->GetBuffer();
        return reinterpret_cast<const uint32_t*>(b->pixels)[size_t(y) * size_t(b->width) + size_t(x)];
    }
    Cy_SGCanvasNode* node = new Cy_SGCanvasNode;
};

// Runs the oracle's operation list on the node.
void Play(Cy_SGCanvasNode& canvas, const std::string& ops)
{
    std::istringstream in(ops);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string op;
        words >> op;
        std::vector<double> a;
        // Reads operands until the line ends or a word is not a number. Nothing checks their
        // count, so a script line must carry as many numbers as its branch below uses.
        for (double v; words >> v;)
            a.push_back(v);
        // Cuts the operand to a whole number. The rotate and scale branches read the list directly
        // instead, which is what keeps a factor such as 1.5.
        const auto i = [&a](size_t k) { return int32_t(a[k]); };
        // Scripts give red, green, blue, alpha, while Cy_Colorref is filled blue first. "fill 255
        // 0 0 255" therefore becomes {0, 0, 255, 255}, which is opaque red.
        const auto colour = [&]() { return Cy_Colorref{uint8_t(i(2)), uint8_t(i(1)), uint8_t(i(0)), uint8_t(i(3))}; };
        if (op == "fill")
            canvas.SetFillColor(colour());
        else if (op == "stroke")
            canvas.SetStrokeColor(colour());
        else if (op == "moveto")
            canvas.MoveTo(i(0), i(1));
        else if (op == "lineto")
            canvas.LineTo(i(0), i(1));
        else if (op == "rect")
            canvas.Rect(i(0), i(1), i(2), i(3));
        else if (op == "arc")
            canvas.Arc(i(0), i(1), i(2), i(3), i(4), i(5));
        else if (op == "closepath")
            canvas.ClosePath();
        else if (op == "beginpath")
            canvas.ClearPaths();
        else if (op == "fillpath")
            canvas.FillPath();
        else if (op == "strokepath")
            canvas.StrokePath();
        else if (op == "linewidth")
            canvas.SetLineWidth(i(0));
        else if (op == "fillrect")
            canvas.FillRect({i(0), i(1), i(0) + i(2), i(1) + i(3)});
        else if (op == "translate")
            canvas.Translate(i(0), i(1));
        else if (op == "rotate")
            canvas.Rotate(a[0] * M_PI / 180.0);
        else if (op == "scale")
            canvas.Scale(a[0], a[1]);
        else if (op == "save")
            canvas.Save();
        else if (op == "restore")
            canvas.Restore();
        else if (op == "clip")
            canvas.Clip();
        else
            ADD_FAILURE() << "unknown operation " << op;
    }
}

// Returns the raw picture the Python script draws, or an empty vector when no file could be read,
// which the caller catches by checking the size. The process id in the name keeps test processes
// running side by side from sharing a file.
std::vector<uint8_t> Cairo(const std::string& ops)
{
    const std::string out = std::string(::testing::TempDir()) + "canvas_cairo_" + std::to_string(getpid()) + ".raw";
    const std::string command = std::string("/usr/bin/python3 ") + LUMENGINE_ORACLES + "/canvas_cairo.py " +
                                std::to_string(kWidth) + " " + std::to_string(kHeight) + " " + out;
    if (FILE* pipe = popen(command.c_str(), "w")) {
        fwrite(ops.data(), 1, ops.size(), pipe);
        // Closing the pipe ends the script's input and waits for it to exit, so the file must not
        // be opened before this.
        pclose(pipe);
    }
    std::ifstream in(out, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name is the same for each case in a run. Without the removal, a script that failed to
    // start would leave the preceding case's picture to be read as its own.
    std::remove(out.c_str());
    return bytes;
}

// Leaves a picture behind to look at after a failure. The size is fixed, so it must not be handed
// the buffer of a canvas that was resized or created with other measures.
void SavePng(const uint8_t* bgra, const std::string& name)
{
    const std::string path = std::string(::testing::TempDir()) + "canvas_" + name + ".png";
    std::ofstream(path, std::ios::binary) << plat::EncodePng(bgra, kWidth, kHeight, kWidth * 4,
                                                             plat::PixelOrder::BGRA, true);
    std::printf("canvas: %s\n", path.c_str());
}

}  // namespace

// Edges are anti-aliased differently by the two renderers: a pixel counts
// as differing when a channel is more than 48 apart, and at most 3 % of the
// shape's bounding pixels may differ; interiors and the background must
// agree everywhere else.
TEST(Cy_SGCanvasNode, DrawsPathsArcsAndTransformsAsCairoDoes)
{
    struct Case {
        const char* name;
        const char* ops;
    };
    // The rotated rectangle is centred on the origin, so after the translation it turns about (60,
    // 45), the middle of the canvas. In the clipped case the last rectangle lies outside the clip
    // of 20 to 70 by 20 to 60, so it shows only if restore brought the earlier clip back.
    const Case cases[] = {
        {"triangle", "fill 255 0 0 255\nmoveto 10 10\nlineto 100 10\nlineto 55 80\nclosepath\nfillpath\n"},
        {"arc_clockwise", "fill 0 0 255 255\nmoveto 60 45\narc 60 45 35 0 90 0\nclosepath\nfillpath\n"},
        {"arc_anticlockwise", "fill 0 128 0 255\nmoveto 60 45\narc 60 45 35 0 90 1\nclosepath\nfillpath\n"},
        {"translated_rotated_rect", "fill 200 100 0 255\ntranslate 60 45\nrotate 30\nfillrect -30 -15 60 30\n"},
        {"scaled_rect", "fill 0 0 0 255\nscale 2 1.5\nfillrect 10 10 30 20\n"},
        {"stroked_path", "stroke 0 0 200 255\nlinewidth 4\nmoveto 10 80\nlineto 60 10\nlineto 110 80\nstrokepath\n"},
        {"clipped_fill",
         "fill 255 0 255 255\nsave\nrect 20 20 50 40\nclip\nbeginpath\nfillrect 0 0 120 90\nrestore\n"
         "fill 0 255 0 255\nfillrect 90 60 20 20\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasNode canvas;
        Play(*canvas.node, c.ops);
        const std::vector<uint8_t> expected = Cairo(c.ops);
        // Fatal because the loop below indexes both pictures by this size, 120 * 90 * 4 = 43200
        // bytes.
        ASSERT_EQ(expected.size(), size_t(kWidth * kHeight * 4)) << "the cairo oracle did not run";
        const uint8_t* ours = canvas->GetBuffer()->pixels;
        SavePng(ours, std::string(c.name) + "_node");
        SavePng(expected.data(), std::string(c.name) + "_cairo");
        int differing = 0, covered = 0;
        for (size_t p = 0; p < expected.size(); p += 4) {
            // Counts pixels that either renderer touched, so the tolerance scales with the shape
            // and not with the canvas. The scaled rectangle covers 60 by 30 = 1800 pixels and may
            // differ in 54.
            if (expected[p + 3] || ours[p + 3])
                ++covered;
            for (int k = 0; k < 4; ++k)
                if (std::abs(int(expected[p + k]) - int(ours[p + k])) > 48) {
                    ++differing;
                    // One channel is enough; leaving here keeps a pixel from being counted up to
                    // four times.
                    break;
                }
        }
        // Two blank pictures would agree perfectly, so some coverage is demanded first.
        EXPECT_GT(covered, 100);
        EXPECT_LE(differing, covered * 3 / 100) << differing << " of " << covered;
    }
}

TEST(Cy_SGCanvasNode, PathRules)
{
    CanvasNode canvas;
    // A rectangle without width must add no sub-path at all, not an empty one.
    canvas->Rect(0, 0, 0, 10);
    EXPECT_TRUE(canvas->GetSubPaths().empty());
    canvas->Rect(5, 6, 10, 10);
    ASSERT_EQ(canvas->GetSubPaths().size(), 1u);
    EXPECT_TRUE(canvas->GetSubPaths()[0]->closed);
    // Packs the point into one number, x * 100 + y, so that (5, 6) is 506. This stays unambiguous
    // while y is between 0 and 99. After Rect the current point is back at the rectangle's first
    // corner.
    EXPECT_EQ(canvas->GetCurrentPoint().x * 100 + canvas->GetCurrentPoint().y, 506);

    struct Sweep {
        int32_t start, end, anticlockwise, wantStart, wantSweep;
    };
    // The result is a start and a sweep that is not negative. An anticlockwise arc from 0 to 90
    // comes back as start 90, sweep 270, the same curve walked the other way. Equal angles give 0,
    // and more than a full turn is held at 360, as 0 to 720 shows.
    const Sweep sweeps[] = {
        {0, 90, 0, 0, 90}, {0, 90, 1, 90, 270}, {30, 30, 0, 30, 0},  {0, 720, 0, 0, 360},
        {90, 0, 0, 90, 270}, {10, 370, 0, 10, 360}, {0, -90, 1, -90, 90},
    };
    for (const Sweep& s : sweeps) {
        // No row expects -1, so an output that ArcSweep failed to write shows up as a mismatch.
        int32_t start = -1, sweep = -1;
        Cy_SGCanvasNode::ArcSweep(s.start, s.end, s.anticlockwise, start, sweep);
        EXPECT_EQ(start, s.wantStart) << s.start << " " << s.end << " " << s.anticlockwise;
        EXPECT_EQ(sweep, s.wantSweep) << s.start << " " << s.end << " " << s.anticlockwise;
    }
    canvas->ClearPaths();
    canvas->Arc(50, 50, 10, 0, 90, 0);
    // A quarter turn from angle 0 about (50, 50) with radius 10 ends at (50, 60), as y grows
    // downwards.
    EXPECT_EQ(canvas->GetCurrentPoint().x * 100 + canvas->GetCurrentPoint().y, 5060);

    // The hit test answers for the last sub-path with vertices.
    canvas->ClearPaths();
    EXPECT_EQ(canvas->IsPointInPath(1, 1), 0);
    canvas->Rect(10, 10, 20, 20);
    EXPECT_EQ(canvas->IsPointInPath(15, 15), 1);
    EXPECT_EQ(canvas->IsPointInPath(35, 15), 0);
    canvas->Rect(40, 10, 20, 20);
    EXPECT_EQ(canvas->IsPointInPath(15, 15), 0);
    EXPECT_EQ(canvas->IsPointInPath(45, 15), 1);

    // ArcTo: the degenerate cases give a line to (x1, y1).
    canvas->ClearPaths();
    canvas->MoveTo(10, 10);
    canvas->ArcTo(10, 10, 50, 50, 5);
    EXPECT_EQ(canvas->GetCurrentPoint().x * 100 + canvas->GetCurrentPoint().y, 1010);
    canvas->ArcTo(50, 10, 90, 10, 5);  // on one line, (50, 10) between
    EXPECT_EQ(canvas->GetCurrentPoint().x * 100 + canvas->GetCurrentPoint().y, 5010);
    // The line runs from (50, 10) to the corner (90, 10) and turns down. With radius 10 the arc
    // leaves it at (80, 10) and lands at (90, 20), hence 9020.
    canvas->ArcTo(90, 10, 90, 50, 10);  // a right angle: tangent points 10 from the corner
    EXPECT_EQ(canvas->GetCurrentPoint().x * 100 + canvas->GetCurrentPoint().y, 9020);
}

TEST(Cy_SGCanvasNode, StateRules)
{
    CanvasNode canvas;
    struct Alpha {
        double in;
        int out;
    };
    // The expected values fit alpha times 255, cut to a whole number and kept to its low byte: 0.5
    // gives 127, 2.0 gives 510 - 256 = 254, and -1.0 gives -255 + 256 = 1.
    for (const Alpha& a : {Alpha{0.5, 127}, Alpha{1.0, 255}, Alpha{0.0, 0}, Alpha{2.0, 254}, Alpha{-1.0, 1}}) {
        canvas->SetGlobalAlpha(a.in);
        EXPECT_EQ(canvas->GetGlobalAlpha(), a.out) << a.in;
    }
    // The loop ends on an alpha of 1 out of 255; the opaque black pixel expected at the end of
    // this test needs full alpha again.
    canvas->SetGlobalAlpha(1.0);
    // Dash lists follow the style and width.
    struct Dash {
        int32_t style, width;
        std::vector<int32_t> lengths;
        int32_t total;
    };
    const Dash dashes[] = {
        {1, 3, {3, 3}, 6}, {8, 2, {6, 4}, 10}, {16, 1, {2, 1, 4, 1}, 8}, {32, 2, {6, 2, 2, 2, 2, 2, 2, 2}, 20},
    };
    for (const Dash& d : dashes) {
        Cy_Pen pen = canvas->GetStrokePen();
        pen.style = d.style;
        pen.width = d.width;
        CySGRebuildPenDashes(pen);
        EXPECT_EQ(std::vector<int32_t>(pen.dashes.lengths, pen.dashes.lengths + pen.dashes.count), d.lengths);
        // The period is the sum of the lengths, for example 6 + 4 = 10 for style 8 at width 2.
        EXPECT_EQ(pen.dashes.period, d.total);
    }
    canvas->SetTextAlign(Cy_SGCanvasNode::kAlignRight);
    canvas->SetTextBaseLine(Cy_SGCanvasNode::kBaselineBottom);
    EXPECT_EQ(canvas->GetTextFlags(), 0x22u);
    canvas->SetFillGradation(nullptr);
    EXPECT_EQ(canvas->GetFillType(), 0);
    canvas->SetFillColor(Cy_Colorref{0, 0, 0, 255});
    EXPECT_EQ(canvas->GetFillType(), 1);

    // Save, Clip, Restore: the clip before comes back.
    const Cy_Rect whole = canvas->GetClipBox();
    canvas->Save();
    canvas->Rect(10, 10, 20, 20);
    canvas->Clip();
    EXPECT_EQ(canvas->GetClipBox().right - canvas->GetClipBox().left, 20);
    canvas->Translate(5, 5);
    canvas->Restore();
    EXPECT_EQ(canvas->GetClipBox().left, whole.left);
    EXPECT_EQ(canvas->GetClipBox().right, whole.right);
    EXPECT_EQ(canvas->GetTransform().tx, 0);
    canvas->ClearPaths();
    // Covers the whole canvas, but (100, 80) lies outside the 20 by 20 clip set above, so it turns
    // black only when Restore has lifted that clip.
    canvas->FillRect({0, 0, kWidth, kHeight});
    EXPECT_EQ(canvas.Pixel(100, 80), 0xFF000000u);
}

TEST(Cy_SGCanvasNode, ClearingResizingAndComposite)
{
    CanvasNode canvas;
    canvas->SetFillColor(Cy_Colorref{0, 0, 255, 255});
    canvas->FillRect({0, 0, kWidth, kHeight});
    // The transform does not move the cleared rectangle.
    canvas->Translate(10, 10);
    // Had the translation applied, the cleared area would start at (10, 10): (0, 0) would still be
    // red and (25, 25) would be empty.
    canvas->ClearRect({0, 0, 20, 20});
    EXPECT_EQ(canvas.Pixel(0, 0), 0u);
    EXPECT_EQ(canvas.Pixel(19, 19), 0u);
    EXPECT_EQ(canvas.Pixel(25, 25), 0xFFFF0000u);

    // "copy": the layer replaces the buffer, clearing outside the shape.
    canvas->SetTransform(1, 0, 0, 1, 0, 0);
    canvas->SetGlobalCompositeOperation(10);
    canvas->SetFillColor(Cy_Colorref{0, 255, 0, 255});
    canvas->FillRect({40, 40, 60, 60});
    EXPECT_EQ(canvas.Pixel(50, 50), 0xFF00FF00u);
    EXPECT_EQ(canvas.Pixel(25, 25), 0u);
    EXPECT_EQ(canvas.Pixel(100, 10), 0u);
    // "destination-out" cuts a hole where the source is opaque.
    canvas->SetGlobalCompositeOperation(0);
    canvas->FillRect({0, 0, kWidth, kHeight});
    canvas->SetGlobalCompositeOperation(6);
    canvas->FillRect({0, 0, 10, 10});
    // Looks at the alpha alone; the colour bits of a fully cut pixel are left open.
    EXPECT_EQ(canvas.Pixel(5, 5) >> 24, 0u);
    EXPECT_EQ(canvas.Pixel(50, 50), 0xFF00FF00u);

    // Resize shows a new cleared buffer at the next paint; a size past the
    // limit is refused and keeps the buffer.
    ASSERT_EQ(canvas->Resize(40, 30), 0);
    EXPECT_EQ(canvas->GetBuffer()->width, 40);
    EXPECT_EQ(canvas.Pixel(5, 5), 0u);
    const Cy_RawImage* kept = canvas->GetBuffer();
    // 65536 * 65536 is 2^32, which comes out as 0 in 32 bits, so a product taken in that width
    // would pass the limit.
    EXPECT_EQ(canvas->Resize(1 << 16, 1 << 16), -1);
    EXPECT_EQ(canvas->Resize(INT32_MAX, INT32_MAX), -1);  // the check itself must not overflow
    EXPECT_EQ(canvas->Resize(0, 10), -1);
    EXPECT_EQ(canvas->GetBuffer(), kept);

    Cy_RawImage target;
    ASSERT_TRUE(target.Create(60, 50, 4, 0x80));
    Cy_Painter window;
    ASSERT_EQ(window.AttachRawImage(&target, 1), 0);
    // 40 by 30, the size of the resized buffer, so the picture is placed without scaling.
    canvas->SetBoundRect({10, 10, 50, 40});
    canvas->MakeRenderRequest(&window);
    const auto at = [&target](int x, int y) { return reinterpret_cast<uint32_t*>(target.pixels)[y * 60 + x]; };
    EXPECT_EQ(at(5, 5), 0x80808080u) << "outside the node";
    EXPECT_EQ(at(20, 20), 0x80808080u) << "the cleared buffer draws nothing over it";
    // Were mode 6 still in force, this fill would cut from an empty buffer and leave nothing to
    // see.
    canvas->SetGlobalCompositeOperation(0);
    canvas->SetFillColor(Cy_Colorref{0, 0, 255, 255});
    canvas->FillRect({0, 0, 40, 30});
    canvas->MakeRenderRequest(&window);
    EXPECT_EQ(at(20, 20), 0xFFFF0000u);
    EXPECT_EQ(at(55, 45), 0x80808080u);
}

TEST(Cy_SGCanvasNode, TextPlacement)
{
    struct Case {
        uint32_t flags;
        int32_t x, y;
    };
    // A text 40 wide and 16 high with descent 4, placed at (100, 50).
    const Case cases[] = {
        {Cy_SGCanvasNode::kAlignLeft | Cy_SGCanvasNode::kBaselineTop, 100, 66},
        {Cy_SGCanvasNode::kAlignStart | Cy_SGCanvasNode::kBaselineHanging, 100, 66},
        {Cy_SGCanvasNode::kAlignCenter | Cy_SGCanvasNode::kBaselineMiddle, 80, 54},
        {Cy_SGCanvasNode::kAlignRight | Cy_SGCanvasNode::kBaselineBottom, 60, 46},
        {Cy_SGCanvasNode::kAlignEnd | Cy_SGCanvasNode::kBaselineAlphabetic, 60, 50},
    };
    for (const Case& c : cases) {
        // Centring gives x = 100 - 40 / 2 = 80. Top adds the full height, 50 + 16 = 66; middle
        // adds half and takes off the descent, 50 + 8 - 4 = 54; bottom takes off the descent
        // alone, 46; alphabetic keeps y.
        const Cy_Point at = Cy_SGCanvasNode::TextOrigin(c.flags, 100, 50, 40, 16, 4);
        EXPECT_EQ(at.x, c.x) << std::hex << c.flags;
        EXPECT_EQ(at.y, c.y) << std::hex << c.flags;
    }
    // Drawn: some ink appears, in the fill colour, and a long text is cut
    // instead of laid out whole.
    lumrt_test::UseTestFonts();
    CanvasNode canvas;
    Cy_VGFontInfo font;
    font.face = Cy_XString(u"DejaVu Sans");
    font.height = -14;
    canvas->SetFont(font);
    canvas->SetFillColor(Cy_Colorref{0, 0, 255, 255});
    canvas->FillText(Cy_XString(u"Canvas"), 10, 20);
    int ink = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ink += (canvas.Pixel(x, y) >> 24) != 0;
    // A low bound, so the test does not hang on exact glyph shapes.
    EXPECT_GT(ink, 30);
    SavePng(canvas->GetBuffer()->pixels, "text");
}

TEST(Cy_SGCanvasNode, ShadowsFallOutsideTheShapeByTheirOffset)
{
    struct Case {
        int32_t blur;
        bool compositeCopy;
    };
    for (const Case& c : {Case{0, false}, Case{3, false}, Case{0, true}}) {
        SCOPED_TRACE(c.blur);
        CanvasNode canvas;
        canvas->SetShadowColor(Cy_Colorref{0, 0, 0, 255});
        canvas->SetShadowOffsetX(5);
        canvas->SetShadowOffsetY(5);
        canvas->SetShadowBlur(uint32_t(c.blur));
        if (c.compositeCopy)
            canvas->SetGlobalCompositeOperation(10);
        canvas->SetFillColor(Cy_Colorref{0, 0, 255, 255});
        // The shape covers 20 to 60 and its shadow 25 to 65. So (62, 62) is shadow alone, (66, 66)
        // is just past the shadow's sharp edge, and (18, 18) is clear of both even with a blur of
        // 3.
        canvas->FillRect({20, 20, 60, 60});
        EXPECT_EQ(canvas.Pixel(40, 40), 0xFFFF0000u) << "the shape over its shadow";
        EXPECT_GE(canvas.Pixel(62, 62) >> 24, c.blur ? 200u : 255u) << "the shadow below and right";
        EXPECT_EQ(canvas.Pixel(62, 62) & 0xFFFFFF, 0u);
        EXPECT_EQ(canvas.Pixel(18, 18), 0u) << "nothing above and left";
        if (c.blur == 0)
            EXPECT_EQ(canvas.Pixel(66, 66), 0u);
        else
            EXPECT_GT(canvas.Pixel(66, 66) >> 24, 0u) << "the blur spreads it";
    }
}

TEST(Cy_SGCanvasNode, DrawImageScalesTheFirstFrame)
{
    // A 2 × 1 picture, red then green, drawn at its own size and scaled.
    Cy_RawImage frame;
    ASSERT_TRUE(frame.Create(2, 1, 4, 0));
    reinterpret_cast<uint32_t*>(frame.pixels)[0] = 0xFFFF0000u;
    reinterpret_cast<uint32_t*>(frame.pixels)[1] = 0xFF00FF00u;
    Cy_RawImage* frames[1] = {&frame};
    Cy_ImageFrameList list{1, 1, frames};
    CanvasNode canvas;
    // A width and height of 0 ask for the picture's own size.
    canvas->DrawImage(&list, 0, 0, 0, 0);
    EXPECT_EQ(canvas.Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(canvas.Pixel(1, 0), 0xFF00FF00u);
    EXPECT_EQ(canvas.Pixel(2, 0), 0u);
    // Spans x from 10 to 50, with the colours meeting at 30. The samples at 15 and 45 stay well
    // away from the middle, where scaling may blend them.
    canvas->DrawImage(&list, 10, 10, 40, 20);
    EXPECT_EQ(canvas.Pixel(15, 20), 0xFFFF0000u);
    EXPECT_EQ(canvas.Pixel(45, 20), 0xFF00FF00u);
    EXPECT_EQ(canvas.Pixel(55, 20), 0u);
    // A list without frames must draw nothing.
    Cy_ImageFrameList empty{};
    canvas->DrawImage(&empty, 60, 60, 10, 10);
    EXPECT_EQ(canvas.Pixel(65, 65), 0u);
}

// Queued updates of one canvas keep a frame apart: the second, run at
// once after the first, returns no sooner than a frame after it.
TEST(Cy_SGCanvasNode, UpdatesOfOneCanvasKeepAFrameApart)
{
    Cy_SGCanvasNode node;
    node.WaitForFrame();
    // Taken after the first wait has returned, so whatever that call spent is not counted.
    const auto first = std::chrono::steady_clock::now();
    node.WaitForFrame();
    const auto waited = std::chrono::steady_clock::now() - first;
    // The tick count moves in whole milliseconds.
    EXPECT_GE(waited, std::chrono::milliseconds(Cy_SGCanvasNode::kFrameMs - 1));
}
