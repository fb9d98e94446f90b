// The library as an application meets it: the application's type definition,
// fetched from its server, lists "Tyrse" as a BIN component of the module
// "Tyrse"; the module agent loads libTyrse.so by that name, its three rows
// are registered, and a form makes a "Tyrse" from its Objects section, with
// the attributes written there applied.
#include "Tyrse/EventInfo/Cy_ErrEventInfo.h"
#include "Tyrse/EventInfo/Cy_KeepAliveEventInfo.h"
#include "Tyrse/Object/Cy_PushObject.h"
#include "tests/Support/ServedFolder.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kTypeDefinition =
    "<TypeDefinition><Services><Service prefixid=\"Base\" type=\"form\" url=\"./\"/></Services>"
    "<Components>"
    "<Component id=\"Tyrse\" type=\"BIN\" classname=\"Tyrse\" module=\"Tyrse\"/>"
    "</Components></TypeDefinition>";

// The three class objects as the library made them: registration renames
// them after the table and sets their status, and the test program keeps
// using the same objects afterwards.
class ClassObjectNames {
public:
    ClassObjectNames()
    {
        for (int i = 0; i < 3; ++i) {
            m_names[i] = Of(i)->GetClassName();
            m_status[i] = Of(i)->GetStatus();
        }
    }
    ~ClassObjectNames()
    {
        for (int i = 0; i < 3; ++i) {
            Of(i)->SetClassName(m_names[i]);
            Of(i)->SetStatus(m_status[i]);
        }
    }

private:
    static Cy_ClassObjectBase* Of(int index)
    {
        Cy_ClassObjectBase* const objects[] = {Cy_PushObject::GetClassObject(), Cy_ErrEventInfo::GetClassObject(),
                                               Cy_KeepAliveEventInfo::GetClassObject()};
        return objects[index];
    }

    const char* m_names[3] = {};
    uint32_t m_status[3] = {};
};

class TyrseTypeDefinition : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string why;
        if (!m_site.Start(why))
            GTEST_SKIP() << why;
        plat::headless::Reset();
        // The application's transfers run on the communication workers.
        ASSERT_EQ(StartCommQueue(0, -1), 1);
        m_commStarted = true;
        m_site.Write("td.xml", kTypeDefinition);
        m_url = m_site.Url("/td.xml");
        m_global = new RecordingGlobal();
        // The application's own server: its documents may be fetched.
        m_global->SetADLUrl(Cy_XString(m_site.Url("/app.jadl").c_str()));
        m_global->SetBaseUrl(Cy_XString(m_site.Url("/").c_str()));
        // The engine's set-up: the platform window, the core classes.
        ASSERT_EQ(m_global->Init(Cy_XString(m_site.Private().c_str()), Cy_XString(), Cy_XString()), 0);
        m_global->SetTypeDefinitionName(Cy_XString(m_url.c_str()));
        m_loaded = true;
        ASSERT_EQ(m_global->BuildTypeDefinitionContext(Cy_XString(m_url.c_str()), nullptr), 0);
        for (const RecordedError& error : m_global->errors)
            ADD_FAILURE() << std::hex << error.code << " " << error.unit << ":" << std::dec << error.line << " "
                          << error.text;
    }

    void TearDown() override
    {
        if (m_form) {
            m_form->Destroy();
            m_form = nullptr;
        }
        if (m_loaded) {
            // Class objects the module made go with the registry, before
            // the agent lets the module go; the platform window and the
            // global's hold on itself go with it.
            m_global->OnDestroy();
            CyGetApp()->GetContextList().Remove(m_url.c_str());
            (void)CyGetApp()->RemoveModuleAgent(m_url.c_str());
        }
        m_global = nullptr;
        if (m_commStarted) {
            Cy_CommManager2::GetManager().ClearQueueObjects();
            StopCommQueue(-1);
        }
        plat::headless::Reset();
    }

    Cy_ClassObjectManager& Registry() { return m_global->GetClassObjectManager(); }

    // A form whose Objects section is objects; null (with a failure) when
    // the definition does not load.
    Cy_FormBase* Build(const std::string& objects)
    {
        const std::string definition =
            "<FDL version=\"2.0\"><Form id=\"main\"><Objects>" + objects + "</Objects></Form></FDL>";
        m_formClass->SetOwningManager(&Registry());
        m_form = new Cy_FormBase();
        m_form->SetPlatformGlobal(m_global);
        m_form->SetClassObjectBase(m_formClass.Get());
        m_form->SetUrl(Cy_XString(m_site.Url("/main.xfdl").c_str()));
        m_doc = new Cy_XmlDoc();
        if (!m_doc->LoadXML(definition.c_str(), int(definition.size())) || m_form->LoadUrl(m_doc.Get(), nullptr, 0) != 0) {
            ADD_FAILURE() << "the form does not load";
            return nullptr;
        }
        (void)m_form->RunOnCreated();
        return m_form.Get();
    }

    ClassObjectNames m_names;
    tyrse_test::ServedFolder m_site;
    std::string m_url;
    bool m_loaded = false;
    bool m_commStarted = false;
    Cy_ObjectPtrT<RecordingGlobal> m_global;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_FormBase> m_form;
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
};

}  // namespace

