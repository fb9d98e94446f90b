// The colour dialog's window (CDlgColorPicker.h).
#include "lumide/dialogs/colour/CDlgColorPicker.h"

#include "lumide/resources/DialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using lumide::dialogs::ColorComponents;
using lumide::dialogs::ColorHsl;
using lumide::dialogs::ColorPicker;

namespace {

// Keeps the number edits, the picker control and the two swatches in step around one colour.
// Leaving an altered edit sends the colour it makes to the picker, and a colour reported by the
// picker comes back through ShowColour, which refills the edits and renews m_shown. m_model keeps
// the opening colour for comparison, and its result is written only when OnOK accepts the typed
// components. WindowProc routes the picker's messages, the swatch painting and the edits'
// notifications.
constexpr int kComponentEdits[] = {lumide::kIdColorRed, lumide::kIdColorGreen, lumide::kIdColorBlue,
                                   lumide::kIdColorAlpha};
constexpr int kHslEdits[] = {lumide::kIdColorHue, lumide::kIdColorSat, lumide::kIdColorLum};

bool IsOneOf(int id, const int* ids, int count)
{
    for (int i = 0; i < count; ++i)
        if (ids[i] == id)
            return true;
    return false;
}

}  // namespace

CDlgColorPicker::CDlgColorPicker(uint32_t colour, CWnd* pParent)
    : CDialog(lumide::kIdColorPickerDialog, pParent), m_model(colour), m_newColour(colour)
{
    lumide::RegisterDialogsResources();
}

BOOL CDlgColorPicker::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    // The edits are filled before the picker exists, so they do not depend on a message from it.
    // Join undoes Split exactly, so this is the colour given to the constructor.
    ShowColour(ColorPicker::Join(m_model.current));
    CRect place(0, 0, 0, 0);
    // The holder is hidden, not destroyed, which causes no clash because the picker has an id of
    // its own. Without a holder the picker is created with an empty rectangle.
    if (CWnd* holder = GetDlgItem(lumide::kIdColorPlaceholder)) {
        holder->GetWindowRect(&place);
        ScreenToClient(&place);
        holder->ShowWindow(SW_HIDE);
    }
    m_picker.Create(u"", WS_CHILD | WS_VISIBLE, place, this, kPickerId);
    m_picker.SetBackColor(RGB(0xF0, 0xF0, 0xF0));
    m_picker.SetColorAlpha(static_cast<COLORREF>(ColorPicker::Join(m_model.current)));
    m_picker.SetFocus();
    // Three characters are enough for 255 but also admit 256 to 999, so the range checks are still
    // needed.
    for (int id : kHslEdits)
        ::SendMessageW(::GetDlgItem(m_hWnd, id), EM_LIMITTEXT, 3, 0);
    for (int id : kComponentEdits)
        ::SendMessageW(::GetDlgItem(m_hWnd, id), EM_LIMITTEXT, 3, 0);
    PaintSwatch(lumide::kIdColorCurrent, ColorPicker::Join(m_model.current));
    PaintSwatch(lumide::kIdColorNew, ColorPicker::Join(m_model.current));
    // FALSE tells the dialog manager that the focus has been set here; TRUE would move it from the
    // picker to the default control.
    return FALSE;
}

std::string CDlgColorPicker::Text(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text.ToUtf8();
}

void CDlgColorPicker::SetNumber(int id, int value)
{
    SetDlgItemText(id, CString::FromUtf8(std::to_string(value).c_str()));
}

void CDlgColorPicker::ShowHsl(const ColorHsl& hsl)
{
    SetNumber(lumide::kIdColorHue, hsl.hue);
    SetNumber(lumide::kIdColorSat, hsl.saturation);
    SetNumber(lumide::kIdColorLum, hsl.luminance);
}

// OnHslLeft takes its alpha from m_shown, so m_shown must be renewed with each colour shown. For
// 0x80FF0010 the edits receive red 16, green 0, blue 255 and alpha 128.
void CDlgColorPicker::ShowColour(uint32_t colour)
{
    m_newColour = colour;
    m_shown = ColorPicker::Split(colour);
    SetNumber(lumide::kIdColorRed, m_shown.red);
    SetNumber(lumide::kIdColorGreen, m_shown.green);
    SetNumber(lumide::kIdColorBlue, m_shown.blue);
    SetNumber(lumide::kIdColorAlpha, m_shown.alpha);
    ShowHsl(ColorPicker::HslOf(colour));
}

void CDlgColorPicker::OnHslLeft()
{
    const ColorHsl typed{ColorPicker::Number(Text(lumide::kIdColorHue)), ColorPicker::Number(Text(lumide::kIdColorSat)),
                         ColorPicker::Number(Text(lumide::kIdColorLum))};
    // Passing through edits that still hold the opening values changes nothing. This matters
    // because a conversion to whole-number hue, saturation and luminance and back need not return
    // the same colour.
    const ColorHsl& was = m_model.currentHsl;
    if (typed.hue == was.hue && typed.saturation == was.saturation && typed.luminance == was.luminance)
        return;
    // The alpha edit goes back to the new colour's stored alpha.
    const uint32_t colour = ColorPicker::FromHsl(typed, m_shown.alpha);
    const ColorComponents rgb = ColorPicker::Split(colour);
    // The red, green and blue edits follow the typed triple, while the hue, saturation and
    // luminance edits are left as typed.
    SetNumber(lumide::kIdColorRed, rgb.red);
    SetNumber(lumide::kIdColorGreen, rgb.green);
    SetNumber(lumide::kIdColorBlue, rgb.blue);
    SetNumber(lumide::kIdColorAlpha, m_shown.alpha);
    m_picker.SetColorAlpha(static_cast<COLORREF>(colour));
}

