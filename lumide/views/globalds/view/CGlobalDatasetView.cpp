// The global dataset view (CGlobalDatasetView.h).
#include "lumide/views/globalds/view/CGlobalDatasetView.h"

#include "lumide/core/NoSite.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/adl/AdlViewCommands.h"

#include "lumdesignkit/controls/splitbar/CTiSplitBarBase.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/frame/FrameIds.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <algorithm>

using lumide::globalds::DatasetEntry;
using lumide::globalds::GlobalDatasetEditor;
using lumide::globalds::GlobalDatasetViewSite;

namespace {

// The form's places, in dialog units (dialog 1762, 163 x 124).
constexpr int kFormHeight = 124;
constexpr int kListWidth = 91;
constexpr int kListHeight = 109;
constexpr int kButtonTop = 110;
constexpr int kButtonSize = 14;
// Measured from the list's left edge at its first width of 91 units. LayOut turns them into
// distances from the right edge: 91 - 59 = 32 units for Add and 91 - 73 = 18 for Delete.
constexpr int kAddLeft = 59;
constexpr int kDeleteLeft = 73;
constexpr int kContentsTop = 2;
// These two are pixels, not dialog units: they are added to converted values without going through
// DialogX or DialogY.
constexpr int kSplitWidth = 3;
constexpr int kSplitMargin = 100;

// Four units make one average character width and, below, eight make one character height.
// Multiplying before dividing keeps the precision: at a base width of 7, 91 units are 637 / 4 =
// 159 pixels.
int DialogX(int units) { return units * LOWORD(GetDialogBaseUnits()) / 4; }
int DialogY(int units) { return units * HIWORD(GetDialogBaseUnits()) / 8; }

CString Wide(const std::string& text) { return CString::FromUtf8(text.c_str()); }

}  // namespace

// The clipboard commands have no entry in this map. OnCmdMsg takes them before the base class sees
// them, because what they do depends on where the focus is.
LUM_IMPLEMENT_DYNCREATE(CGlobalDatasetView, CQDMDIView)
LUM_BEGIN_MESSAGE_MAP(CGlobalDatasetView, CQDMDIView)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_CONTEXTMENU()
    LUM_ON_COMMAND(CGlobalDatasetView::kAddId, OnAdd)
    LUM_ON_COMMAND(CGlobalDatasetView::kDeleteId, OnDelete)
    LUM_ON_COMMAND(CGlobalDatasetView::kExportId, OnExport)
    LUM_ON_COMMAND(CGlobalDatasetView::kImportId, OnImport)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, CGlobalDatasetView::kListId, OnListItemChanged)
    LUM_ON_MESSAGE(CGlobalDatasetView::kMsgIsIdUsed, OnIsIdUsed)
    LUM_ON_MESSAGE(CGlobalDatasetView::kMsgDatasetRemoving, OnDatasetRemoving)
    LUM_ON_MESSAGE(CGlobalDatasetView::kMsgContentsTab, OnContentsTab)
    LUM_ON_MESSAGE(CGlobalDatasetView::kMsgContentsApplied, OnContentsApplied)
    LUM_ON_MESSAGE(WM_SPLITBAR_MOVED, OnSplitMoved)
LUM_END_MESSAGE_MAP()

CGlobalDatasetView::CGlobalDatasetView()
    : m_editor(std::make_unique<GlobalDatasetEditor>(lumide::NoSite<GlobalDatasetViewSite>()))
{
}

// Members are destroyed in reverse order of declaration, so the editor goes before the site it was
// built on. Keep m_site declared above m_editor.
CGlobalDatasetView::~CGlobalDatasetView() = default;

// The buttons are members, so a known id gives a non-null pointer even before InitControls has
// created the window behind it.
CWnd* CGlobalDatasetView::ButtonWindow(UINT id)
{
    switch (id) {
    case kImportId: return &m_import;
    case kExportId: return &m_export;
    case kAddId: return &m_add;
    case kDeleteId: return &m_delete;
    default: return nullptr;
    }
}

// ---- creation and layout ----

