// Log texts of page values.
#include "PageValue.h"

#include <cstdio>

namespace lumrt::lumpage {

namespace {

// Escapes quotes, backslashes and line ends so that a string stays on one log line and its end can
// be seen.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string PageValue::LogText() const
{
    switch (kind) {
    case Kind::Void: return "void";
    case Kind::Null: return "null";
    case Kind::Bool: return boolValue ? "true" : "false";
    case Kind::Int: return std::to_string(intValue);
    case Kind::Double: {
        // Seventeen significant digits let the exact double be read back. The longest text, 7
        // characters of prefix and 24 of number, fits in the buffer. The prefix keeps 1.0, logged
        // as "double 1", apart from the integer 1.
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "double %.17g", doubleValue);
        return buffer;
    }
    case Kind::String: return Quoted(text);
    case Kind::Object: return "object " + text;
    }
    return "void";
}

// An empty list gives "()", and 1 with "a" gives (1, "a").
std::string LogArguments(const std::vector<PageValue>& values)
{
    std::string out = "(";
    for (size_t i = 0; i < values.size(); ++i)
        out += (i ? ", " : "") + values[i].LogText();
    return out + ")";
}

}  // namespace lumrt::lumpage
