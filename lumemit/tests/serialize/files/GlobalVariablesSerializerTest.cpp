// The global-variables serialiser over the real Dataset class: images
// (the last Images element, slashes), application datasets with their
// preload lines and their event lines kept apart, the variable line's
// null and cookie rules, and the escaping of ids, urls and values.
#include "lumemit/serialize/files/GlobalVariablesSerializer.h"

#include "lumemit/tests/serialize/components/ComponentsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace GlobalVariablesSerializerTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

struct GlobalVariablesTexts {
    std::string datasets, variables, images, other, preload, events;
};

class EmitGlobalVariables : public ComponentsTestSupport::ComponentClasses {
protected:
    GlobalVariablesTexts Run(const std::string& body)
    {
        GlobalVariablesSource source;
        EXPECT_EQ(source.LoadXml(X("<GlobalVariables>" + body + "</GlobalVariables>"), X("globals.xml")), 1);
        CSerializeGlobalVariables serializer(&source, global);
        EXPECT_EQ(serializer.Serialize(), 1);
        return {S(serializer.DatasetText()), S(serializer.VariableText()), S(serializer.ImageText()),
                S(serializer.OtherText()),   S(serializer.PreloadText()),  S(serializer.EventText())};
    }
};

}  // namespace GlobalVariablesSerializerTest

using namespace GlobalVariablesSerializerTest;

TEST_F(EmitGlobalVariables, ImagesDatasetsAndVariables)
{
    const GlobalVariablesTexts texts = Run(
        R"(<Images><Image id="old" url="old.png"/></Images>)"
        R"(<Dataset id="gds_code" preload="true" url="svc::codes.xml" oncolumnchanged="gds_code_onchanged">)"
        R"(<ColumnInfo><Column id="code" type="STRING" size="4"/></ColumnInfo></Dataset>)"
        R"(<Variable id="gv_user"/><Variable id="gv_count" initval="10" usecookie="true"/>)"
        R"(<Variable id="gv_none" initval="null" usecookie="undefined"/><Variable initval=""/>)"
        R"(<Images><Image id="logo" url="img\logo.png"/><Icon id="i" url="a\b\c.png"/></Images>)"
        R"(<Other id="x"/>)");
    EXPECT_EQ(texts.images, "this._addImage(\"logo\", \"img/logo.png\");\nthis._addImage(\"i\", \"a/b/c.png\");\n");
    EXPECT_EQ(texts.datasets, "obj = new Dataset(\"gds_code\", this);\nobj.set_preload(\"true\");\n"
                              "obj.set_url(\"svc::codes.xml\");\nobj._setContents(\"<ColumnInfo><Column "
                              "id=\\\"code\\\" type=\\\"STRING\\\" size=\\\"4\\\"/></ColumnInfo>\");\n"
                              "this._addDataset(obj.name, obj);\nobj = null;\n\n");
    EXPECT_EQ(texts.preload, "this._addPreloadList(\"data\", \"svc::codes.xml\", \"gds_code\");\n");
    EXPECT_NE(texts.events.find("oncolumnchanged"), std::string::npos);
    EXPECT_EQ(texts.datasets.find("addEventHandler"), std::string::npos);
    EXPECT_EQ(texts.variables, "this._addVariable(\"gv_user\", null, false);\n"
                               "this._addVariable(\"gv_count\", \"10\", \"true\");\n"
                               "this._addVariable(\"gv_none\", null, false);\n"
                               "this._addVariable(\"null\", null, false);\n");
    EXPECT_EQ(texts.other, "");
}

TEST_F(EmitGlobalVariables, EmptyFileAndOtherRoot)
{
    const GlobalVariablesTexts empty = Run("");
    EXPECT_EQ(empty.datasets + empty.variables + empty.images + empty.preload + empty.events, "");

    GlobalVariablesSource other;
    ASSERT_EQ(other.LoadXml(X("<Globals><Variable id=\"v\"/></Globals>"), X("g.xml")), 1);
    CSerializeGlobalVariables serializer(&other, global);
    EXPECT_EQ(serializer.Serialize(), 1);
    EXPECT_EQ(S(serializer.VariableText()), "");

    GlobalVariablesSource broken;
    EXPECT_EQ(broken.LoadXml(X("<GlobalVariables>"), X("g.xml")), 0);
    CSerializeGlobalVariables none(&broken, global);
    EXPECT_EQ(none.Serialize(), 1);
}

TEST_F(EmitGlobalVariables, ValuesEscapedForScriptStrings)
{
    const GlobalVariablesTexts texts = Run(R"(<Images><Image id="a&quot;b" url="c&quot;&lt;\\d"/></Images>)"
                            R"(<Variable id="v&quot;\" initval="x&quot;\&lt;" usecookie="t&quot;"/>)");
    EXPECT_EQ(texts.images, "this._addImage(\"a\\\"b\", \"c\\\"<//d\");\n");
    EXPECT_EQ(texts.variables, "this._addVariable(\"v\\\"\\\\\", \"x\\\"\\\\<\", \"t\\\"\");\n");
}
