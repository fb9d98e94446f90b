// The texts of the replies the IDE reads. Values reach the IDE as
// "name,value" lines, so a name or value can never forge a line of its own:
//   line feed (in a name or a value)   written "\n" (backslash, n)
//   comma (in a name)                  written "%2C"
// A value that stands for an object is "[object]:o<count>#<h>" (count its
// own properties, h its index in the pause's handle table); a function is
// "[function <name>]".
#pragma once

#include <cstddef>
#include <string>

namespace lumdebugctl {

constexpr size_t kMaxFrameSource = 64 * 1024;
constexpr size_t kMaxReply = 1024 * 1024;
constexpr const char* kFrameEnd = "[frame end]";

std::string EscapeName(const std::string& name);
std::string EscapeValue(const std::string& value);
// One "name,value" line with its line feed.
std::string NamedValueLine(const std::string& name, const std::string& value);
std::string ObjectValue(size_t count, size_t handle);
// "[function <name>]" from the function's source text as the debugger protocol
// describes it ("function add(a, b) {...}" gives "add").
std::string FunctionValue(const std::string& description);

// The part of a script's source between two 0-based positions (the whole
// start line when end is before start), at most kMaxFrameSource bytes and
// cut before any "[frame end]" so that it cannot end a frame early.
std::string FrameSource(const std::string& source, int startLine, int startColumn, int endLine, int endColumn);

// A reply cut to kMaxReply bytes at its last whole line.
std::string CapReply(std::string text);

// The text of a stop: "breakpoint #<n>" (n > 0) or "[break]", then a line
// feed and "<url>,<line>" with the 1-based line.
std::string StopText(int breakpointNumber, const std::string& url, int zeroBasedLine);

} // namespace lumdebugctl
