// The shared parts of the style pane's pages; see the header.
#include "lumide/views/style/pages/StylePage.h"

#include "lumide/views/style/StylePropertyRows.h"
#include "lumide/views/style/StyleValueText.h"

#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <algorithm>

using namespace lumide::style;

// Turns clicks and typed values on a style page into value texts and writes them through m_rows.
// Buttons and colour groups are registered before the window exists; DoDataExchange then binds the
// buttons, and OnInitDialog fills the alpha combos and sizes the separators. After that OnCommand
// sends a swatch click to PickColour and a finished edit to CommitColour, while LoadColourGroup
// and ResetColourGroup bring values back into the controls. A group's stored bytes and its
// shownWord are what OnDrawItem paints, so they are set before a repaint is asked for.
LUM_IMPLEMENT_DYNAMIC(CDlgStylePage, CDialog)

LUM_BEGIN_MESSAGE_MAP(CDlgStylePage, CDialog)
    LUM_ON_WM_DRAWITEM()
    LUM_ON_WM_CTLCOLOR()
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

namespace lumide::style {

std::string ComboRowText(HWND combo, int row)
{
    // CB_GETLBTEXTLEN answers CB_ERR, which is negative, for a row that does not exist, so row -1
    // gives an empty text.
    const LRESULT length = ::SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(row), 0);
    if (length < 0)
        return {};
    // CB_GETLBTEXT also writes a terminating null, hence one unit more than the length; the resize
    // below drops it again.
    std::u16string text(size_t(length) + 1, u'\0');
    ::SendMessageW(combo, CB_GETLBTEXT, WPARAM(row), reinterpret_cast<LPARAM>(text.data()));
    text.resize(size_t(length));
    return CString(text.c_str()).ToUtf8();
}

std::string EnumValueName(const Cy_Enum* value)
{
    // A default value counts as no value, so its keyword is not reported even if it has one.
    if (value == nullptr || value->ChkDefault() != 0)
        return {};
    // The name is kept in a local because the returned text is copied out of it; a null string
    // becomes "", since std::string cannot be built from null.
    const Cy_XString name = value->GetCurName();
    return name.GetString() != nullptr ? name.GetString() : "";
}

// The id -1 marks a static that is not looked up later; a static that must be found by id uses
// StyleCaption or StyleSeparator.
DialogItemTemplate StyleLabel(const char16_t* text, short x, short y, short cx)
{
    return DialogItemTemplate{u"Static", -1, text, x, y, cx, 9, WS_VISIBLE, 0};
}

DialogItemTemplate StyleFlatButton(int id, const char16_t* text, short x, short y)
{
    return DialogItemTemplate{u"Button", id, text, x, y, 17, 13, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0};
}

DialogItemTemplate StyleEdit(int id, short x, short y, short cx)
{
    return DialogItemTemplate{u"Edit", id, u"", x, y, cx, 12, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0};
}

// Lays the six items out around one baseline y: with y = 20 the swatch and edit sit at 20, the
// labels at 22 and the combo at 19. The order of the items is also the dialog's tab order, so the
// edit comes before the alpha combo.
void AddColourGroupItems(std::vector<DialogItemTemplate>& items, const ColourGroupIds& ids, short y)
{
    items.push_back(StyleLabel(u"Color :", 7, short(y + 2), 32));
    // SS_NOTIFY makes the static send the STN_CLICKED that OnCommand waits for, and SS_OWNERDRAW
    // brings its painting to OnDrawItem.
    items.push_back(DialogItemTemplate{u"Static", ids.swatch, u"", 42, y, 14, 12, WS_VISIBLE | SS_OWNERDRAW | SS_NOTIFY, 0});
    items.push_back(StyleEdit(ids.edit, 60, y, 48));
    items.push_back(StyleLabel(u"Alpha :", 114, short(y + 2), 26));
    // The height 120 is that of the dropped list, not of the closed combo. CBS_DROPDOWN lets a
    // percentage be typed that is not in the list, and without CBS_SORT the rows keep the order
    // OnInitDialog adds them in.
    items.push_back(DialogItemTemplate{u"ComboBox", ids.alpha, u"", 140, short(y - 1), 34, 120,
                                       WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 0});
    items.push_back(StyleLabel(u"%", 177, short(y + 2), 8));
}