void CGlobalDatasetView::InitControls()
{
    // Once the list exists a further call does nothing, so the controls are created once. The
    // view's own window must exist first, since it is the parent of them all.
    if (m_list.GetSafeHwnd() != nullptr || GetSafeHwnd() == nullptr)
        return;
    if (!m_site) {
        if (lumide::globalds::GlobalDatasetViews* views = GetViewHost().GlobalDatasetViews())
            m_site = views->MakeSite(*this);
        if (m_site)
            m_editor = std::make_unique<GlobalDatasetEditor>(*m_site);
    }
    GlobalDatasetViewSite& site = m_site ? *m_site : lumide::NoSite<GlobalDatasetViewSite>();
    m_listWidth = DialogX(kListWidth);
    // LVS_SHOWSELALWAYS keeps the selected rows marked while the focus is in the contents editor.
    // Without LVS_SINGLESEL several datasets can be selected at once.
    m_list.CreateEx(WS_EX_CLIENTEDGE, WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS,
                    CRect(0, 0, m_listWidth, DialogY(kListHeight)), this, kListId);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    // The width of 200 is only a start; LayOut sets the column to the list's width less 4.
    m_list.InsertColumn(0, u"Dataset ID", LVCFMT_LEFT, 200);
    struct Button {
        CTiButtonControl& button;
        UINT id;
        const char16_t* tip;
    } buttons[] = {{m_import, kImportId, u"Import Datasets"},
                   {m_export, kExportId, u"Export Datasets"},
                   {m_add, kAddId, u"Add a new Dataset"},
                   {m_delete, kDeleteId, u"Delete selected Datasets"}};
    // The entries hold references, so the loop creates the member buttons themselves. They start
    // at 1 x 1 pixel and get their real places from LayOut at the end of this method.
    for (Button& entry : buttons) {
        entry.button.Create(u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(0, 0, 1, 1), this, entry.id);
        if (HICON icon = site.ButtonIcon(entry.id, false)) {
            entry.button.SetIcon(icon, CSize(16, 16));
            if (HICON disabled = site.ButtonIcon(entry.id, true))
                entry.button.SetDisableIcon(disabled);
        }
        entry.button.SetTooltipText(CString(entry.tip));
    }
    const CRect place(DialogX(kListWidth) + kSplitWidth, DialogY(kContentsTop), DialogX(163), DialogY(kFormHeight));
    m_contents = site.MakeContentsPane(*this, place, kContentsId);
    // Created after the list and the contents pane, because it is handed both windows. Without a
    // pane the bar has nothing to divide and SetPanes is left out.
    m_split.Create(WS_CHILD | WS_VISIBLE, CRect(m_listWidth, 0, m_listWidth + kSplitWidth, DialogY(kListHeight)), this,
                   kSplitId);
    if (m_contents)
        m_split.SetPanes(&m_list, CWnd::FromHandle(m_contents->Window()));
    // A WM_SIZE that came before the list existed was dropped by LayOut, so the first layout is
    // done here from the current client size.
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
    UpdateControlState();
}

// Places every child from the client size in pixels and m_listWidth, the one horizontal measure
// that is kept. Heights follow the window, while the list's width changes only when the split bar
// is dragged.
void CGlobalDatasetView::LayOut(int cx, int cy)
{
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    // The strip under the list is 124 - 109 = 15 units high. At a base height of 16 that is 30
    // pixels, so a client height of 300 leaves 270 for the list. A window lower than the strip
    // gives a list of height 0, not a negative one.
    const int bottom = DialogY(kFormHeight - kListHeight);
    const int listHeight = std::max(0, cy - bottom);
    m_list.MoveWindow(0, 0, m_listWidth, listHeight);
    m_list.SetColumnWidth(0, std::max(0, m_listWidth - 4));
    // The buttons hang from the bottom edge, 124 - 110 = 14 units up: 28 pixels at a base height
    // of 16, so 272 in a client height of 300, just under the list's 270.
    const int buttonTop = cy - DialogY(kFormHeight - kButtonTop);
    const int size = DialogX(kButtonSize);
    m_import.MoveWindow(0, buttonTop, size, DialogY(kButtonSize));
    m_export.MoveWindow(DialogX(kButtonSize), buttonTop, size, DialogY(kButtonSize));
    // Add and Delete keep their distance to the list's right edge.
    m_add.MoveWindow(m_listWidth - DialogX(kListWidth - kAddLeft), buttonTop, size, DialogY(kButtonSize));
    // At a base width of 8 and a list 182 wide, Add starts at 182 - 64 = 118 and Delete at 182 -
    // 36 = 146. They are 28 apart, exactly one button width, so the two touch without overlapping.
    m_delete.MoveWindow(m_listWidth - DialogX(kListWidth - kDeleteLeft), buttonTop, size, DialogY(kButtonSize));
    m_split.MoveWindow(m_listWidth, 0, kSplitWidth, listHeight);
    // The upper limit never falls below the lower one: a width of 600 allows 100 to 500, a width
    // of 150 gives 100 for both.
    m_split.SetPanesLimit(kSplitMargin, std::max(kSplitMargin, cx - kSplitMargin));
    if (m_contents)
        ::MoveWindow(m_contents->Window(), m_listWidth + kSplitWidth, DialogY(kContentsTop),
                     std::max(0, cx - m_listWidth - kSplitWidth), std::max(0, cy - DialogY(kContentsTop)), TRUE);
}

