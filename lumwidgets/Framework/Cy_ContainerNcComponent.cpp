// The scrolling container base: its sub-controls, the bar and corner
// layout, the wheel, touch-drag and kinetic handlers and its script rows.
// The decisions themselves are the rules of Cy_NcScrollRules.h; this file
// reads the bars, applies the rules and tells the bars.
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"

#include "lumwidgets/Framework/Cy_NcScrollRules.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/Framework/Cy_SubButtonClass.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragScrollEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_RowValueTable.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_TouchScrollManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"

CY_IMPLEMENT_TYPE(Cy_ContainerNcComponent, Cy_ContainerComponent, "ContainerNcComponent")

namespace {

// Where and how the sub-controls are made: a 17-pixel square among the
// parent's non-client children, each a sub-window (0x2000: its focus goes
// to the container), the bars folding double clicks into presses
// (0x3000000) so that a quick second press steps again.
const Cy_Rect kSubControlStart(0, 0, 17, 17);
constexpr int kNonClientPosition = -2;
constexpr int kBarCanvasStyle = 0x3002000;
constexpr int kButtonCanvasStyle = 0x2000;
constexpr int kOwnStyleUse = 2;
// The drag-scroll status while a drag moves the content.
constexpr int16_t kDragScrolling = 121;

CY_WINDOW_MESSAGE_ARGUMENT* RecordOf(Cy_WinMsgEventInfo* info)
{
    return info ? info->GetMessageArgument() : nullptr;
}

const CY_WINMSG_MOUSE_ARG* MouseOf(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && record->size >= sizeof(CY_WINMSG_MOUSE_ARG) ? static_cast<const CY_WINMSG_MOUSE_ARG*>(record)
                                                                   : nullptr;
}

bool CanFire(const Cy_Component& component, const Cy_ObjectPtrT<Cy_EventObject>& event)
{
    return component.enableEvent != 0 && event && event->GetHandlerCount() > 0;
}

// The handlers may drop the component's reference to the event object;
// the firing holds one of its own.
int32_t FireHeld(const Cy_Object* sender, const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    return hold && info ? hold->FireEvent(sender, info, 0) : 0;
}

Cy_NcScrollRange RangeOf(const Cy_ScrollEventInfo& info)
{
    return {info.min, info.max, info.pos, info.line, info.lineDown};
}

// A sub-control of owner: made from classObject, named, styled as a
// control of its own kind, created with owner as its parent and its canvas
// among the non-client children of container.
template <class Control>
Cy_ObjectPtrT<Control> MakeSubControl(Cy_ContainerNcComponent& owner, Cy_ClassObjectBase* classObject,
                                      Cy_Canvas* container, const char* name, int style)
{
    Cy_Object* made = classObject ? classObject->CreateInstanceObject() : nullptr;
    if (!made || !made->IsInstanceOf(Control::_TypeCode()))
        return {};
    Cy_ObjectPtrT<Control> control(static_cast<Control*>(made));
    control->SetName(name);
    control->SetStyleUseType(kOwnStyleUse);
    (void)control->OnCreate(&owner, nullptr, nullptr, 0);
    (void)control->CreateCanvas(control.Get(), container, &owner, kSubControlStart, kNonClientPosition, style);
    (void)owner.AddControl(control.Get());
    return control;
}

template <class Control>
void DestroySubControl(Cy_ContainerNcComponent& owner, Cy_ObjectPtrT<Control>& control)
{
    if (!control)
        return;
    const Cy_ObjectPtrT<Control> held = control;
    control.Release();
    (void)owner.DelControl(held.Get());
    held->OnDestroy();
    held->SetParentObject(nullptr);
}

int32_t CanvasWidth(Cy_Component& control)
{
    const Cy_Rect rect = control.GetCanvasRect();
    return int32_t(rect.Width());
}

int32_t CanvasHeight(Cy_Component& control)
{
    const Cy_Rect rect = control.GetCanvasRect();
    return int32_t(rect.Height());
}

// The bar's "scrollbarsize" when it is set, else fallback.
int32_t BarThickness(Cy_ScrollBar& bar, int32_t fallback)
{
    Cy_Variant value;
    (void)bar.get_scrollbarsize(value);
    Cy_Object* object = value.Deref().ToObject();
    if (!object || !object->IsInstanceOf(Cy_Scalar::_TypeCode()))
        return fallback;
    const Cy_Variant& size = static_cast<Cy_Scalar*>(object)->GetValue();
    return size.IsEmptyOrNull() || size.ToInt32() < 0 ? fallback : size.ToInt32();
}

void Show(Cy_Component* control, bool shown)
{
    if (control)
        (void)control->SetVisible(shown ? 1 : 0);
}

// The bar's track bar (its thumb), shown or hidden with the container's
// enabled state.
void ShowTrackBar(Cy_ScrollBar* bar, bool shown)
{
    if (Cy_Component* track = bar ? bar->GetTrackBar() : nullptr)
        (void)track->SetVisible(shown ? 1 : 0);
}

}  // namespace

