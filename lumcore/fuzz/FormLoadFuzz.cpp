// Fuzzes a form built from a form definition through the whole road (root
// check, Script, TypeDefinition, Objects, Style, the components of the
// layout with forms nested in forms, Bind, completion and teardown),
// hunting for crashes, leaks, undefined behaviour and runaway work. Scripts
// run under a step budget. It aborts when a law breaks:
//   - a build that succeeded files every child under a unique, non-empty
//     id, and every bind item of the form also sits in its list of all
//     children;
//   - after the form is destroyed, its lists are empty.
#include "FuzzDocument_p.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_SBindItem.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdata/Cy_Dataset.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

// The script engine's budget of operations for the calling thread's runs.
void CyScriptSetStepBudget(int64_t steps);

namespace {

constexpr int64_t kStepBudget = 20000;

class QuietGlobal : public Cy_PlatformGlobal {
public:
    void FireSystemError(int, int, const Cy_XString&) override {}
};

// Forms nested in a definition are built as plain forms.
class NestedForm : public Cy_FormBase {};

void CheckFiled(Cy_FormBase& form)
{
    std::set<std::string> ids;
    for (int i = 0; i < form.GetChildCount(); ++i) {
        const char* id = form.GetChildObjectID(i);
        if (!id || !*id || !ids.insert(id).second)
            abort();
    }
    for (int i = 0; i < form.GetBindItemObjectCount(); ++i) {
        Cy_Object* item = form.GetBindItemObject(i);
        if (!item || form.GetChildPos(item) < 0)
            abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Cy_ObjectPtrT<Cy_XmlDoc> document = FuzzInputDocument(data, size);
    if (!document)
        return 0;

    Cy_ScriptObjectTracker tracker;
    Cy_ScriptObjectTracker* previous = Cy_ScriptObjectTracker::SetCurrent(&tracker);
    CyScriptSetStepBudget(kStepBudget);
    {
        Cy_ObjectPtrT<QuietGlobal> global = new QuietGlobal();
        if (global->InitClassRegistry() == 0) {
            Cy_ClassObjectManager& classes = global->GetClassObjectManager();
            Cy_ObjectPtrT<Cy_ClassObject> button = new Cy_TestLoadClass<Cy_TestLoadButton>("Button");
            Cy_ObjectPtrT<Cy_ClassObject> edit = new Cy_TestLoadClass<Cy_TestLoadEdit>("Edit");
            Cy_ObjectPtrT<Cy_ClassObject> dataset = new Cy_TestLoadClass<Cy_NormalDataset>("Dataset");
            Cy_ObjectPtrT<Cy_ClassObject> nested = new Cy_TestLoadClass<NestedForm>("Div");
            (void)classes.AddClassObject("Button", button.Get());
            (void)classes.AddClassObject("Edit", edit.Get());
            (void)classes.AddClassObject("Dataset", dataset.Get());
            (void)classes.AddClassObject("Div", nested.Get());

            Cy_ObjectPtrT<Cy_ClassObject> formClass = new Cy_ClassObject();
            formClass->SetOwningManager(&classes);
            Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
            form->SetPlatformGlobal(global.Get());
            form->SetClassObjectBase(formClass.Get());
            form->SetUrl(Cy_XString("http://fuzz.invalid/main.xfdl"));
            if (form->LoadUrl(document.Get(), nullptr, 0) == 0) {
                CheckFiled(*form);
                (void)form->RunOnCreated();
                // A second load runs the reload road over the first.
                if (form->LoadUrl(document.Get(), nullptr, 0) == 0)
                    CheckFiled(*form);
            }
            form->Destroy();
            form->Finalize();
            if (form->GetChildCount() != 0 || form->GetComponentObjectCount() != 0 ||
                form->GetBindItemObjectCount() != 0 || form->GetInvisibleObjectCount() != 0)
                abort();
            form->SetClassObjectBase(nullptr);
        }
        global->Close();
    }
    CyScriptSetStepBudget(0);
    tracker.DestroyAll();
    Cy_ScriptObjectTracker::SetCurrent(previous);
    return 0;
}
