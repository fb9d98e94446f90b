// The tooltip: its popup and canvases, showing and hiding on the hide
// timer, measuring its text and fitting itself to a text or a target
// rectangle, and painting. The script surface is in Cy_TooltipScript.cpp.
//
// The canvases: the popup's canvas is the root of the popup's own window;
// the tooltip's canvas lies inside it, inset by the margin, so the margin
// shows the popup's (transparent) background around the tooltip's border.
#include "lumcore/PlatformLib/Application/Cy_Tooltip.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The popup's canvas is one that parent-base lookups pass over.
constexpr int kPassedOverCanvas = 0x2000;
// The tooltip's canvas inside the popup's.
constexpr int kTooltipCanvasType = 0x20;
// What a measure starts from when there is no padding or margin of its own.
constexpr int kDefaultInset = 2;
// The box a one-line text is measured in.
constexpr int kMeasureBox = 1000;
// Creation bits (creating, loaded, created) a destroyed canvas clears.
constexpr uint16_t kKeepWithoutCanvas = 0xFFF1;
constexpr int kAccessibleRoleTooltip = 13;

// Placement bits of FitToRect.
enum : int {
    // One of kAboveOrBelow and kBeside picks the axis along which the box leaves the target.
    // kInside keeps it within the target's edge on that axis. The low bits choose the edge or the
    // alignment, and where several are set the first one tested in FitToRect wins.
    kTop = 0x001,
    kBottom = 0x002,
    kLeft = 0x004,
    kRight = 0x008,
    kCentre = 0x010,
    // Takes the coordinate from the position argument of FitToRect instead of from the target.
    kAtPosition = 0x020,
    kFillAndWrap = 0x040,
    kInside = 0x080,
    kAboveOrBelow = 0x100,
    kBeside = 0x200,
};
// Equal to kInside alone, which names no axis; FitToRect swaps it for kInplaceFlags before it
// tests a single bit.
constexpr int kInplaceType = 128;
// 0x100 + 0x080 + 0x004 + 0x001: kAboveOrBelow, kInside, kLeft and kTop, so the box starts at the
// target's own top left corner.
constexpr int kInplaceFlags = 0x185;

// Coordinates are added up in 64 bits and narrowed here, so INT_MAX + 5 ends as INT_MAX instead of
// overflowing.
int Saturate(int64_t value)
{
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// A side of a box value as an integer; 0 for none.
int SideOf(const Cy_Scalar* side)
{
    if (!side)
        return 0;
    const Cy_Variant& value = side->GetValue();
    if (value.IsEmptyOrNull())
        return 0;
    const double number = value.Deref().ToDouble();
    // A NaN would pass through the clamp unchanged, and converting it or an out-of-range double to
    // int is undefined, so both are dealt with before the cast. Fractions are cut towards zero:
    // 2.9 gives 2.
    return std::isnan(number) ? 0 : int(std::clamp(number, double(INT_MIN), double(INT_MAX)));
}

int AbsSide(const Cy_Scalar* side)
{
    // Widened before the sign is turned, because -INT_MIN does not fit in an int; that one value
    // comes back as INT_MAX.
    const int64_t value = SideOf(side);
    return Saturate(value < 0 ? -value : value);
}

// The order top, right, bottom, left matters: BoxSides and the wrapped measure fill this by
// position, so reordering the fields would swap sides without a compile error.
struct Sides {
    int top = 0, right = 0, bottom = 0, left = 0;
};

// Keeps the sign of each side, unlike AbsSide; a null box gives four zeros.
Sides BoxSides(const Cy_BoxValue* box)
{
    if (!box)
        return {};
    return {SideOf(box->GetTop()), SideOf(box->GetRight()), SideOf(box->GetBottom()), SideOf(box->GetLeft())};
}

bool IsSet(const Cy_Object* value)
{
    return value && CyIsStyleValueSet(value);
}

// A font that can measure: resolved and set.
const Cy_Font* UsableFont(const Cy_Font* font)
{
    return IsSet(font) ? font : nullptr;
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_Tooltip, Cy_Component, 0)

// --- construction and lifecycle ------------------------------------------------------

Cy_Tooltip::Cy_Tooltip() = default;

Cy_Tooltip::~Cy_Tooltip()
{
    // Lets go of the popup if no earlier destroy did. After an earlier OnDestroy the popup pointer
    // is already null, and only the base part runs again.
    Cy_Tooltip::OnDestroy();
    SetParentObject(nullptr);
    m_classObject.Release();
    m_popup.Release();
}

const char* Cy_Tooltip::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_Tooltip::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // A design-time tooltip has no popup and acts as an ordinary component, which is why the
    // canvas methods branch on IsDesign first. A repeated OnCreate keeps the popup it already has.
    if (!IsDesign() && !m_popup) {
        Cy_ObjectPtrT<Cy_PopupComponent> popup(
            static_cast<Cy_PopupComponent*>(Cy_PopupComponent::GetClassObject()->CreateInstanceObject()));
        // If no popup could be made, creation still goes on; the methods that use m_popup test it
        // and return early.
        if (popup) {
            popup->SetName("popupwindow");
            popup->SetStyleUseType(0);
            (void)popup->OnCreate(parent, nullptr, nullptr, 0);
            // Stored only after the popup's own OnCreate, which gets the tooltip's parent as its
            // parent; OnCreated later adds it as a control of the tooltip.
            m_popup = popup;
        }
    }
    return Cy_Component::OnCreate(parent, node, args, argc);
}