TEST_F(TyrseTypeDefinition, TheAgentLoadsTheLibraryByNameAndRegistersItsRows)
{
    const std::vector<std::string> targets = m_site.Targets();
    EXPECT_NE(std::find(targets.begin(), targets.end(), "/td.xml"), targets.end());

    Cy_ModuleAgent* agent = CyGetApp()->FindModuleAgent(m_url.c_str());
    ASSERT_NE(agent, nullptr);
    Cy_Module* tyrse = nullptr;
    for (int i = 0; i < agent->GetModuleCount(); ++i)
        if (Cy_Module* module = agent->GetModuleAt(i); module && std::string(module->GetName()) == "Tyrse")
            tyrse = module;
    ASSERT_NE(tyrse, nullptr);
    ASSERT_NE(tyrse->GetHandle(), nullptr);
    // The handle is the library this program runs: the one file, by name.
    EXPECT_EQ(plat::GetProcAddress(tyrse->GetHandle(), "CreateClassObject"),
              plat::GetProcAddress(plat::LoadModule("Tyrse"), "CreateClassObject"));

    EXPECT_EQ(Registry().Find("Tyrse"), Cy_PushObject::GetClassObject());
    EXPECT_EQ(Registry().Find("PushErrorEventInfo"), Cy_ErrEventInfo::GetClassObject());
    EXPECT_EQ(Registry().Find("PushKeepAliveEventInfo"), Cy_KeepAliveEventInfo::GetClassObject());
    // Registration named the classes after the table.
    EXPECT_STREQ(Cy_PushObject::_TypeName(), "Tyrse");
    EXPECT_STREQ(Cy_ErrEventInfo::_TypeName(), "PushErrorEventInfo");
    EXPECT_STREQ(Cy_KeepAliveEventInfo::_TypeName(), "PushKeepAliveEventInfo");
}

TEST_F(TyrseTypeDefinition, AFormMakesATyrseFromItsObjects)
{
    Cy_FormBase* form = Build("<Tyrse id=\"push\" timeout=\"12\" userid=\"kim\" channeltype=\"single\"/>");
    ASSERT_NE(form, nullptr);
    Cy_Object* object = form->GetInvisibleObject(Cy_XString("push"), 0);
    ASSERT_NE(object, nullptr);
    auto* push = dynamic_cast<Cy_PushObject*>(object);
    ASSERT_NE(push, nullptr);
    EXPECT_STREQ(push->GetTypeName(), "Tyrse");
    EXPECT_TRUE(push->IsInstanceOf(Cy_PushObject::_TypeCode()));
    EXPECT_EQ(push->GetParentObject(), form);
    EXPECT_EQ(push->GetClassObjectBase(), Cy_PushObject::GetClassObject());
}
