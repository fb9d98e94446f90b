// Window geometry and canvas printing: the page arithmetic with printer
// numbers (the scale stepped down until the picture fits, margins,
// alignment, what is no page), the frame sizes from the system metrics
// and their overrides, the work area, cursor and point conversion across
// two monitors, the printer dialog's cancel, and a printed page rendered
// back by poppler and compared with what the placement says and with the
// picture viewed when it was made.
#include "lumcore/PlatformLib/Window/Cy_WindowUtil.h"

#include "tests/PlatformLib/Window/Cy_PaintScene.h"
#include "platform/print/Printing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using cy_paint_test::PaintScene;

namespace {

namespace fs = std::filesystem;

std::string Text(const Cy_PrintPlacement& p)
{
    char text[128];
    std::snprintf(text, sizeof text, "scale %.2f %.2f at %d %d size %d %d", double(p.scaleX), double(p.scaleY), p.x,
                  p.y, p.width, p.height);
    return text;
}

std::string Text(const Cy_Rect& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

std::string RunCommand(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[512];
        size_t n;
        while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0)
            out.append(chunk, n);
        pclose(pipe);
    }
    return out;
}

// A field of pdfinfo's answer ("Page size:      150 x 112.5 pts"), trimmed.
std::string InfoField(const std::string& info, const std::string& name)
{
    std::istringstream lines(info);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, name.size() + 1, name + ":") != 0)
            continue;
        const size_t start = line.find_first_not_of(' ', name.size() + 1);
        return start == std::string::npos ? "" : line.substr(start);
    }
    return "<none>";
}

bool HaveCommand(const char* name)
{
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// A smaller monitor left of the primary one, each with a panel. Only the
// headless window layer takes a monitor list.
bool UseTwoMonitors()
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0)
        return false;
    plat::headless::SetMonitors({
        {RECT{-1280, 0, 0, 1024}, RECT{-1280, 0, 0, 1000}, false},
        {RECT{0, 0, 1920, 1080}, RECT{0, 40, 1920, 1080}, true},
    });
    return true;
}

// A printer that notes what it is asked and given; its dialog answers as
// the test says.
class NotingPrinter : public Cy_PrintSink {
public:
    bool ChoosePrinter(int printDefault, HWND owner, Cy_PrinterMetrics& out) override
    {
        asked.push_back(printDefault);
        this->owner = owner;
        out = printer;
        return printDefault == 1 || dialogAnswer;
    }
    int Print(const Cy_PrintPage& page) override
    {
        pages.push_back(page);
        return 1;
    }
    Cy_PrinterMetrics printer;
    bool dialogAnswer = true;
    std::vector<int> asked;
    HWND owner = nullptr;
    std::vector<Cy_PrintPage> pages;
};

}  // namespace