int32_t Cy_Tooltip::OnCreated()
{
    // The popup is added as a control and finishes its own creation before the tooltip's base
    // class finishes.
    if (!IsDesign() && m_popup) {
        (void)AddControl(m_popup.Get());
        (void)m_popup->OnCreated();
    }
    return Cy_Component::OnCreated();
}

void Cy_Tooltip::OnDestroy()
{
    // The destructor's call after an earlier destroy also ends here, since m_popup is null by
    // then.
    if (IsDesign() || !m_popup) {
        Cy_Component::OnDestroy();
        return;
    }
    // The popup is let go here, not only in the destructor: a destroyed
    // tooltip must not reach a popup whose window and canvas are gone.
    const Cy_ObjectPtrT<Cy_PopupComponent> popup = m_popup;
    // The local pointer keeps the popup alive to the end of this method, while methods called from
    // here on find m_popup null and leave it alone.
    m_popup.Release();
    (void)DelControl(popup.Get());
    // The tooltip is torn down before the popup, as its canvas lies inside the popup's; the popup
    // is cut from its parent last.
    Cy_Component::OnDestroy();
    popup->OnDestroy();
    popup->SetParentObject(nullptr);
}

Cy_Canvas* Cy_Tooltip::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* baseForm)
{
    if (IsDesign())
        return Cy_Component::CreateComponentCanvas(owner, parentCanvas, baseForm);
    SetBaseFormObject(baseForm);
    // The popup's canvas has to come first because it is the parent of the tooltip's canvas.
    Cy_Canvas* popupCanvas = m_popup ? m_popup->CreateComponentCanvas(owner, parentCanvas, baseForm) : nullptr;
    if (popupCanvas)
        popupCanvas->SetWindowType(kPassedOverCanvas);
    canvas = new Cy_ContainerCanvas;
    // Create is skipped without a popup canvas and its result is not reported; the caller gets the
    // canvas object either way.
    if (canvas && popupCanvas)
        (void)canvas->Create(this, popupCanvas, nullptr, GetRect(), 0, kTooltipCanvasType);
    return canvas.Get();
}

int32_t Cy_Tooltip::CreateCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* baseForm, const Cy_Rect& rect,
                                 int position, int type)
{
    if (IsDesign())
        return Cy_Component::CreateCanvas(owner, parentCanvas, baseForm, rect, position, type);
    SetBaseFormObject(baseForm);
    canvas = new Cy_ContainerCanvas;
    // 0 means that no canvas was created, whether the popup, the new canvas object or, below, the
    // popup's canvas is lacking.
    if (!m_popup || !canvas)
        return 0;
    (void)m_popup->CreateCanvas(owner, parentCanvas, baseForm, rect, position, type | kPassedOverCanvas);
    Cy_Canvas* popupCanvas = m_popup->GetComponentCanvas();
    if (!popupCanvas)
        return 0;
    // Only the popup's canvas carries kPassedOverCanvas; the inner one gets the caller's type
    // unchanged.
    return canvas->Create(this, popupCanvas, baseForm, rect, position, type);
}

