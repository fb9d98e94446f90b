// The group box's class, its keyword tables, its script surface as rows,
// its title values and style values, the hover state and the hot key.
// Painting is in Cy_GroupBoxPaint.cpp.
//
// The frame never handles the left button, so its push state stays 70;
// OnPushStateChange still applies the transitions the other display
// controls apply, for a caller that drives it.
#include "lumwidgets/Display/Cy_GroupBox.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_GroupBox, Cy_Component, 0, 1)

Cy_StyledEnumInfo g_Enum_TitleView(3, "horizontal", 0, 0, "vertical", 1, 0, "line", 2, 0);
Cy_StyledEnumInfo g_Enum_TitleAlign(12, "topleft", 0, 0, "topcenter", 16, 0, "topright", 32, 0, "bottomleft", 1, 0,
                                    "bottomcenter", 17, 0, "bottomright", 33, 0, "lefttop", 2, 0, "leftcenter", 18, 0,
                                    "leftbottom", 34, 0, "righttop", 4, 0, "rightcenter", 20, 0, "rightbottom", 36, 0);

namespace {

using namespace cy_widget_style_rows;
using namespace cy_widget_events;

constexpr uint32_t kDesignRow = 0x80;
constexpr uint32_t kDesignStyleRow = 0x88;
constexpr int32_t kEffectType = 111;
constexpr int32_t kGestureType = 116;
constexpr uint32_t kHotKeyClick = 1043;
constexpr uint32_t kHotKeyEngineCode = 80;

enum : int {
    kPseudoEnabled = 1,
    kPseudoFocused = 12,
    kPseudoPushed = 15,
    kPseudoMouseOver = 17,
};

// The exported tables' keywords as the style values read them.
const Cy_StyleEnumInfo kTitleAlignKeywords{
    {"topleft", 0x00, 0},     {"topcenter", 0x10, 0},   {"topright", 0x20, 0},    {"bottomleft", 0x01, 0},
    {"bottomcenter", 0x11, 0}, {"bottomright", 0x21, 0}, {"lefttop", 0x02, 0},     {"leftcenter", 0x12, 0},
    {"leftbottom", 0x22, 0},  {"righttop", 0x04, 0},    {"rightcenter", 0x14, 0}, {"rightbottom", 0x24, 0}};
const Cy_StyleEnumInfo kTitleViewKeywords{{"horizontal", 0, 0}, {"vertical", 1, 0}, {"line", 2, 0}};

enum StyleSlot {
    ViewSlot,
    TitleImage,
    TitleImageAlign,
    TitleImagePadding,
    TitleBackground,
    TitleGradation,
    TitlePadding,
};

}  // namespace