TEST(Cy_WindowUtilLayoutTest, PlacesThePictureByThePrintersNumbers)
{
    struct Row {
        const char* what;
        int32_t width, height, screenDpiX, screenDpiY;
        Cy_PrinterMetrics printer;
        int vAlign, hAlign;
        const char* placed;
    };
    const Row rows[] = {
        // 96 -> 600 dpi starts at 6.25; half of 1000 x scale must fit in
        // 2400, which 4.75 is the first to do; the height follows.
        {"wide picture, top left", 1000, 500, 96, 96, {600, 600, 4800, 6000, 50}, 1, 1,
         "scale 4.75 4.75 at 0 200 size 4750 2375"},
        // Only the height is too large: both scales still step together.
        {"tall picture", 100, 1000, 96, 96, {600, 600, 4800, 4000, 50}, 1, 1,
         "scale 3.75 3.75 at 0 200 size 375 3750"},
        {"bottom right", 100, 100, 96, 96, {600, 600, 4800, 6000, 50}, 2, 2,
         "scale 6.25 6.25 at 4175 5175 size 625 625"},
        // Centred: halves are whole numbers (4801 / 2 - 625 / 2).
        {"centred", 100, 100, 96, 96, {600, 600, 4801, 6001, 50}, 0, 0,
         "scale 6.25 6.25 at 2088 2688 size 625 625"},
        {"any other code centres", 100, 100, 96, 96, {600, 600, 4801, 6001, 50}, 7, -1,
         "scale 6.25 6.25 at 2088 2688 size 625 625"},
        // A printer coarser than the screen: the larger over the smaller.
        {"72 dpi printer", 300, 30, 96, 96, {72, 72, 612, 792, 12}, 1, 1,
         "scale 1.33 1.33 at 0 48 size 400 40"},
        {"same resolution", 300, 30, 96, 96, {96, 96, 800, 1000, 16}, 1, 1, "scale 1.00 1.00 at 0 64 size 300 30"},
        // Each axis its own ratio, stepped down by the same halves.
        {"axes differ", 1000, 100, 96, 96, {600, 1200, 4800, 3000, 50}, 1, 1,
         "scale 4.75 11.00 at 0 200 size 4750 1100"},
    };
    for (const Row& row : rows) {
        Cy_PrintPlacement placed;
        ASSERT_TRUE(Cy_WindowUtil::LayoutPrintPage(row.width, row.height, row.screenDpiX, row.screenDpiY,
                                                   row.printer, row.vAlign, row.hAlign, placed))
            << row.what;
        EXPECT_EQ(Text(placed), row.placed) << row.what;
    }
    // The first row's scale is exactly 4.75 on both axes.
    Cy_PrintPlacement placed;
    ASSERT_TRUE(Cy_WindowUtil::LayoutPrintPage(1000, 500, 96, 96, {600, 600, 4800, 6000, 50}, 1, 1, placed));
    EXPECT_EQ(placed.scaleX, 4.75f);
    EXPECT_EQ(placed.scaleY, 4.75f);
}

TEST(Cy_WindowUtilLayoutTest, NoPageForWhatCannotBePlaced)
{
    const Cy_PrinterMetrics printer{600, 600, 4800, 6000, 50};
    struct Row {
        const char* what;
        int32_t width, height, screenDpi;
        Cy_PrinterMetrics printer;
    };
    const Row rows[] = {
        {"no width", 0, 10, 96, printer},
        {"negative height", 10, -1, 96, printer},
        {"no screen resolution", 10, 10, 0, printer},
        {"no printer resolution", 10, 10, 96, {0, 600, 4800, 6000, 50}},
        {"resolution beyond bound", 10, 10, 96, {70000, 600, 4800, 6000, 50}},
        {"no page", 10, 10, 96, {600, 600, 0, 6000, 50}},
        // At the same resolution the scale goes 1, 0.5, 0: nothing left.
        {"shrinks to nothing", 100000, 10, 96, {96, 96, 10, 10, 5}},
    };
    for (const Row& row : rows) {
        Cy_PrintPlacement placed;
        placed.x = 77;
        EXPECT_FALSE(
            Cy_WindowUtil::LayoutPrintPage(row.width, row.height, row.screenDpi, row.screenDpi, row.printer, 1, 1, placed))
            << row.what;
        EXPECT_EQ(placed.x, 77) << row.what;
    }
}

