// Combos on command bars: the entry list, the box drawn in the bar, and
// the drop-down list (a popup bar of one row an entry, tracked as popups
// are, nested inside a tracking popup when the combo lies in one).
#include "lumuikit/commandbars/CXTPControlComboBox.h"

#include "XTPCounted_p.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPControlGallery.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPPropExchange.h"
#include "XTPPopupTracker_p.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/gdi/CDC.h"

#include <algorithm>

// Keeps a combo's entries, selection and text, and turns clicks and typing into notifications to
// the site. A click goes through OnClick either to ShowDropDown, which tracks a temporary list or
// the combo's own bar and reports the choice, or to SetFocused, which lays an edit box over the
// text. Both paths end in OnExecute, which sends CBN_XTP_EXECUTE. While that box exists its window
// holds the current text, and m_strEditText catches up on Enter or when the typing ends. The box
// refers back to the combo, so the destructor must detach it first.
LUM_IMPLEMENT_DYNCREATE(CXTPControlComboBox, CXTPControl)

namespace {

constexpr int kDefaultComboWidth = 100;
// Shared by Draw, OnClick and SetFocused, so that the arrow painted, the area that drops the list
// and the space the edit box leaves free stay in step.
constexpr int kComboArrowWidth = 13;

}  // namespace

CXTPControlComboBox::CXTPControlComboBox()
{
    m_controlType = xtpControlComboBox;
    m_nWidth = kDefaultComboWidth;
}

CXTPControlComboBox::~CXTPControlComboBox()
{
    // The box may outlive the combo while its close message waits, so it has to be told now to
    // stop using its reference.
    if (m_pInplaceEdit)
        ForgetInplaceEdit();
    if (m_pCommandBar)
        m_pCommandBar->InternalRelease();
}

// Copy comes through here too, so a copied combo shares its source's bar and does not get a
// duplicate.
void CXTPControlComboBox::SetCommandBar(CXTPCommandBar* pBar)
{
    XTPSetCounted(m_pCommandBar, pBar);
}

bool CXTPControlComboBox::TrackOwnDropDown(CWnd* pSite)
{
    auto* bar = dynamic_cast<CXTPPopupBar*>(m_pCommandBar);
    if (!bar)
        return false;
    // Holds the bar through the tracking and the gallery lookup below, even if SetCommandBar
    // replaces it meanwhile.
    bar->InternalAddRef();
    if (!bar->GetCommandBars())
        bar->SetCommandBars(m_pParent->GetCommandBars());
    CRect rc = m_rcControl;
    m_pParent->ClientToScreen(&rc);
    UINT command = 0;
    {
        // The braces end the tracker's life before the result is examined. TPM_RETURNCMD makes Run
        // hand back the command, with 0 for no choice.
        XTPPopupTracker tracker(pSite->GetSafeHwnd(), TPM_RETURNCMD | TPM_RECURSE, m_pParent);
        if (tracker.OpenAt(bar, CPoint(rc.left, rc.bottom), &rc))
            command = tracker.Run();
    }
    bool chosen = false;
    // The command is the id of the gallery that was clicked, and the item comes from that
    // gallery's selection. A command from another kind of control, or a gallery with no selected
    // item, does not count as a choice.
    if (command != 0) {
        auto* gallery = dynamic_cast<CXTPControlGallery*>(
            bar->FindControl(xtpControlGallery, static_cast<int>(command), FALSE, TRUE));
        CXTPControlGalleryItem* item =
            gallery && gallery->GetItems() ? gallery->GetItems()->GetItem(gallery->GetSelectedItem()) : nullptr;
        if (item) {
            // The caption need not be among the entries: the selection is then -1 while the text
            // still takes the caption.
            m_nCurSel = FindStringExact(-1, item->GetCaption());
            m_strEditText = item->GetCaption();
            RedrawParent();
            chosen = true;
        }
    }
    bar->InternalRelease();
    return chosen;
}

// When sorted, a new entry goes after those equal to it: adding "arial" to "Arial", "Courier"
// gives index 1. The scan relies on the entries being in order already; turning sorting on does
// not rearrange them.
int CXTPControlComboBox::AddString(LPCWSTR lpsz)
{
    if (!m_bSorted)
        return InsertString(-1, lpsz);
    const CString text = lpsz ? lpsz : u"";
    int at = 0;
    while (at < GetCount() && m_entries[static_cast<size_t>(at)].text.CompareNoCase(text) <= 0)
        ++at;
    return InsertString(at, lpsz);
}

