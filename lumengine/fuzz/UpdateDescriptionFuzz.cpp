// Hunts for crashes, hangs and escapes in reading an update description:
// any JSON a server sends is loaded, the machine's values are chosen for
// a few OS and device names, and every described file becomes a module
// whose install path, when it has one, lies inside the component folder.
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/update/Cy_UpdateComponents.h"
#include "lumengine/update/Cy_UpdateItemContext.h"

#include <jansson.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrt;
    json_error_t error;
    json_t* root = json_loadb(reinterpret_cast<const char*>(data), size, JSON_DECODE_ANY, &error);
    if (!root)
        return 0;
    Cy_ObjectPtrT<Cy_UpdateItemContext> context(new Cy_UpdateItemContext);
    if (context && json_is_object(root)) {
        (void)context->LoadResourceNode(Cy_XString(u"http://h/app/start.json"), root,
                                        Cy_XString(u"http://h/app/start.json"));
        const Cy_XString component(u"/nonexistent/lumfuzz/comp/");
        const char16_t* names[][2] = {{u"Linux 6 1", u"tablet"}, {u"", u""}, {u"default", u"default"}};
        for (const auto& name : names) {
            Cy_XString path, version, url, key;
            (void)context->GetUpdatePath(path, Cy_XString(name[0]), Cy_XString(name[1]));
            (void)context->GetEngineInfo(version, url, key, Cy_XString(name[0]), Cy_XString(name[1]));
            Cy_UpdateHost host;
            host.osVersion = Cy_XString(name[0]);
            host.deviceName = Cy_XString(name[1]);
            host.componentFolder = component;
            Cy_UpdateModuleArray modules;
            Cy_UpdateComponents::Collect(*context, host, modules);
            for (int32_t i = 0; i < modules.Count(); ++i) {
                const Cy_XString at = Cy_UpdateComponents::InstallPath(*modules.At(i), component);
                if (!at.IsEmpty() && !Cy_SystemUtil::IsPathUnderOf(at, component))
                    std::abort();
            }
        }
    }
    json_decref(root);
    return 0;
}
