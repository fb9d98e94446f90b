// The scroll bar's life and look: its script surface, the sub-controls it
// makes and listens to, its layout, the size styles, the range owners set
// and read, its visual states and accessibility. The steps it takes on
// presses, held presses and drags are in Cy_ScrollBarSteps.cpp.
#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Framework/Cy_SubButtonClass.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

// Holds the bar's state and turns it into the placing and look of five sub-controls. The layout
// cuts the client area into buttons and a shaft kept in m_shaft; the thumb is then placed from
// that shaft, the range and the size styles, so a new range moves the thumb without a new layout.
// Presses, hovering and drags are kept as pairs of current and previous status, written before the
// matching On...Changed method compares them. Sub-controls have to be in their slots before the
// handlers are installed, and the handlers have to go before the slots are emptied. An empty slot
// is passed over throughout.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ScrollBar, Cy_ContainerComponent, 0, 1)

namespace {

// Canvas flags of the bar and its sub-controls: focus accepted, double
// clicks folded into presses (0x3000000) and, for the sub-controls, the
// sub-window bit that sends their focus to the bar.
constexpr int kBarCanvasFlags = 0x3000004;
// The bar's own flags plus 0x2000, the bit both sub-control values share.
constexpr int kButtonCanvasFlags = 0x3002004;
// Leaves out the 0x3000000 bits the buttons carry, so double clicks on the thumb are not folded
// into presses.
constexpr int kTrackBarCanvasFlags = 0x2004;
// The accessibility event of a focus change, and the scroll-bar role.
constexpr uint32_t kAccessibleFocusEvent = 0x8005;
constexpr int kAccessibleScrollBarRole = 3;
// The pseudo states the bar shows.
enum : int {
    kPseudoNone = 0,
    kPseudoEnabled = 1,
    kPseudoDisabled = 2,
    kPseudoFocused = 12,
    kPseudoPushed = 15,
    kPseudoMouseOver = 17,
};

// Answers null for an empty slot, which lets TrackBarRect run before the thumb is made and after
// it is released.
Cy_Canvas* CanvasOf(const Cy_ObjectPtrT<Cy_Component>& control)
{
    return control ? control->GetComponentCanvas() : nullptr;
}

}  // namespace

// --- the script surface ---------------------------------------------------------------------

template <>
struct Cy_ScriptTable<Cy_ScrollBar> {
    using B = Cy_ScrollBar;
    static const _MAP_OBJPROP_INFO properties[];
    // The size counts the empty closing row: four states and the end. A state added to the
    // definition below needs a larger number here too, as does one added to pseudoRows, with five
    // states and the end.
    static _MAP_OBJSTATUS_INFO statusRows[5];
    static _MAP_OBJPSEUDO_INFO pseudoRows[6];
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    };
};

