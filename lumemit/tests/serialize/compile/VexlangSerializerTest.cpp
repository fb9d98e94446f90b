// The script-file serialiser against the engine the generator starts:
// the fixture library against its expected text, and the texts that are
// skipped, passed on or reported.
#include "lumemit/serialize/files/VexlangSerializer.h"

#include "lumemit/tests/serialize/SerializeEngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace VexlangSerializerTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

class EmitVexlangSerializer : public SerializeTestSupport::StartedEngine {
protected:
    std::string Convert(const ScriptFileSource& source)
    {
        CSerializeVexlang serializer(&source, context);
        EXPECT_EQ(serializer.Serialize(), 1);
        return S(serializer.Output());
    }
    std::string Convert(const std::string& text, const std::string& name = "util.jjs")
    {
        ScriptFileSource source;
        EXPECT_EQ(source.LoadXml(X(text), X(folder / name)), 1) << text;
        return Convert(source);
    }
};

TEST_F(EmitVexlangSerializer, TheFixtureLibrary)
{
    ScriptFileSource source;
    ASSERT_EQ(source.Load(X(LUMEMIT_FIXTURES "/serialize/compile/lib/util.jjs")), 1);
    const std::string text = Convert(source);
    EXPECT_EQ(text.rfind("this.registerScript(util.jjs, function() {\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("!="), std::string::npos) << text;
    EXPECT_EQ(text.find("<>"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\r\n});\r\n\n")) << text;
    CompareWithFile("serialize/compile/expected/util.js", text);
    EXPECT_EQ(Log(), "");
}

TEST_F(EmitVexlangSerializer, EmptyBlankAndFailedTexts)
{
    EXPECT_EQ(Convert("<Script></Script>"), "");
    EXPECT_EQ(Convert("<Script/>"), "");
    EXPECT_EQ(Convert("<Other>var a = 1;</Other>"), "");
    // Blanks are a text: converted, then the line feed.
    const std::string blanks = Convert("<Script>  \n  </Script>", "blank.jjs");
    EXPECT_EQ(blanks.rfind("this.registerScript(blank.jjs, function() {\r\n", 0), 0u) << blanks;
    EXPECT_TRUE(blanks.ends_with("\n")) << blanks;
    EXPECT_EQ(Log(), "");

    EXPECT_EQ(Convert("<Script>var a = 1;\nvar b = ;\n</Script>", "broken.jjs"), "\n");
    const std::string log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(log.rfind("[Warning:] ", 0), 0u) << log;
    EXPECT_NE(log.find("broken.jjs][line:2]"), std::string::npos) << log;

    StopEngine(context);
    EXPECT_EQ(Convert("<Script>var a = 1;</Script>"), "");
}

}  // namespace VexlangSerializerTest
