// The chart contents editor dialog (dialog 4021, DlgEditChart.h).
#include "lumide/contents/ui/DlgEditChart.h"

#include "lumide/contents/ui/FormatMenu.h"
#include "lumide/contents/ui/gridctse/DlgEditGridCtseSmall.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/ContentsEditorResources.h"

#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace lc = lumide::contents;
using namespace lumide;

namespace {

constexpr int kChartXmlLexer = 5;

// A missing element reads as an empty string, so callers need no null check of their own.
std::string AttrText(_xmlNode* element, const char* name)
{
    return element ? lc::xml::Attr(element, name) : std::string();
}

}  // namespace

// ---- the items pages ------------------------------------------------------------

LUM_BEGIN_MESSAGE_MAP(CDlgEditChartControls, CDlgEditItems)
    LUM_ON_MESSAGE(kItemListDeleteItem, OnDeleteSeries)
    LUM_ON_MESSAGE(kItemListRenamed, OnRenamedSeries)
    LUM_ON_CONTROL(LBN_SELCHANGE, kIdItemsList, OnSelectionChanged)
    LUM_ON_CONTROL(CBN_SELCHANGE, kIdChartStatus, OnStatusChanged)
LUM_END_MESSAGE_MAP()

CDlgEditChartControls::CDlgEditChartControls(CDlgEditChart& owner, bool series)
    : CDlgEditItems(kIdChartPage, nullptr, 0), m_owner(owner), m_bSeries(series)
{
}

CDlgEditChartControls::~CDlgEditChartControls() = default;

BOOL CDlgEditChartControls::OnInitDialog()
{
    CDlgEditItems::OnInitDialog();
    (void)m_wndStatus.SubclassDlgItem(kIdChartStatus, this);
    // Only series can be renamed in the list; the entries of the Controls page come from a fixed
    // table of names.
    m_wndList.EnableEdit(m_bSeries ? TRUE : FALSE);
    SetResizeAnchors();
    return TRUE;
}

void CDlgEditChartControls::SetResizeAnchors()
{
    CDlgEditItems::SetResizeAnchors();
    SetResize(kIdChartStatus, CXTPResizePoint(0, 0), CXTPResizePoint(0, 0));
}

// Runs after the base has placed the panes, because the combo follows the grid's new left edge.
// Both rectangles are brought into client coordinates first: with the grid at 180 and the combo at
// 150, the combo moves 30 to the right and keeps its height and width.
void CDlgEditChartControls::RecalcPanes()
{
    CDlgEditItems::RecalcPanes();
    // The state combo keeps to the grid's left edge.
    if (!m_wndStatus.GetSafeHwnd() || !m_wndGrid.GetSafeHwnd())
        return;
    CRect grid, combo;
    m_wndGrid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    m_wndStatus.GetWindowRect(&combo);
    ScreenToClient(&combo);
    combo.OffsetRect(grid.left - combo.left, 0);
    m_wndStatus.MoveWindow(&combo);
    SetResize(kIdChartStatus, m_wndStatus.GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(0, 0));
}

// Lets go of everything that refers to chart objects: the grid's rows and the raw pointers in the
// list's item data. It has to run before the model replaces or deletes those objects. The window
// checks make it harmless on a page that was not created.
void CDlgEditChartControls::Release()
{
    if (m_wndGrid.GetSafeHwnd())
        m_wndGrid.ResetContent(false, false);
    if (m_wndList.GetSafeHwnd())
        m_wndList.ResetContent();
    if (m_wndStatus.GetSafeHwnd()) {
        m_wndStatus.ResetContent();
        m_wndStatus.EnableWindow(FALSE);
    }
}

// Fills the list from the model and leaves nothing selected; callers that want a selection call
// Select afterwards. The order of the entries is the model's order, and SelectedElement,
// DeleteSeries and RenameSeries use the list position as the model's index.
void CDlgEditChartControls::Reload()
{
    Release();
    if (!m_wndList.GetSafeHwnd())
        return;
    lc::ChartFormatsModel& model = m_owner.Model();
    if (m_bSeries) {
        for (int i = 0; i < model.SeriesCount(); ++i) {
            const int row = m_wndList.AddString(CString::FromUtf8(AttrText(model.SeriesElement(i), "id")).GetString());
            // A plain pointer without ownership, read back by SelectedObject. It is good only
            // until the model next rebuilds or deletes the series.
            m_wndList.SetItemData(row, DWORD_PTR(model.Series(i)));
        }
        return;
    }
    // Stops at the first control that is null instead of skipping it, so that list position and
    // control index stay equal.
    for (int i = 0; i < 6 && model.Control(i); ++i) {
        const int row = m_wndList.AddString(CString::FromUtf8(lc::ChartFormatsModel::kControlNames[i]).GetString());
        m_wndList.SetItemData(row, DWORD_PTR(model.Control(i)));
    }
}

