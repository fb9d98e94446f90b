// The connection point of the launcher control's event interface,
// _ILumetraLauncherEvents: its sinks in the order they were advised and
// the firing of error(code, message) to each. It lives inside the control
// and counts on the control's references.
#pragma once

#include "platform/com/SinkConnectionPoint.h"

#include <cstdint>
#include <string>

class __attribute__((visibility("hidden"))) Cy_QJLauncherEventPoint final : public plat::SinkConnectionPoint {
public:
    // owner: the control (its IConnectionPointContainer) whose count this
    // point shares.
    explicit Cy_QJLauncherEventPoint(IConnectionPointContainer& owner);

    // Calls every sink in connection order with DISPID 1 and the two
    // arguments in reverse order (argument 0 the message, argument 1 the
    // code); a failing sink does not stop the others.
    void FireError(int32_t code, const std::u16string& message);
    // Drops every connection (the control going away).
    void UnadviseAll() { Clear(); }
};
