// The button's class, its script surface as rows, its own style values,
// the select status, the default and escape slots of its form and the
// plain properties (firedblclicktype, wordwrap, imgoutsize). Input and
// the state machines are in Cy_ButtonInput.cpp, painting in
// Cy_ButtonPaint.cpp.
#include "lumwidgets/Button/Cy_Button.h"

#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <iterator>

CY_IMPLEMENT_WIDGET_CLASS(Cy_Button, Cy_Component, 0, 1)

// Which double-clicks reach the button; the value goes to the canvas in
// bits 24 to 27 (bit 24: a left double-click arrives as a press, bit 25 a
// right one). The flag marks the two that keep one kind.
Cy_EnumInfo g_Enum_DblClkType(4, "none", 3, 0, "lbutton", 2, 1, "rbutton", 1, 1, "default", 0, 0);

namespace {

// Accessibility events and states the button reports.
constexpr uint32_t kEventStateChange = 0x800A;
constexpr uint32_t kEventNameChange = 0x800C;
constexpr int kStatePressed = 0x8;
constexpr int kStateDefault = 0x100;

enum StyleSlot { Image, ImageAlign, ImagePadding, PushedDrawOffset, BackgroundImageMode };

using namespace cy_widget_style_rows;

}  // namespace

// Style accessors are virtual: the rows reach them through the class's
// table, so a subclass that overrides the pair changes the row.
template <>
struct Cy_ScriptTable<Cy_Button> {
    static const _MAP_OBJPROP_INFO properties[27];
    static const _MAP_OBJMETHOD_INFO methods[8];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[6];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Button>::properties[27] = {
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", "-9999", kCategoryState,
                                                                  "TabOrder Property", 1),
    Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, 2, "", "true", kCategoryState,
                                                                "TabStop Property", 1),
    Row<&Cy_Component::get_text, &Cy_Button::set_text>("text", 0, 28, "", "", kCategoryText, "Text Property", 1),
    Row<&Cy_Component::get_expr, &Cy_Component::set_expr>("expr", 0, 1, "Expr", "", kCategoryText, "Expr Property", 1),
    Row<&Cy_Component::get_displaytext>("displaytext", 0x60, 28, "", "", kCategoryText, "DisplayText Property", 1),
    Row<&Cy_Component::get_clickeffect, &Cy_Component::set_clickeffect>("clickeffect", kStyleRow, 111, "EffectTrigger",
                                                                        "", kCategoryStyle, "clickEffect Property", 0),
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>("focusborder", kStyleRow, 100, "LineType", "",
                                                                        kCategoryStyle, "FocusBorder Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Button, image, 7, "Picture", "", "image Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Button, imagealign, 100, "ImageTextAlign", "", "imagealign Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Button, imagepadding, 100, "Padding", "", "imagepadding Property", 0,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Button, pusheddrawoffset, 41, "Scalar2", "0 0", "pusheddrawoffset Property",
                    0, &g_Unit_Point),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Button, backgroundimagemode, 21, "Enum", "single",
                    "backgroundImageMode Property", 0, &g_Enum_BackgroundImageMode),
    Row<&Cy_Button::get_imgoutsize, &Cy_Button::set_imgoutsize>("imgoutsize", 0xA0, 0, "", "1", kCategoryText,
                                                                "imageout limit Property", 0),
    Row<&Cy_Button::get_wordwrap, &Cy_Button::set_wordwrap>("wordwrap", 0x2000, 21, "", "none", kCategoryText,
                                                            "WordWrap Property", 1, &g_Enum_WordWrapType),
    Row<&Cy_Button::get_defaultbutton, &Cy_Button::set_defaultbutton>("defaultbutton", 0, 2, "", "false",
                                                                      kCategoryState, "defaultbutton Property", 1),
    Row<&Cy_Button::get_escapebutton, &Cy_Button::set_escapebutton>("escapebutton", 0, 2, "", "false", kCategoryState,
                                                                    "escapebutton Property", 1),
    Row<&Cy_Button::get_firedblclicktype, &Cy_Button::set_firedblclicktype>(
        "firedblclicktype", 0x1, 21, "", "default", kCategoryState, "firedblclicktype Property", 0,
        &g_Enum_DblClkType),
    EventRow<&Cy_Component::ondblclick, "ondblclick">("ondblclick( obj:Object, e:lumetra.MouseEventInfo )"),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
    EventRow<&Cy_Component::onclick, "onclick">("onclick( obj:Object, e:lumetra.ClickEventInfo )"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onlbuttondown, "onlbuttondown">("onlbuttondown(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onlbuttonup, "onlbuttonup">("onlbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Button>::methods[8] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottom])", 1, 0, 1, 0),
    CyMethodRow<&Cy_Component::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 1, 0),
    CyMethodRow<&Cy_Component::method_redraw>("redraw", "redraw()", 0, 0, 0, 0),
    CyMethodRow<&Cy_Button::method_click>("click", "click()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Button::method_setSelectStatus>("setSelectStatus", "setSelectStatus(bSelect)", 1, 1, 1, 0),
    CyMethodRow<&Cy_Button::method_toggleSelectStatus>("toggleSelectStatus", "toggleSelectStatus()", 1, 0, 1, 0),
    CyMethodRow<&Cy_Button::method_getSelectStatus>("getSelectStatus", "getSelectStatus()", 1, 0, 1, 0),
};

