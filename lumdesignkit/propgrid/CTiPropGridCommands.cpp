// The grid's window side: the notification road to the owner, the
// context menu and its commands, selection paths, fitting the caption
// column and read-only switching.
#include "lumdesignkit/propgrid/CTiPropGrid.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/TiPropGridResources.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/object/CCmdUI.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"

LUM_BEGIN_MESSAGE_MAP(CTiPropGrid, CXTPPropertyGrid)
    LUM_ON_WM_CONTEXTMENU()
    LUM_ON_MESSAGE(kTiMsgDeleteParked, OnDeleteParked)
    LUM_ON_COMMAND(ID_PROP_COPY_NAME, OnPropCopyName)
    LUM_ON_UPDATE_COMMAND_UI(ID_PROP_COPY_NAME, OnUpdatePropCopy)
    LUM_ON_COMMAND(ID_PROP_COPY_DESC, OnPropCopyDesc)
    LUM_ON_UPDATE_COMMAND_UI(ID_PROP_COPY_DESC, OnUpdatePropCopy)
    LUM_ON_COMMAND(ID_PROPWND_EXPANDALL, OnPropWndExpandAll)
    LUM_ON_UPDATE_COMMAND_UI(ID_PROPWND_EXPANDALL, OnUpdatePropWndExpandAll)
    LUM_ON_COMMAND(ID_PROPWND_COLLAPSEALL, OnPropWndCollapseAll)
    LUM_ON_UPDATE_COMMAND_UI(ID_PROPWND_COLLAPSEALL, OnUpdatePropWndCollapseAll)
    LUM_ON_COMMAND(ID_PROPWND_DESCRIPTION, OnPropWndDescription)
    LUM_ON_UPDATE_COMMAND_UI(ID_PROPWND_DESCRIPTION, OnUpdatePropWndDescription)
    LUM_ON_COMMAND(ID_PROPWND_SEARCHWINDOW, OnPropWndSearchWindow)
    LUM_ON_UPDATE_COMMAND_UI(ID_PROPWND_SEARCHWINDOW, OnUpdatePropWndSearchWindow)
    LUM_ON_COMMAND(ID_PROPWND_OPENURL, OnPropWndOpenURL)
    LUM_ON_UPDATE_COMMAND_UI(ID_PROPWND_OPENURL, OnUpdatePropWndOpenURL)
    LUM_ON_COMMAND(ID_PROPWND_BINDDATASET, OnPropWndBindDataset)
    LUM_ON_UPDATE_COMMAND_UI(ID_PROPWND_BINDDATASET, OnUpdatePropWndBindDataset)
    LUM_ON_COMMAND(ID_PROPWND_REMOVEBIND, OnPropWndRemoveBind)
    LUM_ON_UPDATE_COMMAND_UI(ID_PROPWND_REMOVEBIND, OnUpdatePropWndRemoveBind)
    LUM_ON_COMMAND(ID_PROP_POPUP_ADDUSERPROP, OnPropPopupAddUserProp)
    LUM_ON_UPDATE_COMMAND_UI(ID_PROP_POPUP_ADDUSERPROP, OnUpdatePropPopupAddUserProp)
    LUM_ON_COMMAND(ID_PROP_POPUP_DELUSERPROP, OnPropPopupDelUserProp)
    LUM_ON_UPDATE_COMMAND_UI(ID_PROP_POPUP_DELUSERPROP, OnUpdatePropPopupDelUserProp)
    LUM_ON_COMMAND(ID_PROP_POPUP_DELAPPPROP, OnPropPopupDelAppProp)
    LUM_ON_UPDATE_COMMAND_UI(ID_PROP_POPUP_DELAPPPROP, OnUpdatePropPopupDelAppProp)
    LUM_ON_COMMAND(ID_PROP_POPUP_ADDITEM, OnPropPopupAddItem)
    LUM_ON_COMMAND(ID_PROP_POPUP_DELETEITEM, OnPropPopupDeleteItem)
LUM_END_MESSAGE_MAP()

