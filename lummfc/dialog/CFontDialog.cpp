// The font dialog (see CFontDialog.h): its table, the family list from
// fontconfig, and the choice read from and shown in its controls.
//
// The table, in dialog units: the face, style and size lists side by side
// across the top with OK and Cancel to their right; below them the effects
// group (strikeout, underline, the colour) and the sample group.
#include "lummfc/dialog/CFontDialog.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string>

// Runs a font dialog whose controls are the working copy of a LOGFONTW. OnInitDialog fills the
// lists, selects what m_lf holds and then reads it back. After that, each change of face, style,
// size or effect goes through OnChoiceChanged, which has ReadChoice write m_lf and ShowSample draw
// with it. The colour list has no map entry, so its value is picked up at the next ReadChoice, at
// the latest in OnOK. Since m_lf follows the controls as they change, it can differ from the
// initial font even after a cancel.
LUM_IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

LUM_BEGIN_MESSAGE_MAP(CFontDialog, CDialog)
LUM_ON_CONTROL(CBN_SELCHANGE, lummfc::kFontFaceId, OnChoiceChanged)
LUM_ON_CONTROL(CBN_SELCHANGE, lummfc::kFontStyleId, OnChoiceChanged)
LUM_ON_CONTROL(CBN_SELCHANGE, lummfc::kFontSizeId, OnChoiceChanged)
LUM_ON_CONTROL(CBN_EDITCHANGE, lummfc::kFontSizeId, OnChoiceChanged)
LUM_ON_BN_CLICKED(lummfc::kFontStrikeoutId, OnChoiceChanged)
LUM_ON_BN_CLICKED(lummfc::kFontUnderlineId, OnChoiceChanged)
LUM_END_MESSAGE_MAP()

namespace {

struct StyleFace {
    const char16_t* name;
    LONG weight;
    BYTE italic;
};
// The order is fixed: a row is 2 for bold plus 1 for italic, so bold italic is row 3. OnInitDialog
// and GetStyleName compute the index that way, and ReadChoice uses the item data as an index here.
constexpr StyleFace kStyles[] = {
    {u"Regular", FW_NORMAL, 0},
    {u"Italic", FW_NORMAL, 1},
    {u"Bold", FW_BOLD, 0},
    {u"Bold Italic", FW_BOLD, 1},
};

constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct NamedColour {
    const char16_t* name;
    COLORREF colour;
};
// A COLORREF keeps red in its low byte and blue in its third, so Red is 0x0000FF and Blue
// 0xFF0000.
constexpr NamedColour kColours[] = {
    {u"Black", 0x000000},  {u"Maroon", 0x000080},  {u"Green", 0x008000}, {u"Olive", 0x008080},
    {u"Navy", 0x800000},   {u"Purple", 0x800080},  {u"Teal", 0x808000},  {u"Gray", 0x808080},
    {u"Silver", 0xC0C0C0}, {u"Red", 0x0000FF},     {u"Lime", 0x00FF00},  {u"Yellow", 0x00FFFF},
    {u"Blue", 0xFF0000},   {u"Fuchsia", 0xFF00FF}, {u"Aqua", 0xFFFF00},  {u"White", 0xFFFFFF},
};

// Points from a LOGFONTW height at 96 pixels an inch (a negative height is
// the character height, which is what the size means).
int PointsOf(LONG height)
{
    const LONG pixels = height < 0 ? -height : height;
    // A point is 1/72 inch, and the added 48 is half of 96, to round to the nearest. A height of
    // -16 gives (1152 + 48) / 96 = 12 points, and -13 gives 984 / 96 = 10.
    return static_cast<int>((pixels * 72 + 48) / 96);
}

std::u16string Digits(int value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string FromUtf8(const char* text)
{
    return CString(text).str();
}

LRESULT AddItem(HWND combo, const char16_t* text, LPARAM data)
{
    // The row comes from the answer, as a sorted list may insert the text anywhere; the data has
    // to go to that row. A negative answer is an error and gets no data.
    const LRESULT at = SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (at >= 0)
        SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), data);
    return at;
}

// The selected item's data, or the data of the item whose text the edit
// holds; -1 for neither.
LPARAM SelectedData(HWND combo)
{
    LRESULT at = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    // With no row selected the answer is -1, whatever the edit holds. ReadChoice takes that as no
    // choice and keeps the value it had.
    if (at < 0)
        return -1;
    return SendMessageW(combo, CB_GETITEMDATA, static_cast<WPARAM>(at), 0);
}

