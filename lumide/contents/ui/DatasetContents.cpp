// The dataset contents page (DatasetContents.h).
#include "lumide/contents/ui/DatasetContents.h"

#include "lumide/contents/core/DatasetElementModel.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/resources/ContentsEditorResources.h"

#include "lumdesignkit/controls/button/CTiButtonThemes.h"
#include "lummfc/gdi/CDC.h"
#include "lumuikit/KitMessages.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>

using namespace lumide;

namespace {

// Icons of the shared lists: normal from list 3, disabled from list 17.
constexpr int kNormalIcons = 3;
constexpr int kDisabledIcons = 17;

// One row per page button. `normal` is an index in list kNormalIcons and `disabled` one in list
// kDisabledIcons, so the two numbers cannot be compared.
struct DatasetButtonLook {
    int id;
    const char16_t* tip;  // null: no tooltip
    int normal;
    int disabled;
};

// Entry k describes m_buttons[k], and ButtonIds() and Button() use the same index. A new button
// needs this size, the id array and m_buttons to grow together.
constexpr DatasetButtonLook kButtonLooks[10] = {
    {kIdDatasetAddConst, u"Add a new Const Column", 1, 3},
    {kIdDatasetInsertConst, u"Insert a new Const Column", 2, 4},
    {kIdDatasetDeleteConst, u"Delete selected Const Columns", 3, 5},
    {kIdDatasetColumnsSpare, nullptr, 0, 2},
    {kIdDatasetAddColumn, u"Add a new Column", 1, 3},
    {kIdDatasetInsertColumn, u"Insert a new Column", 2, 4},
    {kIdDatasetDeleteColumns, u"Delete selected Columns", 3, 5},
    {kIdDatasetAddRow, u"Add a new Row", 1, 3},
    {kIdDatasetInsertRow, u"Insert a new Row", 2, 4},
    {kIdDatasetDeleteRows, u"Delete selected Rows", 3, 5},
};

// What follows each splitter: the label and buttons of the block below it.
constexpr int kFollowFirst[] = {kIdDatasetColumnsLabel, kIdDatasetColumnsSpare, kIdDatasetAddColumn,
                                kIdDatasetInsertColumn, kIdDatasetDeleteColumns};
// The lists are left out of both tables: OnSplitMoved stretches the list below a bar, while the
// controls named here keep their size and only shift.
constexpr int kFollowSecond[] = {kIdDatasetRowsLabel, kIdDatasetAddRow, kIdDatasetInsertRow, kIdDatasetDeleteRows};

// The window's rectangle in its parent's client coordinates, the form that Create and MoveWindow
// take. Without a parent it stays in screen coordinates.
CRect PlaceInPage(CWnd& window)
{
    CRect place;
    window.GetWindowRect(&place);
    if (CWnd* parent = window.GetParent())
        parent->ScreenToClient(&place);
    return place;
}

void FillListColumns(CTiReportControl& list, const std::vector<contents::ListColumn>& columns)
{
    for (const contents::ListColumn& column : columns)
        list.AddColumn(CString::FromUtf8(column.caption).GetString(), column.width, column.cellKind, 0);
    // A second pass, so that index c names a column the list already has. Columns with an empty
    // drop-down text get no choices.
    for (size_t c = 0; c < columns.size(); ++c)
        if (!columns[c].dropDown.empty())
            list.SetCellList(-1, int(c), CString::FromUtf8(columns[c].dropDown).GetString());
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDatasetContents, CQDResizeDialog)
    LUM_ON_WM_CTLCOLOR()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_SIZE()
    LUM_ON_MESSAGE(WM_SPLITBAR_MOVED, OnSplitMoved)
LUM_END_MESSAGE_MAP()

CDatasetContents::CDatasetContents(CWnd* pParent)
    : CQDResizeDialog(kIdDatasetContentsPage, pParent, xtpResizeNoSizeGrip | xtpResizeNoMinSize)
{
    RegisterContentsEditorResources();
    (void)m_brBackground.CreateSolidBrush(kBackground);
}

CDatasetContents::~CDatasetContents() = default;

const std::array<int, 10>& CDatasetContents::ButtonIds()
{
    // Filled from kButtonLooks on the first call, so the ids are written down in one place only.
    static const std::array<int, 10> ids = [] {
        std::array<int, 10> all{};
        for (size_t k = 0; k < all.size(); ++k)
            all[k] = kButtonLooks[k].id;
        return all;
    }();
    return ids;
}

// Null for an id outside the table. The pointer leads into m_buttons and so lives as long as the
// page, even if the control has no window.
CTiButtonControl* CDatasetContents::Button(int id)
{
    for (size_t k = 0; k < m_buttons.size(); ++k)
        if (kButtonLooks[k].id == id)
            return &m_buttons[k];
    return nullptr;
}

BOOL CDatasetContents::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    // The order matters. The bars are placed under the lists, the limits are measured from lists
    // and bars, and the anchors are looked up by id, which before CreateLists would still find the
    // placeholders.
    CreateLists();
    CreateSplitters();
    SetSplitterLimits();
    SetResizeAnchors();
    SetButtonLooks();
    return TRUE;
}

