// Resource strings and data of the engine library. The library carries
// its resources compiled in (resources/), so a module is recognised by the
// shared object an address lies in: only the engine's own has any.
#include "lumengine/platform/Cy_SystemUtil.h"

#include "lumengine/resources/Cy_EngineResources.h"

#include <dlfcn.h>

namespace lumrt {
namespace {

constexpr int32_t kMaxResourceString = 127;

bool IsEngineModule(const void* module)
{
    Dl_info engine{};
    Dl_info given{};
    if (!module || !dladdr(reinterpret_cast<const void*>(&CyEngineResourceString), &engine))
        return false;
    return dladdr(module, &given) && given.dli_fbase == engine.dli_fbase;
}

}  // namespace

namespace Cy_SystemUtil {

int LoadResourceString(const void* module, int id, Cy_XString& out)
{
    if (!IsEngineModule(module))
        return -1;
    const char16_t* text = CyEngineResourceString(id, CyEngineUiLanguage());
    if (!text)
        return -1;
    int32_t length = 0;
    while (length < kMaxResourceString && text[length])
        ++length;
    out = Cy_XString(text, length);
    return 0;
}

int LoadResourceData(const void* module, int id, const char16_t* type, Cy_Buffer& out)
{
    if (!IsEngineModule(module))
        return -1;
    int32_t length = 0;
    const uint8_t* bytes = CyEngineResourceData(type, id, length);
    if (!bytes || out.Set(bytes, length) < 0)
        return -1;
    return 0;
}

}  // namespace Cy_SystemUtil
}  // namespace lumrt
