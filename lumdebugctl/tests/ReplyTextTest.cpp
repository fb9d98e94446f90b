// Reply texts: escaping, the frame source cut and the caps.
#include "lumdebugctl/ReplyText.h"

#include <gtest/gtest.h>

using namespace lumdebugctl;

TEST(ReplyText, NamesAndValuesCannotForgeLines)
{
    // A value is the last field, so its comma may stay, but a newline would start another line. In
    // a name the comma is escaped too, since it would end the field.
    EXPECT_EQ("label,x,y\\nz\n", NamedValueLine("label", "x,y\nz"));
    EXPECT_EQ("a%2Cb\\nc,1\n", NamedValueLine("a,b\nc", "1"));
    EXPECT_EQ("o,[object]:o3#0\n", NamedValueLine("o", ObjectValue(3, 0)));
}

TEST(ReplyText, FunctionValuesCarryTheirName)
{
    // The name is taken only after the word function, with or without async or a star; arrows and
    // classes give an empty one.
    const std::pair<const char*, const char*> rows[] = {
        {"function outer(n)\n{\n}", "[function outer]"},
        {"function* gen() {}", "[function gen]"},
        {"async function load() {}", "[function load]"},
        {"function () {}", "[function ]"},
        {"(a) => a", "[function ]"},
        {"class A {}", "[function ]"},
    };
    for (const auto& [description, expected] : rows)
        EXPECT_EQ(expected, FunctionValue(description)) << description;
}

TEST(ReplyText, FrameSourceIsTheScopeOrItsLine)
{
    const std::string source = "line0\nvar f = function() {\n  return 1;\n};\nlast";
    EXPECT_EQ("function() {\n  return 1;\n}", FrameSource(source, 1, 8, 3, 1));
    // No scope range: the whole line of the frame.
    EXPECT_EQ("  return 1;", FrameSource(source, 2, 4, -1, 0));
    EXPECT_EQ("last", FrameSource(source, 4, 0, -1, 0));
    // Lines past the end or below 0 give an empty text.
    EXPECT_EQ("", FrameSource(source, 9, 0, -1, 0));
    EXPECT_EQ("", FrameSource(source, -1, 0, -1, 0));
    // A marker in the script cannot end the frame early.
    EXPECT_EQ("var s = \"", FrameSource("var s = \"[frame end]\";", 0, 0, 0, 22));
    // Capped at 64 KiB.
    const std::string big(100000, 'x');
    EXPECT_EQ(kMaxFrameSource, FrameSource(big, 0, 0, 0, 100000).size());
}

TEST(ReplyText, RepliesAreCutAtAWholeLine)
{
    std::string text;
    // Ends with at most one line more than the cap allows.
    while (text.size() <= kMaxReply)
        text += "name,value of a line\n";
    const std::string cut = CapReply(text);
    EXPECT_LE(cut.size(), kMaxReply);
    EXPECT_EQ('\n', cut.back());
    EXPECT_EQ(text.compare(0, cut.size(), cut), 0);
    // A text under the cap comes back unchanged, even without a newline.
    EXPECT_EQ("short", CapReply("short"));
}

TEST(ReplyText, StopsNameTheBreakpointOrABreak)
{
    // The line counts from 0, so 7 is shown as 8; number 0 selects the break form.
    EXPECT_EQ("breakpoint #1\nfile:///w/gen/f.jfdl.js,8", StopText(1, "file:///w/gen/f.jfdl.js", 7));
    EXPECT_EQ("[break]\nfile:///w/a.js,1", StopText(0, "file:///w/a.js", 0));
}
