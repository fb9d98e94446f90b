// The step control's class, its script surface as rows, the count, the
// index with its change rule, the script methods and the style values.
// Input is in Cy_StepInput.cpp, layout and painting in Cy_StepPaint.cpp.
#include "lumwidgets/Display/Cy_Step.h"

#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"

#include <type_traits>

// Keeps a step count and a current index for script, and moves the index under a rule that
// handlers can refuse. The stepindex setter, setStepIndex and stepIt all end in MoveTo, which
// checks the range and calls ChangeStepIndex to ask canstepchange, store the index and report
// onstepchanged. refreshStepInfo stores both numbers directly, past that path. The button styles
// sit in holders that HeldStyleValue fills on first need; the accessors generated at the end pair
// a holder with a slot number, which decides the value's class and what a write redraws. The
// static tables tie these natives to their script names.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Step, Cy_Component, 0, 1)

namespace {

using cy_widget_style_rows::EventRow;

// A slot number picks the value class in HeldStyleValue and the redraw in SetStyleSlot. A new slot
// needs a case in both switches: without the first its value stays null, without the second a
// write changes nothing on screen.
enum StyleSlot {
    ButtonImage,
    ButtonSize,
    ButtonBorder,
    ButtonBorderType,
    ButtonBackground,
    ButtonGradation,
    ButtonAlign,
    ButtonPadding,
    ButtonMargin,
};

enum : int32_t {
    kCategoryState = 1,
    kCategoryText = 2,
    kCategoryStyle = 5,
};
// Carried by focusborder and by the button style rows except buttonmargin, which has a flag of its
// own.
constexpr uint32_t kStyleRow = 0x8;
// The border's redraw kind its getter hands out: a change lays out anew.
constexpr int kBorderRedrawKind = 16;

using Rows = cy_widget_style_rows::OwnerRows<Cy_Step>;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Step> {
    // The extents here and at the definitions must agree and follow the rows: one row too many
    // does not compile, one too few leaves a zeroed row at the end.
    static const _MAP_OBJPROP_INFO properties[33];
    static const _MAP_OBJMETHOD_INFO methods[7];
    static _MAP_OBJSTATUS_INFO status[4];
    static _MAP_OBJPSEUDO_INFO pseudo[4];
};

// displaytext has a getter only, so script cannot assign it through this row. The two step change
// events at the end are members of this class and share one info type; the other events belong to
// Cy_Component.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Step>::properties[33] = {
    Rows::Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", "-9999", kCategoryState,
                                                                        "TabOrder Property", 1),
    Rows::Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, 2, "", "true", kCategoryState,
                                                                      "TabStop Property", 1),
    Rows::Row<&Cy_Component::get_text, &Cy_Component::set_text>("text", 0, 1, "", "", kCategoryText, "Text Property",
                                                                1),
    Rows::Row<&Cy_Component::get_expr, &Cy_Component::set_expr>("expr", 0, 1, "Expr", "", kCategoryText,
                                                                "Expr Property", 1),
    Rows::Row<&Cy_Component::get_displaytext>("displaytext", 0x60, 28, "", "", kCategoryText, "DisplayText Property",
                                              1),
    Rows::Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>(
        "focusborder", kStyleRow, 100, "LineType", "", kCategoryStyle, "FocusBorder Property", 0),
    Rows::Row<&Cy_Step::get_stepcount, &Cy_Step::set_stepcount>("stepcount", 0, 0, "", "0", kCategoryText,
                                                                "StepCount Property", 1),
    Rows::Row<&Cy_Step::get_stepindex, &Cy_Step::set_stepindex>("stepindex", 0, 0, "", "0", kCategoryText,
                                                                "StepIndex Property", 1),
    Rows::Row<&Cy_Step::get_steprotate, &Cy_Step::set_steprotate>("steprotate", 0x20, 2, "", "false", kCategoryState,
                                                                  "StepRotate Property", 0),
    CY_ACCESSOR_ROW(Rows::Row, Cy_Step, buttonimage, kStyleRow, 7, "Picture", "", kCategoryStyle,
                    "ButtonImage Property", 1, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_Step, buttonsize, kStyleRow, 0, "Scalar", "0", kCategoryStyle, "ButtonSize Property",
                    1, &g_Unit_Size),
    CY_ACCESSOR_ROW(Rows::Row, Cy_Step, buttonborder, kStyleRow, 100, "Border", "", kCategoryStyle,
                    "ButtonBorder Property", 2, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_Step, buttonbordertype, kStyleRow, 100, "BorderType", "", kCategoryStyle,
                    "ButtonBorderType Property", 2, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_Step, buttonbackground, kStyleRow, 100, "Background", "", kCategoryStyle,
                    "ButtonBackground Property", 2, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_Step, buttongradation, kStyleRow, 100, "Gradations", "", kCategoryStyle,
                    "ButtonGradation Property", 1, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_Step, buttonalign, kStyleRow, 100, "ImageTextAlign", "lefttext middle",
                    kCategoryStyle, "ButtonAlign Property", 1, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_Step, buttonpadding, kStyleRow, 100, "Padding", "", kCategoryStyle,
                    "ButtonPadding Property", 1, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_Step, buttonmargin, 0x80, 100, "Margin", "", kCategoryStyle, "ButtonMargin Property",
                    0, nullptr),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
    EventRow<&Cy_Component::onlbuttondown, "onlbuttondown">("onlbuttondown(obj:Object,e:lumetra.StepMouseEventInfo)"),
    EventRow<&Cy_Component::onlbuttonup, "onlbuttonup">("onlbuttonup(obj:Object,e:lumetra.StepMouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.StepMouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.StepMouseEventInfo)"),
    EventRow<&Cy_Component::ondrag, "ondrag">("ondrag(obj:Object,e:lumetra.StepDragEventInfo)"),
    EventRow<&Cy_Component::ondrop, "ondrop">("ondrop(obj:Object,e:lumetra.StepDragEventInfo)"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onmousedown, "onmousedown">("onmousedown(obj:Object,e:lumetra.StepMouseEventInfo)"),
    EventRow<&Cy_Component::onmouseup, "onmouseup">("onmouseup(obj:Object,e:lumetra.StepMouseEventInfo)"),
    EventRow<&Cy_Component::onmousemove, "onmousemove">("onmousemove(obj:Object,e:lumetra.StepMouseEventInfo)"),
    EventRow<&Cy_Step::canstepchange, "canstepchange">("canstepchange(obj:Object,e:lumetra.StepChangeEventInfo)"),
    EventRow<&Cy_Step::onstepchanged, "onstepchanged">("onstepchanged(obj:Object,e:lumetra.StepChangeEventInfo)"),
};

