// The rename patterns and the case-blind search over a line's bytes.
#include "lumide/rename/model/RenamePatterns.h"

#include <cstring>

namespace lumide::rename {

namespace {

// Builds the id's search texts and finds them in a line by comparing bytes with ASCII letters
// folded. Bytes outside A to Z are compared unchanged, so non-ASCII UTF-8 letters match only in
// the same case. FindNoCase does the plain search, and FindOccurrence repeats it, dropping prefix
// hits that continue a longer name. Nothing here keeps state between calls.
char LowerAscii(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte;
}

bool IsAsciiLetter(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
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
    // tagForm is ignored for a prefix rename, so -1 may be passed there.
    if (kind == kPrefixRename)
        return patterns.prefix;
    return tagForm == kClosingTag ? patterns.closing : patterns.opening;
}

size_t FindNoCase(std::string_view text, std::string_view needle, size_t from)
{
    // from is compared with the size before the subtraction, which would otherwise wrap around;
    // this also keeps last below from underflowing.
    if (needle.empty() || from > text.size() || needle.size() > text.size() - from)
        return std::string_view::npos;
    const auto matchesAt = [&](size_t at) {
        for (size_t i = 0; i < needle.size(); ++i)
            if (LowerAscii(text[at + i]) != LowerAscii(needle[i]))
                return false;
        return true;
    };
    // A byte that is no letter matches only itself: candidates are found
    // by memchr on the first such byte of the needle (every pattern and
    // marker has one), then checked whole.
    size_t anchor = 0;
    while (anchor < needle.size() && IsAsciiLetter(needle[anchor]))
        ++anchor;
    const size_t last = text.size() - needle.size();
    // A needle of letters alone, such as the extension "xml", has no anchor and is tried at every
    // position.
    if (anchor == needle.size()) {
        for (size_t at = from; at <= last; ++at)
            if (matchesAt(at))
                return at;
        return std::string_view::npos;
    }
    for (size_t at = from; at <= last;) {
        // The length covers just the anchor's places for starts at to last. With 10 bytes of text,
        // needle "B::" and at 0, the anchor is 1, last is 7, and offsets 1 to 8 are searched, so
        // matchesAt cannot read past the text.
        const void* hit = std::memchr(text.data() + at + anchor, needle[anchor], last - at + 1);
        if (hit == nullptr)
            break;
        const size_t start = size_t(static_cast<const char*>(hit) - text.data()) - anchor;
        if (matchesAt(start))
            return start;
        at = start + 1;
    }
    return std::string_view::npos;
}

bool IsPrefixByte(char byte)
{
    return IsAsciiLetter(byte) || (byte >= '0' && byte <= '9') || byte == '_';
}

size_t FindOccurrence(std::string_view text, std::string_view pattern, int kind, size_t from)
{
    for (size_t at = FindNoCase(text, pattern, from); at != std::string_view::npos;
         at = FindNoCase(text, pattern, at + 1)) {
        // at == 0 must be tested before text[at - 1] is read. The byte before from is looked at
        // too, so a search resumed in mid-line still sees the real neighbour.
        if (kind != kPrefixRename || at == 0 || !IsPrefixByte(text[at - 1]))
            return at;
    }
    return std::string_view::npos;
}

} // namespace lumide::rename