// The system metrics: caption 23, menu 20, edges 2, dialog frame 3, frame 4.
TEST(Cy_WindowUtilFrameTest, FrameSizesFromTheMetricsAndOverrides)
{
    struct Row {
        const char* what;
        int framed, menu, status, caption, border;
        const tag_AreaInfo* info;
        int width, height;
    };
    tag_AreaInfo own;
    own.captionHeight = 30;
    own.menuHeight = 25;
    own.edgeWidth = 1;
    own.edgeHeight = 1;
    own.frameHeight = 5;
    own.frameWidth = 6;
    tag_AreaInfo noStatus;
    noStatus.statusHeight = 0;
    const Row rows[] = {
        {"nothing", 0, 0, 0, 0, 0, nullptr, 0, 0},
        {"bars alone", 0, 1, 1, 0, 0, nullptr, 0, 39},
        {"status bar alone", 0, 0, 1, 0, 0, nullptr, 0, 19},
        {"framed dialog with caption", 1, 0, 0, 1, 0, nullptr, 10, 33},
        {"framed plain border", 1, 0, 0, 0, 1, nullptr, 12, 12},
        {"framed other border", 1, 0, 0, 0, 2, nullptr, 8, 8},
        {"unframed with caption", 0, 0, 0, 1, 2, nullptr, 12, 12},
        {"unframed plain border takes the dialog frame", 0, 0, 0, 0, 1, nullptr, 10, 10},
        {"unframed other border", 0, 0, 0, 0, 2, nullptr, 0, 0},
        {"overrides", 1, 1, 1, 1, 2, &own, 14, 86},
        {"status bar overridden to nothing", 0, 1, 1, 0, 0, &noStatus, 0, 20},
    };
    for (const Row& row : rows) {
        int width = -7, height = -7;
        EXPECT_EQ(Cy_WindowUtil::GetCurrentClientAreaAdjustEx(row.framed, row.menu, row.status, row.caption,
                                                              row.border, width, height, row.info),
                  1)
            << row.what;
        EXPECT_EQ(width, row.width) << row.what;
        EXPECT_EQ(height, row.height) << row.what;
    }
}

