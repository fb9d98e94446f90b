// The border page; see the header.
#include "lumide/views/style/pages/CDlgSPEBorder.h"

#include "lumide/views/style/StylePropertyRows.h"
#include "lumide/views/style/StyleValueText.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinUser.h"

#include <string>

using namespace lumide::style;

LUM_IMPLEMENT_DYNAMIC(CDlgSPEBorder, CDlgStylePage)

namespace {

constexpr ColourGroupIds kBorderColourGroup{kBorderSwatchId, kBorderColourEditId, kBorderAlphaComboId, "border",
                                            "color"};
constexpr ColourGroupIds kFocusColourGroup{kFocusSwatchId, kFocusColourEditId, kFocusAlphaComboId, "focusborder",
                                           "color"};

constexpr const char* kLineStyles[] = {"none", "solid", "double", "dotted", "dashed"};
constexpr int kBorderStyleCodes[] = {99, 100, 101, 102, 103};
constexpr int kFocusStyleCodes[] = {147, 148, 149, 150, 151};
constexpr const char* kBorderTypes[] = {"normal", "round", "roundjoin", "beveljoin"};
constexpr int kBorderTypeCodes[] = {113, 114, 115, 116};
constexpr const char* kCorners[] = {"lefttop", "righttop", "leftbottom", "rightbottom"};
constexpr int kCornerCodes[] = {119, 120, 121, 128};

constexpr const char16_t* kStyleTips[] = {u"None", u"Solid", u"Double", u"Dotted", u"Dashed"};
constexpr const char16_t* kStyleFaces[] = {u"-", u"\u2500", u"=", u"\u2508", u"\u254C"};
constexpr const char16_t* kTypeTips[] = {u"Normal", u"Round", u"RoundJoin", u"BevelJoin"};
constexpr const char16_t* kTypeFaces[] = {u"N", u"R", u"RJ", u"BJ"};
constexpr const char16_t* kCornerTips[] = {u"LeftTop", u"RightTop", u"LeftBottom", u"RightBottom"};
constexpr const char16_t* kCornerFaces[] = {u"LT", u"RT", u"LB", u"RB"};

void AddStyleRow(std::vector<DialogItemTemplate>& items, const int (&ids)[5], int widthId, short y)
{
    items.push_back(StyleLabel(u"Style :", 7, short(y + 2), 32));
    for (int i = 0; i < 5; ++i)
        items.push_back(StyleFlatButton(ids[i], kStyleFaces[i], short(42 + 18 * i), y));
    items.push_back(StyleLabel(u"Width :", 136, short(y + 2), 26));
    items.push_back(StyleEdit(widthId, 164, y, 19));
}

// Dialog 1741 (190 x 148): three sections, each a bold caption over a
// separator line.
void RegisterBorderPage()
{
    static const bool registered = [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT;
        t.fontName = u"MS Shell Dlg";
        t.pointSize = 8;
        t.cx = 190;
        t.cy = 148;
        t.items = {StyleCaption(kBorderCaptionId, u"Border", 2), StyleSeparator(kSeparatorIds[0], 12)};
        AddColourGroupItems(t.items, kBorderColourGroup, 16);
        AddStyleRow(t.items, kBorderStyleIds, kBorderWidthEditId, 32);
        t.items.push_back(StyleCaption(kBorderTypeCaptionId, u"Border Type", 50));
        t.items.push_back(StyleSeparator(kSeparatorIds[1], 60));
        t.items.push_back(StyleLabel(u"Type :", 7, 66, 32));
        for (int i = 0; i < 4; ++i)
            t.items.push_back(StyleFlatButton(kBorderTypeIds[i], kTypeFaces[i], short(42 + 18 * i), 64));
        t.items.push_back(StyleLabel(u"Round :", 7, 82, 32));
        for (int i = 0; i < 4; ++i)
            t.items.push_back(StyleFlatButton(kCornerIds[i], kCornerFaces[i], short(42 + 18 * i), 80));
        t.items.push_back(StyleLabel(u"X :", 118, 82, 12));
        t.items.push_back(StyleEdit(kRadiusXEditId, 130, 80, 19));
        t.items.push_back(StyleLabel(u"Y :", 152, 82, 12));
        t.items.push_back(StyleEdit(kRadiusYEditId, 164, 80, 19));
        t.items.push_back(StyleCaption(kFocusBorderCaptionId, u"Focus Border", 98));
        t.items.push_back(StyleSeparator(kSeparatorIds[2], 108));
        AddColourGroupItems(t.items, kFocusColourGroup, 112);
        AddStyleRow(t.items, kFocusStyleIds, kFocusWidthEditId, 128);
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kBorderPageId, t);
        return true;
    }();
    (void)registered;
}

