// Fuzzes a form's layouts: a form definition whose Layout, Layouts and
// InitValue elements are parsed as the form is built, chosen and applied
// at creation and at a run of sizes under every select type, followed by
// a layout text set on the completed form and, in design mode, the
// designer's switch to each layout the form had and its resize check. It
// hunts for crashes, leaks, undefined behaviour and runaway work, and
// aborts when a law breaks:
//   - no operation leaves the form in the middle of a change;
//   - the current layout, when the form has layouts and a current name,
//     is one of them, and layout names occur once;
//   - a destroyed form keeps no layouts.
//
// Input: the definition, then optionally a line of "----" and the layout
// text.
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdata/Cy_Dataset.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

class QuietGlobal : public Cy_PlatformGlobal {
public:
    void FireSystemError(int, int, const Cy_XString&) override {}
};

// A form whose size the harness sets.
class SizedForm : public Cy_FormBase {
public:
    Cy_Rect GetCanvasCoord() override { return rect; }
    Cy_Rect rect;
};

void CheckLayouts(Cy_FormBase& form, Cy_LayoutManager& manager)
{
    if (form.GetLayoutChanging() != 0)
        abort();
    std::set<std::string> names;
    for (int i = 0; i < form.GetLayoutList().GetCount(); ++i)
        if (!names.insert(manager.GetLayoutName(&form, i).GetString()).second)
            abort();
    if (!names.empty() && !form.GetCurrentLayoutName().IsEmpty() && !manager.GetCurrentLayout(&form))
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find("\n----\n");
    const std::string definition = input.substr(0, cut);
    const std::string layoutText = cut == std::string::npos ? std::string() : input.substr(cut + 6);

    Cy_ObjectPtrT<Cy_XmlDoc> document = new Cy_XmlDoc();
    if (!document->LoadXML(definition.c_str(), int(definition.size())))
        return 0;
    Cy_ObjectPtrT<QuietGlobal> global = new QuietGlobal();
    if (global->InitClassRegistry() == 0) {
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        Cy_ObjectPtrT<Cy_ClassObject> button = new Cy_TestLoadClass<Cy_TestLoadButton>("Button");
        Cy_ObjectPtrT<Cy_ClassObject> edit = new Cy_TestLoadClass<Cy_TestLoadEdit>("Edit");
        Cy_ObjectPtrT<Cy_ClassObject> dataset = new Cy_TestLoadClass<Cy_NormalDataset>("Dataset");
        Cy_ObjectPtrT<Cy_ClassObject> nested = new Cy_TestLoadClass<SizedForm>("Div");
        (void)classes.AddClassObject("Button", button.Get());
        (void)classes.AddClassObject("Edit", edit.Get());
        (void)classes.AddClassObject("Dataset", dataset.Get());
        (void)classes.AddClassObject("Div", nested.Get());

        Cy_LayoutManager& manager = *global->GetLayoutManager();
        Cy_ObjectPtrT<Cy_ClassObject> formClass = new Cy_ClassObject();
        formClass->SetOwningManager(&classes);
        Cy_ObjectPtrT<SizedForm> form = new SizedForm();
        form->SetPlatformGlobal(global.Get());
        form->SetClassObjectBase(formClass.Get());
        form->SetUrl(Cy_XString("http://fuzz.invalid/main.xfdl"));
        form->rect = Cy_Rect(0, 0, int(size % 1500), int(size % 900));
        if (form->LoadUrl(document.Get(), nullptr, 0) == 0) {
            (void)form->RunOnCreated();
            CheckLayouts(*form, manager);
            static const char* const kTypes[] = {"inner,width", "outer,width", "inner,height", "outer,height"};
            for (const char* type : kTypes) {
                (void)form->SetProperty(Cy_XString("layoutselecttype"), Cy_Variant(Cy_XString(type)));
                for (int width : {0, 320, 800, 1024, 1920})
                    for (int height : {0, 480, 1080}) {
                        form->rect = Cy_Rect(0, 0, width, height);
                        (void)form->CheckValidLayout();
                        CheckLayouts(*form, manager);
                    }
            }
            std::vector<Cy_XString> names;
            for (int i = 0; i < form->GetLayoutList().GetCount(); ++i)
                names.push_back(manager.GetLayoutName(form.Get(), i));
            if (!layoutText.empty()) {
                (void)form->SetProperty(Cy_XString("layout"), Cy_Variant(Cy_XString(layoutText.c_str())));
                CheckLayouts(*form, manager);
            }
            Cy_XmlNode root(document->GetRootNode());
            Cy_XmlNode element(root.IsNull() ? nullptr : root.GetChild("Form", 0));
            if (!element.IsNull()) {
                Cy_PlatformApp::SetDesignMode(1);
                Cy_XmlNode defaults;
                (void)manager.FindDefaultLayoutNode(element, defaults);
                for (const Cy_XString& name : names) {
                    Cy_XmlNode target;
                    (void)manager.FindLayoutNode(element, target, name);
                    manager.ChangeLayout(form.Get(), element, defaults, target);
                    if (form->GetLayoutChanging() != 0)
                        abort();
                }
                manager.CheckValidAndChangeLayout(form.Get(), element);
                if (form->GetLayoutChanging() != 0)
                    abort();
                Cy_PlatformApp::SetDesignMode(0);
            }
        }
        form->Destroy();
        if (form->GetLayoutList().GetCount() != 0)
            abort();
        form->SetClassObjectBase(nullptr);
    }
    global->Close();
    return 0;
}