void CGlobalDatasetView::OnSize(UINT nType, int cx, int cy)
{
    CQDMDIView::OnSize(nType, cx, cy);
    LayOut(cx, cy);
}

// The bar has already moved when this message comes. Its left edge, brought from screen to client
// coordinates, becomes the new list width, and LayOut then fits the other controls to it.
LRESULT CGlobalDatasetView::OnSplitMoved(WPARAM, LPARAM)
{
    CRect bar;
    m_split.GetWindowRect(&bar);
    ScreenToClient(&bar);
    m_listWidth = bar.left;
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
    m_list.Invalidate();
    return 0;
}

// The view keeps no focus of its own. With the list focused, FocusPlace answers List and the
// clipboard commands act on whole datasets.
void CGlobalDatasetView::OnSetFocus(CWnd* old)
{
    CQDMDIView::OnSetFocus(old);
    if (m_list.GetSafeHwnd() != nullptr)
        m_list.SetFocus();
}

void CGlobalDatasetView::UpdateControlState()
{
    // Two separate conditions meet here: a read-only file and the editor's source tab. Export
    // heeds only the second, as it changes nothing in the project.
    const bool writable = !IsReadOnly();
    if (m_contents)
        m_contents->SetReadOnly(!writable || !m_editor->IsSelectionEditable());
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    m_import.EnableWindow(writable && !m_sourceEditing);
    m_add.EnableWindow(writable && !m_sourceEditing);
    m_delete.EnableWindow(writable && !m_sourceEditing);
    m_export.EnableWindow(!m_sourceEditing);
}

void CGlobalDatasetView::EnableEditing(bool enable)
{
    // The flag must be set before UpdateControlState reads it. With the list disabled the user
    // cannot select another dataset while the source of this one is being edited.
    m_sourceEditing = !enable;
    m_list.EnableWindow(enable);
    UpdateControlState();
}

// ---- showing ----

void CGlobalDatasetView::InitialiseView(const QDViewOpenArgs& args)
{
    CQDMDIView::InitialiseView(args);
    // Must come before ShowDataset, which gets the file, the folder and the datasets from the site
    // made here.
    InitControls();
    (void)ShowDataset(args.object);
}

void CGlobalDatasetView::ShowAgain(const QDViewOpenArgs& args)
{
    // The list is not read again, only the selection moves; an object that is not listed leaves it
    // as it was.
    CQDMDIView::ShowAgain(args);
    if (args.object != nullptr)
        SelectObject(args.object);
}

CTiObject* CGlobalDatasetView::GetDatasetsFolder()
{
    // The folder is looked up only when none is attached, and then kept as the view object.
    // OnDelete detaches it when the last dataset goes, so the commands that edit call this first.
    if (GetViewObject() == nullptr && GetFileItem() != nullptr && m_site)
        SetItemObject(m_site->DatasetsFolder(true));
    return GetViewObject();
}