template <>
struct Cy_ScriptTable<Cy_GroupBox> {
    static const _MAP_OBJPROP_INFO properties[24];
    static _MAP_OBJSTATUS_INFO status[3];
    static _MAP_OBJPSEUDO_INFO pseudo[3];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_GroupBox>::properties[24] = {
    Row<&Cy_Component::get_dropformat, &Cy_Component::set_dropformat>(
        "dropformat", kDesignRow, 21, "Enum", "", kCategoryState, "DropFormat Property", 0, &g_Enum_DropFormatType),
    Row<&Cy_Component::get_showeffect, &Cy_Component::set_showeffect>(
        "showeffect", kStyleRow, kEffectType, "EffectTrigger", "", kCategoryStyle, "showEffect Property", 0),
    Row<&Cy_Component::get_hideeffect, &Cy_Component::set_hideeffect>(
        "hideeffect", kStyleRow, kEffectType, "EffectTrigger", "", kCategoryStyle, "hideEffect Property", 0),
    Row<&Cy_Component::get_text, &Cy_Component::set_text>("text", 0, 1, "", "", kCategoryText, "Text Property", 1),
    Row<&Cy_GroupBox::get_titlealign, &Cy_GroupBox::set_titlealign>(
        "titlealign", 0, 21, "Enum", "topleft", kCategoryText, "Title Align Property", 1, &g_Enum_TitleAlign),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_GroupBox, titleimage, 7, "Picture", "", "Title Image Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_GroupBox, titleimagealign, 100, "ImageTextAlign", "",
                    "Title Image Align Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_GroupBox, titleimagepadding, 100, "Padding", "",
                    "Title Image Padding Property", 0, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_GroupBox, titlebackground, 100, "Background", "", "Title Background Property",
                    2, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_GroupBox, titlegradation, 100, "Gradations", "", "Title Gradation Property",
                    1, nullptr),
    Row<&Cy_GroupBox::get_titleimgoutsize, &Cy_GroupBox::set_titleimgoutsize>(
        "titleimgoutsize", 0xa0, 0, "", "1", kCategoryText, "Title Imageout Limit Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_GroupBox, titlepadding, 100, "Padding", "", "Title Padding Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_GroupBox, titlepadding, 100, "Padding", "", "Title Padding Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_GroupBox, titleview, 21, "Enum", "horizontal", "Title View Property", 0,
                    &g_Enum_TitleView),
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>(
        "focusborder", kDesignStyleRow, 100, "LineType", "", kCategoryStyle, "FocusBorder Property", 0),
    Row<&Cy_Component::get_align, &Cy_Component::set_align>("align", kDesignStyleRow, 100, "Align", "", kCategoryStyle,
                                                            "Align Property", 0),
    Row<&Cy_Component::get_padding, &Cy_Component::set_padding>("padding", kDesignStyleRow, 100, "Padding", "",
                                                                kCategoryStyle, "Padding Property", 0),
    Row<&Cy_Component::get_bindgestureset, &Cy_Component::set_bindgestureset>(
        "bindgestureset", kDesignStyleRow, kGestureType, "", "", kCategoryBehaviour, "bindgestureset Property", 0),
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", "-9999", kCategoryState,
                                                                  "Tab Order Property", 1),
    // The drag events are the component's; the frame handles none itself.
    EventRow<&Cy_Component::ondrag, "ondrag">("ondrag( obj:Object, e:lumetra.DragEventInfo )", 0, kDesignRow,
                                              "lumetra.DragEventInfo"),
    EventRow<&Cy_Component::ondragenter, "ondragenter">("ondragenter( obj:Object, e:lumetra.DragEventInfo )", 0,
                                                        kDesignRow, "lumetra.DragEventInfo"),
    EventRow<&Cy_Component::ondragmove, "ondragmove">("ondragmove( obj:Object, e:lumetra.DragEventInfo )", 0,
                                                      kDesignRow, "lumetra.DragEventInfo"),
    EventRow<&Cy_Component::ondragleave, "ondragleave">("ondragleave( obj:Object, e:lumetra.DragEventInfo )", 0,
                                                        kDesignRow, "lumetra.DragEventInfo"),
    EventRow<&Cy_Component::ondrop, "ondrop">("ondrop( obj:Object, e:lumetra.DragEventInfo )", 0, kDesignRow,
                                              "lumetra.DragEventInfo"),
};

// Sorted by name in place on first use; the empty row is the normal state.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_GroupBox>::status[3] = {CY_STATUS_ROWS_MOUSE_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_GroupBox>::pseudo[3] = {CY_PSEUDO_ROWS_MOUSE_DISABLE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_GroupBox, Cy_Component, Cy_ScriptTable<Cy_GroupBox>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_STATUS_MAP(Cy_GroupBox, Cy_ScriptTable<Cy_GroupBox>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_GroupBox, Cy_ScriptTable<Cy_GroupBox>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_GroupBox::Cy_GroupBox()
    : m_titleAlign(new Cy_Enum(this, &kTitleAlignKeywords)), m_titleImageOutSize(new Cy_Scalar(this))
{
    if (m_titleAlign)
        (void)m_titleAlign->Load(Cy_XString("topleft"), Cy_XString());
    if (m_titleImageOutSize)
        m_titleImageOutSize->Init(-1);
}

