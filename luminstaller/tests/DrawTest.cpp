// The progress window's drawing classes on the headless window layer: the
// text progress bar's messages and pictures, the window's region at two
// dialog fonts and the status line over the background. The pictures are
// written as PNG files into $LUM_DRAW_PNG_DIR (the build folder when
// unset) to be looked at.
#include "draw/CMemDC.h"
#include "draw/CRGNDlg.h"
#include "draw/CTextProgressCtrl.h"

#include "platform/window/Headless.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

namespace {

// Pango and fontconfig keep their font caches for the life of the process;
// they are let go at its end, so that the leak check sees only leaks.
class FontCaches : public ::testing::Environment {
public:
    void TearDown() override
    {
        // The order runs from user to used: Pango's default font map holds cairo fonts, and those
        // hold fontconfig data. cairo's reset and FcFini both expect that nothing still refers to
        // what they free.
        pango_cairo_font_map_set_default(nullptr);
        cairo_debug_reset_static_data();
        FcFini();
    }
};
// The variable exists so that the call runs during static initialisation, before the tests start.
// GoogleTest owns the environment and deletes it.
const auto* const kFontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

constexpr const char16_t* kParentClass = u"lumDrawTestParent";

// The background the dialog shows: a vertical gradient with a band.
void PaintBackground(cairo_t* cairo)
{
    // The colour depends on y alone. AShorterStatusLeavesNoRemnant relies on this when it compares
    // pixels with another column of the same row.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, 120);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.16, 0.33, 0.58);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.87, 0.92, 0.98);
    cairo_set_source(cairo, gradient);
    cairo_paint(cairo);
    // cairo holds its own reference from cairo_set_source, so this gives up only the one from
    // creation.
    cairo_pattern_destroy(gradient);
}

LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        // BeginPaint marks the window as painted. Without it WM_PAINT would keep coming and Pump
        // would not end.
        PAINTSTRUCT paint{};
        BeginPaint(hwnd, &paint);
        {
            // The inner braces end this object's life before EndPaint, while the window may still
            // be painted.
            CMemDC memory(hwnd);
            PaintBackground(memory.Context());
        }
        EndPaint(hwnd, &paint);
        return 0;
    }
    // A nonzero answer says the erasing is done; the gradient covers the whole area anyway.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class Draw : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        // Registering the same class name twice fails, so the static does it once per process and
        // keeps the result for later tests.
        static const bool registered = [] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = ParentProc;
            wc.lpszClassName = kParentClass;
            return RegisterClassExW(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        parent = CreateWindowExW(0, kParentClass, u"", WS_POPUP | WS_VISIBLE, 100, 100, 300, 119, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(parent, nullptr);
        // The bar is 234 by 15 pixels. At position 50 it fills to about x 117, so the colour
        // test's x 5 lies in the filled part and x 228 in the rest.
        ASSERT_TRUE(bar.Create(WS_VISIBLE, RECT{12, 62, 246, 77}, parent, 1001));
        Pump();
    }
    void TearDown() override { plat::headless::Reset(); }

    static void Pump()
    {
        MSG m{};
        // PeekMessageW returns at once when nothing is waiting, so the loop ends where GetMessageW
        // would block.
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&m);
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessageW(bar.Window(), message, wParam, lParam);
    }
    // The pixel at x, y of the window's image as 0x00RRGGBB.
    static uint32_t Pixel(HWND hwnd, int x, int y, bool composed = false)
    {
        // A failed read or a point past the right or bottom edge gives 0xFFFFFFFF, which no pixel
        // can equal because a pixel's top byte is zero here.
        plat::headless::Image image;
        if (!(composed ? plat::headless::GetComposedImage(hwnd, &image) : plat::headless::GetWindowImage(hwnd, &image)) ||
            x >= image.width || y >= image.height)
            return 0xFFFFFFFFu;
        const uint8_t* p = &image.bgra[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }
    static std::string PngPath(const std::string& name)
    {
        const char* folder = std::getenv("LUM_DRAW_PNG_DIR");
        return std::string(folder ? folder : ".") + "/" + name;
    }

    HWND parent = nullptr;
    CTextProgressCtrl bar;
};

