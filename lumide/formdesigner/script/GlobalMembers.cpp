// The project's globals as member list candidates (GlobalMembers.h).
#include "lumide/formdesigner/script/GlobalMembers.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

namespace lumide::formscript {

// Makes one vector of names in three passes over the same context: normal datasets, then
// variables, then invisible objects, each name paired with an availability code. Nothing is
// removed as a repeat here, so a name held by two groups comes out twice, in pass order. A missing
// global or context gives nullopt, which differs from an empty vector: the latter means there was
// something to read but it held no usable names.
std::optional<std::vector<MemberCandidate>> GlobalMemberCandidates(Cy_PlatformGlobal* global)
{
    Cy_GlobalVariableContext* context = global ? global->GetGlobalVariableContext() : nullptr;
    if (!context)
        return std::nullopt;
    std::vector<MemberCandidate> globals;
    const Cy_DatasetArray& datasets = context->GetDatasetList();
    for (int i = 0; datasets.Get() && i < datasets->GetCount(); ++i) {
        Cy_Dataset* dataset = datasets.GetDataset(i);
        const char* name = datasets.GetNameAt(i);
        if (name && *name && CyObjectAs<Cy_NormalDataset>(dataset))
            globals.push_back({Cy_XString(name), IsObjectType(dataset)});
    }
    {
        // The lock covers the walk over the variables only; the closing brace of this block
        // releases it before the invisible objects are read.
        plat::CriticalSectionLock locked(context->GetLock());
        const Cy_VariableArray& variables = context->GetGlobalVariable();
        for (int i = 0; variables.Get() && i < variables->GetCount(); ++i) {
            const Cy_XString& name = variables->GetAt(i).name;
            if (name.IsEmpty())
                continue;
            // A variable whose name finds a class object takes that class's code; one that finds
            // none gets 1.
            Cy_ClassObjectBase* classObject = global->GetClassObjectManager().Find(name.GetString());
            globals.push_back({name, classObject ? IsObjectType(classObject) : 1});
        }
    }
    const Cy_ObjectHashArray& objects = context->GetInVisibleObjectList();
    for (int i = 0; objects.Get() && i < objects->GetCount(); ++i) {
        Cy_Object* object = objects.GetAt(i);
        const char* name = objects->GetKeyAt(i);
        if (object && name && *name)
            globals.push_back({Cy_XString(name), IsObjectType(object)});
    }
    return globals;
}

}  // namespace lumide::formscript
