// The image preview on the headless back end over pictures made here (a
// 200 x 100 PNG, the same as "PIC.PNG", a small one, a ".tga", a broken
// PNG) and the imaging kit's JPEG 2000 and MNG pictures: the formats it takes, its texts, when it reads the file again, the
// view's scroll ranges, the slider's steps, the wheel, the press loop, the
// controls a narrow dialog hides, the owner's answer to pre-translation,
// and its pictures at 100 % and 300 %.
#include "lumdesignkit/controls/preview/CTiImagePreview.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"
#include "tests/TiHostWindow.h"
#include "tests/TiTestPictures.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace CTiImagePreviewTest {

namespace fs = std::filesystem;
namespace headless = plat::headless;

// The assertion returns from this helper alone, so after a failed write the caller goes on and
// fails later, where the missing picture is shown.
void WritePng(const fs::path& path, int width, int height)
{
    ASSERT_TRUE(TiTestPictures::WriteRampPng(path.string(), width, height));
}

// Goes through the narrow string, so the tests can hand a filesystem path straight to ShowPreview.
Cy_XString Path(const fs::path& path) { return Cy_XString(path.string().c_str()); }

// A parent that answers pre-translation as told.
class AnsweringParent : public CWnd {
public:
    BOOL answer = FALSE;
    // Counts the calls since a test last set it to 0, which shows that a message is passed up once
    // and not twice.
    int asked = 0;
    // Does not call the base class, so the value returned is exactly the one the test set in
    // answer.
    BOOL PreTranslateMessage(MSG*) override
    {
        ++asked;
        return answer;
    }
};

class CTiImagePreviewSuite : public ::testing::Test {
protected:
    // Makes the pictures first and the windows after them. The preview is left without a file, so
    // each test picks its own first picture.
    void SetUp() override
    {
        // Window state of an earlier test must be gone before the first window of this one is
        // made.
        headless::Reset();
        char templ[] = "/tmp/tipreview.XXXXXX";
        // mkdtemp writes the final name into the array it is given, so templ has to be writable
        // and folder is taken from it afterwards.
        ASSERT_NE(nullptr, mkdtemp(templ));
        folder = templ;
        WritePng(folder / "wide.png", 200, 100);
        fs::copy_file(folder / "wide.png", folder / "PIC.PNG");
        // The bytes are those of a good PNG, so a refusal of this file comes from its extension
        // and not from its contents.
        fs::copy_file(folder / "wide.png", folder / "picture.tga");
        WritePng(folder / "small.png", 40, 30);
        std::ifstream in(folder / "wide.png", std::ios::binary);
        // The extra parentheses round the first iterator keep this from being read as a function
        // declaration.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The first 60 bytes hold the 8-byte PNG signature and the 25-byte header chunk but cut
        // off what follows, so the file looks like a PNG and still cannot be decoded. The unnamed
        // stream closes at the end of the statement, so the bytes are on disk before a test opens
        // the file.
        std::ofstream(folder / "broken.png", std::ios::binary) << bytes.substr(0, 60);
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 700, 520), nullptr, 0));
        ASSERT_TRUE(preview.Create(&host));
        // At this width both the slider and the zoom button are shown, which the slider and narrow
        // dialog tests start from.
        preview.MoveWindow(0, 0, 520, 420);
        preview.ShowWindow(SW_SHOW);
        TiPumpMessages();
    }
    // The child window goes before its parent, and both go before the back end is reset. The
    // folder is removed with an error code, so a failed removal does not throw out of the
    // teardown.
    void TearDown() override
    {
        preview.DestroyWindow();
        host.DestroyWindow();
        headless::Reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::u16string Info(int i) const { return preview.GetInfoText(i).str(); }
    CTiImageWindow& View() { return preview.GetPreviewCtrl().GetView(); }
    // Sends the preview what a scroll bar sends its parent: the code in the low word, the thumb
    // position in the high word and the bar's handle in lParam. SendMessage returns after the
    // handling, so the new zoom can be read at once.
    void Slider(UINT code, int track = 0)
    {
        preview.SendMessage(WM_HSCROLL, MAKEWPARAM(code, track),
                            reinterpret_cast<LPARAM>(preview.GetSlider().GetSafeHwnd()));
    }
    fs::path folder;
    // Declared before the preview, so the parent object is destroyed after its child.
    AnsweringParent host;
    CTiImagePreview preview;
};