// min, max, line, page and view have a reader and no writer: a script sees them, while owners
// change them through SetScrollInfo, which places the thumb in the same call. direction, pos and
// the sizes can be written from script.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ScrollBar>::properties[] = {
    CyDescribed(CyPropRow<CyRead<&B::get_direction>, CyWrite<&B::set_direction>>("direction", -1, 0,
                                                                                 "Direction Property", "vert"),
                {.typeCode = 21, .editor = "ScrollDirection", .values = &g_Enum_ScrollDirection}),
    CyPropRow<CyReadMember<&B::m_min>>("min", -1, 0, "Min Property", "0"),
    CyPropRow<CyReadMember<&B::m_max>>("max", -1, 0, "Max Property", "0"),
    CyPropRow<CyReadMember<&B::m_line>>("line", -1, 0, "Line Property", "1"),
    CyPropRow<CyReadMember<&B::m_page>>("page", -1, 0, "Page Property", "3"),
    CyPropRow<CyReadMember<&B::m_view>>("view", -1, 0, "View Property", "-1"),
    CyPropRow<CyReadMember<&B::m_pos>, CyWrite<&B::set_pos>>("pos", -1, 0, "Pos Property", "0"),
    // The sizes of the bar's parts (CY_SCROLLBAR_SIZES), in that order.
    CyDescribed(CyPropRow<CyRead<&B::get_decbtnsize>, CyWrite<&B::set_decbtnsize>>("decbtnsize", -1, 0,
                                                                                   "decbtnsize Property", "", 5),
                {.values = &g_Unit_Size}),
    CyDescribed(CyPropRow<CyRead<&B::get_incbtnsize>, CyWrite<&B::set_incbtnsize>>("incbtnsize", -1, 0,
                                                                                   "incbtnsize Property", "", 5),
                {.values = &g_Unit_Size}),
    CyDescribed(CyPropRow<CyRead<&B::get_barminsize>, CyWrite<&B::set_barminsize>>("barminsize", -1, 0,
                                                                                   "barminsize Property", "", 5),
                {.values = &g_Unit_Size}),
    CyDescribed(CyPropRow<CyRead<&B::get_baroutsize>, CyWrite<&B::set_baroutsize>>("baroutsize", -1, 0,
                                                                                   "baroutsize Property", "", 5),
                {.values = &g_Unit_Size}),
    CyDescribed(CyPropRow<CyRead<&B::get_imgoutsize>, CyWrite<&B::set_imgoutsize>>("imgoutsize", -1, 0,
                                                                                   "imgoutsize Property", "", 5),
                {.values = &g_Unit_Size}),
    CyDescribed(CyPropRow<CyRead<&B::get_scrollbarsize>, CyWrite<&B::set_scrollbarsize>>(
                    "scrollbarsize", -1, 0, "scrollbarsize Property", "", 5),
                {.values = &g_Unit_Size}),
    CyDescribed(CyPropRow<CyRead<&B::get_trackbarsize>, CyWrite<&B::set_trackbarsize>>("trackbarsize", -1, 0,
                                                                                       "trackbarsize Property", "", 5),
                {.values = &g_Unit_Size}),
    CyPropRow<CyReadMember<&B::m_incButton>>("incbutton", -1, 0, "IncButton Property", "", 20),
    CyPropRow<CyReadMember<&B::m_decButton>>("decbutton", -1, 0, "DecButton Property", "", 20),
    CyPropRow<CyReadMember<&B::m_trackBar>>("trackbar", -1, 0, "TrackBar Property", "", 20),
    CyPropRow<CyReadMember<&B::m_subIncButton>>("subincbutton", -1, 0, "SubIncButton Property", "", 20),
    CyPropRow<CyReadMember<&B::m_subDecButton>>("subdecbutton", -1, 0, "SubDecButton Property", "", 20),
    cy_widget_rows::kDropFormatRow,
    // The component's events a bar lists beside its own; the drag events
    // are the component's rows.
    CyPropRow<CyReadEvent<&Cy_Component::onsetfocus, "onsetfocus">>(
        "onsetfocus", -1, CY_PROPFLAG_EVENT, "onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)", "", 6),
    CyPropRow<CyReadEvent<&Cy_Component::onkillfocus, "onkillfocus">>(
        "onkillfocus", -1, CY_PROPFLAG_EVENT, "onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)", "", 6),
    CyPropRow<CyReadEvent<&Cy_Component::onclick, "onclick">>("onclick", -1, CY_PROPFLAG_EVENT,
                                                              "onclick(obj:Object,e:lumetra.ClickEventInfo)", "", 6),
    CyPropRow<CyReadEvent<&Cy_Component::onrbuttondown, "onrbuttondown">>(
        "onrbuttondown", -1, CY_PROPFLAG_EVENT, "onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)", "", 6),
    CyPropRow<CyReadEvent<&Cy_Component::onrbuttonup, "onrbuttonup">>(
        "onrbuttonup", -1, CY_PROPFLAG_EVENT, "onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)", "", 6),
    CyPropRow<CyReadEvent<&Cy_Component::onkeydown, "onkeydown">>(
        "onkeydown", -1, CY_PROPFLAG_EVENT, "onkeydown(obj:Object,e:lumetra.KeyEventInfo)", "", 6),
    CyPropRow<CyReadEvent<&Cy_Component::onkeyup, "onkeyup">>("onkeyup", -1, CY_PROPFLAG_EVENT,
                                                              "onkeyup(obj:Object,e:lumetra.KeyEventInfo)", "", 6),
    CyPropRow<CyReadEvent<&B::m_onscroll, "onscroll">>("onscroll", -1, CY_PROPFLAG_EVENT,
                                                       "onscroll(obj:Object,e:lumetra.ScrollEventInfo)", "", 6),
};

_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ScrollBar>::statusRows[5] = {
    cy_status_rows::kFocused,
    cy_status_rows::kMouseOver,
    cy_status_rows::kSelected,
    cy_status_rows::kDisabled,
    {},
};

// Ties the state names to the numbers handed to ApplyPseudoClass, so the constants must be used in
// both places. The code here applies the focused, mouseover, pushed and disabled numbers but not
// 14. kPseudoNone and kPseudoEnabled have no row, as neither goes by a name in this table.
_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ScrollBar>::pseudoRows[6] = {
    {{CY_MAP_STATUS, "focused"}, 0, kPseudoFocused, 0, ""},
    {{CY_MAP_STATUS, "mouseover"}, 0, kPseudoMouseOver, 0, ""},
    {{CY_MAP_STATUS, "pushed"}, 0, kPseudoPushed, 0, ""},
    {{CY_MAP_STATUS, "selected"}, 0, 14, 0, ""},
    {{CY_MAP_STATUS, "disabled"}, 0, kPseudoDisabled, 0, ""},
    {},
};

// The bar's properties merge with the container's, its one method row with
// the component's.
using Cy_ScrollBarMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_ScrollBar, Cy_ScrollBarMapBases, Cy_ScriptTable<Cy_ScrollBar>::properties,
                         Cy_ScriptTable<Cy_ScrollBar>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_ScrollBar, Cy_ScriptTable<Cy_ScrollBar>::statusRows)
CY_IMPLEMENT_PSEUDO_MAP(Cy_ScrollBar, Cy_ScriptTable<Cy_ScrollBar>::pseudoRows)

// --- construction -----------------------------------------------------------------------------

Cy_ScrollBar::Cy_ScrollBar() : m_info(new Cy_ScrollEventInfo()) {}

Cy_ScrollBar::~Cy_ScrollBar() = default;

int32_t Cy_ScrollBar::get_direction(Cy_Variant& out)
{
    // Looked up by the index of the keyword and not by m_direction, so the text read back is the
    // keyword that was set, even if two keywords share a value. An index without an entry reads as
    // empty text.
    const Cy_StyleEnumInfo::Entry* entry = g_Enum_ScrollDirection.GetAt(m_directionName);
    out.Set(Cy_XString(entry ? entry->name : ""));
    return 0;
}

