// A canvas drawn by script end to end: a 400 x 300 window whose canvas
// node gets a bar chart (gradient bars, a stroked axis path, a pie slice
// of arcs, a translated and rotated square, a label) through the canvas
// natives, the updates queued by each drawing call painted by the
// pre-render thread and presented. The picture must equal
// tests/endtoend/canvas.png (LUMSCRIPTAPI_E2E_UPDATE writes it anew), on
// the headless back end and on GTK under an X display alike. A second form
// puts every family together (tests/endtoend/families.png).
#include "WindowPicture.h"

#include "platform/image/PngWrite.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace lumrt {
namespace {

class CanvasEndToEndTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        char resolved[PATH_MAX];
        setenv("FONTCONFIG_FILE", realpath(LUMSCRIPTAPI_FONT_CONFIG, resolved) ? resolved : LUMSCRIPTAPI_FONT_CONFIG,
               1);
        testapi::LumetraTest::SetUp();
    }
    void TearDown() override
    {
        if (!global)
            return;
        if (!form.empty())
            Js("lumetra.__closeWindowHandle(" + form + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }
    std::string form;
};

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
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(CanvasEndToEndTest, ACanvasDrawnByScriptShowsAsItsPicture)
{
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
    std::ofstream(out, std::ios::binary) << png;
    std::printf("shown: %s\n", out.c_str());
    const std::string reference = std::string(LUMSCRIPTAPI_TEST_DATA) + "/../endtoend/canvas.png";
    if (std::getenv("LUMSCRIPTAPI_E2E_UPDATE"))
        std::ofstream(reference, std::ios::binary) << png;
    EXPECT_TRUE(ReadFile(reference) == png) << "differs from " << reference;
    EXPECT_EQ("true", Js("lumetra.__closeWindowHandle(" + w + ")"));
    Pump();
    form.clear();
}

// Every family on one form: the chart on a canvas, a table of coloured
// cells, an input with a selection, a tooltip shown, hit tests, and the
// form's control saved as PNG by script beside the window's picture.
const char* kFamilies = R"(
var L = lumetra;
var w = L.__createWindowHandle(0, {name: 'families'}, 0, 0, 0, 400, 300, 0, false, true, false);
var eForm = {n: 'form'}, eCell = {n: 'cell'};
var form = L.__createControlElementHandle(eForm, w, 0, 0, 400, 300);
L.__appendElementHandle(0, form);
L.__setElementHandleBackgroundColor(form, 0xFFFFFFFF);
var c = L.__createCanvasElementHandle({}, w, 10, 10, 180, 130);
L.__appendElementHandle(form, c);
for (var i = 0; i < 4; ++i) {
  L.__setCanvasElementHandleFillColor(c, [0x3366CCFF, 0xCC3333FF, 0x339933FF, 0xCC9933FF][i]);
  L.__fillCanvasElementHandleRect(c, 15 + i * 40, 120, 30, -[60, 100, 40, 80][i]);
}
L.__setCanvasElementHandleStrokeColor(c, 0x222222FF);
L.__plotCanvasElementHandleBeginPath(c);
L.__plotCanvasElementHandleMoveToPath(c, 10, 5);
L.__plotCanvasElementHandleLineToPath(c, 10, 120);
L.__plotCanvasElementHandleLineToPath(c, 175, 120);
L.__strokeCanvasElementHandlePath(c);
var t = L.__createTableElementHandle({}, w, 210, 10, 180, 130);
L.__appendElementHandle(form, t);
L.__insertTableElementHandleRow(t, 0, 40); L.__insertTableElementHandleRow(t, 1, 40); L.__insertTableElementHandleRow(t, 2, 40);
L.__insertTableElementHandleCol(t, 0, 60); L.__insertTableElementHandleCol(t, 1, 60); L.__insertTableElementHandleCol(t, 2, 60);
var cells = [];
for (var r = 0; r < 3; ++r)
  for (var k = 0; k < 3; ++k) {
    if (r == 1 && k == 2) continue;
    var cell = L.__insertTableElementHandleCell(t, r, k, 1, r == 1 && k == 1 ? 2 : 1);
    cells.push(cell);
    L.__setElementHandleBackgroundColor(cell, (r + k) % 2 ? 0xDDE6F4FF : 0x99B3DDFF);
  }
L.__attachTableElementHandleCellElement(cells[0], eCell);
var input = L.__createInputElementHandle({}, w, 10, 160, 250, 30);
L.__appendElementHandle(form, input);
L.__setElementHandleFont(input, 'DejaVu Sans', 12);
L.__setElementHandleValue(input, 'Quarterly figures', true);
L.__setElementHandleFocus(input);
L.__setInputElementHandleSetSelect(input, 0, 9);
L.__setElementHandleToolTip(form, 'Figures by quarter');
L.__refreshDirtyRect(w);
w)";

TEST_F(CanvasEndToEndTest, EveryFamilyOnOneFormShowsAsItsPicture)
{
    const std::string w = form = Js(kFamilies);
    ASSERT_NE("undefined", w);
    Cy_Window* window = Cy_WindowHandleManager::Find(std::stoi(w));
    ASSERT_NE(nullptr, window);
    const plat::WindowPixels shown =
        testapi::ShownPicture(window->hwnd, 400, 300, [&] { Drain(std::stoi(form)); });
    ASSERT_EQ(400, shown.width);
    EXPECT_EQ("0,9", Js("String(lumetra.__getInputElementHandleSelectionRange(input))"));
    EXPECT_EQ("true", Js("lumetra.__checkActiveElement(input)"));
    EXPECT_EQ("true", Js("lumetra.__showElementHandleTooltip(cells[0], 220, 20)"));
    EXPECT_EQ("true", Js("lumetra.__HitTestByPoint(form, 5, 250) === eForm"));
    EXPECT_EQ("form", Js("lumetra.__HitTestByRect(form, 0, 0, 400, 300, 0).map(e => e && e.n).filter(n => n).join()"));
    const std::string saved = ::testing::TempDir() + "lumscriptapi_families_saved_" +
                              plat::CurrentWindowBackend().Name() + ".png";
    Js("lumetra.__saveToImageFile(form, '" + saved + "', 'PNG')");
    EXPECT_EQ("\x89PNG", ReadFile(saved).substr(0, 4));
    std::printf("saved: %s\n", saved.c_str());
    const std::string png = plat::EncodePng(shown.bgra.data(), 400, 300, 400 * 4, plat::PixelOrder::BGRA, false);
    const std::string out =
        ::testing::TempDir() + "lumscriptapi_families_" + plat::CurrentWindowBackend().Name() + ".png";
    std::ofstream(out, std::ios::binary) << png;
    std::printf("shown: %s\n", out.c_str());
    const std::string reference = std::string(LUMSCRIPTAPI_TEST_DATA) + "/../endtoend/families.png";
    if (std::getenv("LUMSCRIPTAPI_E2E_UPDATE"))
        std::ofstream(reference, std::ios::binary) << png;
    EXPECT_TRUE(ReadFile(reference) == png) << "differs from " << reference;
    EXPECT_EQ("true", Js("lumetra.__closeWindowHandle(" + w + ")"));
    Pump();
    form.clear();
}

}  // namespace
}  // namespace lumrt