TEST(CTiImageWindowFormats, TheKitsExtensionsIgnoringCase)
{
    for (const char* ext : {"bmp", "crw", "dib", "eps", "gif", "jfif", "jpe", "jpeg", "jpg", "nef", "pcx", "pict",
                            "png", "psd", "tgp", "tif", "tiff", "PNG", "Jpeg", "j2c", "j2k", "jp2", "jpc", "jpf",
                            "jpx", "JP2", "mng", "jng", "MNG"})
        EXPECT_TRUE(CTiImageWindow::IsSupportImageFormat(Cy_XString(ext))) << ext;
    // The whole extension has to match: "pngx" begins with a known one and is refused, and so is
    // an empty one.
    for (const char* ext : {"tga", "", "webp", "pngx"})
        EXPECT_FALSE(CTiImageWindow::IsSupportImageFormat(Cy_XString(ext))) << ext;
}

TEST_F(CTiImagePreviewSuite, TextsOfAFileAndWhatClearsOrKeepsThem)
{
    preview.ShowPreview(Path(folder / "wide.png"));
    EXPECT_TRUE(View().HasImage());
    CString size;
    // The size text counts 1000 bytes to the kb, not 1024: a file of 1500 bytes gives "1.50 kb".
    size.Format(u"%.2f kb", fs::file_size(folder / "wide.png") / 1000.0);
    EXPECT_EQ(u"200 x 100 px", Info(0));
    EXPECT_EQ(size.str(), Info(1));
    EXPECT_EQ(u"PNG Image", Info(2));
    EXPECT_EQ(u"wide.png", Info(3));

    // The same bytes under an upper-case name: the kind reads the same, while the name keeps its
    // case.
    preview.ShowPreview(Path(folder / "PIC.PNG"));
    EXPECT_EQ(u"PNG Image", Info(2));
    EXPECT_EQ(u"PIC.PNG", Info(3));

    // A supported extension with unreadable contents drops the image but leaves the texts of the
    // file before it. This step has to follow one that loaded, or there would be no texts to keep.
    preview.ShowPreview(Path(folder / "broken.png"));
    EXPECT_FALSE(View().HasImage());
    EXPECT_EQ(u"PIC.PNG", Info(3)) << "a file that does not load keeps the texts";

    // An unsupported extension clears the four texts as well. They are still those of PIC.PNG
    // here, so the loop below sees them really go.
    preview.ShowPreview(Path(folder / "picture.tga"));
    EXPECT_FALSE(View().HasImage());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Info(i).empty()) << i;
}

TEST_F(CTiImagePreviewSuite, TheSamePathIsNotReadAgainButAZoomChangeIs)
{
    preview.ShowPreview(Path(folder / "wide.png"));
    fs::remove(folder / "wide.png");
    // A picture of another size now stands under the old path, so the size text tells whether the
    // file was read again.
    WritePng(folder / "wide.png", 50, 50);
    preview.ShowPreview(Path(folder / "wide.png"));
    EXPECT_EQ(u"200 x 100 px", Info(0));
    // The new percentage travels in lParam. Handling it stores the zoom, reads the file again, and
    // brings the button's text and the slider into line, as the checks below show.
    preview.SendMessage(WM_ZOOM_CHANGE, 0, 150);
    EXPECT_EQ(150, preview.GetScalePercentile());
    EXPECT_EQ(u"50 x 50 px", Info(0));
    CString text;
    preview.GetZoomButton().GetWindowText(text);
    EXPECT_EQ(CString(u"150%"), text);
    EXPECT_EQ(CTiZoomButton::GetSliderPos(150), preview.GetSlider().GetScrollPos());
    // The zoom is held between 20 and 400: 5 becomes 20 and 900 becomes 400.
    preview.SetScalePercentile(5);
    EXPECT_EQ(20, preview.GetScalePercentile());
    preview.SetScalePercentile(900);
    EXPECT_EQ(400, preview.GetScalePercentile());
}

