// Fuzzes the children a script adds to, inserts into, removes from and
// renames in two forms, hunting for crashes, uses after free, leaks and
// lists that fall out of step: after every operation the form's list of
// all children, its component, object and bind-item lists, every object's
// parent and every component canvas's parent must equal those of a plain
// model of the same operations, or the harness traps.
//
// Each step takes a few bytes: the operation (addChild, insertChild,
// removeChild by id or by a value that is no text, the designer's rename,
// the native DeleteChild), the form, an id of a small set, a position and
// an object of a fixed pool (components with canvases, bind items and
// plain script objects).
#include "FuzzInput_p.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_SBindItem.h"
#include "platform/window/Headless.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kComponents = 5;
constexpr int kBindItems = 2;
constexpr int kPlain = 2;
// Pool indices run in the order the Scene constructor fills them: 0 to 4 are components, 5 and 6
// bind items, 7 and 8 plain objects. The parent arrays are sized by this count, so it must match
// the number of objects put into the pool.
constexpr int kPool = kComponents + kBindItems + kPlain;
// Fewer ids than pool objects, so steps often meet an id that is already taken. The value one past
// the last id stands for the empty id.
constexpr int kIds = 6;

// A script object that remembers its parent, as script objects do.
class Plain : public Cy_Object {
public:
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }

private:
    // A bare pointer that keeps nothing alive, so ~Scene clears it before the forms go.
    Cy_Object* m_parent = nullptr;
};

enum class Kind { Component, BindItem, Plain };

struct Entry {
    std::string id;
    int object;  // index into the pool
};

// What one form should hold. An entry of all has a twin with the same id and object in exactly one
// of the other three lists, picked by the object's kind. The order of all may differ from theirs,
// because an insert position applies only to the list of the kind.
struct FormModel {
    std::vector<Entry> all, components, objects, binds;
    std::vector<Entry>& ListOf(Kind kind)
    {
        return kind == Kind::Component ? components : kind == Kind::BindItem ? binds : objects;
    }
};

int Find(const std::vector<Entry>& list, const std::string& id)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].id == id)
            return int(i);
    return -1;
}

// Looks up by pool index instead of id; like Find, it gives -1 when there is no match, which
// callers must test before using it as a position.
int FindObject(const std::vector<Entry>& list, int object)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].object == object)
            return int(i);
    return -1;
}

// Traps on failure in any build, where an assert would vanish under NDEBUG.
void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

struct Scene {
    Cy_ObjectPtrT<Cy_PlatformGlobal> global{new Cy_PlatformGlobal};
    Cy_ObjectPtrT<Cy_FormBase> forms[2] = {Cy_ObjectPtrT<Cy_FormBase>(new Cy_FormBase),
                                            Cy_ObjectPtrT<Cy_FormBase>(new Cy_FormBase)};
    // Shares its indices with kinds, parent and canvasParent. Holding the objects here keeps them
    // alive after a form lets them go, so they can be added again and compared by pointer.
    std::vector<Cy_ObjectPtr> pool;
    std::vector<Kind> kinds;
    FormModel model[2];
    int parent[kPool];        // -1: none, else the form's index
    int canvasParent[kPool];  // the same, for a component's canvas

