// The plug-in serialiser over the real "Plugin" class hosting a shared
// test control: property lines through the generic property call for the
// members the loaded instance knows, getSetter lines for what the class
// does not know, the Contents entries after the attributes, and the
// instance released after writing.
#include "lumemit/serialize/components/PluginSerializer.h"

#include "lumemit/tests/serialize/PluginHostFixture.h"
#include "lumemit/tests/serialize/components/ComponentsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace PluginSerializerTest {

using namespace lumemit;

class EmitPluginSerializer : public SerializeTestSupport::PluginHost {
protected:
    std::string Plugin(const std::string& children)
    {
        return ComponentsTestSupport::RunSerializer<CSerializePlugin>(
                   global, std::string("<Plugin id=\"pl\" left=\"1\" top=\"2\" width=\"30\" height=\"40\" classid=\"") +
                               SerializeTestSupport::kTestControlClassId +
                               "\" Text=\"hosted\" nope=\"1\" taborder=\"2\">" + children + "</Plugin>")
            .main;
    }
};

const char kPluginCreate[] = "obj = new Plugin(\"pl\", \"absolute\", \"1\", \"2\", \"30\", \"40\", null, null, this);\n";

}  // namespace PluginSerializerTest

using namespace PluginSerializerTest;

TEST_F(EmitPluginSerializer, AttributesThenContentsEntries)
{
    const int alive = ax_test::AxTestControl::Alive();
    const std::string attributes = std::string("obj.setProperty(\"classid\", \"") +
                                   SerializeTestSupport::kTestControlClassId +
                                   "\");\nobj.getSetter(\"Text\").set(\"hosted\");\n"
                                   "obj.getSetter(\"nope\").set(\"1\");\nobj.setProperty(\"taborder\", \"2\");\n";
    EXPECT_EQ(Plugin("<Contents><Param name=\"a\" value=\"q\"/><PersistData>abc</PersistData><Other/>"
                     "<param name=\"b\"/></Contents>"),
              kPluginCreate + attributes +
                  "obj.setProperty(\"a\", \"q\");\nobj.set_persistdata(\"abc\");\nobj.setProperty(\"b\", \"\");\n"
                  "this.addChild(obj.name, obj);\n");
    EXPECT_EQ(ax_test::AxTestControl::Alive(), alive);
    // Contents that is not the first child is not read.
    EXPECT_EQ(Plugin("<Other/><Contents><Param name=\"a\" value=\"q\"/></Contents>"),
              kPluginCreate + attributes + "this.addChild(obj.name, obj);\n");
    // Names, values and the persisted text stand between double quotes.
    EXPECT_EQ(Plugin("<Contents><Param name=\"a&quot;\" value=\"q\\&#10;\"/><PersistData>x\"y</PersistData>"
                     "</Contents>"),
              kPluginCreate + attributes +
                  "obj.setProperty(\"a\\\"\", \"q\\\\\\n\");\nobj.set_persistdata(\"x\\\"y\");\n"
                  "this.addChild(obj.name, obj);\n");
    EXPECT_EQ(ax_test::AxTestControl::Alive(), alive);
}