// --- construction ----------------------------------------------------------------------

Cy_ContainerNcComponent::Cy_ContainerNcComponent() = default;

Cy_ContainerNcComponent::~Cy_ContainerNcComponent()
{
    ondragscroll.Release();
    scrollType.Release();
    hscrollbar.Release();
    vscrollbar.Release();
    resizebutton.Release();
}

const char* Cy_ContainerNcComponent::GetTypeName() const
{
    return _TypeName();
}

// --- sub-controls ------------------------------------------------------------------------

int32_t Cy_ContainerNcComponent::OnCreateSubCanvas(Cy_Object* object, Cy_Object*)
{
    Cy_Canvas* container = object && object->IsInstanceOf(Cy_Canvas::_TypeCode()) ? static_cast<Cy_Canvas*>(object)
                                                                                   : canvas.Get();
    // A canvas made again gets new controls; the old ones go first.
    (void)OnDestroySubCanvas(nullptr);
    hscrollbar = MakeSubControl<Cy_ScrollBar>(*this, Cy_ScrollBar::GetClassObject(), container, "hscrollbar", kBarCanvasStyle);
    vscrollbar = MakeSubControl<Cy_ScrollBar>(*this, Cy_ScrollBar::GetClassObject(), container, "vscrollbar", kBarCanvasStyle);
    resizebutton =
        MakeSubControl<Cy_Component>(*this, CySubButtonClassObject(), container, "resizebutton", kButtonCanvasStyle);
    for (Cy_ScrollBar* bar : {hscrollbar.Get(), vscrollbar.Get()})
        if (bar)
            (void)bar->MovePosition(kSubControlStart);
    if (hscrollbar)
        (void)hscrollbar->SetDirection(CY_SCROLLBAR_HORZ);
    if (vscrollbar)
        (void)vscrollbar->SetDirection(CY_SCROLLBAR_VERT);
    Show(hscrollbar.Get(), false);
    Show(vscrollbar.Get(), false);
    Show(resizebutton.Get(), false);
    return 0;
}

int32_t Cy_ContainerNcComponent::OnDestroySubCanvas(Cy_Object*)
{
    DestroySubControl(*this, hscrollbar);
    DestroySubControl(*this, vscrollbar);
    DestroySubControl(*this, resizebutton);
    return 0;
}

int32_t Cy_ContainerNcComponent::OnCreated()
{
    // A sub-control's creation places it from its own position edges,
    // which nobody set; the bars keep the size they were made with, which
    // the layout reads as their thickness.
    for (Cy_Component* control : {static_cast<Cy_Component*>(hscrollbar.Get()),
                                  static_cast<Cy_Component*>(vscrollbar.Get()),
                                  static_cast<Cy_Component*>(resizebutton.Get())}) {
        if (!control)
            continue;
        const Cy_Rect made = control->GetCanvasRect();
        (void)control->OnCreated();
        if (control->GetCanvasRect() != made)
            (void)control->MovePosition(made);
    }
    return Cy_Component::OnCreated();
}

// --- layout ------------------------------------------------------------------------------

int32_t Cy_ContainerNcComponent::OnRecalcLayout()
{
    (void)OnRecalcClient();
    (void)OnRecalcNC();
    (void)OnRecalcNcControls();
    (void)OnRecalcControls();
    return 0;
}

int32_t Cy_ContainerNcComponent::OnRecalcNcControls()
{
    (void)OnResetTitleBar();
    (void)OnResetMenuBar();
    (void)OnResetButtonBar();
    (void)OnResetStatusBar();
    (void)OnResetScrollBar();
    return 0;
}

int32_t Cy_ContainerNcComponent::OnResetTitleBar()
{
    return 0;
}

