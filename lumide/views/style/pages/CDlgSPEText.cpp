// The text page; see the header.
#include "lumide/views/style/pages/CDlgSPEText.h"

#include "lumide/views/style/StylePropertyRows.h"
#include "lumide/views/style/StyleValueText.h"

#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumbase/value/Cy_Variant.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cctype>
#include <string>

using namespace lumide::style;

LUM_IMPLEMENT_DYNAMIC(CDlgSPEText, CDlgStylePage)

namespace {

struct TypeButton {
    int id;
    int code;
    const char* keyword;
    int flag;
};
constexpr TypeButton kTypeButtons[] = {
    {kBoldButtonId, 3, "bold", 1},           {kItalicButtonId, 4, "italic", 2},
    {kStrikeoutButtonId, 5, "strikeout", 4}, {kUnderlineButtonId, 6, "underline", 8},
    {kAntialiasButtonId, 7, "antialias", 16},
};

struct AlignButton {
    int id;
    int code;
    const char* caption;
    const char* keyword;
    int value;  // the loaded value that checks it
};
constexpr AlignButton kVAlignButtons[] = {
    {kTopButtonId, 36, "valign", "top", 0},
    {kMiddleButtonId, 37, "valign", "middle", 1},
    {kBottomButtonId, 38, "valign", "bottom", 2},
};
constexpr AlignButton kHAlignButtons[] = {
    {kLeftButtonId, 33, "halign", "left", 0},
    {kCenterButtonId, 34, "halign", "center", 4},
    {kRightButtonId, 35, "halign", "right", 8},
};

constexpr ColourGroupIds kTextColourGroup{kTextSwatchId, kTextColourEditId, kTextAlphaComboId, "color", ""};

constexpr const char16_t* kSizes[] = {u"8",  u"9",  u"10", u"11", u"12", u"14", u"16", u"18",
                                      u"20", u"22", u"24", u"26", u"28", u"36", u"48", u"72"};

// Dialog 1740 (190 x 76): font face and size with the five type buttons,
// the colour group, then the vertical and horizontal alignment.
void RegisterTextPage()
{
    static const bool registered = [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT;
        t.fontName = u"MS Shell Dlg";
        t.pointSize = 8;
        t.cx = 190;
        t.cy = 76;
        t.items = {
            StyleLabel(u"Font :", 7, 6, 32),
            DialogItemTemplate{u"ComboBox", kFaceComboId, u"", 42, 4, 141, 120,
                               WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0},
            StyleLabel(u"Size :", 7, 23, 32),
            DialogItemTemplate{u"ComboBox", kSizeComboId, u"", 42, 21, 36, 120,
                               WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 0},
            StyleFlatButton(kBoldButtonId, u"B", 84, 21),
            StyleFlatButton(kItalicButtonId, u"I", 104, 21),
            StyleFlatButton(kUnderlineButtonId, u"U", 124, 21),
            StyleFlatButton(kStrikeoutButtonId, u"S", 144, 21),
            StyleFlatButton(kAntialiasButtonId, u"Aa", 164, 21),
        };
        AddColourGroupItems(t.items, kTextColourGroup, 39);
        for (const DialogItemTemplate& item :
             {StyleLabel(u"VAlign :", 7, 59, 32), StyleFlatButton(kTopButtonId, u"T", 42, 57),
              StyleFlatButton(kMiddleButtonId, u"M", 60, 57), StyleFlatButton(kBottomButtonId, u"B", 78, 57),
              StyleLabel(u"HAlign :", 104, 59, 30), StyleFlatButton(kLeftButtonId, u"L", 130, 57),
              StyleFlatButton(kCenterButtonId, u"C", 148, 57), StyleFlatButton(kRightButtonId, u"R", 166, 57)})
            t.items.push_back(item);
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kTextPageId, t);
        return true;
    }();
    (void)registered;
}