// Sorted by name in place on first use; the empty row is the normal state.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Button>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Button>::pseudo[6] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_PUSH_SELECT_DISABLE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Button, Cy_Component, Cy_ScriptTable<Cy_Button>::properties,
                         Cy_ScriptTable<Cy_Button>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Button, Cy_ScriptTable<Cy_Button>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Button, Cy_ScriptTable<Cy_Button>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_Button::Cy_Button() : Cy_ButtonBase(Cy_ButtonRules{}) {}

Cy_Button::~Cy_Button()
{
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

void Cy_Button::LeaveSlots()
{
    // Every form that could hold the button lets it go: the one the slots
    // are taken in, its base form and its parent form, so that Enter never
    // clicks a button that is gone or has left the form.
    Cy_Object* candidates[] = {SlotForm(), GetBaseForm(), GetParentForm()};
    for (Cy_Object* object : candidates) {
        if (!object || !object->IsInstanceOf(Cy_FormBase::_TypeCode()))
            continue;
        auto* form = static_cast<Cy_FormBase*>(object);
        if (form->GetDefaultButton() == this)
            form->SetDefaultButton(nullptr);
        if (form->GetEscapeButton() == this)
            form->SetEscapeButton(nullptr);
    }
}

void Cy_Button::SetParentObject(const Cy_Object* parent)
{
    if (parent != GetParentObject())
        LeaveSlots();
    Cy_Component::SetParentObject(parent);
}

void Cy_Button::OnDestroy()
{
    LeaveSlots();
    for (Cy_StyleProperty* holder : {&image, &imagealign, &imagepadding, &pusheddrawoffset, &backgroundimagemode})
        holder->Destroy();
    Cy_Component::OnDestroy();
}

int32_t Cy_Button::OnCreated()
{
    if (!IsControl())
        ApplyDblClickType();
    // A flag set before the button had a form (a button a script made and
    // then placed) takes its slot now.
    if (defaultButton)
        TakeSlot(0, 1);
    if (escapeButton)
        TakeSlot(1, 1);
    return Cy_Component::OnCreated();
}

// --- accessibility -----------------------------------------------------------------------------

int Cy_Button::GetAccessibleRole(int)
{
    return kRolePushButton;
}

int Cy_Button::WasReleasedFromPress() const
{
    auto released = [](int16_t previous, int16_t current) {
        return current == kReleased && (previous == kPressed || previous == kPressedOutside);
    };
    return released(previousPushStatus, pushStatus) || released(previousKeyPushStatus, keyPushStatus) ? 1 : 0;
}

int Cy_Button::GetAccessibleState(int child)
{
    int state = Cy_Component::GetAccessibleState(child);
    if (defaultButton)
        state |= kStateDefault;
    if (WasReleasedFromPress())
        state |= kStatePressed;
    return state;
}

int Cy_Button::AccessibleDoDefaultAction(int)
{
    PerformClick(nullptr);
    return 0;
}

// --- style values ------------------------------------------------------------------------------

Cy_PropertyValue_Interface* Cy_Button::MakeStyleValue(int slot)
{
    switch (slot) {
    case Image: return new Cy_Picture(this);
    case ImageAlign: return new Cy_ImageTextAlign(this);
    case ImagePadding: return new Cy_Padding(this);
    case PushedDrawOffset: return new Cy_Scalar2(this);
    case BackgroundImageMode: return new Cy_Enum(this, &g_Enum_BackgroundImageMode);
    }
    return nullptr;
}

#define CY_DEFINE_BUTTON_STYLE_ACCESSORS(name, slot)                                                \
    int32_t Cy_Button::get_##name(Cy_Variant& out) { return ReadStyleSlot(name, slot, out); }       \
    int32_t Cy_Button::set_##name(const Cy_Variant& value) { return WriteStyleSlot(name, slot, value); }
CY_DEFINE_BUTTON_STYLE_ACCESSORS(image, Image)
CY_DEFINE_BUTTON_STYLE_ACCESSORS(imagealign, ImageAlign)
CY_DEFINE_BUTTON_STYLE_ACCESSORS(imagepadding, ImagePadding)
CY_DEFINE_BUTTON_STYLE_ACCESSORS(pusheddrawoffset, PushedDrawOffset)
CY_DEFINE_BUTTON_STYLE_ACCESSORS(backgroundimagemode, BackgroundImageMode)
#undef CY_DEFINE_BUTTON_STYLE_ACCESSORS

// --- plain properties ----------------------------------------------------------------------------

int32_t Cy_Button::set_text(const Cy_Variant& value)
{
    (void)Cy_Component::set_text(value);
    NotifyEvent(kEventNameChange, 0, 1);
    return 0;
}

int32_t Cy_Button::get_imgoutsize(Cy_Variant& out)
{
    out.Set(imgOutSize);
    return 0;
}

int32_t Cy_Button::set_imgoutsize(const Cy_Variant& value)
{
    imgOutSize = value.Deref().ToInt32();
    Redraw(1);
    return 0;
}

int32_t Cy_Button::get_wordwrap(Cy_Variant& out)
{
    out.Set(Cy_XString(g_Enum_WordWrapType.ConvToName(wordWrap)));
    return 0;
}

int32_t Cy_Button::set_wordwrap(const Cy_Variant& value)
{
    const int32_t previous = wordWrap;
    wordWrap = g_Enum_WordWrapType.ConvToValue(value.Deref().ToString().GetString(), 16);
    if (!IsInit() && wordWrap != previous)
        Redraw(4);
    return 0;
}

int32_t Cy_Button::get_firedblclicktype(Cy_Variant& out)
{
    out.Set(g_Enum_DblClkType.ConvToName(fireDblClickType));
    return 0;
}

int32_t Cy_Button::set_firedblclicktype(const Cy_Variant& value)
{
    fireDblClickType = g_Enum_DblClkType.ConvToValue(value.Deref().ToString().GetString(), 0);
    if (canvas)
        ApplyDblClickType();
    return 0;
}

void Cy_Button::ApplyDblClickType()
{
    if (canvas)
        canvas->SetDisableDblClick(fireDblClickType << 24);
}

// --- the default and escape slots ------------------------------------------------------------------

Cy_FormBase* Cy_Button::SlotForm()
{
    Cy_Object* base = GetBaseForm();
    if (!base || !base->IsInstanceOf(Cy_FormBase::_TypeCode()))
        return nullptr;
    auto* form = static_cast<Cy_FormBase*>(base);
    if (Cy_FrameBase* frame = form->GetOwnerFrame(1))
        if (Cy_FormBase* main = frame->GetMainForm())
            return main;
    return form;
}

void Cy_Button::TakeSlot(int escape, int on)
{
    Cy_FormBase* form = SlotForm();
    if (!form)
        return;
    Cy_Object* held = escape ? form->GetEscapeButton() : form->GetDefaultButton();
    Cy_Object* next = on ? this : held == this ? nullptr : held;
    if (escape)
        form->SetEscapeButton(next);
    else
        form->SetDefaultButton(next);
}

int32_t Cy_Button::get_defaultbutton(Cy_Variant& out)
{
    out.SetBoolean(defaultButton != 0);
    return 0;
}

int32_t Cy_Button::set_defaultbutton(const Cy_Variant& value)
{
    defaultButton = value.Deref().ToBoolean() ? 1 : 0;
    TakeSlot(0, defaultButton);
    NotifyEvent(kEventStateChange, 0, 1);
    return 0;
}

int32_t Cy_Button::get_escapebutton(Cy_Variant& out)
{
    out.SetBoolean(escapeButton != 0);
    return 0;
}

int32_t Cy_Button::set_escapebutton(const Cy_Variant& value)
{
    escapeButton = value.Deref().ToBoolean() ? 1 : 0;
    TakeSlot(1, escapeButton);
    return 0;
}

// --- select status ----------------------------------------------------------------------------------

int Cy_Button::SetSelectStatus(int status)
{
    Change(selectStatus, previousSelectStatus, uint16_t(status));
    onchange_select(nullptr);
    Redraw(4);
    return uint16_t(selectStatus);
}

int32_t Cy_Button::method_setSelectStatus(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int next = argc < 1 || !args ? 1 : (args[0].Deref().ToBoolean() ? 1 : 0);
    result.SetBoolean(selectStatus == 1);
    Change(selectStatus, previousSelectStatus, next);
    onchange_select(nullptr);
    return 0;
}

int32_t Cy_Button::method_toggleSelectStatus(const Cy_Variant*, int, Cy_Variant& result)
{
    const bool was = selectStatus == 1;
    result.SetBoolean(was);
    Change(selectStatus, previousSelectStatus, was ? 0 : 1);
    onchange_select(nullptr);
    return 0;
}

int32_t Cy_Button::method_getSelectStatus(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(selectStatus == 1);
    return 0;
}

int32_t Cy_Button::onchange_select(void*)
{
    if (IsDisabled())
        return 0;
    if (selectStatus == 1)
        ApplyPseudoClass(14);
    else if (pushStatus == kPressed)
        ApplyPseudoClass(15);
    else if (hoverStatus == kHoverInside)
        ApplyPseudoClass(17);
    else if (IsFocused())
        ApplyPseudoClass(12);
    else
        ApplyPseudoClass(0);
    return 0;
}

// --- helpers ----------------------------------------------------------------------------------------

int Cy_Button::BasePseudo() const
{
    return selectStatus == 1 ? 14 : IsFocused() ? 12 : 0;
}
