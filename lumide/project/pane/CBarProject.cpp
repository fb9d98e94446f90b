// The project pane's frame: dialog 133, the explorer toolbar over the
// tree, their layout, the command routing and the message map. The
// handlers live in the files named in CBarProject.h.
#include "lumide/project/pane/CBarProject.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lumuikit/commandbars/CXTPCommandBarsOffice2013Theme.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <iterator>

using namespace lumide::project;

// Builds the pane's window in stages and hands what reaches it to the model or the host. The
// constructor registers the dialog template, DoDataExchange ties the template's tree control to
// m_wndTree, and OnInitDialog then makes the toolbar and the tree's filtered copy. OnSize places
// toolbar and tree, and tests both handles because a size message can arrive before they exist.
// OnCmdMsg gives some commands to the host before the message map sees them and others only after
// it. Label edits and drops come back from the tree through the port and end in m_model.
LUM_IMPLEMENT_DYNAMIC(CBarProject, CQDPane)

LUM_BEGIN_MESSAGE_MAP(CBarProject, CQDPane)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_CONTEXTMENU()
    LUM_ON_COMMAND(33112, OnNothing)
    LUM_ON_COMMAND(33170, OnOpenVariables)
    LUM_ON_COMMAND(32769, OnOpenTrays)
    LUM_ON_COMMAND(33181, OnOpenWidgets)
    LUM_ON_COMMAND(33180, OnInsertMainFrame)
    LUM_ON_COMMAND(33179, OnInsertAppMenu)
    LUM_ON_COMMAND(33185, OnInsertStyle)
    LUM_ON_COMMAND(33276, OnChangeReferencedFile)
    LUM_ON_COMMAND(33192, OnInsertAdlCommand)
    LUM_ON_COMMAND(33501, OnNewTheme)
    LUM_ON_COMMAND(33502, OnInsertThemeCommand)
    LUM_ON_COMMAND(32899, OnEdit)
    LUM_ON_COMMAND(57602, OnCloseCommand)
    LUM_ON_COMMAND(57603, OnSave)
    LUM_ON_COMMAND(57604, OnSaveAs)
    LUM_ON_COMMAND(32774, OnSaveAll)
    LUM_ON_COMMAND(32910, OnRename)
    LUM_ON_COMMAND(32912, OnRefresh)
    LUM_ON_COMMAND(33088, OnSetActiveAdl)
    LUM_ON_COMMAND(32900, OnCollapseAll)
    LUM_ON_COMMAND(32902, OnExpandAll)
    LUM_ON_COMMAND(25047, OnQuickView)
    LUM_ON_COMMAND(38200, OnParseForms)
    LUM_ON_COMMAND(34693, OnOpenScreens)
    LUM_ON_COMMAND(41001, OnCopyFullPath)
    LUM_ON_COMMAND(41002, OnOpenContainingFolder)
    LUM_ON_COMMAND(kFilterCommand, OnFilter)
    LUM_ON_COMMAND(kClearFilterCommand, OnClearFilter)
    LUM_ON_COMMAND(kFindInSourceCommand, OnFindInSource)
    LUM_ON_COMMAND(33086, CompressProjectScripts)
    LUM_ON_COMMAND(33545, OnOpenDatabase)
    LUM_ON_COMMAND(34411, OnEditScript)
    LUM_ON_COMMAND(32771, OnSetActiveTheme)
    LUM_ON_COMMAND(34544, OnRefreshFilteredCommand)
    LUM_ON_COMMAND_RANGE(34551, 34553, OnChooseDisplayTextCommand)
    LUM_ON_COMMAND_RANGE(38000, 38199, OnInsertGlobalObject)
    LUM_ON_COMMAND_RANGE(29518, 29518, OnFormViewCommand)
    LUM_ON_COMMAND_RANGE(25048, 25048, OnFormViewCommand)
    LUM_ON_COMMAND_RANGE(34887, 34986, OnFormViewCommand)
    LUM_ON_COMMAND_RANGE(33148, 33150, OnItemDialog)
    LUM_ON_COMMAND(33169, OnGlobalObjectList)
    LUM_ON_COMMAND(33108, OnInsertGlobalDataset)
    LUM_ON_COMMAND(33174, OnInsertGlobalImages)
    LUM_ON_COMMAND_RANGE(33087, 33087, OnItemDialog)
    LUM_ON_COMMAND_RANGE(34406, 34406, OnItemDialog)
    LUM_ON_COMMAND_RANGE(34529, 34529, OnItemDialog)
    LUM_ON_COMMAND_RANGE(34531, 34531, OnItemDialog)
    LUM_ON_COMMAND_RANGE(34682, 34682, OnItemDialog)
    LUM_ON_COMMAND_RANGE(34684, 34684, OnItemDialog)
    LUM_ON_MESSAGE(0x5E0, OnFileItemSavedMessage)
    LUM_ON_MESSAGE(0x5DE, OnUndoReplayedMessage)
    LUM_ON_MESSAGE(0x915, OnIdCheckMessage)
    LUM_ON_MESSAGE(0xBD0, OnPropertyEditedMessage)
    LUM_ON_COMMAND(33081, LaunchProject)
    LUM_ON_NOTIFY(NM_SETFOCUS, kProjectTreeId, OnTreeSetFocus)
    LUM_ON_NOTIFY(NM_CLICK, kProjectTreeId, OnTreeClick)
    LUM_ON_NOTIFY(100, kFindComboId, OnFindBoxNotify)
    LUM_ON_NOTIFY(100, 34545, OnApplicationChosen)
    LUM_ON_NOTIFY(100, 34546, OnThemeChosen)
    LUM_ON_NOTIFY(100, 34674, OnIgnoredNotify)
    LUM_ON_MESSAGE(kMsgOpenItem, OnOpenItemMessage)
    LUM_ON_MESSAGE(kMsgSelectionChanged, OnSelectionChangedMessage)
    LUM_ON_MESSAGE(kMsgFollowReadOnly, OnFollowReadOnlyMessage)
    LUM_ON_MESSAGE(kMsgItemExpanded, OnItemExpandedMessage)
    LUM_ON_MESSAGE(kMsgDeleteChildren, OnDeleteChildrenMessage)
    LUM_ON_MESSAGE(kMsgFindNext, OnFindNextMessage)
    LUM_ON_UPDATE_COMMAND_UI(32899, OnUpdateEdit)
    LUM_ON_UPDATE_COMMAND_UI(57602, OnUpdateClose)
    LUM_ON_UPDATE_COMMAND_UI(57603, OnUpdateSave)
    LUM_ON_UPDATE_COMMAND_UI(57604, OnUpdateSaveAs)
    LUM_ON_UPDATE_COMMAND_UI(32910, OnUpdateRename)
    LUM_ON_UPDATE_COMMAND_UI(32912, OnUpdateRefresh)
    LUM_ON_UPDATE_COMMAND_UI(33088, OnUpdateSetActiveAdl)
    LUM_ON_UPDATE_COMMAND_UI(32900, OnUpdateExpandCollapse)
    LUM_ON_UPDATE_COMMAND_UI(32902, OnUpdateExpandCollapse)
    LUM_ON_UPDATE_COMMAND_UI(32771, OnUpdateSetActiveTheme)
    LUM_ON_UPDATE_COMMAND_UI(38200, OnUpdateParseForms)
    LUM_ON_UPDATE_COMMAND_UI(25047, OnUpdateQuickView)
    LUM_ON_UPDATE_COMMAND_UI(25048, OnUpdateQuickViewVariable)
    LUM_ON_UPDATE_COMMAND_UI(33086, OnUpdateProjectOpen)
    LUM_ON_UPDATE_COMMAND_UI(33081, OnUpdateProjectOpen)
    LUM_ON_UPDATE_COMMAND_UI(34545, OnUpdateProjectOpen)
    LUM_ON_UPDATE_COMMAND_UI(34406, OnUpdateProjectOpen)
    LUM_ON_UPDATE_COMMAND_UI(34531, OnUpdateAlways)
    LUM_ON_UPDATE_COMMAND_UI(34529, OnUpdateAlways)
    LUM_ON_UPDATE_COMMAND_UI(34684, OnUpdateAlways)
    // The pane's own, whatever the frame answers for its active view.
    LUM_ON_UPDATE_COMMAND_UI(41001, OnUpdateAlways)
    LUM_ON_UPDATE_COMMAND_UI(41002, OnUpdateAlways)
