// End to end over real form files: the engine started as the generator
// starts it (design mode, the component modules), the default layout of a
// sample form and of a fixture form with every case, each child written
// by the visible serialiser into one main and one event text, compared
// with the committed expected files. LUMEMIT_REGENERATE=1 writes them
// instead (regenerate.sh); review the diff.
#include "lumemit/engine/EngineStart.h"
#include "lumemit/serialize/base/CSerializeVisibleComponent.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "lumemit/tests/serialize/SerializeEngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace LayoutSerializeTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

class EmitLayoutSerialize : public SerializeTestSupport::StartedEngine {
protected:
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

    void Compare(const std::string& name, const std::string& text) { CompareWithFile("serialize/expected/" + name, text); }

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
