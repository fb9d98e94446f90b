// Text commands into Command records (CommandMap.h).
#include "lumdebugctl/CommandMap.h"

#include <cstdlib>
#include <climits>

namespace lumdebugctl {
namespace {

// A decimal number of the whole text, within int; false otherwise.
bool ReadNumber(const std::string& text, int& out)
{
    // Nine digits at most, so the value stays within int: 999999999 is below 2147483647. Longer
    // text is refused, and out is left alone on failure.
    if (text.empty() || text.size() > 9)
        return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

bool StartsWith(const std::string& text, const char* head, std::string& rest)
{
    const std::string h(head);
    if (text.compare(0, h.size(), h) != 0)
        return false;
    rest = text.substr(h.size());
    return true;
}

} // namespace

bool ParseHandle(const std::string& text, uint32_t& handle)
{
    if (text.size() < 4 || text[0] != 'o')
        return false;
    const size_t hash = text.find('#');
    // For "o3#17" the hash is at 2, so the count is "3" and the handle 17; a missing number on
    // either side is refused. The count is checked but not returned.
    if (hash == std::string::npos || hash == 1 || hash + 1 == text.size())
        return false;
    int count = 0, h = 0;
    if (!ReadNumber(text.substr(1, hash - 1), count) || !ReadNumber(text.substr(hash + 1), h))
        return false;
    handle = static_cast<uint32_t>(h);
    return true;
}

Command ParseCommand(const std::string& text)
{
    Command c;
    std::string rest;
    if (text == "continue") {
        c.kind = CommandKind::Continue;
    } else if (text == "step") {
        c.kind = CommandKind::StepInto;
    } else if (text == "next") {
        c.kind = CommandKind::StepOver;
    } else if (text == "finish") {
        c.kind = CommandKind::StepOut;
    } else if (text == "backtrace") {
        c.kind = CommandKind::Backtrace;
    } else if (text == "scope 0") {
        c.kind = CommandKind::Scope;
    } else if (StartsWith(text, "frame ", rest)) {
        if (ReadNumber(rest, c.number))
            c.kind = CommandKind::SelectFrame;
    } else if (StartsWith(text, "b ", rest)) {
        // The URL may hold "|" itself: the last two split.
        const size_t second = rest.rfind('|');
        const size_t first = second == std::string::npos || second == 0 ? std::string::npos : rest.rfind('|', second - 1);
        if (first != std::string::npos && first > 0 && ReadNumber(rest.substr(first + 1, second - first - 1), c.line) &&
            ReadNumber(rest.substr(second + 1), c.column) && c.line > 0 && c.column > 0) {
            c.url = rest.substr(0, first);
            c.kind = CommandKind::SetBreakpoint;
        }
    } else if (StartsWith(text, "d ", rest)) {
        if (ReadNumber(rest, c.number))
            c.kind = CommandKind::ClearBreakpoint;
    } else if (StartsWith(text, "dis ", rest)) {
        if (ReadNumber(rest, c.number))
            c.kind = CommandKind::DisableBreakpoint;
    } else if (StartsWith(text, "en ", rest)) {
        if (ReadNumber(rest, c.number))
            c.kind = CommandKind::EnableBreakpoint;
    } else {
        static const char* const kKinds[] = {"variable2", "variable", "watch2", "watch"};
        for (const char* kind : kKinds) {
            // The kind must be followed by "set " and some text. "variable2set x" is not taken for
            // "variable", as "2set x" is left after that head.
            if (StartsWith(text, kind, rest) && rest.compare(0, 4, "set ") == 0 && rest.size() > 4) {
                c.kind = CommandKind::Request;
                c.requestKind = kind;
                c.target = rest.substr(4);
                // target keeps the text in both cases; a name such as "o1" has no hash and stays
                // an expression.
                c.isHandle = ParseHandle(c.target, c.handle);
                break;
            }
        }
    }
    // A known command with bad arguments, such as "frame x" or "b a.js|0|1", still has the kind
    // Unknown here, and the session answers it with an error.
    return c;
}

} // namespace lumdebugctl
