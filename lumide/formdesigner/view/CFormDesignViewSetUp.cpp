// CFormDesignView (CFormDesignView.h): construction, the child windows and
// their layout, the zoom controls and the pages' windows.
//
// The windows after set-up:
//   view
//   +- canvas host (dialog 151)             the design page
//   +- source editor 1077 "Source"          the source page
//   +- script panel                         the script page
//   |  +- script editor 1078 "Script"
//   +- page tabs 1019 (Design, Source, Script)
//      +- layout tab bar
//      +- zoom button 1831 "100%"
//      +- zoom bar 2116 (1..240, 120 at 100 %)
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumide/controls/tab/QdZoomButtonTheme.h"
#include "lumide/core/NoSite.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/FormViewCommands.h"
#include "lumide/formdesigner/view/FormViewState.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/views/script/CScriptEditor.h"
#include "lumide/views/script/ScriptEditorHost.h"
#include "lummfc/frame/FrameIds.h"
#include "lummfc/gdi/CImageList.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

#include <algorithm>

using namespace lumide::formview;

// Builds the form view's windows once, keeps them laid out and sends their messages on.
// SetUpChildWindows creates the canvas host, both editors, the page tabs and the zoom controls,
// then enters the view in a shared list of open views that the destructor leaves. Sizing and page
// changes come back through OnSize, OnNotify and OnPageTabChanged, the last two ending in the
// pages object, which decides what a page change does. The zoom controls reach the design form
// through the nested ZoomForm, which looks the form up on each call.
LUM_IMPLEMENT_DYNCREATE(CFormDesignView, CQDView)