TEST_F(CTiImagePreviewSuite, TheViewsRangesAt300Percent)
{
    // A view of its own, outside the preview, so that its client area can be given an exact size.
    CTiImageWindow view;
    ASSERT_TRUE(view.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, CRect(0, 0, 400, 300),
                              &host, 77));
    CRect client;
    view.GetClientRect(&client);
    // Borders and scroll bars take part of the window, so it is made larger by what the client
    // area lacks. With a client width of 398, for example, the window becomes 402 wide.
    view.MoveWindow(0, 0, 400 + (400 - client.Width()), 300 + (300 - client.Height()));
    view.GetClientRect(&client);
    ASSERT_EQ(400, client.Width());
    ASSERT_EQ(300, client.Height());
    // At 3.0 the 200 x 100 picture measures 600 x 300, wider than the client area and exactly as
    // high.
    view.SetScale(3.0);
    view.ShowPreview(Path(folder / "wide.png"));
    SCROLLINFO h{}, v{};
    h.cbSize = v.cbSize = sizeof(SCROLLINFO);
    view.GetScrollInfo(SB_HORZ, &h, SIF_ALL);
    view.GetScrollInfo(SB_VERT, &v, SIF_ALL);
    // The horizontal range is 17 more than the scaled width of 600, while the vertical one equals
    // the scaled height of 300.
    EXPECT_EQ(617, h.nMax);
    EXPECT_EQ(400u, h.nPage);
    EXPECT_EQ(300, v.nMax);
    EXPECT_EQ(300u, v.nPage);
    // Scrolling stays within the range.
    view.ScrollForm(SB_HORZ, SB_PAGEDOWN, 0);
    // A page step moves 120 pixels, not the page size of 400.
    EXPECT_EQ(120, view.GetHScroll());
    view.ScrollForm(SB_HORZ, SB_BOTTOM, 0);
    // The furthest position is the range less the page: 617 - 400 = 217.
    EXPECT_EQ(217, view.GetHScroll());
    view.ScrollForm(SB_VERT, SB_PAGEDOWN, 0);
    // Vertically 300 - 300 leaves nothing to scroll, so the page step has no effect.
    EXPECT_EQ(0, view.GetVScroll());
    view.ScrollForm(SB_HORZ, SB_TOP, 0);
    EXPECT_EQ(0, view.GetHScroll());
    // The view is a child of the fixture's host and is taken down here, before the teardown
    // destroys that parent.
    view.DestroyWindow();
}

TEST_F(CTiImagePreviewSuite, TheSlidersStepsAndSnap)
{
    struct Row {
        int from;
        UINT code;
        int track;
        int to;
    };
    // Page steps go to set stops: down from 150 or 120 to 100, from 100 to 80 and from 30 to 20,
    // and up from 100 to 150. Line steps add or take 10. A thumb dragged to the place of 95 snaps
    // to 100, position 240 gives 400, and the end of a scroll changes nothing.
    const Row rows[] = {
        {100, SB_PAGELEFT, 0, 80},   {150, SB_PAGELEFT, 0, 100},   {120, SB_PAGELEFT, 0, 100},
        {100, SB_PAGERIGHT, 0, 150}, {100, SB_LINERIGHT, 0, 110},  {100, SB_LINELEFT, 0, 90},
        {100, SB_THUMBTRACK, CTiZoomButton::GetSliderPos(95), 100}, {100, SB_THUMBTRACK, 240, 400},
        {30, SB_PAGELEFT, 0, 20},    {250, SB_ENDSCROLL, 0, 250},
    };
    for (const Row& row : rows) {
        // Each row sets its own start, so no row depends on the result of the one before it.
        preview.SetScalePercentile(row.from);
        Slider(row.code, row.track);
        EXPECT_EQ(row.to, preview.GetScalePercentile()) << row.from << " " << row.code;
    }
}

TEST_F(CTiImagePreviewSuite, TheWheelScrollsTheViewAndKeepsASmallImageCentred)
{
    CRect view;
    View().GetWindowRect(&view);
    // Taken from the window rectangle, thus in screen coordinates, which the mouse calls below
    // use. Zooming leaves the view in place, so the point serves for the whole test.
    const CPoint at = view.CenterPoint();
    preview.ShowPreview(Path(folder / "small.png"));
    // One notch towards the user is -120. The 40 x 30 picture fits the view, so there is nothing
    // to scroll in either direction.
    headless::MouseWheel(at.x, at.y, -120);
    TiPumpMessages();
    EXPECT_EQ(0, View().GetVScroll());
    EXPECT_EQ(0, View().GetHScroll());

    preview.ShowPreview(Path(folder / "wide.png"));
    preview.SetScalePercentile(400);  // 800 x 400: larger than the view
    SCROLLINFO v{};
    v.cbSize = sizeof(v);
    View().GetScrollInfo(SB_VERT, &v, SIF_ALL);
    // One notch moves 120 pixels unless less is left: a range of 400 with a page of 350 would
    // allow 50. The cast is needed because nPage is unsigned and std::min takes two values of one
    // type.
    const int down = std::min(120, v.nMax - int(v.nPage));
    // Without room to scroll, the wheel checks below would pass even if the wheel did nothing.
    ASSERT_GT(down, 0);
    headless::MouseWheel(at.x, at.y, -120);
    TiPumpMessages();
    EXPECT_EQ(down, View().GetVScroll());
    // With Shift held, the same notch moves the view sideways by 120.
    headless::KeyDown(VK_SHIFT);
    headless::MouseWheel(at.x, at.y, -120);
    headless::KeyUp(VK_SHIFT);
    TiPumpMessages();
    EXPECT_EQ(120, View().GetHScroll());
    // The notch goes the other way here. The view may already be at its lower end, where another
    // notch down would show nothing, while one up would change the position.
    headless::KeyDown(VK_CONTROL);
    headless::MouseWheel(at.x, at.y, 120);
    headless::KeyUp(VK_CONTROL);
    TiPumpMessages();
    EXPECT_EQ(down, View().GetVScroll()) << "Ctrl: nothing";
}