Cy_Object* CDlgEditChartControls::SelectedObject()
{
    const int selected = m_wndList.GetSafeHwnd() ? m_wndList.GetCurSel() : -1;
    return selected < 0 ? nullptr : reinterpret_cast<Cy_Object*>(m_wndList.GetItemData(selected));
}

// Finds the element by position, while SelectedObject reads the pointer stored in the entry. The
// two describe the same thing only as long as the list matches the model.
_xmlNode* CDlgEditChartControls::SelectedElement()
{
    const int selected = m_wndList.GetCurSel();
    if (selected < 0)
        return nullptr;
    return m_bSeries ? m_owner.Model().SeriesElement(selected) : m_owner.Model().ControlElement(selected);
}

// Setting the selection from code sends no LBN_SELCHANGE, so the handler is called directly. An
// index of -1 clears the selection and thereby empties the grid and the combo.
void CDlgEditChartControls::Select(int index)
{
    m_wndList.SetCurSel(index);
    OnSelectionChanged();
}

void CDlgEditChartControls::OnSelectionChanged()
{
    m_wndGrid.ResetContent(false, false);
    Cy_Object* object = SelectedObject();
    if (!object) {
        m_wndStatus.ResetContent();
        return;
    }
    (void)m_wndGrid.ShowProperties(object, true, true, false);
    FillStatusCombo(object);
}

// Lists the states of the object and selects the current one. A current state that is not among
// the entries leaves the combo without a selection and the grid's pseudo state as it was.
void CDlgEditChartControls::FillStatusCombo(Cy_Object* object)
{
    m_wndStatus.ResetContent();
    const std::vector<lc::ChartStatusEntry> entries = lc::ChartStatusEntries(object);
    const int current = lc::ChartCurrentStatus(object);
    int chosen = -1;
    for (const lc::ChartStatusEntry& entry : entries) {
        const int at = m_wndStatus.AddString(CString::FromUtf8(entry.name).GetString());
        m_wndStatus.SetItemData(at, DWORD_PTR(entry.code));
        if (entry.code == current)
            chosen = at;
    }
    m_wndStatus.EnableWindow(TRUE);
    m_wndStatus.SetCurSel(chosen);
    // The combo position is used as an index into the entries here, which holds only while the
    // combo keeps them in the order they were added.
    if (chosen >= 0)
        m_wndGrid.m_strPseudo = CString::FromUtf8(entries[size_t(chosen)].name);
}

// The state that a style edit is written for. With no selection or an empty text it falls back to
// "enabled".
std::string CDlgEditChartControls::ChosenState()
{
    const int at = m_wndStatus.GetCurSel();
    if (at < 0)
        return "enabled";
    CString text;
    m_wndStatus.GetLBText(at, text);
    return text.IsEmpty() ? std::string("enabled") : text.ToUtf8();
}

void CDlgEditChartControls::OnStatusChanged()
{
    Cy_Object* object = SelectedObject();
    const int at = m_wndStatus.GetCurSel();
    if (!object || at < 0)
        return;
    CString text;
    m_wndStatus.GetLBText(at, text);
    // The entry is put together again from the combo's text and item data, so the vector used to
    // fill the combo need not be kept.
    const lc::ChartStatusEntry entry{text.ToUtf8(), int(m_wndStatus.GetItemData(at))};
    // The grid takes the name that ChooseChartStatus returns, not the text of the combo. It must
    // be set before ResetValues, which refreshes the rows for that state.
    m_wndGrid.m_strPseudo = CString::FromUtf8(lc::ChooseChartStatus(object, entry));
    (void)m_wndGrid.ResetValues(false, false);
}