void CDatasetContents::CreateLists()
{
    const std::pair<CTiReportControl*, int> lists[3] = {
        {&m_wndConstList, kIdDatasetConstList},
        {&m_wndColumnsList, kIdDatasetColumnsList},
        {&m_wndRowsList, kIdDatasetRowsList},
    };
    for (const auto& [list, id] : lists) {
        CWnd* place = GetDlgItem(id);
        // A list whose placeholder is absent stays without a window, which is why the later steps
        // test GetSafeHwnd() first.
        if (!place)
            continue;
        // Taken before the placeholder is destroyed, because the list is created in exactly this
        // rectangle.
        const CRect rect = PlaceInPage(*place);
        // The list takes the placeholder's id, so the placeholder goes.
        place->DestroyWindow();
        (void)list->Create(rect, this, UINT(id), WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, TIR_CONTROL_GRID);
    }
    // Only these two lists have fixed columns. Those of the rows list depend on the dataset, and
    // the view adds them in LoadRowsList.
    if (m_wndConstList.GetSafeHwnd())
        FillListColumns(m_wndConstList, contents::ConstColumnsListColumns());
    if (m_wndColumnsList.GetSafeHwnd())
        FillListColumns(m_wndColumnsList, contents::ColumnsListColumns());
    for (CTiReportControl* list : {&m_wndConstList, &m_wndColumnsList, &m_wndRowsList})
        if (list->GetSafeHwnd())
            list->Populate();
}

void CDatasetContents::CreateSplitters()
{
    const struct {
        CTiSplitBar* bar;
        int id;
        CTiReportControl* list;
        int sub;
    } bars[2] = {
        {&m_wndSplitFirst, kIdDatasetSplitFirst, &m_wndConstList, kIdDatasetSplitSubFirst},
        {&m_wndSplitSecond, kIdDatasetSplitSecond, &m_wndColumnsList, kIdDatasetSplitSubSecond},
    };
    for (size_t k = 0; k < 2; ++k) {
        const auto& b = bars[k];
        CWnd* sub = &m_wndSplitSub[k];
        // Without its list a bar has nothing to sit under. A second pane that already has a window
        // is not subclassed again.
        if (!b.list->GetSafeHwnd() || (!sub->GetSafeHwnd() && !sub->SubclassDlgItem(UINT(b.sub), this)))
            continue;
        const CRect list = PlaceInPage(*b.list);
        // The bar is three units high and starts at the list's bottom edge: a list ending at 100
        // gets a bar from 100 to 103.
        if (b.bar->Create(WS_CHILD | WS_VISIBLE, CRect(list.left, list.bottom, list.right, list.bottom + 3), this,
                          UINT(b.id), 1))
            b.bar->SetPanes(b.list, sub);
    }
}

// Measures the present places, so it has to run after anything that moves a list or a bar. A
// WM_SIZE that comes before the three windows exist leaves the bar alone.
void CDatasetContents::SetSplitterLimits()
{
    // A bar's limits are places of its top edge. Below the first bar the
    // columns list starts a label row lower, so its upper limit keeps that
    // list's own height above the minimum rather than the bar's distance
    // from the list's bottom.
    const struct {
        CTiSplitBar* bar;
        CTiReportControl* above;
        CTiReportControl* below;
    } bars[2] = {
        {&m_wndSplitFirst, &m_wndConstList, &m_wndColumnsList},
        {&m_wndSplitSecond, &m_wndColumnsList, &m_wndRowsList},
    };
    for (const auto& b : bars) {
        if (!b.bar->GetSafeHwnd() || !b.above->GetSafeHwnd() || !b.below->GetSafeHwnd())
            continue;
        const CRect bar = PlaceInPage(*b.bar);
        const CRect above = PlaceInPage(*b.above);
        const CRect below = PlaceInPage(*b.below);
        // With the upper list's top at 20 the bar may rise no higher than 80, where that list is
        // exactly kMinListHeight high.
        const int lower = above.top + kMinListHeight;
        // A bar at 150 over a list 140 high may go down to 150 + 140 - 60 = 230. If the lower list
        // is already too low, say 30 with the bar at 100, the sum is 70 and max() lifts it to the
        // lower limit, so the range never turns round.
        const int upper = std::max(lower, bar.top + below.Height() - kMinListHeight);
        b.bar->SetPanesLimit(lower, upper);
    }
}