int CGlobalDatasetView::ShowDataset(CTiObject* object)
{
    // The result tells only whether a global variables file was found: it can be 1 with an empty
    // list. A null object, or one without a folder, empties the list.
    CTiFileItem* file = m_site ? m_site->GlobalsFileItem() : nullptr;
    CTiObject* folder = object != nullptr && m_site ? m_site->FolderOfObject(object) : nullptr;
    SetViewObject(file, folder);
    m_editor->SetEntries(folder != nullptr && m_site ? m_site->ListDatasets() : std::vector<DatasetEntry>());
    const int position = object != nullptr ? m_editor->Find(object) : -1;
    if (position >= 0)
        m_editor->SetSelection({position});
    RefillList();
    ShowSelectionInContents();
    if (m_site)
        m_site->RefreshPanes(this);
    return file != nullptr ? 1 : 0;
}

void CGlobalDatasetView::RefillList()
{
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    // Deleting rows and setting their state send LVN_ITEMCHANGED. Unless the flag silenced
    // OnListItemChanged, it would write a half-built selection back into the editor, replacing the
    // very vector the loop below walks.
    m_filling = true;
    m_list.DeleteAllItems();
    // Row i always stands for entry i. The selection, the item texts and the lookups by position
    // rely on this, so the list must not be sorted or filtered by itself.
    const std::vector<DatasetEntry>& entries = m_editor->Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, int(i), Wide(entries[i].text).GetString(), 0, 0, 0,
                          reinterpret_cast<LPARAM>(entries[i].object));
    for (int selected : m_editor->Selection())
        m_list.SetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (!m_editor->Selection().empty())
        m_list.EnsureVisible(m_editor->Selection().back(), FALSE);
    m_filling = false;
    m_list.Invalidate();
}

void CGlobalDatasetView::ApplySelection(int select)
{
    // A negative position keeps the selection the editor already has; the list and the contents
    // are still brought in step with it.
    if (select >= 0)
        m_editor->SetSelection({select});
    RefillList();
    ShowSelectionInContents();
    if (m_list.GetSafeHwnd() != nullptr)
        m_list.SetFocus();
}

void CGlobalDatasetView::ShowSelectionInContents()
{
    CTiObject* selected = m_editor->SelectedObject();
    if (m_contents) {
        if (selected != nullptr && selected->GetNode() != nullptr)
            m_contents->Attach(selected);
        else if (m_editor->Selection().size() != 1)
            m_contents->Clear();
        // In a read-only file the pane stays enabled so that its contents can be looked at and
        // copied. UpdateControlState below then bars the editing through SetReadOnly.
        m_contents->Enable(!m_editor->Selection().empty() && (IsReadOnly() || m_editor->IsSelectionEditable()));
    }
    UpdateControlState();
    if (m_site)
        m_site->SetPropertyComboObject(selected);
}

void CGlobalDatasetView::OnListItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    if (m_filling || (change->uChanged & LVIF_STATE) == 0)
        return;
    // One click can send several notifications, one per changed row, so the whole selection is
    // read each time. Going from row 1 to row 3 may pass through an empty selection.
    std::vector<int> selection;
    for (int i = m_list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = m_list.GetNextItem(i, LVNI_SELECTED))
        selection.push_back(i);
    // A mere focus change ends here, so the contents editor is not attached again for nothing.
    if (selection == m_editor->Selection())
        return;
    m_editor->SetSelection(std::move(selection));
    ShowSelectionInContents();
}

void CGlobalDatasetView::SelectObject(CTiObject* object)
{
    const int position = m_editor->Find(object);
    if (position < 0)
        return;
    ApplySelection(position);
}

int CGlobalDatasetView::GetObjectList(std::vector<CTiObject*>& out)
{
    // -1 tells a view without a folder from one whose folder is empty.
    if (GetViewObject() == nullptr)
        return -1;
    for (const DatasetEntry& entry : m_editor->Entries())
        out.push_back(entry.object);
    return int(out.size());
}

BOOL CGlobalDatasetView::CanCloseWithoutSaving() const
{
    // Despite being const this has an effect: it makes the pane apply source text still pending.
    // When that fails the view reports that it cannot close.
    return m_contents ? BOOL(m_contents->ApplyPendingSource()) : TRUE;
}

// ---- what the project explorer tells the view ----

void CGlobalDatasetView::OnObjectAdded(CTiObject* object, int position)
{
    // An object the editor already lists is ignored, so that it does not get a second row.
    if (object == nullptr || m_editor->Find(object) >= 0)
        return;
    const char* name = object->GetName();
    ApplySelection(m_editor->OnObjectAdded(object, object->GetNode(), name ? name : "", position));
}