int32_t Cy_ContainerNcComponent::OnResetMenuBar()
{
    return 0;
}

int32_t Cy_ContainerNcComponent::OnResetButtonBar()
{
    return 0;
}

int32_t Cy_ContainerNcComponent::OnResetStatusBar()
{
    return 0;
}

int32_t Cy_ContainerNcComponent::GetScrollType()
{
    return 0;
}

int32_t Cy_ContainerNcComponent::CheckHScroll(Cy_Rect&, Cy_ScrollEventInfo&)
{
    return 1;
}

int32_t Cy_ContainerNcComponent::CheckVScroll(Cy_Rect&, Cy_ScrollEventInfo&)
{
    return 1;
}

int32_t Cy_ContainerNcComponent::CheckNScroll(Cy_Rect&, Cy_ScrollEventInfo&, Cy_ScrollEventInfo&)
{
    return 1;
}

// The bars' layout:
//   1. Both bars' ranges are read; with scroll type 0 all three controls
//      are disabled and hidden, the owner fills both ranges for the whole
//      client (CheckNScroll) and the bars take them.
//   2. Otherwise, with redraw held off, the controls are hidden (so that
//      the client rectangle is measured without them) and the rules of
//      CyLayoutNcBars place them; the fit checks refresh the ranges.
//   3. Each bar takes its range and, as its enabled state, the last
//      answer of its fit check; the bars and the button move and show.
//   4. The track bars are placed again; a disabled component keeps its
//      controls disabled; redraw is put back.
int32_t Cy_ContainerNcComponent::OnResetScrollBar()
{
    if (!scrollType || !hscrollbar || !vscrollbar || !resizebutton)
        return -1;
    // Held: a hook may let the component's own references go.
    const Cy_ObjectPtrT<Cy_ScrollBar> hbar = hscrollbar, vbar = vscrollbar;
    const Cy_ObjectPtrT<Cy_Component> button = resizebutton;
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> h = new Cy_ScrollEventInfo(), v = new Cy_ScrollEventInfo();
    if (!h || !v)
        return -1;
    (void)hbar->GetScrollInfo(*h);
    (void)vbar->GetScrollInfo(*v);

    if (scrollType->GetCurValue() == 0) {
        for (Cy_Component* control : {static_cast<Cy_Component*>(hbar.Get()), static_cast<Cy_Component*>(vbar.Get()),
                                      static_cast<Cy_Component*>(button.Get())}) {
            (void)control->SetEnable(0);
            Show(control, false);
        }
        Cy_Rect client;
        (void)GetClientRect(client, CY_COORD_CANVAS);
        (void)CheckNScroll(client, *h, *v);
        h->enabled = v->enabled = 0;
        (void)hbar->SetScrollInfo(*h);
        (void)vbar->SetScrollInfo(*v);
        return 0;
    }

    const int redraw = SetRedraw(0);
    Show(hbar.Get(), false);
    Show(vbar.Get(), false);
    Show(button.Get(), false);
    const uint32_t flags = uint32_t(GetScrollType());

    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CANVAS);
    const int32_t vw = BarThickness(*vbar, CanvasWidth(*vbar));
    const int32_t hh = BarThickness(*hbar, CanvasHeight(*hbar));
    const Cy_NcBarLayout layout = CyLayoutNcBars(
        client, flags, vw, hh,
        [&](const Cy_Rect& c) {
            Cy_Rect asked = c;
            return int(CheckHScroll(asked, *h));
        },
        [&](const Cy_Rect& c) {
            Cy_Rect asked = c;
            return int(CheckVScroll(asked, *v));
        });

    h->enabled = layout.horizontalEnabled ? 1 : 0;
    v->enabled = layout.verticalEnabled ? 1 : 0;
    (void)hbar->SetEnable(h->enabled);
    (void)vbar->SetEnable(v->enabled);
    (void)hbar->SetScrollInfo(*h);
    (void)vbar->SetScrollInfo(*v);

    (void)hbar->MovePosition(layout.horizontal);
    (void)vbar->MovePosition(layout.vertical);
    (void)button->MovePosition(layout.corner);
    Show(hbar.Get(), layout.horizontalShown);
    Show(vbar.Get(), layout.verticalShown);
    Show(button.Get(), layout.cornerShown);

    (void)hbar->ResetTrackBar();
    (void)vbar->ResetTrackBar();
    if (canvas && (canvas->GetStatus() & CY_CANVAS_DISABLED)) {
        (void)hbar->SetEnable(0);
        (void)vbar->SetEnable(0);
        (void)button->SetEnable(0);
    }
    (void)SetRedraw(redraw);
    return 0;
}

