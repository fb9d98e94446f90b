// The platform's road to a message box with the library's real boxes: an
// application whose registry holds the test child frame and form (the
// frame that hosts the boxes in the application is not built yet) and the
// library's classes, loaded by name; the default theme styles the boxes.
// A builder runs its modal loop inside the call: each step a test queues
// runs when the loop waits for input, sees the open box and gives it the
// user's keys or clicks.
#pragma once

#include "lumwidgets/Dialog/Cy_Alert.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Cache/Cy_CacheManager.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "tests/PlatformLib/App/AppDataFolder_p.h"
#include "tests/doubles/Cy_TestLoadComponents.h"
#include "tests/doubles/Cy_TestMessageDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace lum_dialog_test {

class RoadGlobal : public Cy_PlatformGlobal {
public:
    using Cy_PlatformGlobal::GetSBTrustDomainList;
    using Cy_PlatformGlobal::GetSBTrustPathList;
};

class DialogRoad : public AppDataFolderTest {
protected:
    void SetUp() override
    {
        AppDataFolderTest::SetUp();
        plat::headless::Reset();
        ASSERT_EQ(global->Init(Cy_XString((folder.Path() + "/").c_str()), Cy_XString(), Cy_XString()), 0);
        Cy_ObjectPtrT<Cy_XmlDoc> definition(new Cy_XmlDoc());
        const char text[] = "<Application id=\"app\"/>";
        ASSERT_TRUE(definition->LoadXML(text, int(sizeof text - 1)));
        Cy_XmlNode root(definition->GetRootNode());
        // The default theme sheet is built in; the theme package itself
        // cannot be loaded here, which the answer reports.
        (void)global->BuildThemeStyle();
        ASSERT_TRUE(global->GetStyleSheets().IsParsed());
        ASSERT_EQ(App().BuildApplication(&root, global.Get(), &global->GetStyleSheets()), 0);
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        // The stand-in frame and form first: the library's own keep out.
        ASSERT_EQ(classes.AddClassObject("Form", formClass.Get()), 1);
        ASSERT_EQ(classes.AddClassObject("ChildFrame", frameClass.Get()), 1);
        library = plat::LoadModule("lumwidgets");
        ASSERT_NE(library, nullptr);
        ASSERT_EQ(global->RegisterModuleClasses(library), 0);
        for (const char* name : {"Alert", "Confirm", "UserConfirm"})
            ASSERT_NE(classes.Find(name), nullptr) << name;
    }
    void TearDown() override
    {
        global->OnDestroy();
        plat::headless::ResetServices();
        plat::headless::Reset();
        if (library)
            plat::FreeModule(library);
        AppDataFolderTest::TearDown();
    }

    Cy_ApplicationObject& App() { return *global->GetApplication(); }

    // The box of the open dialog, or null.
    template <class Box = Cy_Alert>
    static Box* OpenBox()
    {
        Cy_TestDialogFrame* frame = Cy_TestDialogFrame::last;
        Cy_FormBase* form = frame ? frame->main.Get() : nullptr;
        if (!form)
            return nullptr;
        for (const char* id : {"__xalert__", "__xconfirm__", "__xuserconfirm__"})
            if (auto* box = dynamic_cast<Box*>(form->GetChildObject(id)))
                return box;
        return nullptr;
    }
    // The object whose canvas has the keyboard focus (an inner button
    // itself, not the box it belongs to).
    Cy_Object* Focused() const
    {
        Cy_Canvas* focused = global->GetGlobalFocusedWindow();
        return focused ? focused->GetAttachedObject() : nullptr;
    }
    // What the built-in forms' onload handler does, which these forms run
    // without a script engine: the box takes the focus.
    static void Onload(Cy_Component& box)
    {
        Cy_Variant result;
        EXPECT_EQ(box.CallMethod(Cy_XString("setFocus"), nullptr, 0, result), 0);
    }
    // A step the loop runs when it next waits.
    static void Then(std::function<void()> step) { plat::headless::ScriptWhenBlocked(std::move(step)); }
    // A key pressed and let go in one step.
    static void Press(UINT key)
    {
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
    }

    std::string TrustedDomains()
    {
        std::string out;
        for (const auto& [domain, port] : global->GetSBTrustDomainList())
            out += (out.empty() ? "" : ",") + std::string(domain.GetString()) + ":" + std::to_string(port);
        return out;
    }

    Cy_ObjectPtrT<RoadGlobal> global = new RoadGlobal();
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_TestDialogForm>> formClass = new Cy_TestLoadClass<Cy_TestDialogForm>("Form");
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_TestDialogFrame>> frameClass =
        new Cy_TestLoadClass<Cy_TestDialogFrame>("ChildFrame");
    plat::ModuleHandle library = nullptr;
};

}  // namespace lum_dialog_test
