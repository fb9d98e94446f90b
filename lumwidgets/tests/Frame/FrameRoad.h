// A road for child-frame tests: a platform global with its application and
// platform window on the window layer's headless back end, the library's
// classes loaded by name, and bar doubles registered first under "TitleBar",
// "StatusBar" and "CoverForm" so a test reads what the frame asks of its
// bars and covers. Frames
// are made through the registry as scripts and the application make them.
#pragma once

#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "tests/PlatformLib/App/AppDataFolder_p.h"
#include "tests/doubles/Cy_TestFrameBars.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace lum_frame_test {

class FrameRoad : public AppDataFolderTest {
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
        (void)global->BuildThemeStyle();
        ASSERT_EQ(App().BuildApplication(&root, global.Get(), &global->GetStyleSheets()), 0);
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        ASSERT_EQ(classes.AddClassObject("TitleBar", titlebars.Get()), 1);
        ASSERT_EQ(classes.AddClassObject("StatusBar", statusbars.Get()), 1);
        ASSERT_EQ(classes.AddClassObject("CoverForm", covers.Get()), 1);
        library = plat::LoadModule("lumwidgets");
        ASSERT_NE(library, nullptr);
        ASSERT_EQ(global->RegisterModuleClasses(library), 0);
        ASSERT_NE(classes.Find("ChildFrame"), nullptr);
    }
    void TearDown() override
    {
        for (Cy_ObjectPtrT<Cy_ChildFrame>& frame : frames)
            if (frame)
                frame->Destroy();
        frames.clear();
        global->OnDestroy();
        plat::headless::ResetServices();
        plat::headless::Reset();
        if (library)
            plat::FreeModule(library);
        AppDataFolderTest::TearDown();
    }

    Cy_ApplicationObject& App() { return *global->GetApplication(); }

    // A frame as scripts make one: "init" with a name, position and URL.
    Cy_ChildFrame* NewFrame(const char* name, int width = 200, int height = 100, const char* url = "")
    {
        Cy_ObjectPtr made(global->CreateClassInstance("ChildFrame"));
        auto* frame = dynamic_cast<Cy_ChildFrame*>(made.Get());
        if (!frame)
            return nullptr;
        frame->SetRunBaseObject(global->GetApplication());
        frame->SetPlatformGlobal(global.Get());
        const Cy_Variant init[] = {Cy_Variant(Cy_XString(name)), Cy_Variant(int32_t(10)), Cy_Variant(int32_t(20)),
                                   Cy_Variant(int32_t(10 + width)), Cy_Variant(int32_t(20 + height)),
                                   Cy_Variant(Cy_XString(url))};
        Cy_Variant result;
        if (frame->CallMethod(Cy_XString("init"), init, 6, result) != 0)
            return nullptr;
        frames.emplace_back(frame);
        return frame;
    }

    // A frame made by the script road of OnCreate: position and form URL
    // (or text), with style bits.
    Cy_ChildFrame* CreatedFrame(const std::string& url, int bits = 0, int width = 100, int height = 80)
    {
        Cy_ObjectPtr made(global->CreateClassInstance("ChildFrame"));
        auto* frame = dynamic_cast<Cy_ChildFrame*>(made.Get());
        if (!frame)
            return nullptr;
        Cy_Variant args[7];
        args[0].SetObject(global.Get(), 0);
        args[1] = Cy_Variant(int32_t(5));
        args[2] = Cy_Variant(int32_t(6));
        args[3] = Cy_Variant(int32_t(width));
        args[4] = Cy_Variant(int32_t(height));
        args[5] = Cy_Variant(Cy_XString(url.c_str()));
        args[6] = Cy_Variant(int32_t(bits));
        if (frame->RunOnCreate(nullptr, nullptr, args, 7) != 0)
            return nullptr;
        if (!frame->CreateComponentCanvas(frame, nullptr, nullptr))
            return nullptr;
        frames.emplace_back(frame);
        return frame;
    }

    static int32_t Call(Cy_Object& object, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return object.CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }
    static Cy_Variant Text(const char* text) { return Cy_Variant(Cy_XString(text)); }
    static Cy_Variant Object(Cy_Object* object)
    {
        Cy_Variant value;
        value.SetObject(object, 0);
        return value;
    }
    // A step the modal loop runs when it next waits.
    static void Then(std::function<void()> step) { plat::headless::ScriptWhenBlocked(std::move(step)); }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_TestFrameBarClass> titlebars = new Cy_TestFrameBarClass("TitleBar");
    Cy_ObjectPtrT<Cy_TestFrameBarClass> statusbars = new Cy_TestFrameBarClass("StatusBar");
    Cy_ObjectPtrT<Cy_TestFrameBarClass> covers = new Cy_TestFrameBarClass("CoverForm");
    std::vector<Cy_ObjectPtrT<Cy_ChildFrame>> frames;
    plat::ModuleHandle library = nullptr;
};

}  // namespace lum_frame_test