class Cy_WindowUtilTest : public PaintScene {
protected:
    void SetUp() override
    {
        PaintScene::SetUp();
        if (IsSkipped())
            return;
        m_root = fs::temp_directory_path() / ("winutil_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override
    {
        if (m_global)
            fs::remove_all(m_root);
        Cy_WindowUtil::SetPrintSink(nullptr);
        PaintScene::TearDown();
    }
    fs::path m_root;
};

TEST_F(Cy_WindowUtilTest, GeometryAcrossTwoMonitors)
{
    if (!UseTwoMonitors())
        GTEST_SKIP() << "the monitors are the display's";
    // No canvas and no active window: the desktop's monitor, the primary.
    Cy_Rect work(1, 2, 3, 4);
    Cy_WindowUtil::GetScreenSize(nullptr, work);
    EXPECT_EQ(Text(work), "(0,40,1920,1080)");

    Cy_ContainerCanvas* root = MakeWindow(200, 100, 0xFF0000FFu);
    HWND hwnd = Window()->GetWindowHandle();
    MoveWindow(hwnd, -1000, 100, 200, 100, FALSE);
    Cy_WindowUtil::GetScreenSize(root, work);
    EXPECT_EQ(Text(work), "(-1280,0,0,1000)");
    SetActiveWindow(hwnd);
    Cy_WindowUtil::GetScreenSize(nullptr, work);
    EXPECT_EQ(Text(work), "(-1280,0,0,1000)");
    MoveWindow(hwnd, 500, 500, 200, 100, FALSE);
    Cy_WindowUtil::GetScreenSize(root, work);
    EXPECT_EQ(Text(work), "(0,40,1920,1080)");

    // Points between the window and the screen, on the left monitor.
    MoveWindow(hwnd, -1000, 100, 200, 100, FALSE);
    long x = 0, y = 0;
    EXPECT_EQ(Cy_WindowUtil::GetScreenToClient(hwnd, -990, 130, &x, &y), 1);
    EXPECT_EQ(std::to_string(x) + " " + std::to_string(y), "10 30");
    EXPECT_EQ(Cy_WindowUtil::GetClientToScreen(hwnd, 10, 30, &x, &y), 1);
    EXPECT_EQ(std::to_string(x) + " " + std::to_string(y), "-990 130");
    // No such window: 0 and the outputs untouched.
    x = y = 5;
    EXPECT_EQ(Cy_WindowUtil::GetScreenToClient(nullptr, 1, 1, &x, &y), 0);
    EXPECT_EQ(Cy_WindowUtil::GetClientToScreen(reinterpret_cast<HWND>(uintptr_t{0x1234}), 1, 1, &x, &y), 0);
    EXPECT_EQ(x + y, 10);

    SetCursorPos(-500, 300);
    Cy_Point cursor;
    Cy_WindowUtil::GetCurrentMousePos(cursor);
    EXPECT_EQ(std::to_string(cursor.x) + " " + std::to_string(cursor.y), "-500 300");

    // The desktop has no parent: 0, and the nearest monitor is the primary.
    RECT monitor{}, area{};
    EXPECT_EQ(Cy_WindowUtil::GetCurrentMonitor(monitor, area), 0);
    EXPECT_EQ(Text(Cy_Rect(monitor.left, monitor.top, monitor.right, monitor.bottom)), "(0,0,1920,1080)");
    EXPECT_EQ(Text(Cy_Rect(area.left, area.top, area.right, area.bottom)), "(0,40,1920,1080)");
}

// The dialog is asked only when the default printer is not wanted, with
// the canvas's window as its owner; a cancel prints nothing.
TEST_F(Cy_WindowUtilTest, PrintAsksTheDialogUnlessTheDefaultIsWanted)
{
    Cy_ContainerCanvas* root = MakeWindow(40, 30, 0xFF0000FFu);
    PaintAll();
    NotingPrinter printer;
    printer.printer = {600, 600, 4800, 6000, 50};
    EXPECT_EQ(Cy_WindowUtil::DoPrintCanvas(root, Cy_Rect(0, 0, 40, 30), 1, 1, 1), 0) << "no sink";
    Cy_WindowUtil::SetPrintSink(&printer);

    EXPECT_EQ(Cy_WindowUtil::DoPrintCanvas(root, Cy_Rect(0, 0, 40, 30), 1, 1, 1), 1);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.owner, Window()->GetWindowHandle());
    const Cy_PrintPage& page = printer.pages[0];
    EXPECT_EQ(std::string(page.documentName), "lumetra");
    EXPECT_EQ(Text(page.placement), "scale 6.25 6.25 at 0 200 size 250 187");
    EXPECT_EQ(page.width, 40);
    EXPECT_EQ(page.height, 30);

    printer.dialogAnswer = false;
    EXPECT_EQ(Cy_WindowUtil::DoPrintCanvas(root, Cy_Rect(0, 0, 40, 30), 0, 1, 1), 0);
    EXPECT_EQ(printer.pages.size(), 1u);
    printer.dialogAnswer = true;
    // Only the size counts, measured either way.
    EXPECT_EQ(Cy_WindowUtil::DoPrintCanvas(root, Cy_Rect(40, 30, 20, 20), 0, 2, 2), 1);
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_EQ(Text(printer.pages[1].placement), "scale 6.25 6.25 at 4675 5738 size 125 62");
    EXPECT_EQ(printer.asked, (std::vector<int>{1, 0, 0}));

    EXPECT_EQ(Cy_WindowUtil::DoPrintCanvas(nullptr, Cy_Rect(0, 0, 40, 30), 1, 1, 1), 0);
    EXPECT_EQ(printer.asked.size(), 3u);

    // The PDF printer's dialog hook: not asked for the default printer, a
    // cancel writes no file.
    const fs::path pdf = m_root / "cancelled.pdf";
    Cy_PdfPrintSink sink(pdf.string());
    int dialogs = 0;
    HWND owner = nullptr;
    sink.SetDialog([&](HWND dialogOwner, Cy_PrinterMetrics&) {
        ++dialogs;
        owner = dialogOwner;
        return false;
    });
    Cy_WindowUtil::SetPrintSink(&sink);
    EXPECT_EQ(Cy_WindowUtil::DoPrintCanvas(root, Cy_Rect(0, 0, 40, 30), 0, 1, 1), 0);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(owner, Window()->GetWindowHandle());
    EXPECT_FALSE(fs::exists(pdf));
    if (Cy_PdfPrintSink::IsAvailable()) {
        EXPECT_EQ(Cy_WindowUtil::DoPrintCanvas(root, Cy_Rect(0, 0, 40, 30), 1, 1, 1), 1);
        EXPECT_EQ(dialogs, 1);
        EXPECT_TRUE(fs::exists(pdf));
    }
}

// Without an installed sink a print goes to the system's printers when the
// window back end has them: the page is placed from what the printer the
// job got tells of itself, and a printer that prints nothing answers 0.
TEST_F(Cy_WindowUtilTest, WithoutASinkThePrintGoesToTheSystemsPrinters)
{
    struct FakePrinter : plat::NativePrinter {
        plat::PrinterPage printer{600, 600, 4800, 6000, 50};
        std::vector<plat::PicturePlacement> placed;
        std::vector<bool> defaults;
        int answer = 1;
        int Print(const plat::PrintPicture& picture) override
        {
            defaults.push_back(picture.useDefaultPrinter);
            EXPECT_EQ(picture.jobName, "lumetra");
            EXPECT_EQ(picture.width, 1000);
            plat::PicturePlacement out;
            if (!picture.place(printer, out))
                return 0;
            placed.push_back(out);
            return answer;
        }
    } fake;
    Cy_ContainerCanvas* root = MakeWindow(1000, 20, 0xFF0000FFu);
    PaintAll();
    plat::SetNativePrinter(&fake);
    ASSERT_NE(Cy_WindowUtil::GetPrintSink(), nullptr);
    EXPECT_EQ(Cy_WindowUtil::DoPrintCanvas(root, Cy_Rect(0, 0, 1000, 20), 1, 1, 1), 1);
    fake.answer = 0;
    EXPECT_EQ(Cy_WindowUtil::DoPrintCanvas(root, Cy_Rect(0, 0, 1000, 20), 0, 0, 2), 0);
    plat::SetNativePrinter(nullptr);
    EXPECT_EQ(Cy_WindowUtil::GetPrintSink(), nullptr);
    EXPECT_EQ(Cy_WindowUtil::DoPrintCanvas(root, Cy_Rect(0, 0, 1000, 20), 1, 1, 1), 0);

    EXPECT_EQ(fake.defaults, (std::vector<bool>{true, false}));
    ASSERT_EQ(fake.placed.size(), 2u);
    // 600 over 96 dpi is 6.25, stepped down to 4.75 for 1000 pixels to fit
    // half of 4800: 4750 x 95, four text heights from the top at the left;
    // then centred down and at the right edge.
    const auto text = [](const plat::PicturePlacement& p) {
        return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.width) + " " +
               std::to_string(p.height);
    };
    EXPECT_EQ(text(fake.placed[0]), "0 200 4750 95");
    EXPECT_EQ(text(fake.placed[1]), "50 2953 4750 95");
}

