// End to end over real form files: the engine started as the generator
// starts it (design mode, the component modules), the default layout of a
// sample form and of a fixture form with every case, each child written
// by the visible serialiser into one main and one event text, compared
// with the committed expected files. LUMEMIT_REGENERATE=1 writes them
// instead (regenerate.sh); review the diff.
#include "lumemit/engine/EngineStart.h"
#include "lumemit/serialize/base/CSerializeVisibleComponent.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumemit/tests/serialize/SerializeTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace LayoutSerializeTest {

using namespace lumemit;
namespace fs = std::filesystem;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

class EmitLayoutSerialize : public ::testing::Test {
protected:
    void SetUp() override
    {
        EmitTestSupport::ResetGenerator();
        fs::copy(LUMEMIT_FIXTURES "/project", folder.Path() / "project", fs::copy_options::recursive);
        ASSERT_EQ(context.application.Load(Cy_XString((folder / "project/app.jadl").c_str())), 1);
        logPath = folder / "run.log";
        SetLogTarget(0, Cy_XString(logPath.c_str()));
        ASSERT_EQ(StartEngine(context), 1);
    }
    void TearDown() override
    {
        StopEngine(context);
        Cy_PlatformApp::ClearDesignMode();
        EmitTestSupport::ResetGenerator();
    }

    // The children of the form's default layout, each serialised.
    void SerializeLayout(const std::string& path, std::string& main, std::string& events)
    {
        ComponentSource source;
        ASSERT_EQ(source.LoadXml(X(EmitTestSupport::ReadWholeFile(path))), 1) << path;
        Cy_XmlNode layout(source.Element().GetChild("Form", 0));
        ASSERT_FALSE(layout.IsNull());
        layout.SetNode(layout.GetChild("Layout", 0));
        ASSERT_FALSE(layout.IsNull());
        Cy_XString mainText, eventText;
        for (Cy_XmlNode child(layout.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
            CSerializeVisibleComponent serializer(EngineGlobal(context));
            serializer.SetParentExpr(X("this"));
            serializer.SetOutput(mainText);
            serializer.SetEventOutput(eventText);
            EXPECT_EQ(serializer.Serialize(child), 1);
        }
        main = S(mainText);
        events = S(eventText);
    }

    void Compare(const std::string& name, const std::string& text)
    {
        const std::string path = LUMEMIT_FIXTURES "/serialize/expected/" + name;
        if (std::getenv("LUMEMIT_REGENERATE")) {
            EmitTestSupport::WriteWholeFile(path, text);
            return;
        }
        EXPECT_EQ(text, EmitTestSupport::ReadWholeFile(path)) << path;
    }
    std::string Log() { return fs::exists(logPath) ? EmitTestSupport::ReadWholeFile(logPath) : std::string(); }

    EmitTestSupport::TempFolder folder;
    GenerationContext context;
    std::string logPath;
};

}  // namespace LayoutSerializeTest

using LayoutSerializeTest::EmitLayoutSerialize;

TEST_F(EmitLayoutSerialize, TheSampleHelpForm)
{
    std::string main, events;
    SerializeLayout(LUMEMIT_FIXTURES "/../../../samples/orders/app/forms/help.jfdl", main, events);
    EXPECT_EQ(main.rfind("obj = new Static(\"stNew\", \"absolute\", \"8\", \"8\", \"302\", \"22\", null, null, this);\n"
                         "obj.set_text(\"New order: adds an empty order to the list.\");\n"
                         "this.addChild(obj.name, obj);\n",
                         0),
              0u)
        << main;
    Compare("help.main.js", main);
    Compare("help.events.js", events);
    EXPECT_EQ(Log(), "");
}

TEST_F(EmitLayoutSerialize, TheFixtureFormOfEveryCase)
{
    std::string main, events;
    SerializeLayout(LUMEMIT_FIXTURES "/serialize/cases.jfdl", main, events);
    Compare("cases.main.js", main);
    Compare("cases.events.js", events);
    Compare("cases.log", Log());
}
