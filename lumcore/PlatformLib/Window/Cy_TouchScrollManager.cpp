// The touch-scroll tracking record and the messages it sends the pressed
// canvas.
#include "lumcore/PlatformLib/Window/Cy_TouchScrollManager.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinUser.h"

#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// The pointer form of a record, or null when the record is shorter.
const CY_WINMSG_MOUSE_ARG* PointerOf(const CY_WINDOW_MESSAGE_ARGUMENT* message)
{
    if (!message || message->size < sizeof(CY_WINMSG_MOUSE_ARG))
        return nullptr;
    return static_cast<const CY_WINMSG_MOUSE_ARG*>(message);
}

// A press on a scroll bar, its buttons or anything else in a non-client
// layer belongs to that control, not to a drag of the content.
bool InNonClientLayer(const Cy_Canvas* canvas)
{
    for (const Cy_Canvas* walk = canvas; walk; walk = walk->GetParent())
        if (walk->IsNCChild())
            return true;
    return false;
}

int32_t ClampToInt32(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// Keeps a canvas alive across the messages of one call. A canvas nobody
// counts (built in place, never shared) is not counted here either, or the
// release at the end would free it.
Cy_ObjectPtrT<Cy_Canvas> HoldWhileSending(Cy_Canvas* canvas)
{
    return Cy_ObjectPtrT<Cy_Canvas>(canvas->GetRefCount() > 0 ? canvas : nullptr);
}

void SendValues(Cy_Canvas* canvas, uint32_t code, Cy_Variant* values, int count)
{
    Cy_Canvas::SendWindowMessage(canvas, code, count, values, nullptr);
    for (int i = 0; i < count; ++i)
        values[i].Clear();
}

// The values of a received set-scroll record (a kinetic-scroll one when
// kinetic is set) that holds at least count of them, or null.
const Cy_Variant* ValuesOf(const CY_WINDOW_MESSAGE_ARGUMENT* message, bool kinetic, int count)
{
    if (!message || message->size < sizeof(CY_WINMSG_CONTROL_ARG))
        return nullptr;
    const bool codeFits = kinetic ? message->code == CYWM_KINETICSCROLL
                                  : message->code == CYWM_HTOUCHSCROLL || message->code == CYWM_VTOUCHSCROLL;
    const auto* control = static_cast<const CY_WINMSG_CONTROL_ARG*>(message);
    if (!codeFits || control->parameter < count)
        return nullptr;
    return control->arguments;
}

}  // namespace

// --- the tracking record -------------------------------------------------------------------

void Cy_TouchTrack::AddSample(int32_t x, int32_t y, double time)
{
    int32_t index = m_newest + 1;
    if (index > kSampleCount - 1) {
        std::copy(m_samples + 1, m_samples + kSampleCount, m_samples);
        index = kSampleCount - 1;
    }
    m_newest = index;
    m_samples[index] = Cy_TouchSample{x, y, time};
}

void Cy_TouchTrack::ResetSamples()
{
    m_newest = -1;
    std::fill(m_samples, m_samples + kSampleCount, Cy_TouchSample{});
}

Cy_Point Cy_TouchTrack::GetNewestPoint() const
{
    if (m_newest < 0)
        return Cy_Point();
    return Cy_Point(m_samples[m_newest].x, m_samples[m_newest].y);
}

const Cy_TouchSample* Cy_TouchTrack::GetOldestSample() const
{
    return m_newest < 0 ? nullptr : &m_samples[0];
}

Cy_Point Cy_TouchTrack::GetOldestPoint() const
{
    const Cy_TouchSample* oldest = GetOldestSample();
    return oldest ? Cy_Point(oldest->x, oldest->y) : Cy_Point();
}

uint32_t Cy_TouchTrack::DecideDirection(int64_t dx, int64_t dy)
{
    if (dx > 10 && dy < 9)
        return CY_TOUCHSCROLL_HORZ;
    if (dx < 9 && dy > 10)
        return CY_TOUCHSCROLL_VERT;
    if (dx > 9 && dy > 9)
        return dx >= dy ? CY_TOUCHSCROLL_BOTH_HORZMAIN : CY_TOUCHSCROLL_BOTH_VERTMAIN;
    return 0;
}

int Cy_TouchTrack::TrackButtonDown(const CY_WINDOW_MESSAGE_ARGUMENT* message, const Cy_Window* window)
{
    const CY_WINMSG_MOUSE_ARG* pointer = PointerOf(message);
    if (!pointer || !pointer->target || Cy_DesignMode::IsOn() || InNonClientLayer(pointer->target))
        return 0;
    m_direction = 0;
    Cy_TouchScrollManager::EndKineticScroll(pointer->target);
    m_pressed = 1;
    m_target = pointer->target;
    m_window = window;
    ResetSamples();
    AddSample(pointer->x, pointer->y, Cy_TouchScrollManager::Now());
    m_start = Cy_Point(pointer->x, pointer->y);
    return 0;
}

