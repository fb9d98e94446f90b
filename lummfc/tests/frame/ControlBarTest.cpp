// Control bars in the main frame's layout: a bar docked left takes its
// CalcFixedLayout width and the MDI client the rest, a hidden bar gives
// its strip back; a toolbar's buttons take their state from the update
// handlers when the queue empties, and a button its handler disabled
// sends nothing when clicked while an enabled one sends its command.
#include "FrameScene.h"

#include "lummfc/frame/CControlBar.h"
#include "lummfc/frame/CToolBar.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/Headless.h"

#include <cstdlib>
#include <set>

namespace ControlBarTest_ns {

using namespace frame_scene;

class FixedBar : public CControlBar {
public:
    BOOL CreateDocked(CWnd* parent, DWORD align, CSize size, UINT id)
    {
        m_sizeDefault = size;
        return CreateBar(WS_VISIBLE | align, parent, id, CRect(0, 0, 0, 0));
    }
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override { ++updates; }
    int updates = 0;
};

CRect RectIn(HWND parent, HWND child)
{
    RECT r{};
    ::GetWindowRect(child, &r);
    POINT origin{r.left, r.top};
    ::ScreenToClient(parent, &origin);
    return CRect(origin.x, origin.y, origin.x + r.right - r.left, origin.y + r.bottom - r.top);
}

using ControlBars = FrameScene;

TEST_F(ControlBars, ADockedBarTakesItsWidthAndHidingGivesItBack)
{
    FixedBar left, bottom;
    ASSERT_TRUE(left.CreateDocked(main, CBRS_ALIGN_LEFT, CSize(120, 0), AFX_IDW_CONTROLBAR_FIRST + 1));
    main->RecalcLayout();
    EXPECT_EQ(CRect(0, 0, 120, 600), RectIn(*main, left));
    EXPECT_EQ(CRect(120, 0, 800, 600), RectIn(*main, main->m_hWndMDIClient));

    ASSERT_TRUE(bottom.CreateDocked(main, CBRS_ALIGN_BOTTOM, CSize(0, 30), AFX_IDW_CONTROLBAR_FIRST + 2));
    main->RecalcLayout();
    const RECT client = RectIn(*main, main->m_hWndMDIClient);
    EXPECT_EQ(120, client.left);
    EXPECT_EQ(570, client.bottom) << "the bottom bar's 30 pixels";

    main->ShowControlBar(&left, FALSE);
    EXPECT_EQ(CRect(0, 0, 800, 570), RectIn(*main, main->m_hWndMDIClient));
    main->ShowControlBar(&left, TRUE);
    EXPECT_EQ(120, RectIn(*main, main->m_hWndMDIClient).left);

    main->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600));
    app->OnIdle(0);
    EXPECT_EQ(1, left.updates) << "bars update when the queue empties";
    main->DestroyWindow();
}