// Writes one edited grid row to the model. False means that the value was not applied: no usable
// row, no selection, a read-only model, or a refusal by the model itself.
bool CDlgEditChartControls::ApplyItemValue(CXTPPropertyGridItem* row)
{
    auto* item = dynamic_cast<CTiPropGridItem*>(row);
    Cy_Object* object = SelectedObject();
    _xmlNode* element = SelectedElement();
    // Values set while the grid is filling are not edits. They are reported as accepted and
    // nothing is written.
    if (m_wndGrid.m_bLoading)
        return true;
    if (!item || !object || !element || m_owner.Model().ReadOnly())
        return false;
    const std::string value = item->GetValue().ToUtf8();
    // Style rows are written for the state chosen in the combo; other properties have no state and
    // go through SetPlainProperty.
    if (item->IsStyleItem())
        return m_owner.Model().ApplyStyleChange(object, element, item->GetPropID(TRUE).ToUtf8(), value, ChosenState());
    return m_owner.Model().SetPlainProperty(object, element, item->GetPropID(FALSE).ToUtf8(), value);
}

void CDlgEditChartControls::SetReadOnlyMode(bool readOnly)
{
    // Leaving read-only mode must not open the Controls list for editing, hence the second
    // condition.
    m_wndList.EnableEdit(readOnly || !m_bSeries ? FALSE : TRUE);
    m_wndGrid.SetReadOnly(readOnly ? 1 : 0);
}

LRESULT CDlgEditChartControls::OnDeleteSeries(WPARAM, LPARAM)
{
    const int selected = m_wndList.GetCurSel();
    if (!m_bSeries || selected < 0 || m_owner.Model().ReadOnly())
        return 0;
    // Counted before the deletion. Of three entries, deleting number 2 selects 1, and deleting
    // number 0 selects 0 again, which is then the former number 1. Deleting the only entry gives
    // -1, and the page ends up empty.
    const int count = m_wndList.GetCount();
    // The entry after goes in its place, the one before for the last.
    const int next = count == 1 ? -1 : (selected == count - 1 ? selected - 1 : selected);
    // The grid and the list must drop the series before the model deletes it; Reload then reads
    // the remaining ones and Select restores a selection.
    Release();
    m_owner.Model().DeleteSeries(selected);
    Reload();
    Select(next);
    return 0;
}

LRESULT CDlgEditChartControls::OnRenamedSeries(WPARAM, LPARAM)
{
    const int selected = m_wndList.GetCurSel();
    if (!m_bSeries || selected < 0)
        return 0;
    CString name;
    m_wndList.GetText(selected, name);
    // The list already shows the new name here. When the model refuses it, the reload brings back
    // the old id, and the entry has to be selected again because Reload leaves none selected.
    if (!m_owner.Model().RenameSeries(selected, name.ToUtf8())) {
        Reload();
        Select(selected);
    }
    return 0;
}

// ---- the dialog ------------------------------------------------------------------

LUM_BEGIN_MESSAGE_MAP(CDlgEditChart, CQDResizeDialog)
    LUM_ON_MESSAGE(kItemsPageEnter, OnItemsEnter)
    LUM_ON_MESSAGE(kItemsPageEscape, OnItemsEscape)
    LUM_ON_MESSAGE(CQdTabCtrl::kMsgAskViewSwitch, OnAskPageSwitch)
    LUM_ON_MESSAGE(kItemListAddItem, OnAddSeries)
    LUM_ON_NOTIFY(TCN_SELCHANGE, kIdSplitterFormatTabs, OnFormatTabChanged)
    LUM_ON_NOTIFY(TCN_SELCHANGE, kIdSplitterPageTabs, OnMainTabChanged)
    LUM_ON_COMMAND(33126, OnRenameFormat)
    LUM_ON_COMMAND(33123, OnAddFormat)
    LUM_ON_COMMAND(33124, OnDeleteFormat)
    LUM_ON_COMMAND(33125, OnCopyAndAddFormat)
LUM_END_MESSAGE_MAP()

CDlgEditChart::CDlgEditChart(CWnd* pParent, Cy_PlatformGlobal* global, Cy_Object* chart)
    : CQDResizeDialog(kIdChartDialog, pParent, 0)
    , m_model(*this, global, chart)
    , m_pageControls(*this, false)
    , m_pageSeries(*this, true)
{
    RegisterContentsEditorResources();
}

CDlgEditChart::~CDlgEditChart() = default;

void CDlgEditChart::DoDataExchange(CDataExchange* pDX)
{
    CQDResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdSplitterPageTabs, m_wndMainTabs);
    DDX_Control(pDX, kIdSplitterFormatTabs, m_wndFormatTabs);
}