TEST_F(Draw, PositionRangeAndStepFollowTheMessages)
{
    // The answer is the previous range, packed with the maximum in the high word and the minimum
    // in the low: 0 to 100 gives 100 << 16.
    EXPECT_EQ(Send(kPBM_SETRANGE32, 0, 13), LRESULT(100 << 16));
    EXPECT_EQ(Send(kPBM_SETPOS, 13), 0);
    EXPECT_EQ(bar.DisplayText(), "100%");
    EXPECT_TRUE(plat::headless::SaveWindowPng(bar.Window(), PngPath("progress_full.png")));
    // 1 of 13 is 7.69 percent, which rounds to 8.
    Send(kPBM_SETPOS, 1);
    EXPECT_EQ(bar.DisplayText(), "8%");
    EXPECT_TRUE(plat::headless::SaveWindowPng(bar.Window(), PngPath("progress_8.png")));

    // Setting or adding stops at the limits, while stepping wraps by the width of the range: 95 +
    // 10 = 105 becomes 100 by DELTAPOS but 105 - 100 = 5 by STEPIT, and 12 - 5 = 7 in 10 to 20
    // becomes 7 + 10 = 17. Negative values travel as unsigned WPARAM and must come out as negative
    // again.
    struct Row {
        int min, max, start, step;
        UINT message;
        WPARAM value;
        int expected;
    } rows[] = {
        {0, 100, 50, 10, kPBM_SETPOS, 200, 100},  {0, 100, 50, 10, kPBM_SETPOS, WPARAM(-5), 0},
        {0, 100, 95, 10, kPBM_STEPIT, 0, 5},      {10, 20, 12, -5, kPBM_STEPIT, 0, 17},
        {0, 100, 95, 10, kPBM_DELTAPOS, 10, 100}, {0, 100, 40, 10, kPBM_DELTAPOS, WPARAM(-50), 0},
    };
    for (const Row& row : rows) {
        // The range goes first because a position is limited by the range in force: the fifth
        // row's 95 would be cut to 20 under the fourth row's range.
        Send(kPBM_SETRANGE32, WPARAM(row.min), row.max);
        Send(kPBM_SETSTEP, WPARAM(row.step));
        Send(kPBM_SETPOS, WPARAM(row.start));
        // Each of the three messages answers with the position before the change.
        EXPECT_EQ(Send(row.message, row.value), row.start);
        EXPECT_EQ(Send(kPBM_GETPOS), row.expected) << row.message << " " << row.value;
    }
    PBRANGE range{};
    // A wParam of 1 asks for the minimum and 0 for the maximum; the structure receives both.
    EXPECT_EQ(Send(kPBM_GETRANGE, 1, LPARAM(&range)), 0);
    EXPECT_EQ(range.iHigh, 100);
    // This older message packs both limits into lParam, the minimum in the low word: here 3 to 30.
    EXPECT_EQ(Send(kPBM_SETRANGE, 0, LPARAM((30 << 16) | 3)), LRESULT(100 << 16));
    EXPECT_EQ(Send(kPBM_GETRANGE, 0), 30);
}

