// Reading the debugger's text replies: their class by the text they begin
// with, stop locations, breakpoint acknowledgements, named-value lists and
// call stacks. Window-free and thread-free, so the reader thread, the panes
// and the fuzz target share it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumide::debugger {

// A breakpoint the runtime acknowledged, or a stop location.
struct ST_BREAKPOINT {
    std::string id;
    std::string file; // script URL as the runtime reports it
    int line = -1;    // source line
    int column = 1;
    int hitCount = 0;
    int enabled = 1;

    void Reset() { *this = ST_BREAKPOINT(); }
};

// Reply classes, compared at position 0 in this order.
enum ReplyClass {
    kReplyNone = -1,
    kReplyBreak = 0,             // "[break]"
    kReplyBreakpointHit = 1,     // "breakpoint #"
    kReplyBreakpointList = 2,    // "[breakpoints]"
    kReplySetBreakpoint = 3,     // "set breakpoint #"
    kReplyClearedBreakpoint = 4, // "cleared breakpoint #"
    kReplyChangedBreakpoint = 5, // "successfully changed breakpoint"
    kReplyLocals = 6,            // "#00 Local"
    kReplyObjectProperty = 7,    // "[object property]"
    kReplyObjectValue = 8,       // "[object value]"
    kReplyUndefined = 9,         // "[undefined]"
    kReplyCallStack = 10,        // "[call stack]"
    kReplyActiveCallStack = 11,  // "[active call stack]"
};

int ClassifyReply(const std::string& reply);
// The text after the reply's first line feed ("" when it has none).
std::string ReplyBody(const std::string& reply);

// "<url>,<line>" of a stop (the reported line, not yet mapped).
ST_BREAKPOINT ParseStopLocation(const std::string& body);
// "<id>,<url>,<line>" after "set breakpoint #".
ST_BREAKPOINT ParseAcknowledgement(const std::string& text);

// An ordered list of named values; a name that comes again replaces the
// earlier value in its place.
class NamedValueList {
public:
    struct Entry {
        std::string name;
        std::string value;
    };
    void Set(std::string_view name, std::string_view value);
    const std::vector<Entry>& Entries() const { return m_entries; }
    size_t Count() const { return m_entries.size(); }
    // The value of a name, or null.
    const std::string* Find(const std::string& name) const;

private:
    std::vector<Entry> m_entries;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> m_index;
};

// A named-value body: "name,value" lines; lines beginning "_" skipped; a
// list holding "_idArray" and "_idxMap" read again from "length" with its
// index lines skipped; objects ("[object]:o<count>#<h>", "<no type>:...")
// as "[object]_request:<key>" when their count is positive, else dropped.
NamedValueList ParseNamedValues(const std::string& text);

// One frame of a "[call stack]" body, as the runtime gave it.
struct CallStackFrame {
    std::string function; // "registerScript." cut off the front
    std::string url;
    int line = 0;         // 0-based, as reported
    std::string source;
};
// Frames in reply order; a frame not closed by "[frame end]" is dropped.
std::vector<CallStackFrame> ParseCallStack(const std::string& body);

} // namespace lumide::debugger