// The natives of this class that take arguments test argc and args themselves, so a call with
// fewer arguments than the signature shows ends in their own fallback or error code.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Step>::methods[7] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_Step::method_getStepCount>("getStepCount", "getStepCount()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Step::method_setStepIndex>("setStepIndex", "setStepIndex(nIndex)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Step::method_getStepIndex>("getStepIndex", "getStepIndex()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Step::method_stepIt>("stepIt", "stepIt([bFoword,bRotation])", 0, 2, 1, 0x0),
    CyMethodRow<&Cy_Step::method_refreshStepInfo>("refreshStepInfo", "refreshStepInfo(nStepCount,nStepIndex)", 0, 1,
                                                  0, 0x80),
    CyMethodRow<&Cy_Step::method_getCalcComponentFitSize>("getCalcComponentFitSize",
                                                          "getCalcComponentFitSize(objPainter)", 0, 1, 0, 0x80),
};

// Sorted by name in place on first use; the empty row is the normal state.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Step>::status[4] = {CY_STATUS_ROWS_FOCUS_MOUSE_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Step>::pseudo[4] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Step, Cy_Component, Cy_ScriptTable<Cy_Step>::properties, Cy_ScriptTable<Cy_Step>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Step, Cy_ScriptTable<Cy_Step>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Step, Cy_ScriptTable<Cy_Step>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_Step::Cy_Step() = default;

// By the time this body runs any derived part is gone, so OnDestroy resolves to the version below
// and empties the button holders while they are still alive as members. The two events released
// last are the ones this class adds; OnDestroy does not touch them.
Cy_Step::~Cy_Step()
{
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
    canstepchange.Release();
    onstepchanged.Release();
}

void Cy_Step::OnDestroy()
{
    // A style holder added to the class has to join this list, or its value is not destroyed here
    // with the others.
    for (Cy_StyleProperty* holder : {&buttonimage, &buttonsize, &buttonborder, &buttonbordertype, &buttonbackground,
                                     &buttongradation, &buttonalign, &buttonpadding, &buttonmargin})
        holder->Destroy();
    // The base goes last: the values in the holders were created with this component as their
    // owner, so they are dropped while it is still whole.
    Cy_Component::OnDestroy();
}

int32_t Cy_Step::OnSetRegion(Cy_Object* painter)
{
    return Cy_Component::OnSetRegion(painter);
}

