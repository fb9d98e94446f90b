// The debugger's text replies as the controller and the panes read them.
#include "lumide/debugger/core/DebugReplyParse.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

using namespace lumide::debugger;

namespace {

// Joins the entries in list order, so one string comparison checks names, values, order and the
// absence of further entries.
std::string Dump(const NamedValueList& list)
{
    std::string text;
    for (const auto& entry : list.Entries())
        text += entry.name + "=" + entry.value + ";";
    return text;
}

} // namespace

TEST(DebugReplyParse, ClassesComparedAtTheStartOnly)
{
    // Several replies contain the words of another: "set breakpoint #4" and "cleared breakpoint
    // #4" both include "breakpoint #", which a search anywhere in the text would take for a hit.
    // The leading space in the last row is enough to make a reply unknown.
    const std::pair<const char*, int> rows[] = {
        {"[break]\nfile:///a.js,3", kReplyBreak},
        {"breakpoint #1\nfile:///a.js,3", kReplyBreakpointHit},
        {"set breakpoint #4,file:///w/gen/f.jfdl.js,8", kReplySetBreakpoint},
        {"cleared breakpoint #4", kReplyClearedBreakpoint},
        {"successfully changed breakpoint", kReplyChangedBreakpoint},
        {"[breakpoints]", kReplyBreakpointList},
        {"#00 Local\na,1", kReplyLocals},
        {"[object property]\nvariable\n", kReplyObjectProperty},
        {"[object value]\nwatch\n42", kReplyObjectValue},
        {"[undefined]", kReplyUndefined},
        {"[call stack]\n", kReplyCallStack},
        {"[active call stack]\n1", kReplyActiveCallStack},
        {"[error] no breakpoint #3", kReplyNone},
        {"[running]", kReplyNone},
        {" [break]", kReplyNone},
    };
    for (const auto& [reply, expected] : rows)
        EXPECT_EQ(expected, ClassifyReply(reply)) << reply;
}

TEST(DebugReplyParse, StopsAndAcknowledgements)
{
    // A stop carries no id, so the id stays empty, and enabled is 1. The URL has colons of its
    // own; the comma separates it from the line.
    const ST_BREAKPOINT stop = ParseStopLocation("file:///w/gen/f.jfdl.js,8");
    EXPECT_EQ("file:///w/gen/f.jfdl.js", stop.file);
    EXPECT_EQ(8, stop.line);
    EXPECT_EQ("", stop.id);
    EXPECT_EQ(1, stop.enabled);
    const ST_BREAKPOINT ack = ParseAcknowledgement("4,file:///w/gen/f.jfdl.js,8");
    EXPECT_EQ("4", ack.id);
    EXPECT_EQ("file:///w/gen/f.jfdl.js", ack.file);
    EXPECT_EQ(8, ack.line);
}

TEST(DebugReplyParse, NamedValueLists)
{
    struct Row {
        const char* text;
        const char* expected;
    };
    // In the first row _x goes because of its underscore and c because its handle is o0, while b
    // keeps o3 and is marked as a request. In the second only the first comma splits, so s keeps
    // "x,y"; its \\n is a backslash and an n, not a line break. "<no type>" is treated as an
    // object, and o-1 is dropped like o0.
    const Row rows[] = {
        {"a,1\n_x,2\nb,[object]:o3#0\nc,[object]:o0#1", "a=1;b=[object]_request:o3#0;"},
        {"s,x,y\\nz\nn,-2", "s=x,y\\nz;n=-2;"},
        {"d,<no type>:o2#5\ne,<no type>:o-1#6", "d=[object]_request:o2#5;"},
        // A name that comes again keeps its place and takes the new value.
        {"a,1\nb,2\na,3", "a=3;b=2;"},
        // A collection: read again from "length", its indexes skipped.
        {"first,1\n_idArray,[object]:o2#0\n_idxMap,[object]:o1#1\nlength,3\n0,x\n1,y\nname,list\nsize,3",
         "first=1;name=list;size=3;"},
        {"", ""},
        {"novalue", "novalue=;"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, Dump(ParseNamedValues(row.text))) << row.text;
}

TEST(DebugReplyParse, CallStackFrames)
{
    // Each frame is function, URL, line and source, closed by "[frame end]". The source begins
    // after the first line break, so "(n) {" is cut from the first frame. "registerScript.onload"
    // is reduced to "onload", an empty function name is kept, and the last frame has no end mark
    // and is dropped.
    const std::string body = "inner|file:///w/gen/f.jfdl.js|57|(n) {\n return n;\n}[frame end]\n"
                             "registerScript.onload|file:///w/gen/f.jfdl.js|52|\nvar a = 1;[frame end]\n"
                             "|file:///w/gen/start.jadl.js|0|\n[frame end]\n"
                             "lost|file:///w/a.js|1|\nno end";
    const std::vector<CallStackFrame> frames = ParseCallStack(body);
    // An ASSERT, because the lines below index the first three frames.
    ASSERT_EQ(3u, frames.size());
    EXPECT_EQ("inner", frames[0].function);
    EXPECT_EQ(57, frames[0].line);
    EXPECT_EQ(" return n;\n}", frames[0].source);
    EXPECT_EQ("onload", frames[1].function);
    EXPECT_EQ("var a = 1;", frames[1].source);
    EXPECT_EQ("", frames[2].function);
    EXPECT_EQ("file:///w/gen/start.jadl.js", frames[2].url);
    EXPECT_TRUE(ParseCallStack("").empty());
}

// 20,000 named values parsed beside Python's split and dict on the same
// text; the figures go to the test's output.
TEST(DebugReplyParse, TwentyThousandValuesBesidePython)
{
    std::string text;
    // Names repeat after 15,000, so the last 5,000 lines overwrite earlier values: name0 gets
    // "value 0" and then "value 15000". The final line break leaves an empty last line, which must
    // not add an entry.
    for (int i = 0; i < 20000; ++i)
        text += "name" + std::to_string(i % 15000) + ",value " + std::to_string(i) + "\n";
    const auto started = std::chrono::steady_clock::now();
    const NamedValueList list = ParseNamedValues(text);
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(15000u, list.Count());
    EXPECT_EQ("value 15000", *list.Find("name0"));

    const std::string file = testing::TempDir() + "named-values.txt";
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before Python opens it.
    std::ofstream(file) << text;
    // The script starts its clock after reading the file, so interpreter start-up and reading are
    // not counted. Like the list, its dict keeps the last value of a repeated name and skips the
    // empty line.
    const std::string command = "/usr/bin/python3 -c \"import sys,time\ntext=open(sys.argv[1]).read()\n"
                                "t=time.perf_counter()\nd={}\nfor l in text.split('\\n'):\n"
                                " n,_,v=l.partition(',')\n if l: d[n]=v\n"
                                "print(time.perf_counter()-t)\" " + file;
    FILE* pipe = ::popen(command.c_str(), "r");
    // Zero means no figure: it remains when the pipe cannot be opened or Python prints no number.
    double python = 0;
    if (pipe) {
        if (std::fscanf(pipe, "%lf", &python) != 1)
            python = 0;
        ::pclose(pipe);
    }
    // The times are printed and never checked, so a slow machine or one without Python does not
    // fail the test.
    if (python > 0)
        std::printf("named values: %.2f ms here, %.2f ms in Python, ratio %.2f\n", ours * 1000, python * 1000,
                    ours / python);
}