int Cy_ContainerNcComponent::GetNCSize(int& left, int& top, int& right, int& bottom) const
{
    (void)Cy_Component::GetNCSize(left, top, right, bottom);
    if (vscrollbar && vscrollbar->IsVisible())
        right += CanvasWidth(*vscrollbar);
    if (hscrollbar && hscrollbar->IsVisible())
        bottom += CanvasHeight(*hscrollbar);
    return 1;
}

// The border, then the component's background in the room the bars take
// inside it, so that bars without a background of their own stand on the
// container's rather than on whatever lies behind it.
int32_t Cy_ContainerNcComponent::OnDrawNC(Cy_Object* object)
{
    const int32_t drawn = Cy_Component::OnDrawNC(object);
    if (drawn != 0)
        return drawn;
    auto* painter = static_cast<Cy_Painter*>(object);
    const int32_t vw = vscrollbar && vscrollbar->IsVisible() ? CanvasWidth(*vscrollbar) : 0;
    const int32_t hh = hscrollbar && hscrollbar->IsVisible() ? CanvasHeight(*hscrollbar) : 0;
    if (vw <= 0 && hh <= 0)
        return 0;
    Cy_Rect inner;
    (void)GetCanvasCoord(inner, CY_COORD_CANVAS);
    int left = 0, top = 0, right = 0, bottom = 0;
    (void)Cy_Component::GetNCSize(left, top, right, bottom);
    inner = Cy_Rect(inner.left + left, inner.top + top, inner.right - right, inner.bottom - bottom);
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    for (const Cy_Rect& room : {Cy_Rect(inner.right - vw, inner.top, inner.right, inner.bottom),
                                Cy_Rect(inner.left, inner.bottom - hh, inner.right - vw, inner.bottom)}) {
        if (room.IsEmpty())
            continue;
        (void)DrawBackGround(painter, room, back, gradient);
        (void)DrawBackGroundImage(painter, room, back, 0);
    }
    return 0;
}

void Cy_ContainerNcComponent::OnEnable(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const bool enabled = record ? record->lParam != 0 : IsEnabled() != 0;
    ShowTrackBar(hscrollbar.Get(), enabled);
    ShowTrackBar(vscrollbar.Get(), enabled);
    Cy_Component::OnEnable(target, info);
}

int32_t Cy_ContainerNcComponent::IsScrollMode()
{
    return CyNcScrollModeOn(selectScrollMode, Cy_SystemUtil::IsMobileDevice() != 0) ? 1 : 0;
}

// --- the wheel ---------------------------------------------------------------------------

void Cy_ContainerNcComponent::FireBarScroll(Cy_ScrollBar* bar, Cy_ScrollEventInfo& info)
{
    Cy_ScrollEventInfo* own = bar ? bar->GetScrollEventInfo() : nullptr;
    if (!own)
        return;
    own->CopyRange(info);
    own->message = info.message;
    own->SetType(info.code, info.type);
    bar->FireScrollEvent();
    own->message = nullptr;
}

// The wheel, after the script's own "onmousewheel" and the zoom had their
// say, steps the vertical bar (see CyWheelScroll): a step is written into
// the bar and reported twice, and landing on an end or pushing past it is
// reported after.
int Cy_ContainerNcComponent::OnMouseWheel(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (CanFire(*this, onmousewheel)) {
        const Cy_ObjectPtrT<Cy_MouseWheelEventInfo> wheel = new Cy_MouseWheelEventInfo(record);
        const Cy_KeptAfterFiring<Cy_MouseWheelEventInfo> kept(wheel.Get());
        if (const int32_t answer = FireHeld(this, onmousewheel, wheel.Get()))
            return answer;
    }
    if (OnMouseWheelZoom(target, info))
        return 1;
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    const Cy_ObjectPtrT<Cy_ScrollBar> bar = vscrollbar;
    if (!mouse || !bar || !bar->IsEnabled())
        return 0;
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> scroll = new Cy_ScrollEventInfo();
    if (!scroll)
        return 0;
    (void)bar->GetScrollInfo(*scroll);
    scroll->message = record;
    const Cy_NcWheelOutcome outcome = CyWheelScroll(RangeOf(*scroll), mouse->wheelDelta, mouse->wheelLines);
    if (outcome.moved)
        scroll->pos = outcome.pos;
    for (const Cy_NcScrollNotice& notice : outcome.notices) {
        scroll->SetType(notice.code, notice.type);
        if (notice.writesBar)
            (void)bar->SetScrollInfo(*scroll);
        FireBarScroll(bar.Get(), *scroll);
    }
    scroll->message = nullptr;
    return outcome.handled;
}

