// The exchange between a dialog's members and its controls (see
// DataExchange.h). Numbers are read and written without the locale: a
// dialog reads "1.5" the same way whatever the process's locale says.
#include "lummfc/dialog/DataExchange.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/WinControls.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

// Carries one exchange through a shared CDataExchange, which holds the direction, the last
// prepared control and the failed mark from call to call. The DDX_ functions get their control
// through Begin, which gives null once the exchange has failed, so later transfers fall through.
// Numbers travel as control text: ParseWhole reads them, and a refusal goes through FailWith to
// the user and then to Fail. The DDV_ checks take the member's value but act on the last prepared
// control, so each belongs directly after the DDX_ call for its field.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND control = nullptr;
    if (m_pDlgWnd != nullptr)
        m_pDlgWnd->GetDlgItem(nIDC, &control);
    // Stored even when null, so that a later Fail has no stale control from an earlier call to
    // focus.
    m_hWndLastControl = control;
    m_bEditLastControl = FALSE;
    if (control == nullptr) {
        m_bFailed = true;
        return nullptr;
    }
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND control = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears the flag. Fail and DDV_MaxChars read it before sending
    // edit-only messages.
    m_bEditLastControl = control != nullptr;
    return control;
}

void CDataExchange::Fail()
{
    if (m_hWndLastControl != nullptr && IsWindow(m_hWndLastControl) && m_pDlgWnd != nullptr) {
        HWND dialog = m_pDlgWnd->GetSafeHwnd();
        // With TRUE as lParam, wParam is the handle of the control to focus. Going through the
        // dialog instead of calling SetFocus lets the dialog manager also update its remembered
        // focus and the default button's look.
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_hWndLastControl), TRUE);
        // Selects the whole text, so that typing replaces the refused entry.
        if (m_bEditLastControl)
            SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    m_bFailed = true;
}