namespace {

constexpr int kAppItemType = 90;
constexpr UINT kClipboardUnicode = 13;
constexpr int kFitMarginAnyMode = 30;
constexpr int kFitMargin = 14;
// Commands the reduced menu leaves out.
const UINT kNotInReducedMenu[] = {ID_PROP_POPUP_DELUSERPROP, ID_PROP_POPUP_ADDUSERPROP, ID_PROPWND_REMOVEBIND,
                                  ID_PROPWND_BINDDATASET,    ID_PROPWND_OPENURL,        ID_PROPWND_SEARCHWINDOW};

void ToClipboard(const CString& text)
{
    Cy_XString utf8(text.ToUtf8().c_str());
    Cy_Window::CySetClipBoardData(kClipboardUnicode, &utf8);
}

// Removes separators left at the ends or doubled by removed commands.
void TidySeparators(CMenu& menu)
{
    for (int i = static_cast<int>(menu.GetMenuItemCount()) - 1; i >= 0; --i) {
        bool separator = menu.GetMenuItemID(i) == 0;
        bool last = i == static_cast<int>(menu.GetMenuItemCount()) - 1;
        bool nextSeparator = !last && menu.GetMenuItemID(i + 1) == 0;
        if (separator && (i == 0 || last || nextSeparator))
            menu.RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
    }
}

// The captions from below the category down to the row, joined with ".".
CString CaptionPath(CXTPPropertyGridItem* row)
{
    CString path;
    for (CXTPPropertyGridItem* at = row; at && !at->IsCategory(); at = at->GetParentItem())
        path = path.IsEmpty() ? at->GetCaption() : at->GetCaption() + CString(u".") + path;
    return path;
}

void FindLongerCaption(CXTPPropertyGridItem* row, int& longest, CString& caption)
{
    CXTPPropertyGridItems* children = row->GetChilds();
    for (int i = 0; i < children->GetCount(); ++i)
        FindLongerCaption(children->GetAt(i), longest, caption);
    if (row->GetCaption().GetLength() > longest) {
        longest = row->GetCaption().GetLength();
        caption = row->GetCaption();
    }
}

} // namespace

// ---- the notification road ----------------------------------------------------

LRESULT CTiPropGrid::SendNotifyMessageW(WPARAM wParam, LPARAM lParam)
{
    int editType = -1;
    CString value;
    const bool committed = wParam == XTP_PGN_ITEMVALUE_CHANGED && !m_bLoading;
    if (committed) {
        if (auto* row = LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, reinterpret_cast<CXTPPropertyGridItem*>(lParam))) {
            editType = row->GetEditType();
            value = row->GetValue();
        }
    }
    ++m_nNotifyDepth;
    LRESULT answer = CXTPPropertyGrid::SendNotifyMessageW(wParam, lParam);
    --m_nNotifyDepth;
    if (answer == 0 && committed && editType == CY_VTDATASET && !value.IsEmpty() && m_pDatasets) {
        for (int i = 0; i < m_pDatasets->GetCount(); ++i)
            if (Cy_Object* dataset = m_pDatasets->GetAt(i).Get();
                dataset && dataset->GetName() && XSTR_TO_CSTR(dataset->GetName()) == value)
                m_pCurDataset = dataset;
    }
    // Rows an owner removed while it answered go once the handling of the
    // current message is over: the row that sent the notification may
    // still look at itself (and asks IsRowRemoved before it goes on).
    if (m_nNotifyDepth == 0 && !m_parked.empty()) {
        if (GetSafeHwnd() && !m_bDeletePosted)
            m_bDeletePosted = PostMessage(kTiMsgDeleteParked, 0, 0) != FALSE;
        else if (!GetSafeHwnd())
            DeleteParkedRows();
    }
    return answer;
}

LRESULT CTiPropGrid::OnDeleteParked(WPARAM, LPARAM)
{
    m_bDeletePosted = false;
    if (m_nNotifyDepth == 0)
        DeleteParkedRows();
    return 0;
}

void CTiPropGrid::DeleteParkedRows()
{
    std::vector<CXTPPropertyGridItem*> parked;
    parked.swap(m_parked);
    for (CXTPPropertyGridItem* row : parked)
        delete row;
}

bool CTiPropGrid::IsRowRemoved(const CXTPPropertyGridItem* pItem)
{
    const CXTPPropertyGridItem* top = pItem;
    while (top && top->GetParentItem())
        top = top->GetParentItem();
    return !top || GetGridView().GetCategories()->IndexOf(top) < 0;
}

// ---- selection ----------------------------------------------------------------

CTiPropGridItem* CTiPropGrid::SelectedRow()
{
    CXTPPropertyGridItem* selected = GetSelectedItem();
    return selected && !selected->IsCategory() ? LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, selected) : nullptr;
}