LUM_BEGIN_MESSAGE_MAP(CFormDesignView, CQDView)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_MOUSEACTIVATE()
    LUM_ON_MESSAGE(kMsgIsModified, OnIsModified)
    LUM_ON_MESSAGE(kMsgPropertyChanged, OnToCanvasHost)
    LUM_ON_MESSAGE(kMsgIsIdUsed, OnToCanvasHost)
    LUM_ON_MESSAGE(kMsgIsLayoutNameUsed, OnToCanvasHost)
    // The page tabs' Ctrl+Page change (10048).
    LUM_ON_MESSAGE(CQdTabCtrl::kMsgAskViewSwitch, OnPageTabChanged)
    // The commands (FormViewCommands.cpp, FormViewLayouts.cpp).
    LUM_ON_COMMAND_RANGE(kCmdAlignFirst + 1, kCmdAlignLast, OnAlign)
    LUM_ON_UPDATE_COMMAND_UI_RANGE(kCmdAlignFirst, kCmdAlignManyLast, OnUpdateAlignMany)
    LUM_ON_UPDATE_COMMAND_UI_RANGE(kCmdPositionFirst, kCmdAlignLast, OnUpdateAlignOne)
    LUM_ON_COMMAND(kCmdLockControls, OnLockControls)
    LUM_ON_UPDATE_COMMAND_UI(kCmdLockControls, OnUpdateLockControls)
    LUM_ON_COMMAND_RANGE(kCmdOrderFirst, kCmdOrderLast, OnChangeOrder)
    LUM_ON_UPDATE_COMMAND_UI_RANGE(kCmdOrderFirst, kCmdOrderLast, OnUpdateChangeOrder)
    LUM_ON_COMMAND(kCmdTabOrderEdit, OnTabOrderEdit)
    LUM_ON_UPDATE_COMMAND_UI(kCmdTabOrderEdit, OnUpdateTabOrderEdit)
    LUM_ON_COMMAND_RANGE(kCmdTabOrderEnd, kCmdTabOrderCancel, OnTabOrderEnd)
    LUM_ON_COMMAND(kCmdTabOrderView, OnTabOrderView)
    LUM_ON_UPDATE_COMMAND_UI(kCmdTabOrderView, OnUpdateTabOrderView)
    LUM_ON_COMMAND_RANGE(kCmdTabOrderIncrease, kCmdTabOrderDecrease, OnTabOrderMarks)
    LUM_ON_COMMAND(kCmdBindState, OnBindState)
    LUM_ON_UPDATE_COMMAND_UI(kCmdBindState, OnUpdateBindState)
    LUM_ON_COMMAND_RANGE(kCmdTransformFirst, kCmdTransformLast, OnTransform)
    LUM_ON_COMMAND_RANGE(kCmdGraphicPathFirst, kCmdGraphicPathLast, OnGraphicPath)
    LUM_ON_COMMAND_RANGE(kCmdResizeEdit, kCmdResizeEdit, OnResizeEdit)
    LUM_ON_COMMAND_RANGE(kCmdResizeFirst, kCmdResizeLast, OnResizeEdit)
    LUM_ON_COMMAND_RANGE(kCmdSubEditApply, kCmdSubEditCancel, OnSubEditEnd)
    LUM_ON_COMMAND(kCmdSubLayoutNames, OnSubLayoutNames)
    LUM_ON_UPDATE_COMMAND_UI(kCmdSubLayoutNames, OnUpdateSubLayoutNames)
    LUM_ON_COMMAND(kCmdWindowListNames, OnSubLayoutNames)
    LUM_ON_UPDATE_COMMAND_UI(kCmdWindowListNames, OnUpdateWindowListNames)
    LUM_ON_COMMAND_RANGE(kCmdLayoutAutoResize, kCmdLayoutAutoResize, OnLayoutResize)
    LUM_ON_COMMAND_RANGE(kCmdLayoutInitialize, kCmdLayoutInitialize, OnLayoutResize)
    LUM_ON_COMMAND_RANGE(kCmdLayoutCustomResize, kCmdLayoutCustomResize, OnLayoutResize)
    LUM_ON_UPDATE_COMMAND_UI(kCmdLayoutAutoResize, OnUpdateLayoutResize)
    LUM_ON_UPDATE_COMMAND_UI(kCmdLayoutInitialize, OnUpdateLayoutResize)
    LUM_ON_UPDATE_COMMAND_UI(kCmdLayoutCustomResize, OnUpdateLayoutResize)
    LUM_ON_COMMAND_RANGE(kCmdSelectInitialize, kCmdSelectInitialize, OnLayoutResize)
    LUM_ON_COMMAND_RANGE(kCmdSelectAutoResize, kCmdSelectAutoResize, OnLayoutResize)
    LUM_ON_COMMAND_RANGE(kCmdSelectCustomResize, kCmdSelectCustomResize, OnLayoutResize)
    LUM_ON_UPDATE_COMMAND_UI(kCmdSelectInitialize, OnUpdateSelectResize)
    LUM_ON_UPDATE_COMMAND_UI(kCmdSelectAutoResize, OnUpdateSelectResize)
    LUM_ON_UPDATE_COMMAND_UI(kCmdSelectCustomResize, OnUpdateSelectResize)
    LUM_ON_UPDATE_COMMAND_UI(kCmdLayoutList, OnUpdateLayoutList)
    LUM_ON_COMMAND(kCmdLayoutList, OnLayoutList)
    LUM_ON_COMMAND(kCmdHotKeyList, OnHotKeyList)
    LUM_ON_COMMAND_RANGE(kCmdContainerLayoutFirst, kCmdContainerLayoutLast, OnApplyContainerLayout)
    LUM_ON_COMMAND_RANGE(kCmdRulerPixel, kCmdRulerPercent, OnRulerUnit)
    LUM_ON_COMMAND_RANGE(kCmdGuideLinesAll, kCmdGuideLinesHorizontal, OnGuideLines)
    LUM_ON_COMMAND(kCmdInvisibleArea, OnShowInvisibleArea)
    LUM_ON_COMMAND_RANGE(kCmdInvisibleViewFirst, kCmdInvisibleViewLast, OnInvisibleViewStyle)
    LUM_ON_COMMAND(kCmdOpenUrl, OnOpenUrl)
    LUM_ON_COMMAND(kCmdSelectAllInContainer, OnSelectAllInContainer)
    LUM_ON_COMMAND(kCmdInnerDataset, OnEditInnerDataset)
    LUM_ON_COMMAND_RANGE(kCmdComponentFirst, kCmdComponentLast, OnComponentCommand)
    LUM_ON_COMMAND_RANGE(kCmdTabPageFirst, kCmdTabPageLast, OnTabPageCommand)
    LUM_ON_COMMAND(kCmdQuickView, OnQuickView)
    LUM_ON_COMMAND_RANGE(kCmdToolFirst, kCmdToolLast, OnComponentTool)
    LUM_ON_UPDATE_COMMAND_UI_RANGE(kCmdToolFirst, kCmdToolLast, OnUpdateComponentTool)
    LUM_ON_COMMAND_RANGE(kCmdZoomFirst, kCmdZoomLast, OnZoom)
    LUM_ON_UPDATE_COMMAND_UI_RANGE(kCmdZoomFirst, kCmdZoomLast, OnUpdateZoom)
    LUM_ON_COMMAND(kCmdEditDelete, OnEditDelete)
    LUM_ON_UPDATE_COMMAND_UI(kCmdEditDelete, OnUpdateEditDelete)
    LUM_ON_COMMAND(kCmdPasteSpecial, OnEditPasteSpecial)
    LUM_ON_COMMAND(kCmdSelectAll, OnEditSelectAll)
    LUM_ON_COMMAND(kCmdFilePrint, OnFilePrint)
    LUM_ON_COMMAND(lumide::formview::kCmdSaveAs, SaveAs)
    LUM_ON_UPDATE_COMMAND_UI(lumide::formview::kCmdSaveAs, OnUpdateSaveAs)
    LUM_ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    LUM_ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
    LUM_ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    LUM_ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
    LUM_ON_COMMAND_RANGE(kCmdBindInfoFirst, kCmdBindInfoLast, OnBindInfoEntry)
    LUM_ON_COMMAND(kCmdSubLayoutEdit, OnSubLayoutEdit)
    LUM_ON_COMMAND_RANGE(kCmdSubLayoutAdd, kCmdSubLayoutList, OnSubLayoutCommand)
    LUM_ON_COMMAND_RANGE(kCmdSubLayoutFit, kCmdSubLayoutFit, OnSubLayoutCommand)
    // The format toolbar (FormViewFormat.cpp).
    LUM_ON_COMMAND_RANGE(25103, 25109, OnFormatCommand)
    LUM_ON_COMMAND_RANGE(25111, 25116, OnFormatCommand)
    LUM_ON_COMMAND_RANGE(25127, 25130, OnFormatCommand)
    LUM_ON_COMMAND_RANGE(25117, 25119, OnFormatColour)
    LUM_ON_COMMAND_RANGE(25300, 25302, OnFormatColour)
    LUM_ON_COMMAND_RANGE(25303, 25305, OnFormatMoreColours)
    LUM_ON_COMMAND_RANGE(25122, 25126, OnFormatBorderWidth)
    LUM_ON_COMMAND(25133, OnFormatPosition)
    LUM_ON_NOTIFY_RANGE(100, 25101, 25102, OnFormatComboExecute)
    LUM_ON_NOTIFY_RANGE(100, 25300, 25302, OnFormatColourChosen)
    LUM_ON_UPDATE_COMMAND_UI_RANGE(25100, 25179, OnUpdateFormat)
    LUM_ON_UPDATE_COMMAND_UI_RANGE(25180, 25181, OnUpdateFormatGallery)
    LUM_ON_UPDATE_COMMAND_UI_RANGE(25300, 25305, OnUpdateFormat)
    // The layout strip's Add Layout, also before the strip is shown.
    LUM_ON_COMMAND(lumide::wizards::kCmdAddLayout, OnAddFormLayout)
    // Edit > Copy, Cut and Paste and their keys (FormViewClipboard.cpp).
    LUM_ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    LUM_ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    LUM_ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    LUM_ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    LUM_ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    LUM_ON_UPDATE_COMMAND_UI(kCmdPasteSpecial, OnUpdateEditPasteSpecial)
    LUM_ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    LUM_ON_COMMAND_RANGE(lumide::formbindings::kCmdBindDatasetFirst, lumide::formbindings::kCmdBindDatasetLast,
                         OnBindDatasetCommand)
    LUM_ON_COMMAND_RANGE(lumide::formbindings::kCmdCreateAndBindFirst, lumide::formbindings::kCmdCreateAndBindLast,
                         OnBindDatasetCommand)
    LUM_ON_COMMAND_RANGE(lumide::formbindings::kCmdBindInnerFirst, lumide::formbindings::kCmdBindInnerLast,
                         OnBindInnerDatasetCommand)
    LUM_ON_UPDATE_COMMAND_UI(kCmdSelectAll, OnUpdateEditSelectAll)
