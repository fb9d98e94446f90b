// Which "Tyrse" a form gets. This library and the push library both
// register the name; an application whose type definition lists the push
// library for a component gets the push client, one that lists only this
// library's module description gets the shell. The push library is loaded
// by name through the type definition, never linked.
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/Push/Cy_AsyncTyrse.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "platform/debug/DebugOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// An application on a type definition of the test's own, with the device
// description in its component folder.
class DefinedApplication : public core_test::ServedApplication<device_test::KeptClassNames> {
public:
    explicit DefinedApplication(const std::string& definition)
        : ServedApplication(definition, [](ServedApplication& app) {
              app.global->SetBaseLibPath(Cy_XString(app.site.Private().c_str()));
              std::filesystem::create_directories(app.site.Private() + "component");
              std::ofstream(app.site.Private() + "component/DeviceAPI.json") << R"({"objInfo": "undefined"})";
          })
    {
    }
};

std::string Definition(bool deviceModule, bool pushComponent, bool pushFirst)
{
    const std::string modules = deviceModule ? "<Modules><Module url=\"DeviceAPI.json\"/></Modules>" : "";
    const std::string push =
        pushComponent ? "<Component id=\"Tyrse\" type=\"BIN\" classname=\"Tyrse\" module=\"Tyrse\"/>" : "";
    const std::string button = "<Component id=\"Button\" type=\"JAVASCRIPT\" classname=\"Button\"/>";
    return "<TypeDefinition><Services><Service prefixid=\"Base\" type=\"form\" url=\"./\"/></Services>" + modules +
           "<Components>" + (pushFirst ? push + button : button + push) + "</Components></TypeDefinition>";
}

// The class of the object a form builds for <Tyrse id="push"/>: "shell"
// for this library's, else the object's type name.
std::string BuildTyrse(const std::string& definition)
{
    DefinedApplication app(definition);
    if (!device_test::StartOrSkip(app))
        return "not started";
    Cy_FormBase* form = app.Build("<Tyrse id=\"push\"/>");
    if (!form)
        return "no form";
    Cy_Object* object = form->GetInvisibleObject(Cy_XString("push"), 0);
    if (!object)
        return "none";
    if (dynamic_cast<Cy_AsyncTyrse*>(object))
        return "shell";
    return object->GetTypeName();
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(TyrseLoadOrderTest, WhichClassAFormGets)
{
    const std::string skipped =
        "[registry] class Tyrse is registered already; a later library's class of that name is skipped\n";
    struct Row {
        bool deviceModule;
        bool pushComponent;
        bool pushFirst;
        const char* expected;
        size_t skips;  // both libraries registered: this library's "Tyrse" is skipped, told once
    } const rows[] = {
        {true, false, false, "shell", 0},
        {true, true, false, "Tyrse", 1},
        {true, true, true, "Tyrse", 1},
        {false, true, false, "Tyrse", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.deviceModule ? "device module" : "no device module") +
                     (row.pushComponent ? ", push component" : "") + (row.pushFirst ? " first" : ""));
        // The note is told only when a program is asked for its notes.
        std::string seen;
        CySetRegistryNotes(true);
        const plat::DebugSink previous = plat::SetDebugSink([&](std::string_view text) { seen += text; });
        const std::string found = BuildTyrse(Definition(row.deviceModule, row.pushComponent, row.pushFirst));
        plat::SetDebugSink(previous);
        CySetRegistryNotes(false);
        EXPECT_EQ(found, row.expected);
        EXPECT_EQ(CountOf(seen, skipped), row.skips);
    }
}

}  // namespace