Cy_Canvas* Cy_Step::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    // Made for another object (a form's own step control), the canvas is
    // that object's control canvas.
    return CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Marked);
}

// --- the index ---------------------------------------------------------------------------------

int Cy_Step::ChangeStepIndex(int32_t index)
{
    // Setting the index it already has is no change: no event fires, and the 0 lets MoveTo skip
    // the repaint.
    if (index == m_stepIndex)
        return 0;
    // Both events run script, which may drop the last outside reference to the control; this one
    // keeps the members valid until the method returns.
    const Cy_ObjectPtrT<Cy_Step> keep(this);
    // One info object serves both events. It is made here only if canstepchange can fire,
    // otherwise later for onstepchanged.
    Cy_ObjectPtrT<Cy_StepChangeEventInfo> info;
    if (cy_widget_events::CanFire(*this, canstepchange)) {
        info = new Cy_StepChangeEventInfo;
        if (info) {
            info->SetSteps(m_stepIndex, index);
            // The handler may replace or clear the event property while it runs, so the event
            // object is held for the call.
            const Cy_ObjectPtrT<Cy_EventObject> hold(canstepchange);
            // A 0 from canstepchange refuses the move: the index stays as it was and onstepchanged
            // does not fire.
            if (hold->FireEvent(this, info.Get(), 1) == 0)
                return 1;
        }
    }
    // Read after canstepchange, since its handler may have moved the index itself. Going from 2 to
    // 4, a handler that calls refreshStepInfo(5, 3) makes this 3, and onstepchanged then reports 3
    // to 4.
    const int32_t before = m_stepIndex;
    // Stored before onstepchanged fires, so a handler that reads stepindex already gets the new
    // value.
    m_stepIndex = index;
    if (cy_widget_events::CanFire(*this, onstepchanged)) {
        if (!info)
            info = new Cy_StepChangeEventInfo;
        if (info) {
            // Filled in again even when the info is reused, because the old index may differ from
            // the one canstepchange was told.
            info->SetSteps(before, m_stepIndex);
            const Cy_ObjectPtrT<Cy_EventObject> hold(onstepchanged);
            (void)hold->FireEvent(this, info.Get(), 0);
        }
    }
    return 1;
}

// Only computes the neighbour; MoveTo decides whether it can be gone to. With 5 steps, forward
// from 4 gives 0 when rotating and 4 otherwise; backward from 0 gives 4 when rotating and 0
// otherwise. An unchanged result makes the later move a no-op.
int32_t Cy_Step::GetNextStepIndex(bool forward, bool rotate) const
{
    // Widened to 64 bits because refreshStepInfo can store any 32-bit index, and adding 1 to the
    // largest one would overflow.
    const int64_t i = m_stepIndex, n = m_stepCount;
    int64_t next = forward ? i + 1 : i - 1;
    // Only the exact end wraps. From index 7 of 5 steps, forward gives 8, which MoveTo then
    // refuses.
    if (forward && next == n)
        next = rotate ? 0 : i;
    else if (!forward && next < 0)
        next = rotate ? n - 1 : 0;
    // Brings the 64-bit result back into range: forward from INT32_MAX stays at INT32_MAX. With no
    // steps, a rotating step back from 0 gives -1, which MoveTo refuses.
    return int32_t(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX));
}

int32_t Cy_Step::HitTestStep(const Cy_Point& point) const
{
    // A point over no step answers the current index, so a caller cannot tell a miss from a hit on
    // the current step.
    int32_t hit = m_stepIndex;
    // The loop does not stop at the first match, so where rectangles overlap the later step wins.
    for (size_t i = 0; i < m_stepRects.size(); ++i) {
        const Cy_Rect& r = m_stepRects[i];
        // Left and top belong to the step, right and bottom do not: of two steps at 0 to 20 and 20
        // to 40, x = 20 hits the second only.
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
            hit = int32_t(i);
    }
    return hit;
}

int Cy_Step::MoveTo(int32_t index)
{
    // Only a step that exists is gone to: an arrow or stepIt on an index
    // already outside the steps (or with no steps at all) moves nowhere.
    if (index < 0 || index >= m_stepCount)
        return 0;
    // The range was checked against the count above; ChangeStepIndex itself checks none, so
    // callers with an unchecked index should come through here.
    if (!ChangeStepIndex(index))
        return 0;
    Redraw(1);
    return 1;
}

// --- properties ----------------------------------------------------------------------------------

