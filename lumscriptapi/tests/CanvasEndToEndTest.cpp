// A canvas drawn by script end to end: a 400 x 300 window whose canvas
// node gets a bar chart (gradient bars, a stroked axis path, a pie slice
// of arcs, a translated and rotated square, a label) through the canvas
// natives, the updates queued by each drawing call painted by the
// pre-render thread and presented. The picture must equal
// tests/endtoend/canvas.png (LUMSCRIPTAPI_E2E_UPDATE writes it anew), on
// the headless back end and on GTK under an X display alike.
#include "WindowPicture.h"

#include "platform/image/PngWrite.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace lumrt {
namespace {

// Runs one chart script in a real window, takes the pixels the window shows, encodes them as PNG
// and compares the file's bytes with the stored reference. The fixture settles the display and the
// font configuration before the engine's own set-up, and closes the window if the test left early.
// The window's handle travels as text from the script's last expression into the fixture, which is
// how the test and the tear-down agree on who closes it.
class CanvasEndToEndTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        // A skip here happens before the base set-up, so global is still unset and TearDown
        // returns at once.
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        char resolved[PATH_MAX];
        // Set before the base set-up, so the label's font is looked up in the tests' own
        // configuration. If the path cannot be resolved it is used as given.
        setenv("FONTCONFIG_FILE", realpath(LUMSCRIPTAPI_FONT_CONFIG, resolved) ? resolved : LUMSCRIPTAPI_FONT_CONFIG,
               1);
        testapi::LumetraTest::SetUp();
    }
    void TearDown() override
    {
        if (!global)
            return;
        // Non-empty only when an assertion ended the test before it closed the window.
        if (!form.empty())
            Js("lumetra.__closeWindowHandle(" + form + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }
    std::string form;
};

// Colours are RRGGBBAA. A bar's negative height grows upwards from the axis at 220: the first, 120
// high, covers 100 to 220. The closing w is the script's value, so Js returns the window's handle.
const char* kChart = R"(
var L = lumetra;
var w = L.__createWindowHandle(0, {name: 'chart'}, 0, 0, 0, 400, 300, 0, false, true, false);
var box = L.__createContainerElementHandle({}, w, 0, 0, 400, 300);
var c = L.__createCanvasElementHandle({}, w, 20, 20, 360, 260);
L.__appendElementHandle(0, box);
L.__appendElementHandle(box, c);
L.__setElementHandleBackgroundColor(box, 0xF4F4F4FF);
L.__setCanvasElementHandleFillColor(c, 0xFFFFFFFF);
L.__fillCanvasElementHandleRect(c, 0, 0, 360, 260);
var values = [120, 180, 90, 150];
for (var i = 0; i < values.length; ++i) {
  L.__setCanvasFillGradation(c, 'linear', 0, 0, 0x3366CCFF, 0, 100, 0x99BBEEFF);
  L.__fillCanvasElementHandleRect(c, 40 + i * 50, 220, 36, -values[i]);
}
L.__setCanvasElementHandleStrokeColor(c, 0x222222FF);
L.__setCanvasElementHandleLineWidth(c, 2);
L.__plotCanvasElementHandleBeginPath(c);
L.__plotCanvasElementHandleMoveToPath(c, 30, 20);
L.__plotCanvasElementHandleLineToPath(c, 30, 220);
L.__plotCanvasElementHandleLineToPath(c, 250, 220);
L.__strokeCanvasElementHandlePath(c);
L.__setCanvasElementHandleFillColor(c, 0xCC3333FF);
L.__plotCanvasElementHandleBeginPath(c);
L.__plotCanvasElementHandleMoveToPath(c, 305, 70);
L.__plotCanvasElementHandleArcPath(c, 305, 70, 40, 0, Math.PI / 2 * 3, false);
L.__plotCanvasElementHandleClosePath(c);
L.__fillCanvasElementHandlePath(c);
L.__saveCanvasElementHandle(c);
L.__translateCanvasElementHandle(c, 305, 170);
L.__rotateCanvasElementHandle(c, Math.PI / 4);
L.__setCanvasElementHandleFillColor(c, 0x339933FF);
L.__fillCanvasElementHandleRect(c, -20, -20, 40, 40);
L.__restoreCanvasElementHandle(c);
L.__setCanvasElementHandleFont(c, 'DejaVu Sans', 11, true);
L.__setCanvasElementHandleFillColor(c, 0x000000FF);
L.__setCanvasElementHandleTextAlign(c, 'left');
L.__fillCanvasElementHandleText(c, 'Sales by quarter', 40, 236);
w)";

std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened reads as empty text, which then fails the comparison.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(CanvasEndToEndTest, ACanvasDrawnByScriptShowsAsItsPicture)
{
    // Stored in form before any assertion, so TearDown can close the window whichever one fails.
    const std::string w = form = Js(kChart);
    ASSERT_NE("undefined", w);
    Cy_Window* window = Cy_WindowHandleManager::Find(std::stoi(w));
    ASSERT_NE(nullptr, window);
    const plat::WindowPixels shown =
        testapi::ShownPicture(window->hwnd, 400, 300, [&] { Drain(std::stoi(form)); });
    ASSERT_EQ(400, shown.width);
    ASSERT_EQ(300, shown.height);
    const std::string png = plat::EncodePng(shown.bgra.data(), 400, 300, 400 * 4, plat::PixelOrder::BGRA, false);
    const std::string out =
        ::testing::TempDir() + "lumscriptapi_canvas_" + plat::CurrentWindowBackend().Name() + ".png";
    // Written before the comparison, so the picture is there to look at when the test fails.
    std::ofstream(out, std::ios::binary) << png;
    std::printf("shown: %s\n", out.c_str());
    const std::string reference = std::string(LUMSCRIPTAPI_TEST_DATA) + "/../endtoend/canvas.png";
    // The comparison below then reads back what was just written.
    if (std::getenv("LUMSCRIPTAPI_E2E_UPDATE"))
        std::ofstream(reference, std::ios::binary) << png;
    // Compared inside EXPECT_TRUE, so a failure does not print the binary contents.
    EXPECT_TRUE(ReadFile(reference) == png) << "differs from " << reference;
    EXPECT_EQ("true", Js("lumetra.__closeWindowHandle(" + w + ")"));
    Pump();
    form.clear();
}

}  // namespace
}  // namespace lumrt
