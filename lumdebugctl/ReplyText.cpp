// Reply texts (ReplyText.h).
#include "lumdebugctl/ReplyText.h"

#include <algorithm>

namespace lumdebugctl {
namespace {

void AppendLineFeedEscaped(std::string& out, char c)
{
    if (c == '\n')
        out += "\\n";
    else
        out += c;
}

} // namespace

// Only the name needs its commas escaped, because a reader splits a line at the first comma. The
// name "a,b" becomes "a%2Cb", while the value "x,y" keeps its comma.
std::string EscapeName(const std::string& name)
{
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == ',')
            out += "%2C";
        else
            AppendLineFeedEscaped(out, c);
    }
    return out;
}

std::string EscapeValue(const std::string& value)
{
    std::string out;
    out.reserve(value.size());
    for (char c : value)
        AppendLineFeedEscaped(out, c);
    return out;
}

std::string NamedValueLine(const std::string& name, const std::string& value)
{
    return EscapeName(name) + "," + EscapeValue(value) + "\n";
}

// ObjectValue(2, 0) gives "[object]:o2#0"; the part after the colon is what "variableset o2#0"
// sends back.
std::string ObjectValue(size_t count, size_t handle)
{
    return "[object]:o" + std::to_string(count) + "#" + std::to_string(handle);
}

std::string FunctionValue(const std::string& description)
{
    std::string name;
    // For "async function* gen(a)" the search starts at 6, finds "function", skips "* " and
    // collects "gen" up to the parenthesis.
    size_t at = description.compare(0, 6, "async ") == 0 ? 6 : 0;
    // A space or star must follow the word, so an arrow function or a class gives "[function ]"
    // with an empty name.
    if (description.compare(at, 8, "function") == 0 && at + 8 < description.size() &&
        (description[at + 8] == ' ' || description[at + 8] == '*')) {
        at += 8;
        while (at < description.size() && (description[at] == '*' || description[at] == ' '))
            ++at;
        while (at < description.size()) {
            const char c = description[at++];
            // Bytes from 0x80 up count as name characters, which keeps UTF-8 names whole; without
            // the cast they would be negative where char is signed.
            if (!(c == '_' || c == '$' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                  static_cast<unsigned char>(c) >= 0x80))
                break;
            name += c;
        }
    }
    return "[function " + name + "]";
}

std::string FrameSource(const std::string& source, int startLine, int startColumn, int endLine, int endColumn)
{
    // Offsets of the 0-based line starts, found as far as needed.
    auto lineStart = [&source](int line) -> size_t {
        size_t at = 0;
        for (int i = 0; i < line && at != std::string::npos; ++i) {
            at = source.find('\n', at);
            if (at != std::string::npos)
                ++at;
        }
        // A line past the end maps to the source's size, which substr still accepts as a start.
        return at == std::string::npos ? source.size() : at;
    };
    if (startLine < 0)
        return std::string();
    const size_t lineBegin = lineStart(startLine);
    size_t begin = lineBegin, end;
    if (endLine < startLine || (endLine == startLine && endColumn < startColumn)) {
        end = source.find('\n', lineBegin);
        if (end == std::string::npos)
            end = source.size();
    } else {
        begin = std::min(source.size(), lineBegin + static_cast<size_t>(std::max(0, startColumn)));
        end = std::min(source.size(), lineStart(endLine) + static_cast<size_t>(std::max(0, endColumn)));
        // A start column can reach past the end position; without this, end - begin would wrap
        // round to a huge size_t.
        if (end < begin)
            end = begin;
    }
    std::string text = source.substr(begin, std::min(end - begin, kMaxFrameSource));
    const size_t marker = text.find(kFrameEnd);
    if (marker != std::string::npos)
        text.resize(marker);
    return text;
}

std::string CapReply(std::string text)
{
    if (text.size() <= kMaxReply)
        return text;
    // Searching from kMaxReply - 1 keeps the line feed itself within the limit. A text with no
    // line feed there is cut at exactly kMaxReply bytes.
    const size_t lastLine = text.rfind('\n', kMaxReply - 1);
    text.resize(lastLine == std::string::npos ? kMaxReply : lastLine + 1);
    return text;
}

std::string StopText(int breakpointNumber, const std::string& url, int zeroBasedLine)
{
    // StopText(0, url, 7) gives "[break]", a line feed and the url with ",8".
    std::string head = breakpointNumber > 0 ? "breakpoint #" + std::to_string(breakpointNumber) : std::string("[break]");
    return head + "\n" + url + "," + std::to_string(zeroBasedLine + 1);
}

} // namespace lumdebugctl
