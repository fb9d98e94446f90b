// Path texts rewritten without asking the file system.
#include "lumv8base/io/Cy_Dir.h"

#include <vector>

namespace lumrt {

namespace {

bool IsSeparator(char16_t c)
{
    return c == u'/' || c == u'\\';
}

bool IsLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

}  // namespace

Cy_XString Cy_Path::GetPurePath(const Cy_XString& path)
{
    const char16_t* text = path.GetString();
    for (int32_t i = path.GetLength() - 1; i >= 0; --i) {
        if (IsSeparator(text[i]))
            return path.Left(i + 1);
    }
    return Cy_XString();
}

Cy_XString Cy_Path::NormalizePath(const Cy_XString& path)
{
    const char16_t* text = path.GetString();
    const int32_t length = path.GetLength();
    char16_t separator = u'\\';
    for (int32_t i = 0; i < length; ++i) {
        if (IsSeparator(text[i])) {
            separator = text[i];
            break;
        }
    }
    // The start that ".." never climbs above: "X:", then a separator, or
    // two separators and a server name.
    Cy_XString out;
    int32_t i = 0;
    if (length >= 2 && IsLetter(text[0]) && text[1] == u':') {
        out.Set(text, 2);
        i = 2;
    }
    bool rooted = false;
    if (i < length && IsSeparator(text[i])) {
        rooted = true;
        if (i == 0 && length >= 2 && IsSeparator(text[1])) {
            int32_t end = 2;
            while (end < length && !IsSeparator(text[end]))
                ++end;
            out.ConcatInPlace(&separator, 1);
            out.ConcatInPlace(&separator, 1);
            out.ConcatInPlace(text + 2, end - 2);
            i = end;
        }
    }
    std::vector<std::pair<int32_t, int32_t>> segments;
    int32_t ups = 0;
    while (i < length) {
        while (i < length && IsSeparator(text[i]))
            ++i;
        int32_t start = i;
        while (i < length && !IsSeparator(text[i]))
            ++i;
        int32_t size = i - start;
        if (size == 0 || (size == 1 && text[start] == u'.'))
            continue;
        if (size == 2 && text[start] == u'.' && text[start + 1] == u'.') {
            if (!segments.empty())
                segments.pop_back();
            else if (!rooted)
                ++ups;
            continue;
        }
        segments.emplace_back(start, size);
    }
    bool trailing = length > 0 && IsSeparator(text[length - 1]) && !segments.empty();
    bool first = true;
    auto add = [&](const char16_t* part, int32_t size) {
        if (!first || rooted)
            out.ConcatInPlace(&separator, 1);
        out.ConcatInPlace(part, size);
        first = false;
    };
    for (int32_t up = 0; up < ups; ++up)
        add(u"..", 2);
    for (const auto& [start, size] : segments)
        add(text + start, size);
    if (first && rooted)
        out.ConcatInPlace(&separator, 1);
    else if (trailing)
        out.ConcatInPlace(&separator, 1);
    return out;
}

}  // namespace lumrt
