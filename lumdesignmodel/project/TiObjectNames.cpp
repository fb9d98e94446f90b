// Dotted property names and whole-identifier replacement.
#include "project/TiObjectNames_p.h"

#include <string>

namespace {

// Bytes from 0x80 up count as identifier characters, so a name that touches a UTF-8 letter outside
// ASCII is part of a longer word and is not replaced.
bool IsIdentifierChar(unsigned char c)
{
    return c == '_' || c == '$' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           c >= 0x80;
}

} // namespace

std::vector<Cy_XString> TiSplitPropName(const char* name)
{
    std::vector<Cy_XString> parts;
    if (!name || !*name)
        return parts;
    std::string part;
    for (const char* at = name; *at; ++at) {
        // "a\.b.c" gives "a.b" and "c"; a backslash before another character stays in the part.
        if (*at == '\\' && at[1] == '.') {
            part += '.';
            ++at;
        } else if (*at == '.') {
            if (part.empty())
                return {};
            parts.emplace_back(part.c_str());
            part.clear();
        } else
            part += *at;
    }
    if (part.empty())
        return {};
    parts.emplace_back(part.c_str());
    return parts;
}

int TiReplaceIdentifier(Cy_XString& text, const Cy_XString& from, const Cy_XString& to)
{
    const std::string source = text.GetString(), old = from.GetString();
    if (old.empty())
        return 0;
    std::string out;
    int count = 0;
    size_t at = 0;
    while (true) {
        size_t found = source.find(old, at);
        if (found == std::string::npos)
            break;
        size_t end = found + old.size();
        // With from "Div0", the text "Div0.x + Div01" has one whole match: the second is followed
        // by "1" and is copied back as it was.
        bool whole = (found == 0 || !IsIdentifierChar(source[found - 1])) &&
                     (end >= source.size() || !IsIdentifierChar(source[end]));
        out.append(source, at, found - at);
        if (whole) {
            out += to.GetString();
            ++count;
        } else
            out += old;
        // The search runs on in the source, not in the output, so replacing "a" by "a.a" ends and
        // inserted text is not searched again.
        at = end;
    }
    out.append(source, at, std::string::npos);
    if (count)
        text = out.c_str();
    return count;
}