class ToolbarMain : public SceneMain {
public:
    void OnUpdateLocked(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnLocked() { Log().push_back("locked"); }
    void OnOpen() { Log().push_back("open"); }
    LUM_DECLARE_MESSAGE_MAP()
};

constexpr UINT kLocked = 32002;

LUM_BEGIN_MESSAGE_MAP(ToolbarMain, SceneMain)
    LUM_ON_UPDATE_COMMAND_UI(kLocked, OnUpdateLocked)
    LUM_ON_COMMAND(kLocked, OnLocked)
    LUM_ON_COMMAND(ID_FILE_OPEN, OnOpen)
LUM_END_MESSAGE_MAP()

class Toolbar : public FrameScene {
protected:
    void SetUp() override
    {
        FrameScene::SetUp();
        // A main frame whose update handler locks one command.
        main->DestroyWindow();
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        auto* frame = new ToolbarMain;
        ASSERT_TRUE(frame->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
        main = frame;
        app->m_pMainWnd = main;
    }
    void ClickButton(const CToolBar& bar, int index)
    {
        CRect rect;
        bar.GetItemRect(index, &rect);
        POINT centre{rect.CenterPoint().x, rect.CenterPoint().y};
        ::ClientToScreen(bar.GetSafeHwnd(), &centre);
        plat::headless::Click(centre.x, centre.y);
        Pump();
    }
};

TEST_F(Toolbar, ADisabledButtonCannotBeClicked)
{
    CToolBar bar;
    ASSERT_TRUE(bar.Create(main));
    const UINT buttons[] = {ID_FILE_OPEN, ID_SEPARATOR, kLocked, ID_FILE_SAVE_AS};
    ASSERT_TRUE(bar.SetButtons(buttons, 4));
    main->RecalcLayout();
    EXPECT_EQ(26, RectIn(*main, main->m_hWndMDIClient).top) << "22-pixel buttons and their borders";
    EXPECT_EQ(2, bar.CommandToIndex(kLocked));

    app->OnIdle(0);
    EXPECT_EQ(0u, bar.GetButtonStyle(0) & TBBS_DISABLED);
    EXPECT_NE(0u, bar.GetButtonStyle(2) & TBBS_DISABLED) << "its update handler disabled it";
    EXPECT_NE(0u, bar.GetButtonStyle(3) & TBBS_DISABLED) << "nobody handles it";
    EXPECT_NE(0u, bar.GetButtonStyle(1) & TBBS_SEPARATOR);

    ClickButton(bar, 2);
    ClickButton(bar, 3);
    EXPECT_TRUE(Log().empty());
    ClickButton(bar, 0);
    EXPECT_EQ(std::vector<std::string>{"open"}, Log());
    main->DestroyWindow();
}

TEST_F(Toolbar, AButtonsTipIsItsCommandsShortPrompt)
{
    static const STRINGTABLEROW strings[] = {{ID_FILE_OPEN, u"Opens a file of the project\nOpen"}};
    lummfc::RegisterStringTable(lummfc::GetApplicationModule(), strings, 1);
    CToolBar bar;
    ASSERT_TRUE(bar.Create(main));
    const UINT buttons[] = {ID_FILE_OPEN, ID_SEPARATOR, kLocked};
    ASSERT_TRUE(bar.SetButtons(buttons, 3));
    CRect open;
    bar.GetItemRect(0, &open);
    TTTOOLINFOW tool{};
    EXPECT_EQ(static_cast<INT_PTR>(ID_FILE_OPEN), bar.OnToolHitTest(open.CenterPoint(), &tool));
    EXPECT_EQ(open, CRect(tool.rect));
    EXPECT_EQ(LPSTR_TEXTCALLBACKW, tool.lpszText);
    CRect gap;
    bar.GetItemRect(1, &gap);
    EXPECT_EQ(-1, bar.OnToolHitTest(gap.CenterPoint(), nullptr)) << "a separator has no tip";

    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = bar.GetSafeHwnd();
    info.hdr.idFrom = ID_FILE_OPEN;
    info.hdr.code = TTN_NEEDTEXTW;
    main->SendMessage(WM_NOTIFY, ID_FILE_OPEN, reinterpret_cast<LPARAM>(&info));
    ASSERT_NE(nullptr, info.lpszText);
    EXPECT_EQ(std::u16string(u"Open"), info.lpszText);
    main->DestroyWindow();
}

// Three 16 x 15 images, red, green and blue, each with a light grey
// (transparent) border.
std::vector<uint8_t> StripPixels()
{
    std::vector<uint8_t> bgra(48 * 15 * 4);
    const uint8_t colours[3][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}};
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 48; ++x) {
            uint8_t* p = &bgra[static_cast<size_t>(y * 48 + x) * 4];
            const bool border = x % 16 == 0 || x % 16 == 15 || y == 0 || y == 14;
            for (int c = 0; c < 3; ++c)
                p[c] = border ? 0xC0 : colours[x / 16][c];
            p[3] = 255;
        }
    return bgra;
}

