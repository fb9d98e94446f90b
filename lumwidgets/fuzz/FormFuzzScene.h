// A form for the fuzz targets that drive real components: the engine window
// on the headless window layer, the library loaded by name with its classes
// registered (all a target that makes its components itself needs), a form built from a layout definition with a dataset "ds" of
// one string column "value" (one row) bound to a component, and the pump
// of the thread's messages. Built once per process; the target keeps it to
// the end and resets what an input changed itself.
#pragma once

#include "FuzzLaws.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <climits>
#include <string>

namespace form_fuzz {

using lum_fuzz_laws::Check;

// The form's root canvas needs a component; it draws nothing.
class RootComponent : public Cy_Component {};

// Runs the thread's messages, all but the paints: an input takes many
// steps, and painting after each of them cost most of the run. The
// messages below WM_PAINT (sent ones, nearly all) are looked for first.
inline void Pump()
{
    MSG msg{};
    for (int i = 0; i < 10000 && (PeekMessageW(&msg, nullptr, 0, WM_PAINT - 1, PM_REMOVE) ||
                                  PeekMessageW(&msg, nullptr, WM_PAINT + 1, UINT_MAX, PM_REMOVE));
         ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Runs the thread's messages, the paints among them.
inline void PumpAndPaint()
{
    MSG msg{};
    for (int i = 0; i < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Held for an input: whatever road it ends by, what it left on the screen
// is painted once, within the input, so that a fault in painting is that
// input's.
struct PaintAtEnd {
    PaintAtEnd() = default;
    PaintAtEnd(const PaintAtEnd&) = delete;
    PaintAtEnd& operator=(const PaintAtEnd&) = delete;
    ~PaintAtEnd() { PumpAndPaint(); }
};

// Everything it made is held (one count each) for the life of the process,
// and reachable from here (the form's part is null when only the window
// was built).
struct Scene {
    Cy_PlatformGlobal* global = nullptr;
    plat::ModuleHandle library = nullptr;
    RootComponent* rootComponent = nullptr;
    Cy_ContainerCanvas* root = nullptr;
    Cy_ClassObject* formClass = nullptr;
    Cy_XmlDoc* definition = nullptr;
    Cy_XmlDoc* bind = nullptr;
    Cy_Window* window = nullptr;
    Cy_FormBase* form = nullptr;
    Cy_NormalDataset* ds = nullptr;
    HWND hwnd = nullptr;

    Cy_Component* Component(const char* id) const
    {
        return static_cast<Cy_Component*>(form->GetComponentObject(Cy_XString(id)));
    }
};

template <class T>
T* Held(T* object)
{
    object->AddRef();
    return object;
}

// The engine window on its own: the library's classes registered and an
// empty root canvas of width x height in a shown window, for a target that
// makes its components itself. focusable: the root takes the focus.
inline void BuildWindow(Scene& scene, int width, int height, bool focusable)
{
    plat::headless::Reset();
    scene.global = Held(new Cy_PlatformGlobal());
    Check(scene.global->InitClassRegistry() == 0);
    scene.library = plat::LoadModule("lumwidgets");
    Check(scene.library && scene.global->RegisterModuleClasses(scene.library) == 0);

    auto* root = scene.root = Held(new Cy_ContainerCanvas());
    auto* rootComponent = scene.rootComponent = Held(new RootComponent());
    rootComponent->SetPlatformGlobal(scene.global);
    root->Create(rootComponent, nullptr, nullptr, Cy_Rect(0, 0, width, height), 0, 0);
    if (focusable)
        root->SetFocusAcceptable(1);
    scene.window = Held(new Cy_Window());
    scene.window->AttachCanvas(root, 0);
    Check(scene.window->Create(WS_VISIBLE | WS_POPUP, 0, 0, width, height, nullptr) == 1);
    scene.hwnd = scene.window->GetWindowHandle();
}

// layout: the form's Layout section; bound: the id of the component whose
// "value" the column takes (null: none is bound); columnSize: the column's
// size in bytes.
inline Scene Build(int width, int height, const std::string& layout, const char* bound, int columnSize = 4000)
{
    Scene scene;
    BuildWindow(scene, width, height, true);
    auto* root = scene.root;

    const std::string definition =
        R"(<FDL version="2.0"><Form id="main"><Layout>)" + layout + "</Layout></Form></FDL>";
    auto* formClass = scene.formClass = Held(new Cy_ClassObject());
    formClass->SetOwningManager(&scene.global->GetClassObjectManager());
    scene.form = Held(new Cy_FormBase());
    scene.form->SetPlatformGlobal(scene.global);
    scene.form->SetClassObjectBase(formClass);
    scene.form->SetUrl(Cy_XString("http://host/app/fuzz.xfdl"));
    auto* doc = scene.definition = Held(new Cy_XmlDoc());
    Check(doc->LoadXML(definition.c_str(), int(definition.size())) && scene.form->LoadUrl(doc, nullptr, 0) == 0);
    const Cy_Rect all(0, 0, width, height);
    Check(scene.form->CreateCanvas(nullptr, root, nullptr, all, 0,
                                   scene.form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT) == 0);
    for (int i = 0; i < scene.form->GetComponentObjectCount(); ++i) {
        auto* component = static_cast<Cy_Component*>(scene.form->GetComponentObject(i));
        Check(component->CreateComponentCanvas(component, scene.form->GetComponentCanvas(), scene.form) != nullptr);
    }
    (void)scene.form->RunOnCreated();
    scene.form->Cy_Component::MovePosition(all);

    // A wide column: its size must never be what cuts a value.
    scene.ds = Held(new Cy_NormalDataset());
    scene.ds->SetName("ds");
    Check(scene.ds->AddColumn(Cy_XString("value"), CY_COLTYPE_STRING, columnSize, 0) >= 0 && scene.ds->AppendRow(0) >= 0);
    scene.ds->SetRowPosition(0, 0);
    Check(scene.form->GetObjectList().SetAt("ds", scene.ds) >= 0);
    if (!bound) {
        Pump();
        return scene;
    }
    const std::string bind = std::string(R"(<Bind><BindItem id="b1" compid=")") + bound +
                             R"(" propid="value" datasetid="ds" columnid="value"/></Bind>)";
    auto* bindDoc = scene.bind = Held(new Cy_XmlDoc());
    Check(bindDoc->LoadXML(bind.c_str(), int(bind.size())));
    Cy_XmlNode bindRoot(bindDoc->GetRootNode());
    Check(scene.form->LoadBindItems(&bindRoot) == 0);
    Pump();
    return scene;
}

}  // namespace form_fuzz