Cy_Canvas* Cy_Tooltip::DestroyComponentCanvas(Cy_Object* object)
{
    if (IsDesign())
        return Cy_Component::DestroyComponentCanvas(object);
    if (canvas) {
        // The window forgets the canvas first (its timers, focus and
        // capture), as for any component's canvas.
        const Cy_ObjectPtrT<Cy_Canvas> old = canvas;
        // The member is cleared before the window is told, so code called back from there sees a
        // tooltip without a canvas. The local pointer keeps the old canvas alive until it has been
        // destroyed and detached.
        canvas.Release();
        if (Cy_Window* window = old->GetRootWindow())
            window->OnCanvasDestroyed(old.Get());
        old->OnDestroy();
        old->SetParentObject(nullptr);
    }
    // The flags are saved before the creation bits go, so the former state can still be read.
    // 0xFFF1 clears the three bits 0x000E and leaves the others.
    previousStatusFlags = statusFlags;
    statusFlags = static_cast<uint16_t>(statusFlags & kKeepWithoutCanvas);
    return nullptr;
}

// Ties the popup's events to this tooltip, or unties them. The event objects are made on the first
// hooking and stay in the popup after unhooking; only the handler is removed.
void Cy_Tooltip::HookPopupEvents(bool on)
{
    if (!m_popup)
        return;
    // Each row joins an event slot of the popup, the name the event gets and the tooltip's
    // handler, so another event needs only another row.
    struct Hook {
        Cy_ObjectPtrT<Cy_EventObject> Cy_PopupComponent::*slot;
        const char* name;
        int32_t (Cy_Tooltip::*handler)(const Cy_Object*, Cy_Object*);
    };
    static constexpr Hook kHooks[] = {
        {&Cy_PopupComponent::ondropdown, "ondropdown", &Cy_Tooltip::OnPopupDropDown},
        {&Cy_PopupComponent::oncloseup, "oncloseup", &Cy_Tooltip::OnPopupCloseUp},
        {&Cy_PopupComponent::ondeactivate, "onkillfocus", &Cy_Tooltip::OnPopupKillFocus},
    };
    for (const Hook& hook : kHooks) {
        Cy_ObjectPtrT<Cy_EventObject>& event = m_popup.Get()->*hook.slot;
        if (!on) {
            if (event)
                event->RemoveHandler(this);
            continue;
        }
        if (!event)
            event = new Cy_EventObject;
        if (!event)
            continue;
        // The name need not match the slot: the ondeactivate slot is named "onkillfocus" and leads
        // to OnPopupKillFocus.
        event->SetName(hook.name);
        // Removed before it is added, so that hooking again when another canvas is created does
        // not leave the handler in twice.
        event->RemoveHandler(this);
        (void)event->AddHandler(this, CyEventHandler(hook.handler));
    }
}

int32_t Cy_Tooltip::OnCreateCanvas(Cy_Object* created, Cy_Object* parent)
{
    const int32_t result = Cy_Component::OnCreateCanvas(created, parent);
    // Hooked for as long as there is a canvas; OnDestroyCanvas unhooks before the base class does
    // its part.
    if (!IsDesign())
        HookPopupEvents(true);
    return result;
}

int32_t Cy_Tooltip::OnDestroyCanvas(Cy_Object* destroyed)
{
    if (!IsDesign())
        HookPopupEvents(false);
    return Cy_Component::OnDestroyCanvas(destroyed);
}

int32_t Cy_Tooltip::OnPopupCloseUp(const Cy_Object*, Cy_Object*)
{
    return 0;
}

int32_t Cy_Tooltip::OnPopupDropDown(const Cy_Object*, Cy_Object*)
{
    return 0;
}

int32_t Cy_Tooltip::OnPopupKillFocus(const Cy_Object*, Cy_Object*)
{
    // Of the three hooked events this is the one that acts: a popup that loses the focus closes at
    // once and does not wait for the timer.
    ClosePopupAndTimer();
    return 0;
}

int Cy_Tooltip::GetAccessibleRole(int)
{
    return kAccessibleRoleTooltip;
}

// --- showing and hiding ---------------------------------------------------------------

int Cy_Tooltip::IsShow() const
{
    return m_popup && m_popup->IsPopup() ? 1 : 0;
}

int32_t Cy_Tooltip::SetTooltipComp(Cy_Component* component)
{
    m_component = component;
    return 0;
}

