// The main frame's creation: the status bar with its progress pane, the
// command bars (menu bar 142 and the eight toolbars, Build and TextStyle
// of their own classes), the default shortcuts, the document tabs, the
// docking panes and the saved command-bar layout; and its showing.
#include "lumide/frame/CMainFrame.h"

#include "lumide/resources/StudioIds.h"
#include "lumide/toolbars/components/CQDCompToolBar.h"
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"
#include "lumide/toolbars/textstyle/CQDTextStyleToolBar.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPShortcutManager.h"
#include "lumuikit/commandbars/CXTPStatusBarPane.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/misc/CXTPWindowPos.h"
#include "lummfc/frame/CToolBar.h"
#include "lummfc/frame/FrameIds.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Clipboard.h"

#include "platform/window/FileDrop.h"

#include <iterator>

using namespace lumide;

LUM_BEGIN_MESSAGE_MAP(CMainFrame, CXTPMDIFrameWnd)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_CLOSE()
    LUM_ON_WM_DESTROY()
    LUM_ON_WM_TIMER()
    LUM_ON_MESSAGE(XTPWM_TABCLIENT_MOUSEMSG, OnTabClientMouseMessage)
    LUM_ON_MESSAGE(XTPWM_TASKPANEL_NOTIFY, OnTaskPanelNotify)
    LUM_ON_MESSAGE(WM_XTP_CREATECONTROL, OnCreateControl)
    LUM_ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateFrame)
    // Opening files (frame/open/).
    LUM_ON_MESSAGE(WM_DROPFILES, OnDropFiles)
    LUM_ON_COMMAND(57601, OnFileOpen)
    LUM_ON_COMMAND_RANGE(33273, 33275, OnNewFile)
    LUM_ON_COMMAND_RANGE(34607, 34607, OnNewFile)
    LUM_ON_NOTIFY(CBN_XTP_EXECUTE, CQDLaunchToolbar::kBrowser, OnLaunchTargetChanged)
LUM_END_MESSAGE_MAP()

namespace {

const UINT kIndicators[] = {ID_SEPARATOR,          ID_INDICATOR_FREE,     ID_INDICATOR_POSITION,
                            ID_INDICATOR_SIZE,     ID_INDICATOR_READONLY, ID_INDICATOR_OVR_PANE,
                            ID_INDICATOR_CAPS_PANE, ID_INDICATOR_NUM_PANE};

// Shortcuts given only to commands that have none (a user's own survive).
const struct {
    UINT command;
    const char16_t* shortcut;
} kDefaultShortcuts[] = {
    {32107, u"F9"},
    {32815, u"F5"},       {34300, u"F6"},      {33020, u"Shift+F5"}, {33023, u"F10"},
    {33022, u"F11"},      {33024, u"Shift+F11"}, {33081, u"Ctrl+F5"}, {25047, u"Ctrl+F6"},
    {32919, u"/"},        {32920, u"Alt+/"},
    {57635, u"Ctrl+X"},   {57634, u"Ctrl+C"},  {57637, u"Ctrl+V"},
    {57643, u"Ctrl+Z"},   {57644, u"Ctrl+Y"},  {57642, u"Ctrl+A"}, {32778, u"Del"},
};

// The class of a toolbar of the frame's table; the kit's own for the bars
// that are plain buttons.
CRuntimeClass* ToolbarClass(UINT id)
{
    if (id == IDR_TOOLBAR_BUILD)
        return LUM_RUNTIME_CLASS(CQDLaunchToolbar);
    if (id == IDR_TOOLBAR_TEXTSTYLE)
        return LUM_RUNTIME_CLASS(CQDTextStyleToolBar);
    // The Objects bar is the component toolbar, its buttons the project's.
    if (id == IDR_TOOLBAR_OBJECTS)
        return LUM_RUNTIME_CLASS(CQDCompToolBar);
    return nullptr;
}

// The two bars' tables, their classes' own, as toolbar resources (once a
// process): the kit's load and reset read them there.
void RegisterClassToolbarTables()
{
    static const bool registered = [] {
        HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(IDR_TOOLBAR_BUILD), CQDLaunchToolbar::kButtons,
                                 std::size(CQDLaunchToolbar::kButtons));
        lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(IDR_TOOLBAR_TEXTSTYLE),
                                 CQDTextStyleToolBar::kButtons, std::size(CQDTextStyleToolBar::kButtons));
        return true;
    }();
    (void)registered;
}

// Toolbars hidden after creation; a saved layout may show them again.
const char16_t* const kHiddenAtStart[] = {u"Objects", u"Align", u"TextStyle", u"Debug", u"CSS Selector",
                                          u"Bookmark"};

}  // namespace

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // A component copied by an earlier run cannot be pasted into this one.
    const UINT ownFormat = ::RegisterClipboardFormatW(u"_QDS_Copy_Clip_Component_");
    if (ownFormat != 0 && ::IsClipboardFormatAvailable(ownFormat) && ::OpenClipboard(m_hWnd)) {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
    if (CXTPMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateStatusBar() || !CreateCommandBars())
        return -1;
    if (!m_wndTabClient.Attach(this))
        return -1;
    ApplySkin();
    if (!m_paneManager.InstallDockingPanes(this))
        return -1;
    m_paneManager.SetPaneActivatedHook([this](CXTPDockingPane*) { SetInsertMode(false, false, false); });
    m_paneManager.SetToolBoxStateHook([this] {
        auto* design = dynamic_cast<lumide::ToolBoxTarget*>(GetActiveViewWindow());
        return design == nullptr ? -1 : design->IsEditingOtherLayout() ? 1 : 0;
    });
    RegisterToolBoxPane();
    m_paneManager.SetupPanes();
    RebuildComponentToolBox();
    m_recovery.AttachTimerWindow(GetSafeHwnd());
    StartReportListener();
    ::DragAcceptFiles(GetSafeHwnd(), TRUE);
    return 0;
}