// --- touch drags and the kinetic phase ------------------------------------------------------

int Cy_ContainerNcComponent::OnHTouchScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return TouchScroll(info, true);
}

int Cy_ContainerNcComponent::OnVTouchScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return TouchScroll(info, false);
}

// A drag step moves the bar of its direction against the pointer: only in
// scroll mode, only in a direction the drag scroll type allows, and with
// "both" not in the direction the other one dominates (the step still
// counts as handled). The script hears "ondragscroll" first.
int Cy_ContainerNcComponent::TouchScroll(Cy_WinMsgEventInfo* info, bool horizontal)
{
    if (!info || !IsScrollMode() || !CyNcDragTypeAllows(dragScrollType, horizontal))
        return 0;
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    previousTouchScrollStatus = touchScrollStatus;
    touchScrollStatus = kDragScrolling;
    (void)onchange_dragscroll(info);
    int result = 0;
    if (CanFire(*this, ondragscroll)) {
        const Cy_ObjectPtrT<Cy_DragScrollEventInfo> drag = new Cy_DragScrollEventInfo(record);
        result = FireHeld(this, ondragscroll, drag.Get());
    }
    const Cy_ObjectPtrT<Cy_ScrollBar> bar = horizontal ? hscrollbar : vscrollbar;
    int32_t movement = 0;
    uint32_t flags = 0;
    if (!bar || !bar->IsEnabled() || !Cy_TouchScrollManager::ReadSetScroll(record, movement, flags))
        return result;
    if (CyNcDragAxisLocked(dragScrollType, int32_t(flags), horizontal))
        return 1;
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> scroll = new Cy_ScrollEventInfo();
    if (!scroll)
        return 1;
    (void)bar->GetScrollInfo(*scroll);
    (void)bar->set_pos(Cy_Variant(CyNcDragPosition(RangeOf(*scroll), movement)));
    if (Cy_SystemUtil::IsMobileDevice())
        if (Cy_Window* window = GetWindow())
            window->UpdateWindow();
    return 1;
}

// A release hands the window the velocities (pixels per 35 ms) of the
// directions it may keep moving; the window's kinetic timer decays them
// and sends the steps back as drags.
int Cy_ContainerNcComponent::OnKineticScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info || !IsScrollMode())
        return 0;
    double horizontal = 0, vertical = 0;
    uint32_t flags = 0;
    if (!Cy_TouchScrollManager::ReadKineticScroll(RecordOf(info), horizontal, vertical, flags))
        return 1;
    CyNcMaskKineticVelocity(dragScrollType, int32_t(flags), horizontal, vertical);
    if (!canvas)
        return 1;
    canvas->KineticVelocityX() = horizontal;
    canvas->KineticVelocityY() = vertical;
    Cy_TouchScrollManager::BeginKineticScroll(canvas.Get());
    return 1;
}

// --- script accessors ------------------------------------------------------------------------

int32_t Cy_ContainerNcComponent::get_selectscrollmode(Cy_Variant& out)
{
    out = Cy_Variant(Cy_XString(g_Enum_SelectScrollMode.ConvToName(selectScrollMode)));
    return 0;
}

int32_t Cy_ContainerNcComponent::set_selectscrollmode(const Cy_Variant& value)
{
    selectScrollMode = g_Enum_SelectScrollMode.ConvToValue(value.Deref().ToString().GetString(), 0);
    return 0;
}

int32_t Cy_ContainerNcComponent::get_dragscrolltype(Cy_Variant& out)
{
    out = Cy_Variant(Cy_XString(g_Enum_DragScrollType.ConvToName(dragScrollType)));
    return 0;
}

int32_t Cy_ContainerNcComponent::set_dragscrolltype(const Cy_Variant& value)
{
    dragScrollType = g_Enum_DragScrollType.ConvToValue(value.Deref().ToString().GetString(), 3);
    return 0;
}

