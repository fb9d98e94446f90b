// The sample application's type definition and global variables through
// their serialisers, as the application's unit runs them: every slot text
// equals its committed file under orders/expected/ (LUMEMIT_REGENERATE
// rewrites them, tests/serialize/tools/regenerate.sh runs that), and the
// bytes the runtime depends on are asserted here.
#include "lumemit/driver/GenerationContext.h"
#include "lumemit/serialize/files/GlobalVariablesSerializer.h"
#include "lumemit/serialize/files/TypeDefinitionSerializer.h"
#include "lumemit/serialize/sources/DefinitionSources.h"

#include "lumemit/tests/serialize/components/ComponentsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace OrdersFileSlotsTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

// LUMEMIT_FIXTURES has to expand to a string literal, since it is joined to the text beside it at
// compile time. Both folders end in a slash because file names are appended directly.
const std::string kApp = LUMEMIT_FIXTURES "/../../../samples/orders/app/";
const std::string kExpected = LUMEMIT_FIXTURES "/../e2e/orders/expected/";

// With LUMEMIT_REGENERATE in the environment, even as an empty value, the slot is written and the
// comparison skipped; the byte assertions in the calling tests still run. A mismatch is a
// non-fatal EXPECT, so the slots after it are compared as well.
void CompareWithExpected(const std::string& name, const std::string& text)
{
    if (std::getenv("LUMEMIT_REGENERATE")) {
        EmitTestSupport::WriteWholeFile(kExpected + name, text);
        return;
    }
    EXPECT_EQ(text, EmitTestSupport::ReadWholeFile(kExpected + name)) << name;
}

// The search resumes one character after each hit, so overlapping matches count: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Every name called in the text: an identifier followed by "(" after a
// "." or after "new ".
std::set<std::string> CalledNames(const std::string& text)
{
    // From "obj = new Dataset(" this takes Dataset, and from "this._addDataset(obj.name, obj)" it
    // takes _addDataset but not name, which no "(" follows. A bare call such as f() is not
    // collected. The pattern is static, so it is compiled once for all calls.
    static const std::regex call(R"((?:\.|\bnew\s+)([A-Za-z_$][A-Za-z0-9_$]*)\s*\()");
    std::set<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
        names.insert((*it)[1].str());
    return names;
}

}  // namespace OrdersFileSlotsTest

using namespace OrdersFileSlotsTest;

TEST(EmitOrdersFileSlots, TypeDefinition)
{
    SerializeTestSupport::LogCapture log;
    // The url as the application definition writes it.
    ProjectDocument application;
    ASSERT_EQ(application.Load(X(kApp + "start.jadl")), 1);
    // The source gets two locations: the path it reads from and the url the application wrote. The
    // service lines expected below carry the plain td.xml, without the sample's folder.
    const Cy_XString url(ChildElementNamed(application.Root(), "TypeDefinition").GetAttrStr("url"));
    TypeDefinitionSource source;
    ASSERT_EQ(source.Load(X(kApp + "td.xml"), url), 1);
    CSerializeTypeDefinition serializer(&source);
    ASSERT_EQ(serializer.Serialize(), 1);

    const std::string services = S(serializer.ServiceText());
    const std::string classes = S(serializer.RegisterClassText());
    // Cuts out the first line with its line feed. Without a line feed, npos + 1 wraps to 0, the
    // cut is empty and the comparison fails.
    EXPECT_EQ(services.substr(0, services.find('\n') + 1),
              "this._addService(\"td.xml\", \"Form\", \"form\", \"forms/\", \"\", null, \"\", \"\", \"\");\n");
    EXPECT_NE(services.find("this._addService(\"td.xml\", \"Svc\", \"JSP\", \"/svc/\", \"\", null, \"\", \"\", \"\");\n"),
              std::string::npos);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
    // prefix runs into the second row, which fixes the order of the first two classes.
    EXPECT_EQ(classes.rfind("var registerclass = [\n\t\t{\"id\":\"MainFrame\", \"classname\":\"MainFrame\", "
                            "\"type\":\"BIN\"},\n\t\t{\"id\":\"HFrameSet\"",
                            0),
              0u);
    EXPECT_EQ(Count(classes, "\t\t{\"id\":"), 19u);
    // The last row keeps its comma before the bracket; a JavaScript array literal ignores one
    // trailing comma, so no extra element arises.
    EXPECT_NE(classes.find("\t\t{\"id\":\"Chart\", \"classname\":\"Chart\", \"type\":\"BIN\"},\n];"), std::string::npos);
    EXPECT_EQ(S(serializer.ComponentBasePath()), "./lumetra14lib/component/");

    CompareWithExpected("td.TYPEDEF_DEFAULTPATH.txt", S(serializer.ComponentBasePath()));
    CompareWithExpected("td.TYPEDEFINITION_SERVICE.js", services);
    CompareWithExpected("td.TYPEDEFINITION_COMPONENT.js", classes);
    CompareWithExpected("td.TYPEDEFINITION_RESOURCE.json", S(serializer.UpdateDescription()));
    CompareWithExpected("td.COMPONENTS.html", S(serializer.ScriptTagList()));
    CompareWithExpected("td.COMPONENTS.json", S(serializer.ComponentPathList()));
    EXPECT_EQ(log.Lines(), "");
}