void CTiPropGrid::FindAndSetItem(const CString& strName, const CString& strValue)
{
    if (CTiPropGridItem* row = FindItem(strName, 0))
        row->SetValue(strValue);
}

CXTPPropertyGridItem* CTiPropGrid::FindTopRowNoCase(const CString& strName)
{
    CXTPPropertyGridItems* categories = GetGridView().GetCategories();
    for (int i = 0; i < categories->GetCount(); ++i) {
        CXTPPropertyGridItems* rows = categories->GetAt(i)->GetChilds();
        for (int j = 0; j < rows->GetCount(); ++j)
            if (rows->GetAt(j)->GetCaption().CompareNoCase(strName) == 0)
                return rows->GetAt(j);
    }
    return nullptr;
}

void CTiPropGrid::SetCurSelPropName(const CString& strName)
{
    if (CXTPPropertyGridItem* row = strName.IsEmpty() ? nullptr : FindTopRowNoCase(strName))
        row->Select();
}

void CTiPropGrid::SaveSelectionStatus()
{
    CXTPPropertyGridView& view = GetGridView();
    CXTPPropertyGridItem* top = view.GetSafeHwnd() ? view.GetItem(view.GetTopIndex()) : nullptr;
    m_strTopPath = top ? CaptionPath(top) : CString();
    m_strSelPath = GetSelectedItem() ? CaptionPath(GetSelectedItem()) : CString();
}

void CTiPropGrid::Expand(int nIndex)
{
    if (CXTPPropertyGridItem* category = GetGridView().GetCategories()->GetAt(nIndex))
        category->Expand();
}

void CTiPropGrid::Collapse(int nIndex)
{
    if (CXTPPropertyGridItem* category = GetGridView().GetCategories()->GetAt(nIndex))
        category->Collapse();
}

CTiPropGridItem* CTiPropGrid::HitTestGetItem(CPoint point)
{
    return LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, GetGridView().ItemFromPoint(point));
}

void CTiPropGrid::AutoFitColumnSize()
{
    int longest = 0;
    CString caption;
    CXTPPropertyGridItems* categories = GetGridView().GetCategories();
    for (int i = 0; i < categories->GetCount(); ++i) {
        CXTPPropertyGridItems* rows = categories->GetAt(i)->GetChilds();
        for (int j = 0; j < rows->GetCount(); ++j)
            if (rows->GetAt(j)->IsVisible())
                FindLongerCaption(rows->GetAt(j), longest, caption);
    }
    int width = 0;
    if (GetSafeHwnd()) {
        CClientDC dc(this);
        CFont* previous = dc.SelectObject(GetNormalFont());
        width = dc.GetTextExtent(caption).cx;
        dc.SelectObject(previous);
    }
    GetGridView().LockDivider();
    GetGridView().SetDividerPos(width + (m_bAnyMode ? kFitMarginAnyMode : kFitMargin));
    // The open editor is made again over the row's new value rectangle;
    // what the user typed into it so far stays, as does the selection.
    if (CXTPPropertyGridItem* selected = GetSelectedItem(); selected && (selected->GetFlags() & xtpGridItemHasEdit)) {
        CXTPPropertyGridInplaceEdit& edit = GetInplaceEdit();
        const bool open = edit.GetItem() == selected && edit.GetSafeHwnd() && edit.IsWindowVisible();
        const bool edited = open && edit.IsEdited();
        CString typed;
        int start = 0, end = 0;
        if (edited) {
            edit.GetWindowText(typed);
            edit.GetSel(start, end);
        }
        selected->Select();
        if (edited && edit.GetItem() == selected && edit.GetSafeHwnd()) {
            edit.SetWindowText(typed);
            edit.SetSel(start, end);
        }
    }
    RedrawControl();
}

void CTiPropGrid::SetReadOnly(int bReadOnly)
{
    m_bReadOnly = bReadOnly;
    CXTPPropertyGridItems* categories = GetGridView().GetCategories();
    for (int i = 0; i < categories->GetCount(); ++i) {
        CXTPPropertyGridItem* category = categories->GetAt(i);
        const bool itemInformation = category->GetCaption().CompareNoCase(u"item information") == 0;
        CXTPPropertyGridItems* rows = category->GetChilds();
        for (int j = 0; j < rows->GetCount(); ++j) {
            CXTPPropertyGridItem* row = rows->GetAt(j);
            if (itemInformation && row->GetCaption() != u"inheritanceid")
                continue;
            if (bReadOnly)
                if (CXTPPropertyGridItemMetrics* metrics = row->GetMetrics(TRUE, TRUE))
                    metrics->m_clrFore = metrics->m_clrReadOnlyFore;
            row->SetReadOnly(bReadOnly ? TRUE : FALSE);
        }
    }
    SetLayoutPropItem();
    SetLayoutProperties();
}