int32_t Cy_ContainerNcComponent::get_hscrollbar(Cy_Variant& out)
{
    out.SetObject(hscrollbar.Get(), 0);
    return 0;
}

int32_t Cy_ContainerNcComponent::get_vscrollbar(Cy_Variant& out)
{
    out.SetObject(vscrollbar.Get(), 0);
    return 0;
}

int32_t Cy_ContainerNcComponent::get_resizebutton(Cy_Variant& out)
{
    out.SetObject(resizebutton.Get(), 0);
    return 0;
}

int32_t Cy_ContainerNcComponent::get_scrolltype(Cy_Variant& out)
{
    out = Cy_Variant(scrollType ? scrollType->GetCurName() : Cy_XString(""));
    return 0;
}

int32_t Cy_ContainerNcComponent::set_scrolltype(const Cy_Variant& value)
{
    if (scrollType)
        (void)scrollType->SetEnum(value.Deref().ToString());
    (void)RecalcLayout(4);
    return 0;
}

// --- script rows --------------------------------------------------------------------------

template <>
struct Cy_ScriptTable<Cy_ContainerNcComponent> {
    static const _MAP_OBJPROP_INFO properties[7];
};

namespace {

using Nc = Cy_ContainerNcComponent;
constexpr int32_t kKeywordType = 21;
constexpr int32_t kObjectType = 100;
constexpr int32_t kEventType = 37;
constexpr int32_t kScriptCategory = 8;
constexpr int32_t kControlCategory = 20;
constexpr int32_t kEventCategory = 6;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO NcRow(const char* name, int32_t typeCode, uint32_t flags, int32_t level, int32_t category,
                        const char* help, const char* defaultText = "", const char* editor = "",
                        CyRowValueTable table = nullptr)
{
    return CyDescribed(CyPropRow<Getter, Setter>(name, -1, flags, help, defaultText, category),
                       {.level = level, .typeCode = typeCode, .editor = editor, .values = table.For(editor)});
}

}  // namespace

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ContainerNcComponent>::properties[7] = {
    NcRow<CyRead<&Nc::get_selectscrollmode>, CyWrite<&Nc::set_selectscrollmode>>(
        "selectscrollmode", kKeywordType, 0, 1, kScriptCategory, "SelectScrollmode Property", "default",
        "SelectScrollMode", &g_Enum_SelectScrollMode),
    NcRow<CyRead<&Nc::get_dragscrolltype>, CyWrite<&Nc::set_dragscrolltype>>(
        "dragscrolltype", kKeywordType, 0, 1, kScriptCategory, "DragScrollType Property", "both", "DragScrollType",
        &g_Enum_DragScrollType),
    NcRow<CyRead<&Nc::get_hscrollbar>>("hscrollbar", kObjectType, 0x4020, 1, kControlCategory,
                                       "HorizentalScrollbar Property"),
    NcRow<CyRead<&Nc::get_vscrollbar>>("vscrollbar", kObjectType, 0x4020, 1, kControlCategory,
                                       "VerticalScrollbar Property"),
    NcRow<CyRead<&Nc::get_resizebutton>>("resizebutton", kObjectType, 0x4020, 0, kControlCategory,
                                         "ResizeButton Property"),
    NcRow<CyReadEvent<&Cy_Component::onmousewheel, "onmousewheel">>(
        "onmousewheel", kEventType, CY_PROPFLAG_EVENT, 0, kEventCategory,
        "onmousewheel(obj:Object,e:lumetra.MouseWheelEventInfo)"),
    NcRow<CyReadEvent<&Nc::ondragscroll, "ondragscroll">>("ondragscroll", kEventType, CY_PROPFLAG_EVENT, 0,
                                                          kEventCategory,
                                                          "ondragscroll(obj:Object,e:lumetra.DragScrollEventInfo)"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ContainerNcComponent, Cy_ContainerComponent,
                         Cy_ScriptTable<Cy_ContainerNcComponent>::properties, {})

namespace {

// The container classes' statuses; each class keeps its own copy.
_MAP_OBJSTATUS_INFO g_ncStatusRows[] = {
    cy_status_rows::kDisabled,
    cy_status_rows::kFocused,
    cy_status_rows::kMouseMove,
    cy_status_rows::kSelected,
    {},
};

}  // namespace

CY_IMPLEMENT_STATUS_MAP(Cy_ContainerNcComponent, g_ncStatusRows)