DialogItemTemplate StyleSeparator(int id, short y)
{
    return DialogItemTemplate{u"Static", id, u"", 7, y, 176, 1, WS_VISIBLE, 0};
}

DialogItemTemplate StyleCaption(int id, const char16_t* text, short y)
{
    return DialogItemTemplate{u"Static", id, text, 7, y, 120, 9, WS_VISIBLE, 0};
}

}  // namespace lumide::style

// The rows are held by reference and must outlive the page.
CDlgStylePage::CDlgStylePage(UINT templateId, StylePropertyRows& rows) : CDialog(templateId, nullptr), m_rows(rows) {}

CDlgStylePage::~CDlgStylePage() = default;

// Must run before the window is created, since DoDataExchange binds the buttons present then. The
// three vectors share one index and have to grow together. The tooltip pointer is stored as it is,
// so the text must still exist when OnInitDialog reads it.
void CDlgStylePage::AddButton(int id, const char16_t* tooltip)
{
    // Each control is allocated on its own so that its address stays the same when the vector
    // grows, as a bound window refers to the object.
    m_buttons.push_back(std::make_unique<CTiStyleButtonControl>());
    m_buttonIds.push_back(id);
    m_tooltips.push_back(tooltip);
}

CTiStyleButtonControl* CDlgStylePage::Button(int id) const
{
    const auto at = std::find(m_buttonIds.begin(), m_buttonIds.end(), id);
    return at != m_buttonIds.end() ? m_buttons[size_t(at - m_buttonIds.begin())].get() : nullptr;
}

// Call this before the window is created, or the group's combo gets no percentages. Adding a group
// can move the others in memory, so pointers from FindSlot and FindColourGroup do not survive it.
void CDlgStylePage::AddColourGroup(const ColourGroupIds& ids, bool repaintOnCommit)
{
    m_groups.push_back(GroupSlot{ColourGroup{ids}, repaintOnCommit});
}

void CDlgStylePage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (size_t i = 0; i < m_buttons.size(); ++i)
        DDX_Control(pDX, m_buttonIds[i], *m_buttons[i]);
}

BOOL CDlgStylePage::OnInitDialog()
{
    // The base call runs the data exchange, so the buttons have their windows when the tooltips
    // are set below.
    CDialog::OnInitDialog();
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->EnableToolTips(TRUE);
        m_buttons[i]->SetTooltipText(CString(m_tooltips[i]));
    }
    for (GroupSlot& slot : m_groups) {
        if (CWnd* combo = GetDlgItem(slot.group.ids.alpha)) {
            // Adds 11 rows, 0 to 100 in steps of 10, so a row's index is its percentage divided by
            // 10 and row 10, selected afterwards, is 100.
            for (int percent = 0; percent <= 100; percent += 10)
                ::SendMessageW(combo->GetSafeHwnd(), CB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(CString::FromUtf8(std::to_string(percent).c_str()).GetString()));
            ::SendMessageW(combo->GetSafeHwnd(), CB_SETCURSEL, 10, 0);
        }
    }
    m_separatorBrush.CreateSolidBrush(kSeparatorColour);
    // The template gives the lines a height of one dialog unit, whose size in pixels depends on
    // the dialog font; this makes it one pixel. A page without these statics skips them.
    for (int id : kSeparatorIds)
        if (CWnd* line = GetDlgItem(id))
            ResizeStaticHight(m_hWnd, line->GetSafeHwnd(), 1);
    return TRUE;
}

void CDlgStylePage::OnDestroy()
{
    // Leaves the handle empty, which OnCtlColor tests for, and lets a later OnInitDialog create
    // the brush anew.
    m_separatorBrush.DeleteObject();
    CDialog::OnDestroy();
}