LUM_END_MESSAGE_MAP()

namespace {

// Dialog 133: the tree over the whole pane; the toolbar is made above it.
void RegisterPaneResources()
{
    // The initialiser of the static runs once per process, with the first pane constructed; later
    // panes find the template and the toolbar table already registered.
    static const bool registered = [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN;
        t.cx = 120;
        t.cy = 200;
        // The id ties three places together: DDX_Control finds the control by it, the NM_ entries
        // of the message map are keyed on it, and SetResize names it. TVS_SHOWSELALWAYS keeps the
        // selection visible while the focus is elsewhere, which matters because many commands act
        // on the selected item.
        t.items = {DialogItemTemplate{u"SysTreeView32", static_cast<WORD>(kProjectTreeId), u"", 0, 0, 120, 200,
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                                          TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                                      0}};
        lummfc::RegisterDialogTemplate(nullptr, kBarProjectDialogId, t);
        // The explorer toolbar's table when no other library registered
        // one: the find box's place, filter, clear filter, find in source.
        static const UINT kExplorerBar[] = {kFindComboId, kFilterCommand, kClearFilterCommand, 0,
                                            kFindInSourceCommand};
        // Tested only with the first pane, so a table from another module has to be registered by
        // then to keep this one out.
        if (!lummfc::FindResourceBlockInModules(RT_TOOLBAR, MAKEINTRESOURCEW(kExplorerToolBarResource)))
            lummfc::RegisterResource(lummfc::GetApplicationModule(), RT_TOOLBAR,
                                     MAKEINTRESOURCEW(kExplorerToolBarResource), kExplorerBar,
                                     std::size(kExplorerBar));
        return true;
    }();
    (void)registered;
}

}  // namespace