// A negative index appends and one beyond the count fails with -1. The position is taken as given
// even in a sorted combo.
int CXTPControlComboBox::InsertString(int nIndex, LPCWSTR lpsz)
{
    if (nIndex > GetCount())
        return -1;
    const int at = nIndex < 0 ? GetCount() : nIndex;
    m_entries.insert(m_entries.begin() + at, Entry{CString(lpsz ? lpsz : u""), 0});
    // Keeps the selection on the same entry: with entry 2 selected, an insertion at 2 moves the
    // selection to 3.
    if (m_nCurSel >= at)
        ++m_nCurSel;
    return at;
}

// Returns the number of entries left, or -1 for a bad index. A selection behind the removed entry
// moves down by one to stay on its entry.
int CXTPControlComboBox::DeleteString(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return -1;
    m_entries.erase(m_entries.begin() + nIndex);
    if (m_nCurSel == nIndex)
        m_nCurSel = -1;
    else if (m_nCurSel > nIndex)
        --m_nCurSel;
    RedrawParent();
    return GetCount();
}

void CXTPControlComboBox::ResetContent()
{
    m_entries.clear();
    m_nCurSel = -1;
    // The text of a list combo stands for an entry that is now gone; an editable combo's text is
    // its own and stays.
    if (m_bDropDownList)
        m_strEditText.Empty();
    RedrawParent();
}

void CXTPControlComboBox::GetLBText(int nIndex, CString& str) const
{
    str = GetLBText(nIndex);
}

CString CXTPControlComboBox::GetLBText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    return m_entries[static_cast<size_t>(nIndex)].text;
}

// New entries start with 0, so 0 may mean either a bad index or data never set.
DWORD_PTR CXTPControlComboBox::GetItemData(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    return m_entries[static_cast<size_t>(nIndex)].data;
}

int CXTPControlComboBox::SetItemData(int nIndex, DWORD_PTR dwData)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return -1;
    m_entries[static_cast<size_t>(nIndex)].data = dwData;
    return 0;
}

int CXTPControlComboBox::FindStringExact(int nStart, LPCWSTR lpsz) const
{
    const CString text = lpsz ? lpsz : u"";
    const int count = GetCount();
    // Starts after nStart, wraps round and tries nStart itself last: with 4 entries and nStart 2
    // the order is 3, 0, 1, 2. A start of -1 goes through from the top. With no entries the loop
    // does not run, so the remainder by zero is not reached.
    for (int step = 1; step <= count; ++step) {
        const int at = ((nStart < 0 ? -1 : nStart) + step) % count;
        if (m_entries[static_cast<size_t>(at)].text.CompareNoCase(text) == 0)
            return at;
    }
    return -1;
}

// Does not notify the site; OnClick calls OnExecute itself after a choice.
int CXTPControlComboBox::SetCurSel(int nIndex)
{
    if (nIndex < -1 || nIndex >= GetCount())
        return -1;
    m_nCurSel = nIndex;
    m_strEditText = nIndex >= 0 ? m_entries[static_cast<size_t>(nIndex)].text : CString();
    RedrawParent();
    return nIndex;
}

void CXTPControlComboBox::ModifyListBoxStyle(DWORD dwRemove, DWORD dwAdd)
{
    // Bits are removed before others are added, so a bit in both arguments ends up set. Sorting is
    // then derived from CBS_SORT alone, which overrides an earlier SetSorted.
    m_dwListStyle = (m_dwListStyle & ~dwRemove) | dwAdd;
    m_bSorted = (m_dwListStyle & CBS_SORT) != 0;
}

CString CXTPControlComboBox::GetEditText() const
{
    if (m_pInplaceEdit && m_pInplaceEdit->GetSafeHwnd()) {
        CString typed;
        m_pInplaceEdit->GetWindowText(typed);
        return typed;
    }
    return m_strEditText;
}

