// The Font and Color page (CDlgOptionsFont.h).
#include "lumide/options/pages/dialogs/CDlgOptionsFont.h"

#include "lumide/resources/OptionsResources.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <iterator>

using namespace lumide;
using optpages::OptFontPage;

namespace {

// The colours the two colour lists offer besides the item's own.
constexpr uint32_t kPalette[] = {0x000000, 0xffffff, 0x808080, 0x0000ff, 0x008000,
                                 0xff0000, 0x800080, 0x008080, 0x000080};

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgOptionsFont, CDlgOptionsPage)
// The two buttons first: their ids lie inside the checks' range.
LUM_ON_BN_CLICKED(kIdOptSetGeneral, OnSetGeneral)
LUM_ON_BN_CLICKED(kIdOptSetDefault, OnSetDefault)
LUM_ON_CONTROL(LBN_SELCHANGE, kIdOptFontItems, OnItemChange)
LUM_ON_CONTROL_RANGE(CBN_SELCHANGE, kIdOptFontFace, kIdOptFontStyle, OnComboChange)
LUM_ON_CONTROL_RANGE(BN_CLICKED, kIdOptStrikeOut, kIdOptKeepTabs, OnCheck)
LUM_ON_CONTROL_RANGE(BN_CLICKED, kIdOptIndentGuide, kIdOptAutoIndent, OnCheck)
LUM_ON_CONTROL_RANGE(EN_CHANGE, kIdOptTabSize, kIdOptIndentSize, OnSizeEdit)
LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgOptionsFont::CDlgOptionsFont(OptFontPage& model) : CDlgOptionsPage(kIdOptFontPage, model), m_page(model) {}

void CDlgOptionsFont::ShowModel()
{
    LOGFONTW label{};
    label.lfHeight = -11;
    label.lfWeight = 700;
    constexpr char16_t kFace[] = u"MS Shell Dlg";
    std::copy(std::begin(kFace), std::end(kFace), label.lfFaceName);
    if (m_labelFont.GetSafeHandle() == nullptr && m_labelFont.CreateFontIndirect(&label))
        for (int id = kIdOptFontFirstLabel; id <= kIdOptFontLastLabel; ++id)
            (void)SendDlgItemMessage(id, WM_SETFONT, WPARAM(m_labelFont.GetSafeHandle()), TRUE);
    (void)SendDlgItemMessage(kIdOptFontItems, LB_RESETCONTENT, 0, 0);
    (void)SendDlgItemMessage(kIdOptFontItems, LB_SETITEMHEIGHT, 0, 15);
    for (const std::string& caption : m_page.captions)
        (void)SendDlgItemMessage(kIdOptFontItems, LB_ADDSTRING, 0, LPARAM(CString(caption.c_str()).GetString()));
    ShowPosition();
}

void CDlgOptionsFont::FillCombo(int id, const std::vector<std::string>& texts, int selected)
{
    (void)SendDlgItemMessage(id, CB_RESETCONTENT, 0, 0);
    for (const std::string& text : texts)
        (void)SendDlgItemMessage(id, CB_ADDSTRING, 0, LPARAM(CString(text.c_str()).GetString()));
    (void)SendDlgItemMessage(id, CB_SETCURSEL, WPARAM(selected), 0);
}

void CDlgOptionsFont::FillColourCombo(int id, uint32_t current)
{
    std::vector<uint32_t> colours(std::begin(kPalette), std::end(kPalette));
    if (std::find(colours.begin(), colours.end(), current) == colours.end())
        colours.push_back(current);
    std::vector<std::string> texts;
    for (uint32_t colour : colours)
        texts.push_back(OptFontPage::ColourText(colour));
    const auto at = std::find(colours.begin(), colours.end(), current) - colours.begin();
    FillCombo(id, texts, int(at));
    for (size_t i = 0; i < colours.size(); ++i)
        (void)SendDlgItemMessage(id, CB_SETITEMDATA, WPARAM(i), LPARAM(colours[i]));
}

void CDlgOptionsFont::ShowPosition()
{
    const bool filling = m_filling;
    m_filling = true;
    (void)SendDlgItemMessage(kIdOptFontItems, LB_SETCURSEL, WPARAM(m_page.position), 0);
    FillCombo(kIdOptFontFace, m_page.faces, m_page.face);
    std::vector<std::string> scripts;
    for (const optpages::FontScript& script : m_page.scripts)
        scripts.push_back(script.name);
    FillCombo(kIdOptFontScript, scripts, m_page.script);
    FillCombo(kIdOptFontStyle, OptFontPage::StyleNames(), m_page.style);
    std::vector<std::string> sizes;
    for (const optpages::FontSizeEntry& size : m_page.sizes)
        sizes.push_back(size.text);
    FillCombo(kIdOptFontSize, sizes, m_page.size);
    FillColourCombo(kIdOptForeColour, m_page.foreColour);
    FillColourCombo(kIdOptBackColour, m_page.backColour);
    Check(kIdOptStrikeOut, m_page.strikeOut);
    Check(kIdOptUnderline, m_page.underline);
    SetText(kIdOptTabSize, m_page.tabSize);
    SetText(kIdOptIndentSize, m_page.indentSize);
    Check(kIdOptKeepTabs, m_page.keepTabs);
    Check(kIdOptInsertSpaces, !m_page.keepTabs);
    Check(kIdOptIndentGuide, m_page.indentGuide);
    Check(kIdOptAutoIndent, m_page.autoIndent);
    for (int id : {kIdOptTabSize, kIdOptIndentSize, kIdOptInsertSpaces, kIdOptKeepTabs, kIdOptIndentGuide,
                   kIdOptAutoIndent})
        Enable(id, m_page.indentationEnabled);
    for (int id : {kIdOptFontFace, kIdOptFontSize, kIdOptFontScript})
        Enable(id, m_page.faceSizeScriptEnabled);
    // No chooser behind the two "..." buttons: the lists hold the colours.
    Enable(kIdOptForeColourMore, false);
    Enable(kIdOptBackColourMore, false);
    ShowPreview();
    m_filling = filling;
}

