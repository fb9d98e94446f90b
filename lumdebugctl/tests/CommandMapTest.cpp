// The text commands as the session reads them.
#include "lumdebugctl/CommandMap.h"

#include <gtest/gtest.h>

using namespace lumdebugctl;

// Calls ParseCommand directly, with no session or runtime: each row pairs a command text with the
// fields it must produce, and a refused text must come back as Unknown.
TEST(CommandMap, ReadsEveryCommandAndRefusesTheRest)
{
    // Fields that a command does not use stand at 0, false or "" in its row. number holds the
    // breakpoint number for d, dis and en, and the frame number for frame.
    struct Row {
        const char* text;
        CommandKind kind;
        const char* url;
        int line, column, number;
        const char* requestKind;
        const char* target;
        bool isHandle;
        uint32_t handle;
    };
    const Row rows[] = {
        {"b file:///w/gen/f.jfdl.js|8|1", CommandKind::SetBreakpoint, "file:///w/gen/f.jfdl.js", 8, 1, 0, "", "", false, 0},
        // Split at the last two bars: the URL keeps its own.
        {"b file:///w/a|b.js|12|3", CommandKind::SetBreakpoint, "file:///w/a|b.js", 12, 3, 0, "", "", false, 0},
        {"b file:///w/my prj/f.js|1|1", CommandKind::SetBreakpoint, "file:///w/my prj/f.js", 1, 1, 0, "", "", false, 0},
        {"b f.js|0|1", CommandKind::Unknown, "", 0, 0, 0, "", "", false, 0},
        {"b f.js|x|1", CommandKind::Unknown, "", 0, 0, 0, "", "", false, 0},
        {"b |3|1", CommandKind::Unknown, "", 0, 0, 0, "", "", false, 0},
        {"d 4", CommandKind::ClearBreakpoint, "", 0, 0, 4, "", "", false, 0},
        {"dis 2", CommandKind::DisableBreakpoint, "", 0, 0, 2, "", "", false, 0},
        {"en 2", CommandKind::EnableBreakpoint, "", 0, 0, 2, "", "", false, 0},
        {"d -1", CommandKind::Unknown, "", 0, 0, 0, "", "", false, 0},
        {"continue", CommandKind::Continue, "", 0, 0, 0, "", "", false, 0},
        {"step", CommandKind::StepInto, "", 0, 0, 0, "", "", false, 0},
        {"next", CommandKind::StepOver, "", 0, 0, 0, "", "", false, 0},
        {"finish", CommandKind::StepOut, "", 0, 0, 0, "", "", false, 0},
        {"frame 2", CommandKind::SelectFrame, "", 0, 0, 2, "", "", false, 0},
        {"backtrace", CommandKind::Backtrace, "", 0, 0, 0, "", "", false, 0},
        {"scope 0", CommandKind::Scope, "", 0, 0, 0, "", "", false, 0},
        {"variableset o3#0", CommandKind::Request, "", 0, 0, 0, "variable", "o3#0", true, 0},
        {"watchset o12#7", CommandKind::Request, "", 0, 0, 0, "watch", "o12#7", true, 7},
        {"watchset a.b + 1", CommandKind::Request, "", 0, 0, 0, "watch", "a.b + 1", false, 0},
        {"variable2set obj.__proto__._type_name", CommandKind::Request, "", 0, 0, 0, "variable2",
         "obj.__proto__._type_name", false, 0},
        {"watch2set x", CommandKind::Request, "", 0, 0, 0, "watch2", "x", false, 0},
        // A debugger protocol object id or anything else is an expression.
        {"variableset -649945.1.22", CommandKind::Request, "", 0, 0, 0, "variable", "-649945.1.22", false, 0},
        {"variableset o3#", CommandKind::Request, "", 0, 0, 0, "variable", "o3#", false, 0},
        {"variableset o#1", CommandKind::Request, "", 0, 0, 0, "variable", "o#1", false, 0},
        {"objectset x", CommandKind::Unknown, "", 0, 0, 0, "", "", false, 0},
        {"variable3set x", CommandKind::Unknown, "", 0, 0, 0, "", "", false, 0},
        {"watchset ", CommandKind::Unknown, "", 0, 0, 0, "", "", false, 0},
        {"", CommandKind::Unknown, "", 0, 0, 0, "", "", false, 0},
    };
    for (const Row& row : rows) {
        // Every row fails at the same source lines, so the trace adds the command text that tells
        // which row it was.
        SCOPED_TRACE(row.text);
        const Command c = ParseCommand(row.text);
        EXPECT_EQ(row.kind, c.kind);
        // With the wrong kind the other fields would only repeat the failure, so the loop goes on
        // to the next row.
        if (c.kind != row.kind)
            continue;
        EXPECT_EQ(row.url, c.url);
        // Line and column are compared for breakpoints alone; the zeros in the other rows are not
        // checked.
        if (c.kind == CommandKind::SetBreakpoint) {
            EXPECT_EQ(row.line, c.line);
            EXPECT_EQ(row.column, c.column);
        }
        // From here on the checks cover every kind, Unknown included: "d -1" must leave number at
        // 0, just as "b f.js|0|1" must leave url empty.
        EXPECT_EQ(row.number, c.number);
        EXPECT_EQ(row.requestKind, c.requestKind);
        EXPECT_EQ(row.target, c.target);
        // "variableset o3#0" has handle 0, the same as any expression, so isHandle is what tells
        // the two apart.
        EXPECT_EQ(row.isHandle, c.isHandle);
        EXPECT_EQ(row.handle, c.handle);
    }
}