int32_t Cy_Step::get_stepcount(Cy_Variant& out)
{
    out = Cy_Variant(m_stepCount);
    return 0;
}

// The number is stored as converted, with no lower limit, and the index is not adjusted. Going
// from 5 steps to 3 with index 4 leaves 4 in place; stepIt then computes 5 or 3, both refused,
// until an index from 0 to 2 is set.
int32_t Cy_Step::set_stepcount(const Cy_Variant& value)
{
    const int32_t count = value.Deref().ToInt32();
    if (count == m_stepCount)
        return 0;
    // Stored before the parent lays out again, so that layout already works with the new count.
    m_stepCount = count;
    // The form places its step control again for the new count.
    if (IsControl())
        if (Cy_Component* parent = GetParentComponent())
            (void)parent->RecalcLayout(1);
    Redraw(1);
    return 0;
}

int32_t Cy_Step::get_stepindex(Cy_Variant& out)
{
    out = Cy_Variant(m_stepIndex);
    return 0;
}

// An index outside the steps is dropped silently and script still gets 0. While the count is 0
// every index is refused, so stepcount has to be set before stepindex.
int32_t Cy_Step::set_stepindex(const Cy_Variant& value)
{
    (void)MoveTo(value.Deref().ToInt32());
    return 0;
}

int32_t Cy_Step::get_steprotate(Cy_Variant& out)
{
    out = Cy_Variant(m_stepRotate != 0);
    return 0;
}

// Normalised to 0 or 1. stepIt does not read this flag; it takes the rotation from its own second
// argument.
int32_t Cy_Step::set_steprotate(const Cy_Variant& value)
{
    m_stepRotate = value.Deref().ToBoolean() == 1 ? 1 : 0;
    return 0;
}

// --- script methods --------------------------------------------------------------------------

int32_t Cy_Step::method_getStepCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(m_stepCount);
    return 0;
}

int32_t Cy_Step::method_getStepIndex(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(m_stepIndex);
    return 0;
}

int32_t Cy_Step::method_setStepIndex(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Without an argument the call fails with an error code and the result is left untouched.
    if (argc < 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    result = Cy_Variant(MoveTo(args[0].Deref().ToInt32()) != 0);
    return 0;
}

// The arguments count only as a pair: with none, or just one, the call steps forward without
// rotating, so stepIt(false) still goes forward. At index 4 of 5, stepIt() computes 4 again and
// answers false, while stepIt(true, true) goes to 0.
int32_t Cy_Step::method_stepIt(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const bool two = argc == 2 && args;
    const bool forward = two ? args[0].Deref().ToBoolean() == 1 : true;
    const bool rotate = two ? args[1].Deref().ToBoolean() == 1 : false;
    result = Cy_Variant(MoveTo(GetNextStepIndex(forward, rotate)) != 0);
    return 0;
}

// Stores both numbers as given: no range check, no events and no repaint, so the caller sees to
// what should follow. With any argument count other than two both become -1, after which MoveTo
// refuses every index until a count is set.
int32_t Cy_Step::method_refreshStepInfo(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const bool two = argc == 2 && args;
    const int32_t count = two ? args[0].Deref().ToInt32() : -1;
    const int32_t index = two ? args[1].Deref().ToInt32() : -1;
    // Compared before the two stores below, which would otherwise always make it false.
    const bool changed = count != m_stepCount || index != m_stepIndex;
    m_stepCount = count;
    m_stepIndex = index;
    result = Cy_Variant(changed);
    return 0;
}

// Without a painter argument or a Rect object it returns 0 and leaves the result as the caller
// passed it, so script has to expect no rectangle.
int32_t Cy_Step::method_getCalcComponentFitSize(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return 0;
    // The cast gives null for a null pointer as well as for an object of another class, so one
    // test covers both.
    auto* painter = dynamic_cast<Cy_Painter*>(args[0].Deref().ToObject());
    if (!painter)
        return 0;
    const Cy_Rect fit = CalcFitRect(*painter);
    // The script Rect comes from the class registry the base form uses.
    auto* form = dynamic_cast<Cy_FormBase*>(GetBaseForm());
    Cy_ObjectPtr rect(form ? form->CreateComponentObject(Cy_XString("Rect")) : nullptr);
    if (!rect)
        return 0;
    // The script object is filled through its property names, so these strings have to match what
    // the Rect class calls its edges.
    const std::pair<const char*, int32_t> edges[] = {
        {"left", fit.left}, {"top", fit.top}, {"right", fit.right}, {"bottom", fit.bottom}};
    for (const auto& [name, value] : edges)
        (void)rect->SetProperty(Cy_XString(name), Cy_Variant(value));
    result.SetObject(rect.Get(), 0);
    return 0;
}

// The native counterpart of the script method, with the same calculation. A null painter yields a
// default rectangle, still with 0 as the return value.
int32_t Cy_Step::GetCalcComponentFitSize(Cy_Painter* painter, Cy_Rect& rect)
{
    rect = painter ? CalcFitRect(*painter) : Cy_Rect();
    return 0;
}

// --- style values ------------------------------------------------------------------------------

Cy_Object* Cy_Step::HeldStyleValue(Cy_StyleProperty& holder, int slot)
{
    // A value once made is kept and returned again, so references script holds to it and later
    // writes meet in the same object.
    if (holder.IsNotNull())
        return holder.GetObject();
    // Stays null for a slot without a case below, and is then passed on to the holder as null.
    Cy_PropertyValue_Interface* value = nullptr;
    switch (slot) {
    case ButtonImage: value = new Cy_Picture(this); break;
    case ButtonSize: value = new Cy_Scalar(this); break;
    case ButtonBorder: value = new Cy_Border(this); break;
    case ButtonBorderType: value = new Cy_BorderType(this); break;
    case ButtonBackground: value = new Cy_BackGround(this); break;
    case ButtonGradation: value = new Cy_Gradations(this); break;
    case ButtonAlign: value = new Cy_ImageTextAlign(this); break;
    case ButtonPadding: value = new Cy_Padding(this); break;
    case ButtonMargin: value = new Cy_Margin(this); break;
    }
    return holder.InitNewObject(this, value);
}

// Reading a style creates its value when there is none yet, so script gets an object whose parts
// it can set.
int32_t Cy_Step::GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out)
{
    Cy_Object* value = HeldStyleValue(holder, slot);
    // The caller can change the border through the object it receives, without coming back through
    // SetStyleSlot, so the border itself is told which redraw such a change needs.
    if (slot == ButtonBorder && value)
        static_cast<Cy_Border*>(value)->SetRedrawFlag(kBorderRedrawKind);
    out.SetObject(value, 0);
    return 0;
}