    Scene()
    {
        for (auto& form : forms) {
            form->SetPlatformGlobal(global.Get());
            (void)form->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, 0);
        }
        for (int i = 0; i < kComponents; ++i) {
            Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
            (void)component->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 10, 10), 0, 0);
            // With five components, 1 and 3 get the flag and 0, 2 and 4 do not.
            if (i % 2)  // some finished, some still being created
                component->statusFlags = uint16_t(component->statusFlags | CY_COMPONENT_CREATED);
            pool.emplace_back(component.Get());
            kinds.push_back(Kind::Component);
        }
        for (int i = 0; i < kBindItems; ++i) {
            pool.emplace_back(new Cy_SBindItem);
            kinds.push_back(Kind::BindItem);
        }
        for (int i = 0; i < kPlain; ++i) {
            pool.emplace_back(new Plain);
            kinds.push_back(Kind::Plain);
        }
        // Plain int arrays start out indeterminate, and 0 would mean the first form, so both are
        // filled with -1.
        std::fill(parent, parent + kPool, -1);
        std::fill(canvasParent, canvasParent + kPool, -1);
    }

    ~Scene()
    {
        // Canvases and parent links are taken down first, while both forms still exist, since
        // either may lead into a form. The forms follow, and the global they were given closes
        // last. The members are then released in reverse order of declaration: pool, forms,
        // global.
        for (int i = 0; i < kPool; ++i) {
            if (kinds[size_t(i)] == Kind::Component) {
                auto* component = static_cast<Cy_Component*>(pool[size_t(i)].Get());
                component->DestroyComponentCanvas(component);
            }
            pool[size_t(i)]->SetParentObject(nullptr);
        }
        for (auto& form : forms) {
            form->DestroyComponentCanvas(form.Get());
            form->Destroy();
        }
        global->Close();
    }

    // Calls by method name, as a script does. The steps drop the returned code, so an operation is
    // judged only by the state Verify finds afterwards.
    int32_t Call(int f, const char* method, std::vector<Cy_Variant> args)
    {
        Cy_Variant result;
        return forms[f]->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }

    static Cy_Variant Object(Cy_Object* object)
    {
        Cy_Variant value;
        value.SetObject(object, 0);
        return value;
    }

    // The model's answer to addChild (index -1) or insertChild.
    void ModelAdd(int f, int index, const std::string& id, int object)
    {
        FormModel& m = model[f];
        // An add is refused for an empty id, an object that has a parent in either form, or an id
        // this form already uses. The same id may exist in both forms at once.
        if (id.empty() || parent[object] >= 0 || Find(m.all, id) >= 0)
            return;
        const Kind kind = kinds[size_t(object)];
        std::vector<Entry>& list = m.ListOf(kind);
        // The position is tested against the number of components whatever the kind, then against
        // the length of the kind's own list. With 3 components and 1 bind item, a bind item
        // inserted at 2 passes the first test but not the second and is appended; at 3 it fails
        // the first and is appended too.
        const bool valid = index >= 0 && index < int(m.components.size());
        if (valid && index <= int(list.size()))
            list.insert(list.begin() + index, {id, object});
        else
            list.push_back({id, object});
        // The list of all children grows at its end even for an insert with a valid position.
        m.all.push_back({id, object});
        parent[object] = f;
        if (kind == Kind::Component)
            canvasParent[object] = f;
    }

    void ModelRemove(int f, const std::string& id)
    {
        FormModel& m = model[f];
        const int at = Find(m.all, id);
        if (at < 0)
            return;
        const int object = m.all[size_t(at)].object;
        const Kind kind = kinds[size_t(object)];
        std::vector<Entry>& list = m.ListOf(kind);
        if (kind == Kind::Component) {
            // FindObject cannot give -1 here, because an entry in all has its twin in the list of
            // its kind.
            list.erase(list.begin() + FindObject(list, object));
            canvasParent[object] = -1;
        } else if (int own = Find(list, id); own >= 0) {
            list.erase(list.begin() + own);
        }
        m.all.erase(m.all.begin() + at);
        parent[object] = -1;
    }

    void ModelRename(int f, const std::string& from, const std::string& to, int object)
    {
        FormModel& m = model[f];
        // An id taken by any kind of child blocks the rename, as do an empty new id and an
        // unchanged one.
        if (to.empty() || from == to || Find(m.all, to) >= 0)
            return;
        for (std::vector<Entry>* list : {&m.components, &m.objects, &m.binds}) {
            const int at = Find(*list, from);
            // The old id must belong to the very object passed in. If c1 names object 0, renaming
            // c1 to c2 with object 3 changes nothing.
            if (at < 0 || (*list)[size_t(at)].object != object)
                continue;
            if (Find(*list, to) >= 0)
                return;
            (*list)[size_t(at)].id = to;
            const int entry = Find(m.all, from);
            if (entry >= 0 && m.all[size_t(entry)].object == object)
                m.all[size_t(entry)].id = to;
            return;
        }
    }

    // Takes the object out of the lists but leaves parent and canvasParent as they were. ModelAdd
    // therefore refuses the object for the rest of the run, since ModelRemove, which resets its
    // parent, can no longer find it. An object the form does not list changes nothing.
    void ModelDelete(int f, int object)
    {
        FormModel& m = model[f];
        for (std::vector<Entry>* list : {&m.components, &m.objects, &m.binds}) {
            const int at = FindObject(*list, object);
            if (at >= 0) {
                list->erase(list->begin() + at);
                break;
            }
        }
        if (const int entry = FindObject(m.all, object); entry >= 0)
            m.all.erase(m.all.begin() + entry);
    }

    void Compare(const std::vector<Entry>& want, Cy_ObjectHashArray& have)
    {
        // Counts are compared first so that the loop stays within both lists; order, id and object
        // identity must then all agree.
        Check(int(want.size()) == have.GetCount());
        for (size_t i = 0; i < want.size(); ++i) {
            Check(want[i].id == have->GetAt(int(i)).name.GetString());
            Check(have.GetAt(int(i)) == pool[size_t(want[i].object)].Get());
        }
    }

    void Verify()
    {
        // Both forms are checked though a step names only one, so a change that leaks into the
        // other is caught.
        for (int f = 0; f < 2; ++f) {
            Compare(model[f].all, forms[f]->GetChildList());
            Compare(model[f].components, forms[f]->GetComponentList());
            Compare(model[f].objects, forms[f]->GetObjectList());
            Compare(model[f].binds, forms[f]->GetBindList());
        }
        for (int i = 0; i < kPool; ++i) {
            Cy_Object* want = parent[i] >= 0 ? forms[parent[i]].Get() : nullptr;
            Check(pool[size_t(i)]->GetParentObject() == want);
            if (kinds[size_t(i)] != Kind::Component)
                continue;
            Cy_Canvas* own = static_cast<Cy_Component*>(pool[size_t(i)].Get())->GetComponentCanvas();
            Cy_Canvas* wantCanvas = canvasParent[i] >= 0 ? forms[canvasParent[i]]->GetComponentCanvas() : nullptr;
            // A component must keep its canvas even while it belongs to no form; its parent is
            // then null.
            Check(own && own->GetParent() == wantCanvas);
        }
    }
};