BOOL CDlgEditChart::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches both tab controls, so nothing that uses
    // them can come earlier.
    CQDResizeDialog::OnInitDialog();
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (ok && cancel)
        AlignButton(GetSafeHwnd(), {ok->GetSafeHwnd()}, cancel->GetSafeHwnd());
    if (m_pDesignObject) {
        const Cy_XString id = m_pDesignObject->GetAttrStr("id");
        SetWindowText(
            CString::FromUtf8(std::string("Chart Contents Editor - ") + (id.GetString() ? id.GetString() : "")).GetString());
    }
    (void)m_wndFormatTabs.SetMinTabWidth(1);
    m_wndMainTabs.SetOwner(this);
    for (CDlgEditChartControls* page : {&m_pageControls, &m_pageSeries})
        if (page->Create(kIdChartPage, &m_wndMainTabs))
            page->ShowWindow(SW_SHOW);
    CRect place;
    m_wndMainTabs.GetClientRect(&place);
    // Reduces the tab control's client area to the part below the tab labels, where the source
    // editor goes.
    m_wndMainTabs.AdjustRect(FALSE, &place);
    if (m_wndSource.Create(u"Source", WS_CHILD | WS_CLIPCHILDREN, place, &m_wndMainTabs, kIdSplitterSource)) {
        m_wndSource.SetCodePage(65001);
        m_wndSource.SetLexer(kChartXmlLexer);
        m_wndSource.SetAutoIndent(TRUE);
        (void)GetOptionItems().font.ApplyXmlEditorStyle(&m_wndSource);
    }
    (void)m_model.Open(m_strFormats, m_strFormatId);
    // The text can be set only after Open, which loads the formats. Clearing the undo buffer keeps
    // an undo from going back to an empty editor, and the save point marks the loaded text as
    // unmodified.
    m_wndSource.SetTextUtf8(m_model.FormatsText());
    m_wndSource.ClearUndoBuffer();
    m_wndSource.SetSavePoint();
    // Each put in front: Controls, Seriesset, Source.
    (void)m_wndMainTabs.AddControl(u"Source", &m_wndSource, 0);
    (void)m_wndMainTabs.AddControl(u"Seriesset", &m_pageSeries, 0);
    (void)m_wndMainTabs.AddControl(u"Controls", &m_pageControls, 0);
    (void)m_wndMainTabs.SetActiveView(kControlsPage);
    SyncFormatTabs();
    // The pages are filled last, when the model is open and their windows exist.
    m_pageControls.Reload();
    m_pageSeries.Reload();

    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(kIdSplitterPageTabs, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(kIdSplitterFormatTabs, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    // Comes after the text has been set, because a read-only editor would not take it.
    if (m_model.ReadOnly()) {
        m_wndSource.SetReadOnly(TRUE);
        m_pageControls.SetReadOnlyMode(true);
        m_pageSeries.SetReadOnlyMode(true);
    }
    return TRUE;
}

// The frame for model changes that can replace the chart's objects: both pages drop their
// pointers, the change runs, and both read the model again. The pages come back without a
// selection, whether or not the change succeeded. The change returns nothing, so callers pass
// results out through captured variables.
template <typename Change>
void CDlgEditChart::WithPagesReleased(Change change)
{
    m_pageControls.Release();
    m_pageSeries.Release();
    change();
    m_pageControls.Reload();
    m_pageSeries.Reload();
}

// Rebuilds the tabs from the model, one per format plus a closing "+". With two formats, "+" has
// index 2; with none, it is the only tab and index 0 selects it. A current format that is not in
// the list also falls back to the first tab.
void CDlgEditChart::SyncFormatTabs()
{
    if (!m_wndFormatTabs.GetSafeHwnd())
        return;
    (void)m_wndFormatTabs.DeleteAllItems();
    const std::vector<std::string> ids = m_model.FormatIds();
    int current = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        (void)m_wndFormatTabs.InsertItem(int(i), CString::FromUtf8(ids[i]).GetString());
        if (ids[i] == m_model.CurrentFormat())
            current = int(i);
    }
    (void)m_wndFormatTabs.InsertItem(int(ids.size()), u"+");
    (void)m_wndFormatTabs.SetCurSel(current);
}

