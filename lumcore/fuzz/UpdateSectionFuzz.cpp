// Fuzzes the reading of an update section's Item element into update
// entries and the turning of every resource into a file to update, hunting
// for crashes, leaks and undefined behaviour in the tree loading and in
// the target and name rules. It aborts when a law breaks:
//   - every entry kept in the tree is there (no null holes), and a lookup
//     by an entry's own type finds an entry of that type;
//   - every resource becomes a module whose type is one of the four kinds.
// Nothing is fetched or written: the rules only build texts.
#include "FuzzDocument_p.h"
#include "lumbase/core/Cy_CString.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Update/Cy_UpdateEngine.h"
#include "lumcore/PlatformLib/Update/Cy_UpdateItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Cy_ObjectPtrT<Cy_XmlDoc> document = FuzzInputDocument(data, size);
    if (!document)
        return 0;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_UpdateItem> item = new Cy_UpdateItem();
    Cy_XmlNode root(document->GetRootNode());
    (void)item->OnCreate(nullptr, &root, nullptr, 0);

    const Cy_XString typeDefinitionUrl("http://example.invalid/app/typedef.xml");
    for (int i = 0; i < item->GetOSItemCount(); ++i) {
        const Cy_OSItem* os = item->GetOSItemAt(i);
        if (!os)
            abort();
        const Cy_OSItem* found = item->FindOSItem(os->GetType().GetString());
        if (!found || cy_stricmp(found->GetType().GetString(), os->GetType().GetString()) != 0)
            abort();
        for (int j = 0; j < os->GetDeviceCount(); ++j) {
            const Cy_Device* device = os->GetDeviceAt(j);
            if (!device || !os->FindDevice(device->GetType().GetString()))
                abort();
            for (int k = 0; k < device->GetResourceCount(); ++k) {
                const Cy_Resource* resource = device->GetResourceAt(k);
                if (!resource)
                    abort();
                const Cy_ObjectPtrT<Cy_UpdateModule> module =
                    Cy_UpdateComponents::ResourceToModule(*resource, global.Get(), typeDefinitionUrl);
                if (module && (module->m_type < CY_UPDATE_TYPE_OBJECT || module->m_type > CY_UPDATE_TYPE_ENGINE))
                    abort();
            }
        }
    }
    item = nullptr;
    global->Close();
    return 0;
}
