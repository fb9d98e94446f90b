// The progress bar's class, its keyword tables, its script surface as rows,
// its range values with the rules that keep them in order, stepIt and its
// style values. Input and the state machines are in
// Cy_ProgressBarInput.cpp, painting in Cy_ProgressBarPaint.cpp.
#include "lumwidgets/Display/Cy_ProgressBar.h"

#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"

#include "lumwidgets/Display/Cy_ShapeDraw.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <algorithm>

#include <type_traits>

// Keeps the bar's state and opens it to scripts by name. Static rows pair each property name with
// its accessors; a write passes through a setter that converts the variant, corrects it where the
// value has limits, stores it and redraws. The range numbers are plain integers, and the bound
// written last wins by moving the others along. Style values are objects made on first use through
// one shared function and released in OnDestroy. Bounds are best written before the position,
// because a position is held to the bounds in force at that moment.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ProgressBar, Cy_Component, 0, 1)

Cy_StyledEnumInfo g_Enum_ProgressBarType(2, "normal", 0, 0, "image", 1, 0);
// The property rows use this table, while the bar's own direction value reads kDirectionKeywords.
// The words and numbers of both must stay the same, or one word would mean different things on the
// two paths.
Cy_StyledEnumInfo g_Enum_ProgressBarDirection(2, "forward", 0, 0, "backward", 1, 0);

namespace {

using cy_widget_style_rows::EventRow;

// The exported tables' keywords as the bar's own style values read them:
// exactly as written.
const Cy_StyleEnumInfo kBarTypeKeywords{{"normal", 0, 0}, {"image", 1, 0}};
const Cy_StyleEnumInfo kDirectionKeywords{{"forward", 0, 0}, {"backward", 1, 0}};

// Tells HeldStyleValue which kind of object a holder needs. The members take it as a plain int, so
// this enum can stay private to the source file. Only the names are used, so the order is free.
enum StyleSlot { BarType, Smooth, Direction, BarColor, BarGradation, StartImage, EndImage, ProgressImage };

enum : int32_t {
    kCategoryState = 1,
    kCategoryText = 2,
    kCategoryStyle = 5,
};
// Set on the rows whose value is a style object, focusborder included; the range rows pass 0.
constexpr uint32_t kStyleRow = 0x8;

using Rows = cy_widget_style_rows::OwnerRows<Cy_ProgressBar>;

// Fixes what the six range rows have in common. defaultText repeats as text the number that the
// header gives the member, for example "15" for m_blocksize = 15, so the two have to be changed
// together.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO ValueRow(const char* name, const char* defaultText, const char* help)
{
    return Rows::Row<Getter, Setter>(name, 0, 0, "", defaultText, kCategoryText, help, 1);
}

}  // namespace

// Gathers the class's four tables under one name, to be handed to the map macros below. The
// accessors are template arguments of the rows, which lets the property table be built at compile
// time.
template <>
struct Cy_ScriptTable<Cy_ProgressBar> {
    // The size has to follow the number of rows: one row too many does not compile, but one too
    // few compiles and leaves a blank element at the end.
    static const _MAP_OBJPROP_INFO properties[26];
    static const _MAP_OBJMETHOD_INFO methods[2];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[4];
};