BOOL CDlgStylePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    // The base class would end the dialog on these, and a page is a child window that has to stay.
    if (id == IDOK || id == IDCANCEL)
        return TRUE;
    // lParam holds the control's window for a notification and is 0 for menu and accelerator
    // commands, which go straight to the base class.
    if (lParam != 0) {
        for (GroupSlot& slot : m_groups) {
            const ColourGroupIds& ids = slot.group.ids;
            if (int(id) == ids.swatch && code == STN_CLICKED) {
                PickColour(slot);
                return TRUE;
            }
            // A typed value is committed when the focus leaves, not on each keystroke. Choosing a
            // row commits at once through CBN_SELCHANGE.
            if ((int(id) == ids.edit && code == EN_KILLFOCUS) ||
                (int(id) == ids.alpha && (code == CBN_SELCHANGE || code == CBN_KILLFOCUS))) {
                CommitColour(slot);
                return TRUE;
            }
        }
        if (OnPageCommand(id, code))
            return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Searches by swatch id when which is 0 and by colour edit id otherwise; null when no group has
// that id.
CDlgStylePage::GroupSlot* CDlgStylePage::FindSlot(int id, int which)
{
    for (GroupSlot& slot : m_groups) {
        const int at = which == 0 ? slot.group.ids.swatch : slot.group.ids.edit;
        if (at == id)
            return &slot;
    }
    return nullptr;
}

const ColourGroup* CDlgStylePage::FindColourGroup(int swatchId) const
{
    for (const GroupSlot& slot : m_groups)
        if (slot.group.ids.swatch == swatchId)
            return &slot.group;
    return nullptr;
}

std::string CDlgStylePage::AlphaText(int alphaId) const
{
    CWnd* combo = GetDlgItem(alphaId);
    if (combo == nullptr)
        return {};
    // The selected row goes before the combo's own text because during CBN_SELCHANGE the edit part
    // still shows the previous value. With no selection the percentage was typed, and the window
    // text is it.
    const LRESULT selected = ::SendMessageW(combo->GetSafeHwnd(), CB_GETCURSEL, 0, 0);
    if (selected >= 0)
        return ComboRowText(combo->GetSafeHwnd(), int(selected));
    return ItemText(alphaId);
}

// The entry beginning with the percentage, looked for after the first
// one, is selected; else the text is typed into the combo.
void CDlgStylePage::ShowAlpha(int alphaId, int percent)
{
    CWnd* combo = GetDlgItem(alphaId);
    if (combo == nullptr)
        return;
    const CString text = CString::FromUtf8(std::to_string(percent).c_str());
    const LRESULT found =
        ::SendMessageW(combo->GetSafeHwnd(), CB_FINDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
    if (found >= 1) {
        ::SendMessageW(combo->GetSafeHwnd(), CB_SETCURSEL, WPARAM(found), 0);
        return;
    }
    ::SendMessageW(combo->GetSafeHwnd(), CB_SETCURSEL, WPARAM(-1), 0);
    combo->SetWindowText(text);
}

void CDlgStylePage::PickColour(GroupSlot& slot)
{
    ColourGroup& group = slot.group;
    const std::string colour = ItemText(group.ids.edit), alpha = AlphaText(group.ids.alpha);
    // -1 tells the picker that there is no starting colour; it stays so when either field is empty
    // or the two do not combine into a colour text.
    int32_t start = -1;
    if (!colour.empty() && !alpha.empty())
        if (const auto text = AppendAlpha(colour, alpha))
            start = ParseColor(*text);
    // Cancel gives no value and leaves the fields, the swatch and the row as they were.
    const std::optional<PickedColour> picked = Picker().Pick(start);
    if (!picked)
        return;
    group.red = std::clamp(picked->red, 0, 255);
    group.green = std::clamp(picked->green, 0, 255);
    group.blue = std::clamp(picked->blue, 0, 255);
    group.alpha = std::clamp(picked->alpha, 0, 255);
    // Drops the colour of an earlier commit, which OnDrawItem would otherwise prefer to the bytes
    // just stored.
    group.shownWord = -1;
    // Setting the text by code raises no EN_KILLFOCUS, so the fields change without a commit and
    // the row is written once, at the end.
    SetItemText(group.ids.edit, ColorText(group.red, group.green, group.blue));
    ShowAlpha(group.ids.alpha, ByteToPercent(group.alpha));
    RepaintSwatch(group.ids.swatch);
    (void)m_rows.SetPropValue(group.ids.property, group.ids.caption,
                              ColorTextWithAlpha(group.red, group.green, group.blue, group.alpha));
}

// The typed colour with its alpha; an empty colour removes the colour
// and gives the row's alpha slider the percentage as a byte.
void CDlgStylePage::CommitColour(GroupSlot& slot)
{
    ColourGroup& group = slot.group;
    const std::string colour = ItemText(group.ids.edit), alpha = AlphaText(group.ids.alpha);
    if (!colour.empty()) {
        // A colour and alpha that do not combine end the commit: the row keeps its value and the
        // typed text stays for correction.
        const auto text = AppendAlpha(colour, alpha);
        if (!text)
            return;
        if (slot.repaintOnCommit) {
            // The stored bytes are left alone here; shownWord overrides them in OnDrawItem until a
            // load, reset or pick sets it back to -1.
            group.shownWord = ParseColor(*text);
            RepaintSwatch(group.ids.swatch);
        }
        (void)m_rows.SetPropValue(group.ids.property, group.ids.caption, *text);
        return;
    }
    (void)m_rows.SetPropValue(group.ids.property, group.ids.caption, "");
    if (const auto percent = ReadPercentage(alpha))
        (void)m_rows.SetAlphaSliderValue(group.ids.property, group.ids.caption, std::to_string(PercentToByte(*percent)));
}

// Shows the group as having no colour: an empty edit, alpha 100 and a white swatch. The controls
// alone change; nothing is written to the rows.
void CDlgStylePage::ResetColourGroup(int swatchId)
{
    GroupSlot* slot = FindSlot(swatchId, 0);
    if (slot == nullptr)
        return;
    ColourGroup& group = slot->group;
    group.red = group.green = group.blue = group.alpha = 255;
    group.shownWord = -1;
    SetItemText(group.ids.edit, "");
    if (CWnd* combo = GetDlgItem(group.ids.alpha)) {
        ::SendMessageW(combo->GetSafeHwnd(), CB_SETCURSEL, WPARAM(-1), 0);
        // The selection is cleared first, so AlphaText finds no row and reads this text.
        combo->SetWindowText(u"100");
    }
    RepaintSwatch(swatchId);
}

void CDlgStylePage::LoadColourGroup(int swatchId, const Cy_Color& colour)
{
    GroupSlot* slot = FindSlot(swatchId, 0);
    // A default colour leaves the controls untouched, so whoever loads an object without this
    // colour must reset the group first to clear the previous one.
    if (slot == nullptr || colour.ChkDefault() != 0)
        return;
    ColourGroup& group = slot->group;
    const Cy_Colorref& ref = colour.GetColorref();
    group.red = ref.r, group.green = ref.g, group.blue = ref.b, group.alpha = ref.a;
    group.shownWord = -1;
    SetItemText(group.ids.edit, ColorText(group.red, group.green, group.blue));
    if (CWnd* combo = GetDlgItem(group.ids.alpha)) {
        ::SendMessageW(combo->GetSafeHwnd(), CB_SETCURSEL, WPARAM(-1), 0);
        combo->SetWindowText(CString::FromUtf8(std::to_string(ByteToPercent(group.alpha)).c_str()));
    }
    RepaintSwatch(swatchId);
}

void CDlgStylePage::EnableColourGroup(int swatchId, bool enable)
{
    if (const ColourGroup* group = FindColourGroup(swatchId))
        EnableItems({group->ids.swatch, group->ids.edit, group->ids.alpha}, enable);
}

// UpdateWindow paints at once instead of with the next paint message, so callers store the new
// colour before calling. Before the window exists it does nothing.
void CDlgStylePage::RepaintSwatch(int swatchId)
{
    if (CWnd* swatch = GetSafeHwnd() ? GetDlgItem(swatchId) : nullptr) {
        swatch->Invalidate(TRUE);
        swatch->UpdateWindow();
    }
}

// The swatch: its rectangle less one pixel each side in the colour.
void CDlgStylePage::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT draw)
{
    // An owner-drawn control that is no swatch of a group goes to the base class.
    const ColourGroup* group = FindColourGroup(nIDCtl);
    if (group == nullptr || draw == nullptr) {
        CDialog::OnDrawItem(nIDCtl, draw);
        return;
    }
    CDC* dc = CDC::FromHandle(draw->hDC);
    CRect rect(draw->rcItem);
    // The whole rectangle is filled in the shadow colour first; after the deflation the one pixel
    // left around the fill is the swatch's frame.
    dc->FillSolidRect(&rect, GetSysColor(COLOR_BTNSHADOW));
    rect.DeflateRect(1, 1);
    COLORREF fill = RGB(group->red, group->green, group->blue);
    if (group->shownWord != -1) {
        const ColorBytes shown = SplitColor(group->shownWord);
        fill = RGB(shown.red, shown.green, shown.blue);
    }
    dc->FillSolidRect(&rect, fill);
}

HBRUSH CDlgStylePage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const int id = pWnd != nullptr ? pWnd->GetDlgCtrlID() : 0;
    // The brush test covers calls before OnInitDialog and after OnDestroy, when the line takes the
    // default colours. The page keeps ownership of the returned brush.
    if (std::find(std::begin(kSeparatorIds), std::end(kSeparatorIds), id) != std::end(kSeparatorIds) &&
        m_separatorBrush.GetSafeHandle() != nullptr) {
        pDC->SetBkColor(kSeparatorColour);
        return static_cast<HBRUSH>(m_separatorBrush.GetSafeHandle());
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

BOOL CDlgStylePage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_TAB && m_tabOut) {
            CWnd* last = LastControlId() != 0 ? GetDlgItem(LastControlId()) : nullptr;
            // The focus in a combo lies in its inner edit, a child of the control, hence the
            // IsChild test. Without a tab-out function or a last control, Tab is ordinary dialog
            // navigation.
            if (last != nullptr && (pMsg->hwnd == last->GetSafeHwnd() || ::IsChild(last->GetSafeHwnd(), pMsg->hwnd))) {
                m_tabOut();
                return TRUE;
            }
        }
        // The control answers the sent kill-focus by notifying the page, which commits the value,
        // while the real focus does not move. Returning TRUE keeps Enter from becoming the
        // dialog's OK command.
        if (pMsg->wParam == VK_RETURN && pMsg->hwnd != nullptr) {
            ::SendMessageW(pMsg->hwnd, WM_KILLFOCUS, 0, 0);
            ::SendMessageW(pMsg->hwnd, WM_SETFOCUS, 0, 0);
            return TRUE;
        }
        if (pMsg->wParam != VK_TAB && pMsg->wParam != VK_RETURN && m_accelerators &&
            OffersKeyToFrame(static_cast<UINT>(pMsg->wParam)) && m_accelerators(pMsg))
            return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

std::string CDlgStylePage::ItemText(int id) const
{
    CString text;
    if (CWnd* item = GetSafeHwnd() ? GetDlgItem(id) : nullptr)
        item->GetWindowText(text);
    return text.ToUtf8();
}

void CDlgStylePage::SetItemText(int id, const std::string& text)
{
    if (CWnd* item = GetSafeHwnd() ? GetDlgItem(id) : nullptr)
        item->SetWindowText(CString::FromUtf8(text.c_str()));
}

bool CDlgStylePage::IsButtonChecked(int id) const
{
    const CTiStyleButtonControl* button = Button(id);
    return button != nullptr && button->GetChecked() != FALSE;
}

void CDlgStylePage::CheckButton(int id, bool checked)
{
    // Without a button window the call is dropped and not remembered, so a state set before the
    // page is created has to be set again.
    if (CTiStyleButtonControl* button = Button(id); button != nullptr && button->GetSafeHwnd())
        button->SetChecked(checked ? TRUE : FALSE);
}

void CDlgStylePage::EnableItems(std::initializer_list<int> ids, bool enable)
{
    if (!GetSafeHwnd())
        return;
    for (int id : ids)
        if (CWnd* item = GetDlgItem(id))
            item->EnableWindow(enable ? TRUE : FALSE);
}

bool CDlgStylePage::IsItemEnabled(int id) const
{
    CWnd* item = GetSafeHwnd() ? GetDlgItem(id) : nullptr;
    return item != nullptr && item->IsWindowEnabled() != FALSE;
}

// An id outside the group unchecks the whole group.
void CDlgStylePage::CheckOnly(int buttonId, std::initializer_list<int> group)
{
    for (int id : group)
        CheckButton(id, id == buttonId);
}

void CDlgStylePage::ClickChoice(int buttonId, int code, std::initializer_list<int> group, const char* property,
                                const char* caption, const char* keyword)
{
    // The state is read before anything is written, as it decides both the check marks and the
    // text: a set choice is unchecked, and ChoiceText gets the same state to form the value.
    const int state = m_rows.GetStyleItemState(code);
    if (state == kStateSet)
        CheckButton(buttonId, false);
    else
        CheckOnly(buttonId, group);
    (void)m_rows.SetPropValue(property, caption, ChoiceText(state, keyword));
}