TEST_F(Draw, ColoursShowAtOnceAndTheMarkerMeansTheSystems)
{
    Send(kPBM_SETPOS, 50);
    // The bar's left part, clear of the text in the middle.
    EXPECT_EQ(Pixel(bar.Window(), 5, 7), GetSysColor(COLOR_HIGHLIGHT) >> 16 | (GetSysColor(COLOR_HIGHLIGHT) & 0xff00) |
                                             (GetSysColor(COLOR_HIGHLIGHT) & 0xff) << 16);
    // A COLORREF has red in its low byte and Pixel has it in the high one, so 0x0000FF set is
    // 0xFF0000 seen. The setter returns the stored marker itself, whereas the getters below return
    // the system colour it stands for.
    EXPECT_EQ(Send(kPBM_SETBARCOLOR, 0, 0x0000FF), LRESULT(CTextProgressCtrl::kDefaultColor));
    EXPECT_EQ(Pixel(bar.Window(), 5, 7), 0xFF0000u) << "red, without a repaint asked for";
    EXPECT_EQ(Send(kCCM_SETBKCOLOR, 0, 0x00FF00), LRESULT(CTextProgressCtrl::kDefaultColor));
    EXPECT_EQ(Pixel(bar.Window(), 228, 7), 0x00FF00u);
    EXPECT_EQ(Send(kPBM_SETBARCOLOR, 0, LPARAM(CTextProgressCtrl::kDefaultColor)), 0x0000FF);
    EXPECT_EQ(uint32_t(Send(kPBM_GETBARCOLOR)), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(uint32_t(Send(kPBM_GETTEXTCOLOR)), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(uint32_t(Send(kPBM_GETTEXTBARCOLOR)), GetSysColor(COLOR_WINDOW));
    Send(kPBM_SETBARCOLOR, 0, 0x00A05020);
    Send(kPBM_SETTEXTCOLOR, 0, 0x00202020);
    Send(kPBM_SETTEXTBARCOLOR, 0, 0x00FFFFFF);
    EXPECT_TRUE(plat::headless::SaveWindowPng(bar.Window(), PngPath("progress_colours.png")));
}

TEST_F(Draw, TheMarqueeBouncesOneUnitATick)
{
    Send(kPBM_SETRANGE32, 0, 10);
    EXPECT_EQ(Send(kPBM_SETMARQUEE, 1, 30), 1);
    EXPECT_EQ(bar.DisplayText(), "") << "the percentage is off";
    // The limit is the maximum plus the marquee size, 20 percent of 10, so the block can run out
    // past the end.
    EXPECT_EQ(bar.UpperLimit(), 12);
    std::vector<int> seen;
    for (int tick = 0; tick < 30; ++tick) {
        // One 30 ms advance makes one timer tick, and Pump delivers it before the position is
        // read.
        plat::headless::AdvanceClock(30);
        Pump();
        seen.push_back(int(Send(kPBM_GETPOS)));
    }
    // Each end is seen once: 1 to 12 is 12 ticks, 11 down to 0 another 12, and 1 to 6 fills up the
    // 30.
    std::vector<int> expected;
    for (int p = 1; p <= 12; ++p)
        expected.push_back(p);
    for (int p = 11; p >= 0; --p)
        expected.push_back(p);
    for (int p = 1; expected.size() < 30; ++p)
        expected.push_back(p);
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(plat::headless::SaveWindowPng(bar.Window(), PngPath("progress_marquee.png")));
    Send(kPBM_SETMARQUEE, 0);
    const int stopped = int(Send(kPBM_GETPOS));
    // 300 ms would be ten ticks if the timer were still running.
    plat::headless::AdvanceClock(300);
    Pump();
    EXPECT_EQ(Send(kPBM_GETPOS), stopped);
}

TEST_F(Draw, TheRegionFollowsTheDialogFont)
{
    // The box grows with the font measures from 150 by 163: 300 * 225 / 150 = 450 across, and 119
    // * 245 / 163 = 178.9, rounded to 179, down.
    struct Row {
        int x100, y100;
        RECT box;
    } rows[] = {{150, 163, {0, 0, 300, 119}}, {225, 245, {0, 0, 450, 179}}, {300, 326, {0, 0, 600, 238}}};
    for (const Row& row : rows) {
        CRGNDlg dialog("IDR_RGN1");
        ASSERT_TRUE(dialog.OnInitDialog(parent, row.x100, row.y100));
        RECT box{};
        ASSERT_NE(GetRgnBox(dialog.Region(), &box), RGN_ERROR);
        EXPECT_EQ((std::vector<LONG>{box.left, box.top, box.right, box.bottom}),
                  (std::vector<LONG>{row.box.left, row.box.top, row.box.right, row.box.bottom}));
        // GetWindowRgn copies into a region that must already exist, so an empty one is made first
        // and the test deletes it.
        HRGN window = CreateRectRgn(0, 0, 0, 0);
        EXPECT_NE(GetWindowRgn(parent, window), RGN_ERROR);
        EXPECT_TRUE(EqualRgn(window, dialog.Region()));
        DeleteObject(window);
    }
    // The parent already carries a region from the loop, so a window without one is needed here.
    // An unknown resource name still counts as success.
    HWND plain = CreateWindowExW(0, kParentClass, u"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                 nullptr, nullptr);
    CRGNDlg missing("IDR_NONE");
    EXPECT_TRUE(missing.OnInitDialog(plain, 150, 163));
    EXPECT_EQ(missing.Region(), nullptr);
    HRGN none = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(plain, none), RGN_ERROR) << "left rectangular";
    DeleteObject(none);

    // RegionFromData answers these 12 bytes with null, so its callers must be ready for that.
    const uint8_t shortData[] = {32, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0};
    EXPECT_EQ(RegionFromData(shortData, sizeof shortData, 1, 1), nullptr);
}

TEST_F(Draw, AShorterStatusLeavesNoRemnant)
{
    CTransStatic status;
    ASSERT_TRUE(status.Create(RECT{4, 32, 296, 50}, parent, 1009, PaintBackground, 0x00000000));
    Pump();
    status.SetText(u"lumetra platform engine file is now being installed.");
    // The new text has to be painted before the image is taken.
    Pump();
    plat::headless::Image before;
    ASSERT_TRUE(plat::headless::GetComposedImage(parent, &before));
    EXPECT_TRUE(plat::headless::SaveImagePng(before, PngPath("status_long.png")));
    status.SetText(u"Done.");
    Pump();
    plat::headless::Image after;
    ASSERT_TRUE(plat::headless::GetComposedImage(parent, &after));
    EXPECT_TRUE(plat::headless::SaveImagePng(after, PngPath("status_short.png")));
    // Left of the short text, the long text drew; now the picture is there,
    // the same as outside the status line in that row band.
    int inked = 0, remnant = 0;
    for (int y = 32; y < 50; ++y)
        for (int x = 10; x < 200; ++x) {
            const size_t at = (size_t(y) * size_t(after.width) + size_t(x)) * 4;
            // Column 2 lies left of the status line, which starts at x 4, so it shows the bare
            // background of that row. Only the first byte of each pixel, blue, is compared.
            const size_t ref = (size_t(y) * size_t(after.width) + 2) * 4;
            inked += before.bgra[at] != before.bgra[ref];
            remnant += after.bgra[at] != after.bgra[ref];
        }
    // This guards the next check: had the long text never drawn in these columns, finding no
    // remnant would prove nothing.
    EXPECT_GT(inked, 50);
    EXPECT_EQ(remnant, 0);
}

}  // namespace