void CGlobalDatasetView::OnObjectRemoved(CTiObject* object, int position)
{
    // An undo may have freed the element already: the editor lets go of
    // it before anything reads it again.
    if (m_contents && object != nullptr && m_contents->Shown() == object)
        m_contents->Clear();
    // The rows behind the removed one move up, so the whole list is filled again. A negative
    // result means the object was not listed and nothing on screen changes.
    if (m_editor->OnObjectRemoved(object, position) >= 0) {
        RefillList();
        ShowSelectionInContents();
    }
}

void CGlobalDatasetView::OnObjectChanged(CTiObject* object)
{
    const char* name = object != nullptr ? object->GetName() : nullptr;
    const int position = m_editor->OnObjectChanged(object, name ? name : "");
    if (position < 0)
        return;
    // A change does not move the entry, so one row's text is enough and the selection stays
    // untouched.
    m_list.SetItemText(position, 0, Wide(name ? name : "").GetString());
    if (m_contents && m_editor->SelectedObject() == object)
        m_contents->Refresh();
}

// ---- commands ----

void CGlobalDatasetView::OnAdd()
{
    // Tested again although the button is disabled, because the command does not depend on the
    // button to get here.
    if (IsReadOnly())
        return;
    (void)GetDatasetsFolder();
    ApplySelection(m_editor->AddDataset());
}

void CGlobalDatasetView::OnDelete()
{
    if (IsReadOnly() || m_editor->Selection().empty())
        return;
    (void)GetDatasetsFolder();
    const int select = m_editor->DeleteSelected();
    // With no dataset left the folder is let go, and GetDatasetsFolder asks the site for it at the
    // next edit.
    if (m_editor->Entries().empty())
        SetItemObject(nullptr);
    if (m_site)
        m_site->ShowInPropertyPane(nullptr);
    ApplySelection(select);
}

void CGlobalDatasetView::OnExport() { m_editor->ExportDatasets(); }

void CGlobalDatasetView::OnImport()
{
    if (IsReadOnly())
        return;
    (void)GetDatasetsFolder();
    const int select = m_editor->ImportDatasets();
    // A negative position leaves the list and selection alone. Otherwise the selection is applied
    // first, so that the property pane gets the newly selected object.
    if (select >= 0) {
        ApplySelection(select);
        if (m_site)
            m_site->ShowInPropertyPane(m_editor->SelectedObject());
    }
}

void CGlobalDatasetView::AfterUndoStep()
{
    // The step may have taken datasets away, put them back or changed one
    // of them: the list is read again from the tree, the selection kept
    // where its datasets are still listed. The objects of the old list are
    // only compared, never read: the step may have freed them.
    std::vector<const CTiObject*> selected;
    // Collected before SetEntries replaces the list, since the positions mean nothing afterwards.
    // With rows 2 and 4 selected and the dataset of row 2 undone away, the other is found again at
    // row 3.
    for (int position : m_editor->Selection())
        selected.push_back(m_editor->Entries()[size_t(position)].object);
    if (m_contents)
        m_contents->Clear();
    SetItemObject(m_site ? m_site->DatasetsFolder(false) : nullptr);
    m_editor->SetEntries(m_site && GetViewObject() != nullptr ? m_site->ListDatasets() : std::vector<DatasetEntry>());
    std::vector<int> selection;
    for (const CTiObject* object : selected)
        if (const int position = m_editor->Find(object); position >= 0)
            selection.push_back(position);
    m_editor->SetSelection(std::move(selection));
    RefillList();
    ShowSelectionInContents();
}

CGlobalDatasetView::Focus CGlobalDatasetView::FocusPlace() const
{
    // The null test matters: before the list is created its handle is null too and would match a
    // missing focus.
    HWND focus = ::GetFocus();
    if (focus != nullptr && focus == m_list.GetSafeHwnd())
        return Focus::List;
    if (focus != nullptr && m_contents && m_contents->Holds(focus))
        return Focus::Contents;
    return Focus::Other;
}