Cy_GroupBox::~Cy_GroupBox()
{
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

void Cy_GroupBox::OnDestroy()
{
    for (Cy_StyleProperty* holder : {&titleview, &titleimage, &titleimagealign, &titleimagepadding,
                                     &titlebackground, &titlegradation, &titlepadding})
        holder->Destroy();
    m_titleAlign.Release();
    m_titleImageOutSize.Release();
    Cy_Component::OnDestroy();
}

int32_t Cy_GroupBox::OnCreateCanvas(Cy_Object* made, Cy_Object* parent)
{
    (void)Cy_Component::OnCreateCanvas(made, parent);
    return 0;
}

int32_t Cy_GroupBox::OnDestroyCanvas(Cy_Object* gone)
{
    (void)Cy_Component::OnDestroyCanvas(gone);
    return 0;
}

Cy_Canvas* Cy_GroupBox::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    Cy_Object* madeFor = owner == this ? nullptr : owner;
    // Never a tab stop: the frame takes no focus by tabbing.
    const int flags = GetCanvasCreateFlag() & ~int(CY_CANVAS_TABSTOP);
    if (CreateCanvas(owner, container, madeFor, GetRect(), 0, flags) != 0)
        return nullptr;
    return canvas.Get();
}

int Cy_GroupBox::GetAccessibleRole(int)
{
    return kRoleGrouping;
}

int Cy_GroupBox::GetNCSize(int& left, int& top, int& right, int& bottom) const
{
    left = top = right = bottom = 0;
    return 1;
}

int Cy_GroupBox::GetSkipRegion(Cy_Rect&)
{
    return 0;
}

// --- the title values ---------------------------------------------------------------------

int Cy_GroupBox::GetTitleAlign() const
{
    const int value = m_titleAlign ? m_titleAlign->GetCurValue() : -1;
    return value < 0 ? 0 : value;
}

int32_t Cy_GroupBox::get_titlealign(Cy_Variant& out)
{
    out.Set(m_titleAlign ? m_titleAlign->GetCurName() : Cy_XString());
    return 0;
}

int32_t Cy_GroupBox::set_titlealign(const Cy_Variant& value)
{
    // Checked before loading: the value's own reading of a refused keyword
    // would forget the alignment in force.
    const Cy_XString keyword = value.Deref().ToString();
    if (!m_titleAlign || kTitleAlignKeywords.Find(keyword) < 0 ||
        m_titleAlign->Load(keyword, Cy_XString()) != 0)
        return kBadTitleAlign;
    Redraw(1);
    return 0;
}

int32_t Cy_GroupBox::get_titleimgoutsize(Cy_Variant& out)
{
    out.SetObject(m_titleImageOutSize.Get(), 0);
    return 0;
}

int32_t Cy_GroupBox::set_titleimgoutsize(const Cy_Variant& value)
{
    // Kept for the design tools only: the limit plays no part in layout or
    // drawing.
    if (m_titleImageOutSize)
        (void)m_titleImageOutSize->Load(value.Deref().ToString(), Cy_XString());
    Redraw(1);
    return 0;
}

// --- style values ------------------------------------------------------------------------------

Cy_Object* Cy_GroupBox::HeldStyleValue(Cy_StyleProperty& holder, int slot)
{
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* value = nullptr;
    switch (slot) {
    // With its keywords also when made by a read, so that a keyword written
    // into it afterwards is understood.
    case ViewSlot: value = new Cy_Enum(this, &kTitleViewKeywords); break;
    case TitleImage: value = new Cy_Picture(this); break;
    case TitleImageAlign: value = new Cy_ImageTextAlign(this); break;
    case TitleImagePadding:
    case TitlePadding: value = new Cy_Padding(this); break;
    case TitleBackground: value = new Cy_BackGround(this); break;
    case TitleGradation: value = new Cy_Gradations(this); break;
    }
    return holder.InitNewObject(this, value);
}

int32_t Cy_GroupBox::GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out)
{
    out.SetObject(HeldStyleValue(holder, slot), 0);
    return 0;
}

int32_t Cy_GroupBox::SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value)
{
    CyWriteStyleValue(holder, value, [&] { return HeldStyleValue(holder, slot); });
    Redraw(1);
    return 0;
}