// Changes only the string. The box keeps its size until FitToText or FitToRect measures the new
// text.
int32_t Cy_Tooltip::SetTooltipText(const Cy_XString& newText)
{
    if (text.Compare(newText.GetString()) != 0)
        text = newText;
    return 0;
}

// Signs are dropped, so a margin of -3 insets by 3. Without a margin the sides are 0; the default
// inset of the measure is not used here.
void Cy_Tooltip::MarginSides(int& top, int& right, int& bottom, int& left)
{
    const Cy_Margin* value = CyStyleValueOf<Cy_Margin>(*this, margin, "margin");
    top = value ? AbsSide(value->GetTop()) : 0;
    right = value ? AbsSide(value->GetRight()) : 0;
    bottom = value ? AbsSide(value->GetBottom()) : 0;
    left = value ? AbsSide(value->GetLeft()) : 0;
}

void Cy_Tooltip::KillHideTimer()
{
    // The timer belongs to the root window of the tooltip's canvas, so without a canvas or window
    // there is nothing to stop.
    if (Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr)
        (void)window->KillTimer(this, m_timerId);
}

// Stops the running timer first, so every show gets the full time. A negative time counts as 0;
// cast to UINT, -1 would become a wait of over four billion.
void Cy_Tooltip::RestartHideTimer()
{
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    if (!window)
        return;
    (void)window->KillTimer(this, m_timerId);
    (void)window->SetTimer(this, m_timerId, UINT(std::max(m_tooltipTime, 0)));
}

// Stops the timer even when the popup is already closed, whereas Hide touches it only while the
// popup is open.
void Cy_Tooltip::ClosePopupAndTimer()
{
    if (m_popup && m_popup->IsPopup())
        (void)m_popup->ClosePopup();
    KillHideTimer();
}

// The popup's window is made top-most, so no order is asked for here.
int32_t Cy_Tooltip::Show(int x, int y)
{
    if (!m_popup)
        return 0;
    int top = 0, right = 0, bottom = 0, left = 0;
    // The popup moves left and up by both margins of the axis: with margins of 4 all round,
    // Show(100, 50) opens it at 92, 42.
    MarginSides(top, right, bottom, left);
    (void)m_popup->Popup(Saturate(int64_t(x) - right - left), Saturate(int64_t(y) - bottom - top), nullptr);
    RestartHideTimer();
    return 0;
}

// Takes the rectangle as the popup's own, with no correction for the margin.
int32_t Cy_Tooltip::Show(int left, int top, int width, int height)
{
    if (!m_popup)
        return 0;
    (void)m_popup->Popup(left, top, width, height, nullptr);
    RestartHideTimer();
    return 0;
}

int32_t Cy_Tooltip::Hide()
{
    // -1 means there is no popup; hiding one that is already closed gives 0.
    if (!m_popup)
        return -1;
    if (m_popup->IsPopup()) {
        (void)m_popup->ClosePopup();
        KillHideTimer();
    }
    return 0;
}

void Cy_Tooltip::OnTimer(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    // The timer is stopped as well as the popup closed, so it fires once for each show.
    ClosePopupAndTimer();
}

int Cy_Tooltip::OnNcHittest(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // The same answer, -1, is given for every point, both in the message record and as the return
    // value.
    if (CY_WINDOW_MESSAGE_ARGUMENT* record = info->GetMessageArgument())
        record->result = -1;
    return -1;
}

int32_t Cy_Tooltip::onchange_mouse(void* info)
{
    // The untyped argument must point to a Cy_WinMsgEventInfo, as the cast cannot check it.
    // Without a message record nothing is written and the result is -1.
    CY_WINDOW_MESSAGE_ARGUMENT* record =
        info ? static_cast<Cy_WinMsgEventInfo*>(info)->GetMessageArgument() : nullptr;
    if (!record)
        return -1;
    record->result = 1;
    return 0;
}

Cy_Rect Cy_Tooltip::GetPopupRect() const
{
    if (!m_popup)
        return {};
    // The size comes from the component and the place from the real window. A popup with the
    // rectangle 10, 10, 110, 40 whose window stands at 500, 300 gives 500, 300, 600, 330.
    const Cy_Rect size = m_popup->GetRect();
    Cy_Rect place;
    if (Cy_Window* window = m_popup->innerWindow.Get())
        window->GetWindowRect(place);
    return Cy_Rect(place.left, place.top, Saturate(int64_t(place.left) + size.Width()),
                   Saturate(int64_t(place.top) + size.Height()));
}