bool CGlobalDatasetView::IsCommandEnabled(UINT id)
{
    const Focus place = FocusPlace();
    const bool writable = !IsReadOnly();
    switch (id) {
    case ID_EDIT_COPY: return place != Focus::Other;
    case ID_EDIT_CUT: return writable && place == Focus::Contents;
    case kDeleteCommand: return writable && place != Focus::Other;
    case ID_EDIT_PASTE:
        // The clipboard is read only when the list has the focus; inside the contents editor Paste
        // is offered without looking at the text.
        return writable && (place == Focus::Contents ||
                            (place == Focus::List && m_site && m_editor->CanPasteText(m_site->ClipboardText())));
    case kSetNullCommand:
    case kSetEmptyCommand: return writable && place == Focus::Contents;
    default: return false;
    }
}

void CGlobalDatasetView::RunClipboardCommand(UINT id)
{
    const Focus place = FocusPlace();
    // Checked here as well, because OnCmdMsg runs a command without asking IsCommandEnabled. Copy
    // is let through, as it changes nothing.
    if (id != ID_EDIT_COPY && IsReadOnly())
        return;
    if (place == Focus::List) {
        switch (id) {
        case ID_EDIT_COPY: (void)m_editor->CopySelected(); break;
        case ID_EDIT_PASTE: {
            (void)GetDatasetsFolder();
            const int select = m_editor->Paste();
            if (select >= 0)
                ApplySelection(select);
            break;
        }
        case kDeleteCommand: OnDelete(); break;
        default: break;
        }
        return;
    }
    if (place != Focus::Contents || !m_contents)
        return;
    switch (id) {
    case ID_EDIT_COPY: m_contents->Copy(); break;
    case ID_EDIT_CUT: m_contents->Cut(); break;
    case ID_EDIT_PASTE: m_contents->Paste(); break;
    case kDeleteCommand: m_contents->Delete(::GetFocus()); break;
    case kSetNullCommand: m_contents->SetNull(); break;
    case kSetEmptyCommand: m_contents->SetEmpty(); break;
    default: break;
    }
}

BOOL CGlobalDatasetView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Save is offered to the project explorer first. If there is no site or the explorer declines,
    // the command goes on down the normal route.
    if (nID == ID_FILE_SAVE && nCode == CN_COMMAND && m_site && m_site->RouteToProjectExplorer(nID))
        return TRUE;
    bool undone = false;
    // The call also answers requests that run no step, such as a menu update. Only undone tells
    // that the tree has changed and the list must be read again.
    if (lumide::views::RouteFileUndo(*this, nID, nCode, pExtra, pHandlerInfo, &undone)) {
        if (undone)
            AfterUndoStep();
        return TRUE;
    }
    const bool clipboard = nID == ID_EDIT_COPY || nID == ID_EDIT_CUT || nID == ID_EDIT_PASTE || nID == kDeleteCommand ||
                           nID == kSetNullCommand || nID == kSetEmptyCommand;
    // With a non-null pHandlerInfo the framework only asks who would handle the command, so
    // nothing may be run; the base class answers that.
    if (clipboard && pHandlerInfo == nullptr) {
        if (nCode == CN_UPDATE_COMMAND_UI) {
            static_cast<CCmdUI*>(pExtra)->Enable(IsCommandEnabled(nID));
            return TRUE;
        }
        if (nCode == CN_COMMAND) {
            RunClipboardCommand(nID);
            return TRUE;
        }
    }
    return CQDMDIView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CGlobalDatasetView::OnContextMenu(CWnd*, CPoint pos)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    const auto add = [&](UINT id, const char16_t* caption) {
        menu.AppendMenu(MF_STRING | (IsCommandEnabled(id) ? 0u : UINT(MF_GRAYED)), id, caption);
    };
    add(ID_EDIT_CUT, u"Cut");
    add(ID_EDIT_COPY, u"Copy");
    add(ID_EDIT_PASTE, u"Paste");
    add(kDeleteCommand, u"Delete");
    if (m_contents && m_contents->IsList(::GetFocus())) {
        menu.AppendMenu(MF_SEPARATOR, 0, u"");
        add(kSetNullCommand, u"Set &Null");
        add(kSetEmptyCommand, u"Set &Empty");
    }
    // TPM_RETURNCMD gives back the chosen id instead of sending a WM_COMMAND, so the command is
    // run here directly. Zero means the menu was closed without a choice.
    const UINT chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN, pos.x, pos.y, this);
    if (chosen != 0)
        RunClipboardCommand(chosen);
}