std::string LowerTypeText(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string TypeText(const Cy_XString& text) { return text.GetString() != nullptr ? text.GetString() : ""; }

// The entry beginning with the text (case ignored); -1 for none.
int FindPrefixRow(CWnd* combo, const CString& text)
{
    if (combo == nullptr || text.IsEmpty())
        return -1;
    return int(::SendMessageW(combo->GetSafeHwnd(), CB_FINDSTRING, WPARAM(-1),
                              reinterpret_cast<LPARAM>(text.GetString())));
}

}  // namespace

CDlgSPEText::CDlgSPEText(StylePropertyRows& rows) : CDlgStylePage(kTextPageId, rows)
{
    RegisterTextPage();
    AddButton(kBoldButtonId, u"Bold");
    AddButton(kItalicButtonId, u"Italic");
    AddButton(kUnderlineButtonId, u"Underline");
    AddButton(kStrikeoutButtonId, u"Strikeout");
    AddButton(kAntialiasButtonId, u"Antialias");
    AddButton(kTopButtonId, u"Top");
    AddButton(kMiddleButtonId, u"Middle");
    AddButton(kBottomButtonId, u"Bottom");
    AddButton(kLeftButtonId, u"Left");
    AddButton(kCenterButtonId, u"Center");
    AddButton(kRightButtonId, u"Right");
    AddColourGroup(kTextColourGroup, true);
}

CDlgSPEText::~CDlgSPEText() = default;

void CDlgSPEText::DoDataExchange(CDataExchange* pDX)
{
    CDlgStylePage::DoDataExchange(pDX);
    DDX_Control(pDX, kFaceComboId, m_faceCombo);
}

BOOL CDlgSPEText::OnInitDialog()
{
    CDlgStylePage::OnInitDialog();
    m_faceCombo.InitControl(nullptr, 285);
    if (CWnd* sizes = GetDlgItem(kSizeComboId))
        for (const char16_t* size : kSizes)
            ::SendMessageW(sizes->GetSafeHwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(size));
    return TRUE;
}

bool CDlgSPEText::OnPageCommand(UINT id, UINT code)
{
    if (id == UINT(kFaceComboId)) {
        if (code == CBN_SELCHANGE && !m_bChoosingFace) {
            const int row = m_faceCombo.GetCurSel();
            if (row >= 0)
                (void)m_rows.SetPropValue("font", "face", m_faceCombo.GetLBText(row).ToUtf8());
        } else if (code == CBN_EDITCHANGE && !m_bChoosingFace) {
            OnFaceTyped();
        }
        return true;
    }
    if (id == UINT(kSizeComboId)) {
        if (code == CBN_SELCHANGE) {
            const HWND sizes = GetDlgItem(kSizeComboId)->GetSafeHwnd();
            const int row = int(::SendMessageW(sizes, CB_GETCURSEL, 0, 0));
            if (row >= 0)
                (void)m_rows.SetPropValue("font", "size", ComboRowText(sizes, row));
        }
        return true;
    }
    if (code != BN_CLICKED)
        return false;
    for (const TypeButton& button : kTypeButtons)
        if (int(id) == button.id) {
            OnTypeClicked(button.id);
            return true;
        }
    for (const auto* group : {&kVAlignButtons, &kHAlignButtons})
        for (const AlignButton& button : *group)
            if (int(id) == button.id) {
                ClickChoice(button.id, button.code, {(*group)[0].id, (*group)[1].id, (*group)[2].id}, "align",
                            button.caption, button.keyword);
                return true;
            }
    return false;
}

// A typed face is written as typed once a listed face begins with it;
// that face shows selected.
void CDlgSPEText::OnFaceTyped()
{
    CString typed;
    m_faceCombo.GetWindowText(typed);
    const int row = FindPrefixRow(&m_faceCombo, typed);
    if (row < 0)
        return;
    m_bChoosingFace = true;
    m_faceCombo.SetCurSel(row);
    m_bChoosingFace = false;
    (void)m_rows.SetPropValue("font", "face", typed.ToUtf8());
}