void CTiPropGrid::SetReadOnly(const CString& strName)
{
    if (CXTPPropertyGridItem* row = FindTopRowNoCase(strName))
        row->SetReadOnly(TRUE);
}

// ---- the context menu ---------------------------------------------------------

bool CTiPropGrid::IsUserPropertyRow(CXTPPropertyGridItem* pItem) const
{
    CXTPPropertyGridItem* parent = pItem ? pItem->GetParentItem() : nullptr;
    return parent && parent->GetCaption().CompareNoCase(m_aCategories[TI_CATEGORY_USER_PROPERTIES].m_strCaption) == 0;
}

bool CTiPropGrid::IsAppPropertyRow(CXTPPropertyGridItem* pItem) const
{
    CXTPPropertyGridItem* parent = pItem ? pItem->GetParentItem() : nullptr;
    return parent && parent->IsCategory() && parent->GetCaption() == m_aCategories[TI_CATEGORY_APPLICATION].m_strCaption;
}

HMENU CTiPropGrid::BuildContextMenu()
{
    CMenu menu;
    if (!menu.Attach(::LoadMenuW(TiPropGridModule(), MAKEINTRESOURCEW(TI_MENU_PROPERTY_WINDOW))))
        return nullptr;
    CMenu* popup = menu.GetSubMenu(0);
    HMENU result = popup ? popup->GetSafeHmenu() : nullptr;
    if (popup) {
        if (m_bReducedMenu) {
            for (UINT id : kNotInReducedMenu)
                popup->DeleteMenu(id, MF_BYCOMMAND);
            TidySeparators(*popup);
        }
        if (m_pTiObject && m_pTiObject->GetItemType() == kAppItemType && IsAppPropertyRow(GetSelectedItem())) {
            popup->AppendMenu(MF_SEPARATOR);
            popup->AppendMenu(MF_STRING, ID_PROP_POPUP_DELAPPPROP, u"Delete &Application Property");
        }
        // The popup outlives the menu bar it came from.
        menu.RemoveMenu(0, MF_BYPOSITION);
    }
    menu.DestroyMenu();
    return result;
}

void CTiPropGrid::OnContextMenu(CWnd* /*pWnd*/, CPoint /*point*/)
{
    CMenu popup;
    if (!popup.Attach(BuildContextMenu()))
        return;
    CPoint at;
    ::GetCursorPos(&at);
    CXTPCommandBars::TrackPopupMenu(&popup, 0, at.x, at.y, this);
    popup.DestroyMenu();
}

void CTiPropGrid::OnUpdatePropCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(SelectedRow() != nullptr); }

void CTiPropGrid::PropCopyName()
{
    if (CTiPropGridItem* row = SelectedRow())
        ToClipboard(row->GetCaption());
}

void CTiPropGrid::PropCopyDesc()
{
    if (CTiPropGridItem* row = SelectedRow())
        ToClipboard(row->GetDescription());
}

void CTiPropGrid::OnPropWndExpandAll()
{
    m_bAutoExpand = true;
    ExpandAll();
}

void CTiPropGrid::OnUpdatePropWndExpandAll(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetGridView().GetCategories()->GetCount() > 0);
    pCmdUI->SetCheck(m_bAutoExpand ? 1 : 0);
}

void CTiPropGrid::OnPropWndCollapseAll()
{
    m_bAutoExpand = false;
    CollapseAll();
}

void CTiPropGrid::OnUpdatePropWndCollapseAll(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetGridView().GetCategories()->GetCount() > 0);
    pCmdUI->SetCheck(m_bAutoExpand ? 0 : 1);
}

void CTiPropGrid::OnPropWndDescription() { ShowHelp(!IsHelpVisible()); }

void CTiPropGrid::OnUpdatePropWndDescription(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsHelpVisible() ? 1 : 0); }

void CTiPropGrid::OnUpdatePropWndSearchWindow(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void CTiPropGrid::OnPropWndOpenURL()
{
    if (auto* row = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemFileBox, GetSelectedItem()))
        SendNotifyMessageW(XTP_PGN_OPEN_URL, reinterpret_cast<LPARAM>(row));
}