TEST_F(Toolbar, ButtonsShowTheirImagesAndADisabledOneFades)
{
    CToolBar bar;
    ASSERT_TRUE(bar.Create(main));
    const UINT buttons[] = {ID_FILE_OPEN, ID_SEPARATOR, kLocked};
    ASSERT_TRUE(bar.SetButtons(buttons, 3));
    CBitmap strip;
    const std::vector<uint8_t> pixels = StripPixels();
    ASSERT_TRUE(strip.CreateBitmap(48, 15, 1, 32, pixels.data()));
    ASSERT_TRUE(bar.SetBitmap(strip));
    EXPECT_EQ(3, bar.GetImageList()->GetImageCount());
    main->RecalcLayout();
    app->OnIdle(0);
    bar.UpdateWindow();

    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(bar.GetSafeHwnd(), &image));
    if (const char* folder = std::getenv("LUM_MFC_PICTURES"))
        plat::headless::SaveImagePng(image, std::string(folder) + "/ToolbarButtons.png");
    const auto pixel = [&](CPoint p) {
        const uint8_t* at = &image.bgra[static_cast<size_t>(p.y * image.width + p.x) * 4];
        return RGB(at[2], at[1], at[0]);
    };
    CRect open, locked;
    bar.GetItemRect(0, &open);
    bar.GetItemRect(2, &locked);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(RGB(255, 0, 0), pixel(open.CenterPoint())) << "the first image, as it is";
    EXPECT_EQ(face, pixel(CPoint(open.left + 3, open.CenterPoint().y))) << "the grey border shows the face";
    const COLORREF faded = pixel(locked.CenterPoint());
    EXPECT_NE(RGB(0, 0, 255), faded) << "the third button takes the second image";
    EXPECT_NEAR((GetGValue(face) + 255) / 2, GetGValue(faded), 2) << "green halfway into the face";
    EXPECT_NEAR(GetRValue(face) / 2, GetRValue(faded), 2);
    main->DestroyWindow();
}

}  // namespace ControlBarTest_ns

namespace ControlBarTest_ns {

// Buttons without images show their text centred, in the button text's
// colour, and a disabled one in the grey text's.
TEST_F(Toolbar, ButtonTextsShowAndADisabledOneIsGrey)
{
    CToolBar bar;
    ASSERT_TRUE(bar.Create(main));
    const UINT buttons[] = {ID_FILE_OPEN, kLocked};
    ASSERT_TRUE(bar.SetButtons(buttons, 2));
    bar.SetSizes(CSize(72, 22), CSize(16, 15));
    ASSERT_TRUE(bar.SetButtonText(0, u"Open"));
    ASSERT_TRUE(bar.SetButtonText(1, u"Locked"));
    main->RecalcLayout();
    app->OnIdle(0);
    bar.UpdateWindow();

    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(bar.GetSafeHwnd(), &image));
    if (const char* folder = std::getenv("LUM_MFC_PICTURES"))
        plat::headless::SaveImagePng(image, std::string(folder) + "/ToolbarTexts.png");
    // The colours found inside each button's rectangle.
    const auto colours = [&](int index) {
        CRect rect;
        bar.GetItemRect(index, &rect);
        std::set<COLORREF> found;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                const uint8_t* at = &image.bgra[static_cast<size_t>(y * image.width + x) * 4];
                found.insert(RGB(at[2], at[1], at[0]));
            }
        return found;
    };
    const std::set<COLORREF> open = colours(0), locked = colours(1);
    EXPECT_TRUE(open.count(GetSysColor(COLOR_BTNTEXT))) << "the enabled text is drawn in the text colour";
    EXPECT_FALSE(open.count(GetSysColor(COLOR_GRAYTEXT)));
    EXPECT_TRUE(locked.count(GetSysColor(COLOR_GRAYTEXT))) << "the disabled text is grey";
    EXPECT_FALSE(locked.count(GetSysColor(COLOR_BTNTEXT)));
    main->DestroyWindow();
}

}  // namespace ControlBarTest_ns
