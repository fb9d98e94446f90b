// The canvas family through script: the settings' keyword and range rules
// read back from the node, the rectangle and arc conversions, the state
// stack, the path hit test, and pictures drawn by script beside pycairo
// drawing the same operations.
#include "LumetraFixture.h"
#include "WindowPicture.h"

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "platform/image/PngWrite.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace lumrt {
namespace {

// Drives one canvas node through the script natives and checks the outcome on the node itself: its
// settings, its pixel buffer, or what its window shows. The fixture makes a window and a canvas of
// this size at the window's origin for each test, and keeps the handles as text to splice into
// scripts, with a direct pointer to the node for reading. Tests change settings only through
// script, so each check covers the argument conversion as well as the node. The last test draws
// the same shapes with pycairo in a separate process and compares the two pixel by pixel.
constexpr int32_t kWidth = 120;
constexpr int32_t kHeight = 90;

// An assertion that fails in SetUp keeps the test body from running, so tests may use canvas
// without checking it again.
class CanvasNativesTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        testapi::LumetraTest::SetUp();
        window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 200, 100, 0, false, true, false)");
        ASSERT_NE("undefined", window);
        handle = Js("lumetra.__createCanvasElementHandle({}, " + window + ", 0, 0, " + std::to_string(kWidth) +
                    ", " + std::to_string(kHeight) + ")");
        Js("lumetra.__appendElementHandle(0, " + handle + ")");
        // The cast itself checks nothing; the two assertions after it establish that the node
        // exists and is a canvas.
        canvas = static_cast<Cy_SGCanvasNode*>(CyFindElementNode(std::stoi(handle)));
        ASSERT_NE(nullptr, canvas);
        ASSERT_EQ(NODE_CANVAS, canvas->GetKind());
    }
    void TearDown() override
    {
        // The node goes first, while its window still exists, and the window is closed after the
        // drain.
        Js("lumetra.__destroyElementHandle(0, " + handle + ")");
        Drain(std::stoi(window));
        Js("lumetra.__closeWindowHandle(" + window + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }
    // lumetra.<native>(canvas, args)
    std::string Call(const std::string& native, const std::string& args = "")
    {
        // Without further arguments no comma is added, so the native receives the handle alone.
        return Js("lumetra." + native + "(" + handle + (args.empty() ? "" : ", " + args) + ")");
    }
    // The value is 0xAARRGGBB, as the buffer holds blue, green, red, alpha. Nothing is checked
    // here: x must stay below 120 and y below 90.
    uint32_t Pixel(int32_t x, int32_t y) const
    {
        const Cy_RawImage* b = canvas->GetBuffer();
        return reinterpret_cast<const uint32_t*>(b->pixels)[size_t(y) * size_t(b->width) + size_t(x)];
    }

    std::string window;
    std::string handle;
    // Not owned: the pointer is good until TearDown destroys the handle.
    Cy_SGCanvasNode* canvas = nullptr;
};