LUM_END_MESSAGE_MAP()

namespace {

constexpr int kPageTabsTheme = 12;
constexpr int kZoomIcon = 14;
constexpr COLORREF kZoomBarBackground = RGB(57, 57, 60);
constexpr DWORD kPageStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;

// The list is built on first use, so it exists whichever code asks first. It holds plain pointers
// and owns no view: a view enters at the end of SetUpChildWindows and must leave before it is
// destroyed.
std::vector<CFormDesignView*>& OpenViewList()
{
    static std::vector<CFormDesignView*> views;
    return views;
}

}  // namespace

// A view made by name gets the sites' answers of none and the script
// host's defaults.
CFormDesignView::CFormDesignView() : CFormDesignView(lumide::CanvasSites{}) {}

// Fills each site other than the canvas ones with its "none" answer, so a view can be made without
// a frame around it.
CFormDesignView::CFormDesignView(const lumide::CanvasSites& canvasSites)
    : CFormDesignView(lumide::FormViewSites{
          lumide::NoSite<lumide::FormSaveSite>(), lumide::NoSite<lumide::LayoutStripSite>(),
          lumide::NoSite<lumide::FormatSite>(), lumide::NoSite<lumide::BindingSite>(),
          lumide::NoSite<lumide::ContentsEditorSite>(), lumide::NoSite<lumide::views::ScriptEditorHost>(),
          lumide::NoSite<lumide::FormFrameSite>(), lumide::NoSite<lumide::ComponentToolsSite>(),
          lumide::NoSite<lumide::FormPanesSite>(), lumide::NoSite<lumide::FormTreeSite>(),
          lumide::NoSite<lumide::ScriptPageSite>(), lumide::DesignFormSites{}, canvasSites})
{
}

