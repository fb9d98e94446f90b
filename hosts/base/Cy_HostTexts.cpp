// The base's pure text work: the bootstrap address resolved against the
// page's address, and the page's cookies turned into global values.
//
// A bootstrap text is absolute when it is empty, starts with a slash or a
// backslash, or holds ":/" or ":\" after its first character; anything
// else is relative to the page's folder. An absolute text is normalised:
// a rooted path takes the page's scheme and host (a file page, or a page
// with no scheme, makes it a file URL), a drive path becomes a file URL,
// and the part after "://" is split at every slash and backslash, "."
// dropped, ".." climbing, and joined with "/". A text that cannot be
// normalised (no "://", or ".." past the first segment) is kept as it was.
#include "hosts/base/Cy_KestrelixPluginBase.h"

#include <string>
#include <vector>

namespace lumrt {

namespace {

using Text = std::u16string;

bool IsSeparator(char16_t c)
{
    return c == u'/' || c == u'\\';
}

bool Contains(const Text& text, const char16_t* part)
{
    return text.find(part) != Text::npos;
}

Text Units(const Cy_XString& text)
{
    return Text(text.GetString(), static_cast<size_t>(text.GetLength()));
}

Cy_XString Xs(const Text& text)
{
    return Cy_XString(text.c_str(), static_cast<int32_t>(text.size()));
}

bool IsAbsolute(const Text& text)
{
    if (text.empty() || IsSeparator(text[0]))
        return true;
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == u':' && IsSeparator(text[i + 1]))
            return true;
    return false;
}

// A rooted or drive path given the page's scheme and host, or a file URL.
Text WithPrefix(const Text& page, const Text& path)
{
    if (Contains(path, u"://"))
        return path;
    if (!IsSeparator(path[0]))
        return u"file://" + path;
    if (!Contains(page, u"://") || Contains(page, u"file://"))
        return u"file://" + path;
    if (!Contains(page, u"http://") && !Contains(page, u"https://"))
        return path;
    const size_t marker = page.find(u"://");
    Text scheme = page.substr(0, marker);
    if (scheme.find_first_of(u"/:?{}()[]") != Text::npos)
        scheme.clear();
    const size_t hostStart = marker + 3;
    const size_t hostEnd = page.find(u'/', hostStart);
    Text prefix = scheme + u"://" + page.substr(hostStart, hostEnd == Text::npos ? Text::npos : hostEnd - hostStart);
    if (prefix.back() == u'/')
        prefix.pop_back();
    return prefix + path;
}

// The URL with its path segments resolved; false when it has no "://" or
// a ".." finds no segment to remove.
bool Canonicalise(const Text& url, Text& out)
{
    const size_t marker = url.find(u"://");
    if (marker == Text::npos)
        return false;
    std::vector<Text> kept;
    size_t start = marker + 3;
    while (start < url.size()) {
        size_t end = start;
        while (end < url.size() && !IsSeparator(url[end]))
            ++end;
        Text segment = url.substr(start, end - start);
        if (segment == u"..") {
            if (kept.empty())
                return false;
            kept.pop_back();
        } else if (segment != u".") {
            kept.push_back(std::move(segment));
        }
        start = end + 1;
    }
    out = url.substr(0, marker + 3);
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0)
            out += u'/';
        out += kept[i];
    }
    return true;
}

Text Normalised(const Text& page, const Text& absolute)
{
    if (absolute.empty())
        return absolute;
    Text out;
    return Canonicalise(WithPrefix(page, absolute), out) ? out : absolute;
}

}  // namespace

Cy_XString Cy_KestrelixPluginBase::ResolveAgainstPage(const Cy_XString& pageText, const Cy_XString& given)
{
    Cy_XString trimmed = given;
    trimmed.Trim();
    const Text page = Units(pageText);
    const Text text = Units(trimmed);
    if (IsAbsolute(text))
        return Xs(Normalised(page, text));
    const size_t separator = page.find_last_of(u"/\\");
    const Text folder = separator == Text::npos || separator == 0 ? Text() : page.substr(0, separator + 1);
    const Text joined = folder + text;
    return Xs(IsAbsolute(joined) ? Normalised(page, joined) : joined);
}

void Cy_KestrelixPluginBase::AppendCookiesToGlobalValue(const Cy_XString& cookies, Cy_XString& globalValue)
{
    if (cookies.IsEmpty())
        return;
    Text out = Units(globalValue);
    if (!out.empty() && out.back() != u' ')
        out += u' ';
    const Text all = Units(cookies);
    size_t start = 0;
    while (true) {
        const size_t end = all.find(u';', start);
        const bool last = end == Text::npos;
        const Text item = all.substr(start, last ? Text::npos : end - start);
        const size_t equals = item.find(u'=');
        if (equals != Text::npos && equals > 0) {
            Cy_XString name = Xs(item.substr(0, equals));
            name.Trim();
            out += Units(name);
            out += u":s=";
            out += item.substr(equals + 1);
            if (!last)
                out += u' ';
        }
        if (last)
            break;
        start = end + 1;
    }
    globalValue = Xs(out);
}

}  // namespace lumrt