int32_t Cy_ScrollBar::set_direction(const Cy_Variant& value)
{
    // A text that names no direction leaves the bar as it is.
    const int index = g_Enum_ScrollDirection.Find(value.Deref().ToString());
    const Cy_StyleEnumInfo::Entry* entry = g_Enum_ScrollDirection.GetAt(index);
    if (!entry)
        return 0;
    // Compared before m_direction is overwritten, and by value: another keyword for the same
    // direction changes the text read back but causes no layout.
    const bool turned = entry->value != m_direction;
    m_directionName = index;
    m_direction = entry->value;
    // A bar that turns lays its parts out along the other axis.
    if (turned && (statusFlags & CY_COMPONENT_CREATED))
        (void)RecalcLayout(4);
    return 0;
}

// The owner's way to set the direction, by value instead of keyword. It answers 1 when the value
// is taken and 0, with nothing changed, when the table lacks it. Unlike set_direction it starts no
// layout, so a bar that already has its parts keeps their old places until it is next laid out.
int32_t Cy_ScrollBar::SetDirection(int32_t direction)
{
    const int index = g_Enum_ScrollDirection.FindValue(direction);
    if (index < 0)
        return 0;
    m_directionName = index;
    m_direction = direction;
    return 1;
}

// Switches the two sub-step buttons on or off. Before the sub-controls exist only the flag
// matters, and OnCreateSubCanvas reads it to hide them. Afterwards the layout has to run again,
// because the sub-step buttons take their room from the shaft the thumb moves in.
void Cy_ScrollBar::SetUseSubbutton(int32_t use)
{
    if (use == m_useSubButtons)
        return;
    m_useSubButtons = use;
    for (Cy_Component* button : {m_subIncButton.Get(), m_subDecButton.Get()})
        if (button)
            (void)button->SetVisible(use != 0 ? 1 : 0);
    (void)OnRecalcLayout();
}

// --- the size styles --------------------------------------------------------------------------

int32_t Cy_ScrollBar::SizeStyle(Cy_StyleProperty& holder, const char* name)
{
    // The bar's own value comes first. An empty holder, or one with an object of another kind,
    // casts to null and so falls through to the style lookup.
    const auto* scalar = dynamic_cast<const Cy_Scalar*>(holder.GetObject());
    // Read at every placing of the thumb, which each layout of the owner
    // does several times: the remembered answer, not a lookup each time.
    if (!scalar || scalar->ChkDefault())
        scalar = dynamic_cast<const Cy_Scalar*>(ResolvedStyleValue(holder, name));
    // -1 means that neither the holder nor the style gives a size, and the callers pass it on as
    // it is to the placing functions. A size of 0 set on purpose comes back as 0 and stays
    // distinct from it.
    if (!scalar || scalar->ChkDefault() || scalar->GetValue().IsEmptyOrNull())
        return -1;
    return scalar->GetValue().ToInt32();
}

namespace {

// Gives the object in the holder and puts a new scalar there first if it is empty, so a getter
// always has an object to hand out and SetSizeStyle one to write into.
Cy_Object* HeldScalar(Cy_ScrollBar& bar, Cy_StyleProperty& holder)
{
    if (holder.IsNotNull())
        return holder.GetObject();
    return holder.InitNewObject(&bar, new Cy_Scalar(&bar));
}

}  // namespace

int32_t Cy_ScrollBar::SetSizeStyle(Cy_StyleProperty& holder, const Cy_Variant& value, bool relayOwner)
{
    // Null removes the bar's own value, after which SizeStyle answers from the resolved style
    // again. Any other value goes into the existing scalar, so a script that already holds the
    // object sees the change.
    if (value.IsNull()) {
        holder.Destroy();
    } else {
        (void)HeldScalar(*this, holder);
        (void)holder.SetValue(value);
    }
    // The thickness and the thumb's length are what the owning component
    // (a container, for its non-client bars) lays out by.
    if (relayOwner)
        if (Cy_Component* owner = GetComponent())
            (void)owner->RecalcLayout(4);
    return 0;
}