std::u16string ComboText(HWND combo)
{
    // The selected row's text comes before the window's text, which is read only when no row is
    // selected or its length cannot be had.
    const LRESULT at = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    if (at >= 0) {
        const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0);
        if (length >= 0) {
            // One element more than the length makes room for the NUL that CB_GETLBTEXT writes;
            // the resize takes it off again.
            std::u16string text(static_cast<size_t>(length) + 1, u'\0');
            SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<size_t>(length));
            return text;
        }
    }
    std::u16string text(static_cast<size_t>(std::max(GetWindowTextLengthW(combo), 0)) + 1, u'\0');
    // Cut to the count really copied, which also removes the place kept for the NUL.
    text.resize(static_cast<size_t>(GetWindowTextW(combo, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Select(HWND combo, const std::u16string& text)
{
    const LRESULT at =
        SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
    // A failed search gives -1, which clears the selection and with it the edit. The text is
    // therefore set after this call, so a size such as 13, which is not in the list, still shows.
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    if (at < 0)
        SetWindowTextW(combo, text.c_str());
}

// Selects the first row with this data. When none has it, the selection is left as it is.
void SelectData(HWND combo, LPARAM data)
{
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        if (SendMessageW(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == data) {
            SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return;
        }
    }
}

}  // namespace

DialogTemplate lummfc::FontDialogTemplate()
{
    const DWORD child = WS_VISIBLE;
    const DWORD stop = WS_VISIBLE | WS_TABSTOP;
    // CBS_SIMPLE keeps the list open under its edit, so a value outside the list can be typed. The
    // colour list below is a CBS_DROPDOWNLIST, which takes only its own rows.
    const DWORD list = stop | WS_VSCROLL | CBS_SIMPLE | CBS_HASSTRINGS | CBS_AUTOHSCROLL;
    DialogTemplate t;
    t.caption = u"Font";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    t.cx = 292;
    t.cy = 180;
    // The order is the tab order, and a label's mnemonic moves to the control after it, so each
    // label stands right before its list. Only the face list is sorted: style rows must match
    // kStyles, and sorting sizes as text would put "10" before "8".
    t.items = {
        {WC_STATICW, kFontFaceLabelId, u"&Font:", 7, 7, 98, 9, child},
        {WC_COMBOBOXW, kFontFaceId, u"", 7, 16, 98, 76, list | CBS_SORT | WS_GROUP},
        {WC_STATICW, kFontStyleLabelId, u"Font st&yle:", 110, 7, 74, 9, child},
        {WC_COMBOBOXW, kFontStyleId, u"", 110, 16, 74, 76, list | WS_GROUP},
        {WC_STATICW, kFontSizeLabelId, u"&Size:", 191, 7, 36, 9, child},
        {WC_COMBOBOXW, kFontSizeId, u"", 191, 16, 36, 76, list | WS_GROUP},
        {WC_BUTTONW, IDOK, u"OK", 235, 16, 50, 14, stop | WS_GROUP | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 235, 33, 50, 14, stop | BS_PUSHBUTTON},
        {WC_BUTTONW, kFontEffectsGroupId, u"Effects", 7, 97, 98, 76, child | BS_GROUPBOX},
        {WC_BUTTONW, kFontStrikeoutId, u"Stri&keout", 13, 110, 80, 10, stop | WS_GROUP | BS_AUTOCHECKBOX},
        {WC_BUTTONW, kFontUnderlineId, u"&Underline", 13, 123, 80, 10, stop | BS_AUTOCHECKBOX},
        {WC_STATICW, kFontColorLabelId, u"&Color:", 13, 136, 30, 9, child},
        {WC_COMBOBOXW, kFontColorId, u"", 13, 146, 82, 100,
         stop | WS_VSCROLL | WS_GROUP | CBS_DROPDOWNLIST | CBS_HASSTRINGS},
        {WC_BUTTONW, kFontSampleGroupId, u"Sample", 110, 97, 175, 49, child | BS_GROUPBOX},
        {WC_STATICW, kFontSampleId, u"AaBbYyZz", 116, 106, 163, 36, child | SS_CENTER | SS_CENTERIMAGE},
    };
    return t;
}

std::vector<std::u16string> lummfc::FontFamilies()
{
    std::vector<std::u16string> families;
    FcPattern* pattern = FcPatternCreate();
    // The null ends the argument list. Only the family is asked for, as the list needs nothing
    // else of a font.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    if (set != nullptr) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            // Index 0 takes the first family name of a font that has several. The string belongs
            // to the pattern, so it is copied before the set is destroyed.
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family != nullptr)
                families.push_back(FromUtf8(reinterpret_cast<const char*>(family)));
        }
        FcFontSetDestroy(set);
    }
    if (objects != nullptr)
        FcObjectSetDestroy(objects);
    if (pattern != nullptr)
        FcPatternDestroy(pattern);
    // Each face of a family brings its name again, and unique drops only neighbours that are
    // equal, so the sort has to come first. When fontconfig gives no set, the list is empty.
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