// A 40 x 30 blue window with a red box holding a green one, printed top
// left on a 192-dpi printer of 400 x 300 pixels whose text is 10 high:
// scale 2, the picture 80 x 60 at (0, 40). poppler renders the page at the
// printer's resolution; each pixel away from a colour edge is exactly what
// the placement puts there, and the PNG rendering matches
// scenes/printed-page.png, the one viewed when this test was written, but
// for a few pixels along the edges (when Pillow can read them).
// LUM_KEEP_PRINTED_PAGE=file keeps the rendering.
TEST_F(Cy_WindowUtilTest, PrintedPageRendersWhereThePlacementSays)
{
    if (!Cy_PdfPrintSink::IsAvailable())
        GTEST_SKIP() << "built without cairo";
    Cy_ContainerCanvas* root = MakeWindow(40, 30, 0xFF0000FFu);
    Cy_ContainerCanvas* box = Container(root, Cy_Rect(5, 5, 25, 15), 0xFFFF0000u);
    Container(box, Cy_Rect(2, 2, 6, 6), 0xFF00FF00u);
    PaintAll();

    const fs::path pdf = m_root / "page.pdf";
    Cy_PdfPrintSink sink(pdf.string(), Cy_PrinterMetrics{192, 192, 400, 300, 10});
    Cy_WindowUtil::SetPrintSink(&sink);
    ASSERT_EQ(Cy_WindowUtil::DoPrintCanvas(root, Cy_Rect(0, 0, 40, 30), 1, 1, 1), 1);

    if (!HaveCommand("pdfinfo") || !HaveCommand("pdftoppm"))
        GTEST_SKIP() << "poppler's pdfinfo and pdftoppm not found; the page was not checked";
    const std::string info = RunCommand("pdfinfo '" + pdf.string() + "' 2>&1");
    EXPECT_EQ(InfoField(info, "Pages"), "1") << info;
    EXPECT_EQ(InfoField(info, "Page size"), "150 x 112.5 pts") << info;
    EXPECT_EQ(InfoField(info, "Title"), "lumetra") << info;

    const fs::path stem = m_root / "page";
    ASSERT_EQ(RunCommand("pdftoppm -r 192 -png -singlefile '" + pdf.string() + "' '" + stem.string() + "' 2>&1"),
              "");
    const fs::path png = stem.string() + ".png";
    if (const char* keep = std::getenv("LUM_KEEP_PRINTED_PAGE"))
        fs::copy_file(png, keep, fs::copy_options::overwrite_existing);
    // The same page as a PPM, whose pixels are read here directly.
    ASSERT_EQ(RunCommand("pdftoppm -r 192 -singlefile '" + pdf.string() + "' '" + stem.string() + "' 2>&1"), "");
    std::ifstream in(stem.string() + ".ppm", std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream header(image);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    header >> magic >> width >> height >> maximum;
    ASSERT_EQ(magic, "P6");
    ASSERT_EQ(width, 400);
    ASSERT_EQ(height, 300);
    const size_t start = size_t(header.tellg()) + 1;
    auto at = [&](int x, int y) {
        const size_t i = start + (size_t(y) * width + x) * 3;
        return (uint32_t(uint8_t(image[i])) << 16) | (uint32_t(uint8_t(image[i + 1])) << 8) | uint8_t(image[i + 2]);
    };
    // What the placement puts at a page pixel: the canvas pixel it came
    // from, or paper.
    auto expected = [](int x, int y) -> uint32_t {
        if (x >= 80 || y < 40 || y >= 100)
            return 0xFFFFFF;
        const int cx = x / 2, cy = (y - 40) / 2;
        if (cx >= 7 && cx < 11 && cy >= 7 && cy < 11)
            return 0x00FF00;
        if (cx >= 5 && cx < 25 && cy >= 5 && cy < 15)
            return 0xFF0000;
        return 0x0000FF;
    };
    int checked = 0, wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t want = expected(x, y);
            // A renderer may blend the pixels along a colour edge.
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    edge = edge || expected(x + dx, y + dy) != want;
            if (edge)
                continue;
            ++checked;
            if (at(x, y) != want && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << at(x, y) << " not " << want;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(checked, 110000);
    // The top margin is four text heights and there is no left margin,
    // exactly; poppler may widen the far edges by a pixel.
    EXPECT_EQ(at(0, 40), 0x0000FFu);
    EXPECT_EQ(at(0, 39), 0xFFFFFFu);
    EXPECT_EQ(at(79, 99), 0x0000FFu);
    EXPECT_EQ(at(81, 99), 0xFFFFFFu);
    EXPECT_EQ(at(79, 101), 0xFFFFFFu);

    if (std::system("/usr/bin/python3 -c 'import PIL' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Pillow not found; the rendering was not compared with the viewed one";
    const std::string script =
        "import sys\n"
        "from PIL import Image, ImageChops\n"
        "a = Image.open(sys.argv[1]).convert('RGB')\n"
        "b = Image.open(sys.argv[2]).convert('RGB')\n"
        "if a.size != b.size:\n"
        "    print('size', a.size, b.size)\n"
        "    sys.exit()\n"
        "d = ImageChops.difference(a, b).getdata()\n"
        "print(sum(1 for p in d if max(p) > 48))\n";
    const fs::path scriptFile = m_root / "compare.py";
    std::ofstream(scriptFile) << script;
    const fs::path viewed = fs::path(LUM_SCENE_TEST_DIR) / "printed-page.png";
    const std::string differing =
        RunCommand("/usr/bin/python3 '" + scriptFile.string() + "' '" + png.string() + "' '" + viewed.string() + "' 2>&1");
    ASSERT_FALSE(differing.empty());
    EXPECT_LE(std::atoi(differing.c_str()), 200) << differing;
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(differing[0]))) << differing;
}