CBarProject::CBarProject(CWnd* pParentWnd) : CQDPane(kBarProjectDialogId, pParentWnd)
{
    // Must precede the creation of the window, which is made from this template.
    RegisterPaneResources();
    // The tree is a member and is destroyed before the pane's base parts, so it cannot outlive the
    // port it gets here.
    m_wndTree.SetProjectPort(this);
}

CBarProject::~CBarProject() = default;

void CBarProject::DoDataExchange(CDataExchange* pDX)
{
    CQDPane::DoDataExchange(pDX);
    // Gives m_wndTree its window. OnInitDialog uses the tree right after the base call and relies
    // on this exchange having run by then.
    DDX_Control(pDX, kProjectTreeId, m_wndTree);
}

BOOL CBarProject::OnInitDialog()
{
    CQDPane::OnInitDialog();
    // The bar is chosen here for good: one handed to UseExplorerToolBar later would have no
    // window, and OnSize would skip it and give the tree the whole height.
    CXTPToolBar& bar = ExplorerBar();
    // The table is loaded only into a bar that was created. When either step fails, the theme, the
    // filtered copy, the tree styles and the resize anchors below are left out as well.
    if (!bar.CreateToolBar(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBRS_TOOLTIPS | CBRS_ALIGN_TOP, this,
                           kExplorerToolBarId) ||
        !bar.LoadToolBar(kExplorerToolBarResource))
        return FALSE;
    bar.SetPaintManager(new CXTPCommandBarsOffice2013Theme());
    m_wndTree.CreateFilteredCopy(this);
    // TVS_EDITLABELS is not in the template; renaming in place, which ends in OnLabelEdited, needs
    // it.
    m_wndTree.ModifyStyle(WS_BORDER, TVS_EDITLABELS);
    m_wndTree.ModifyStyleEx(WS_EX_STATICEDGE | WS_EX_CLIENTEDGE, 0);
    // The points are fractions of the pane: the top left corner stays put and the bottom right one
    // follows the pane's. The anchors know nothing of the toolbar, so OnSize places the tree again
    // below it.
    SetResize(kProjectTreeId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    return TRUE;
}

void CBarProject::OnSize(UINT nType, int cx, int cy)
{
    m_nSizeType = nType;
    m_cx = cx;
    m_cy = cy;
    // Comes before the moves below so that they have the last word on where the tree lies.
    CQDPane::OnSize(nType, cx, cy);
    int top = 0;
    if (CXTPToolBar& bar = ExplorerBar(); bar.GetSafeHwnd()) {
        // The bar's height is worked out for the new width. With cx 300, cy 400 and a height of
        // 26, the bar gets 300 by 26 at the top and the tree starts at 26 with a height of 374.
        const CSize size = bar.CalcDockingLayout(cx, CBRS_ORIENT_HORZ);
        top = size.cy;
        bar.MoveWindow(0, 0, cx, top);
        bar.Invalidate();
    }
    if (m_wndTree.GetSafeHwnd()) {
        m_wndTree.MoveWindow(0, top, cx, cy - top);
        m_wndTree.Invalidate();
    }
}

BOOL CBarProject::HasFocus() const
{
    const HWND self = GetSafeHwnd();
    // Climbs from the focus window through its parents. During a label edit it goes from the edit
    // control to the tree to the pane and answers TRUE; without a focus window or a pane window
    // the loop does not start.
    for (HWND focus = ::GetFocus(); focus && self; focus = ::GetParent(focus))
        if (focus == self)
            return TRUE;
    return FALSE;
}

BOOL CBarProject::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Host() falls back to the built-in m_noHost when none was set, so no null test is needed
    // here.
    ProjectPaneHost& host = Host();
    // Final either way: the map's own 25047 entries are reached only while the runtime is
    // selected. The code is passed on unchanged, so enable tests take the same path as the command
    // itself.
    if (nID == 25047 && !host.IsRuntimeSelected())
        return host.RouteToFrame(32930, nCode, pExtra, pHandlerInfo) ? TRUE : FALSE;
    // 32935 is not among them. A command the manager declines goes on to the map, unlike the host
    // routes below, whose answer is final.
    if ((nID >= 32932 && nID <= 32934) || nID == 32936)
        if (host.RouteToGenerateManager(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    if (CQDPane::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (nID == 32778 || nID == 57634 || nID == 57635 || nID == 57637)
        return host.RouteToFrame(nID, nCode, pExtra, pHandlerInfo) ? TRUE : FALSE;
    if (nID >= 39001 && nID <= 39020)
        return host.RouteToSourceControl(nID, nCode, pExtra, pHandlerInfo) ? TRUE : FALSE;
    return FALSE;
}

CTiFileItem* CBarProject::FileItemOf(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    // An item's data may be an object of another class or none; the cast gives null for both. A
    // file item without a file also counts as none, so callers may use GetFile() untested, as
    // FilePathOf does.
    auto* file = dynamic_cast<CTiFileItem*>(m_wndTree.GetItemData(item));
    return file && file->GetFile() ? file : nullptr;
}

std::string CBarProject::FilePathOf(HTREEITEM item) const
{
    CTiFileItem* file = FileItemOf(item);
    return file ? std::string(file->GetFile()->GetFileFullPath().GetString()) : std::string();
}

bool CBarProject::IsTreeFocused() const
{
    const HWND focus = ::GetFocus();
    // Compares exact windows, unlike HasFocus: an open label edit or the find box does not count
    // as the tree. The null test comes first because a tree without a window has a null handle
    // too, which would otherwise match.
    return focus && (focus == m_wndTree.GetSafeHwnd() ||
                     focus == const_cast<CQDFilterTree&>(m_wndTree).GetFilteredTree().GetSafeHwnd());
}

// ---- the tree's port: label edits and drops go to the model ----

BOOL CBarProject::CanRenameSelected()
{
    return m_model.CanRenameSelected() ? TRUE : FALSE;
}

void CBarProject::OnLabelEdited(HTREEITEM item, const CString& text)
{
    m_model.OnLabelEdited(item, text.ToUtf8());
}

void CBarProject::CopyFileItemToService(HTREEITEM item, HTREEITEM target, int type, BOOL move)
{
    m_model.CopyFileItemToService(item, target, type, move != FALSE);
}

void CBarProject::MoveFileIntoService(HTREEITEM parent, HTREEITEM target, const CString& path, int type)
{
    // The UTF-8 text is a temporary, so the pointer is good only until the call returns.
    m_model.MoveFileIntoService(parent, target, path.ToUtf8().c_str(), type);
}