int Cy_TouchTrack::TrackMouseMove(const CY_WINDOW_MESSAGE_ARGUMENT* message)
{
    const CY_WINMSG_MOUSE_ARG* pointer = PointerOf(message);
    if (!pointer || !m_target || !m_pressed || Cy_DesignMode::IsOn())
        return 0;
    const double now = Cy_TouchScrollManager::Now();
    if (m_direction == 0)
        m_direction = DecideDirection(std::llabs(int64_t(m_start.x) - pointer->x),
                                      std::llabs(int64_t(m_start.y) - pointer->y));
    const Cy_Point newest = GetNewestPoint();
    const Cy_Point movement(ClampToInt32(int64_t(pointer->x) - newest.x),
                            ClampToInt32(int64_t(pointer->y) - newest.y));
    AddSample(pointer->x, pointer->y, now);
    Cy_TouchScrollManager::SendMessage_SetScroll(m_target, movement, m_direction);
    return 0;
}

int Cy_TouchTrack::TrackButtonUp(const CY_WINDOW_MESSAGE_ARGUMENT* message)
{
    const CY_WINMSG_MOUSE_ARG* pointer = PointerOf(message);
    if (!pointer || !m_target || Cy_DesignMode::IsOn())
        return 0;
    m_pressed = 0;
    const double now = Cy_TouchScrollManager::Now();
    const Cy_TouchSample* oldest = GetOldestSample();
    const Cy_TouchSample start = oldest ? *oldest : Cy_TouchSample{};
    const double elapsed = now - start.time;
    Cy_Canvas* target = m_target;
    if (elapsed == 0) {
        target->KineticVelocityX() = 0.0;
        target->KineticVelocityY() = 0.0;
    } else {
        target->KineticVelocityX() = (double(pointer->x) - start.x) * 35.0 / elapsed;
        target->KineticVelocityY() = (double(pointer->y) - start.y) * 35.0 / elapsed;
    }
    // A handler may press again or destroy the canvas: the record is idle
    // before anything is sent, and the target is not touched afterwards.
    // The direction stays readable until the next press clears it.
    ResetSamples();
    m_start = Cy_Point();
    m_target = nullptr;
    Cy_TouchScrollManager::SendMessage_KineticScroll(target, m_direction);
    return 0;
}

void Cy_TouchTrack::ForgetCanvas(const Cy_Canvas* canvas)
{
    if (canvas && canvas == m_target)
        Reset();
}

void Cy_TouchTrack::ForgetWindow(const Cy_Window* window)
{
    if (window && window == m_window)
        Reset();
}

void Cy_TouchTrack::Reset()
{
    ResetSamples();
    m_pressed = 0;
    m_direction = 0;
    m_target = nullptr;
    m_window = nullptr;
    m_start = Cy_Point();
}

// --- the manager ---------------------------------------------------------------------------

Cy_TouchTrack& Cy_TouchScrollManager::Track()
{
    static Cy_TouchTrack track;
    return track;
}

double Cy_TouchScrollManager::Now()
{
    return double(::GetTickCount());
}

void Cy_TouchScrollManager::BeginKineticScroll(Cy_Canvas* canvas)
{
    if (Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr)
        window->AddKineticScrollCanvas(canvas);
}

void Cy_TouchScrollManager::EndKineticScroll(Cy_Canvas* canvas)
{
    if (Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr)
        window->DelKineticScrollCanvas(canvas);
}

void Cy_TouchScrollManager::SendMessage_SetScroll(Cy_Canvas* canvas, const Cy_Point& movement, uint32_t flags)
{
    if (!canvas)
        return;
    // Held across both messages: the first one's handler may destroy the
    // canvas, which then has no window to send the second through.
    const Cy_ObjectPtrT<Cy_Canvas> hold = HoldWhileSending(canvas);
    Cy_Variant values[2];
    if (flags & CY_TOUCHSCROLL_HORZ) {
        values[0].Set(movement.x);
        values[1].Set(int32_t(flags));
        SendValues(canvas, CYWM_HTOUCHSCROLL, values, 2);
    }
    if (flags & CY_TOUCHSCROLL_VERT) {
        values[0].Set(movement.y);
        values[1].Set(int32_t(flags));
        SendValues(canvas, CYWM_VTOUCHSCROLL, values, 2);
    }
}

void Cy_TouchScrollManager::SendMessage_KineticScroll(Cy_Canvas* canvas, uint32_t flags)
{
    if (!canvas)
        return;
    const Cy_ObjectPtrT<Cy_Canvas> hold = HoldWhileSending(canvas);
    Cy_Variant values[3];
    values[0].Set((flags & CY_TOUCHSCROLL_HORZ) ? canvas->KineticVelocityX() : 0.0);
    values[1].Set((flags & CY_TOUCHSCROLL_VERT) ? canvas->KineticVelocityY() : 0.0);
    values[2].Set(int32_t(flags));
    SendValues(canvas, CYWM_KINETICSCROLL, values, 3);
}

bool Cy_TouchScrollManager::ReadSetScroll(const CY_WINDOW_MESSAGE_ARGUMENT* message, int32_t& movement,
                                          uint32_t& flags)
{
    const Cy_Variant* values = ValuesOf(message, false, 2);
    if (!values)
        return false;
    movement = values[0].ToInt32();
    flags = uint32_t(values[1].ToInt32());
    return true;
}

bool Cy_TouchScrollManager::ReadKineticScroll(const CY_WINDOW_MESSAGE_ARGUMENT* message, double& velocityX,
                                              double& velocityY, uint32_t& flags)
{
    const Cy_Variant* values = ValuesOf(message, true, 3);
    if (!values)
        return false;
    velocityX = values[0].ToDouble();
    velocityY = values[1].ToDouble();
    flags = uint32_t(values[2].ToInt32());
    return true;
}
