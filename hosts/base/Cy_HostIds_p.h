// The host ids' slots (Cy_HostTables.cpp), for the base's constructor and
// destructor, and the count of the base's calls into script still running.
#pragma once

#include <cstdint>

namespace lumrt {

class Cy_KestrelixPluginBase;

// A new id for host; 0 when every slot is taken.
int32_t CyTakeHostId(Cy_KestrelixPluginBase* host);
// Frees the slot id names (nothing for an id no longer current).
void CyFreeHostId(int32_t id);

// Held while the base runs an application's script or hands one of its
// events to the page; nests.
class Cy_HostScriptCall {
public:
    Cy_HostScriptCall() { ++s_depth; }
    ~Cy_HostScriptCall() { --s_depth; }
    Cy_HostScriptCall(const Cy_HostScriptCall&) = delete;
    Cy_HostScriptCall& operator=(const Cy_HostScriptCall&) = delete;
    static int32_t Depth() { return s_depth; }

private:
    static inline int32_t s_depth = 0;
};

}  // namespace lumrt