// Reading makes the value on first use; writing null drops it.
#define CY_IMPLEMENT_SCROLLBAR_SIZE(name)                                                               \
    int32_t Cy_ScrollBar::get_##name(Cy_Variant& out)                                                   \
    {                                                                                                   \
        out.SetObject(HeldScalar(*this, m_##name), 0);                                                  \
        return 0;                                                                                       \
    }                                                                                                   \
    int32_t Cy_ScrollBar::set_##name(const Cy_Variant& value)                                           \
    {                                                                                                   \
        constexpr std::string_view kName(#name);                                                        \
        return SetSizeStyle(m_##name, value, kName == "scrollbarsize" || kName == "trackbarsize");      \
    }
// Makes a getter and a setter for each name in the list. The setter compares the name as text to
// decide on the owner's layout: set_trackbarsize asks for it, set_barminsize does not. Renaming
// one of those two sizes without changing the text in the macro would compile and quietly lose
// that layout. A name added to the list also needs its row in the property table.
CY_SCROLLBAR_SIZES(CY_IMPLEMENT_SCROLLBAR_SIZE)
#undef CY_IMPLEMENT_SCROLLBAR_SIZE

// --- the range ------------------------------------------------------------------------------

int32_t Cy_ScrollBar::GetScrollInfo(Cy_ScrollEventInfo& info)
{
    // Fills the whole range, so an owner can read it, change one field and hand it back through
    // SetScrollInfo without losing the others.
    info.min = m_min;
    info.max = m_max;
    info.pos = m_pos;
    info.line = m_line;
    info.lineDown = m_lineDownStep;
    info.lineUp = m_lineUpStep;
    info.page = m_page;
    info.pageUp = m_pageUpStep;
    info.pageDown = m_pageDownStep;
    info.view = m_view;
    // Part of that round trip: SetScrollInfo disables the bar when this field is 0, so it has to
    // carry the present state.
    info.enabled = IsEnabled() ? 1 : 0;
    return 1;
}

int32_t Cy_ScrollBar::SetScrollInfo(Cy_ScrollEventInfo& info)
{
    // The ends are stored before the position, which is held between them. The caller's own pos is
    // not corrected; the position in effect is read back with GetScrollInfo.
    m_min = info.min;
    m_max = info.max;
    // Raised to min, then lowered to max: max wins a reversed range.
    m_pos = info.pos < m_min ? m_min : info.pos;
    // With min 0 and max 100, a pos of 130 passes the line above unchanged and becomes 100 here.
    // With min 10 and max 4, a pos of 7 is first raised to 10 and then lowered to 4.
    if (m_pos > m_max)
        m_pos = m_max;
    m_line = info.line;
    m_lineDownStep = info.lineDown;
    m_lineUpStep = info.lineUp;
    m_page = info.page;
    m_pageUpStep = info.pageUp;
    m_pageDownStep = info.pageDown;
    m_view = info.view;
    // The bar's event info gets the same range, but info may carry a position outside it, so pos
    // is replaced with the clamped one right after the copy.
    m_info->CopyRange(info);
    m_info->pos = m_pos;
    (void)SetEnable(info.enabled ? 1 : 0);
    // Comes after SetEnable, because placing the thumb also shows or hides it by IsEnabled. In the
    // other order the thumb would be shown or hidden by the state before this call.
    PlaceTrackBarKeepingDrag();
    return 1;
}

void Cy_ScrollBar::PlaceTrackBarKeepingDrag()
{
    Cy_Rect before;
    Cy_Point anchor;
    // The thumb's rectangle has to be taken before ResetTrackBar moves it, since ResetPushPos
    // works out the anchor's shift from the old and the new rectangle. Without a drag the thumb is
    // simply placed.
    const bool dragging = CheckPushPos(before, anchor) != 0;
    (void)ResetTrackBar();
    if (dragging)
        (void)ResetPushPos(before, anchor);
}

// --- sub-controls ---------------------------------------------------------------------------

Cy_Component* Cy_ScrollBar::MakeSubButton(const char* name, int flags)
{
    Cy_ClassObjectBase* buttonClass = CySubButtonClassObject();
    Cy_ObjectPtr made(buttonClass ? buttonClass->CreateInstanceObject() : nullptr);
    // The type test is what makes the cast below valid. Any failure in this method returns null,
    // and the caller's slot then stays empty.
    if (!made || !made->IsInstanceOf(Cy_Component::_TypeCode()))
        return nullptr;
    auto* button = static_cast<Cy_Component*>(made.Get());
    button->SetName(name);
    button->SetStyleUseType(2);
    (void)button->OnCreate(this, nullptr, nullptr, 0);
    // The 17 by 17 rectangle only gives the canvas a size to start with; OnRecalcLayout moves the
    // part to its real place. The button joins the control list only once it has a canvas, so a
    // failed one is never listed.
    if (button->CreateCanvas(button, canvas.Get(), this, Cy_Rect(0, 0, 17, 17), 0, flags) != 0)
        return nullptr;
    (void)AddControl(button);
    return button;
}

int32_t Cy_ScrollBar::OnCreateSubCanvas(Cy_Object*, Cy_Object*)
{
    // A part that cannot be made does not stop the others, and the method still answers 0. That is
    // why the layout, the handlers and the accessibility methods test each slot before using it.
    m_incButton = MakeSubButton("incbutton", kButtonCanvasFlags);
    m_decButton = MakeSubButton("decbutton", kButtonCanvasFlags);
    m_trackBar = MakeSubButton("trackbar", kTrackBarCanvasFlags);
    m_subIncButton = MakeSubButton("subincbutton", kButtonCanvasFlags);
    m_subDecButton = MakeSubButton("subdecbutton", kButtonCanvasFlags);
    // The sub-step buttons show only when asked for.
    for (Cy_Component* button : {m_subIncButton.Get(), m_subDecButton.Get()})
        if (button && !m_useSubButtons)
            (void)button->SetVisible(0);
    return 0;
}

void Cy_ScrollBar::InstallHandlers(bool install)
{
    // One row for each event the bar listens to: the control, the member that holds its event
    // object, the event's name and the bar's handler. Installing and removing walk the same rows,
    // so whatever is added is also taken off.
    struct Binding {
        Cy_Component* control;
        Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*slot;
        const char* name;
        int32_t (Cy_ScrollBar::*handler)(const Cy_Object*, Cy_Object*);
    };
    // The buttons are heard on the press alone. The thumb needs four events, because a drag runs
    // from the press through the moves to the release and can also lose the capture on the way.
    const Binding bindings[] = {
        {m_incButton.Get(), &Cy_Component::onlbuttondown, "onlbuttondown", &Cy_ScrollBar::OnIncButtonDown},
        {m_decButton.Get(), &Cy_Component::onlbuttondown, "onlbuttondown", &Cy_ScrollBar::OnDecButtonDown},
        {m_trackBar.Get(), &Cy_Component::onlbuttondown, "onlbuttondown", &Cy_ScrollBar::OnTrackBarDown},
        {m_trackBar.Get(), &Cy_Component::onlbuttonup, "onlbuttonup", &Cy_ScrollBar::OnTrackBarUp},
        {m_trackBar.Get(), &Cy_Component::onmousemove, "onmousemove", &Cy_ScrollBar::OnTrackBarMove},
        {m_trackBar.Get(), &Cy_Component::oncapturechanged, "oncapturechanged",
         &Cy_ScrollBar::OnTrackBarCaptureChanged},
        {m_subIncButton.Get(), &Cy_Component::onlbuttondown, "onlbuttondown", &Cy_ScrollBar::OnSubIncButtonDown},
        {m_subDecButton.Get(), &Cy_Component::onlbuttondown, "onlbuttondown", &Cy_ScrollBar::OnSubDecButtonDown},
    };
    for (const Binding& binding : bindings) {
        if (!binding.control)
            continue;
        if (install) {
            // Installing asks the control for the event object by slot and name. Removing reads
            // the slot as it stands, so a control without that event object is passed over and
            // none is requested merely to take a handler off.
            if (Cy_EventObject* event = binding.control->RequestEventObject(binding.slot, binding.name))
                (void)event->AddHandler(this, CyEventHandler(binding.handler));
        } else if (Cy_EventObject* event = (binding.control->*binding.slot).Get()) {
            (void)event->RemoveHandler(this, CyEventHandler(binding.handler));
        }
    }
}

int32_t Cy_ScrollBar::OnCreateCanvas(Cy_Object* created, Cy_Object* creator)
{
    const int32_t result = Cy_ContainerComponent::OnCreateCanvas(created, creator);
    // Runs after the base class's work, since InstallHandlers skips empty slots: a sub-control
    // made later than this would never get its handlers.
    InstallHandlers(true);
    return result;
}

int32_t Cy_ScrollBar::OnDestroyCanvas(Cy_Object* destroyed)
{
    // Runs first, while the slots are still filled. Once OnDestroySubCanvas has emptied them, the
    // controls could no longer be reached to take the handlers off.
    InstallHandlers(false);
    return Cy_ContainerComponent::OnDestroyCanvas(destroyed);
}

int32_t Cy_ScrollBar::OnDestroySubCanvas(Cy_Object*)
{
    for (Cy_ObjectPtrT<Cy_Component>* slot : {&m_incButton, &m_decButton, &m_trackBar, &m_subIncButton,
                                              &m_subDecButton}) {
        // The control leaves the bar's list before it is destroyed, so the bar does not list a
        // part that is being taken down.
        if (Cy_Component* control = slot->Get()) {
            (void)DelControl(control);
            control->OnDestroy();
            control->SetParentObject(nullptr);
        }
        // The slot goes last, because control is a bare pointer and the slot's reference keeps the
        // object alive through the calls above. Afterwards the slot is null, which the rest of the
        // class treats as a part that is not there.
        slot->Release();
    }
    return 0;
}

int32_t Cy_ScrollBar::OnCreated()
{
    // The parts finish their own creation first, because the enable step below reaches them
    // through SetEnableAllChild or SetDisableAllChild.
    for (Cy_Component* control :
         {m_incButton.Get(), m_decButton.Get(), m_trackBar.Get(), m_subIncButton.Get(), m_subDecButton.Get()})
        if (control)
            (void)control->OnCreated();
    previousEnableStatus = enableStatus;
    // onchange_enable picks the look from enableStatus, so the status has to be set before the
    // call. The null argument stands for a change that no window message caused.
    enableStatus = IsEnabled() ? CY_STATUS_ENABLED : CY_STATUS_DISABLED;
    (void)onchange_enable(nullptr);
    return Cy_ContainerComponent::OnCreated();
}

void Cy_ScrollBar::OnDestroy()
{
    // The handlers are taken off before the reference is dropped, so an event object that somebody
    // else still holds keeps no handler of this bar.
    if (m_onscroll) {
        m_onscroll->RemoveHandler(this);
        (void)m_onscroll->ClearScriptHandlers();
        m_onscroll.Release();
    }
// Walks the same list that makes the accessors, so a size added there is also dropped here.
#define CY_DESTROY_SCROLLBAR_SIZE(name) m_##name.Destroy();
    CY_SCROLLBAR_SIZES(CY_DESTROY_SCROLLBAR_SIZE)
#undef CY_DESTROY_SCROLLBAR_SIZE
    Cy_ContainerComponent::OnDestroy();
}

Cy_Canvas* Cy_ScrollBar::CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* baseForm)
{
    SetBaseFormObject(baseForm);
    // Without a parent canvas the container is null, and it is passed on to CreateCanvas as such.
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    // The canvas is made for the owner of an inner bar; a bar that stands
    // for itself has none, and relays itself out when its sizes change.
    Cy_Object* madeFor = object == this ? nullptr : object;
    // The bar's flags are added to those GetCanvasCreateFlag gives and replace none of them. Any
    // result other than 0 counts as failure and is answered with null.
    if (CreateCanvas(object, container, madeFor, GetRect(), 0, GetCanvasCreateFlag() | kBarCanvasFlags) != 0)
        return nullptr;
    return canvas.Get();
}

// --- layout ---------------------------------------------------------------------------------

int32_t Cy_ScrollBar::OnRecalcLayout()
{
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    const bool horizontal = IsHorizontal();
    const int32_t decSize = SizeStyle(m_decbtnsize, "decbtnsize");
    const int32_t incSize = SizeStyle(m_incbtnsize, "incbtnsize");
    Cy_ScrollBarParts parts;
    // When the buttons cannot be laid out the method leaves early: the parts, m_shaft and the
    // thumb all keep the places of the last layout that worked.
    if (!CyScrollLayoutButtons(client, horizontal, decSize, incSize, parts))
        return 0;
    if (m_decButton)
        (void)m_decButton->MovePosition(parts.decButton);
    if (m_incButton)
        (void)m_incButton->MovePosition(parts.incButton);
    // What the buttons leave over. It is stored because ResetTrackBar has nothing else to place
    // the thumb in when the range changes between layouts.
    m_shaft = parts.shaft;
    if (m_useSubButtons) {
        // The sub-step buttons take the ends of the shaft the same way.
        Cy_ScrollBarParts inner;
        // The same two sizes apply to the inner pair. If the shaft has no room for them, it stays
        // as the outer buttons left it and the sub-step buttons are not moved.
        if (CyScrollLayoutButtons(m_shaft, horizontal, decSize, incSize, inner)) {
            if (m_subDecButton)
                (void)m_subDecButton->MovePosition(inner.decButton);
            if (m_subIncButton)
                (void)m_subIncButton->MovePosition(inner.incButton);
            m_shaft = inner.shaft;
        }
    }
    (void)ResetTrackBar();
    return 0;
}

Cy_Rect Cy_ScrollBar::TrackBarRect() const
{
    Cy_Rect rect;
    // Read from the thumb's canvas, so it gives where the thumb is now, in the coordinates of its
    // parent, the bar. Without a thumb or a canvas the result is a default rectangle.
    if (Cy_Canvas* track = CanvasOf(m_trackBar))
        (void)track->GetCanvasRect(rect, CY_COORD_PARENT);
    return rect;
}

int32_t Cy_ScrollBar::ResetTrackBar()
{
    // Border and padding narrow the client area the layout measured; the
    // track bar keeps to the shaft that layout stored.
    Cy_Rect unused;
    return ResetTrackBar(unused);
}

// The rectangle passed in is not read; the stored shaft decides. Besides placing the thumb this
// settles whether it shows, so a disabled bar has no thumb after any placing.
int32_t Cy_ScrollBar::ResetTrackBar(Cy_Rect&)
{
    const Cy_ScrollTrackSizes sizes{SizeStyle(m_barminsize, "barminsize"), SizeStyle(m_baroutsize, "baroutsize"),
                                    SizeStyle(m_trackbarsize, "trackbarsize")};
    // Both brace lists go by position: the least length, the out size and the thickness in sizes,
    // and min, max, pos and view here. Two values swapped would still compile and put the thumb in
    // the wrong place.
    Cy_Rect track = CyScrollTrackRect(m_shaft, IsHorizontal(), {m_min, m_max, m_pos, m_view}, sizes);
    if (m_trackBar) {
        (void)m_trackBar->MovePosition(track);
        (void)m_trackBar->SetVisible(IsEnabled() ? 1 : 0);
    }
    return 1;
}

int32_t Cy_ScrollBar::MoveTrackBar(Cy_Rect& rect, Cy_Rect& shaft)
{
    // The clamped rectangle is written back, so the caller learns where the thumb really went and
    // not where the pointer asked for it. The limits are the caller's shaft, not m_shaft.
    rect = CyScrollClampInto(rect, shaft);
    if (m_trackBar)
        (void)m_trackBar->MovePosition(rect);
    return 1;
}

int32_t Cy_ScrollBar::CheckPushPos(Cy_Rect& rect, Cy_Point& anchor)
{
    // Outside a drag it answers 0 and leaves both arguments untouched, so they may be used only
    // after an answer of 1.
    if (m_trackStatus != CY_SCROLLBAR_TRACK_DRAGGING)
        return 0;
    rect = TrackBarRect();
    anchor = m_dragAnchor;
    return 1;
}

int32_t Cy_ScrollBar::ResetPushPos(Cy_Rect& oldRect, Cy_Point& anchor)
{
    if (m_trackStatus != CY_SCROLLBAR_TRACK_DRAGGING)
        return 0;
    // The thumb has just been moved and shown or hidden anew. It takes the capture again so that
    // the drag goes on receiving moves when the pointer is off the thumb.
    if (m_trackBar)
        (void)m_trackBar->SetCapture();
    // The pointer keeps its place on the thumb: the anchor follows the
    // thumb's start and half the change of its length.
    const bool horizontal = IsHorizontal();
    const Cy_Rect now = TrackBarRect();
    // Taken in 64 bits, so the difference of two far apart starts does not overflow.
    const int64_t moved = int64_t(CyScrollAxisStart(now, horizontal)) - CyScrollAxisStart(oldRect, horizontal);
    const int64_t grown = CyScrollAxisLength(now, horizontal) - CyScrollAxisLength(oldRect, horizontal);
    // This is how far the middle of the thumb moved. A thumb from 40 with length 20 that now
    // starts at 50 with length 30 gives moved 10, grown 10 and shift 15. An anchor at 45, five
    // before the old middle of 50, becomes 60, five before the new middle of 65. An odd change of
    // length is halved toward zero.
    const int64_t shift = moved + grown / 2;
    m_dragAnchor = anchor;
    // Only the coordinate along the bar is shifted; the one across it stays as the caller gave it.
    int32_t& along = horizontal ? m_dragAnchor.x : m_dragAnchor.y;
    // Clamped before the cast, because the sum may lie outside 32 bits and would come out as an
    // unrelated position.
    along = int32_t(std::clamp<int64_t>(along + shift, INT32_MIN, INT32_MAX));
    return 1;
}

// --- painting and style ----------------------------------------------------------------------

int32_t Cy_ScrollBar::OnDrawClient(Cy_Object* painter)
{
    // A hidden bar or a missing painter answers -1 before the base class is asked to draw.
    if (!IsVisible() || !painter)
        return -1;
    return Cy_ContainerComponent::OnDrawClient(painter);
}

int32_t Cy_ScrollBar::OnDrawNC(Cy_Object* painter)
{
    // The border as every component draws it; the bar asks nothing more.
    (void)Cy_ContainerComponent::OnDrawNC(painter);
    return 0;
}

Cy_XString Cy_ScrollBar::GetCSSObjTypeName() const
{
    // A bar made as "HScrollBar" or "VScrollBar" keeps that name; one made
    // from the common class names itself by its direction.
    const Cy_ClassObjectBase* made = GetClassObjectBase();
    const char* className = made ? made->GetClassName() : nullptr;
    Cy_XString name;
    // The name is compared only once it is known to be neither null nor empty. A bar without a
    // class object is therefore named by its direction, and that name changes when the bar turns.
    if (className && *className && std::strcmp(className, _TypeName()) != 0)
        name = className;
    else
        name = IsHorizontal() ? "HScrollBar" : "VScrollBar";
    // A horizontal bar made from the common class with style use type 2 ends up as
    // "HScrollBarControl", and with any other type as "HScrollBar".
    if (GetStyleUseType() == 2)
        name += "Control";
    return name;
}

void Cy_ScrollBar::GetInplaceEditorPropID(Cy_XString& out) { out = ""; }

// --- visual states --------------------------------------------------------------------------

void Cy_ScrollBar::ChangePush(int16_t status, Cy_WinMsgEventInfo* info)
{
    // The old status is kept first, because OnPushStatusChanged tells a real release from a
    // repeated one by the pair. The second of two releases in a row finds RELEASED as the previous
    // status and applies no pseudo state.
    m_previousPushStatus = m_pushStatus;
    m_pushStatus = status;
    (void)OnPushStatusChanged(info);
}

void Cy_ScrollBar::ChangeTrack(int16_t status, Cy_WinMsgEventInfo* info)
{
    // The track status is what CheckPushPos and ResetPushPos go by, so leaving DRAGGING here also
    // stops later range changes from moving the anchor or taking the capture.
    m_previousTrackStatus = m_trackStatus;
    m_trackStatus = status;
    (void)OnTrackStatusChanged(info);
}

int32_t Cy_ScrollBar::OnPushStatusChanged(Cy_WinMsgEventInfo* info)
{
    // Every change to PRESSED also takes a step through OnShaftDown, so code that only wants the
    // pressed look must not come through ChangePush. A release from PRESSED_OUTSIDE falls through
    // both branches and keeps the present pseudo state.
    if (m_pushStatus == CY_SCROLLBAR_PRESSED) {
        (void)ApplyPseudoClass(kPseudoPushed);
        (void)OnShaftDown(info);
    } else if (m_pushStatus == CY_SCROLLBAR_RELEASED && m_previousPushStatus == CY_SCROLLBAR_PRESSED) {
        (void)ApplyPseudoClass(kPseudoFocused);
    }
    Redraw(info ? 4 : 1);
    return 0;
}

int32_t Cy_ScrollBar::OnHoverStatusChanged(Cy_WinMsgEventInfo* info)
{
    // A second enter without a leave in between gives an equal pair and changes nothing.
    if (m_hoverStatus == m_previousHoverStatus)
        return 0;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    const Cy_Point pointer = PointerOf(info);
    const bool inside = client.Contains(pointer.x, pointer.y);
    const bool focused = focusStatus == CY_STATUS_FOCUSED;
    if (m_hoverStatus == CY_SCROLLBAR_HOVER_IN) {
        // The push status is written directly here instead of through ChangePush. Coming back
        // inside with the button held brings back the pressed look, but it must not take another
        // step along the shaft.
        if (m_pushStatus == CY_SCROLLBAR_PRESSED && !inside) {
            m_pushStatus = CY_SCROLLBAR_PRESSED_OUTSIDE;
        } else if (m_pushStatus == CY_SCROLLBAR_PRESSED_OUTSIDE && inside) {
            m_pushStatus = CY_SCROLLBAR_PRESSED;
            (void)ApplyPseudoClass(kPseudoPushed);
        }
        if (m_previousHoverStatus == CY_SCROLLBAR_HOVER_OUT && IsEnabled()) {
            // Without focus, or with the pointer inside, the bar looks pushed or hovered by its
            // push status. A focused bar with the pointer outside looks hovered only when
            // released: with PRESSED_OUTSIDE it keeps the focused look.
            if (!focused || inside)
                (void)ApplyPseudoClass(m_pushStatus == CY_SCROLLBAR_PRESSED ? kPseudoPushed : kPseudoMouseOver);
            else
                (void)ApplyPseudoClass(m_pushStatus == CY_SCROLLBAR_RELEASED ? kPseudoMouseOver : kPseudoFocused);
        }
    } else if (IsEnabled()) {
        (void)ApplyPseudoClass(focused ? kPseudoFocused : kPseudoEnabled);
    }
    Redraw(1);
    return 0;
}

int32_t Cy_ScrollBar::OnTrackStatusChanged(Cy_WinMsgEventInfo*) { return 0; }

int32_t Cy_ScrollBar::onchange_focus(void* info)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        (void)ApplyPseudoClass(kPseudoFocused);
        Redraw(4);
        NotifyEvent(kAccessibleFocusEvent, 0, 0);
    } else {
        // Comes before the pseudo state is cleared, because ending a press applies the focused
        // state. In the other order a bar that lost the focus while pressed would go on looking
        // focused.
        ChangePush(CY_SCROLLBAR_RELEASED, static_cast<Cy_WinMsgEventInfo*>(info));
        (void)ApplyPseudoClass(kPseudoNone);
    }
    return 0;
}

int32_t Cy_ScrollBar::onchange_enable(void* argument)
{
    auto* info = static_cast<Cy_WinMsgEventInfo*>(argument);
    // A disabled bar ends its press and its drag first. The release may apply the focused state,
    // which the disabled state below then replaces, and the idle track status keeps a later
    // SetScrollInfo from taking the capture back.
    if (!IsEnabled()) {
        ChangePush(CY_SCROLLBAR_RELEASED, info);
        ChangeTrack(CY_SCROLLBAR_TRACK_IDLE, info);
    }
    if (enableStatus == CY_STATUS_ENABLED) {
        (void)ApplyPseudoClass(kPseudoEnabled);
        (void)SetEnableAllChild();
    } else if (enableStatus == CY_STATUS_DISABLED) {
        (void)ApplyPseudoClass(kPseudoDisabled);
        (void)SetDisableAllChild();
    }
    // Follows the calls that enable or disable all children, and sets the thumb by the same rule
    // as ResetTrackBar. While IsInit holds it is left out, and the next placing of the thumb
    // settles it.
    if (!IsInit() && m_trackBar)
        (void)m_trackBar->SetVisible(IsEnabled() ? 1 : 0);
    Redraw(4);
    return 0;
}

// --- mouse and keys on the bar itself ----------------------------------------------------------

int Cy_ScrollBar::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const int result = Cy_ContainerComponent::OnLButtonDown(target, info);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::ArgumentOf<CY_WINMSG_MOUSE_ARG>(info);
    // Only a press on the bar's own canvas counts as a press on the shaft; presses on the parts
    // arrive through the installed handlers. The base class has already handled the message, and
    // its result is returned whether or not the bar steps.
    if (canvas && target == canvas.Get() && mouse && (mouse->buttons & CY_MOUSE_LBUTTON) && CheckKeyStatus(1, 0))
        ChangePush(CY_SCROLLBAR_PRESSED, info);
    return result;
}