TEST_F(CTiImagePreviewSuite, APressRunsTheCaptureLoopUntilReleaseEscapeOrQuit)
{
    preview.ShowPreview(Path(folder / "wide.png"));
    CRect view;
    View().GetWindowRect(&view);
    const CPoint at = view.CenterPoint();
    enum End { kRelease, kEscape, kQuit };
    // One press for each way the loop can end. Capture, focus and scroll position must come out
    // the same for all three; the quit message differs.
    for (End end : {kRelease, kEscape, kQuit}) {
        bool captured = false;
        // The script has to be in place before the press, because the view runs its own message
        // loop inside the press and this function gets no turn until that loop ends.
        headless::ScriptWhenBlocked([&] {
            // Read from inside the loop, since the capture is gone again by the time the press
            // returns.
            captured = ::GetCapture() == View().GetSafeHwnd();
            // A move and a key other than Escape come before the event that ends the loop.
            headless::MouseMove(at.x + 30, at.y + 10);
            headless::KeyDown('A');
            if (end == kRelease)
                headless::MouseUp(at.x + 30, at.y + 10);
            else if (end == kEscape)
                headless::KeyDown(VK_ESCAPE);
            else
                ::PostQuitMessage(7);
        });
        // The three rounds press the same point, so the clock moves on by a second before each
        // press, which is longer than the 500 ms Windows allows by default for a double click.
        headless::AdvanceClock(1000);
        headless::MouseDown(at.x, at.y);
        // The quit the loop posts again is looked for while pumping.
        bool quit = false;
        MSG msg{};
        // PeekMessage returns when the queue is empty, where GetMessage would wait. After a quit
        // the loop goes on, so the remaining messages are still dispatched.
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                continue;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        // Fails as well if the script never ran, since the flag starts out false.
        EXPECT_TRUE(captured) << end;
        EXPECT_EQ(nullptr, ::GetCapture()) << end;
        EXPECT_EQ(View().GetSafeHwnd(), ::GetFocus()) << end;
        EXPECT_EQ(0, View().GetHScroll()) << "the image does not move";
        // Escape and quit end the loop with the button still down, so it is let go here and the
        // next round starts with it up.
        if (end != kRelease)
            headless::MouseUp(at.x, at.y);
        EXPECT_EQ(end == kQuit, quit) << "a quit is posted again";
        TiPumpMessages();
    }
}

TEST_F(CTiImagePreviewSuite, ANarrowDialogHidesTheZoomButtonThenTheSlider)
{
    CRect slider, zoom;
    // Measured at the full width, while both controls are still shown.
    preview.GetSlider().GetWindowRect(&slider);
    preview.GetZoomButton().GetWindowRect(&zoom);
    struct Row {
        int width;
        bool zoomShown, sliderShown;
    };
    // Each control needs more than the bare sum of widths. With a slider of 150 and a button of
    // 60, for example, a width of 210 already hides the button, 155 still shows the slider, and
    // 150 hides that too.
    for (Row row : {Row{520, true, true}, Row{slider.Width() + zoom.Width(), false, true},
                    Row{slider.Width() + 5, false, true}, Row{slider.Width(), false, false}}) {
        preview.MoveWindow(0, 0, row.width, 420);
        TiPumpMessages();
        EXPECT_EQ(row.zoomShown, preview.GetZoomButton().IsWindowVisible() != FALSE) << row.width;
        EXPECT_EQ(row.sliderShown, preview.GetSlider().IsWindowVisible() != FALSE) << row.width;
    }
}

