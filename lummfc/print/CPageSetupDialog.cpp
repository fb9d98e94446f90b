// The page set-up dialog (see CPageSetupDialog.h): its table, the papers,
// the lengths as the edits show them, and the choice read back.
//
// The table, in dialog units: the paper group across the top; below it
// the orientation group on the left and the margins group on the right
// (left and right in a row, top and bottom under them); OK and Cancel at
// the bottom right.
#include "lummfc/print/CPageSetupDialog.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <string>

// Runs the page set-up dialog over m_psd, which carries the caller's settings in and the accepted
// choice out. DoModal settles the unit first, because OnInitDialog converts the papers and fills
// the edits by it and OnOK parses the edits by it. OnInitDialog lists m_papers in the combo box in
// the same order, so ChosenPaper can use the selection as an index. OnOK collects into locals and
// writes m_psd only once every check has passed.
LUM_IMPLEMENT_DYNAMIC(CPageSetupDialog, CDialog)

namespace {

// Hundredths of a millimetre in an inch, over thousandths of an inch.
constexpr long long kMetricPerInch = 2540;
constexpr long long kImperialPerInch = 1000;

int ToUnits(int hundredthsOfMm, bool metric)
{
    if (metric)
        return hundredthsOfMm;
    // Adding half the divisor rounds a non-negative size to the nearest unit: 21000 gives
    // (21000000 + 1270) / 2540 = 8268, that is 8.268 inches. The long long constants keep the
    // product out of int arithmetic.
    return static_cast<int>((hundredthsOfMm * kImperialPerInch + kMetricPerInch / 2) / kMetricPerInch);
}

// A dialog-unit paper of the table's matches a caller's size within a
// millimetre, in either orientation.
bool SamePaper(const lummfc::PaperSize& paper, CSize size, bool metric)
{
    // Forty thousandths of an inch are 1.016 mm, so sizes rounded differently by a caller still
    // match in both units.
    const int slack = metric ? 100 : 40;
    const auto near = [slack](long a, long b) { return std::labs(a - b) <= slack; };
    return (near(paper.width, size.cx) && near(paper.height, size.cy)) ||
           (near(paper.width, size.cy) && near(paper.height, size.cx));
}

std::u16string EditText(HWND dialog, int id)
{
    // A longer text is cut to 63 units and the terminator.
    char16_t text[64] = {};
    ::GetDlgItemTextW(dialog, id, text, static_cast<int>(std::size(text)));
    return text;
}

}  // namespace

const std::vector<lummfc::PaperSize>& lummfc::PageSetupPapers()
{
    // The first two places matter: with no size given, OnInitDialog picks index 0 in metric and
    // index 1 in inches. Each width is the shorter side, since OnOK swaps the sides for landscape.
    static const std::vector<PaperSize> papers = {
        {u"A4", 21000, 29700},        {u"Letter", 21590, 27940}, {u"Legal", 21590, 35560},
        {u"A3", 29700, 42000},        {u"A5", 14800, 21000},     {u"B5 (JIS)", 18200, 25700},
        {u"Executive", 18415, 26670},
    };
    return papers;
}

bool lummfc::IsMetricMeasurement()
{
    // A separate locale object leaves the process's current locale alone. If it cannot be made,
    // the answer is metric.
    locale_t measured = newlocale(LC_MEASUREMENT_MASK, "", static_cast<locale_t>(0));
    if (!measured)
        return true;
    // glibc: 1 metric, 2 the United States' customary units.
    const char* value = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, measured);
    // The item is a byte holding a number, not a digit as text, hence 2 and not '2'. It has to be
    // read before freelocale, as the pointer leads into the locale's data.
    const bool metric = !value || value[0] != 2;
    freelocale(measured);
    return metric;
}

