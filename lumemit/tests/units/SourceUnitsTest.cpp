// The form and script-file units: what a form's analysis keeps and
// refuses, a form written without preloads, and script files written
// beside their folders with the file's name on the first line.
#include "lumemit/units/SourceUnits.h"

#include "lumemit/tests/units/UnitsTestSupport.h"

namespace SourceUnitsTest {

// Loads forms and script files through their units and checks what the analysis keeps, which
// inputs make Load give 0, and the text that Generate writes. The tests work on UnitRun's context,
// log and folders: a unit is built on the context, loaded from a file written just before, and
// generated after a Load that gave 1.
class EmitSourceUnits : public UnitsTestSupport::UnitRun {};

}  // namespace SourceUnitsTest

using namespace SourceUnitsTest;
using namespace lumemit;
using UnitsTestSupport::S;
using UnitsTestSupport::X;

TEST_F(EmitSourceUnits, AFormKeepsItsElementsAndStyleSheetsInOrder)
{
    CObjectForm form(context);
    // Repeated Style elements add up in document order, while a second Script replaces the first,
    // so both urls are kept but the script is the one with id 2.
    ASSERT_EQ(form.Load(X(Write("Base/main.jfdl",
                                R"(<FDL><Form id="main"><Style url="a.css"/><Script id="1"/><Objects/>)"
                                R"(<Style url="b.css"/><Script id="2"/><Bind/><InitValue/></Form></FDL>)"))),
              1);
    EXPECT_EQ(S(form.TypeDefinitionUrl()), "");
    ASSERT_EQ(form.StyleUrls().GetSize(), 2);
    EXPECT_EQ(S(form.StyleUrls().GetAt(0)), "a.css");
    EXPECT_EQ(S(form.StyleUrls().GetAt(1)), "b.css");
    EXPECT_EQ(S(Cy_XString(form.Script().GetAttrStr("id"))), "2");
    EXPECT_FALSE(form.Objects().IsNull());
    EXPECT_FALSE(form.Bind().IsNull());
    EXPECT_FALSE(form.InitValue().IsNull());

    CObjectForm typed(context);
    // Lower-case fdl and form are accepted, and the url is kept as written, with its backslash.
    ASSERT_EQ(typed.Load(X(Write("Base/typed.jfdl", R"(<fdl><TypeDefinition url="..\td.xml"/><form/></fdl>)"))), 1);
    EXPECT_EQ(S(typed.TypeDefinitionUrl()), "..\\td.xml");
}

TEST_F(EmitSourceUnits, AnFdlWithoutAFormIsRefused)
{
    const std::string path = Write("Base/none.jfdl", "<FDL><TypeDefinition url=\"td.xml\"/></FDL>");
    CObjectForm form(context);
    EXPECT_EQ(form.Load(X(path)), 0);
    EXPECT_NE(Log().find("[Error:] Failed Analyzing File : " + path + "\n"), std::string::npos) << Log();
}

TEST_F(EmitSourceUnits, AFormWithoutPreloadsLeavesBothPreloadPlaceholdersEmpty)
{
    CObjectForm form(context);
    ASSERT_EQ(form.Load(X(Write("Base/main.jfdl", R"(<FDL><Form id="main"/></FDL>)"))), 1);
    StartLog();
    EXPECT_EQ(form.Generate(), 1);
    EXPECT_EQ(context.success, 1);
    const std::string written = Result("app/Base/main.jfdl.js");
    // Without preloads no loadPreloadList call may appear, yet the include call with the form's
    // own file name is still written.
    EXPECT_EQ(written.find("loadPreloadList"), std::string::npos) << written;
    EXPECT_NE(written.find("        this.loadIncludeScript(\"main.jfdl\");\n"), std::string::npos) << written;
    EXPECT_EQ(Log(), "Collecting File information : " + root + "/Base/main.jfdl\n"
                     "    Save a Result File : " + output + "/app/Base/main.jfdl.js\n");
}

TEST_F(EmitSourceUnits, ScriptFilesAreWrittenUnderTheirFolders)
{
    CObjectVexlang script(context);
    ASSERT_EQ(script.Load(X(Write("lib/util.jjs", "<Script></Script>"))), 1);
    EXPECT_EQ(script.Generate(), 1);
    // The whole file is compared, so the blank line that an empty Script leaves before the include
    // call is part of the expected text.
    EXPECT_EQ(Result("app/lib/util.jjs.js"), "//JJS=util.jjs\n(function()\n{\n    return function(path)\n    {\n\n"
                                             "        this.loadIncludeScript(path);\n    };\n})();\n");

    // The two refusals differ: well-formed XML with the wrong root fails in analysis, while text
    // that is not XML fails earlier, in conversion, and the log tells them apart.
    CObjectVexlang notScript(context);
    EXPECT_EQ(notScript.Load(X(Write("lib/bad.jjs", "<Form/>"))), 0);
    CObjectVexlang notXml(context);
    EXPECT_EQ(notXml.Load(X(Write("lib/text.jjs", "var x = 1;"))), 0);
    EXPECT_NE(Log().find("[Error:] Failed Analyzing File : " + root + "/lib/bad.jjs\n"), std::string::npos);
    EXPECT_NE(Log().find("[Error:] Failed Converting XML : " + root + "/lib/text.jjs\n"), std::string::npos);
}
