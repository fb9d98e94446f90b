// Start-file, update and HTML fragments, byte for byte.
#include "lumemit/emit/HtmlFragments.h"
#include "lumemit/emit/StartFileFragments.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumemit;

namespace StartFileFragmentsTest {

// Checks the builders of start-file, update and HTML text against exact expected strings, with X
// and S converting to and from the library's string type. The update builders take a name and an
// UpdateValues, whose fields decide which keys appear; the other builders take plain texts. The
// cases fix which inputs are escaped, which keys are left out and where a fragment stops, since
// several end in the middle of a structure.
std::string S(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }
Cy_XString X(const char* text) { return Cy_XString(text); }

// Fills the seven fields with values that all differ, so a value written under the wrong key shows
// up.
UpdateValues AllValues()
{
    UpdateValues v;
    v.updateUrl = X("u");
    v.engineUrl = X("e");
    v.engineSetupKey = X("k");
    v.engineVersion = X("1");
    v.timeout = X("30");
    v.retry = X("2");
    v.autoUpdate = X("true");
    return v;
}

TEST(EmitStartFileFragments, ScriptReferencesAndClassEntries)
{
    EXPECT_EQ(S(QuotedScriptFile(X("Base/a.jfdl"))), "\"Base/a.jfdl.js\"");
    EXPECT_EQ(S(ComponentScriptTag(X("Comp.js"))),
              "\t<script type=\"text/javascript\" src=\"./lumetra14lib/component/Comp.js\"></script>");
    EXPECT_EQ(S(ComponentScriptUrl(X("Comp.js"))), "\"./lumetra14lib/component/Comp.js\"");
    EXPECT_EQ(S(ComponentClassEntry(X("Button"), X("lumetra.Button"), X("JavaScript"))),
              "{\"id\":\"Button\", \"classname\":\"lumetra.Button\", \"type\":\"JavaScript\"},\n");
    // Empty inputs still give all three keys, unlike the update blocks, which can leave keys out.
    EXPECT_EQ(S(ComponentClassEntry(X(""), X(""), X(""))), "{\"id\":\"\", \"classname\":\"\", \"type\":\"\"},\n");
}

TEST(EmitStartFileFragments, UpdateBlocksWriteOnlyTheirNonEmptyKeys)
{
    UpdateValues only;
    only.updateUrl = X("u");
    // The block stays open: it ends right after its last value, with no comma, line end or closing
    // brace.
    EXPECT_EQ(S(UpdateBlock(X("n"), only)), "\"n\" : {\n    \"updateurl\" : \"u\"");
    EXPECT_EQ(S(UpdateBlock(X("n"), AllValues())),
              "\"n\" : {\n    \"updateurl\" : \"u\",\n    \"engineurl\" : \"e\",\n    \"enginesetupkey\" : \"k\",\n"
              "    \"engineversion\" : \"1\",\n    \"timeout\" : \"30\",\n    \"retry\" : \"2\",\n"
              "    \"autoupdate\" : \"true\"");
    // Level 2 indents by four more blanks and stops after engineversion: timeout, retry and
    // autoupdate are set here but not written.
    EXPECT_EQ(S(UpdateBlockLevel2(X("n"), AllValues())),
              "    \"n\" : {\n        \"updateurl\" : \"u\",\n        \"engineurl\" : \"e\",\n"
              "        \"enginesetupkey\" : \"k\",\n        \"engineversion\" : \"1\"");
    // At level 3 updateurl is written even when empty, while the empty engineurl and
    // enginesetupkey are skipped.
    UpdateValues some;
    some.engineVersion = X("2");
    EXPECT_EQ(S(UpdateBlockLevel3(X("n"), some)),
              "        \"n\" : {\n            \"updateurl\" : \"\",\n            \"engineversion\" : \"2\"");
}

TEST(EmitStartFileFragments, UpdateValuesAreEscapedNamesAreNot)
{
    UpdateValues v;
    v.updateUrl = X("\\\\host\\u");
    v.timeout = X("\"");
    EXPECT_EQ(S(UpdateBlock(X("a\\b"), v)),
              "\"a\\b\" : {\n    \"updateurl\" : \"\\\\\\\\host\\\\u\",\n    \"timeout\" : \"\\\"\"");
    EXPECT_EQ(S(UpdateFileEntry(X(""), X(""), X(""), X(""), X(""))),
              "{\"type\" : \"\", \"file\" : \"\", \"targetpath\" : \"\", \"version\" : \"\", \"failpass\" : \"\"}");
    // Escaping differs by field: file a\b gets a doubled backslash and the line end in targetpath
    // becomes \n, but the type is written as given.
    EXPECT_EQ(S(UpdateFileEntry(X("t\\"), X("a\\b"), X("c\n"), X("1"), X("x"))),
              "{\"type\" : \"t\\\", \"file\" : \"a\\\\b\", \"targetpath\" : \"c\\n\", \"version\" : \"1\", "
              "\"failpass\" : \"x\"}");
}

TEST(EmitHtmlFragments, HeadPieces)
{
    const std::string tag = "<html xmlns:v='urn:schemas-microsoft-com:vml' "
                            "xmlns:o='urn:schemas-microsoft-com:office:office'";
    EXPECT_EQ(S(HtmlOpenTag(X(""))), tag + ">");
    EXPECT_EQ(S(HtmlAttribute(X("lang"), X("ko"))), " lang='ko'");
    // The attribute brings its own leading blank, so the open tag only has to append it before the
    // closing bracket.
    EXPECT_EQ(S(HtmlOpenTag(HtmlAttribute(X("lang"), X("ko")))), tag + " lang='ko'>");
    EXPECT_EQ(S(HtmlTitle(X("T"))), "  <title>T</title>");
}

}  // namespace StartFileFragmentsTest