void CDlgEditChart::ChooseFormatTab(int tab)
{
    // The control may already show the clicked tab, so the tabs are rebuilt to bring back the
    // model's current format.
    if (m_model.ReadOnly()) {
        SyncFormatTabs();
        return;
    }
    const std::vector<std::string> ids = m_model.FormatIds();
    // The index just past the formats is the "+" tab. OnAddFormat rebuilds the tabs itself, so
    // there is nothing left to do here.
    if (tab == int(ids.size())) {
        OnAddFormat();
        return;
    }
    if (tab >= 0 && tab < int(ids.size()))
        WithPagesReleased([&] { (void)m_model.SelectFormat(ids[size_t(tab)]); });
    // Runs even if SelectFormat failed or the index was -1, so that the tabs agree with the model
    // in the end.
    SyncFormatTabs();
}

void CDlgEditChart::OnFormatTabChanged(NMHDR*, LRESULT* result)
{
    ChooseFormatTab(m_wndFormatTabs.GetCurSel());
    *result = 0;
}

// Bundles the windows and callbacks that ChangeContentsPage needs to move to or from the Source
// page. The callbacks capture this dialog, so the bundle must not outlive it. Those that enter or
// leave the source or select a format run inside WithPagesReleased, since the pages hold pointers
// into the model.
lumide::contents::SourcePageRoad CDlgEditChart::PageRoad()
{
    return {*this,
            m_wndFormatTabs,
            m_wndMainTabs,
            m_wndSource,
            kIdSplitterPageTabs,
            kSourcePage,
            [this] {
                std::string text;
                WithPagesReleased([&] { text = m_model.EnterSource(); });
                return text;
            },
            [this](const std::string& text) {
                // Stays false unless the model accepts the text.
                bool left = false;
                WithPagesReleased([&] { left = m_model.LeaveSource(text); });
                return left;
            },
            [this] { WithPagesReleased([&] { (void)m_model.SelectFormat(m_model.CurrentFormat()); }); },
            [this] { SyncFormatTabs(); }};
}

void CDlgEditChart::ChangePage(int page) { lumide::contents::ChangeContentsPage(PageRoad(), m_nPage, page); }

void CDlgEditChart::OnMainTabChanged(NMHDR*, LRESULT* result)
{
    ChangePage(m_wndMainTabs.GetCurSel());
    *result = 0;
}

LRESULT CDlgEditChart::OnAskPageSwitch(WPARAM, LPARAM)
{
    ChangePage(m_wndMainTabs.GetCurSel());
    (void)m_wndMainTabs.SetCurSel(m_nPage);
    return 0;
}

// Answers the list's request for a new item, but only on the Seriesset page of a writable chart.
// Only that page is released and reloaded; the Controls page keeps its contents.
LRESULT CDlgEditChart::OnAddSeries(WPARAM, LPARAM)
{
    if (m_model.ReadOnly() || m_nPage != kSeriesPage)
        return 0;
    m_pageSeries.Release();
    (void)m_model.AddSeries();
    m_pageSeries.Reload();
    // The new series is expected at the end of the list. If there are no series at all, the index
    // is -1 and the page shows no selection.
    m_pageSeries.Select(m_model.SeriesCount() - 1);
    return 0;
}

void CDlgEditChart::ShowFormatMenu(CPoint client, UINT message)
{
    // PreTranslateMessage passes both the press and the release of the right button; the menu
    // opens on the release only.
    if (message != WM_RBUTTONUP || !m_model.CanOpenFormatMenu())
        return;
    TCHITTESTINFO hit{};
    hit.pt = client;
    const int tab = m_wndFormatTabs.HitTest(&hit);
    const int formats = int(m_model.FormatIds().size());
    // The "+" tab has no format behind it and gets no menu. A click beside all tabs gives -1 and
    // opens the menu for the current format.
    if (tab >= 0 && tab == formats)
        return;
    // The format under the mouse becomes current first, because renaming works on the model's
    // current format.
    if (tab >= 0)
        ChooseFormatTab(tab);
    (void)lc::TrackFormatMenu(this, !m_model.CurrentFormat().empty(), formats > 1);
}

void CDlgEditChart::OnRenameFormat()
{
    if (m_model.CurrentFormat().empty() || m_model.ReadOnly())
        return;
    CDlgEditGridCtseRename dialog(this);
    dialog.m_strCaption = u"Rename Format";
    dialog.m_strText = CString::FromUtf8(m_model.CurrentFormat());
    // Its own name is refused by the model as a duplicate.
    dialog.m_bAcceptUnchanged = 1;
    if (dialog.DoModal() != IDOK)
        return;
    // An empty result is taken as success. With any other result the tabs stay as they are.
    if (m_model.RenameFormat(dialog.m_strText.ToUtf8()).empty())
        SyncFormatTabs();
}