void CDlgSPEText::OnTypeClicked(int buttonId)
{
    const TypeButton* button = nullptr;
    for (const TypeButton& b : kTypeButtons)
        if (b.id == buttonId)
            button = &b;
    if (button == nullptr)
        return;
    CheckButton(buttonId, m_rows.GetStyleItemState(button->code) != kStateSet);
    const std::string current = m_rows.GetPropValue("font", "type");
    (void)m_rows.SetPropValue("font", "type", ToggleFontTypeKeyword(current, button->keyword));
}

void CDlgSPEText::ResetColor() { ResetColourGroup(kTextSwatchId); }

void CDlgSPEText::ResetFont()
{
    if (m_faceCombo.GetSafeHwnd()) {
        m_faceCombo.SetCurSel(-1);
        m_faceCombo.SetWindowText(u"");
    }
    if (CWnd* sizes = GetSafeHwnd() ? GetDlgItem(kSizeComboId) : nullptr) {
        ::SendMessageW(sizes->GetSafeHwnd(), CB_SETCURSEL, WPARAM(-1), 0);
        sizes->SetWindowText(u"");
    }
    for (const TypeButton& button : kTypeButtons)
        CheckButton(button.id, false);
}

void CDlgSPEText::ResetAlign()
{
    for (const auto* group : {&kVAlignButtons, &kHAlignButtons})
        for (const AlignButton& button : *group)
            CheckButton(button.id, false);
}

void CDlgSPEText::EnableColor(bool enable) { EnableColourGroup(kTextSwatchId, enable); }

void CDlgSPEText::EnableFont(bool enable)
{
    EnableItems({kFaceComboId, kSizeComboId, kBoldButtonId, kItalicButtonId, kUnderlineButtonId, kStrikeoutButtonId,
                 kAntialiasButtonId},
                enable);
}

void CDlgSPEText::EnableAlign(bool enable)
{
    EnableItems({kTopButtonId, kMiddleButtonId, kBottomButtonId, kLeftButtonId, kCenterButtonId, kRightButtonId},
                enable);
}

void CDlgSPEText::LoadColor(Cy_PropertyValue_Interface& value)
{
    if (auto* colour = dynamic_cast<Cy_Color*>(&value))
        LoadColourGroup(kTextSwatchId, *colour);
}

void CDlgSPEText::LoadFont(Cy_PropertyValue_Interface& value)
{
    auto* font = dynamic_cast<Cy_Font*>(&value);
    if (font == nullptr || font->ChkDefault() != 0)
        return;
    if (font->GetFace() != nullptr) {
        const int row = FindPrefixRow(&m_faceCombo, CString::FromUtf8(TypeText(font->GetFace()->GetText()).c_str()));
        if (row >= 0)
            m_faceCombo.SetCurSel(row);
    }
    if (font->GetFontSize() != nullptr && font->GetFontSize()->ChkDefault() == 0) {
        CWnd* sizes = GetDlgItem(kSizeComboId);
        const std::string size = std::to_string(font->GetFontSize()->GetValue().Deref().ToInt32());
        const int row = FindPrefixRow(sizes, CString::FromUtf8(size.c_str()));
        if (row >= 0)
            ::SendMessageW(sizes->GetSafeHwnd(), CB_SETCURSEL, WPARAM(row), 0);
    }
    const std::string type = font->GetType() != nullptr ? LowerTypeText(TypeText(font->GetType()->GetText())) : "";
    const int bits = font->GetStyleBits() | font->GetRenderBits();
    for (const TypeButton& button : kTypeButtons)
        CheckButton(button.id, (bits & button.flag) != 0 && type.find(button.keyword) != std::string::npos);
}

void CDlgSPEText::LoadAlign(Cy_PropertyValue_Interface& value)
{
    auto* align = dynamic_cast<Cy_Align*>(&value);
    if (align == nullptr || align->ChkDefault() != 0)
        return;
    const int h = align->GetHAlign(-1), v = align->GetVAlign(-1);
    for (const AlignButton& button : kHAlignButtons)
        CheckButton(button.id, h == button.value);
    for (const AlignButton& button : kVAlignButtons)
        CheckButton(button.id, v == button.value);
}