// Adds nothing to its base but a suite name: GoogleTest does not let TEST and TEST_F share one,
// and EmitOrdersFileSlots is used with TEST.
class EmitOrdersGlobals : public ComponentsTestSupport::ComponentClasses {};

TEST_F(EmitOrdersGlobals, GlobalVariables)
{
    GlobalVariablesSource source;
    ASSERT_EQ(source.Load(X(kApp + "globals.xml")), 1);
    // The serialiser is handed the source's address, so the source is declared first and destroyed
    // last.
    CSerializeGlobalVariables serializer(&source, global);
    ASSERT_EQ(serializer.Serialize(), 1);

    const std::string datasets = S(serializer.DatasetText());
    EXPECT_EQ(datasets.rfind("obj = new Dataset(\"dsOrders\", this);\nobj._setContents(\"<ColumnInfo>", 0), 0u);
    EXPECT_NE(datasets.find("obj = new Dataset(\"dsTotals\", this);\nobj.set_useclientlayout(\"true\");\n"),
              std::string::npos);
    EXPECT_EQ(Count(datasets, "this._addDataset(obj.name, obj);\nobj = null;\n\n"), 2u);
    // The closing tag is followed at once by the end of the string, so the last dataset has
    // columns but no rows after them.
    const std::string ending = "</ColumnInfo>\");\nthis._addDataset(obj.name, obj);\nobj = null;\n\n";
    EXPECT_EQ(datasets.substr(datasets.size() - ending.size()), ending);

    CompareWithExpected("globals.GLOBALVARIABLES_DATASET.js", datasets);
    CompareWithExpected("globals.GLOBALVARIABLES_VARIABLE.js", S(serializer.VariableText()));
    CompareWithExpected("globals.GLOBALVARIABLES_IMAGE.js", S(serializer.ImageText()));
    CompareWithExpected("globals.GLOBALVARIABLES_ETC.js", S(serializer.OtherText()));
    CompareWithExpected("globals.preload.js", S(serializer.PreloadText()));
}

// The runtime's script interface knows every name the expected script
// texts call (string contents aside: the contents strings are XML).
TEST(EmitOrdersFileSlots, EveryCalledNameIsInTheApiList)
{
    // One name per line, taken as it stands; blank lines and lines starting with # are skipped.
    std::set<std::string> known;
    std::istringstream list(EmitTestSupport::ReadWholeFile(LUMEMIT_FIXTURES "/../e2e/orders/api-names.txt"));
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#')
            known.insert(line);
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kExpected)) {
        // Only the last suffix counts: td.TYPEDEFINITION_SERVICE.js is read, the .json, .html and
        // .txt slots are not.
        if (entry.path().extension() != ".js")
            continue;
        ++files;
        // Strings are emptied before names are collected, or text like "a.b(c)" inside one would
        // count as a call to b. A backslash is consumed together with the character after it, so
        // an escaped quote does not end the string early.
        static const std::regex strings(R"("(?:[^"\\]|\\.)*")");
        const std::string code = std::regex_replace(EmitTestSupport::ReadWholeFile(entry.path()), strings, "\"\"");
        for (const std::string& name : CalledNames(code))
            EXPECT_TRUE(known.count(name)) << name << " in " << entry.path().filename();
    }
    // Without this floor a folder with no scripts would pass, having checked no name.
    EXPECT_GE(files, 2u);
}