void CDlgOptionsFont::ShowPreview()
{
    const optpages::FontPreview& preview = m_page.preview;
    LOGFONTW record{};
    record.lfHeight = preview.height;
    record.lfWeight = preview.weight;
    record.lfItalic = preview.italic ? 1 : 0;
    record.lfUnderline = preview.underline ? 1 : 0;
    record.lfStrikeOut = preview.strikeOut ? 1 : 0;
    record.lfCharSet = BYTE(preview.charset);
    const CString face(preview.face.c_str());
    std::copy_n(face.GetString(), std::min<size_t>(size_t(face.GetLength()), 31), record.lfFaceName);
    if (m_previewFont.GetSafeHandle() != nullptr)
        m_previewFont.DeleteObject();
    if (m_previewFont.CreateFontIndirect(&record))
        (void)SendDlgItemMessage(kIdOptFontPreview, WM_SETFONT, WPARAM(m_previewFont.GetSafeHandle()), TRUE);
    if (m_previewBack.GetSafeHandle() != nullptr)
        m_previewBack.DeleteObject();
    (void)m_previewBack.CreateSolidBrush(COLORREF(preview.backColour));
    if (CWnd* sample = GetDlgItem(kIdOptFontPreview))
        sample->Invalidate();
}

HBRUSH CDlgOptionsFont::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == kIdOptFontPreview && m_previewBack.GetSafeHandle() != nullptr) {
        pDC->SetTextColor(COLORREF(m_page.preview.textColour));
        pDC->SetBkColor(COLORREF(m_page.preview.backColour));
        return m_previewBack;
    }
    return CDlgOptionsPage::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CDlgOptionsFont::OnItemChange()
{
    if (m_filling)
        return;
    m_page.SelectPosition(int(SendDlgItemMessage(kIdOptFontItems, LB_GETCURSEL, 0, 0)));
    ShowPosition();
}

void CDlgOptionsFont::OnComboChange(UINT id)
{
    if (m_filling)
        return;
    const int selected = int(SendDlgItemMessage(int(id), CB_GETCURSEL, 0, 0));
    if (selected < 0)
        return;
    switch (int(id)) {
    case kIdOptFontFace:
        if (size_t(selected) < m_page.faces.size())
            m_page.ChooseFace(m_page.faces[size_t(selected)]);
        break;
    case kIdOptFontSize:
        m_page.ChooseSize(selected);
        break;
    case kIdOptForeColour:
        m_page.ChooseForeColour(uint32_t(SendDlgItemMessage(int(id), CB_GETITEMDATA, WPARAM(selected), 0)));
        break;
    case kIdOptBackColour:
        m_page.ChooseBackColour(uint32_t(SendDlgItemMessage(int(id), CB_GETITEMDATA, WPARAM(selected), 0)));
        break;
    case kIdOptFontScript:
        m_page.ChooseScript(selected);
        break;
    case kIdOptFontStyle:
        m_page.ChooseStyle(selected);
        break;
    default:
        return;
    }
    ShowPosition();
}

void CDlgOptionsFont::OnCheck(UINT id)
{
    if (m_filling)
        return;
    switch (int(id)) {
    case kIdOptStrikeOut:
        m_page.SetStrikeOut(Checked(kIdOptStrikeOut));
        break;
    case kIdOptUnderline:
        m_page.SetUnderline(Checked(kIdOptUnderline));
        break;
    case kIdOptInsertSpaces:
    case kIdOptKeepTabs:
        m_page.SetKeepTabs(Checked(kIdOptKeepTabs));
        break;
    case kIdOptIndentGuide:
        m_page.SetIndentGuide(Checked(kIdOptIndentGuide));
        break;
    case kIdOptAutoIndent:
        m_page.SetAutoIndent(Checked(kIdOptAutoIndent));
        break;
    default:
        return;
    }
    ShowPosition();
}

void CDlgOptionsFont::OnSizeEdit(UINT id)
{
    if (m_filling)
        return;
    if (int(id) == kIdOptTabSize)
        m_page.TypeTabSize(Text(kIdOptTabSize));
    else
        m_page.TypeIndentSize(Text(kIdOptIndentSize));
}

void CDlgOptionsFont::OnSetGeneral()
{
    m_page.SetGeneral();
    ShowPosition();
}

void CDlgOptionsFont::OnSetDefault()
{
    m_page.SetDefault();
    ShowPosition();
}