void CDlgColorPicker::OnComponentsLeft()
{
    const ColorComponents typed{ColorPicker::Number(Text(lumide::kIdColorRed)),
                                ColorPicker::Number(Text(lumide::kIdColorGreen)),
                                ColorPicker::Number(Text(lumide::kIdColorBlue)),
                                ColorPicker::Number(Text(lumide::kIdColorAlpha))};
    const ColorComponents& was = m_model.current;
    if (typed.red == was.red && typed.green == was.green && typed.blue == was.blue && typed.alpha == was.alpha)
        return;
    // Join keeps the low byte of each number, so 300 would go on as 44. The range message is
    // raised from the text in OnEditChange and OnOK, not here.
    const uint32_t colour = ColorPicker::Join(typed);
    ShowHsl(ColorPicker::HslOf(colour));
    m_picker.SetColorAlpha(static_cast<COLORREF>(colour));
}

void CDlgColorPicker::ShowRangeMessage()
{
    (void)::MessageBoxW(m_hWnd, CString::FromUtf8(ColorPicker::RangeMessage().c_str()), u"Error", MB_OK | MB_ICONSTOP);
}

void CDlgColorPicker::OnEditChange(int id)
{
    // Setting an edit's text from code raises EN_CHANGE just as typing does; the focus test keeps
    // edits that the user is not in from raising the message. The text stays as typed: 255 passes
    // quietly, 256 brings the message.
    if (::GetFocus() != ::GetDlgItem(m_hWnd, id) || !ColorPicker::OutOfRange(Text(id)))
        return;
    ShowRangeMessage();
}

void CDlgColorPicker::PaintSwatch(int id, uint32_t colour)
{
    CBrush& brush = id == lumide::kIdColorNew ? m_newBrush : m_currentBrush;
    // The old brush must be deleted first, since the object holds one GDI handle at a time. The
    // mask drops alpha, leaving a plain RGB COLORREF. The invalidated swatch then asks for its
    // brush through WM_CTLCOLORSTATIC in WindowProc.
    brush.DeleteObject();
    brush.CreateSolidBrush(static_cast<COLORREF>(colour & 0xFFFFFF));
    if (HWND swatch = ::GetDlgItem(m_hWnd, id))
        ::InvalidateRect(swatch, nullptr, TRUE);
}

void CDlgColorPicker::OnOK()
{
    // Only these four edits decide the result. If one is refused, the dialog stays open and the
    // earlier result is untouched.
    if (!m_model.Accept(Text(lumide::kIdColorRed), Text(lumide::kIdColorGreen), Text(lumide::kIdColorBlue),
                        Text(lumide::kIdColorAlpha))) {
        ShowRangeMessage();
        return;
    }
    EndDialog(IDOK);
}

LRESULT CDlgColorPicker::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The tag in lParam tells the picker's notice from another message with the same number. Both
    // message numbers are handled alike and do not reach the base class.
    if ((message == CQdColorPickerCtrl::kColorChanged || message == CQdColorPickerCtrl::kColorChanged + 1) &&
        lParam == CQdColorPickerCtrl::kColorChangedTag) {
        ShowColour(static_cast<uint32_t>(wParam));
        PaintSwatch(lumide::kIdColorNew, static_cast<uint32_t>(wParam));
        return 0;
    }
    // The returned brush paints the static control's background, which is what makes the swatch
    // visible. The members keep ownership of the brushes, so they must outlive the painting.
    if (message == WM_CTLCOLORSTATIC && m_hWnd) {
        const HWND control = reinterpret_cast<HWND>(lParam);
        if (control == ::GetDlgItem(m_hWnd, lumide::kIdColorNew) && m_newBrush.GetSafeHandle())
            return reinterpret_cast<LRESULT>(static_cast<HBRUSH>(m_newBrush));
        if (control == ::GetDlgItem(m_hWnd, lumide::kIdColorCurrent) && m_currentBrush.GetSafeHandle())
            return reinterpret_cast<LRESULT>(static_cast<HBRUSH>(m_currentBrush));
    }
    // The base class handles the command first; m_hWnd is tested again afterwards in case that
    // handling has taken the window away.
    const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    if (message == WM_COMMAND && m_hWnd) {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        // Colours are converted when an edit is left, because EN_CHANGE also comes for half-typed
        // numbers, such as 1 and 12 on the way to 128. EN_CHANGE is used only for the range check.
        if (code == EN_KILLFOCUS && IsOneOf(id, kHslEdits, 3))
            OnHslLeft();
        else if (code == EN_KILLFOCUS && IsOneOf(id, kComponentEdits, 4))
            OnComponentsLeft();
        else if (code == EN_CHANGE && (IsOneOf(id, kHslEdits, 3) || IsOneOf(id, kComponentEdits, 4)))
            OnEditChange(id);
    }
    return result;
}
