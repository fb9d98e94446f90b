// Decorated string editing: the runs follow inserted, deleted and replaced
// text. Each row edits a string read from markup and checks the markup
// written afterwards (which shows every decorated run), the bold runs
// (which also show the undecorated ones) and the run invariant.
#include "lumpaint/PlatformLib/GraphicValue/Cy_DecoratedXString.h"

#include "tests/PlatformLib/GraphicValue/DecoratedTextCheck.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using K = Cy_DecoratedXString;

struct EditRow {
    const char* name;
    const char* markup;
    std::function<void(Cy_DecoratedXString&)> edit;
    const char* written;
    const char* boldRuns;
};

Cy_DecoratedXString Markup(const char* markup) { return Cy_DecoratedXString(markup, -1, 1); }

}  // namespace

TEST(Cy_DecoratedXStringEditTest, RunsFollowTheText)
{
    const char* twoRuns = "<b v='1'>abc</b><b v='2'>def</b>";
    const EditRow rows[] = {
        {"plain text at a boundary extends the left run", "<b v='1'>ab</b>cd",
         [](K& s) { EXPECT_EQ(s.Insert(2, "X", 1, 0), 5); }, "<b v='1'>abX</b>cd", "0-3:'1' 3-5:~"},
        {"plain text at 0 extends the first run", "<b v='1'>ab</b>cd", [](K& s) { s.Insert(0, "X", -1, 0); },
         "<b v='1'>Xab</b>cd", "0-3:'1' 3-5:~"},
        {"past the end appends to the last run", "ab<b v='1'>cd</b>", [](K& s) { s.Insert(99, "X", -1, 0); },
         "ab<b v='1'>cdX</b>", "0-2:~ 2-5:'1'"},
        {"deleting between equal runs leaves one", "<b v='1'>ab</b>X<b v='1'>cd</b>",
         [](K& s) { EXPECT_EQ(s.Delete(2, 1), 1); }, "<b v='1'>abcd</b>", "0-4:'1'"},
        {"deleting across a boundary keeps it", twoRuns, [](K& s) { EXPECT_EQ(s.Delete(1, 4), 4); },
         "<b v='1'>a</b><b v='2'>f</b>", "0-1:'1' 1-2:'2'"},
        {"deleting to the end", twoRuns, [](K& s) { EXPECT_EQ(s.Delete(2, 99), 4); }, "<b v='1'>ab</b>",
         "0-2:'1'"},
        {"deleting from 0 past a boundary", twoRuns, [](K& s) { s.Delete(0, 4); }, "<b v='2'>ef</b>", "0-2:'2'"},
        {"deleting everything leaves a pending run", twoRuns, [](K& s) { s.Delete(0, 6); }, "<b v='1'></b>",
         "0-0:'1'"},
        {"text typed into an emptied string takes the pending value", twoRuns,
         [](K& s) {
             s.Delete(0, 6);
             s.Insert(0, "Z", -1, 0);
         },
         "<b v='1'>Z</b>", "0-1:'1'"},
        {"delete guards", twoRuns,
         [](K& s) {
             EXPECT_EQ(s.Delete(-1, 2), 0);
             EXPECT_EQ(s.Delete(6, 2), 0);
             EXPECT_EQ(s.Delete(1, 0), 0);
         },
         twoRuns, "0-3:'1' 3-6:'2'"},
        {"decorated text in the middle joins equal neighbours", "<b v='1'>abcd</b>",
         [](K& s) { s.Insert(2, "<b v='1'>X</b>Y", -1, 1); }, "<b v='1'>abX</b>Y<b v='1'>cd</b>",
         "0-3:'1' 3-4:~ 4-6:'1'"},
        {"decorated text at 0 goes in front", "<b v='1'>ab</b>", [](K& s) { s.Insert(0, "<i v='1'>X</i>", -1, 1); },
         "<i v='1'>X<b v='1'></i>ab</b>", "0-1:~ 1-3:'1'"},
        {"appending joins equal runs", "<b v='1'>ab</b>", [](K& s) { s.Concatenate("<b v='1'>cd</b>", -1, 1); },
         "<b v='1'>abcd</b>", "0-4:'1'"},
        {"appending plain text grows the last run", "<b v='1'>ab</b>", [](K& s) { s.Concatenate(Cy_XString("cd"), 0); },
         "<b v='1'>abcd</b>", "0-4:'1'"},
        {"inserting a string into itself", "<b v='1'>a</b>b",
         [](K& s) { s.Insert(1, s); }, "<b v='1'>aa</b>bb", "0-2:'1' 2-4:~"},
        // A character is inserted as a markup text of its own, so it brings its
        // own (undecorated) runs.
        {"a character is read as markup", "<b v='1'>ab</b>", [](K& s) { s.Insert(1, u'<'); },
         "<b v='1'>a</b>\\<<b v='1'>b</b>", "0-1:'1' 1-2:~ 2-3:'1'"},
        {"replacing bytes with a shorter text across a boundary", "<b v='1'>ab</b><b v='2'>cd</b>",
         [](K& s) { EXPECT_EQ(s.ReplaceChar(1, 2, "Z", 1), 2); }, "<b v='1'>aZ</b><b v='2'>d</b>",
         "0-2:'1' 2-3:'2'"},
        {"replacing bytes with a longer text", "<b v='1'>ab</b>cd", [](K& s) { s.ReplaceChar(0, 1, "XY", 2); },
         "<b v='1'>XYb</b>cd", "0-3:'1' 3-5:~"},
        {"replacing past the end changes nothing", "<b v='1'>ab</b>",
         [](K& s) { EXPECT_EQ(s.ReplaceChar(2, 1, "XY", 2), 0); }, "<b v='1'>ab</b>", "0-2:'1'"},
        {"inserting raw bytes", "<b v='1'>ab</b>c", [](K& s) { s.InsertChar(1, "\xea\xb0\x80", 3); },
         "<b v='1'>a\xea\xb0\x80" "b</b>c", "0-5:'1' 5-6:~"},
        {"replacing a range with markup", "<b v='1'>abc</b>def",
         [](K& s) { EXPECT_EQ(s.Replace(1, 3, "<i v='1'>Z</i>", -1, 1), 3); }, "<b v='1'>a</b><i v='1'>Z</i>ef",
         "0-1:'1' 1-4:~"},
        {"replacing at the end inserts", "<b v='1'>ab</b>", [](K& s) { s.Replace(2, 1, "<i v='1'>Z</i>", -1, 0); },
         "<b v='1'>ab</b><i v='1'>Z</i>", "0-2:'1' 2-3:~"},
        {"replacing every hit", "<b v='1'>a-b</b>-c",
         [](K& s) { EXPECT_EQ(s.Replace("-", -1, "+", -1, 0), 2); }, "<b v='1'>a+b+</b>c", "0-4:'1' 4-5:~"},
        {"a replacement holding the search text", "a-b-c", [](K& s) { EXPECT_EQ(s.Replace("-", 1, "--", 2, 0), 2); },
         "a--b--c", "0-7:~"},
        {"removing every hit", "<b v='1'>a-b</b>-c",
         [](K& s) {
             EXPECT_EQ(s.Remove("-", 0), 0);
             EXPECT_EQ(s.Remove("-", 1), 2);
         },
         "<b v='1'>ab</b>c", "0-2:'1' 2-3:~"},
        {"character indexes over 3-byte characters", "<b v='1'>\xea\xb0\x80\xeb\x82\x98</b>\xeb\x8b\xa4",
         [](K& s) {
             EXPECT_EQ(s.DeleteW(1, 1), 3);
             s.InsertW(1, "X", -1, 0);
             EXPECT_EQ(s.InsertW(-1, s), -1);
         },
         "<b v='1'>\xea\xb0\x80X</b>\xeb\x8b\xa4", "0-4:'1' 4-7:~"},
        {"replacing by character index", "<b v='1'>\xea\xb0\x80\xeb\x82\x98</b>",
         [](K& s) { EXPECT_EQ(s.ReplaceW(1, 5, "Z", -1, 0), 3); }, "<b v='1'>\xea\xb0\x80Z</b>", "0-4:'1'"},
    };
    for (const EditRow& row : rows) {
        SCOPED_TRACE(row.name);
        Cy_DecoratedXString s = Markup(row.markup);
        row.edit(s);
        EXPECT_STREQ(s.ToString(1).GetString(), row.written);
        EXPECT_EQ(DumpRuns(s, K::KindBold), row.boldRuns);
        EXPECT_EQ(CheckRuns(s), "");
    }
}

TEST(Cy_DecoratedXStringEditTest, PlainStringsEditOnlyTheirText)
{
    Cy_DecoratedXString s("ab", -1, 0);
    s.Insert(1, "<b v='1'>X</b>", -1, 1);
    s.Concatenate("<i v='1'>c</i>", -1, 1);
    s.Delete(0, 1);
    EXPECT_STREQ(s.GetText().GetString(), "Xbc");
    EXPECT_EQ(s.GetDecorateTable(), nullptr);
    EXPECT_STREQ(s.ToString(1).GetString(), "");
}
