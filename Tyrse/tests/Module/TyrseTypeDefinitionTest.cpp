// The library as an application meets it: the application's type definition,
// fetched from its server, lists "Tyrse" as a BIN component of the module
// "Tyrse"; the module agent loads libTyrse.so by that name, its three rows
// are registered, and a form makes a "Tyrse" from its Objects section, with
// the attributes written there applied.
#include "tests/Support/TyrseApplication.h"

#include "Tyrse/Transport/Cy_PushSingleObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class TyrseTypeDefinition : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string why;
        if (!app.Start(why)) {
            if (HasFailure())
                FAIL() << "the application does not start";
            GTEST_SKIP() << why;
        }
        for (const RecordedError& error : app.global->errors)
            ADD_FAILURE() << std::hex << error.code << " " << error.unit << ":" << std::dec << error.line << " "
                          << error.text;
    }

    Cy_ClassObjectManager& Registry() { return app.Registry(); }

    tyrse_test::TyrseApplication app;
};

}  // namespace

TEST_F(TyrseTypeDefinition, TheAgentLoadsTheLibraryByNameAndRegistersItsRows)
{
    const std::vector<std::string> targets = app.site.Targets();
    EXPECT_NE(std::find(targets.begin(), targets.end(), "/td.xml"), targets.end());

    Cy_ModuleAgent* agent = CyGetApp()->FindModuleAgent(app.TypeDefinitionUrl().c_str());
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
    Cy_FormBase* form = app.Build("<Tyrse id=\"push\" timeout=\"12\" userid=\"kim\" channeltype=\"single\"/>",
                                  "function names() { return '' + push + '|' + push.timeout + '|' + push.channeltype; }");
    ASSERT_NE(form, nullptr);
    Cy_Object* object = form->GetInvisibleObject(Cy_XString("push"), 0);
    ASSERT_NE(object, nullptr);
    auto* push = dynamic_cast<Cy_PushObject*>(object);
    ASSERT_NE(push, nullptr);
    EXPECT_STREQ(push->GetTypeName(), "Tyrse");
    EXPECT_TRUE(push->IsInstanceOf(Cy_PushObject::_TypeCode()));
    EXPECT_EQ(push->GetParentObject(), form);
    EXPECT_EQ(push->GetClassObjectBase(), Cy_PushObject::GetClassObject());
    // The definition's attributes went through the property rows.
    EXPECT_EQ(push->GetSettings().timeout, 12);
    EXPECT_EQ(tyrse_test::Text(push->GetSettings().userId), "kim");
    EXPECT_NE(dynamic_cast<Cy_PushSingleObject*>(push->GetTransport()), nullptr);
    EXPECT_EQ(app.Call("names"), "[object Tyrse]|12|single");
}
