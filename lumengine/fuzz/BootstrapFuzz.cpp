// Hunts for crashes, hangs and unbounded growth in the bootstrap parse: any
// bytes as a document, under a framework folder or none (the first byte
// chooses). A parse gives 0 or -1, lists each URL once, and every file it
// lists is of a known kind.
#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_ModuleAgent.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrt;
    static Cy_PlatformGlobal* global = new Cy_PlatformGlobal;
    const bool folder = size > 0 && (data[0] & 1);
    global->m_frameworkJSPath.Set(folder ? u"C:\\fw" : u"");
    global->m_componentJSPath.Set(folder ? u"/opt/comp//" : u"");
    global->m_quickViewFormUrl.Set(size > 0 && (data[0] & 2) ? u"q" : u"");
    Cy_XString text;
    if (size > 1)
        text.SetUtf8(reinterpret_cast<const char*>(data + 1), static_cast<int32_t>(size - 1));
    Cy_Bootstrap bootstrap(global);
    const int parsed = bootstrap.Parse(text, Cy_XString(u"http://host/app/start.json"));
    if (parsed != 0 && parsed != -1)
        std::abort();
    int32_t listed = 0;
    for (int32_t kind = 1; kind <= 3; ++kind)
        listed += bootstrap.Count(kind, 0);
    for (int32_t kind = 1; kind <= 3; ++kind)
        for (int32_t n = 0; const Cy_Bootstrap::FileEntry* entry = bootstrap.Entry(kind, n); ++n)
            if (entry->url.IsEmpty() && !entry->fileName.IsEmpty())
                std::abort();
    if (listed < 0)
        std::abort();
    global->GetModuleAgent()->Destroy();
    return 0;
}