int Cy_ScrollBar::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const int result = Cy_ContainerComponent::OnLButtonUp(target, info);
    // Also ends a press whose pointer had left the bar, since the status is set whatever it was
    // before.
    if (canvas && target == canvas.Get())
        ChangePush(CY_SCROLLBAR_RELEASED, info);
    return result;
}

int Cy_ScrollBar::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const int result = Cy_ContainerComponent::OnMouseEnter(target, info);
    if (canvas && target == canvas.Get()) {
        // The old hover status has to be saved before the new one is written, because
        // OnHoverStatusChanged acts only on a difference between them.
        m_previousHoverStatus = m_hoverStatus;
        m_hoverStatus = CY_SCROLLBAR_HOVER_IN;
        (void)OnHoverStatusChanged(info);
    }
    return result;
}

int Cy_ScrollBar::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const int result = Cy_ContainerComponent::OnMouseLeave(target, info);
    if (canvas && target == canvas.Get()) {
        m_previousHoverStatus = m_hoverStatus;
        m_hoverStatus = CY_SCROLLBAR_HOVER_OUT;
        (void)OnHoverStatusChanged(info);
    }
    return result;
}

int Cy_ScrollBar::OnMouseMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return Cy_ContainerComponent::OnMouseMove(target, info);
}

// The bar scrolls by its buttons only: keys, right presses and double
// clicks do nothing of their own and fire no script event.
int Cy_ScrollBar::OnKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo*) { return 0; }
int Cy_ScrollBar::OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo*) { return 0; }
int Cy_ScrollBar::OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo*) { return 0; }
int Cy_ScrollBar::OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo*) { return 0; }
int Cy_ScrollBar::OnRButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo*) { return 0; }

