// The debugger's text replies (DebugReplyParse.h).
#include "lumide/debugger/core/DebugReplyParse.h"

#include <cstdlib>

namespace lumide::debugger {
namespace {

// Turns the runtime's text replies into plain values. ClassifyReply tells the kind of a reply by
// its head, ReplyBody cuts off the first line, and the parsers read what is left into breakpoints,
// named values or call-stack frames. The functions keep no state between calls and report no
// errors: a missing field leaves the default of its struct, and text without digits reads as 0.
bool Begins(std::string_view text, std::string_view head)
{
    // substr clamps to the text's length, so a text shorter than the head compares unequal instead
    // of failing.
    return text.substr(0, head.size()) == head;
}

// A decimal number at the start of text (optional sign), 0 without digits.
long long LeadingNumber(std::string_view text)
{
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Once the value reaches 10^12 further digits are passed over, which keeps the
        // multiplication from overflowing: "12345678901234" gives 1234567890123.
        if (value < 1000000000000LL)
            value = value * 10 + (text[at] - '0');
    }
    return negative ? -value : value;
}

// Returns at least one piece, so callers may read element 0 unchecked: "" gives one empty piece,
// and "a,,b" gives "a", "" and "b".
std::vector<std::string> SplitAt(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return pieces;
        start = end + 1;
    }
}

// One "name,value" line into the list, unless it is skipped.
void AddNamedLine(NamedValueList& list, std::string_view line)
{
    if (line.empty() || line[0] == '_')
        return;
    // Only the first comma separates, so "a,1,2" is the name "a" with the value "1,2"; a line
    // without a comma is a name with an empty value.
    const size_t comma = line.find(',');
    const std::string_view name = line.substr(0, comma);
    const std::string_view value = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    // For "[object]:o3#12" the key is "o3#12" and the digits between its first character and the
    // last '#' give the count 3. A key such as "o0#5", or no key at all, counts 0 and the line is
    // dropped.
    if (Begins(value, "<no type>") || Begins(value, "[object]")) {
        const size_t colon = value.find(':');
        const std::string_view key = colon == std::string_view::npos ? std::string_view() : value.substr(colon + 1);
        const size_t hash = key.rfind('#');
        const long long count =
            key.size() > 1 ? LeadingNumber(key.substr(1, hash == std::string_view::npos ? std::string_view::npos : hash - 1))
                           : 0;
        if (count <= 0)
            return;
        // DebugRequestChain::RequestNext recognises this prefix and sends what follows its colon,
        // so both files must keep the same text.
        list.Set(name, "[object]_request:" + std::string(key));
        return;
    }
    list.Set(name, value);
}

} // namespace

int ClassifyReply(const std::string& reply)
{
    // The position in this table is the returned class, so the order must match ReplyClass: "set
    // breakpoint #" stands at 3, kReplySetBreakpoint. No head is the beginning of another, so at
    // most one can match.
    static const char* const kHeads[] = {"[break]",
                                         "breakpoint #",
                                         "[breakpoints]",
                                         "set breakpoint #",
                                         "cleared breakpoint #",
                                         "successfully changed breakpoint",
                                         "#00 Local",
                                         "[object property]",
                                         "[object value]",
                                         "[undefined]",
                                         "[call stack]",
                                         "[active call stack]"};
    for (int i = 0; i < static_cast<int>(std::size(kHeads)); ++i) {
        if (Begins(reply, kHeads[i]))
            return i;
    }
    return kReplyNone;
}

std::string ReplyBody(const std::string& reply)
{
    const size_t feed = reply.find('\n');
    return feed == std::string::npos ? std::string() : reply.substr(feed + 1);
}

// Without a second field the line stays -1, while a second field without digits gives 0. Text
// after the digits, such as a line feed, is ignored.
ST_BREAKPOINT ParseStopLocation(const std::string& body)
{
    ST_BREAKPOINT location;
    const std::vector<std::string> fields = SplitAt(body, ',');
    location.file = fields[0];
    if (fields.size() > 1)
        location.line = static_cast<int>(LeadingNumber(fields[1]));
    return location;
}