void CXTPControlComboBox::SetEditText(LPCWSTR lpszText)
{
    m_strEditText = lpszText ? lpszText : u"";
    // A list combo looks up the entry that fits, and gets selection -1 if none does though the
    // text is still shown. An editable combo's selection is left alone.
    if (m_bDropDownList)
        m_nCurSel = FindStringExact(-1, m_strEditText);
    // A text set while the user types replaces what the box shows.
    if (m_pInplaceEdit && m_pInplaceEdit->GetSafeHwnd()) {
        m_pInplaceEdit->SetWindowText(m_strEditText);
        const auto end = static_cast<WPARAM>(m_strEditText.GetLength());
        // Equal start and end put the caret behind the text with nothing selected.
        m_pInplaceEdit->SendMessage(EM_SETSEL, end, static_cast<LPARAM>(end));
    }
    RedrawParent();
}

CSize CXTPControlComboBox::GetSize(CDC*)
{
    CXTPPaintManager* paint = GetPaintManager();
    return CSize(m_nWidth > 0 ? m_nWidth : kDefaultComboWidth, paint->m_szButton.cy);
}

void CXTPControlComboBox::Draw(CDC* pDC)
{
    CXTPPaintManager* paint = GetPaintManager();
    CRect rc = m_rcControl;
    rc.DeflateRect(1, 1);
    const bool hot = GetSelected() && m_bEnabled;
    pDC->FillSolidRect(&rc, m_bEnabled ? RGB(255, 255, 255) : paint->m_clrFace);
    pDC->Draw3dRect(&rc, hot ? paint->m_clrHotFrame : paint->m_clrBorder, hot ? paint->m_clrHotFrame : paint->m_clrBorder);
    CRect arrow(rc.right - kComboArrowWidth, rc.top + 1, rc.right - 1, rc.bottom - 1);
    pDC->FillSolidRect(&arrow, hot ? paint->m_clrHotFill : paint->m_clrFace);
    const COLORREF arrowInk = hot ? paint->m_clrHotText : paint->m_clrText;
    const CPoint centre = arrow.CenterPoint();
    // Three rows, 5, 3 and 1 pixels wide, each starting one pixel further right, form a triangle
    // pointing down.
    for (int i = 0; i < 3; ++i)
        pDC->FillSolidRect(centre.x - 2 + i, centre.y - 1 + i, 5 - 2 * i, 1, arrowInk);
    pDC->SelectStockObject(DEFAULT_GUI_FONT);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_bEnabled ? paint->m_clrText : paint->m_clrTextDisabled);
    CRect text(rc.left + 3, rc.top, arrow.left - 2, rc.bottom);
    // DT_NOPREFIX shows an ampersand in the text as it is.
    pDC->DrawText(m_strEditText, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

int CXTPControlComboBox::ShowDropDown()
{
    CXTPCommandBar* parent = m_pParent;
    if (!parent || !parent->GetSafeHwnd() || (GetCount() == 0 && !m_pCommandBar))
        return -1;
    CWnd* site = parent->GetOwnerSite();
    if (!site || !site->GetSafeHwnd())
        return -1;
    // Any value from 0 up tells OnClick that a choice was made. The selection may be -1 when the
    // caption chosen matches no entry, hence the lower bound of 0.
    if (m_pCommandBar)
        return TrackOwnDropDown(site) ? std::max(m_nCurSel, 0) : -1;
    CXTPPopupBar* list = CXTPPopupBar::CreatePopupBar(parent->GetCommandBars());
    for (int i = 0; i < GetCount(); ++i) {
        // Ids start at 1 because Run gives 0 for no choice. The third entry has id 3 and comes
        // back as index 2; no choice comes back as -1.
        CXTPControl* row = list->GetControls()->Add(xtpControlButton, i + 1);
        // Captions treat an ampersand as a mnemonic mark, so those in an entry's text are escaped
        // to appear as typed.
        row->SetCaption(XTPEscapeMnemonics(m_entries[static_cast<size_t>(i)].text));
        row->SetFlags(xtpFlagManualUpdate);
        row->SetChecked(i == m_nCurSel);
    }
    list->SetWidth(std::max(m_nDropDownWidth, m_rcControl.Width()));
    CRect rc = m_rcControl;
    parent->ClientToScreen(&rc);
    int chosen = -1;
    {
        // The tracker goes out of scope before the list it tracked is released below.
        XTPPopupTracker tracker(site->GetSafeHwnd(), TPM_RETURNCMD | TPM_RECURSE, parent);
        if (tracker.OpenAt(list, CPoint(rc.left, rc.bottom), &rc))
            chosen = static_cast<int>(tracker.Run()) - 1;
    }
    list->InternalRelease();
    return chosen;
}

void CXTPControlComboBox::OnClick(BOOL bKeyboard, CPoint pt)
{
    if (!m_bEnabled)
        return;
    if (IsCustomizeMode()) {
        CXTPControl::OnClick(bKeyboard, pt);
        return;
    }
    // The text part of an editable combo over an entry list takes typing;
    // the arrow drops the list (a combo over a bar of its own, a gallery,
    // drops it wherever it is clicked).
    if (!m_bDropDownList && !m_pCommandBar && !bKeyboard && pt.x < m_rcControl.right - kComboArrowWidth) {
        SetFocused(TRUE);
        return;
    }
    // Tracking and the site's handler may both remove the combo from its bar; this reference keeps
    // it valid until the end, and m_pParent is tested again after the tracking.
    InternalAddRef();
    const int chosen = ShowDropDown();
    if (chosen >= 0 && m_pParent) {
        // The list's pick selects its entry; a pick in the combo's own bar
        // has set the text already.
        if (!m_pCommandBar)
            SetCurSel(chosen);
        OnExecute();
    }
    InternalRelease();
}

// Reached from a choice in OnClick and from Enter in the edit box. The message is sent, not
// posted, so the handler has finished before this returns.
void CXTPControlComboBox::OnExecute()
{
    CXTPCommandBar* parent = m_pParent;
    CWnd* site = parent ? parent->GetOwnerSite() : nullptr;
    if (!site || !site->GetSafeHwnd())
        return;
    NMXTPCONTROL notify{};
    notify.hdr.hwndFrom = parent->GetSafeHwnd();
    notify.hdr.idFrom = static_cast<UINT_PTR>(m_nId);
    notify.hdr.code = CBN_XTP_EXECUTE;
    notify.pControl = this;
    ::SendMessageW(site->GetSafeHwnd(), WM_NOTIFY, static_cast<WPARAM>(m_nId), reinterpret_cast<LPARAM>(&notify));
}

void CXTPControlComboBox::Copy(CXTPControl* pControl, BOOL bRecursive)
{
    CXTPControl::Copy(pControl, bRecursive);
    auto* source = dynamic_cast<CXTPControlComboBox*>(pControl);
    if (!source)
        return;
    m_entries = source->m_entries;
    m_nCurSel = source->m_nCurSel;
    m_strEditText = source->m_strEditText;
    m_bDropDownList = source->m_bDropDownList;
    m_bSorted = source->m_bSorted;
    m_dwListStyle = source->m_dwListStyle;
    m_bAutoComplete = source->m_bAutoComplete;
    m_dwShellAutoComplete = source->m_dwShellAutoComplete;
    m_nDropDownWidth = source->m_nDropDownWidth;
    m_nDropDownItemCount = source->m_nDropDownItemCount;
    // The edit box is not copied, as it belongs to the combo being typed into.
    SetCommandBar(source->m_pCommandBar);
}

// The entries, the selection and the text are not exchanged here.
void CXTPControlComboBox::DoPropExchange(CXTPPropExchange* pPX)
{
    CXTPControl::DoPropExchange(pPX);
    PX_Bool(pPX, u"DropDownList", m_bDropDownList, TRUE);
    PX_Int(pPX, u"DropDownWidth", m_nDropDownWidth, 0);
    // A loaded width outside 0 to 4096 falls back to 0, with which ShowDropDown makes the list as
    // wide as the box.
    if (pPX->IsLoading() && (m_nDropDownWidth < 0 || m_nDropDownWidth > 4096))
        m_nDropDownWidth = 0;
}

// ---- typing into an editable combo ----

// The box over an editable combo's text. Enter hands the text on as a
// choice, Escape and a focus leaving end the typing; the box is destroyed
// after its messages, never inside one.
class XTPComboInplaceEdit : public CEdit {
public:
    explicit XTPComboInplaceEdit(CXTPControlComboBox& combo) : m_combo(combo) {}

    // Ends the typing: the text kept, the box gone once its message ends.
    void Finish()
    {
        // Escape, a lost focus and SetFocused(FALSE) can follow one another, and destroying the
        // window may bring one more focus loss; the first call does the work.
        if (m_finished)
            return;
        m_finished = true;
        GetWindowText(m_combo.m_strEditText);
        m_combo.m_nCurSel = m_combo.FindStringExact(-1, m_combo.m_strEditText);
        // Cleared once the text is saved, so GetEditText turns to m_strEditText and SetFocused can
        // make a new box while this one waits for its WM_CLOSE.
        m_combo.m_pInplaceEdit = nullptr;
        m_combo.RedrawParent();
        if (GetSafeHwnd())
            PostMessage(WM_CLOSE);
    }

    // The combo goes first: the box touches it no more and goes after its
    // messages.
    void Forget()
    {
        // Marking the box finished keeps a late focus loss or PostNcDestroy from reaching a combo
        // that no longer exists. The typed text is not saved.
        m_finished = true;
        m_combo.m_pInplaceEdit = nullptr;
        if (GetSafeHwnd())
            PostMessage(WM_CLOSE);
        else
            delete this;
    }

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        // Typing goes on after Enter. Once finished, the combo may be gone, so the key then goes
        // to CEdit.
        if (nChar == VK_RETURN && !m_finished) {
            // Handed on while the box still has the focus: the site's
            // answer (a search, say) may move it.
            m_combo.m_strEditText = m_combo.GetEditText();
            // The handler may end the typing or remove the combo, so nothing of either is touched
            // after this call.
            m_combo.OnExecute();
            return;
        }
        if (nChar == VK_ESCAPE) {
            Finish();
            return;
        }
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    void OnKillFocus(CWnd* pNewWnd)
    {
        CEdit::OnKillFocus(pNewWnd);
        Finish();
    }
    // Asks for all keys so that dialog keyboard handling lets Enter and Escape through to
    // OnKeyDown.
    UINT OnGetDlgCode() { return DLGC_WANTALLKEYS | DLGC_HASSETSEL | DLGC_WANTCHARS; }
    LRESULT OnClose(WPARAM, LPARAM)
    {
        DestroyWindow();
        return 0;
    }
    void PostNcDestroy() override
    {
        // Gone with its bar before it finished: the combo forgets it.
        if (!m_finished && m_combo.m_pInplaceEdit == this)
            m_combo.m_pInplaceEdit = nullptr;
        // The box is allocated with new and frees itself here, after its window's last message.
        delete this;
    }
    LUM_DECLARE_MESSAGE_MAP()

private:
    CXTPControlComboBox& m_combo;
    bool m_finished = false;
};

// The handlers are not virtual, so each runs only through its entry here; PostNcDestroy is virtual
// and needs none.
LUM_BEGIN_MESSAGE_MAP(XTPComboInplaceEdit, CEdit)
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_KILLFOCUS()
    LUM_ON_WM_GETDLGCODE()
    LUM_ON_MESSAGE(WM_CLOSE, OnClose)
LUM_END_MESSAGE_MAP()

void CXTPControlComboBox::SetFocused(BOOL bFocused)
{
    auto* typing = static_cast<XTPComboInplaceEdit*>(m_pInplaceEdit);
    if (!bFocused) {
        if (typing) {
            // With a window, Finish only posts the close, so the pointer is still good for the
            // test that follows.
            typing->Finish();
            // Without its window's messages to come, the box goes now.
            if (!typing->GetSafeHwnd())
                delete typing;
        }
        return;
    }
    CXTPCommandBar* parent = m_pParent;
    if (typing || m_bDropDownList || !m_bEnabled || !parent || !parent->GetSafeHwnd())
        return;
    CRect rc = m_rcControl;
    rc.DeflateRect(2, 2);
    // Leaves the arrow uncovered, so a click there still reaches the combo.
    rc.right -= kComboArrowWidth;
    auto* box = new XTPComboInplaceEdit(*this);
    if (!box->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rc, parent, 0)) {
        delete box;
        return;
    }
    // Stored before the focus moves, so that calls made during the move already find the box.
    m_pInplaceEdit = box;
    box->SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    box->SetWindowText(m_strEditText);
    // Selects the whole text, so the first character typed replaces it.
    box->SetSel(0, -1);
    box->SetFocus();
}

// The cast holds because SetFocused stores no other kind of window in the pointer. The caller must
// have checked that it is not null.
void CXTPControlComboBox::ForgetInplaceEdit()
{
    static_cast<XTPComboInplaceEdit*>(m_pInplaceEdit)->Forget();
}

BOOL CXTPControlComboBox::IsFocused() const
{
    return m_pInplaceEdit && m_pInplaceEdit->GetSafeHwnd() && ::GetFocus() == m_pInplaceEdit->GetSafeHwnd();
}