// Rows naming Cy_Component accessors expose inherited properties; the others lead to this class.
// displaytext has a getter and no setter, so it can only be read. bartype and direction also carry
// their keyword table, where the other style rows pass nullptr.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ProgressBar>::properties[26] = {
    Rows::Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", "-9999", kCategoryState,
                                                                        "TabOrder Property", 1),
    Rows::Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, 2, "", "true", kCategoryState,
                                                                      "TabStop Property", 1),
    Rows::Row<&Cy_Component::get_enableevent, &Cy_Component::set_enableevent>("enableevent", 0, 2, "", "TRUE",
                                                                              kCategoryState, "FireEvent Property", 1),
    Rows::Row<&Cy_Component::get_text, &Cy_Component::set_text>("text", 0, 1, "", "", kCategoryText, "Text Property",
                                                                1),
    Rows::Row<&Cy_Component::get_expr, &Cy_Component::set_expr>("expr", 0, 1, "Expr", "", kCategoryText,
                                                                "Expr Property", 1),
    Rows::Row<&Cy_Component::get_displaytext>("displaytext", 0x60, 28, "", "", kCategoryText, "DisplayText Property",
                                              1),
    Rows::Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>(
        "focusborder", kStyleRow, 100, "LineType", "", kCategoryStyle, "FocusBorder Property", 0),
    ValueRow<&Cy_ProgressBar::get_max, &Cy_ProgressBar::set_max>("max", "100", "Max Property"),
    ValueRow<&Cy_ProgressBar::get_min, &Cy_ProgressBar::set_min>("min", "0", "Min Property"),
    ValueRow<&Cy_ProgressBar::get_pos, &Cy_ProgressBar::set_pos>("pos", "0", "Pos Property"),
    ValueRow<&Cy_ProgressBar::get_step, &Cy_ProgressBar::set_step>("step", "1", "Step Property"),
    ValueRow<&Cy_ProgressBar::get_blockgap, &Cy_ProgressBar::set_blockgap>("blockgap", "2", "BlockGap Property"),
    ValueRow<&Cy_ProgressBar::get_blocksize, &Cy_ProgressBar::set_blocksize>("blocksize", "15", "BlockSize Property"),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ProgressBar, bartype, kStyleRow, 21, "Enum", "", kCategoryStyle, "Bartype Property",
                    1, &g_Enum_ProgressBarType),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ProgressBar, smooth, kStyleRow, 2, "Boolean", "", kCategoryStyle, "Smooth Property",
                    1, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ProgressBar, barcolor, kStyleRow, 9, "Color", "", kCategoryStyle,
                    "BarColor Property", 1, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ProgressBar, direction, kStyleRow, 21, "Enum", "", kCategoryStyle,
                    "Direction Property", 1, &g_Enum_ProgressBarDirection),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ProgressBar, startimage, kStyleRow, 7, "Picture", "", kCategoryStyle,
                    "StartImage Property", 1, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ProgressBar, endimage, kStyleRow, 7, "Picture", "", kCategoryStyle,
                    "EndImage Property", 1, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ProgressBar, progressimage, kStyleRow, 7, "Picture", "", kCategoryStyle,
                    "Progressimage Property", 1, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_ProgressBar, bargradation, kStyleRow, 100, "Gradations", "", kCategoryStyle,
                    "BarGradation Property", 1, nullptr),
    EventRow<&Cy_Component::onclick, "onclick">("onclick( obj:Object, e:lumetra.ClickEventInfo )", 1, 0,
                                                "lumetra.ClickEventInfo"),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)", 1, 0,
                                                      "lumetra.SetFocusEventInfo"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)", 1, 0,
                                                        "lumetra.KillFocusEventInfo"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)", 1, 0,
                                                            "lumetra.MouseEventInfo"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)", 1, 0,
                                                        "lumetra.MouseEventInfo"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_ProgressBar>::methods[2] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_ProgressBar::method_stepIt>("stepIt", "stepIt()", 0, 0, 1, 0x0),
};

// Sorted by name in place on first use; the empty row is the normal state.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ProgressBar>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ProgressBar>::pseudo[4] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ProgressBar, Cy_Component, Cy_ScriptTable<Cy_ProgressBar>::properties,
                         Cy_ScriptTable<Cy_ProgressBar>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_ProgressBar, Cy_ScriptTable<Cy_ProgressBar>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_ProgressBar, Cy_ScriptTable<Cy_ProgressBar>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_ProgressBar::Cy_ProgressBar() = default;

Cy_ProgressBar::~Cy_ProgressBar()
{
    // The canvas goes first, while the style values and the parent link still exist. The OnDestroy
    // call resolves to this class's version even for a derived object, since the derived part is
    // already gone by then.
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

void Cy_ProgressBar::OnDestroy()
{
    // A style property added to the class needs its holder in this list too. The holders are
    // emptied before the base class tears down its own part.
    for (Cy_StyleProperty* holder :
         {&bartype, &smooth, &direction, &barcolor, &bargradation, &startimage, &endimage, &progressimage})
        holder->Destroy();
    Cy_Component::OnDestroy();
}

Cy_Canvas* Cy_ProgressBar::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    return CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Plain);
}

