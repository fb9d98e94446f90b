// The form-error texts of the text view (FormErrorLine.h).
#include "lumide/views/text/FormErrorLine.h"

#include <climits>

namespace lumide::views {

namespace {

// Line breaks are cut only from the end, blanks and tabs from both. The result is a view into the
// caller's text and lives no longer than it.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

ParserMessage SplitParserMessage(std::string_view message)
{
    constexpr std::string_view kMarker = " [on line";
    const size_t at = message.find(kMarker);
    if (at == std::string_view::npos)
        return {std::string(message), 0};
    // The parser ends its own text with a line feed.
    ParserMessage result{std::string(Trim(message.substr(0, at))), 0};
    std::string_view number = message.substr(at + kMarker.size());
    if (const size_t close = number.find(']'); close != std::string_view::npos)
        number = number.substr(0, close);
    number = Trim(number);
    long long line = 0;
    for (char c : number) {
        if (c < '0' || c > '9')
            return result;
        line = line * 10 + (c - '0');
        if (line > INT_MAX)
            return result;
    }
    result.line = int(line);
    return result;
}

FormErrorPlace FormErrorPlaceOf(int code, std::string_view path)
{
    const std::string file(path);
    constexpr const char* kNoXml = "This version does not support XML format.";
    // Codes 0 and 1 give a place without a message, 2 to 4 both, and any other code, -1 included,
    // neither.
    switch (code) {
    case 0: return {u"<TypeDefinition", {}};
    case 1: return {u"<Form", {}};
    case 2: return {u"<FDL", std::string(kNoXml) + " <Layouts> tag is used by version 1.4 or later : " + file};
    case 3:
        return {u"<FDL", std::string(kNoXml) + " <Layout> tag must be a child node of the <Layouts> tag : " + file};
    case 4: return {u"<FDL", "This version of the file can not be used : \"" + file + "\""};
    default: return {};
    }
}

}  // namespace lumide::views
