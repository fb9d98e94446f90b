// The component with a real applet: made from a definition under a form
// whose folder holds the compiled test applets, on a canvas of an engine
// window, started by OnCreated; its applet's methods reached by name
// (directly and through callMethod), a write of one of the applet's
// properties restarting it with the value, design mode loading and
// reflecting without a start or a window, and a code base outside the
// form's folder loading nothing. Needs an X display: an applet cannot be
// made in a headless machine.
#include "Support/AppletTestSupport.h"
#include "Support/AppletVM.h"

#include "lumjavahost/Component/Cy_AppletComp.h"
#include "lumjavahost/Control/Cy_AppletRegistry.h"
#include "lumjavahost/Diag/Cy_AppletDiag.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class AppletCompDisplay : public cy_paint_test::PaintScene {
protected:
    void TearDown() override
    {
        if (m_component) {
            m_component->DestroyComponentCanvas(m_component.Get());
            m_component->OnDestroy();
            m_component = nullptr;
        }
        m_form = nullptr;
        Cy_DesignMode::Clear();
        PaintScene::TearDown();
    }

    // The component of code (a class of the compiled test applets) with
    // the attributes given, created and started; empty when it runs, else
    // why the test cannot.
    std::string Start(const char* code, const std::string& attributes = "", const char* codeBase = nullptr)
    {
        if (!std::getenv("DISPLAY") || IsSkipped())
            return "no display";
        const std::filesystem::path classes(applet_test::AppletVM::Classes());
        if (!std::filesystem::exists(classes / "applets"))
            return "no compiled test applets";
        m_form = new Cy_FormBase();
        m_form->SetUrl(Cy_XString(("file://" + classes.parent_path().string() + "/form.xfdl").c_str()));
        m_form->SetUrlLoaded(1);
        const std::string element = std::string("<AppletComp id=\"applet\" code=\"") + code + "\" codebase=\"" +
                                    (codeBase ? codeBase : classes.string().c_str()) + "\" left=\"10\" top=\"10\" width=\"160\" height=\"120\" " + attributes + "/>";
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        if (!doc->LoadXML(element.c_str(), static_cast<int>(element.size())))
            return "definition not read";
        Cy_XmlNode node(doc->GetRootNode());
        Cy_ContainerCanvas* root = MakeWindow(200, 160, 0xFFF0F0F0);
        m_component = new Cy_AppletComp;
        m_component->SetPlatformGlobal(m_global);
        EXPECT_EQ(m_component->OnCreate(m_form.Get(), &node, nullptr, 0), 0);
        if (!m_component->CreateComponentCanvas(m_component.Get(), root, nullptr))
            return "no canvas";
        EXPECT_EQ(m_component->OnCreated(), 0);
        if (!Cy_AppletJni::Env())
            return "no Java runtime";
        return "";
    }

    int32_t Call(const char* name, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return m_component->CallMethod(Cy_XString(name), args.data(), static_cast<int>(args.size()), result);
    }

    // A static int field of the applet's class.
    int Counter(const char* name)
    {
        JNIEnv* env = Cy_AppletJni::Env();
        jclass type = env->GetObjectClass(m_component->GetAppletCtrl()->m_jApplet);
        jfieldID field = env->GetStaticFieldID(type, name, "I");
        const int value = field ? env->GetStaticIntField(type, field) : -1;
        env->DeleteLocalRef(type);
        return value;
    }

    bool FrameVisible()
    {
        JNIEnv* env = Cy_AppletJni::Env();
        jobject frame = m_component->GetAppletCtrl()->m_jFrame;
        jclass type = env->GetObjectClass(frame);
        const bool shown = env->CallBooleanMethod(frame, env->GetMethodID(type, "isVisible", "()Z")) == JNI_TRUE;
        env->DeleteLocalRef(type);
        return shown;
    }

    Cy_ObjectPtrT<Cy_FormBase> m_form;
    Cy_ObjectPtrT<Cy_AppletComp> m_component;
};

TEST_F(AppletCompDisplay, StartsAndCallsTheAppletsMethodsByName)
{
    if (const std::string why = Start("applets.Calc.class"); !why.empty())
        GTEST_SKIP() << why;
    Cy_AppletComp& component = *m_component;
    ASSERT_TRUE(component.statusFlags & Cy_AppletComp::kFlagLoaded) << CyAppletLoadTrace().GetString();
    ASSERT_NE(component.GetAppletCtrl()->m_jApplet, nullptr) << CyAppletLoadTrace().GetString();
    EXPECT_EQ(component.HasMapsReady(), 1);
    EXPECT_STREQ(component.GetAppletCtrl()->m_strFormFolderUrl.GetString(),
                 ("file://" + std::filesystem::path(applet_test::AppletVM::Classes()).parent_path().string() + "/")
                     .c_str());

    // The applet's members resolve by name, without an invocation record.
    Cy_Object::_InvokeFuncInfo info;
    info.any = &info;
    EXPECT_EQ(component.GetObjectByName(Cy_XString("add"), nullptr, info, 0), 0x12);
    EXPECT_EQ(info.any, nullptr);
    EXPECT_EQ(component.GetObjectByName(Cy_XString("ADD"), nullptr, info, 0), 0x12);
    EXPECT_EQ(component.GetObjectByName(Cy_XString("noSuchMember"), nullptr, info, 0), -1);

    Cy_Variant result;
    EXPECT_EQ(Call("add", {Cy_Variant(2), Cy_Variant(3)}, result), 0);
    EXPECT_EQ(result.Deref().GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.Deref().ToInt32(), 5);

    Cy_Variant through;
    EXPECT_EQ(Call("callMethod", {Cy_Variant(Cy_XString("add")), Cy_Variant(40), Cy_Variant(2)}, through), 0);
    EXPECT_EQ(through.Deref().ToInt32(), 42);
    // A name alone calls the method without arguments: JApplet's, whose
    // answer comes wrapped.
    Cy_Variant pane;
    EXPECT_EQ(Call("callMethod", {Cy_Variant(Cy_XString("getContentPane"))}, pane), 0);
    EXPECT_NE(dynamic_cast<Cy_AppletWrap*>(pane.Deref().ToObject()), nullptr);

    // The component's own members stay its own.
    Cy_Variant code;
    EXPECT_EQ(component.GetProperty(Cy_XString("code"), code), 0);
    EXPECT_STREQ(code.Deref().ToString().GetString(), "applets.Calc.class");
}