TEST_F(CanvasNativesTest, SettingsFollowTheirKeywordsAndRanges)
{
    // The lambdas capture nothing, which lets them be stored as plain function pointers.
    const struct {
        const char* native;
        const char* arg;
        int32_t (*read)(Cy_SGCanvasNode&);
        int32_t expected;
    } rows[] = {
        {"__setCanvasElementHandleLineWidth", "0", [](Cy_SGCanvasNode& c) { return c.GetStrokePen().width; }, 1},
        {"__setCanvasElementHandleLineWidth", "-3", [](Cy_SGCanvasNode& c) { return c.GetStrokePen().width; }, 1},
        {"__setCanvasElementHandleLineWidth", "7.9", [](Cy_SGCanvasNode& c) { return c.GetStrokePen().width; }, 7},
        {"__setCanvasElementHandleLineCap", "'ROUND'", [](Cy_SGCanvasNode& c) { return c.GetStrokePen().lineCap; }, 2},
        {"__setCanvasElementHandleLineCap", "'square'", [](Cy_SGCanvasNode& c) { return c.GetStrokePen().lineCap; }, 1},
        {"__setCanvasElementHandleLineCap", "'flat'", [](Cy_SGCanvasNode& c) { return c.GetStrokePen().lineCap; }, 0},
        {"__setCanvasElementHandleLineJoin", "'Round'", [](Cy_SGCanvasNode& c) { return c.GetStrokePen().lineJoin; }, 1},
        {"__setCanvasElementHandleLineJoin", "'MITER'", [](Cy_SGCanvasNode& c) { return c.GetStrokePen().lineJoin; }, 3},
        {"__setCanvasElementHandleLineJoin", "'zigzag'", [](Cy_SGCanvasNode& c) { return c.GetStrokePen().lineJoin; }, 2},
        {"__setCanvasElementHandleTextAlign", "'Center'", [](Cy_SGCanvasNode& c) { return int32_t(c.GetTextFlags() & 0xF); }, 1},
        {"__setCanvasElementHandleTextAlign", "'END'", [](Cy_SGCanvasNode& c) { return int32_t(c.GetTextFlags() & 0xF); }, 8},
        {"__setCanvasElementHandleTextBaseline", "'Middle'", [](Cy_SGCanvasNode& c) { return int32_t(c.GetTextFlags() & 0xF0); }, 16},
        {"__setCanvasElementHandleGlobalCompositoperation", "'xor'", [](Cy_SGCanvasNode& c) { return c.GetCompositeOperation(); }, 11},
        {"__setCanvasElementHandleGlobalCompositoperation", "'source-over'", [](Cy_SGCanvasNode& c) { return c.GetCompositeOperation(); }, 0},
        {"__setCanvasElementHandleGlobalCompositoperation", "'COPY'", [](Cy_SGCanvasNode& c) { return c.GetCompositeOperation(); }, 10},
        {"__setCanvasElementHandleGlobalCompositoperation", "'plus'", [](Cy_SGCanvasNode& c) { return c.GetCompositeOperation(); }, 0},
        {"__setCanvasElementHandleGlobalAlpha", "0.5", [](Cy_SGCanvasNode& c) { return int32_t(c.GetGlobalAlpha()); }, 127},
        {"__setCanvasElementHandleMiterLimit", "12", [](Cy_SGCanvasNode& c) { return c.GetStrokePen().miterLimit; }, 12},
        {"__setCanvasElementHandleShadowBlur", "-5", [](Cy_SGCanvasNode& c) { return c.GetShadowBlur(); }, 0},
        {"__setCanvasElementHandleShadowBlur", "6", [](Cy_SGCanvasNode& c) { return c.GetShadowBlur(); }, 6},
    };
    // The rows run in order on one canvas, so a row also shows what happens to the value before
    // it: 'zigzag' follows 'MITER' (3) and gives 2, and 'plus' follows 'COPY' (10) and gives 0, so
    // an unknown keyword sets a default and does not keep the old value. Fractions are cut: 7.9
    // becomes 7, and an alpha of 0.5 is 127.5 of 255, stored as 127.
    for (const auto& row : rows) {
        EXPECT_EQ("undefined", Call(row.native, row.arg));
        EXPECT_EQ(row.expected, row.read(*canvas)) << row.native << "(" << row.arg << ")";
    }
}

// The style flags count by position: bold only from four arguments on,
// ClearType only from eight; a size above 0 is points, others the height.
TEST_F(CanvasNativesTest, FontStyleByArgumentCount)
{
    // The counts include the canvas handle that Call puts in front: face, size and one true make
    // four arguments.
    const struct {
        const char* args;
        int32_t height;
        uint32_t flags;
    } rows[] = {
        {"'DejaVu Sans', 20", Cy_VGFontInfo::GetFontHeight(20), 0},
        {"'DejaVu Sans', 20, true", Cy_VGFontInfo::GetFontHeight(20), 1},
        {"'DejaVu Sans', 0", 0, 0},
        {"'DejaVu Sans', -12, false, true, true, true", -12, 2 | 8 | 4},
        {"'DejaVu Sans', 9, true, true, true, true, true", Cy_VGFontInfo::GetFontHeight(9), 1 | 2 | 8 | 4 | 16},
        {"'DejaVu Sans', 9, true, false, false, false, true", Cy_VGFontInfo::GetFontHeight(9), 1 | 16},
    };
    // Each call replaces the whole font: the row with size 0 follows the bold one and expects no
    // flags left.
    for (const auto& row : rows) {
        Call("__setCanvasElementHandleFont", row.args);
        EXPECT_EQ(u"DejaVu Sans", std::u16string(canvas->GetFont().face.GetString())) << row.args;
        EXPECT_EQ(row.height, canvas->GetFont().height) << row.args;
        EXPECT_EQ(row.flags, canvas->GetFont().flags) << row.args;
    }
}