int Cy_ProgressBar::GetAccessibleRole(int)
{
    // The answer is the same for the bar and for whatever child index is asked.
    return kRoleStaticText;
}

// --- the range ---------------------------------------------------------------------------------

namespace {

// Deref comes first, so a variant that refers to another one is read through to its value. The six
// range setters all convert here and apply their limits afterwards.
int32_t ReadInt(const Cy_Variant& value)
{
    return value.Deref().ToInt32();
}

// Answers 0 every time, so a getter can return the call directly.
int32_t Give(int32_t field, Cy_Variant& out)
{
    out.Clear();
    out = Cy_Variant(field);
    return 0;
}

}  // namespace

int32_t Cy_ProgressBar::get_min(Cy_Variant& out)
{
    return Give(m_min, out);
}

int32_t Cy_ProgressBar::get_max(Cy_Variant& out)
{
    return Give(m_max, out);
}

int32_t Cy_ProgressBar::get_pos(Cy_Variant& out)
{
    return Give(m_pos, out);
}

int32_t Cy_ProgressBar::get_step(Cy_Variant& out)
{
    return Give(m_step, out);
}

int32_t Cy_ProgressBar::get_blockgap(Cy_Variant& out)
{
    return Give(m_blockgap, out);
}

int32_t Cy_ProgressBar::get_blocksize(Cy_Variant& out)
{
    return Give(m_blocksize, out);
}

// Lowering the maximum pulls min and pos down with it: with 20 <= 50 <= 100, writing 10 makes all
// three 10. Raising it again later does not bring the old min and pos back.
int32_t Cy_ProgressBar::set_max(const Cy_Variant& value)
{
    // The floor of 0 is applied before the value is compared with the others; otherwise writing -5
    // would drag min and pos below 0 as well.
    const int32_t max = std::max(0, ReadInt(value));
    m_min = std::min(m_min, max);
    m_pos = std::min(m_pos, max);
    m_max = max;
    Redraw(1);
    return 0;
}

// The mirror of set_max: with 20 <= 50 <= 100, writing 150 lifts max and pos to 150 instead of
// being refused.
int32_t Cy_ProgressBar::set_min(const Cy_Variant& value)
{
    const int32_t min = std::max(0, ReadInt(value));
    m_max = std::max(m_max, min);
    m_pos = std::max(m_pos, min);
    m_min = min;
    Redraw(1);
    return 0;
}

// Unlike the bounds, a position never moves anything else. With max 100, writing 150 stores 100
// and answers kClamped; raising max to 200 afterwards leaves the position at 100.
int32_t Cy_ProgressBar::set_pos(const Cy_Variant& value)
{
    const int32_t pos = ReadInt(value);
    int32_t result = 0;
    if (pos > m_max) {
        m_pos = m_max;
        // Reports a correction, not a refusal: the bound is already stored and the redraw below
        // still happens.
        result = kClamped;
    } else if (pos < m_min) {
        m_pos = m_min;
        result = kClamped;
    } else {
        m_pos = pos;
    }
    Redraw(1);
    return result;
}

int32_t Cy_ProgressBar::set_step(const Cy_Variant& value)
{
    // Taken without limits. A negative step makes stepIt run backwards and 0 leaves the position
    // where it is.
    m_step = ReadInt(value);
    Redraw(1);
    return 0;
}

int32_t Cy_ProgressBar::set_blockgap(const Cy_Variant& value)
{
    // A negative gap becomes 0, which sets the blocks edge to edge.
    m_blockgap = std::max(0, ReadInt(value));
    Redraw(1);
    return 0;
}

int32_t Cy_ProgressBar::set_blocksize(const Cy_Variant& value)
{
    // 0 and negative sizes become 1, so a block always has some width.
    m_blocksize = std::max(1, ReadInt(value));
    Redraw(1);
    return 0;
}