void CDatasetContents::SetResizeAnchors()
{
    // Each pair is the share of the page's growth that the top left and bottom right corners
    // follow. When the page gets 100 higher, the const list gains 30, the columns list 30 and the
    // rows list 40; buttons with x at 1 keep to the right edge.
    const struct {
        int id;
        float x0, y0, x1, y1;
    } anchors[] = {
        {kIdDatasetConstLabel, 0, 0, 0, 0},
        {kIdDatasetAddConst, 1, 0, 1, 0},
        {kIdDatasetInsertConst, 1, 0, 1, 0},
        {kIdDatasetDeleteConst, 1, 0, 1, 0},
        {kIdDatasetConstList, 0, 0, 1, 0.3f},
        {kIdDatasetSplitFirst, 0, 0.3f, 1, 0.3f},
        {kIdDatasetColumnsLabel, 0, 0.3f, 0, 0.3f},
        {kIdDatasetColumnsSpare, 1, 0.3f, 1, 0.3f},
        {kIdDatasetAddColumn, 1, 0.3f, 1, 0.3f},
        {kIdDatasetInsertColumn, 1, 0.3f, 1, 0.3f},
        {kIdDatasetDeleteColumns, 1, 0.3f, 1, 0.3f},
        {kIdDatasetColumnsList, 0, 0.3f, 1, 0.6f},
        {kIdDatasetSplitSecond, 0, 0.6f, 1, 0.6f},
        {kIdDatasetRowsLabel, 0, 0.6f, 0, 0.6f},
        {kIdDatasetAddRow, 1, 0.6f, 1, 0.6f},
        {kIdDatasetInsertRow, 1, 0.6f, 1, 0.6f},
        {kIdDatasetDeleteRows, 1, 0.6f, 1, 0.6f},
        {kIdDatasetRowsList, 0, 0.6f, 1, 1},
    };
    for (const auto& a : anchors)
        if (CWnd* control = GetDlgItem(a.id))
            SetResize(UINT(a.id), control->GetSafeHwnd(), CXTPResizePoint(a.x0, a.y0), CXTPResizePoint(a.x1, a.y1));
}

// A drag moves controls without the resizer knowing. If the anchors were not taken again, the next
// size change would work from the places before the drag. The two loops together cover the same
// controls as SetResizeAnchors.
void CDatasetContents::RebaseAnchors()
{
    for (int id : {kIdDatasetConstLabel, kIdDatasetConstList, kIdDatasetSplitFirst, kIdDatasetColumnsLabel,
                   kIdDatasetColumnsList, kIdDatasetSplitSecond, kIdDatasetRowsLabel, kIdDatasetRowsList})
        (void)ResetResizePos(UINT(id));
    for (int id : ButtonIds())
        (void)ResetResizePos(UINT(id));
}

void CDatasetContents::SetButtonLooks()
{
    CQDImageListArray* lists = GetImageListArray();
    for (size_t k = 0; k < m_buttons.size(); ++k) {
        CTiButtonControl& button = m_buttons[k];
        const DatasetButtonLook& look = kButtonLooks[k];
        // A button that is not in the dialog is skipped, and its m_buttons entry stays without a
        // window.
        if (!button.SubclassDlgItem(UINT(look.id), this))
            continue;
        button.SetTheme(new CTiButtonThemeDataset);
        // Without the shared lists, or without a single icon in them, the button still gets its
        // theme and tooltip.
        if (lists) {
            if (HICON normal = lists->GetImageIndex(kNormalIcons, look.normal))
                button.SetIcon(normal, CSize(16, 16));
            if (HICON grey = lists->GetImageIndex(kDisabledIcons, look.disabled))
                button.SetDisableIcon(grey);
        }
        if (look.tip)
            button.SetTooltipText(CString(look.tip));
        button.EnableToolTips(TRUE);
    }
}