CFontDialog::CFontDialog(LOGFONTW* lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : m_template(lummfc::FontDialogTemplate())
{
    m_pParentWnd = pParentWnd;
    m_nIDTemplate = lummfc::kFontDialogTemplateId;
    m_cf.lStructSize = sizeof(CHOOSEFONTW);
    m_cf.hDC = pdcPrinter != nullptr ? pdcPrinter->GetSafeHdc() : nullptr;
    m_cf.Flags = dwFlags;
    // The record points at this object's own m_lf, and the caller's font is copied into it. The
    // caller's structure is written in OnOK only if lpLogFont has been pointed at it.
    m_cf.lpLogFont = &m_lf;
    if (lplfInitial != nullptr) {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    // A program's own table under the id wins over the one shipped here.
    if (lummfc::FindDialogTemplate(nullptr, lummfc::kFontDialogTemplateId) == nullptr)
        InitModalIndirect(&m_template, pParentWnd);
}

CFontDialog::~CFontDialog() = default;

// The lists are filled before anything is selected, as a selection needs its row to exist. The
// choice is read back before the sample is drawn, so the sample shows what the controls hold.
BOOL CFontDialog::OnInitDialog()
{
    HWND faces = ::GetDlgItem(GetSafeHwnd(), lummfc::kFontFaceId);
    HWND styles = ::GetDlgItem(GetSafeHwnd(), lummfc::kFontStyleId);
    HWND sizes = ::GetDlgItem(GetSafeHwnd(), lummfc::kFontSizeId);
    HWND colours = ::GetDlgItem(GetSafeHwnd(), lummfc::kFontColorId);
    for (const std::u16string& family : lummfc::FontFamilies())
        AddItem(faces, family.c_str(), 0);
    // The item data is the index into kStyles, which ReadChoice uses to find the weight and slant.
    for (size_t i = 0; i < std::size(kStyles); ++i)
        AddItem(styles, kStyles[i].name, static_cast<LPARAM>(i));
    for (int points : kSizes)
        AddItem(sizes, Digits(points).c_str(), points);
    for (const NamedColour& c : kColours)
        AddItem(colours, c.name, static_cast<LPARAM>(c.colour));

    // Without CF_EFFECTS the controls are hidden but not removed. ReadChoice still reads them, so
    // strikeout and underline given in the initial font are kept.
    const bool effects = (m_cf.Flags & CF_EFFECTS) != 0;
    for (int id : {lummfc::kFontStrikeoutId, lummfc::kFontUnderlineId, lummfc::kFontColorLabelId, lummfc::kFontColorId})
        if (HWND c = ::GetDlgItem(GetSafeHwnd(), id))
            ::ShowWindow(c, effects ? SW_SHOWNA : SW_HIDE);

    if ((m_cf.Flags & CF_INITTOLOGFONTSTRUCT) != 0) {
        Select(faces, m_lf.lfFaceName);
        // Weights from FW_SEMIBOLD up count as bold. ReadChoice then writes the row's own weight,
        // so a semibold font becomes FW_BOLD.
        const bool bold = m_lf.lfWeight >= FW_SEMIBOLD;
        SendMessageW(styles, CB_SETCURSEL, (bold ? 2 : 0) + (m_lf.lfItalic ? 1 : 0), 0);
        const int points = PointsOf(m_lf.lfHeight);
        // A height of 0 gives no size, so 10 points are shown instead.
        Select(sizes, Digits(points > 0 ? points : 10));
        ::CheckDlgButton(GetSafeHwnd(), lummfc::kFontStrikeoutId, m_lf.lfStrikeOut ? BST_CHECKED : BST_UNCHECKED);
        ::CheckDlgButton(GetSafeHwnd(), lummfc::kFontUnderlineId, m_lf.lfUnderline ? BST_CHECKED : BST_UNCHECKED);
    } else {
        SendMessageW(styles, CB_SETCURSEL, 0, 0);
        Select(sizes, u"10");
    }
    // A colour that is not in the list selects no row, and ReadChoice then leaves rgbColors as it
    // is.
    SelectData(colours, static_cast<LPARAM>(m_cf.rgbColors));
    ReadChoice();
    ShowSample();
    return CDialog::OnInitDialog();
}

// Takes over only what the controls can answer: an empty face, no style row, no size or no colour
// row leaves that field as it was. Strikeout and underline are written each time.
void CFontDialog::ReadChoice()
{
    HWND dialog = GetSafeHwnd();
    const std::u16string face = ComboText(::GetDlgItem(dialog, lummfc::kFontFaceId));
    if (!face.empty()) {
        // The whole array is cleared first, so no tail of a longer name remains. Copying at most
        // LF_FACESIZE - 1 characters keeps the closing NUL.
        std::fill(std::begin(m_lf.lfFaceName), std::end(m_lf.lfFaceName), u'\0');
        std::copy_n(face.begin(), std::min<size_t>(face.size(), LF_FACESIZE - 1), m_lf.lfFaceName);
    }
    const LPARAM style = SelectedData(::GetDlgItem(dialog, lummfc::kFontStyleId));
    if (style >= 0 && static_cast<size_t>(style) < std::size(kStyles)) {
        m_lf.lfWeight = kStyles[style].weight;
        m_lf.lfItalic = kStyles[style].italic;
    }
    BOOL translated = FALSE;
    const UINT points = ::GetDlgItemInt(dialog, lummfc::kFontSizeId, &translated, FALSE);
    const std::u16string sizeText = ComboText(::GetDlgItem(dialog, lummfc::kFontSizeId));
    int size = 0;
    for (char16_t c : sizeText) {
        // Reading stops at the first character that is not a digit. The limit is checked before
        // the multiplication, so this loop ends with at most 1000 * 10 + 9 and cannot overflow.
        if (c < u'0' || c > u'9' || size > 1000)
            break;
        size = size * 10 + (c - u'0');
    }
    if (translated && points > 0)
        size = static_cast<int>(points);
    if (size > 0) {
        // Kept in tenths of a point, the unit of iPointSize: 12 points are 120.
        m_pointSize = size * 10;
        // The opposite of PointsOf, where 36 is half of 72: 12 points give (1152 + 36) / 72 = 16,
        // stored as -16. The minus sign asks for the character height instead of the cell height.
        m_lf.lfHeight = -static_cast<LONG>((size * 96 + 36) / 72);
    }
    m_lf.lfStrikeOut = ::IsDlgButtonChecked(dialog, lummfc::kFontStrikeoutId) == BST_CHECKED ? 1 : 0;
    m_lf.lfUnderline = ::IsDlgButtonChecked(dialog, lummfc::kFontUnderlineId) == BST_CHECKED ? 1 : 0;
    const LPARAM colour = SelectedData(::GetDlgItem(dialog, lummfc::kFontColorId));
    if (colour >= 0)
        m_cf.rgbColors = static_cast<COLORREF>(colour);
}

void CFontDialog::ShowSample()
{
    HWND sample = ::GetDlgItem(GetSafeHwnd(), lummfc::kFontSampleId);
    if (sample == nullptr)
        return;
    CFont font;
    // When the font cannot be made, the sample keeps the one it has.
    if (!font.CreateFontIndirect(&m_lf))
        return;
    ::SendMessageW(sample, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(font)), TRUE);
    // The sample keeps the new font; the one it had goes now.
    m_sampleFont.DeleteObject();
    // Detach takes the handle out of the local object, leaving m_sampleFont as its one owner; the
    // control goes on using the font after this method returns.
    m_sampleFont.Attach(font.Detach());
}

void CFontDialog::OnChoiceChanged()
{
    ReadChoice();
    ShowSample();
}

void CFontDialog::OnOK()
{
    // Read once more, as a change of colour alone has not called OnChoiceChanged. The method ends
    // the dialog itself and does not run the base class's UpdateData(TRUE).
    ReadChoice();
    m_cf.iPointSize = m_pointSize;
    // A caller may have pointed lpLogFont at a structure of its own, which gets a copy; when it
    // still points at m_lf there is nothing to copy.
    if (m_cf.lpLogFont != nullptr && m_cf.lpLogFont != &m_lf)
        *m_cf.lpLogFont = m_lf;
    EndDialog(IDOK);
}

void CFontDialog::GetCurrentFont(LOGFONTW* lplf)
{
    if (lplf == nullptr)
        return;
    // While the dialog is open the controls are read first; afterwards m_lf holds what was last
    // read.
    if (GetSafeHwnd() != nullptr)
        ReadChoice();
    *lplf = m_lf;
}

CString CFontDialog::GetFaceName() const
{
    return CString(m_lf.lfFaceName);
}

CString CFontDialog::GetStyleName() const
{
    const bool bold = m_lf.lfWeight >= FW_SEMIBOLD;
    // The same index as in OnInitDialog: weight 700 with italic gives 2 + 1, "Bold Italic", while
    // weight 500 upright gives 0, "Regular".
    return CString(kStyles[(bold ? 2 : 0) + (m_lf.lfItalic ? 1 : 0)].name);
}

int CFontDialog::GetSize() const
{
    // In tenths of a point. OnOK sets iPointSize; while it is 0, the size is worked out from the
    // height, so -16 gives 12 * 10 = 120.
    return m_cf.iPointSize != 0 ? m_cf.iPointSize : PointsOf(m_lf.lfHeight) * 10;
}