namespace {

// The exchange may go on: it has not failed, and the control is there.
HWND Begin(CDataExchange* pDX, int nIDC, bool edit)
{
    if (pDX == nullptr || pDX->Failed())
        return nullptr;
    return edit ? pDX->PrepareEditCtrl(nIDC) : pDX->PrepareCtrl(nIDC);
}

CString ExchangedText(HWND control)
{
    const int length = GetWindowTextLengthW(control);
    // One unit more than the length, for the terminator GetWindowTextW writes; an empty control
    // still gets a buffer of one.
    std::u16string text(static_cast<size_t>(length > 0 ? length : 0) + 1, u'\0');
    // Cuts the string to the count actually copied, which drops the terminator.
    text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return CString(std::move(text));
}

void SetExchangedText(HWND control, const std::u16string& text)
{
    SetWindowTextW(control, text.c_str());
}

std::u16string Widen(const std::string& ascii)
{
    // Copies unit by unit, which is right for ASCII only; the callers pass formatted numbers.
    return std::u16string(ascii.begin(), ascii.end());
}

// The text without the spaces around it, as ASCII; false for any other
// character (no number has one).
bool AsciiTrimmed(const CString& text, std::string* out)
{
    const std::u16string& t = text.str();
    size_t first = t.find_first_not_of(u" \t");
    size_t last = t.find_last_not_of(u" \t");
    out->clear();
    // Empty or blank text is refused here, so an empty field does not read as zero.
    if (first == std::u16string::npos)
        return false;
    for (size_t i = first; i <= last; ++i) {
        if (t[i] > 0x7F)
            return false;
        out->push_back(static_cast<char>(t[i]));
    }
    return true;
}

template <typename T> bool ParseWhole(const CString& text, T* value)
{
    std::string s;
    if (!AsciiTrimmed(text, &s))
        return false;
    const char* begin = s.data();
    // std::from_chars takes no leading plus, so "+5" is parsed from the "5".
    if (!s.empty() && s[0] == '+')
        ++begin;
    // The parse must succeed and also reach the end of the text. For an int, "12a" stops at the
    // "a" and "1.5" at the point, so both are refused, as is a value out of T's range. For a UINT,
    // "-1" is refused because from_chars takes a minus only for signed types.
    const auto [end, error] = std::from_chars(begin, s.data() + s.size(), *value);
    return error == std::errc() && end == s.data() + s.size();
}

void FailWith(CDataExchange* pDX, const CString& why)
{
    // The box comes before Fail, so the focus is moved to the control after the user has closed
    // it.
    AfxMessageBox(why, MB_ICONEXCLAMATION);
    pDX->Fail();
}

template <typename T> void ExchangeNumber(CDataExchange* pDX, int nIDC, T& value, const char16_t* why)
{
    HWND control = Begin(pDX, nIDC, true);
    if (control == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate) {
        SetExchangedText(control, Widen(std::to_string(value)));
        return;
    }
    // Parsed into a local, so a refused entry leaves the member as it was.
    T parsed{};
    if (!ParseWhole(ExchangedText(control), &parsed)) {
        FailWith(pDX, why);
        return;
    }
    value = parsed;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = Begin(pDX, nIDC, true);
    if (control == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = ExchangedText(control);
    else
        SetExchangedText(control, value.str());
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeNumber(pDX, nIDC, value, u"Enter a whole number.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeNumber(pDX, nIDC, value, u"Enter a whole number of zero or more.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND control = Begin(pDX, nIDC, true);
    if (control == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate) {
        char buffer[32];
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is shown as "0.3", not
        // 0.30000000000000004. The longest result, with sign, point and exponent, fits well within
        // 32 characters.
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
        SetExchangedText(control, error == std::errc() ? Widen(std::string(buffer, end)) : std::u16string());
        return;
    }
    double parsed = 0;
    if (!ParseWhole(ExchangedText(control), &parsed)) {
        FailWith(pDX, u"Enter a number.");
        return;
    }
    value = parsed;
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = Begin(pDX, nIDC, false);
    if (control == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(SendMessageW(control, BM_GETCHECK, 0, 0));
    else
        SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND first = Begin(pDX, nIDC, false);
    if (first == nullptr)
        return;
    // Stays -1 when the loop finds no checked button.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    // Walks the siblings in z-order from the first button up to the next control with WS_GROUP,
    // which starts another group. The first button's own WS_GROUP must not end the walk.
    for (HWND c = first; c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        if (c != first && (GetWindowLongW(c, GWL_STYLE) & WS_GROUP) != 0)
            break;
        // Other controls in the group are passed over without using up an index: for radio, label,
        // radio the buttons are 0 and 1.
        if ((SendMessageW(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) == 0)
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (SendMessageW(c, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            // Sets every button in the group, so a value of -1, or one past the last button,
            // leaves them all unchecked.
            SendMessageW(c, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = Begin(pDX, nIDC, false);
    if (control == nullptr)
        return;
    // No selection reads as CB_ERR, which is -1; loading -1 clears the selection again.
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
    else
        SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = Begin(pDX, nIDC, false);
    if (control == nullptr)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = ExchangedText(control);
        return;
    }
    // A start index of -1 makes the search cover the list from its first item.
    const LRESULT at =
        SendMessageW(control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    // The low two bits of the style hold the combo box's kind. A drop-down list has no edit to
    // take free text, so without a matching item its selection is left alone.
    const DWORD kind = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE)) & 0x3;
    if (at < 0 && kind != CBS_DROPDOWNLIST)
        SetExchangedText(control, value.str());
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = Begin(pDX, nIDC, false);
    if (control == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(SendMessageW(control, LB_GETCURSEL, 0, 0));
    else
        SendMessageW(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // Tested before Begin, so a repeated exchange neither subclasses again nor changes the last
    // prepared control.
    if (rControl.GetSafeHwnd() != nullptr)
        return;
    HWND control = Begin(pDX, nIDC, false);
    if (control == nullptr)
        return;
    if (!rControl.SubclassWindow(control))
        pDX->Fail();
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX == nullptr || pDX->Failed())
        return;
    // Loading has nothing to check, so the limit goes to the edit prepared last. DDX_CBString does
    // not mark its control as an edit, so no limit is sent after it.
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_hWndLastControl != nullptr && pDX->m_bEditLastControl)
            SendMessageW(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        return;
    }
    // The member already holds the long text by now; a failure marks the exchange but does not
    // restore the old value.
    if (value.GetLength() > nChars) {
        CString why;
        why.Format(u"Enter no more than %d characters.", nChars);
        FailWith(pDX, why);
    }
}

namespace {

template <typename T> void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char16_t* format)
{
    if (pDX == nullptr || pDX->Failed() || !pDX->m_bSaveAndValidate)
        return;
    // Both bounds are allowed: with 1 to 10, 1 and 10 pass and 11 is refused. A NaN fails both
    // comparisons and is refused too.
    if (value >= minVal && value <= maxVal)
        return;
    CString why;
    // The bounds go in as T, so the caller's format must suit that type: %d for int, %u for UINT,
    // %g for double.
    why.Format(format, minVal, maxVal);
    FailWith(pDX, why);
}

}  // namespace

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, u"Enter a whole number from %d to %d.");
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, u"Enter a whole number from %u to %u.");
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, u"Enter a number from %g to %g.");
}