std::u16string lummfc::FormatPageLength(int units, bool metric)
{
    const int scale = metric ? 100 : 1000;
    const int whole = units / scale;
    // The digit step below needs a remainder that is not negative, so units must be 0 or more;
    // OnInitDialog raises negative margins to 0 before it calls this.
    int fraction = units % scale;
    std::string text = std::to_string(whole);
    if (fraction != 0) {
        // Adding the scale and dropping the first digit keeps leading zeros: 1205 in metric leaves
        // 5, then 105, then "05", giving "12.05". Trailing zeros go next, so 1250 gives "12.5".
        std::string digits = std::to_string(fraction + scale).substr(1);
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return std::u16string(text.begin(), text.end());
}

std::optional<int> lummfc::ParsePageLength(const std::u16string& text, bool metric)
{
    const long long scale = metric ? 100 : 1000;
    size_t at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;
    long long whole = 0;
    long long fraction = 0;
    long long fractionScale = 1;
    bool digits = false;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at, digits = true) {
        whole = whole * 10 + (text[at] - u'0');
        // Testing after each digit stops a long run of digits from overflowing, and keeps the
        // result within int: 100000 inches are 100000000 units.
        if (whole > 100000)
            return std::nullopt;
    }
    if (at < text.size() && (text[at] == u'.' || text[at] == u',')) {
        for (++at; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at, digits = true) {
            // Digits past the tenth of the unit's precision only round.
            if (fractionScale < scale * 10) {
                fraction = fraction * 10 + (text[at] - u'0');
                // In metric this keeps three digits, two for the unit and one to round by; later
                // digits are still read, so they do not make the text invalid, but are dropped.
                fractionScale *= 10;
            }
        }
    }
    while (at < text.size() && text[at] == u' ')
        ++at;
    // The flag covers both sides of the separator, so ".5" and "5." are numbers, while a lone "."
    // or "5 mm" is not.
    if (!digits || at != text.size())
        return std::nullopt;
    // Doubling both terms rounds halves up in whole numbers: "12.345" in metric gives 1200 + (345
    // * 100 * 2 + 1000) / 2000 = 1235. Without a fraction the second term is (0 + 1) / 2 = 0.
    return static_cast<int>(whole * scale + (fraction * scale * 2 + fractionScale) / (fractionScale * 2));
}

DialogTemplate lummfc::PageSetupDialogTemplate()
{
    const DWORD child = WS_VISIBLE;
    const DWORD stop = WS_VISIBLE | WS_TABSTOP;
    const DWORD edit = stop | WS_BORDER | ES_AUTOHSCROLL | ES_RIGHT;
    DialogTemplate t;
    t.caption = u"Page Setup";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    t.cx = 240;
    t.cy = 123;
    // The order is also the tab order, and a label's mnemonic moves to the control after it, so
    // each label stands right before its own. WS_GROUP opens the radio group at Portrait and ends
    // it at the left edit. The combo box's height of 100 includes its dropped list.
    t.items = {
        {WC_BUTTONW, kPageSetupPaperGroupId, u"Paper", 7, 7, 226, 32, child | BS_GROUPBOX},
        {WC_STATICW, kPageSetupPaperLabelId, u"Si&ze:", 14, 20, 30, 9, child},
        {WC_COMBOBOXW, kPageSetupPaperId, u"", 46, 18, 180, 100,
         stop | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS},
        {WC_BUTTONW, kPageSetupOrientationGroupId, u"Orientation", 7, 44, 70, 52, child | BS_GROUPBOX},
        {WC_BUTTONW, kPageSetupPortraitId, u"P&ortrait", 14, 58, 58, 10, stop | WS_GROUP | BS_AUTORADIOBUTTON},
        {WC_BUTTONW, kPageSetupLandscapeId, u"L&andscape", 14, 76, 58, 10, child | BS_AUTORADIOBUTTON},
        {WC_BUTTONW, kPageSetupMarginsGroupId, u"Margins (millimeters)", 83, 44, 150, 52, child | BS_GROUPBOX},
        {WC_STATICW, kPageSetupLeftLabelId, u"&Left:", 90, 59, 24, 9, child},
        {WC_EDITW, kPageSetupLeftId, u"", 116, 57, 36, 12, edit | WS_GROUP},
        {WC_STATICW, kPageSetupRightLabelId, u"&Right:", 158, 59, 30, 9, child},
        {WC_EDITW, kPageSetupRightId, u"", 190, 57, 36, 12, edit},
        {WC_STATICW, kPageSetupTopLabelId, u"&Top:", 90, 77, 24, 9, child},
        {WC_EDITW, kPageSetupTopId, u"", 116, 75, 36, 12, edit},
        {WC_STATICW, kPageSetupBottomLabelId, u"&Bottom:", 158, 77, 30, 9, child},
        {WC_EDITW, kPageSetupBottomId, u"", 190, 75, 36, 12, edit},
        {WC_BUTTONW, IDOK, u"OK", 129, 102, 50, 14, stop | WS_GROUP | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 183, 102, 50, 14, stop | BS_PUSHBUTTON},
    };
    return t;
}

// The table is a member because InitModalIndirect is given its address here, while the dialog runs
// only later. Flags and hwndOwner may still be changed in m_psd until DoModal reads them.
CPageSetupDialog::CPageSetupDialog(DWORD dwFlags, CWnd* pParentWnd)
    : m_template(lummfc::PageSetupDialogTemplate())
{
    m_pParentWnd = pParentWnd;
    m_nIDTemplate = lummfc::kPageSetupDialogTemplateId;
    m_psd.lStructSize = sizeof(PAGESETUPDLGW);
    m_psd.hwndOwner = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr;
    m_psd.Flags = dwFlags;
    // A program's own table under the id wins over the one shipped here.
    if (lummfc::FindDialogTemplate(nullptr, lummfc::kPageSetupDialogTemplateId) == nullptr)
        InitModalIndirect(&m_template, pParentWnd);
}