TEST_F(AppletCompDisplay, WritingAnAppletPropertyRestartsItWithTheValue)
{
    if (const std::string why = Start("applets.Clock.class"); !why.empty())
        GTEST_SKIP() << why;
    Cy_AppletComp& component = *m_component;
    ASSERT_NE(component.GetAppletCtrl()->m_jApplet, nullptr) << CyAppletLoadTrace().GetString();
    // An applet property as the records hold one.
    Cy_ObjectPtrT<Cy_AppletPropInfo> speed(new Cy_AppletPropInfo);
    speed->m_strName = "speed";
    ASSERT_GE(component.GetDispatch().GetTypeInfo().AddProperty(speed.Get()), 0);

    const int starts = Counter("starts");
    const int stops = Counter("stops");
    EXPECT_EQ(component.SetProperty(Cy_XString("speed"), Cy_Variant(Cy_XString("20"))), 0);
    EXPECT_EQ(Counter("stops"), stops + 1);
    EXPECT_EQ(Counter("starts"), starts + 1);
    Cy_Variant value;
    EXPECT_EQ(component.GetProperty(Cy_XString("speed"), value), 0);
    EXPECT_STREQ(value.Deref().ToString().GetString(), "20");

    // The stub hands the applet the new value.
    Cy_Variant parameter;
    EXPECT_EQ(Call("parameter", {Cy_Variant(Cy_XString("speed"))}, parameter), 0);
    EXPECT_STREQ(parameter.Deref().ToString().GetString(), "20");
}

TEST_F(AppletCompDisplay, DesignModeLoadsAndReflectsWithoutStartingOrAWindow)
{
    Cy_DesignMode::Set(1);
    if (const std::string why = Start("applets.Calc.class"); !why.empty())
        GTEST_SKIP() << why;
    Cy_AppletComp& component = *m_component;
    ASSERT_NE(component.GetAppletCtrl()->m_jApplet, nullptr) << CyAppletLoadTrace().GetString();
    EXPECT_TRUE(component.statusFlags & Cy_AppletComp::kFlagLoaded);
    EXPECT_EQ(component.GetAppletWindow(), nullptr);
    Cy_Object::_InvokeFuncInfo info;
    EXPECT_EQ(component.GetObjectByName(Cy_XString("add"), nullptr, info, 0), 0x12);
    // Not started: a start is what shows the frame.
    EXPECT_FALSE(FrameVisible());
    EXPECT_EQ(component.GetAppletCtrl()->StartApplet(), 1);
    EXPECT_TRUE(FrameVisible());
}

TEST_F(AppletCompDisplay, AComponentThatGoesTakesItsAppletAlong)
{
    if (const std::string why = Start("applets.Clock.class"); !why.empty())
        GTEST_SKIP() << why;
    ASSERT_NE(m_component->GetAppletCtrl()->m_jApplet, nullptr) << CyAppletLoadTrace().GetString();
    const int registered = Cy_AppletRegistry::Global().GetCount();
    const Cy_Component* gone = m_component.Get();
    m_component->DestroyComponentCanvas(m_component.Get());
    m_component = nullptr;
    EXPECT_EQ(Cy_AppletRegistry::Global().GetCount(), registered - 1);
    for (const Cy_AppletRecord& record : Cy_AppletRegistry::Global().Snapshot())
        EXPECT_NE(record.component, gone);
}

TEST_F(AppletCompDisplay, ACodeBaseOutsideTheFormsFolderLoadsNothing)
{
    if (const std::string why = Start("applets.Calc.class", "", "/tmp"); !why.empty())
        GTEST_SKIP() << why;
    EXPECT_EQ(m_component->GetAppletCtrl()->m_jApplet, nullptr);
    Cy_Object::_InvokeFuncInfo info;
    EXPECT_EQ(m_component->GetObjectByName(Cy_XString("add"), nullptr, info, 0), -1);
    Cy_Variant result;
    EXPECT_NE(Call("add", {Cy_Variant(2), Cy_Variant(3)}, result), 0);
}

}  // namespace