ST_BREAKPOINT ParseAcknowledgement(const std::string& text)
{
    ST_BREAKPOINT breakpoint;
    const std::vector<std::string> fields = SplitAt(text, ',');
    breakpoint.id = fields[0];
    if (fields.size() > 1)
        breakpoint.file = fields[1];
    if (fields.size() > 2)
        breakpoint.line = static_cast<int>(LeadingNumber(fields[2]));
    return breakpoint;
}

// m_index maps a name to its position in m_entries. Entries are not removed or reordered, so a
// stored position stays right.
void NamedValueList::Set(std::string_view name, std::string_view value)
{
    auto found = m_index.find(name);
    if (found != m_index.end()) {
        m_entries[found->second].value.assign(value);
        return;
    }
    m_index.emplace(std::string(name), m_entries.size());
    m_entries.push_back({std::string(name), std::string(value)});
}

// The pointer leads into m_entries and may dangle after a later Set adds a name, because the
// vector can move its entries.
const std::string* NamedValueList::Find(const std::string& name) const
{
    auto found = m_index.find(name);
    return found == m_index.end() ? nullptr : &m_entries[found->second].value;
}

NamedValueList ParseNamedValues(const std::string& whole)
{
    const std::string_view text(whole);
    NamedValueList list;
    bool idArray = false, idxMap = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The two markers may come on different lines and in either order, so each is remembered
        // until both have been seen.
        idArray = idArray || Begins(line, "_idArray");
        idxMap = idxMap || Begins(line, "_idxMap");
        if (idArray && idxMap) {
            // A collection: its members by name after "length", its
            // indexes skipped.
            const size_t length = text.find("length");
            // Without a "length" the entries gathered so far are the result.
            if (length == std::string_view::npos)
                break;
            // Reading resumes after the "length" line. With "a,1", "_idArray,1", "_idxMap,1",
            // "length,2", "0,x", "b,5" the list becomes a=1 and b=5: a was added before the
            // markers were complete, and 0 is an index.
            size_t at = text.find('\n', length);
            while (at != std::string_view::npos && at + 1 < text.size()) {
                const size_t next = text.find('\n', at + 1);
                const std::string_view member =
                    text.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
                if (!member.empty() && !(member[0] >= '0' && member[0] <= '9'))
                    AddNamedLine(list, member);
                at = next;
            }
            break;
        }
        AddNamedLine(list, line);
    }
    return list;
}

std::vector<CallStackFrame> ParseCallStack(const std::string& body)
{
    static const std::string kMarker = "[frame end]";
    std::vector<CallStackFrame> frames;
    size_t start = 0;
    for (;;) {
        const size_t marker = body.find(kMarker, start);
        if (marker == std::string::npos)
            break;
        const std::string frame = body.substr(start, marker - start);
        // Also steps over the one character after the marker, so that the next frame's function
        // name does not begin with a line feed.
        start = marker + kMarker.size() + 1;
        const size_t feed = frame.find('\n');
        // The first line is "function|url|line" and the rest is source:
        // "registerScript.onClick|main.js|11" gives onClick, main.js and 11.
        const std::vector<std::string> head = SplitAt(frame.substr(0, feed), '|');
        CallStackFrame row;
        row.function = head[0];
        if (Begins(row.function, "registerScript."))
            row.function = row.function.substr(row.function.find('.') + 1);
        if (head.size() > 1)
            row.url = head[1];
        if (head.size() > 2)
            row.line = static_cast<int>(LeadingNumber(head[2]));
        row.source = feed == std::string::npos ? std::string() : frame.substr(feed + 1);
        frames.push_back(std::move(row));
        if (start >= body.size())
            break;
    }
    return frames;
}

} // namespace lumide::debugger
