// The frames' own faces: a frame shows the button face where nothing
// covers it, the MDI client the application workspace's colour where no
// child lies, and a child that closes leaves its place to be painted
// again (a display keeps its pixels otherwise).
#include "FrameScene.h"

#include "lummfc/gdi/CDC.h"
#include "platform/window/Headless.h"

#include <cstdlib>

namespace FramePaintTest_ns {

using namespace frame_scene;

COLORREF PixelAt(HWND hwnd, POINT p)
{
    plat::headless::Image image;
    if (!plat::headless::GetComposedImage(hwnd, &image) || p.x >= image.width || p.y >= image.height)
        return CLR_INVALID;
    if (const char* folder = std::getenv("LUM_MFC_PICTURES"))
        plat::headless::SaveImagePng(image, std::string(folder) + "/FramePaint.png");
    const uint8_t* at = &image.bgra[static_cast<size_t>(p.y * image.width + p.x) * 4];
    return at[3] == 0 ? CLR_INVALID : RGB(at[2], at[1], at[0]);
}

using FramePaint = FrameScene;

TEST_F(FramePaint, AFrameShowsTheButtonFaceWhereNothingCoversIt)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, u"Plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100)));
    Pump();
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), PixelAt(frame->GetSafeHwnd(), POINT{100, 50}));
    frame->DestroyWindow();
}

TEST_F(FramePaint, TheMdiClientShowsTheWorkspaceAndRepaintsAClosedChildsPlace)
{
    AddTemplate(130, u"\nCSS\nCSS\nCSS Files (*.css)\n.css\nCSS.Document\nCSS.Document");
    CDocument* doc = app->OpenDocumentFile(u"/p/a.css");
    ASSERT_NE(nullptr, doc);
    HWND client = main->m_hWndMDIClient;
    Pump();
    RECT place = ChildRect(doc->GetFrames().front());
    RECT bare{};
    ::GetClientRect(client, &bare);
    EXPECT_EQ(GetSysColor(COLOR_APPWORKSPACE), PixelAt(client, POINT{bare.right - 5, bare.bottom - 5}))
        << "the workspace beside the child";

    doc->GetFrames().front()->SendMessage(WM_CLOSE);
    ASSERT_EQ(nullptr, main->MDIGetActive());
    RECT waiting{};
    ASSERT_TRUE(::GetUpdateRect(client, &waiting, FALSE)) << "the child's place waits to be painted";
    EXPECT_TRUE(waiting.left <= place.left && waiting.top <= place.top && waiting.right >= place.right &&
                waiting.bottom >= place.bottom)
        << "all of it";
    Pump();
    EXPECT_EQ(GetSysColor(COLOR_APPWORKSPACE), PixelAt(client, POINT{place.left + 10, place.top + 10}));
}

}  // namespace FramePaintTest_ns
