// Cy_DeviceObject: what every device object of this library shares on top
// of Cy_ModuleAPI: the active flag, the event slots and the two halves of a
// device request.
//
// A request (a script method) checks its argument count, then posts its
// completion message to the application's platform window, carrying a
// counted reference to this object and the request's values:
//
//   int32_t Cy_Vibration::method_play(const Cy_Variant* args, int argc, Cy_Variant& result)
//   {
//       result.SetBoolean(false);
//       if (const int32_t code = CheckArgCount(argc, 0, 3))
//           return code;
//       if (!CanPost(kOnPlay) || !ValuesAreGood(args, argc))
//           return 0;
//       result.SetBoolean(Post(3911) == 0);
//       return 0;
//   }
//
// The window hands the message back on the script thread; the message row
// (Cy_DeviceRows.h) calls the handler, which fires the event with a new
// event info through Deliver: in mobile mode the posted values are copied
// into the info first, when their shape matches.
//
// In mobile mode (the "-MM" switch) requests post nothing: completions
// come from the host. An object destroyed while its message is on its way
// is kept alive by the message and fires nothing: its events are gone.
#pragma once

#include "lumdevice/Core/Cy_DeviceEventSlots.h"
#include "lumdevice/Core/Cy_PostedValues.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/System/Cy_ModuleAPI.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

class Cy_Window;

// The result codes of a method called with a wrong number of arguments.
enum : int32_t {
    CY_DEVICE_TOO_MANY_ARGS = int32_t(0x85000030),
    CY_DEVICE_TOO_FEW_ARGS = int32_t(0x8500012b),
};

class Cy_DeviceObject : public Cy_ModuleAPI {
public:
    // The most events a device class has.
    static constexpr int kMaxEvents = 8;

    Cy_DeviceObject() = default;
    ~Cy_DeviceObject() override;

    // Clears and lets go every event object, then the module object's own
    // clean-up.
    void OnDestroy() override;

    // 1 after construction; while 0 requests post nothing and handlers fire
    // nothing.
    int32_t GetActive() const { return m_active; }
    void SetActive(int32_t active) { m_active = active; }

    // The event object of slot index, made and named on first use (what an
    // event property reads); null outside the slots or when memory ran out.
    Cy_EventObject* EventAt(int index, const char* name);
    // The event object of slot index when one was made, else null.
    Cy_EventObject* PeekEvent(int index) const;
    // Whether slot index holds an event object with at least one handler.
    bool HasHandler(int index) const;

    // The process-wide mobile-mode flag.
    static bool IsMobile();

    // The platform window of this object's application, or null.
    Cy_Window* GetPlatformWindow() const;

    // Posts number to window with a counted reference to target and then
    // values, the block a completion handler reads; 0, or -1 when nothing
    // could be posted (null window, no memory or a refused post: the block
    // is released again, so target's count comes back). A request posts
    // through it, and so does a host completing one.
    static int32_t PostToWindow(Cy_Window* window, Cy_Object* target, int32_t number,
                                std::span<const Cy_Variant> values);

protected:
    // 0 for a count within [minArgs, maxArgs]; the too-many or too-few code
    // otherwise (maxArgs < 0: no upper bound).
    static int32_t CheckArgCount(int argc, int minArgs, int maxArgs);

    // Whether a request completed by the event of slot index may post: not
    // in mobile mode, active, a handler on the event and a platform window.
    bool CanPost(int index) const;

    // Posts number to the platform window with this object and values; 0,
    // or -1 when nothing could be posted (the block is released again, so
    // this object's count comes back).
    int32_t Post(int32_t number, std::initializer_list<Cy_Variant> values = {});
    // The same through window (null: nothing posted), for the callers that
    // have the window at hand already.
    int32_t Post(Cy_Window* window, int32_t number, std::initializer_list<Cy_Variant> values);

    // The common message handler: nothing while inactive or without a
    // handler on slot index; otherwise a new Info, filled by fill(info,
    // values) in mobile mode, fired and let go. fill decides by itself
    // whether the values match what it reads.
    template <class Info, class Fill>
    int32_t Deliver(int index, const Cy_Variant* values, int count, Fill&& fill);
    // The same without values to copy (the info keeps its defaults).
    template <class Info>
    int32_t Deliver(int index)
    {
        return Deliver<Info>(index, nullptr, 0, [](Info&, const Cy_PostedValues&) {});
    }
    // The error form: in mobile mode exactly two values, an integer into
    // statuscode and a text into errormsg; anything else leaves both. With
    // ErrorValues::Leading the two may be followed by more (hosts that send
    // details after them).
    enum class ErrorValues { Exact, Leading };
    template <class Info>
    int32_t DeliverError(int index, const Cy_Variant* values, int count, ErrorValues shape = ErrorValues::Exact);

    // Fires the event of slot index with info (held by the caller).
    void Fire(int index, Cy_Object* info);

private:
    int32_t m_active = 1;
    Cy_DeviceEventSlots<kMaxEvents> m_events;
};

template <class Info, class Fill>
int32_t Cy_DeviceObject::Deliver(int index, const Cy_Variant* values, int count, Fill&& fill)
{
    if (!m_active || !HasHandler(index))
        return 0;
    Cy_ObjectPtrT<Info> info = new Info;
    if (!info)
        return 0;
    if (IsMobile())
        std::forward<Fill>(fill)(*info, Cy_PostedValues(values, count));
    Fire(index, info.Get());
    return 0;
}

template <class Info>
int32_t Cy_DeviceObject::DeliverError(int index, const Cy_Variant* values, int count, ErrorValues shape)
{
    using Kind = Cy_PostedValues::Kind;
    return Deliver<Info>(index, values, count, [shape](Info& info, const Cy_PostedValues& posted) {
        const bool matches = shape == ErrorValues::Exact ? posted.Matches({Kind::Int, Kind::Text})
                                                         : posted.MatchesPrefix({Kind::Int, Kind::Text});
        if (!matches)
            return;
        info.statuscode = posted.Int(0);
        info.errormsg = posted.Text(1);
    });
}