CPageSetupDialog::~CPageSetupDialog() = default;

INT_PTR CPageSetupDialog::DoModal()
{
    // The flag is stored before the dialog opens, so IsMetric gives one answer throughout and the
    // caller can tell the unit afterwards. If a caller sets both flags, IsMetric answers inches.
    if ((m_psd.Flags & (PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS)) == 0)
        m_psd.Flags |= lummfc::IsMetricMeasurement() ? PSD_INHUNDREDTHSOFMILLIMETERS : PSD_INTHOUSANDTHSOFINCHES;
    // Lets a caller name the owner in m_psd after construction; a parent passed to the constructor
    // wins.
    if (m_pParentWnd == nullptr && m_psd.hwndOwner != nullptr)
        m_pParentWnd = CWnd::FromHandle(m_psd.hwndOwner);
    return CDialog::DoModal();
}

BOOL CPageSetupDialog::OnInitDialog()
{
    HWND dialog = GetSafeHwnd();
    const bool metric = IsMetric();
    // Without this a second DoModal would list the papers twice and keep an earlier "Custom".
    m_papers.clear();
    for (const lummfc::PaperSize& paper : lummfc::PageSetupPapers())
        m_papers.push_back({paper.name, ToUnits(paper.width, metric), ToUnits(paper.height, metric)});

    const CSize given(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y);
    size_t chosen = metric ? 0 : 1;  // A4, Letter
    // Both sides must be positive for the size to count; otherwise the default paper and the
    // present m_nOrientation stand.
    if (given.cx > 0 && given.cy > 0) {
        const auto found = std::find_if(m_papers.begin(), m_papers.end(),
                                        [&](const lummfc::PaperSize& p) { return SamePaper(p, given, metric); });
        // "Custom" is stored upright like the other papers, whichever way the caller gave it:
        // 30000 by 20000 becomes 20000 by 30000.
        if (found == m_papers.end())
            m_papers.push_back({u"Custom", std::min(given.cx, given.cy), std::max(given.cx, given.cy)});
        chosen = found != m_papers.end() ? static_cast<size_t>(found - m_papers.begin()) : m_papers.size() - 1;
        // A square paper counts as portrait.
        m_nOrientation = given.cx > given.cy ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    }
    HWND papers = ::GetDlgItem(dialog, lummfc::kPageSetupPaperId);
    // The shipped combo box has no sorting style, so its indices stay those of m_papers.
    for (const lummfc::PaperSize& paper : m_papers)
        ::SendMessageW(papers, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(paper.name.c_str()));
    ::SendMessageW(papers, CB_SETCURSEL, chosen, 0);
    CheckRadioButton(lummfc::kPageSetupPortraitId, lummfc::kPageSetupLandscapeId,
                     m_nOrientation == DMORIENT_LANDSCAPE ? lummfc::kPageSetupLandscapeId
                                                          : lummfc::kPageSetupPortraitId);

    if (!metric)
        ::SetDlgItemTextW(dialog, lummfc::kPageSetupMarginsGroupId, u"Margins (inches)");
    const RECT zero{};
    const RECT& shown = (m_psd.Flags & PSD_MARGINS) != 0      ? m_psd.rtMargin
                        : (m_psd.Flags & PSD_MINMARGINS) != 0 ? m_psd.rtMinMargin
                                                              : zero;
    const std::pair<int, LONG> margins[] = {{lummfc::kPageSetupLeftId, shown.left},
                                            {lummfc::kPageSetupTopId, shown.top},
                                            {lummfc::kPageSetupRightId, shown.right},
                                            {lummfc::kPageSetupBottomId, shown.bottom}};
    for (const auto& [id, value] : margins)
        ::SetDlgItemTextW(dialog, id, lummfc::FormatPageLength(std::max<LONG>(value, 0), metric).c_str());

    const auto enable = [dialog](std::initializer_list<int> ids, bool on) {
        for (int id : ids)
            ::EnableWindow(::GetDlgItem(dialog, id), on ? TRUE : FALSE);
    };
    // Disabling only keeps the user out: OnOK still reads these controls, so the values filled in
    // above go through the same checks.
    enable({lummfc::kPageSetupPaperLabelId, lummfc::kPageSetupPaperId}, (m_psd.Flags & PSD_DISABLEPAPER) == 0);
    enable({lummfc::kPageSetupPortraitId, lummfc::kPageSetupLandscapeId},
           (m_psd.Flags & PSD_DISABLEORIENTATION) == 0);
    enable({lummfc::kPageSetupLeftId, lummfc::kPageSetupTopId, lummfc::kPageSetupRightId,
            lummfc::kPageSetupBottomId, lummfc::kPageSetupLeftLabelId, lummfc::kPageSetupTopLabelId,
            lummfc::kPageSetupRightLabelId, lummfc::kPageSetupBottomLabelId},
           (m_psd.Flags & PSD_DISABLEMARGINS) == 0);
    return CDialog::OnInitDialog();
}