int IndexOf(const int (&ids)[5], UINT id)
{
    for (int i = 0; i < 5; ++i)
        if (ids[i] == int(id))
            return i;
    return -1;
}

}  // namespace

CDlgSPEBorder::CDlgSPEBorder(StylePropertyRows& rows) : CDlgStylePage(kBorderPageId, rows)
{
    RegisterBorderPage();
    for (int i = 0; i < 5; ++i) {
        AddButton(kBorderStyleIds[i], kStyleTips[i]);
        AddButton(kFocusStyleIds[i], kStyleTips[i]);
    }
    for (int i = 0; i < 4; ++i) {
        AddButton(kBorderTypeIds[i], kTypeTips[i]);
        AddButton(kCornerIds[i], kCornerTips[i]);
    }
    AddColourGroup(kBorderColourGroup, false);
    AddColourGroup(kFocusColourGroup, false);
}

CDlgSPEBorder::~CDlgSPEBorder() = default;

void CDlgSPEBorder::DoDataExchange(CDataExchange* pDX)
{
    CDlgStylePage::DoDataExchange(pDX);
    DDX_Control(pDX, kBorderCaptionId, m_captions[0]);
    DDX_Control(pDX, kBorderTypeCaptionId, m_captions[1]);
    DDX_Control(pDX, kFocusBorderCaptionId, m_captions[2]);
}

BOOL CDlgSPEBorder::OnInitDialog()
{
    CDlgStylePage::OnInitDialog();
    for (CQDStaticCaption& caption : m_captions)
        caption.SetCaptionFontWeight(700);
    EnableCorners(false);
    return TRUE;
}

bool CDlgSPEBorder::OnPageCommand(UINT id, UINT code)
{
    if (code == EN_KILLFOCUS) {
        const struct {
            int id;
            const char* property;
            const char* caption;
        } edits[] = {{kBorderWidthEditId, "border", "width"},
                     {kFocusWidthEditId, "focusborder", "width"},
                     {kRadiusXEditId, "bordertype", "radiusx"},
                     {kRadiusYEditId, "bordertype", "radiusy"}};
        for (const auto& edit : edits)
            if (edit.id == int(id)) {
                (void)m_rows.SetPropValue(edit.property, edit.caption, ItemText(edit.id));
                return true;
            }
        return false;
    }
    if (code != BN_CLICKED)
        return false;
    if (const int i = IndexOf(kBorderStyleIds, id); i >= 0) {
        const auto& g = kBorderStyleIds;
        ClickChoice(g[i], kBorderStyleCodes[i], {g[0], g[1], g[2], g[3], g[4]}, "border", "style", kLineStyles[i]);
        return true;
    }
    if (const int i = IndexOf(kFocusStyleIds, id); i >= 0) {
        const auto& g = kFocusStyleIds;
        ClickChoice(g[i], kFocusStyleCodes[i], {g[0], g[1], g[2], g[3], g[4]}, "focusborder", "style",
                    kLineStyles[i]);
        return true;
    }
    for (int i = 0; i < 4; ++i) {
        if (kBorderTypeIds[i] == int(id)) {
            const bool wasSet = m_rows.GetStyleItemState(kBorderTypeCodes[i]) == kStateSet;
            const auto& g = kBorderTypeIds;
            ClickChoice(g[i], kBorderTypeCodes[i], {g[0], g[1], g[2], g[3]}, "bordertype", "type", kBorderTypes[i]);
            EnableCorners(g[i] == kRoundButtonId && !wasSet);
            return true;
        }
        if (kCornerIds[i] == int(id)) {
            const bool on = m_rows.GetStyleItemState(kCornerCodes[i]) == kStateSet;
            CheckButton(kCornerIds[i], !on);
            (void)m_rows.SetPropValue("bordertype", kCorners[i], on ? "false" : "true");
            return true;
        }
    }
    return false;
}

