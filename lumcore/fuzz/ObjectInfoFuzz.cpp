// Fuzzes the reading of object-info metadata documents from memory and the
// placeholder classes built from them, hunting for crashes, leaks and
// undefined behaviour in the document walk, the table readers and the row
// builders. It aborts when a law breaks:
//   - the load answers 1 exactly when it registered an Object;
//   - every record has an id and is found again by it;
//   - every placeholder builds, and each of its rows has a name and is
//     found again by that name.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_DummyClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_ObjectInfoManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    Cy_ObjectPtrT<QuietGlobal> global = new QuietGlobal();
    Cy_ObjectInfoManager& manager = global->GetObjectInfoManager();
    manager.SetOwner(global.Get());

    const Cy_XString text(reinterpret_cast<const char*>(data), int(size));
    const int32_t result = global->LoadObjectInfo(text, Cy_XString("fuzz.xml"));
    if ((result == 1) != (manager.GetObjectCount() > 0))
        abort();

    Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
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
    }
    (void)global->BuildDummyClassObjects();
    global->Close();
    return 0;
}