// The other constructors delegate to this one, which makes it the single place where the pages are
// given their host.
CFormDesignView::CFormDesignView(const lumide::FormViewSites& sites)
    : m_saveSite(sites.save), m_stripSite(sites.strip), m_formatSite(sites.format), m_bindingSite(sites.binding),
      m_contentsSite(sites.contents), m_scriptHost(sites.scriptHost), m_frameSite(sites.frame),
      m_toolsSite(sites.tools), m_panesSite(sites.panes), m_treeSite(sites.tree), m_scriptSite(sites.script),
      m_canvasSites(sites.canvas), m_designFormSites(sites.designForm)
{
    m_pages.SetHost(this);
}

// Leaves the list first, so that code walking the open views while the rest is torn down does not
// meet this one.
CFormDesignView::~CFormDesignView()
{
    LeaveOpenViews();
    // No layout record stays pointing into this view's form.
    m_frameSite.SetLayoutRecord(nullptr, true);
}

// Callers get the live list, not a copy. Opening or closing a view during a walk changes it and
// can invalidate iterators.
const std::vector<CFormDesignView*>& CFormDesignView::OpenViews()
{
    return OpenViewList();
}

void CFormDesignView::LeaveOpenViews()
{
    // Erasing a view that is not in the list does nothing, so this may be called for a view that
    // was never set up, or more than once.
    std::erase(OpenViewList(), this);
}

std::unique_ptr<CQDFormCtrl> CFormDesignView::MakeCanvasHost()
{
    return std::make_unique<CQDFormCtrl>(this, m_bindingSite, m_contentsSite, m_canvasSites, m_designFormSites);
}

