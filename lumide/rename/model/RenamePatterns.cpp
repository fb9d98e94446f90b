// The rename patterns and the case-blind search over a line's bytes.
#include "lumide/rename/model/RenamePatterns.h"

namespace lumide::rename {

namespace {

char LowerAscii(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte;
}

} // namespace

RenamePatterns MakeRenamePatterns(const Cy_XString& id)
{
    RenamePatterns patterns;
    patterns.prefix = id;
    patterns.prefix += "::";
    patterns.opening = "<";
    patterns.opening += id;
    patterns.opening += " ";
    patterns.closing = "</";
    patterns.closing += id;
    patterns.closing += ">";
    return patterns;
}

Cy_XString RenamePatternOf(int kind, int tagForm, const Cy_XString& id)
{
    RenamePatterns patterns = MakeRenamePatterns(id);
    if (kind == kPrefixRename)
        return patterns.prefix;
    return tagForm == kClosingTag ? patterns.closing : patterns.opening;
}

size_t FindNoCase(std::string_view text, std::string_view needle, size_t from)
{
    if (needle.empty() || from > text.size() || needle.size() > text.size() - from)
        return std::string_view::npos;
    const char first = LowerAscii(needle[0]);
    const size_t last = text.size() - needle.size();
    for (size_t at = from; at <= last; ++at) {
        if (LowerAscii(text[at]) != first)
            continue;
        size_t i = 1;
        while (i < needle.size() && LowerAscii(text[at + i]) == LowerAscii(needle[i]))
            ++i;
        if (i == needle.size())
            return at;
    }
    return std::string_view::npos;
}

bool IsPrefixByte(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '_';
}

size_t FindOccurrence(std::string_view text, std::string_view pattern, int kind, size_t from)
{
    for (size_t at = FindNoCase(text, pattern, from); at != std::string_view::npos;
         at = FindNoCase(text, pattern, at + 1)) {
        if (kind != kPrefixRename || at == 0 || !IsPrefixByte(text[at - 1]))
            return at;
    }
    return std::string_view::npos;
}

} // namespace lumide::rename
