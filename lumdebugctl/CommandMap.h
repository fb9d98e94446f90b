// The script debugger's text commands, read into what the session does
// with them. Parsing knows nothing of the debugger protocol, so it is tested and
// fuzzed alone.
#pragma once

#include <cstdint>
#include <string>

namespace lumdebugctl {

enum class CommandKind {
    Unknown,
    SetBreakpoint,     // b <url>|<line>|<col>
    ClearBreakpoint,   // d <n>
    DisableBreakpoint, // dis <n>
    EnableBreakpoint,  // en <n>
    Continue,
    StepInto,          // step
    StepOver,          // next
    StepOut,           // finish
    SelectFrame,       // frame <i>
    Backtrace,
    Scope,             // scope 0
    Request,           // <kind>set <expression or handle>
};

struct Command {
    CommandKind kind = CommandKind::Unknown;
    std::string url;      // SetBreakpoint
    int line = 0;         // SetBreakpoint, 1-based
    int column = 0;       // SetBreakpoint, 1-based
    int number = 0;       // breakpoint or frame number
    std::string requestKind; // "variable", "variable2", "watch", "watch2"
    std::string target;      // the expression, or the handle text
    bool isHandle = false;   // target is "o<count>#<h>"
    uint32_t handle = 0;
};

Command ParseCommand(const std::string& text);

// "o<count>#<h>" with decimal count and h; false for anything else.
bool ParseHandle(const std::string& text, uint32_t& handle);

// Whether the kind asks for a type ("variable2", "watch2").
inline bool IsTypeRequest(const std::string& kind)
{
    return !kind.empty() && kind.back() == '2';
}

} // namespace lumdebugctl