// Runs once per view: without a window there is nothing to create children on, and an existing
// canvas host means the work was done. The order matters, since the tabs take windows that must
// already exist and the zoom controls are children of the tabs.
void CFormDesignView::SetUpChildWindows()
{
    if (!GetSafeHwnd() || m_pCanvas)
        return;
    // 1. One area for every page; nothing drawn until all is in place.
    SendMessage(WM_SETREDRAW, FALSE, 0);
    CRect area;
    GetClientRect(&area);

    // 2. The design page.
    m_pCanvas = MakeCanvasHost();
    // The host object is kept even if its window could not be created. Later steps therefore test
    // the window handle and not the pointer.
    if (m_pCanvas->Create(QDFORMCTRL_DIALOG, this))
        m_pCanvas->SetView(this);

    // 3. The source page, and the script page's panel with its editor.
    CLumcodeedit& source = SourceEditor();
    CLumcodeedit& script = ScriptEditor();
    (void)source.Create(u"Source", kPageStyle, area, this, kSourceEditorId);
    // The panel wraps the script editor: Create receives the editor with its caption, style and
    // id, and the tabs later get the panel, not the editor.
    m_pScriptPanel = std::make_unique<CScriptEditor>(this, m_scriptHost);
    if (m_pScriptPanel->Create(GetFileItem(), this, &script, u"Script", kPageStyle, kScriptEditorId))
        m_pScriptPanel->MoveWindow(&area);

    // 4. The page tabs at the bottom, padded, condensing their captions,
    // with the layout tab bar on their strip.
    (void)m_wndTabs.Create(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TCS_BOTTOM, area, this, kPageTabsId);
    m_wndTabs.SetPadding(CSize(6, 3));
    m_wndTabs.SetAutoCondense(TRUE);
    (void)m_wndLayout.Create(&m_wndTabs, area);

    // 5. Both editors: UTF-8, auto-indent, completion ignoring case, the
    // XML lexer and style for the source, the C-family ones for the script.
    m_pages.ConfigureEditors();
    // Styles are sent to the editors' windows, so they can only be applied once those exist, and
    // each editor is tested on its own.
    COptFont& fonts = GetOptionItems().font;
    if (source.GetSafeHwnd())
        (void)fonts.ApplyXmlEditorStyle(&source);
    if (script.GetSafeHwnd()) {
        (void)fonts.ApplyScriptEditorStyle(&script);
        script.SendMessage(kMsgScriptOptions, ScriptOptionsOn() ? 1 : 0, 0);
    }

    // 6. The pages, each put in front: Design (0), Source (1), Script (2),
    // Design selected, in the kit's tab theme.
    if (m_pScriptPanel->GetSafeHwnd())
        m_wndTabs.AddControl(u"Script", m_pScriptPanel.get(), 0);
    if (source.GetSafeHwnd())
        m_wndTabs.AddControl(u"Source", &source, 0);
    // Each page goes in at position 0 and pushes the earlier ones back: Script; then Source,
    // Script; then Design, Source, Script. Changing the order of these calls would change the page
    // numbers that the rest of the view relies on.
    if (m_pCanvas->GetSafeHwnd())
        m_wndTabs.AddControl(u"Design", m_pCanvas.get(), 0);
    m_wndTabs.SetActiveView(kDesignPage);
    m_wndTabs.SetTheme(kPageTabsTheme);

    // 7. The zoom button on the strip: icon, "100%", split drop-down, flat,
    // in the zoom palette.
    (void)m_btnZoom.Create(u"100%", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 17), &m_wndTabs, kZoomButtonId);
    // The index counts from 0, so icon 14 needs a list of at least 15 images. With a shorter list,
    // or none, the button keeps only its text.
    if (CImageList* images = m_canvasSites.images.ImageList(0); images && images->GetImageCount() > kZoomIcon)
        if (HICON icon = images->ExtractIcon(kZoomIcon)) {
            // The same icon serves for both states. ExtractIcon gives this code a handle of its
            // own, which is destroyed as soon as the button has been given it.
            m_btnZoom.SetIcon(CSize(16, 16), icon, icon);
            ::DestroyIcon(icon);
        }
    m_btnZoom.SetPushButtonStyle(xtpButtonSplitDropDown);
    m_btnZoom.SetFlatStyle(TRUE);
    m_btnZoom.SetTheme(new CQdZoomButtonTheme);

    // 8. The zoom bar on the strip: 1..240 at 120 (100 %), no page.
    (void)m_sbZoom.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 150, 17), &m_wndTabs, kZoomBarId);
    // Windows reads cbSize to recognise the structure and uses only the fields named in fMask, so
    // range, page and position are all listed there.
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = kZoomBarMin;
    info.nMax = kZoomBarMax;
    // A page size would shorten the reachable range: with a page of 10 the highest position would
    // be 240 - 9 = 231. With 0 the thumb can reach 240.
    info.nPage = 0;
    info.nPos = kZoomBarAt100;
    m_sbZoom.SetScrollInfo(&info, TRUE);
    m_sbZoom.SetBackgroundColor(kZoomBarBackground);

    // 9. The zoom controls placed, drawing on again, the tabs shown; set up.
    m_bZoomControlsReady = true;
    m_wndTabs.MoveWindow(&area);
    LayOutZoomControls();
    // Turning drawing on again does not repaint by itself, so the controls on the strip and the
    // tabs are invalidated one by one.
    SendMessage(WM_SETREDRAW, TRUE, 0);
    m_btnZoom.Invalidate();
    m_sbZoom.Invalidate();
    m_wndTabs.Invalidate();
    // The tabs were created without WS_VISIBLE, so they stay hidden until this call, when
    // everything on them is in place.
    m_wndTabs.ShowWindow(SW_SHOW);
    m_bLayoutBarShown = 0;
    m_nLayoutCaptionStyle = 1;
    // Keeps the list free of duplicates, so a walk over the open views meets each view once.
    if (std::find(OpenViewList().begin(), OpenViewList().end(), this) == OpenViewList().end())
        OpenViewList().push_back(this);
    // Set last, because other code takes this bit as the sign that the windows exist; SaveAs, for
    // one, does nothing without it.
    ModifyStatus(kStatusSetUp, 0);
}