// --- measuring and fitting --------------------------------------------------------------

Cy_Rect Cy_Tooltip::GetTooltipRect(const Cy_XString& measured)
{
    // Without a painter the result is an empty rectangle, with not even the border counted.
    Cy_Painter* painter = GetPainter();
    if (!painter)
        return {};
    const Cy_Border* line = CyStyleValueOf<Cy_Border>(*this, border, "border");
    int64_t w = line ? int64_t(line->GetWidthLeft()) + line->GetWidthRight() : 0;
    int64_t h = line ? int64_t(line->GetWidthTop()) + line->GetWidthBottom() : 0;
    const Cy_Padding* inner = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");
    if (IsSet(inner)) {
        const Sides sides = BoxSides(inner);
        w += int64_t(sides.left) + sides.right;
        h += int64_t(sides.top) + sides.bottom;
    } else {
        // The default is for the whole axis, not for each side. With no border, padding or margin
        // set, a text of 60 by 14 gives 60 + 2 + 2 = 64 by 18.
        w += kDefaultInset;
        h += kDefaultInset;
    }
    const Cy_Margin* outer = CyStyleValueOf<Cy_Margin>(*this, margin, "margin");
    if (IsSet(outer)) {
        const Sides sides = BoxSides(outer);
        w += int64_t(sides.left) + sides.right;
        h += int64_t(sides.top) + sides.bottom;
    } else {
        w += kDefaultInset;
        h += kDefaultInset;
    }
    if (!measured.IsEmpty()) {
        Cy_Rect box(0, 0, kMeasureBox, kMeasureBox);
        if (const Cy_Font* font = UsableFont(CyStyleValueOf<Cy_Font>(*this, this->font, "font"))) {
            // The measure reads one rectangle and writes another, so the limits are copied before
            // box receives the result.
            const Cy_Rect area = box;
            (void)painter->GetTextExtent(font->GetFontInfo(), &area, &box, measured, kSingleLine, 0);
        }
        w += int64_t(box.right) + box.left;
        h += int64_t(box.bottom) + box.top;
    }
    return Cy_Rect(0, 0, Saturate(w), Saturate(h));
}

Cy_Rect Cy_Tooltip::GetTooltipRect(const Cy_XString& measured, const Cy_Rect& area)
{
    Cy_Painter* painter = GetPainter();
    if (!painter)
        return {};
    Cy_Rect box(0, 0, Saturate(area.Width()), Saturate(area.Height()));
    // A target with swapped edges gives a negative size; the box is turned round so that left
    // stays below right. A width of -50 becomes -50 to 0.
    if (box.right < 0) {
        box.left = box.right;
        box.right = 0;
    }
    if (box.bottom < 0) {
        box.top = box.bottom;
        box.bottom = 0;
    }
    const Cy_Border* line = CyStyleValueOf<Cy_Border>(*this, border, "border");
    Sides frame;
    if (line)
        frame = {line->GetWidthTop(), line->GetWidthRight(), line->GetWidthBottom(), line->GetWidthLeft()};
    const Cy_Padding* inner = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");
    // One unit on each side, which adds up to the same 2 per axis as kDefaultInset in the one-line
    // measure.
    const Sides pad = IsSet(inner) ? BoxSides(inner) : Sides{1, 1, 1, 1};
    const int64_t w = int64_t(frame.left) + frame.right + pad.left + pad.right;
    const int64_t h = int64_t(frame.top) + frame.bottom + pad.top + pad.bottom;
    // Text may wrap only in the space inside border and padding: a width of 200 with a border of 1
    // and the default padding leaves 2 to 198.
    box = Cy_Rect(Saturate(int64_t(box.left) + frame.left + pad.left), Saturate(int64_t(box.top) + frame.top + pad.top),
                  Saturate(int64_t(box.right) - frame.right - pad.right),
                  Saturate(int64_t(box.bottom) - frame.bottom - pad.bottom));
    // Stays empty for an empty text, a font that cannot be used or a failed measure, so the result
    // is then border and padding alone.
    Cy_Rect extent;
    if (!measured.IsEmpty())
        if (const Cy_Font* font = UsableFont(CyStyleValueOf<Cy_Font>(*this, this->font, "font")))
            if (painter->GetTextExtent(font->GetFontInfo(), &box, &extent, measured, kWrapped, 0) <= 0)
                extent = Cy_Rect();
    return Cy_Rect(0, 0, Saturate(w + extent.left + extent.right), Saturate(h + extent.top + extent.bottom));
}

