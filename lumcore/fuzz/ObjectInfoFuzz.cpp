// Fuzzes the reading of object-info metadata documents from memory and the
// placeholder classes built from them, hunting for crashes, leaks and
// undefined behaviour in the document walk, the table readers and the row
// builders. It aborts when a law breaks:
//   - the load answers 1 exactly when it registered an Object;
//   - every record has an id and is found again by it;
//   - every placeholder builds, and each of its rows has a name and is
//     found again by that name.
// Each placeholder is then registered, so that a later record may name it
// as its base, and makes an instance whose every member row is read by name
// and through the row, and whose declared rows are written.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_DummyClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_ObjectInfoManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class QuietGlobal : public Cy_PlatformGlobal {
public:
    void OnSystemError(int, int32_t, const Cy_Object*, const char*, int, std::span<const Cy_FmtArg>) override {}
    void FireSystemError(int, int, const Cy_XString& text) override { fired += text.GetLength() >= 0 ? 1 : 0; }
    int fired = 0;
};

void CheckRows(const Cy_ObjectMapPtr& map)
{
    for (int i = 0; map && i < map->GetCount(); ++i) {
        const _MAP_OBJITEM_INFO* row = map->GetRow(i);
        if (!row || !row->name || !*row->name || map->FindRow(row->name) != row)
            abort();
    }
}

// Reads every row of the instance by name and through the row, writes a
// text to each row the class declares, then lets the instance go.
void ExerciseInstance(Cy_Object& instance, const Cy_DummyClassObject& placeholder, Cy_Object* owner)
{
    (void)instance.RunOnCreate(owner, nullptr, nullptr, 0);
    std::vector<std::string> names;
    for (int i = 0; i < instance.GetObjPropMapCount() && i < 512; ++i)
        if (const _MAP_OBJPROP_INFO* row = instance.GetObjPropInfo(i))
            names.emplace_back(row->item.name);
    for (const std::string& name : names) {
        Cy_Variant byName;
        (void)instance.GetProperty(Cy_XString(name.c_str()), byName);
        if (_MAP_OBJPROP_INFO* row = instance.FindObjPropInfo(name.c_str())) {
            Cy_Variant byRow;
            (void)instance.InvokeGetProperty(&row->info, byRow);
        }
    }
    const Cy_ObjectMapPtr& declared = placeholder.GetInstanceObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(declared); ++i)
        if (const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(declared, i))
            (void)instance.SetProperty(Cy_XString(row->item.name), Cy_Variant(Cy_XString("1")));
    instance.Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    Cy_ObjectPtrT<QuietGlobal> global = new QuietGlobal();
    (void)global->InitClassRegistry();
    Cy_ObjectInfoManager& manager = global->GetObjectInfoManager();

    const Cy_XString text(reinterpret_cast<const char*>(data), int(size));
    const int32_t result = global->LoadObjectInfo(text, Cy_XString("fuzz.xml"));
    if ((result == 1) != (manager.GetObjectCount() > 0))
        abort();

    Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
    const Cy_ObjectPtr owner = new Cy_Component();
    std::vector<Cy_ObjectPtrT<Cy_DummyClassObject>> registered;
    for (int i = 0; i < manager.GetObjectCount(); ++i) {
        Cy_ObjectInfoRecord* record = manager.GetObjectAt(i);
        if (!record || record->GetId().IsEmpty() || manager.FindObject(record->GetId().GetString()) != record)
            abort();
        Cy_ObjectPtrT<Cy_DummyClassObject> placeholder = new Cy_DummyClassObject();
        if (!placeholder->BuildFromObjectInfo(record, global.Get(), agent.Get()))
            abort();
        CheckRows(placeholder->GetInstanceObjPropertyMap());
        CheckRows(placeholder->GetInstanceObjMethodMap());
        CheckRows(placeholder->GetPseudoMap());
        (void)placeholder->GetStyleTypeName();
        Cy_ClassObjectBasePtr clone = placeholder->GetCloneObj();

        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        if (i < 32 && !classes.Request(record->GetId().GetString(), "", 1) &&
            classes.AddClassObject(record->GetId().GetString(), placeholder.Get()))
            registered.emplace_back(placeholder.Get());
    }
    // The last first: a derived class's instance is made before its base's.
    for (auto it = registered.rbegin(); it != registered.rend(); ++it)
        if (const Cy_ObjectPtr instance{(*it)->CreateInstanceObject()})
            ExerciseInstance(*instance, **it, owner.Get());
    registered.clear();
    (void)global->BuildDummyClassObjects();
    global->Close();
    return 0;
}
