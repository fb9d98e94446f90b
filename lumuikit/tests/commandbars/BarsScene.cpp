// The command-bar tests' scene.
#include "BarsScene.h"

#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControlColorSelector.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <cstdlib>
#include <filesystem>

#include <stdlib.h>

namespace bars_scene {

// Builds and tears down the application, frame and bars that each command-bar test runs against.
// SetUp registers the menu, string and toolbar tables, redirects the configuration folder, creates
// the application and then calls MakeFrame, which loads those tables. The frame's handlers log
// commands, combo picks and colour picks in public vectors for tests to read. TearDown releases
// things in the reverse order and empties the message queue, so that nothing carries over to the
// next test.
LUM_IMPLEMENT_DYNCREATE(BarsFrame, CXTPMDIFrameWnd)

LUM_BEGIN_MESSAGE_MAP(BarsFrame, CXTPMDIFrameWnd)
    LUM_ON_COMMAND_EX(kOpen, OnAnyCommand)
    LUM_ON_COMMAND_EX(kFind, OnAnyCommand)
    LUM_ON_COMMAND_EX(kLocked, OnAnyCommand)
    LUM_ON_COMMAND_EX(kCounted, OnAnyCommand)
    LUM_ON_COMMAND_EX(kOne, OnAnyCommand)
    LUM_ON_COMMAND_EX(kTwo, OnAnyCommand)
    LUM_ON_UPDATE_COMMAND_UI(kLocked, OnUpdateLocked)
    LUM_ON_UPDATE_COMMAND_UI(kCounted, OnUpdateCounted)
    LUM_ON_MESSAGE(WM_XTP_CREATECONTROL, OnCreateControl)
    LUM_ON_NOTIFY(CBN_XTP_EXECUTE, kFind, OnFindExecute)
LUM_END_MESSAGE_MAP()

LRESULT BarsFrame::OnCreateControl(WPARAM, LPARAM lParam)
{
    auto* create = reinterpret_cast<XTP_COMMANDBARS_CREATECONTROL*>(lParam);
    // FALSE with pControl untouched is the answer for any other id, and for kFind too unless a
    // test has set comboForFind.
    if (!comboForFind || !create || create->nID != kFind)
        return FALSE;
    auto* combo = new CXTPControlComboBox;
    combo->AddString(u"alpha");
    combo->AddString(u"beta & gamma");
    combo->SetWidth(120);
    create->pControl = combo;
    return TRUE;
}

void BarsFrame::OnFindExecute(NMHDR* pNMHDR, LRESULT*)
{
    auto* notify = reinterpret_cast<NMXTPCONTROL*>(pNMHDR);
    // One notification serves both kinds of control; the cast that does not fit gives null and
    // logs nothing.
    if (auto* combo = dynamic_cast<CXTPControlComboBox*>(notify->pControl))
        comboPicks.push_back(combo->GetCurSel());
    if (auto* selector = dynamic_cast<CXTPControlColorSelector*>(notify->pControl))
        colourPicks.emplace_back(selector->GetColor(), commands.size());
}

BOOL BarsFrame::OnAnyCommand(UINT nID)
{
    // Logged before the hook runs, so onCommand already finds its own id at the end of the list.
    commands.push_back(nID);
    if (onCommand)
        onCommand(nID);
    return TRUE;
}

void BarsFrame::OnUpdateLocked(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void BarsFrame::OnUpdateCounted(CCmdUI* pCmdUI)
{
    ++countedUpdates;
    pCmdUI->Enable(TRUE);
}

ScopedConfigFolder::ScopedConfigFolder()
{
    if (const char* value = std::getenv("XDG_CONFIG_HOME")) {
        // Copied at once, because the setenv below may invalidate the pointer getenv returned.
        // m_hadSaved tells a variable that was unset from one that was empty, so the destructor
        // can restore either.
        m_saved = value;
        m_hadSaved = true;
    }
    // A writable array, since mkdtemp replaces the X characters in place.
    char templ[] = "/tmp/lumuikit-bars.XXXXXX";
    if (mkdtemp(templ))
        m_root = templ;
    setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
}

ScopedConfigFolder::~ScopedConfigFolder()
{
    if (m_hadSaved)
        setenv("XDG_CONFIG_HOME", m_saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    // The error_code form reports failure without throwing, which matters in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
}

void BarsScene::SetUp()
{
    static const MENUTABLEROW menuRows[] = {
        {MF_POPUP, 0, u"&File"},   {0, kOpen, u"&Open\tCtrl+O"}, {0, kLocked, u"&Locked"},
        {MF_SEPARATOR, 0, nullptr}, {0, kCounted, u"&Counted"},   {MF_POPUP, 0, u"&Edit"},
        {0, kFind, u"&Find"},
    };
    // The row counts here and below (7, 4 and 5) are written by hand and must follow any change to
    // the tables.
    lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), kMenuId, menuRows, 7);
    static const STRINGTABLEROW stringRows[] = {
        {kOpen, u"Opens a file\nOpen"},
        {kFind, u"Finds a text\nFind"},
        {kLocked, u"Never available\nLocked"},
        {kCounted, u"Counts its updates\nCounted"},
    };
    lummfc::RegisterStringTable(lummfc::GetApplicationModule(), stringRows, 4);
    static const UINT toolbarRows[] = {kOpen, 0, kFind, kLocked, kCounted};
    lummfc::RegisterResource(lummfc::GetApplicationModule(), RT_TOOLBAR, MAKEINTRESOURCEW(kToolbarId), toolbarRows, 5);
    // The folder must be in place before the application exists, so that its profile goes there
    // and not to the user's own.
    config = std::make_unique<ScopedConfigFolder>();
    app = std::make_unique<BarsApp>();
    app->SetRegistryKey(u"LumUiKitTests");
    MakeFrame();
}

void BarsScene::MakeFrame()
{
    frame = new BarsFrame;
    // A failing ASSERT returns from this function only, not from its caller, so SetUp calls it as
    // its last step.
    ASSERT_TRUE(frame->Create(nullptr, u"Bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
    app->m_pMainWnd = frame;
    ASSERT_TRUE(frame->InitCommandBars());
    bars = frame->GetCommandBars();
    ASSERT_NE(nullptr, bars->SetMenu(u"Menu Bar", kMenuId));
    CXTPToolBar* standard = bars->Add(u"Standard", xtpBarTop);
    ASSERT_NE(nullptr, standard);
    ASSERT_TRUE(standard->LoadToolBar(kToolbarId));
    frame->RecalcLayout();
    Pump();
}

void BarsScene::DestroyFrame()
{
    // The check lets a test destroy the frame itself and TearDown call this again. The application
    // must still exist, as Pump uses it.
    if (frame) {
        frame->DestroyWindow();
        frame = nullptr;
        bars = nullptr;
    }
    app->m_pMainWnd = nullptr;
    Pump();
}

void BarsScene::TearDown()
{
    DestroyFrame();
    MSG msg;
    // Pump stops at WM_QUIT and may leave messages behind it; this loop discards everything,
    // undelivered, so the next test starts with an empty queue.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    app.reset();
    config.reset();
    CWnd::DeleteTempMap();
    CMenu::DeleteTempMap();
    plat::headless::ResetServices();
    plat::headless::Reset();
}

void BarsScene::Pump()
{
    MSG msg;
    // PeekMessageW does not wait, so the loop ends when the queue is empty, after also running
    // messages posted by the handlers it dispatched.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            break;
        if (!app->PreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

POINT BarsScene::ControlCentre(CXTPCommandBar* pBar, int nIndex)
{
    CXTPControl* control = pBar->GetControl(nIndex);
    if (!control)
        return POINT{-1, -1};
    // The control's rectangle is in the bar's client coordinates: a centre of (22, 13) in a bar at
    // screen (0, 50) becomes (22, 63). An index without a control gives (-1, -1).
    const CPoint centre = control->GetRect().CenterPoint();
    POINT p{centre.x, centre.y};
    ::ClientToScreen(pBar->GetSafeHwnd(), &p);
    return p;
}

CXTPPopupBar* BarsScene::PopupOfMenu(int nSub)
{
    CMenu menu;
    // Submenu 0 is File and 1 is Edit; the result is null when the menu cannot be loaded.
    if (!menu.LoadMenu(kMenuId))
        return nullptr;
    CXTPPopupBar* popup = CXTPPopupBar::CreatePopupBar(bars);
    popup->LoadMenu(menu.GetSubMenu(nSub), TRUE);
    return popup;
}

}  // namespace bars_scene
