// The class choice's window (CDlgGlobalObjList.h).
#include "lumide/dialogs/globalobjects/CDlgGlobalObjList.h"

#include "lumide/resources/IdeDialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using lumide::dialogs::GlobalObjList;

namespace {

// While the list refills every key press is dropped.
constexpr int kFilling = 16;

}  // namespace

// Rows come from m_model through Refill: all its entries at the start, then those matching the
// search text when the button or Enter asks for them. Each row carries its insert command as item
// data, and OnOK reads the choice back from the selected row. Row numbers cannot identify a class,
// since they change with the filter.
LUM_BEGIN_MESSAGE_MAP(CDlgGlobalObjList, CQDResizeDialog)
    LUM_ON_CONTROL(EN_CHANGE, lumide::kIdGlobalObjListSearch, OnSearchChanged)
    LUM_ON_BN_CLICKED(lumide::kIdGlobalObjListSearchButton, OnSearch)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, lumide::kIdGlobalObjListList, OnListChanged)
LUM_END_MESSAGE_MAP()

CDlgGlobalObjList::CDlgGlobalObjList(const std::vector<std::string>& classes, const GlobalObjList::KindOf& kindOf,
                                     CWnd* pParent)
    : CQDResizeDialog(lumide::kIdGlobalObjListDialog, pParent, 0), m_model(classes, kindOf)
{
    lumide::RegisterIdeDialogsResources();
}

BOOL CDlgGlobalObjList::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    m_search.SubclassDlgItem(lumide::kIdGlobalObjListSearchButton, this);
    if (m_searchIcon != nullptr) {
        m_search.SetIcon(m_searchIcon, CSize(16, 16));
        m_search.SetDisableIcon(m_searchIcon);
    }
    m_search.SetTooltipText(u"Search Objects");
    m_search.EnableToolTips(TRUE);
    m_list.SubclassDlgItem(lumide::kIdGlobalObjListList, this);
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(0, u"Objects", LVCFMT_LEFT, client.Width() - 25);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    if (m_images != nullptr)
        m_list.SetImageList(m_images, LVSIL_SMALL);
    // The search edit stretches with the right edge and its button moves along with it; the list
    // takes up growth in both directions, and OK and Cancel keep to the lower right corner.
    SetResize(lumide::kIdGlobalObjListSearch, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(lumide::kIdGlobalObjListSearchButton, CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    SetResize(lumide::kIdGlobalObjListList, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    for (UINT button : {UINT(IDOK), UINT(IDCANCEL)})
        SetResize(button, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    // An empty filter shows all the model's entries. Nothing is selected yet, so OK is disabled
    // afterwards and waits for OnListChanged.
    Refill("");
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);
    return TRUE;
}

std::string CDlgGlobalObjList::SearchText() const
{
    CString text;
    GetDlgItemText(lumide::kIdGlobalObjListSearch, text);
    return text.ToUtf8();
}

void CDlgGlobalObjList::Refill(const std::string& filter)
{
    m_list.DeleteAllItems();
    // Keys are held back by PreTranslateMessage until this returns to 0, so an early exit from the
    // fill would have to reset it and turn redrawing on again.
    m_filling = kFilling;
    m_list.SetRedraw(FALSE);
    int row = 0;
    for (const lumide::dialogs::GlobalObjEntry* entry : m_model.Fill(filter)) {
        const CString name = CString::FromUtf8(entry->name.c_str());
        // The command is stored as the item's data, so it stays with its class whatever row the
        // filter puts it in.
        m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, row++, name.GetString(), 0, 0, entry->image,
                          LPARAM(entry->command));
    }
    m_filling = 0;
    m_list.SetRedraw(TRUE);
    // Turning redrawing on again does not itself repaint what was inserted meanwhile, so the list
    // is invalidated.
    m_list.Invalidate();
}

BOOL CDlgGlobalObjList::PreTranslateMessage(MSG* pMsg)
{
    if (m_filling != 0 && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_CHAR))
        return TRUE;
    // Enter in the search edit reaches OK's rules even while OK is
    // disabled (nothing chosen yet), which the dialog keys would not do.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN &&
        pMsg->hwnd == ::GetDlgItem(m_hWnd, lumide::kIdGlobalObjListSearch)) {
        // Returning TRUE after the call ends the handling of this key press, so the dialog manager
        // does not act on the same Enter again.
        OnOK();
        return TRUE;
    }
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

// An empty text keeps the button enabled, so a search can bring the full list back; a single
// character disables it.
void CDlgGlobalObjList::OnSearchChanged()
{
    ::EnableWindow(::GetDlgItem(m_hWnd, lumide::kIdGlobalObjListSearchButton),
                   GlobalObjList::SearchEnabled(SearchText()) ? TRUE : FALSE);
}

void CDlgGlobalObjList::OnSearch()
{
    Refill(SearchText());
}

// LVN_ITEMCHANGED also reports changes other than selection, so the button's state is taken from
// the list's selected count and not from the notice.
void CDlgGlobalObjList::OnListChanged(NMHDR*, LRESULT* pResult)
{
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), m_list.GetSelectedCount() > 0 ? TRUE : FALSE);
    if (pResult != nullptr)
        *pResult = 0;
}

void CDlgGlobalObjList::OnOK()
{
    // Enter in the search edit filters first; the same text again takes
    // the selected row.
    if (::GetFocus() == ::GetDlgItem(m_hWnd, lumide::kIdGlobalObjListSearch)) {
        const std::string text = SearchText();
        if (m_model.EnterRefills(text)) {
            Refill(text);
            return;
        }
    }
    // Enter in the search edit can arrive here with nothing selected, even though OK is disabled.
    // The dialog then stays open and the choice keeps its previous values.
    POSITION position = m_list.GetFirstSelectedItemPosition();
    if (position == nullptr)
        return;
    const int row = m_list.GetNextSelectedItem(position);
    // The name and command are copied into members while the list window still exists, so the
    // caller can read them after the dialog has closed. Only the first selected row counts.
    m_choiceName = m_list.GetItemText(row, 0).ToUtf8();
    m_choiceCommand = int(m_list.GetItemData(row));
    EndDialog(IDOK);
}
