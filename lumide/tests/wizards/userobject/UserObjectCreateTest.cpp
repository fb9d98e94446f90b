// The new user object's Create over a project the new project wizard
// made: the script file byte for byte, its tree item and registration, the
// refusals with their exact texts, and the base classes offered.
#include "tests/wizards/project/CreationHosts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace lumide::wizards;
using new_project_scene::RecordingUserObjectHost;
namespace fs = std::filesystem;

namespace UserObjectCreateTest {

class UserObject : public new_project_scene::NewProjectScene {
protected:
    void SetUp() override
    {
        NewProjectScene::SetUp();
        host.defaultFolder = Path("P").c_str();
        wizard.Start();
        wizard.ChangeName(u"App1");
        wizard.screens.AddRow();
        ASSERT_TRUE(wizard.Finish());
        object.baseClass = u"Div";
        object.ChangeClassName(u"Customer");
        object.location = u"Base";
    }
    RecordingUserObjectHost objectHost{host};
    NewUserObject object{objectHost, messages};
};

TEST_F(UserObject, CustomerExtendingDivInBase)
{
    ASSERT_EQ(1, object.Create()) << (messages.shown.empty() ? "" : messages.shown[0]);
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Script type=\"vexlang5.0\"><![CDATA[class Customer extends "
              "Div\n{\n\n}\n]]></Script>\n",
              Read(App("Base/Customer.jjs")));
    EXPECT_EQ((std::vector<std::string>{"AddFileItem(Customer, 6, Base)",
                                        "AddTypedefComponent(Customer, " + App("Base/Customer.jjs") + ", Script)"}),
              objectHost.calls);

    // Again: the file is there.
    EXPECT_EQ(0, object.Create());
    EXPECT_EQ(std::vector<std::string>{"User object is already exist.\n\"" + App("Base/Customer.jjs") + "\"|Error|16"},
              messages.Take());
}

TEST_F(UserObject, RefusalsWithTheirTexts)
{
    object.ChangeClassName(u"Cus tomer");
    EXPECT_EQ(0, object.Create());
    std::vector<std::string> shown = messages.Take();
    ASSERT_EQ(1u, shown.size());
    EXPECT_NE(std::string::npos, shown[0].find("space(' ')")) << shown[0];

    // The type definition already has a component of that class name.
    object.ChangeClassName(u"Other");
    object.typedefId = u"lumetra.div";
    EXPECT_EQ(0, object.Create());
    EXPECT_EQ(std::vector<std::string>{"The user object cannot be insert in TypeDefinition, because same user object "
                                       "already exists.\n[lumetra.div]|Message|64"},
              messages.Take());
    EXPECT_EQ(UserObjectFocus::TypedefId, object.focus);
    EXPECT_FALSE(Exists(App("Base/Other.jjs")));
}

TEST_F(UserObject, FolderLocationsAndServicesLeadingOut)
{
    // A folder the user chose: the file is written there, no tree item,
    // the script opened when not registered.
    fs::create_directories(Path("elsewhere"));
    object.location = CString(Path("elsewhere").c_str());
    object.insertToTypedef = false;
    ASSERT_EQ(1, object.Create());
    EXPECT_TRUE(Exists(Path("elsewhere/Customer.jjs")));
    EXPECT_EQ((std::vector<std::string>{"OpenTextView(" + Path("elsewhere/Customer.jjs") + ", jjs)"}),
              objectHost.calls);

    // A service whose url climbs out of the project is refused.
    Cy_XmlNode services(Cy_XmlNode(objectHost.TypeDefinition()).GetChild("Services", 0));
    Cy_XmlNode out(services.AppendChild("Service"));
    out.SetAttrStr("prefixid", "Out");
    out.SetAttrStr("type", "js");
    out.SetAttrStr("url", "../../Out/");
    object.location = u"Out";
    EXPECT_EQ(0, object.Create());
    ASSERT_EQ(1u, messages.shown.size());
    EXPECT_EQ(0u, messages.shown[0].find("Location is outside the project.")) << messages.shown[0];
    EXPECT_FALSE(Exists(Path("Out/Customer.jjs")));
}

TEST(UserObjectBaseClasses, FormCompositesAndMarkedClassesAreLeftOut)
{
    const std::vector<BaseClassInfo> classes = {
        {"Div", 0, 0, 0},   {"Form", 0, 0, 0}, {"form", 0, 0, 0}, {"Marked", 1, 0, 0}, {"Composite", 0, 3, 0},
        {"UserForm", 0, 4, 0}, {"Protocol", 0, 5, 0}, {"Hidden", 0, 0, 2}, {"Button", 0, 2, 0},
    };
    std::vector<std::string> names;
    for (const Cy_XString& name : OfferedBaseClasses(classes, true))
        names.push_back(name.GetString());
    EXPECT_EQ((std::vector<std::string>{"Div", "Button"}), names);
    // Without the hide flag the hidden class is offered too.
    EXPECT_EQ(3u, OfferedBaseClasses(classes, false).size());
}

}  // namespace UserObjectCreateTest
