// Fuzzes a small form in a headless engine window with random input,
// hunting for crashes, uses after free, leaks and undefined behaviour when
// the form's script handlers destroy, hide, disable, move and focus
// components, and native handlers move components into other components,
// while the window is still dispatching to them.
//
// The first bytes lay out six components (rectangle, tab order, enable)
// and give each two handlers: an event of the component (press, release,
// pointer moves, hover and push, size and move, context menu, drag) and
// what it does to which component, or a native handler that opens the
// form's drop-down popup as a modal popup under the component.
// The popup's own two handlers close it or hide, disable or destroy the
// component that opened it while its loop runs.
// The definition is built from them, its script included, and loaded as an
// application loads a form. The rest is a script of input: pointer moves,
// presses, clicks and wheel turns, keys and characters, clock steps (the
// form's timers, hover and push timers) and focus requests. The window's
// queue is run through the application's loop after every step; while the
// popup's loop runs, the input goes on from inside that loop until the
// script closes the popup or ends.
#include "FuzzFlags_p.h"
#include "FuzzInput_p.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kBoxes = 6;
constexpr int kWidth = 200;
constexpr int kHeight = 150;

using Input = FuzzInput;

// The application's names include the script's own globals.
class ScriptGlobal : public Cy_PlatformGlobal {
public:
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override
    {
        return scope ? scope->GetVariable(name, out, flags) : -1;
    }
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override
    {
        const int own = Cy_PlatformGlobal::GetObjectByName(name, holder, info, relation);
        return own == CY_NOT_FOUND && scope ? scope->GetObjectByName(name, holder, info, relation) : own;
    }
    Cy_ObjectPtrT<Cy_JGlobalObject> scope;
};

// The events a plain component offers to scripts.
const char* const kEvents[] = {"onlbuttondown", "onlbuttonup", "onmousemove", "onmouseenter", "onmouseleave",
                               "onmousehover",  "onmousepush", "onsize",      "onmove",       "oncontextmenu",
                               "ondrag"};
constexpr int kEventCount = int(sizeof kEvents / sizeof kEvents[0]);

// What a script handler does to component t.
std::string Action(int kind, int t, Input& in)
{
    const std::string b = "b" + std::to_string(t);
    switch (kind) {
    case 0: return b + ".destroy();";
    case 1: return b + ".visible = false;";
    case 2: return b + ".visible = true;";
    case 3: return b + ".enable = false;";
    case 4: return b + ".enable = true;";
    case 5: return b + ".setFocus();";
    case 6: {
        const int l = in.Range(kWidth), t = in.Range(kHeight), w = in.Range(80), h = in.Range(60);
        return b + ".move(" + std::to_string(l) + ", " + std::to_string(t) + ", " + std::to_string(w) + ", " +
               std::to_string(h) + ");";
    }
    case 7: {
        const int id = 1 + in.Range(3), ms = 10 * in.Range(20);
        return "this.setTimer(" + std::to_string(id) + ", " + std::to_string(ms) + ");";
    }
    case 8: return "this.killTimer(" + std::to_string(1 + in.Range(3)) + ");";
    default: return b + ".bringToFront();";
    }
}

// Moves a component's canvas into another component's, as a container
// that takes a component in does; its parent becomes that component.
class Reparent : public Cy_Object {
public:
    Reparent(Cy_FormBase* form, int moved, int into) : m_form(form), m_moved(moved), m_into(into) {}
    int32_t Handle(const Cy_Object*, Cy_Object*)
    {
        auto* moved = Box(m_moved);
        auto* into = Box(m_into);
        if (!moved || !into || moved == into || !moved->canvas || !into->canvas)
            return 1;
        // No container takes in a component that holds it.
        for (Cy_Canvas* up = into->canvas.Get(); up; up = up->GetParent())
            if (up == moved->canvas.Get())
                return 1;
        const Cy_ObjectPtr keep(moved);
        (void)moved->canvas->AttachCanvas(into->canvas.Get(), 0);
        moved->SetParentObject(into);
        // A container keeps the components it took in and lets them go when
        // it is destroyed; this stand-in does neither, so the new parent is
        // held for as long as the moved component may still walk up to it.
        m_parents.emplace_back(into);
        return 1;
    }

private:
    Cy_Component* Box(int i)
    {
        Cy_Object* object = m_form->GetComponentObject(Cy_XString(("b" + std::to_string(i)).c_str()));
        return object && object->IsInstanceOf(Cy_Component::_TypeCode()) ? static_cast<Cy_Component*>(object)
                                                                         : nullptr;
    }
    Cy_FormBase* m_form;  // not counted: the handler lives no longer than the form
    int m_moved, m_into;
    std::vector<Cy_ObjectPtr> m_parents;
};