int32_t Cy_Step::SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value)
{
    // Creation is handed over as a callback, so a value is made only if the write asks for one.
    CyWriteStyleValue(holder, value, [&] { return HeldStyleValue(holder, slot); });
    // Image, gradation and size ask for a redraw even during creation; the other slots wait until
    // IsInit is over. Border, border type, align and padding lay the control out again, while
    // background and margin only repaint.
    switch (slot) {
    case ButtonImage:
    case ButtonGradation: Redraw(1); break;
    case ButtonSize: Redraw(4); break;
    case ButtonBorder:
    case ButtonBorderType:
    case ButtonAlign:
    case ButtonPadding:
        if (!IsInit())
            (void)RecalcLayout(4);
        break;
    case ButtonBackground:
    case ButtonMargin:
        if (!IsInit())
            Redraw(1);
        break;
    }
    return 0;
}

// The name is both the holder member and the ending of the accessor names, so the two cannot drift
// apart. The slot is given separately: a wrong one still compiles, but fills the holder with a
// value of another class.
#define CY_DEFINE_STEP_STYLE_ACCESSORS(name, slot)                                              \
    int32_t Cy_Step::get_##name(Cy_Variant& out) { return GetStyleSlot(name, slot, out); }     \
    int32_t Cy_Step::set_##name(const Cy_Variant& value) { return SetStyleSlot(name, slot, value); }
CY_DEFINE_STEP_STYLE_ACCESSORS(buttonimage, ButtonImage)
CY_DEFINE_STEP_STYLE_ACCESSORS(buttonsize, ButtonSize)
CY_DEFINE_STEP_STYLE_ACCESSORS(buttonborder, ButtonBorder)
CY_DEFINE_STEP_STYLE_ACCESSORS(buttonbordertype, ButtonBorderType)
CY_DEFINE_STEP_STYLE_ACCESSORS(buttonbackground, ButtonBackground)
CY_DEFINE_STEP_STYLE_ACCESSORS(buttongradation, ButtonGradation)
CY_DEFINE_STEP_STYLE_ACCESSORS(buttonalign, ButtonAlign)
CY_DEFINE_STEP_STYLE_ACCESSORS(buttonpadding, ButtonPadding)
CY_DEFINE_STEP_STYLE_ACCESSORS(buttonmargin, ButtonMargin)
#undef CY_DEFINE_STEP_STYLE_ACCESSORS