#define CY_DEFINE_GROUPBOX_STYLE_ACCESSORS(name, slot)                                                  \
    int32_t Cy_GroupBox::get_##name(Cy_Variant& out) { return GetStyleSlot(name, slot, out); }         \
    int32_t Cy_GroupBox::set_##name(const Cy_Variant& value) { return SetStyleSlot(name, slot, value); }
CY_DEFINE_GROUPBOX_STYLE_ACCESSORS(titleview, ViewSlot)
CY_DEFINE_GROUPBOX_STYLE_ACCESSORS(titleimage, TitleImage)
CY_DEFINE_GROUPBOX_STYLE_ACCESSORS(titleimagealign, TitleImageAlign)
CY_DEFINE_GROUPBOX_STYLE_ACCESSORS(titleimagepadding, TitleImagePadding)
CY_DEFINE_GROUPBOX_STYLE_ACCESSORS(titlebackground, TitleBackground)
CY_DEFINE_GROUPBOX_STYLE_ACCESSORS(titlegradation, TitleGradation)
CY_DEFINE_GROUPBOX_STYLE_ACCESSORS(titlepadding, TitlePadding)
#undef CY_DEFINE_GROUPBOX_STYLE_ACCESSORS

// --- states ------------------------------------------------------------------------------------

void Cy_GroupBox::Change(int16_t& current, int16_t& previous, int value)
{
    previous = current;
    current = static_cast<int16_t>(value);
}

int Cy_GroupBox::IsDisabled() const
{
    return canvas ? !IsEnabled() : enable == 0;
}

int Cy_GroupBox::PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    return mouse && CheckRegion(Cy_Point(mouse->x, mouse->y), 0) ? 1 : 0;
}

int32_t Cy_GroupBox::OnPushStateChange(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (MouseOf(record)) {
        const Cy_ObjectPtrT<Cy_GroupBox> keep(this);
        if (pushStatus == kPressed && previousPushStatus == kReleased) {
            ApplyPseudoClass(kPseudoPushed);
        } else if (pushStatus == kReleased &&
                   (previousPushStatus == kPressed || previousPushStatus == kPressedOutside)) {
            const int inside = PointInside(record);
            ApplyPseudoClass(inside ? kPseudoMouseOver : kPseudoFocused);
            if (inside)
                (void)Fire<Cy_ClickEventInfo>(*this, onclick, record);
        }
    }
    Redraw(1);
    return 0;
}

int Cy_GroupBox::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_GroupBox> keep(this);
    const int result = Cy_Component::OnMouseEnter(target, info);
    Change(hoverStatus, previousHoverStatus, kHoverInside);
    OnMouseOverStateChange(info);
    return result;
}

int Cy_GroupBox::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_GroupBox> keep(this);
    const int result = Cy_Component::OnMouseLeave(target, info);
    Change(hoverStatus, previousHoverStatus, kHoverOutside);
    OnMouseOverStateChange(info);
    return result;
}

int32_t Cy_GroupBox::OnMouseOverStateChange(void* info)
{
    if (!MouseOf(RecordOf(info))) {
        Redraw(1);
        return 0;
    }
    if (IsDisabled())
        return 0;
    if (hoverStatus == kHoverInside && previousHoverStatus == kHoverOutside)
        ApplyPseudoClass(kPseudoMouseOver);
    else if (hoverStatus == kHoverOutside)
        ApplyPseudoClass(IsFocused() ? kPseudoFocused : kPseudoEnabled);
    return 0;
}

int32_t Cy_GroupBox::OnAuxStateChange(void*)
{
    return 0;
}

int Cy_GroupBox::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    if (CanFire(*this, onclick)) {
        CY_WINMSG_MOUSE_ARG record{};
        record.size = sizeof record;
        record.code = kHotKeyEngineCode;
        record.message = kHotKeyClick;
        record.target = canvas.Get();
        record.x = -1;
        record.y = -1;
        (void)Fire<Cy_ClickEventInfo>(*this, onclick, &record);
    }
    return 1;
}