std::string IdOf(int n)
{
    return n == kIds ? std::string() : "c" + std::to_string(n);
}

void Step(Scene& scene, FuzzInput& in)
{
    // These four values are drawn for each operation, used or not, and in separate statements so
    // that the same bytes give the same step.
    const int op = in.Range(6);
    const int f = in.Range(2);
    const std::string id = IdOf(in.Range(kIds + 1));
    const int object = in.Range(kPool);
    Cy_Object* target = scene.pool[size_t(object)].Get();
    switch (op) {
    case 0:
        (void)scene.Call(f, "addChild", {Cy_Variant(Cy_XString(id.c_str())), Scene::Object(target)});
        scene.ModelAdd(f, -1, id, object);
        break;
    case 1: {
        // Runs from -1 to 6. There are at most 5 components, so -1, 5 and 6 are out of range in
        // any state and append.
        const int index = int(in.Range(8)) - 1;
        (void)scene.Call(f, "insertChild",
                         {Cy_Variant(int32_t(index)), Cy_Variant(Cy_XString(id.c_str())), Scene::Object(target)});
        scene.ModelAdd(f, index, id, object);
        break;
    }
    case 2:
        (void)scene.Call(f, "removeChild", {Cy_Variant(Cy_XString(id.c_str()))});
        scene.ModelRemove(f, id);
        break;
    case 3: {
        const std::string to = IdOf(in.Range(kIds + 1));
        (void)scene.forms[f]->ChangeChildID(Cy_XString(id.c_str()), Cy_XString(to.c_str()), target);
        scene.ModelRename(f, id, to, object);
        break;
    }
    case 4:
        (void)scene.forms[f]->DeleteChild(target);
        scene.ModelDelete(f, object);
        break;
    default:
        // Not a text: refused, nothing changes.
        (void)scene.Call(f, "removeChild", {Scene::Object(target)});
        break;
    }
    scene.Verify();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    plat::headless::Reset();
    {
        // The inner block destroys the scene before the second Reset, so its teardown still runs
        // against the headless state it used.
        FuzzInput in(data, size);
        Scene scene;
        for (int steps = 0; !in.Empty() && steps < 400; ++steps)
            Step(scene, in);
    }
    plat::headless::Reset();
    return 0;
}