// The placement depends on the current page as well as on the tabs' size, so it has to run again
// when either changes. PlaceZoomControls answers with one rectangle per control, and an empty one
// means that the control is not shown.
void CFormDesignView::LayOutZoomControls()
{
    if (!m_bZoomControlsReady || !m_wndTabs.GetSafeHwnd())
        return;
    CRect client;
    m_wndTabs.GetClientRect(&client);
    const ZoomControlPlacement place = PlaceZoomControls(client, GetCurrentPage());
    auto put = [](CWnd& control, const CRect& rect) {
        if (!control.GetSafeHwnd())
            return;
        if (rect.IsRectEmpty()) {
            control.ShowWindow(SW_HIDE);
            return;
        }
        // Placing and showing are one step, so a control hidden earlier comes back as soon as its
        // rectangle is no longer empty. It is put on top so that its sibling windows on the strip
        // do not cover it.
        control.SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    };
    put(m_sbZoom, place.bar);
    put(m_btnZoom, place.button);
}

// Changes only what the controls show; the form's own zoom is not touched. The bar does not count
// in percent: 100 % becomes position 120, the middle of the bar, while the button shows the
// percentage as text.
void CFormDesignView::SetZoomDisplay(int percent)
{
    if (m_sbZoom.GetSafeHwnd())
        m_sbZoom.SetScrollPos(ZoomBarPosition(percent), TRUE);
    if (m_btnZoom.GetSafeHwnd())
        m_btnZoom.SetWindowText(lumide::controls::ZoomText(percent).GetString());
}