BOOL CDatasetContents::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = int(LOWORD(wParam));
    // The spare button is one of ButtonIds() but has no command, so its click goes to the base
    // class like any other message.
    if (HIWORD(wParam) == BN_CLICKED && id != kIdDatasetColumnsSpare &&
        std::find(ButtonIds().begin(), ButtonIds().end(), id) != ButtonIds().end()) {
        if (m_pOwnerView && m_pOwnerView->GetSafeHwnd())
            (void)m_pOwnerView->SendMessage(WM_COMMAND, wParam, lParam);
        // Handled even when there is no owner view: the click is then dropped and does not reach
        // the base class.
        return TRUE;
    }
    return CQDResizeDialog::OnCommand(wParam, lParam);
}

BOOL CDatasetContents::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && m_pOwnerView && m_pOwnerView->GetSafeHwnd()) {
        const int id = int(header->idFrom);
        const UINT code = header->code;
        const bool anyList = id == kIdDatasetConstList || id == kIdDatasetColumnsList || id == kIdDatasetRowsList;
        // The start and end of an edit matter for the rows list alone, since only its cells can be
        // undefined and show a placeholder. Value changes are passed on from all three lists.
        const bool rowsEdit =
            id == kIdDatasetRowsList && (code == XTP_NM_REPORT_EDITBYCHAR || code == XTP_NM_REPORT_BEGINEDITDONE);
        if ((anyList && code == XTP_NM_REPORT_VALUECHANGED) || rowsEdit) {
            const LRESULT answer = m_pOwnerView->SendMessage(WM_NOTIFY, wParam, lParam);
            // The view is asked synchronously, so its answer can go back to the list that sent the
            // notification.
            if (pResult)
                *pResult = answer;
            return TRUE;
        }
    }
    return CQDResizeDialog::OnNotify(wParam, lParam, pResult);
}

BOOL CDatasetContents::PreTranslateMessage(MSG* pMsg)
{
    // The view sees input first and returns FALSE for what it does not want. Only then do the
    // page's own dialog keys apply.
    if (m_pOwnerView && m_pOwnerView->GetSafeHwnd() && m_pOwnerView->PreTranslateMessage(pMsg))
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

HBRUSH CDatasetContents::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetBkColor(kBackground);
    // The brush is a member because Windows goes on using the returned handle after this call. It
    // has the colour set as text background, so labels show no box around their text.
    return m_brBackground;
}

BOOL CDatasetContents::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillRect(&client, &m_brBackground);
    // TRUE tells Windows that the background is done and needs no further erasing.
    return TRUE;
}

void CDatasetContents::OnSize(UINT nType, int cx, int cy)
{
    // The base class moves the anchored controls first; the limits below are then measured from
    // their new places.
    CQDResizeDialog::OnSize(nType, cx, cy);
    // Hosts size the page before they show it, so the limits follow every
    // size, shown or not.
    SetSplitterLimits();
}

LRESULT CDatasetContents::OnSplitMoved(WPARAM wParam, LPARAM lParam)
{
    const HWND bar = reinterpret_cast<HWND>(wParam);
    const bool first = bar == m_wndSplitFirst.GetSafeHwnd();
    // Any other sender is ignored, so from here on a bar that is not the first is the second.
    if (!first && bar != m_wndSplitSecond.GetSafeHwnd())
        return 0;
    // A horizontal bar: the distance in the high word, the direction (0 up)
    // in the low word.
    const int distance = int(HIWORD(lParam));
    // The distance has no sign of its own. A high word of 12 gives -12 when the low word is 0 and
    // +12 otherwise.
    const int delta = LOWORD(lParam) == 0 ? -distance : distance;
    const auto follow = [&](int id) {
        CWnd* control = GetDlgItem(id);
        if (!control)
            return;
        CRect place = PlaceInPage(*control);
        place.OffsetRect(0, delta);
        control->MoveWindow(&place, TRUE);
    };
    if (first)
        for (int id : kFollowFirst)
            follow(id);
    else
        for (int id : kFollowSecond)
            follow(id);
    // The list above the bar is not handled here: CreateSplitters gave it to the bar as its first
    // pane.
    CTiReportControl& list = first ? m_wndColumnsList : m_wndRowsList;
    if (list.GetSafeHwnd()) {
        CRect place = PlaceInPage(list);
        // Only the top edge moves. A bar dragged down by 12 makes this list 12 lower in height
        // while its bottom stays, so the blocks further down keep their places.
        place.top += delta;
        list.MoveWindow(&place, TRUE);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // After all moves, as both calls read the controls' present places.
    RebaseAnchors();
    SetSplitterLimits();
    return 0;
}