TEST_F(CanvasNativesTest, AnUnknownGradationClearsTheFill)
{
    // The list holds pairs of position and colour, so its fifth element, 100, has no colour beside
    // it.
    Call("__setCanvasFillGradation", "'linear', 0, 0, 0xFF0000FF, 100, 0, 0x0000FFFF, [0, 0xFF0000FF, 50, 0x00FF00FF, 100]");
    // The fill types seen here are 2 for a gradation, 1 for a plain colour and 0 for no fill.
    EXPECT_EQ(2, canvas->GetFillType());
    Call("__fillCanvasElementHandleRect", "0, 0, 120, 10");
    // Left edge red, the middle stop green, the lone 100 ignored.
    EXPECT_EQ(0xFFu, Pixel(1, 5) >> 24);
    // Only a lower bound, because pixel 1 already lies a little way along the run from red to
    // green.
    EXPECT_GT((Pixel(1, 5) >> 16) & 0xFF, 200u);
    EXPECT_GT((Pixel(60, 5) >> 8) & 0xFF, 200u) << std::hex << Pixel(60, 5);
    Call("__setCanvasFillGradation", "'conic', 0, 0, 0xFF0000FF, 100, 0, 0x0000FFFF");
    // The unknown kind does not leave the linear gradation in force.
    EXPECT_EQ(0, canvas->GetFillType());
    Call("__fillCanvasElementHandleRect", "0, 20, 120, 10");
    // Rows 20 to 29 were untouched by the first fill, which ended at row 9, so a zero here means
    // the second fill drew nothing.
    EXPECT_EQ(0u, Pixel(60, 25));
    Call("__setCanvasElementHandleFillColor", "0x00FF00FF");
    EXPECT_EQ(1, canvas->GetFillType());
}

TEST_F(CanvasNativesTest, ANegativeWidthExtendsTheRectangleLeftwards)
{
    Call("__setCanvasElementHandleFillColor", "0x000000FF");
    Call("__fillCanvasElementHandleRect", "10, 10, -4, 5");
    // From x = 10 a width of -4 covers columns 6 to 9, and a height of 5 covers rows 10 to 14. The
    // zero checks lie just outside the left, right and lower edges.
    EXPECT_EQ(0xFF000000u, Pixel(6, 10));
    EXPECT_EQ(0xFF000000u, Pixel(9, 14));
    EXPECT_EQ(0u, Pixel(5, 12));
    EXPECT_EQ(0u, Pixel(10, 12));
    EXPECT_EQ(0u, Pixel(8, 15));
    // Huge sizes stay inside 32 bits and draw to the buffer's edge.
    Call("__fillCanvasElementHandleRect", "100, 80, 2147483647, 2147483647");
    // 100 + 2147483647 does not fit in an int32, so a right edge computed in 32 bits would wrap.
    // This is the last pixel of the 120 x 90 buffer.
    EXPECT_EQ(0xFF000000u, Pixel(119, 89));
}

TEST_F(CanvasNativesTest, ArcAnglesBecomeWholeDegreesAQuarterTurnOn)
{
    // The end angle decides the current point: 3.14159... gives 180 + 90.
    Call("__plotCanvasElementHandleBeginPath");
    Call("__plotCanvasElementHandleArcPath", "60, 45, 20, 0, 3.141592653589793, false");
    // 270 degrees, counted clockwise from the right with y growing downwards, lies straight above
    // the centre: x stays 60 and y is 45 - 20 = 25.
    EXPECT_EQ(60, canvas->GetCurrentPoint().x);
    EXPECT_EQ(25, canvas->GetCurrentPoint().y);
    // -90.0000000169 is cut toward zero to -90, then 0.
    Call("__plotCanvasElementHandleArcPath", "60, 45, 20, 0, -1.5707963267948966, false");
    // 0 degrees lies to the right of the centre: 60 + 20 = 80, with y unchanged.
    EXPECT_EQ(80, canvas->GetCurrentPoint().x);
    EXPECT_EQ(45, canvas->GetCurrentPoint().y);
    // No number: no angle, and nothing breaks.
    Call("__plotCanvasElementHandleArcPath", "60, 45, 20, 'x', Infinity, false");
    EXPECT_EQ(80, canvas->GetCurrentPoint().x);
}