int32_t Cy_Tooltip::FitToSize(const Cy_Rect& size)
{
    if (!m_popup)
        return -1;
    int top = 0, right = 0, bottom = 0, left = 0;
    MarginSides(top, right, bottom, left);
    const int64_t w = size.Width(), h = size.Height();
    // The popup's top left corner stays where it is and the tooltip sits inside it by the margin.
    // With the popup at 0, 0, margins of 4 and a size of 60 by 20, the popup becomes 0, 0, 68, 28
    // and the tooltip 4, 4, 64, 24.
    const Cy_Rect now = m_popup->GetRect();
    const int64_t x = int64_t(now.left) + left, y = int64_t(now.top) + top;
    (void)m_popup->MovePosition(
        Cy_Rect(Saturate(x), Saturate(y), Saturate(x + w + left + right), Saturate(y + h + top + bottom)));
    (void)MovePosition(Cy_Rect(Saturate(x), Saturate(y), Saturate(x + w), Saturate(y + h)));
    return 0;
}

int32_t Cy_Tooltip::FitToText(int keepWidth)
{
    Cy_Rect size = GetTooltipRect(text);
    if (keepWidth) {
        // Only the height follows the text here. The width is that of the present canvas, and
        // without a canvas the rectangle is left at its default.
        Cy_Rect current;
        if (canvas)
            (void)GetCanvasRect(current, CY_COORD_CANVAS);
        size = Cy_Rect(0, size.top, Saturate(current.Width()), size.bottom);
    }
    // OnDrawClient draws with these flags, so they must match the way the text was measured.
    m_textFlags = kSingleLine;
    return FitToSize(size);
}

int32_t Cy_Tooltip::FitToRect(const Cy_Rect& target, Cy_Point& position, int flags)
{
    // The one-line size is the starting point; only kFillAndWrap can lead to another height below.
    const Cy_Rect line = GetTooltipRect(text);
    const int64_t w = line.Width(), h = line.Height();
    const int64_t tl = target.left, tt = target.top, tr = target.right, tb = target.bottom;
    int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (flags == kInplaceType)
        flags = kInplaceFlags;
    // Read after the in-place swap, so that it belongs to the flags really used.
    const bool inside = flags & kInside;

    if (flags & kAboveOrBelow) {
        if (inside) {
            if (flags & kTop)
                y0 = tt, y1 = tt + h;
            else if (flags & kBottom)
                y1 = tb, y0 = tb - h;
        } else {
            // Outside, the box touches the target's edge. With a target from 100 to 120 and a
            // height of 18, kTop gives 82 to 100 and kBottom 120 to 138.
            if (flags & kTop)
                y1 = tt, y0 = tt - h;
            else if (flags & kBottom)
                y0 = tb, y1 = tb + h;
        }
        // The other axis is aligned on its own. Centring also works for a box wider than the
        // target: 100 to 160 with a width of 80 starts at 100 + (-20) / 2 = 90 and sticks out by
        // 10 on both sides.
        if (flags & kLeft)
            x0 = tl, x1 = tl + w;
        else if (flags & kAtPosition)
            x0 = position.x, x1 = position.x + w;
        else if (flags & kCentre)
            x0 = tl + (tr - tl - w) / 2, x1 = x0 + w;
        else if (flags & kRight)
            x1 = tr, x0 = tr - w;
        else if (flags & kFillAndWrap)
            x0 = tl, x1 = tr;
    } else if (flags & kBeside) {
        if (inside) {
            if (flags & kLeft)
                x0 = tl, x1 = tl + w;
            else if (flags & kRight)
                x1 = tr, x0 = tr - w;
        } else {
            // The same rule as above and below, turned to the sides: the box ends at the target's
            // left edge or starts at its right edge.
            if (flags & kLeft)
                x1 = tl, x0 = tl - w;
            else if (flags & kRight)
                x0 = tr, x1 = tr + w;
        }
        if (flags & kTop)
            y0 = tt, y1 = tt + h;
        else if (flags & kAtPosition)
            y0 = position.y, y1 = position.y + h;
        else if (flags & kCentre)
            y0 = tt + (tb - tt - h) / 2, y1 = y0 + h;
        else if (flags & kBottom)
            y1 = tb, y0 = tb - h;
        else if (flags & kFillAndWrap)
            y0 = tt, y1 = tb;
    } else if (flags == (kInside | kFillAndWrap) || flags == kFillAndWrap) {
        // These branches compare the whole flag value, so an extra bit without an axis bit leads
        // to the last branch, a box of the text's size at 0, 0.
        x0 = tl, y0 = tt, x1 = tr, y1 = tb;
    } else if (flags == kAtPosition) {
        x0 = position.x, y0 = position.y, x1 = x0 + w, y1 = y0 + h;
    } else if (flags == kCentre) {
        x0 = tl + (tr - tl - w) / 2, y0 = tt + (tb - tt - h) / 2, x1 = x0 + w, y1 = y0 + h;
    } else {
        x1 = w, y1 = h;
    }

    m_textFlags = kSingleLine;
    // The box grows upward when it hangs above the target's top.
    const bool growsUp = (flags & kTop) && !inside;
    if (flags & kFillAndWrap) {
        // A text of 300 in a target 200 wide is measured again with wrapping. When growing upward
        // the bottom edge is kept, so a wrapped height of 36 above a top of 100 gives 64 to 100.
        if (x1 - x0 < w) {
            const int64_t wrapped = GetTooltipRect(text, target).Height();
            if (growsUp)
                y0 = y1 - wrapped;
            else
                y1 = y0 + wrapped;
            m_textFlags = kWrapped;
        }
        // The box is never left lower than one line: a target 12 high with a line of 18 gives 18.
        if (y1 - y0 < h) {
            if (growsUp)
                y0 = y1 - h;
            else
                y1 = y0 + h;
        }
    }
    // The caller gets the corner back here and has to show the popup there, since FitToSize only
    // uses the size.
    position = Cy_Point(Saturate(x0), Saturate(y0));
    return FitToSize(Cy_Rect(0, 0, Saturate(x1 - x0), Saturate(y1 - y0)));
}