struct Scene;

// Opens the form's popup under component m_box with its own modal loop.
class OpenPopup : public Cy_Object {
public:
    OpenPopup(Scene* scene, int box, int size) : m_scene(scene), m_box(box), m_size(size) {}
    int32_t Handle(const Cy_Object*, Cy_Object*);

private:
    Scene* m_scene;  // outlives every handler
    int m_box, m_size;
};

// What a handler of the popup does to the popup or to its owner.
class PopupAction : public Cy_Object {
public:
    PopupAction(Scene* scene, int kind) : m_scene(scene), m_kind(kind) {}
    int32_t Handle(const Cy_Object*, Cy_Object*);

private:
    Scene* m_scene;
    int m_kind;
};

struct Scene {
    Cy_ScriptObjectTracker tracker;
    Cy_ScriptObjectTracker* previousTracker = Cy_ScriptObjectTracker::SetCurrent(&tracker);
    Cy_ObjectPtrT<ScriptGlobal> global{new ScriptGlobal};
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_Component>> boxClass{new Cy_TestLoadClass<Cy_Component>("FuzzBox")};
    Cy_ObjectPtrT<Cy_ClassObject> formClass{new Cy_ClassObject};
    Cy_ObjectPtrT<Cy_FormBase> form{new Cy_FormBase};
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_ObjectPtrT<Cy_Window> window;
    std::vector<Cy_ObjectPtrT<Reparent>> reparents;
    std::vector<Cy_ObjectPtr> natives;
    Cy_ObjectPtrT<Cy_PopupComponent> popup;
    Input* in = nullptr;
    // Counts the popup's loops; a step scripted for an earlier loop drops.
    int loop = 0;

    ~Scene()
    {
        if (window) {
            window->Destroy();
            Pump();
            window->DetachCanvas();
        }
        for (int i = form->GetComponentObjectCount() - 1; i >= 0; --i) {
            Cy_Object* child = form->GetComponentObject(i);
            if (child && child->IsInstanceOf(Cy_Component::_TypeCode())) {
                static_cast<Cy_Component*>(child)->DestroyComponentCanvas(child);
                child->SetParentObject(nullptr);
            }
        }
        if (popup) {
            popup->OnDestroy();
            popup->SetParentObject(nullptr);
            popup->ownerComponent = nullptr;
        }
        form->DestroyComponentCanvas(form.Get());
        form->Destroy();
        reparents.clear();
        natives.clear();
        global->Close();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        global->scope.Release();
        tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(previousTracker);
    }

