// Fuzzes the reading of type-definition documents from memory, hunting for
// crashes, leaks and undefined behaviour in the section walk, the service
// and component readers and the update items. It aborts when a law breaks:
//   - every kept component has an id and a class name, and is found again
//     by its id and by its class name;
//   - the load fails exactly when there is a TypeDefinition root without a
//     usable Components section, which it then has reported.
#include "FuzzDocument_p.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "platform/module/Module.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class QuietGlobal : public Cy_PlatformGlobal {
public:
    void OnSystemError(int, int32_t code, const Cy_Object*, const char*, int, std::span<const Cy_FmtArg>) override
    {
        if (uint32_t(code) == CY_ERR_TAG_NOT_FOUND || uint32_t(code) == CY_ERR_TAG_NOT_LOADED)
            ++tagReports;
    }
    int tagReports = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Cy_ObjectPtrT<Cy_XmlDoc> document = FuzzInputDocument(data, size);
    if (!document)
        return 0;

    // Folders that do not exist: description files and the modules they
    // name are looked for and not found, and nothing outside the input is
    // read or loaded (a module unloaded again would take the coverage
    // counters the fuzzer reads with it).
    plat::SetModuleFolder("/nonexistent-lumcore-fuzz");
    Cy_ObjectPtrT<QuietGlobal> global = new QuietGlobal();
    global->SetBaseLibPath("/nonexistent-lumcore-fuzz");
    global->SetTypeDefinitionName("fuzz");
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> context = new Cy_TypeDefinitionContext();
    context->SetName("fuzz");

    const int32_t result = context->LoadContextNode(Cy_XmlNode(document->GetRootNode()), global.Get());
    if (result < 0 && global->tagReports == 0)
        abort();
    for (int i = 0; i < context->GetXmlComponentCount(); ++i) {
        Cy_XmlComponent* component = context->GetXmlComponentAt(i);
        if (!component || component->GetId().IsEmpty() || component->GetClassName().IsEmpty())
            abort();
        if (context->GetXmlComponent(component->GetId().GetString()) != component)
            abort();
        if (context->GetXmlComponentByName(component->GetClassName().GetString()) != component)
            abort();
    }
    Cy_XString path, version, url, key;
    (void)context->GetUpdatePath(path);
    (void)context->GetEngineUpdateInfo(version, url, key);
    context = nullptr;
    global->Close();
    return 0;
}