BOOL CMainFrame::CreateStatusBar()
{
    if (!m_wndStatusBar.Create(this, 0x56008200, ID_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return FALSE;
    if (m_wndStatusBar.AddIndicator(ID_INDICATOR_PROGRESS, 1) == nullptr)
        return FALSE;
    m_wndStatusBar.SetPaneWidth(1, 150);
    if (!m_wndProgress.Create(WS_CHILD | PBS_SMOOTH, CRect(0, 0, 150, 16), &m_wndStatusBar, ID_INDICATOR_PROGRESS))
        return FALSE;
    m_wndProgress.SetRange32(0, 500000);
    m_wndProgress.SetPos(0);
    CXTPStatusBarPane* progress = m_wndStatusBar.GetPane(1);
    progress->SetChild(&m_wndProgress);
    progress->SetVisible(FALSE);
    for (int pane : {2, 3, 4})
        m_wndStatusBar.SetPaneText(pane, u"");
    return TRUE;
}

BOOL CMainFrame::CreateCommandBars()
{
    if (!InitCommandBars())
        return FALSE;
    CXTPCommandBars* bars = GetCommandBars();
    if (bars->SetMenu(u"Menu Bar", IDR_MAIN_MENU) == nullptr)
        return FALSE;
    RegisterClassToolbarTables();
    for (const ToolbarRow& row : kMainToolbars) {
        CXTPToolBar* bar = bars->Add(row.title, xtpBarTop, ToolbarClass(row.id));
        if (bar == nullptr || row.id == s_failToolbarForTest || !bar->LoadToolBar(row.id))
            return FALSE;
    }
    if (CXTPShortcutManager* shortcuts = bars->GetShortcutManager())
        shortcuts->SetAccelerators(IDR_MAINFRAME);
    AttachObjectsBar();
    for (const char16_t* title : kHiddenAtStart)
        if (CXTPToolBar* bar = GetToolBar(title))
            bar->SetVisible(FALSE);
    // The saved bars and shortcuts, then the defaults of the commands the
    // user left without one.
    bars->LoadCommandBars(u"CommandBars");
    // The launch targets and the font galleries on the bars as the layout
    // left them.
    RefreshLaunchToolbar();
    if (CQDTextStyleToolBar* textStyle = GetTextStyleToolBar())
        textStyle->CreateFontControls();
    CreateDesignMiniBar();
    SetDefaultShortcuts();
    RebuildExternalToolsBar();
    return TRUE;
}

void CMainFrame::SetDefaultShortcuts()
{
    CXTPShortcutManager* shortcuts = GetCommandBars()->GetShortcutManager();
    if (shortcuts == nullptr)
        return;
    CString current;
    if (!shortcuts->FindDefaultAccelerator(32108, current)) {
        shortcuts->AddShortcut(32108, u"Ctrl+F9");
        // Saved once the frame has painted: a first start's registry
        // writes are durable writes, one a key, and the window waited.
        m_shortcutsToSave = true;
    }
    for (const auto& row : kDefaultShortcuts)
        if (!shortcuts->FindDefaultAccelerator(row.command, current))
            shortcuts->AddShortcut(row.command, row.shortcut);
}

void CMainFrame::AfterFirstPaint()
{
    if (!m_shortcutsToSave)
        return;
    m_shortcutsToSave = false;
    if (CXTPShortcutManager* shortcuts = GetCommandBars()->GetShortcutManager())
        shortcuts->SaveShortcuts(u"CommandBars");
}

CXTPToolBar* CMainFrame::GetToolBar(const char16_t* title) const
{
    CXTPCommandBars* bars = const_cast<CMainFrame*>(this)->GetCommandBars();
    if (bars == nullptr)
        return nullptr;
    for (int i = 0; i < bars->GetCount(); ++i)
        if (auto* bar = dynamic_cast<CXTPToolBar*>(bars->GetAt(i)); bar && bar->GetTitle() == CString(title))
            return bar;
    return nullptr;
}

CQDLaunchToolbar* CMainFrame::GetLaunchToolbar() const
{
    return dynamic_cast<CQDLaunchToolbar*>(GetToolBar(u"Build"));
}

CQDTextStyleToolBar* CMainFrame::GetTextStyleToolBar() const
{
    return dynamic_cast<CQDTextStyleToolBar*>(GetToolBar(u"TextStyle"));
}

void CMainFrame::SetLaunchToolbarSite(CQDLaunchToolbarSite* site)
{
    m_launchSite = site;
    RefreshLaunchToolbar();
}

void CMainFrame::RefreshLaunchToolbar()
{
    CQDLaunchToolbar* launch = GetLaunchToolbar();
    if (launch == nullptr)
        return;
    launch->SetSite(m_launchSite);
    launch->Refresh();
    SetLaunchTargetIsRuntime(launch->IsRuntimeSelected() != FALSE);
}

void CMainFrame::ShowMainFrame(int showCommand)
{
    SetInsertMode(false, false, false);
    EnablePane(5, FALSE);
    UpdateDocTemplatePopups();
    MoveWindow(0, 0, 1024, 768);
    CenterWindow();
    CXTPWindowPos saved;
    if (saved.LoadWindowPos(this))
        showCommand = static_cast<int>(saved.showCmd);
    ShowWindow(showCommand);
    UpdateTitle();
    UpdateWindow();
}
