// The table of compiled-in resources.
#include "lumcore/PlatformLib/Resource/Cy_EngineResource.h"

std::span<const uint8_t> CyFindEngineResource(const char*, int32_t, int32_t) { return {}; }