void CDlgSPEBorder::EnableCorners(bool enable)
{
    EnableItems({kCornerIds[0], kCornerIds[1], kCornerIds[2], kCornerIds[3], kRadiusXEditId, kRadiusYEditId},
                enable && m_bTypeEnabled);
}

void CDlgSPEBorder::ResetBorder()
{
    ResetColourGroup(kBorderSwatchId);
    for (int id : kBorderStyleIds)
        CheckButton(id, false);
    SetItemText(kBorderWidthEditId, "");
}

// The radius edits keep their text.
void CDlgSPEBorder::ResetBorderType()
{
    for (int i = 0; i < 4; ++i) {
        CheckButton(kBorderTypeIds[i], false);
        CheckButton(kCornerIds[i], false);
    }
    EnableCorners(false);
}

void CDlgSPEBorder::ResetFocusBorder()
{
    ResetColourGroup(kFocusSwatchId);
    for (int id : kFocusStyleIds)
        CheckButton(id, false);
    SetItemText(kFocusWidthEditId, "");
}

void CDlgSPEBorder::EnableBorder(bool enable)
{
    EnableColourGroup(kBorderSwatchId, enable);
    EnableColourGroup(kFocusSwatchId, enable);
    for (int i = 0; i < 5; ++i)
        EnableItems({kBorderStyleIds[i], kFocusStyleIds[i]}, enable);
    EnableItems({kBorderWidthEditId, kFocusWidthEditId}, enable);
}

// The type buttons follow the part; the corner controls follow it and the
// chosen type.
void CDlgSPEBorder::EnableBorderType(bool enable)
{
    m_bTypeEnabled = enable;
    EnableItems({kBorderTypeIds[0], kBorderTypeIds[1], kBorderTypeIds[2], kBorderTypeIds[3]}, enable);
    EnableCorners(enable && IsButtonChecked(kRoundButtonId));
}

void CDlgSPEBorder::LoadLine(Cy_PropertyValue_Interface& value, int swatchId, const int (&styleIds)[5], int widthId)
{
    auto* line = dynamic_cast<Cy_LineType*>(&value);
    if (line == nullptr || line->ChkDefault() != 0)
        return;
    if (line->GetColor() != nullptr)
        LoadColourGroup(swatchId, *line->GetColor());
    if (line->GetWidth() != nullptr && line->GetWidth()->ChkDefault() == 0)
        SetItemText(widthId, std::to_string(line->GetWidth()->GetValue().Deref().ToInt32()));
    const std::string style = EnumValueName(line->GetStyle());
    for (int i = 0; i < 5; ++i)
        CheckButton(styleIds[i], style == kLineStyles[i]);
}

void CDlgSPEBorder::LoadBorder(Cy_PropertyValue_Interface& value)
{
    LoadLine(value, kBorderSwatchId, kBorderStyleIds, kBorderWidthEditId);
}

void CDlgSPEBorder::LoadFocusBorder(Cy_PropertyValue_Interface& value)
{
    LoadLine(value, kFocusSwatchId, kFocusStyleIds, kFocusWidthEditId);
}

void CDlgSPEBorder::LoadBorderType(Cy_PropertyValue_Interface& value)
{
    auto* type = dynamic_cast<Cy_BorderType*>(&value);
    if (type == nullptr || type->ChkDefault() != 0)
        return;
    const std::string name = EnumValueName(type->GetType());
    for (int i = 0; i < 4; ++i)
        CheckButton(kBorderTypeIds[i], name == kBorderTypes[i]);
    if (name != "round") {
        SetItemText(kRadiusXEditId, "");
        SetItemText(kRadiusYEditId, "");
        EnableCorners(false);
        return;
    }
    EnableCorners(true);
    const auto radius = [](const Cy_Scalar* scalar) {
        return scalar != nullptr && scalar->ChkDefault() == 0 ? std::to_string(scalar->GetValue().Deref().ToInt32())
                                                              : std::string("0");
    };
    SetItemText(kRadiusXEditId, radius(type->GetRadiusX()));
    SetItemText(kRadiusYEditId, radius(type->GetRadiusY()));
    for (int i = 0; i < 4; ++i) {
        const Cy_Boolean* corner = type->GetCorner(i);
        CheckButton(kCornerIds[i], corner != nullptr && corner->ChkDefault() == 0 &&
                                       corner->GetValue().Deref().ToBoolean() != 0);
    }
}