void CDlgEditChart::OnAddFormat()
{
    if (m_model.ReadOnly())
        return;
    // False adds a format without copying; OnCopyAndAddFormat takes the same path with true. The
    // tabs are rebuilt afterwards in both cases.
    WithPagesReleased([&] { (void)m_model.AddFormat(false); });
    SyncFormatTabs();
}

void CDlgEditChart::OnCopyAndAddFormat()
{
    if (m_model.ReadOnly())
        return;
    WithPagesReleased([&] { (void)m_model.AddFormat(true); });
    SyncFormatTabs();
}

void CDlgEditChart::OnDeleteFormat()
{
    if (m_model.ReadOnly())
        return;
    WithPagesReleased([&] { (void)m_model.DeleteFormat(m_strFormatId); });
    SyncFormatTabs();
}

// Outside the Source page the result is the model's own text. On the Source page it is the text as
// typed, provided that LeaveSource accepts it.
void CDlgEditChart::OnOK()
{
    m_pageControls.Release();
    m_pageSeries.Release();
    if (m_nPage == kSourcePage) {
        const std::string text = m_wndSource.GetTextUtf8();
        if (!m_model.LeaveSource(text)) {
            // The text was refused and the dialog stays open, so the pages released above have to
            // be filled again.
            m_pageControls.Reload();
            m_pageSeries.Reload();
            return;
        }
        m_strFormats = text;
    } else {
        m_strFormats = m_model.FormatsText();
    }
    EndDialog(IDOK);
}

// The pages drop their pointers while the model and its objects still exist; only then does the
// base close the dialog.
void CDlgEditChart::OnCancel()
{
    m_pageControls.Release();
    m_pageSeries.Release();
    CQDResizeDialog::OnCancel();
}

// The pages are child dialogs of their own, so Enter pressed in one arrives here as a message and
// counts as OK of the whole editor. OnItemsEscape does the same for Cancel.
LRESULT CDlgEditChart::OnItemsEnter(WPARAM, LPARAM)
{
    OnOK();
    return 0;
}

LRESULT CDlgEditChart::OnItemsEscape(WPARAM, LPARAM)
{
    OnCancel();
    return 0;
}

BOOL CDlgEditChart::PreTranslateMessage(MSG* pMsg)
{
    if ((pMsg->message == WM_RBUTTONDOWN || pMsg->message == WM_RBUTTONUP) && m_wndFormatTabs.GetSafeHwnd() &&
        pMsg->hwnd == m_wndFormatTabs.GetSafeHwnd()) {
        // The casts to short keep the sign of the coordinates. Without them, a position of -5
        // would arrive as 65531.
        const CPoint client(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
        // The message is not consumed here: after the menu it still goes on to the main tabs and
        // the base class.
        ShowFormatMenu(client, pMsg->message);
    }
    // The dialog's own key handling would take "/" from the source editor.
    if (pMsg->message == WM_CHAR && pMsg->wParam == '/' && m_wndSource.GetSafeHwnd() &&
        (pMsg->hwnd == m_wndSource.GetSafeHwnd() || ::IsChild(m_wndSource.GetSafeHwnd(), pMsg->hwnd))) {
        ::SendMessageW(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    if (m_wndMainTabs.GetSafeHwnd() && m_wndMainTabs.PreTranslateMessage(pMsg))
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

// While the Source page is open, the editor gets each command first, and the dialog's own message
// map sees only what the editor leaves unhandled. On the other pages the editor is passed over.
BOOL CDlgEditChart::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_nPage == kSourcePage && m_wndSource.GetSafeHwnd() && m_wndSource.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CQDResizeDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Only the OK button counts as consent; Cancel and closing the box both give false.
bool CDlgEditChart::AskOkCancel(const std::string& text, const std::string& caption)
{
    return MsgBox(GetSafeHwnd(), CString::FromUtf8(text), CString::FromUtf8(caption).GetString(),
                  MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void CDlgEditChart::Beep() { (void)::MessageBeep(MB_ICONWARNING); }

void CDlgEditChart::ShowMessage(const std::string& text, const std::string& caption, unsigned icon)
{
    (void)MsgBox(GetSafeHwnd(), CString::FromUtf8(text), CString::FromUtf8(caption).GetString(), MB_OK | icon);
}