    // The application's loop: the window's own look at each message first.
    void Pump()
    {
        MSG msg{};
        for (int i = 0; i < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (window && msg.hwnd == window->GetWindowHandle() && window->WalkPreTranslateTree(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    Cy_Component* Box(int i)
    {
        Cy_Object* object = form->GetComponentObject(Cy_XString(("b" + std::to_string(i)).c_str()));
        return object && object->IsInstanceOf(Cy_Component::_TypeCode()) ? static_cast<Cy_Component*>(object)
                                                                         : nullptr;
    }
};

bool Build(Scene& scene, Input& in)
{
    std::string layout, script = "this.addEventHandler(\"ontimer\", tick, this);\n";
    std::string functions;
    struct Native {
        int box, event, into, kind;
    };
    std::vector<Native> natives;
    for (int i = 0; i < kBoxes; ++i) {
        // Read one at a time: the operands of one expression come in no
        // fixed order, and the same input must build the same form.
        const int left = in.Range(kWidth), top = in.Range(kHeight);
        const int width = 1 + in.Range(100), height = 1 + in.Range(80), tab = in.Range(4);
        const bool enable = (in.Byte() & 7) != 0;
        layout += "<FuzzBox id=\"b" + std::to_string(i) + "\" left=\"" + std::to_string(left) + "\" top=\"" +
                  std::to_string(top) + "\" width=\"" + std::to_string(width) + "\" height=\"" +
                  std::to_string(height) + "\" taborder=\"" + std::to_string(tab) + "\" enable=\"" +
                  (enable ? "true" : "false") + "\"/>\n";
        for (int h = 0; h < 2; ++h) {
            const int event = in.Range(kEventCount);
            const int kind = in.Range(12);
            const int target = in.Range(kBoxes);
            if (kind >= 10) {
                natives.push_back({i, event, target, kind});
                continue;
            }
            const std::string name = "h" + std::to_string(i) + "_" + std::to_string(h);
            functions += "function " + name + "(obj, e) { " + Action(kind, target, in) + " }\n";
            script += "b" + std::to_string(i) + ".addEventHandler(\"" + kEvents[event] + "\", " + name + ", this);\n";
        }
    }
    const int tickKind = in.Range(10), tickTarget = in.Range(kBoxes);
    functions += "function tick(obj, e) { " + Action(tickKind, tickTarget, in) + " }\n";
    const std::string text = "<FDL version=\"2.0\"><Form id=\"fuzz\"><Layout>\n" + layout +
                             "</Layout><Script type=\"vexlang4.0\"><![CDATA[\n" + functions + script +
                             "]]></Script></Form></FDL>\n";

    scene.global->scope = new Cy_JGlobalObject();
    if (scene.global->InitClassRegistry() != 0)
        return false;
    Cy_ClassObjectManager& classes = scene.global->GetClassObjectManager();
    if (classes.AddClassObject("FuzzBox", scene.boxClass.Get()) != 1)
        return false;
    scene.formClass->SetOwningManager(&classes);
    Cy_FormBase* form = scene.form.Get();
    form->SetPlatformGlobal(scene.global.Get());
    form->SetClassObjectBase(scene.formClass.Get());
    form->SetUrl(Cy_XString("http://host/app/fuzz.xfdl"));
    if (form->RunOnCreate(nullptr, nullptr, nullptr, 0) != 0)
        return false;
    scene.doc = new Cy_XmlDoc();
    if (!scene.doc->LoadXML(text.c_str(), int(text.size())) || form->LoadUrl(scene.doc.Get(), nullptr, 0) != 0)
        return false;

    const Cy_Rect all(0, 0, kWidth, kHeight);
    (void)form->CreateCanvas(nullptr, nullptr, nullptr, all, 0, form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT);
    for (int i = 0; i < kBoxes; ++i)
        if (Cy_Component* box = scene.Box(i))
            (void)box->CreateCanvas(nullptr, form->GetComponentCanvas(), nullptr, box->position->GetRect(), 0,
                                    box->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT);
    (void)form->RunOnCreated();
    form->Cy_Component::MovePosition(all);

    // The drop-down popup, as a component of the form makes one: placed
    // by pixels, with its own window.
    scene.popup = new Cy_PopupComponent();
    if (scene.popup->OnCreate(form, nullptr, nullptr, 0) != 0)
        return false;
    scene.popup->GetPositionValue()->SetValueRect(Cy_Rect(0, 0, 60, 40));
    scene.popup->positionType->Load(Cy_XString("position"));
    scene.popup->CreateComponentCanvas(nullptr, nullptr, nullptr);
    (void)scene.popup->RunOnCreated();
    for (int h = 0; h < 2; ++h) {
        const int event = in.Range(kEventCount), kind = in.Range(4);
        Cy_Variant held;
        if (scene.popup->GetProperty(Cy_XString(kEvents[event]), held) != 0)
            continue;
        Cy_Object* object = held.Deref().ToObject();
        if (!object || !object->IsInstanceOf(Cy_EventObject::_TypeCode()))
            continue;
        auto* action = new PopupAction(&scene, kind);
        scene.natives.emplace_back(action);
        (void)static_cast<Cy_EventObject*>(object)->AddHandler(action, CyEventHandler(&PopupAction::Handle));
    }

    for (const Native& native : natives) {
        Cy_Component* box = scene.Box(native.box);
        Cy_EventObject* event = nullptr;
        Cy_Variant held;
        if (box && box->GetProperty(Cy_XString(kEvents[native.event]), held) == 0)
            if (Cy_Object* object = held.Deref().ToObject(); object && object->IsInstanceOf(Cy_EventObject::_TypeCode()))
                event = static_cast<Cy_EventObject*>(object);
        if (!event)
            continue;
        if (native.kind == 11) {
            auto* open = new OpenPopup(&scene, native.box, native.into);
            scene.natives.emplace_back(open);
            (void)event->AddHandler(open, CyEventHandler(&OpenPopup::Handle));
            continue;
        }
        scene.reparents.emplace_back(new Reparent(form, native.box, native.into));
        (void)event->AddHandler(scene.reparents.back().Get(), CyEventHandler(&Reparent::Handle));
    }

    scene.window = new Cy_Window;
    scene.window->AttachCanvas(form->GetComponentCanvas(), 0);
    if (scene.window->Create(WS_VISIBLE | WS_POPUP, 0, 0, kWidth, kHeight, nullptr) != 1)
        return false;
    scene.Pump();
    return true;
}

// One step of input, as a user gives it; the loop running takes it.
void Inject(Scene& scene, Input& in)
{
    const int x = in.Range(kWidth + 20) - 10;
    const int y = in.Range(kHeight + 20) - 10;
    static const UINT kKeys[] = {VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE, 'A', VK_SHIFT, VK_CONTROL, VK_F5};
    switch (in.Range(11)) {
    case 0: plat::headless::MouseMove(x, y); break;
    case 1: plat::headless::MouseDown(x, y, (in.Byte() & 1) ? VK_RBUTTON : VK_LBUTTON); break;
    case 2: plat::headless::MouseUp(x, y, (in.Byte() & 1) ? VK_RBUTTON : VK_LBUTTON); break;
    case 3: plat::headless::Click(x, y); break;
    case 4: plat::headless::MouseWheel(x, y, (in.Byte() & 1) ? 120 : -120); break;
    case 5: plat::headless::KeyDown(kKeys[in.Range(8)]); break;
    case 6: plat::headless::KeyUp(kKeys[in.Range(8)]); break;
    case 7: plat::headless::Characters(u"a"); break;
    case 8: plat::headless::AdvanceClock(10u * (1 + in.Range(50))); break;
    case 9:
        if (Cy_Component* box = scene.Box(in.Range(kBoxes))) {
            const Cy_ObjectPtr keep(box);
            (void)box->SetFocus();
        }
        break;
    default: {
        // A second and third press close together: a double click.
        plat::headless::Click(x, y);
        plat::headless::Click(x, y);
        break;
    }
    }
}

void Step(Scene& scene, Input& in)
{
    Inject(scene, in);
    scene.Pump();
}

// While the popup's loop waits for input, the script goes on: one step
// of input each time, until the script ends or chooses to close the
// popup. A step of an earlier loop, or one finding the popup closed,
// only wakes the loop so that it looks at its window again.
void ScriptModalStep(Scene& scene, int loop)
{
    plat::headless::ScriptWhenBlocked([&scene, loop] {
        Cy_PopupComponent* popup = scene.popup.Get();
        if (!popup || !popup->innerWindow)
            return;
        const HWND hwnd = popup->innerWindow->GetWindowHandle();
        if (loop != scene.loop || !popup->IsPopup()) {
            PostMessageW(hwnd, WM_NULL, 0, 0);
            return;
        }
        if (scene.in->Empty() || scene.in->Range(16) == 0) {
            (void)popup->ClosePopup();
            PostMessageW(hwnd, WM_NULL, 0, 0);
            return;
        }
        Inject(scene, *scene.in);
        ScriptModalStep(scene, loop);
    });
}

int32_t OpenPopup::Handle(const Cy_Object*, Cy_Object*)
{
    Cy_PopupComponent* popup = m_scene->popup.Get();
    Cy_Component* owner = m_scene->Box(m_box);
    // One loop at a time: the popup is open while its loop runs.
    if (!popup || !owner || popup->IsPopup() || !owner->canvas)
        return 1;
    const Cy_ObjectPtr keep(owner);
    const Cy_Rect rect = owner->position->GetRect();
    popup->ownerComponent = owner;
    const int loop = ++m_scene->loop;
    ScriptModalStep(*m_scene, loop);
    Cy_Variant result;
    (void)popup->TrackPopup(rect.left, rect.bottom, 20 + 10 * (m_size % 8), 10 + 10 * (m_size / 2), result, 1);
    ++m_scene->loop;
    // The owner lends itself for the length of the loop only.
    popup->ownerComponent = nullptr;
    return 1;
}

int32_t PopupAction::Handle(const Cy_Object*, Cy_Object*)
{
    Cy_PopupComponent* popup = m_scene->popup.Get();
    if (!popup)
        return 1;
    Cy_Component* owner = popup->ownerComponent;
    switch (m_kind) {
    case 0: (void)popup->ClosePopup(); break;
    case 1:
        if (owner)
            (void)owner->SetProperty(Cy_XString("visible"), Cy_Variant(false));
        break;
    case 2:
        if (owner)
            (void)owner->SetProperty(Cy_XString("enable"), Cy_Variant(false));
        break;
    default:
        if (owner) {
            const Cy_ObjectPtr keep(owner);
            Cy_Variant result;
            (void)owner->CallMethod(Cy_XString("destroy"), nullptr, 0, result);
        }
        break;
    }
    return 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    AddDefaultFuzzFlag(argc, argv, "-entropic=0");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    plat::headless::Reset();
    {
        Input in(data, size);
        Scene scene;
        scene.in = &in;
        // A loop with nothing scripted and no timer fails at once.
        plat::headless::SetBlockGrace(0);
        if (Build(scene, in))
            for (int steps = 0; !in.Empty() && steps < 200; ++steps)
                Step(scene, in);
    }
    plat::headless::Reset();
    return 0;
}