void CTiPropGrid::OnUpdatePropWndOpenURL(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(LUM_DYNAMIC_DOWNCAST(CTiPropGridItemFileBox, GetSelectedItem()) != nullptr);
}

void CTiPropGrid::OnPropWndBindDataset()
{
    CTiPropGridItem* row = SelectedRow();
    CXTPPropertyGridItem* parent = row ? row->CXTPPropertyGridItem::GetParentItem() : nullptr;
    if (!row || !parent || parent->GetCaption().CompareNoCase(u"item information") == 0 ||
        parent->GetCaption().CompareNoCase(u"event") == 0 || !m_pObject)
        return;
    if (m_pTiObject && !m_pTiObject->GetFDLItem())
        return;
    SendNotifyMessageW(XTP_PGN_BIND_DATASET, reinterpret_cast<LPARAM>(row));
}

void CTiPropGrid::OnUpdatePropWndBindDataset(CCmdUI* pCmdUI)
{
    CTiPropGridItem* row = SelectedRow();
    pCmdUI->Enable(row && m_pObject && m_pTiObject && m_pTiObject->GetFDLItem() &&
                   row->GetCaption().CompareNoCase(u"id") != 0);
}

void CTiPropGrid::OnPropWndRemoveBind()
{
    if (auto* row = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemBind, GetSelectedItem())) {
        row->ResetBindValue();
        SendNotifyMessageW(XTP_PGN_BIND_CHANGED, reinterpret_cast<LPARAM>(row));
    }
}

void CTiPropGrid::OnUpdatePropWndRemoveBind(CCmdUI* pCmdUI)
{
    auto* row = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemBind, GetSelectedItem());
    pCmdUI->Enable(row && !row->GetDatasetName().IsEmpty());
}

void CTiPropGrid::OnUpdatePropPopupAddUserProp(CCmdUI* pCmdUI)
{
    const int type = m_pTiObject ? m_pTiObject->GetItemType() : 0;
    pCmdUI->Enable(!m_bEventMode && m_pTiObject && m_pTiObject->GetObject() && m_pTiObject->GetNode() &&
                   (type == 13 || type == 38 || type == 40) && !m_bReadOnly);
}

void CTiPropGrid::OnUpdatePropPopupDelUserProp(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bEventMode && SelectedRow() && !m_bReadOnly && IsUserPropertyRow(SelectedRow()));
}

void CTiPropGrid::OnUpdatePropPopupDelAppProp(CCmdUI* pCmdUI)
{
    CTiPropGridItem* row = SelectedRow();
    pCmdUI->Enable(row && IsAppPropertyRow(row) && row->GetCaption() != u"themeid");
}

void CTiPropGrid::RemoveRowAndEmptyCategory(CXTPPropertyGridItem* pItem, int nCategory)
{
    RemoveRow(pItem);
    CXTPPropertyGridItem*& category = m_aCategories[nCategory].m_pItem;
    if (category && category != kNeeded && !category->HasChilds()) {
        RemoveRow(category);
        category = nullptr;
    }
}

bool CTiPropGrid::ConfirmPropertyDeletion()
{
    const CString question = TiPropGridString(TI_IDS_CONFIRM_DELETE_PROPERTY);
    return MsgBox(GetSafeHwnd(), question, u"Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CTiPropGrid::DeleteSelectedUserProperty()
{
    CTiPropGridItem* row = ConfirmPropertyDeletion() ? SelectedRow() : nullptr;
    if (!row || !IsUserPropertyRow(row))
        return;
    Cy_XString name(row->GetCaption().ToUtf8().c_str());
    if (m_pTiObject && m_pTiObject->GetObject()) {
        m_pTiObject->GetObject()->DelVariable(name);
        SendNotifyMessageW(XTP_PGN_USERPROP_DELETED, reinterpret_cast<LPARAM>(&name));
    }
    RemoveRowAndEmptyCategory(row, TI_CATEGORY_USER_PROPERTIES);
}

void CTiPropGrid::DeleteSelectedAppProperty()
{
    CTiPropGridItem* row = ConfirmPropertyDeletion() ? SelectedRow() : nullptr;
    if (!row || !IsAppPropertyRow(row))
        return;
    Cy_XString name(row->GetCaption().ToUtf8().c_str());
    SendNotifyMessageW(XTP_PGN_APPPROP_DELETED, reinterpret_cast<LPARAM>(&name));
    RemoveRowAndEmptyCategory(row, TI_CATEGORY_APPLICATION);
}
