// MessageBeep: the back end's bell, and a count of the calls for tests.
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "window/ServiceState_p.h"

#include <mutex>
#include <new>

namespace {

struct BeepState {
    std::mutex mutex;
    plat::headless::MessageBeeps heard;
};

BeepState& Beeps()
{
    static BeepState* state = new BeepState;  // outlives static destructors of callers
    return *state;
}

}  // namespace

BOOL MessageBeep(UINT type)
{
    {
        BeepState& s = Beeps();
        std::lock_guard lock(s.mutex);
        ++s.heard.count;
        try {
            if (s.heard.types.empty())
                s.heard.types.reserve(plat::headless::kBeepsKept);
        } catch (const std::bad_alloc&) {
            // The count is kept all the same.
        }
        if (s.heard.types.size() < s.heard.types.capacity())
            s.heard.types.push_back(type);  // never grows past the reserve
    }
    plat::CurrentWindowBackend().Beep(type);
    return TRUE;
}

plat::headless::MessageBeeps plat::headless::MessageBeepsHeard()
{
    BeepState& s = Beeps();
    std::lock_guard lock(s.mutex);
    return s.heard;
}

void plat::services::ResetBeeps()
{
    BeepState& s = Beeps();
    std::lock_guard lock(s.mutex);
    s.heard = {};
}