TEST_F(CanvasNativesTest, RestoreWithoutSaveAndTheStack)
{
    Call("__setCanvasElementHandleLineWidth", "4");
    Call("__restoreCanvasElementHandle");
    // With nothing saved, restore changes nothing: the width set before it stays.
    EXPECT_EQ(4, canvas->GetStrokePen().width);
    Call("__saveCanvasElementHandle");
    EXPECT_EQ(1u, canvas->GetSavedCount());
    Call("__setCanvasElementHandleLineWidth", "9");
    Call("__translateCanvasElementHandle", "5.7, 3");
    // The offset is cut to a whole number, 5.7 to 5.
    EXPECT_EQ(5.0, canvas->GetTransform().tx);
    Call("__restoreCanvasElementHandle");
    // One restore brings back both the pen and the transform, and takes the entry off the stack.
    EXPECT_EQ(4, canvas->GetStrokePen().width);
    EXPECT_EQ(0.0, canvas->GetTransform().tx);
    EXPECT_EQ(0u, canvas->GetSavedCount());
}

TEST_F(CanvasNativesTest, PointInPathAndHandlesThatNameNoCanvas)
{
    Call("__plotCanvasElementHandleBeginPath");
    Call("__plotCanvasElementHandleRectPath", "10, 10, 0, 30");
    // A rectangle without width adds no sub-path at all, so the hit tests below see only the
    // second one, from 10 to 40 both ways.
    EXPECT_TRUE(canvas->GetSubPaths().empty());
    Call("__plotCanvasElementHandleRectPath", "10, 10, 30, 30");
    EXPECT_EQ("true", Call("__isPointInCanvasElementHandlePath", "20, 20"));
    EXPECT_EQ("false", Call("__isPointInCanvasElementHandlePath", "50, 50"));
    // A handle that names no node and a call without arguments both answer false and do not throw.
    EXPECT_EQ("false", Js("lumetra.__isPointInCanvasElementHandlePath(12345, 20, 20)"));
    EXPECT_EQ("false", Js("lumetra.__isPointInCanvasElementHandlePath()"));
    // A text node's handle: the canvas natives leave it alone.
    const std::string text = Js("lumetra.__createTextElementHandle({}, " + window + ", 0, 0, 10, 10)");
    EXPECT_EQ("undefined", Js("lumetra.__fillCanvasElementHandleRect(" + text + ", 0, 0, 5, 5)"));
    EXPECT_EQ("false", Js("lumetra.__isPointInCanvasElementHandlePath(" + text + ", 1, 1)"));
    EXPECT_EQ("undefined", Js("lumetra.__setCanvasElementHandleFont(" + text + ", 'x', 10)"));
    // Destroyed here because TearDown knows only the canvas.
    Js("lumetra.__destroyElementHandle(0, " + text + ")");
}

TEST_F(CanvasNativesTest, StrokedTextIsFilledText)
{
    Call("__setCanvasElementHandleFont", "'DejaVu Sans', 20");
    Call("__setCanvasElementHandleFillColor", "0x000000FF");
    Call("__fillCanvasElementHandleText", "'Ab', 10, 10");
    const Cy_RawImage* b = canvas->GetBuffer();
    // A copy of all 120 x 90 x 4 = 43200 bytes, since the clear and the second drawing change the
    // buffer itself.
    const std::vector<uint8_t> filled(b->pixels, b->pixels + size_t(kWidth) * kHeight * 4);
    Call("__clearCanvasElementHandleRect", "0, 0, 120, 90");
    // Makes sure the first text is gone; otherwise the equality below could come from leftover
    // pixels.
    EXPECT_EQ(0u, Pixel(15, 20));
    Call("__strokeCanvasElementHandleText", "'Ab', 10, 10");
    // Read through the image pointer taken before the clear, so the canvas must keep the same
    // image while it is drawn on.
    const std::vector<uint8_t> stroked(b->pixels, b->pixels + filled.size());
    EXPECT_TRUE(filled == stroked);
    // Two blank buffers would be equal too, so the text must have left some pixels.
    EXPECT_NE(std::vector<uint8_t>(filled.size(), 0), filled);
}

