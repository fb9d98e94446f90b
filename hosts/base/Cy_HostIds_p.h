// The host ids' slots (Cy_HostTables.cpp), for the base's constructor and
// destructor.
#pragma once

#include <cstdint>

namespace lumrt {

class Cy_KestrelixPluginBase;

// A new id for host; 0 when every slot is taken.
int32_t CyTakeHostId(Cy_KestrelixPluginBase* host);
// Frees the slot id names (nothing for an id no longer current).
void CyFreeHostId(int32_t id);

}  // namespace lumrt