BOOL CGlobalDatasetView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        const WPARAM key = pMsg->wParam;
        if (key == VK_RETURN || key == VK_F2)
            return TRUE;
        // Limited to the list's own window, so Delete still edits text in the contents editor. The
        // key is used up even when the file is read-only.
        if (key == VK_DELETE && pMsg->hwnd == m_list.GetSafeHwnd()) {
            if (!IsReadOnly())
                OnDelete();
            return TRUE;
        }
        // The high bit of GetKeyState says that Ctrl is down. Ctrl+A is used up wherever the focus
        // is, but selects only in a list of the contents pane.
        if (key == 'A' && (::GetKeyState(VK_CONTROL) & 0x8000) != 0) {
            if (m_contents && m_contents->IsList(pMsg->hwnd))
                m_contents->SelectAll();
            return TRUE;
        }
        // The editor hands its host keys (Ctrl+S) back to this view: they
        // take the view's own road then.
        if (m_contents && !m_translating && m_editor->SelectedObject() != nullptr) {
            // When the editor hands the key back, the nested call finds the flag set and goes on
            // to the base class. Without it the two would call each other without end.
            m_translating = true;
            const BOOL taken = m_contents->Translate(pMsg);
            m_translating = false;
            if (taken)
                return TRUE;
        }
    }
    return CQDMDIView::PreTranslateMessage(pMsg);
}

// ---- messages ----

LRESULT CGlobalDatasetView::OnIsIdUsed(WPARAM, LPARAM lParam)
{
    const auto* row = reinterpret_cast<const CTiPropGridItem*>(lParam);
    return row != nullptr && m_editor->IsIdUsed(row->GetValue().ToUtf8()) ? 1 : 0;
}

LRESULT CGlobalDatasetView::OnDatasetRemoving(WPARAM wParam, LPARAM)
{
    // The view's own deletes name the project object, the project tree's
    // undo the engine object.
    const void* named = reinterpret_cast<const void*>(wParam);
    if (named == nullptr)
        return -1;
    CTiObject* shown = m_contents ? m_contents->Shown() : nullptr;
    if (shown != nullptr && (shown == named || static_cast<const void*>(shown->GetObject()) == named))
        m_contents->Clear();
    // The address may belong to an engine object, so the cast pointer serves only for comparison.
    // The property pane is given the object from the matching entry instead.
    const int position = m_editor->Find(static_cast<const CTiObject*>(named));
    if (m_site && position >= 0)
        m_site->RemoveFromPropertyPane(m_editor->Entries()[size_t(position)].object);
    return 0;
}

LRESULT CGlobalDatasetView::OnContentsTab(WPARAM wParam, LPARAM)
{
    // Tab 0 turns the list and buttons on, tab 1 turns them off, and other values leave the state
    // as it is.
    if (wParam == 0 || wParam == 1)
        EnableEditing(wParam == 0);
    return 0;
}

LRESULT CGlobalDatasetView::OnContentsApplied(WPARAM, LPARAM)
{
    CTiObject* shown = m_contents ? m_contents->Shown() : nullptr;
    const int position = m_editor->Find(shown);
    if (position < 0)
        return -1;
    // A copy, because the old id is still needed while the editor renames its own entry.
    const DatasetEntry entry = m_editor->Entries()[size_t(position)];
    const std::string id = lumide::globalds::DatasetIdOf(entry.element);
    // The comparison is exact, so changing "ds" to "DS" counts as a rename. An empty id is neither
    // taken as a new name nor passed on to the engine below.
    if (!id.empty() && id != entry.text) {
        m_editor->DatasetRenamed(shown, entry.text, id);
        if (m_site)
            m_site->RenameDatasetItem(shown, id);
        m_list.SetItemText(position, 0, Wide(id).GetString());
    }
    // The engine's dataset of that id takes the edited columns and rows:
    // the forms bind to it by name (a grid dropped on makes its columns
    // from it), not to the object the editor changed.
    if (m_site && !id.empty())
        m_site->UpdateGlobalItem(entry.element, "Dataset", "contents", "", "");
    return 0;
}
