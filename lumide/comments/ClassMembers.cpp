// The member lists of ClassMembers.h. Class objects are the library's own
// singletons: nothing is created or released here.
#include "lumide/comments/ClassMembers.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "platform/module/Module.h"

#include <cstdint>

const std::vector<const char*>& CatalogueClassLibraries()
{
    // Built on the first call and kept for the life of the process, so callers may hold the
    // reference.
    static const std::vector<const char*> libraries = {"lumwidgets", "lumsheet", "lumplot"};
    return libraries;
}

std::vector<ClassMemberList> ReadClassMembers(const char* library)
{
    std::vector<ClassMemberList> classes;
    plat::ModuleHandle module = plat::LoadModule(library);
    if (!module)
        return classes;
    // The signatures are set by these casts alone. The compiler cannot check them against the
    // library, so a change to an export must be repeated here.
    auto count = reinterpret_cast<int32_t (*)()>(plat::GetProcAddress(module, "GetInnerClassMapCount"));
    auto name = reinterpret_cast<const char* (*)(int32_t)>(plat::GetProcAddress(module, "GetInnerClassName"));
    auto create = reinterpret_cast<Cy_ClassObjectBase* (*)(int32_t)>(plat::GetProcAddress(module, "CreateInnerClass"));
    auto group = reinterpret_cast<int32_t (*)(int32_t)>(plat::GetProcAddress(module, "GetInnerClassGroup"));
    // All four exports are needed; with one missing the list is empty rather than partly filled.
    if (!count || !name || !create || !group)
        return classes;
    for (int32_t i = 0; i < count(); ++i) {
        const char* className = name(i);
        Cy_ClassObjectBase* classObject = create(i);
        // A row without a name or class object is skipped, so a position in the result need not
        // equal the table index.
        if (!className || !classObject)
            continue;
        // The reference stays good through this pass, because the vector grows only at the start
        // of the next one.
        ClassMemberList& list = classes.emplace_back();
        list.name = className;
        list.group = group(i);
        const Cy_ObjectMapPtr& properties = classObject->GetInstanceObjPropertyMap();
        for (int p = 0; p < CyObjMapCount(properties); ++p) {
            const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(properties, p);
            // The event flag picks the target list, so a property row lands in exactly one of the
            // two. Rows without a name are passed over.
            if (row && row->item.name)
                (row->info.flags & CY_PROPFLAG_EVENT ? list.events : list.properties).emplace_back(row->item.name);
        }
        const Cy_ObjectMapPtr& methods = classObject->GetInstanceObjMethodMap();
        for (int m = 0; m < CyObjMapCount(methods); ++m) {
            const _MAP_OBJMETHOD_INFO* row = CyObjMapMethodAt(methods, m);
            if (row && row->item.name)
                list.methods.emplace_back(row->item.name);
        }
    }
    return classes;
}