CSize CPageSetupDialog::ChosenPaper() const
{
    const LRESULT at = ::SendDlgItemMessageW(GetSafeHwnd(), lummfc::kPageSetupPaperId, CB_GETCURSEL, 0, 0);
    // With nothing selected the index is negative and the first paper is taken, or 0 by 0 while
    // the list is still empty.
    if (at < 0 || static_cast<size_t>(at) >= m_papers.size())
        return CSize(m_papers.empty() ? 0 : m_papers.front().width, m_papers.empty() ? 0 : m_papers.front().height);
    return CSize(m_papers[static_cast<size_t>(at)].width, m_papers[static_cast<size_t>(at)].height);
}

bool CPageSetupDialog::ReadMargin(int id, LONG& value)
{
    // On a text that does not parse, value is left as it was and OnOK deals with the refusal.
    const std::optional<int> parsed = lummfc::ParsePageLength(EditText(GetSafeHwnd(), id), IsMetric());
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

void CPageSetupDialog::OnOK()
{
    HWND dialog = GetSafeHwnd();
    const bool landscape = ::IsDlgButtonChecked(dialog, lummfc::kPageSetupLandscapeId) == BST_CHECKED;
    CSize paper = ChosenPaper();
    // The margins are checked against the paper as turned, and m_psd receives it that way: A4 in
    // landscape becomes 29700 by 21000.
    if (landscape)
        std::swap(paper.cx, paper.cy);

    RECT margins{};
    const RECT minimum = (m_psd.Flags & PSD_MINMARGINS) != 0 ? m_psd.rtMinMargin : RECT{};
    const std::pair<int, LONG*> edits[] = {{lummfc::kPageSetupLeftId, &margins.left},
                                           {lummfc::kPageSetupTopId, &margins.top},
                                           {lummfc::kPageSetupRightId, &margins.right},
                                           {lummfc::kPageSetupBottomId, &margins.bottom}};
    // Must keep the order of edits, as the loop pairs the two by index. With a left minimum of 500
    // in metric, an entry of "3" reads as 300 and is raised to 500.
    const LONG* floors[] = {&minimum.left, &minimum.top, &minimum.right, &minimum.bottom};
    for (size_t i = 0; i < std::size(edits); ++i) {
        const auto [id, value] = edits[i];
        if (!ReadMargin(id, *value)) {
            ::MessageBeep(MB_ICONEXCLAMATION);
            GotoDlgCtrl(GetDlgItem(id));
            return;
        }
        *value = std::max(*value, *floors[i]);
    }
    // Opposite margins must leave some of the paper to print on.
    const int failed = margins.left + margins.right >= paper.cx   ? lummfc::kPageSetupRightId
                       : margins.top + margins.bottom >= paper.cy ? lummfc::kPageSetupBottomId
                                                                  : 0;
    // Tested after the minimums are applied, since raising a margin can itself use up the paper.
    // On upright A4, left and right margins of 10500 add up to the full 21000, so the right edit
    // gets the focus. Zero is free to mean success because neither edit has that id.
    if (failed != 0) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(failed));
        return;
    }
    m_psd.rtMargin = margins;
    m_psd.ptPaperSize = POINT{paper.cx, paper.cy};
    // Makes a later DoModal on this object start from the accepted margins instead of the minimum
    // ones.
    m_psd.Flags |= PSD_MARGINS;
    m_nOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    EndDialog(IDOK);
}

CSize CPageSetupDialog::GetPaperSize() const
{
    // Until an OK is accepted this is the size the caller put in, 0 by 0 if none was.
    return CSize(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y);
}

void CPageSetupDialog::GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const
{
    if (lpRectMargins != nullptr)
        *lpRectMargins = m_psd.rtMargin;
    // Copied whether or not PSD_MINMARGINS is set; without that flag the dialog does not enforce
    // these values.
    if (lpRectMinMargins != nullptr)
        *lpRectMinMargins = m_psd.rtMinMargin;
}