// A burst of drawing queues one update while the last still waits, and
// what the window paints from is a copy taken when the pixels changed:
// after each burst the window shows the burst's last drawing, whatever
// the pre-render thread was painting meanwhile, and the next drawing
// claims an update again.
TEST_F(CanvasNativesTest, EveryBurstOfDrawingReachesTheWindow)
{
    // The local name hides the fixture's text handle, hence this->window here and in the lambda.
    Cy_Window* window = Cy_WindowHandleManager::Find(std::stoi(this->window));
    ASSERT_NE(nullptr, window);
    // The canvas sits at the window's origin, so canvas and window coordinates agree. A picture of
    // the wrong size gives 0, which is black and matches none of the rows.
    auto shownAt = [&](int32_t x, int32_t y) {
        const plat::WindowPixels shown =
            testapi::ShownPicture(window->hwnd, 200, 100, [&] { Drain(std::stoi(this->window)); });
        if (shown.width != 200 || shown.height != 100)
            return 0u;
        const uint8_t* p = &shown.bgra[(size_t(y) * 200 + size_t(x)) * 4];
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    // The rows build on each other. The loop's last pass has i = 299, which is odd, so red must
    // show; the third row clears what the first two drew, and the window shows white there.
    const struct {
        const char* burst;  // $ is the canvas handle
        int32_t x, y;
        uint32_t rgb;
    } rows[] = {
        {"for (var i = 0; i < 300; ++i) {"
         "  L.__setCanvasElementHandleFillColor($, i % 2 ? 0xFF0000FF : 0x00FF00FF);"
         "  L.__fillCanvasElementHandleRect($, 0, 0, 120, 90); }",
         60, 45, 0xFF0000},
        {"L.__setCanvasElementHandleFillColor($, 0x0000FFFF); L.__fillCanvasElementHandleRect($, 10, 10, 20, 20);",
         15, 15, 0x0000FF},
        {"L.__clearCanvasElementHandleRect($, 0, 0, 120, 90);", 15, 15, 0xFFFFFF},
        {"L.__setCanvasElementHandleFillColor($, 0x00FF00FF); L.__plotCanvasElementHandleBeginPath($);"
         "L.__plotCanvasElementHandleRectPath($, 40, 40, 30, 30); L.__fillCanvasElementHandlePath($);",
         55, 55, 0x00FF00},
    };
    for (const auto& row : rows) {
        std::string script = std::string("var L = lumetra; ") + row.burst;
        // Ends because a handle contains no $, so each replacement leaves one fewer.
        for (size_t at; (at = script.find('$')) != std::string::npos;)
            script.replace(at, 1, handle);
        Js(script);
        EXPECT_EQ(row.rgb, shownAt(row.x, row.y)) << row.burst;
        // Checked after the picture was taken, because taking it drains the window and with it the
        // waiting update.
        EXPECT_FALSE(canvas->IsUpdateClaimed()) << row.burst;
    }
}

// pycairo draws the oracle's operation list (lumengine's canvas oracle);
// the angles given to it are the degrees the natives hand the node.
std::vector<uint8_t> Cairo(const std::string& ops)
{
    // The process id keeps test programs that run at the same time from sharing a file.
    const std::string out = std::string(::testing::TempDir()) + "canvas_natives_" + std::to_string(getpid()) + ".raw";
    const std::string command = std::string("/usr/bin/python3 ") + LUMSCRIPTAPI_CANVAS_ORACLE + " " +
                                std::to_string(kWidth) + " " + std::to_string(kHeight) + " " + out;
    // The operations go to the script's standard input. pclose waits for the process to end, so
    // the output is complete before it is read.
    if (FILE* pipe = popen(command.c_str(), "w")) {
        fwrite(ops.data(), 1, ops.size(), pipe);
        pclose(pipe);
    }
    std::ifstream in(out, std::ios::binary);
    // If the script could not run there is no file and the result is empty, which the caller's
    // size check catches.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(out.c_str());
    return bytes;
}

// For looking at only: no check reads these files.
void SavePng(const uint8_t* bgra, const std::string& name)
{
    const std::string path = std::string(::testing::TempDir()) + "canvas_natives_" + name + ".png";
    std::ofstream(path, std::ios::binary) << plat::EncodePng(bgra, kWidth, kHeight, kWidth * 4,
                                                             plat::PixelOrder::BGRA, true);
    std::printf("canvas: %s\n", path.c_str());
}

// The two renderers anti-alias edges differently: a pixel differs when a
// channel is more than 48 apart, and at most 3 % of the covered pixels
// may differ.
TEST_F(CanvasNativesTest, ScriptDrawingMatchesCairo)
{
    // Asks the same interpreter that Cairo starts, so a missing module skips the test and does not
    // fail it.
    if (system("/usr/bin/python3 -c 'import cairo' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-cairo is not installed";
    // Each script and its operations state the same drawing in different terms: x = 50 with width
    // -40 becomes x = 10 with width 40, 0x3366CC80 becomes 51 102 204 128, and the arc from 0 to
    // Math.PI becomes 90 to 270.
    const struct {
        const char* name;
        const char* script;  // $ is the canvas handle
        const char* ops;
    } cases[] = {
        {"rects",
         "L.__setCanvasElementHandleFillColor($, 0xCC3333FF); L.__fillCanvasElementHandleRect($, 50, 10, -40, 30);"
         "L.__setCanvasElementHandleFillColor($, 0x3366CC80); L.__fillCanvasElementHandleRect($, 30, 30, 70, 50);",
         "fill 204 51 51 255\nfillrect 10 10 40 30\nfill 51 102 204 128\nfillrect 30 30 70 50\n"},
        {"stroked_triangle",
         "L.__setCanvasElementHandleStrokeColor($, 0x006600FF); L.__setCanvasElementHandleLineWidth($, 4);"
         "L.__plotCanvasElementHandleBeginPath($); L.__plotCanvasElementHandleMoveToPath($, 20, 80);"
         "L.__plotCanvasElementHandleLineToPath($, 60, 10); L.__plotCanvasElementHandleLineToPath($, 100, 80);"
         "L.__plotCanvasElementHandleClosePath($); L.__strokeCanvasElementHandlePath($);",
         "stroke 0 102 0 255\nlinewidth 4\nbeginpath\nmoveto 20 80\nlineto 60 10\nlineto 100 80\nclosepath\n"
         "strokepath\n"},
        {"half_disc",
         "L.__setCanvasElementHandleFillColor($, 0x0000FFFF); L.__plotCanvasElementHandleBeginPath($);"
         "L.__plotCanvasElementHandleArcPath($, 60, 45, 35, 0, Math.PI, false);"
         "L.__plotCanvasElementHandleClosePath($); L.__fillCanvasElementHandlePath($);",
         "fill 0 0 255 255\nbeginpath\narc 60 45 35 90 270 0\nclosepath\nfillpath\n"},
        {"turned_square",
         "L.__setCanvasElementHandleFillColor($, 0x996600FF); L.__translateCanvasElementHandle($, 60, 45);"
         "L.__rotateCanvasElementHandle($, Math.PI / 6); L.__plotCanvasElementHandleBeginPath($);"
         "L.__plotCanvasElementHandleRectPath($, -20, -20, 40, 40); L.__fillCanvasElementHandlePath($);",
         "fill 153 102 0 255\ntranslate 60 45\nrotate 30\nbeginpath\nrect -20 -20 40 40\nfillpath\n"},
    };
    for (const auto& c : cases) {
        // The transform goes back to identity before the clear, so that a shift or turn left by an
        // earlier case cannot move the cleared rectangle. Colours and line widths do carry over,
        // so each script sets those it uses.
        Call("__setCanvasElementHandleTransform", "1, 0, 0, 1, 0, 0");
        Call("__clearCanvasElementHandleRect", "0, 0, 120, 90");
        std::string script = std::string("var L = lumetra; ") + c.script;
        for (size_t at; (at = script.find('$')) != std::string::npos;)
            script.replace(at, 1, handle);
        Js(script);
        const std::vector<uint8_t> expected = Cairo(c.ops);
        // An assertion that stops the test, because the loop below indexes both buffers by the
        // size of this one.
        ASSERT_EQ(expected.size(), size_t(kWidth * kHeight * 4)) << "the cairo oracle did not run";
        const uint8_t* ours = canvas->GetBuffer()->pixels;
        SavePng(ours, std::string(c.name) + "_script");
        SavePng(expected.data(), std::string(c.name) + "_cairo");
        int differing = 0, covered = 0;
        for (size_t p = 0; p < expected.size(); p += 4) {
            // Pixels empty in both pictures do not count; otherwise a large blank area would
            // loosen the 3 % limit.
            if (expected[p + 3] || ours[p + 3])
                ++covered;
            for (int k = 0; k < 4; ++k)
                if (std::abs(int(expected[p + k]) - int(ours[p + k])) > 48) {
                    ++differing;
                    // One channel is enough: a pixel counts once however many of its channels
                    // differ.
                    break;
                }
        }
        // Without this, two empty pictures would pass, as 0 differing of 0 covered.
        EXPECT_GT(covered, 100) << c.name;
        // For the rectangles, 1200 + 3500 pixels less the 200 they share make 4500 covered, so up
        // to 135 may differ.
        EXPECT_LE(differing, covered * 3 / 100) << c.name << ": " << differing << " of " << covered;
    }
}

}  // namespace
}  // namespace lumrt