// --- painting ----------------------------------------------------------------------------

int32_t Cy_Tooltip::OnDrawClient(Cy_Object* object)
{
    auto* painter = object && object->IsInstanceOf(Cy_Painter::_TypeCode()) ? static_cast<Cy_Painter*>(object)
                                                                             : nullptr;
    // Destroying the canvas clears the creation bits, so a tooltip without a canvas is not
    // painted.
    if (!(statusFlags & CY_COMPONENT_CREATED) || !painter)
        return -1;
    Cy_Padding* inner = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");
    Cy_Color* colour = CyStyleValueOf<Cy_Color>(*this, color, "color");
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Align* textAlign = CyStyleValueOf<Cy_Align>(*this, align, "align");
    Cy_Font* textFont = CyStyleValueOf<Cy_Font>(*this, font, "font");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    Cy_Rect client;
    (void)GetClientCoord(client, CY_COORD_CLIENT);
    // Only the text keeps clear of the padding; the background fills the whole client area.
    Cy_Rect textRect = client;
    (void)GetRectDeflatePadding(textRect, inner, 1);
    // An empty area is not an error, unlike a missing painter: there is just nothing to draw.
    if (client.Width() <= 0 || client.Height() <= 0)
        return 0;
    (void)DrawBackGround(painter, client, back, gradient);
    (void)DrawBackGroundImage(painter, client, back, 0);
    const bool hasExpression = expr && !expr->GetValue().IsEmpty();
    if (UsableFont(textFont) && colour && (!text.IsEmpty() || hasExpression)) {
        const unsigned alignment = textAlign ? unsigned(textAlign->GetValue(4, 1)) : 0;
        // Drawn with the flags of the last fit, so lines break here as they did in the measure
        // that set the box size.
        painter->CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), textRect, text, alignment, m_textFlags, 0);
    }
    return 0;
}

int32_t Cy_Tooltip::OnDrawNC(Cy_Object* painter)
{
    (void)Cy_Component::OnDrawNC(painter);
    // The base class's result is dropped, so the caller sees 0 whatever it returned.
    return 0;
}
