// The real virtual machine for the applet tests: a control over a bare
// component whose code base is the folder of the compiled test applets
// (the form folder is its parent, so the code base is the application's
// own), started through the control's own runtime stage. Tests that
// construct an applet need an X display; Ready() says why not otherwise.
#pragma once

#include "lumjavahost/Control/Cy_AppletCtrl.h"
#include "lumjavahost/Dispatch/Cy_AppletDispatch.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace applet_test {

class ComponentOwner : public Cy_AppletOwner {
public:
    ComponentOwner() : component(new Cy_Component), dispatch(new Cy_AppletDispatch(this)) {}
    Cy_Component* GetAppletComponent() override { return component.Get(); }
    Cy_XString GetAppletComponentPath() override { return Cy_XString(); }
    Cy_AppletCallTarget* GetAppletCallTarget() override { return control; }
    Cy_AppletDispatch* GetAppletDispatch() override { return dispatch.Get(); }

    Cy_ObjectPtrT<Cy_Component> component;
    Cy_ObjectPtrT<Cy_AppletDispatch> dispatch;
    Cy_AppletCtrl* control = nullptr;
};

// A control ready to load a test applet (code "applets.<name>.class").
struct AppletVM {
    ComponentOwner owner;
    std::unique_ptr<Cy_AppletCtrl> control;

    // Empty when the control is ready, else why the test cannot run.
    std::string Start(const char* code)
    {
        if (!std::getenv("DISPLAY"))
            return "no display";
        const std::filesystem::path classes(Classes());
        if (!std::filesystem::exists(classes / "applets"))
            return "no compiled test applets";
        control = std::make_unique<Cy_AppletCtrl>(&owner);
        owner.control = control.get();
        control->m_strFormFolderUrl = ("file://" + classes.parent_path().string() + "/").c_str();
        control->m_strCodeBase = classes.string().c_str();
        control->m_strCode = code;
        if (control->PrepareVM() != 1 || !Cy_AppletJni::Env())
            return "no Java runtime";
        return "";
    }
    JNIEnv* Env() const { return Cy_AppletJni::Env(); }
    // The compiled test applets: LUMJAVAHOST_TEST_CLASSES in the
    // environment (a benchmark build compiles none of its own), else the
    // build's.
    static std::string Classes()
    {
        const char* given = std::getenv("LUMJAVAHOST_TEST_CLASSES");
        return given && *given ? given : LUMJAVAHOST_TEST_CLASSES;
    }
};

}  // namespace applet_test