// Applies the user's layoutstyle option to the layout tabs. It can be called before the tab window
// exists, and then does nothing.
void CFormDesignView::ApplyLayoutTabPosition()
{
    CQdSubTabCtrl& tabs = m_wndLayout.GetTabCtrl();
    if (!tabs.GetSafeHwnd())
        return;
    const int position = GetOptionItems().layoutManager.layoutstyle;
    const DWORD style = DWORD(::GetWindowLongPtrW(tabs.GetSafeHwnd(), GWL_STYLE));
    const DWORD next = LayoutTabStyle(style, position);
    // The style is written only when it differs. The page is laid out again in either case,
    // provided the layout bar is shown.
    if (next != style)
        ::SetWindowLongPtrW(tabs.GetSafeHwnd(), GWL_STYLE, LONG_PTR(next));
    if (m_bLayoutBarShown && m_wndLayout.GetSafeHwnd())
        m_wndLayout.RelayoutPage();
}

void CFormDesignView::OnSize(UINT nType, int cx, int cy)
{
    CQDView::OnSize(nType, cx, cy);
    // The first size message can arrive before SetUpChildWindows has created the tabs.
    if (!m_wndTabs.GetSafeHwnd())
        return;
    m_wndTabs.MoveWindow(0, 0, cx, cy);
    m_wndTabs.RecalcLayout();
    // Must follow the tabs' own move, because the zoom controls are placed from the tabs' client
    // rectangle; the other way round they would sit where the old size put them.
    LayOutZoomControls();
}

// Passes the focus on to the current page's editor, so that typing goes there. When the page has
// no editor window, the focus stays where the base class left it.
void CFormDesignView::OnSetFocus(CWnd* pOldWnd)
{
    CQDView::OnSetFocus(pOldWnd);
    if (CLumcodeedit* editor = GetEditor(-1); editor && editor->GetSafeHwnd())
        editor->SetFocus();
}

// The keyboard road to a page change. It ends in the same call as a click on a tab, which arrives
// through OnNotify, so both treat the page being left alike.
LRESULT CFormDesignView::OnPageTabChanged(WPARAM, LPARAM)
{
    return m_pages.OnPageChanged();
}

BOOL CFormDesignView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The editors' notifications first: the one that claims it is
    // answered here.
    if (RouteEditorNotify(wParam, lParam, pResult))
        return TRUE;
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The tab control shows the picked page's window first (it hears its
    // own notice back); then the pages commit the one left.
    const BOOL handled = CQDView::OnNotify(wParam, lParam, pResult);
    // The sender is compared as well as the code, since other tab controls send the same
    // TCN_SELCHANGE. The answer returned stays the base class's; the page change does not alter
    // it.
    if (header && m_wndTabs.GetSafeHwnd() && header->hwndFrom == m_wndTabs.GetSafeHwnd() &&
        header->code == TCN_SELCHANGE)
        (void)m_pages.OnPageChanged();
    return handled;
}

// The form is fetched anew on each call and not stored, so a form that has been replaced or is
// gone is not used. Without a form the answer is 100, the unzoomed size.
int CFormDesignView::ZoomForm::GetZoom()
{
    CQDPIDFormBase* form = m_view.GetDesignForm();
    return form ? form->GetZoom() : 100;
}

// Without a design form the percentage is dropped and not remembered for a form that is loaded
// later.
void CFormDesignView::ZoomForm::SetZoom(int percent)
{
    if (CQDPIDFormBase* form = m_view.GetDesignForm())
        form->SetZoom(percent);
}

// Lets a zoom control give the keyboard back to the form. The handle is tested too, because a form
// object can exist without a window.
void CFormDesignView::ZoomForm::SetFocus()
{
    if (CQDPIDFormBase* form = m_view.GetDesignForm(); form && form->GetWindowHandle())
        ::SetFocus(form->GetWindowHandle());
}

// A null answer tells the caller that there is nothing to zoom. The object itself is a member of
// the view, so the pointer must not be deleted or kept longer than the view lives.
CQdZoomForm* CFormDesignView::GetZoomForm()
{
    return GetDesignForm() ? &m_zoomForm : nullptr;
}