int32_t Cy_ProgressBar::method_stepIt(const Cy_Variant*, int, Cy_Variant&)
{
    // In 64 bits: a step near the integer limits must not wrap past a bound.
    const int64_t next = int64_t(m_pos) + m_step;
    // With max 100, position 95 and step 10 give 105, stored as 100; with min 0, position 5 and
    // step -10 stop at 0. The cast is reached only for a sum between the bounds, so it cannot lose
    // bits. Stopping at a bound still answers 0, unlike set_pos.
    m_pos = next > m_max ? m_max : next < m_min ? m_min : int32_t(next);
    Redraw(1);
    return 0;
}

// --- style values ------------------------------------------------------------------------------

Cy_Object* Cy_ProgressBar::HeldStyleValue(Cy_StyleProperty& holder, int slot)
{
    // An existing value is returned as it is, so repeated reads get the same object and slot
    // matters only the first time. Holder and slot must belong together, or the holder would be
    // filled with an object of the wrong kind.
    if (holder.IsNotNull())
        return holder.GetObject();
    // Stays null for a slot without a case below, so a new slot needs its own case.
    Cy_PropertyValue_Interface* value = nullptr;
    switch (slot) {
    case BarType: value = new Cy_Enum(this, &kBarTypeKeywords); break;
    case Smooth: value = new Cy_Boolean(this); break;
    case Direction: value = new Cy_Enum(this, &kDirectionKeywords); break;
    case BarColor: value = new Cy_Color(this); break;
    case BarGradation: value = new Cy_Gradations(this); break;
    case StartImage:
    case EndImage:
    case ProgressImage: value = new Cy_Picture(this); break;
    }
    return holder.InitNewObject(this, value);
}

int32_t Cy_ProgressBar::GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out)
{
    // Reading counts as first use: a property that was never set gets its value object here.
    out.SetObject(HeldStyleValue(holder, slot), 0);
    return 0;
}

int32_t Cy_ProgressBar::SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value)
{
    // The object is made through a callback, which leaves it to CyWriteStyleValue whether and when
    // one is needed.
    CyWriteStyleValue(holder, value, [&] { return HeldStyleValue(holder, slot); });
    Redraw(1);
    return 0;
}

// name serves twice, as the accessor suffix and as the holder member passed on, so it must be
// spelled like the member. These are the bodies for the pairs declared by
// CY_PROGRESSBAR_STYLE_PROPERTIES in the header; a name added there needs a line here as well.
#define CY_DEFINE_PROGRESSBAR_STYLE_ACCESSORS(name, slot)                                                 \
    int32_t Cy_ProgressBar::get_##name(Cy_Variant& out) { return GetStyleSlot(name, slot, out); }        \
    int32_t Cy_ProgressBar::set_##name(const Cy_Variant& value) { return SetStyleSlot(name, slot, value); }
CY_DEFINE_PROGRESSBAR_STYLE_ACCESSORS(bartype, BarType)
CY_DEFINE_PROGRESSBAR_STYLE_ACCESSORS(smooth, Smooth)
CY_DEFINE_PROGRESSBAR_STYLE_ACCESSORS(direction, Direction)
CY_DEFINE_PROGRESSBAR_STYLE_ACCESSORS(barcolor, BarColor)
CY_DEFINE_PROGRESSBAR_STYLE_ACCESSORS(bargradation, BarGradation)
CY_DEFINE_PROGRESSBAR_STYLE_ACCESSORS(startimage, StartImage)
CY_DEFINE_PROGRESSBAR_STYLE_ACCESSORS(endimage, EndImage)
CY_DEFINE_PROGRESSBAR_STYLE_ACCESSORS(progressimage, ProgressImage)
#undef CY_DEFINE_PROGRESSBAR_STYLE_ACCESSORS

// --- helpers ----------------------------------------------------------------------------------------

int Cy_ProgressBar::IsDisabled() const
{
    // Without a canvas the enable field is read directly, so the question can also be asked before
    // the bar has one; with a canvas, IsEnabled decides.
    return canvas ? !IsEnabled() : enable == 0;
}