int Cy_ScrollBar::OnLButtonDblClk(Cy_Canvas* target, Cy_WinMsgEventInfo*)
{
    // The base class is not called. With the capture taken, the release that follows reaches the
    // bar even when the pointer has moved off it.
    if (canvas && target == canvas.Get())
        (void)SetCapture();
    return 0;
}

int Cy_ScrollBar::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    // Only a bar whose canvas is a sub-window takes the focus, yet the answer is 1 in either case.
    if (canvas && (canvas->GetStatus() & CY_CANVAS_SUBWINDOW))
        (void)SetFocus();
    return 1;
}

// --- accessibility --------------------------------------------------------------------------

int Cy_ScrollBar::GetAccessibleRole(int) { return kAccessibleScrollBarRole; }

int Cy_ScrollBar::GetAccessibleState(int child)
{
    const int own = Cy_ContainerComponent::GetAccessibleState(0);
    // Children are numbered 1 for the increase button, 2 for the decrease button and 3 for the
    // thumb, and AccessibleDoDefaultAction has to keep to the same numbers. Any other number, or a
    // part that is not there, gives the bar's own state alone.
    Cy_Component* part = child == 1 ? m_incButton.Get() : child == 2 ? m_decButton.Get()
                                                       : child == 3 ? m_trackBar.Get() : nullptr;
    return part ? own | part->GetAccessibleState(0) : own;
}

int Cy_ScrollBar::AccessibleDoDefaultAction(int child)
{
    // Child 1 steps down and child 2 steps up, as their buttons do, with null because no window
    // message lies behind the step. Child 3 runs the base class's action for the bar itself, and
    // any other number does nothing; the answer is 0 throughout.
    if (child == 1)
        (void)ClickDown(nullptr);
    else if (child == 2)
        (void)ClickUp(nullptr);
    else if (child == 3)
        (void)Cy_ContainerComponent::AccessibleDoDefaultAction(0);
    return 0;
}