TEST_F(CTiImagePreviewSuite, PreTranslationIsTheOwnersAnswer)
{
    MSG msg{};
    msg.hwnd = View().GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RETURN;
    for (BOOL answer : {FALSE, TRUE}) {
        host.answer = answer;
        host.asked = 0;
        // The message is handed over directly, not through a message loop, so the result is the
        // preview's own return value.
        EXPECT_EQ(answer, preview.PreTranslateMessage(&msg));
        EXPECT_EQ(1, host.asked);
    }
    host.asked = 0;
    host.answer = TRUE;
    // Starts one window further down: the inner control asks the preview, and the preview asks the
    // host, still just once.
    EXPECT_EQ(TRUE, preview.GetPreviewCtrl().PreTranslateMessage(&msg)) << "through the preview to the host";
    EXPECT_EQ(1, host.asked);
}

// The imaging kit's JPEG 2000 and MNG pictures (tests/make_fixtures.py
// there): the view shows the pixels of their references (OpenJPEG's own
// decode; the PNG the MNG was made from) laid over the ground at 100 %.
TEST_F(CTiImagePreviewSuite, JpegTwoThousandAndMngShowTheirDecodedPixels)
{
    struct Row {
        const char* name;
        const char16_t* kind;
    };
    for (const Row& row : {Row{"alpha.jp2", u"JP2 Image"}, Row{"lossy.j2k", u"J2K Image"},
                           Row{"alpha.mng", u"MNG Image"}}) {
        SCOPED_TRACE(row.name);
        const fs::path file = fs::path(LUM_IMAGEKIT_FIXTURES) / row.name;
        // The expected pixels lie beside each picture under its full name with ".rgba" added.
        std::ifstream in(fs::path(file.string() + ".rgba"), std::ios::binary);
        const std::string reference((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // 8 bytes in front and then 4 for each of the 37 x 23 pixels, 3412 in all. The size is
        // checked first because the loop below indexes straight into the data.
        ASSERT_EQ(8u + 37 * 23 * 4, reference.size());
        preview.ShowPreview(Path(file));
        ASSERT_TRUE(View().HasImage());
        EXPECT_EQ(u"37 x 23 px", Info(0));
        EXPECT_EQ(row.kind, Info(2));
        ::RedrawWindow(View().GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        TiPumpMessages();
        headless::Image shot;
        ASSERT_TRUE(headless::GetWindowImage(View().GetSafeHwnd(), &shot));
        CRect window;
        View().GetWindowRect(&window);
        // The picture is centred with both halves rounded down: 37 / 2 is 18 and 23 / 2 is 11, so
        // a view 401 wide gives left = 200 - 18 = 182.
        const int left = window.Width() / 2 - 37 / 2, top = window.Height() / 2 - 23 / 2;
        // Keeps the pixel reads below from running past the right or lower edge of the shot.
        ASSERT_LE(left + 37, shot.width);
        ASSERT_LE(top + 23, shot.height);
        const int ground[3] = {115, 113, 113};  // B, G, R
        int worst = 0;
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 37; ++x) {
                // Skips the 8 leading bytes, then counts row by row: pixel x = 2, y = 1 starts at
                // 8 + (37 + 2) * 4 = 164.
                const auto* want = reinterpret_cast<const uint8_t*>(reference.data()) + 8 + (y * 37 + x) * 4;
                const uint8_t* got = &shot.bgra[(size_t(top + y) * size_t(shot.width) + size_t(left + x)) * 4];
                for (int c = 0; c < 3; ++c) {
                    // The shot is in B, G, R order and the reference in R, G, B, hence 2 - c.
                    // Adding 127 rounds to the nearest: colour 200 with alpha 128 over ground 113
                    // gives (25600 + 14351 + 127) / 255 = 157. Alpha 0 leaves the ground and 255
                    // the picture.
                    const int blended = (want[2 - c] * want[3] + ground[c] * (255 - want[3]) + 127) / 255;
                    worst = std::max(worst, std::abs(int(got[c]) - blended));
                }
            }
        }
        // A difference of one step in a channel is let pass, as blending may round differently.
        // One check of the worst pixel replaces a failure line for each.
        EXPECT_LE(worst, 1);
    }
}

TEST_F(CTiImagePreviewSuite, AsShownAt100And300Percent)
{
    preview.ShowPreview(Path(folder / "wide.png"));
    for (int percent : {100, 300}) {
        preview.SetScalePercentile(percent);
        TiPumpMessages();
        ::RedrawWindow(preview.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        TiPumpMessages();
        // The name ends in the percentage. The display test compares its own shot with
        // preview/preview_100.png, so a change in how the preview looks at 100 % concerns both
        // tests.
        TiScenes::ExpectScene(preview.GetSafeHwnd(), "preview/preview_" + std::to_string(percent));
    }
}

}  // namespace CTiImagePreviewTest
