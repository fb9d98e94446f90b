// The property pane's frame: dialog 134 (the object list over the grid's
// place), the toolbar made between them, the layout top-down and the
// message map. The modes, the object list and the keys are in
// PropertyModes.cpp.
#include "lumide/project/pane/CBarProperty.h"

#include "lummfc/dialog/DataExchange.h"
#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBarsOffice2013Theme.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <iterator>

using namespace lumide::project;

LUM_IMPLEMENT_DYNAMIC(CBarProperty, CQDPane)

LUM_BEGIN_MESSAGE_MAP(CBarProperty, CQDPane)
    LUM_ON_WM_SIZE()
    LUM_ON_COMMAND(kSortCategorizedCommand, OnSortCategorized)
    LUM_ON_COMMAND(kSortAlphabeticalCommand, OnSortAlphabetical)
    LUM_ON_COMMAND(kPropertiesModeCommand, OnPropertiesMode)
    LUM_ON_COMMAND(kInitialValuesModeCommand, OnInitialValuesMode)
    LUM_ON_COMMAND(kEventsModeCommand, OnEventsMode)
    LUM_ON_COMMAND(kBindsModeCommand, OnBindsMode)
    LUM_ON_UPDATE_COMMAND_UI(kSortCategorizedCommand, OnUpdateSortCategorized)
    LUM_ON_UPDATE_COMMAND_UI(kSortAlphabeticalCommand, OnUpdateSortAlphabetical)
    LUM_ON_UPDATE_COMMAND_UI(kPropertiesModeCommand, OnUpdatePropertiesMode)
    LUM_ON_UPDATE_COMMAND_UI(kInitialValuesModeCommand, OnUpdateInitialValuesMode)
    LUM_ON_UPDATE_COMMAND_UI(kEventsModeCommand, OnUpdateEventsMode)
    LUM_ON_UPDATE_COMMAND_UI(kBindsModeCommand, OnUpdateBindsMode)
    LUM_ON_CONTROL(CBN_SELCHANGE, kObjectListId, OnObjectListSelChange)
    LUM_ON_CONTROL(CBN_SETFOCUS, kObjectListId, OnObjectListSetFocus)
    LUM_ON_MESSAGE(kMsgEditContents, OnEditContents)
    LUM_ON_MESSAGE(kMsgEditEffect, OnEditEffect)
    LUM_ON_NOTIFY(CBN_XTP_EXECUTE, kPseudoListId, OnPseudoChosen)
    LUM_ON_MESSAGE(XTPWM_PROPERTYGRID_NOTIFY, OnGridNotify)
    LUM_ON_UPDATE_COMMAND_UI(kPseudoListId, OnUpdatePseudoList)
LUM_END_MESSAGE_MAP()

namespace {

// Dialog 134 (173 x 158): the sorted, owner-drawn object list at the top,
// the hidden static whose place the grid takes, a hidden corner static.
void RegisterPropertyPaneResources()
{
    static const bool registered = [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN;
        t.cx = 173;
        t.cy = 158;
        t.items = {
            DialogItemTemplate{u"ComboBox", kObjectListId, u"", 0, 0, 173, 120,
                               WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED |
                                   CBS_SORT | CBS_HASSTRINGS | CBS_AUTOHSCROLL,
                               0},
            DialogItemTemplate{u"Static", kPropertyGridId, u"", 0, 14, 173, 134, 0, 0},
            DialogItemTemplate{u"Static", kPropertyCornerId, u"", 163, 148, 10, 10, 0, 0},
        };
        lummfc::RegisterDialogTemplate(nullptr, kBarPropertyDialogId, t);
        // The toolbar's table when no other library registered one.
        static const UINT kPropertyBar[] = {kSortCategorizedCommand, kSortAlphabeticalCommand,   0,
                                            kPropertiesModeCommand,  kInitialValuesModeCommand, kEventsModeCommand,
                                            kBindsModeCommand};
        if (!lummfc::FindResourceBlockInModules(RT_TOOLBAR, MAKEINTRESOURCEW(kPropertyToolBarResource)))
            lummfc::RegisterResource(lummfc::GetApplicationModule(), RT_TOOLBAR,
                                     MAKEINTRESOURCEW(kPropertyToolBarResource), kPropertyBar,
                                     std::size(kPropertyBar));
        return true;
    }();
    (void)registered;
}

}  // namespace

CBarProperty::CBarProperty(CWnd* pParentWnd) : CQDPane(kBarPropertyDialogId, pParentWnd)
{
    RegisterPropertyPaneResources();
    // Enter and Escape are the pane's own keys (PreTranslateMessage).
    m_bIgnoreEnterEscape = 0;
}

CBarProperty::~CBarProperty() = default;

void CBarProperty::DoDataExchange(CDataExchange* pDX)
{
    CQDPane::DoDataExchange(pDX);
    DDX_Control(pDX, kObjectListId, m_objectList);
}

BOOL CBarProperty::OnInitDialog()
{
    CQDPane::OnInitDialog();
    if (!m_wndToolBar.CreateToolBar(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBRS_TOOLTIPS | CBRS_ALIGN_TOP, this,
                                    kPropertyToolBarId) ||
        !m_wndToolBar.LoadToolBar(kPropertyToolBarResource))
        return FALSE;
    m_wndToolBar.SetPaintManager(new CXTPCommandBarsOffice2013Theme());
    AddPseudoList();
    if (!m_grid.GetSafeHwnd()) {
        CRect place;
        if (CWnd* stand = GetDlgItem(kPropertyGridId)) {
            stand->GetWindowRect(&place);
            ScreenToClient(&place);
        }
        if (!m_grid.Create(place, this, kPropertyGridId))
            return FALSE;
        m_grid.HighlightChangedItems(TRUE);
        m_grid.SetTheme(12);
        bool flags[3];
        Host().GetRuntimeModeFlags(flags);
        m_grid.SetModeFlag(flags[0], flags[1], flags[2]);
        m_grid.ModifyStyle(WS_BORDER, 0);
        m_grid.ModifyStyleEx(WS_EX_STATICEDGE | WS_EX_CLIENTEDGE, 0);
    }
    m_grid.SetObject(nullptr);
    SetResize(kObjectListId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(kPropertyGridId, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(kPropertyCornerId, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    m_objectList.SetFlatStyle(FALSE);
    m_dropTarget.Register(this);
    return TRUE;
}

// Top-down: the object list keeps its height, the toolbar its docking
// height at full width below it, the grid the rest.
void CBarProperty::OnSize(UINT nType, int cx, int cy)
{
    m_nSizeType = nType;
    m_cx = cx;
    m_cy = cy;
    CQDPane::OnSize(nType, cx, cy);
    int top = 0;
    if (m_objectList.GetSafeHwnd()) {
        CRect combo;
        m_objectList.GetWindowRect(&combo);
        top = combo.Height();
        m_objectList.MoveWindow(0, 0, cx, top);
    }
    if (m_wndToolBar.GetSafeHwnd()) {
        const CSize size = m_wndToolBar.CalcDockingLayout(cx, CBRS_ORIENT_HORZ);
        m_wndToolBar.MoveWindow(0, top, cx, size.cy);
        m_wndToolBar.Invalidate(FALSE);
        top += size.cy;
    }
    if (m_grid.GetSafeHwnd()) {
        m_grid.MoveWindow(0, top, cx, cy > top ? cy - top : 0);
        m_grid.Invalidate(FALSE);
    }
}

void CBarProperty::OnReadOnlyChanged()
{
    m_grid.SetReadOnly((GetStatus() & kStatusReadOnly) ? 1 : 0);
}
