// The URL helpers: full-address test, folder cut, "./" removal and the
// normalisation that ends TransAbsUrl. They hold no state and take no lock.
#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"

#include "lumbase/object/Cy_Object.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string_view View(const Cy_XString& text)
{
    return text.GetString() ? std::string_view(text.GetString(), size_t(text.GetLength())) : std::string_view();
}

Cy_XString Make(std::string_view text)
{
    return Cy_XString(text.data(), int(text.size()));
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

int IsFullUrl(const Cy_XString& url)
{
    const std::string_view text = View(url);
    if (!text.empty() && IsSeparator(text.front()))
        return 1;
    if (text.find("::") != std::string_view::npos)
        return 0;
    return text.find(":/") != std::string_view::npos || text.find(":\\") != std::string_view::npos ? 1 : 0;
}

int FindLastUrlIndicator(const Cy_XString& url)
{
    const std::string_view text = View(url);
    const std::string_view head = text.substr(0, text.find('?'));
    const size_t at = head.find_last_of("/\\");
    return at == std::string_view::npos ? -1 : int(at);
}

Cy_XString SeparateUrl(const Cy_XString& url)
{
    const int at = FindLastUrlIndicator(url);
    return at < 0 ? Cy_XString() : Make(View(url).substr(0, size_t(at) + 1));
}

int IsURL(const Cy_XString& text)
{
    return View(text).find(':') != std::string_view::npos ? 1 : 0;
}

int IsSameURL(const Cy_Object*, const Cy_XString& url1, const Cy_XString& url2)
{
    const std::string_view a = View(url1);
    const std::string_view b = View(url2);
    if (a.size() != b.size())
        return 0;
    for (size_t k = 0; k < a.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k])))
            return 0;
    return 1;
}

void TrimSelfDir(Cy_XString& path, int start)
{
    std::string text(View(path));
    size_t at = start < 0 ? 0 : size_t(start);
    bool changed = false;
    while (at < text.size()) {
        at = text.find("./", at);
        if (at == std::string::npos)
            break;
        if (at > 0 && text[at - 1] == '.') {
            at += 2;  // the tail of "../" climbs a folder: it stays
            continue;
        }
        text.erase(at, 2);
        changed = true;
    }
    if (changed)
        path = Make(text);
}

Cy_XString Cy_UrlHlp::NormalizeAbsUrl(const Cy_XString& url)
{
    const std::string_view text = View(url);
    const size_t mark = text.find("://");
    if (mark == std::string_view::npos)
        return Cy_XString();
    const std::string_view scheme = text.substr(0, mark + 3);
    std::string_view rest = text.substr(mark + 3);

    // The host is the first segment and no ".." may take it off the stack:
    // "http://host/../x" would otherwise become "http://x", another server.
    std::vector<std::string_view> stack;
    for (;;) {
        const size_t cut = rest.find_first_of("/\\");
        const std::string_view segment = rest.substr(0, cut);
        const bool last = cut == std::string_view::npos;
        if (segment == "..") {
            if (stack.size() <= 1)
                return Cy_XString();
            stack.pop_back();
        } else if (!(segment == "." && !last) && !(last && segment.empty())) {
            stack.push_back(segment);
        }
        if (last)
            break;
        rest.remove_prefix(cut + 1);
    }
    if (stack.empty())
        return Cy_XString();
    std::string out(scheme);
    for (size_t k = 0; k < stack.size(); ++k) {
        if (k)
            out += '/';
        out += stack[k];
    }
    return Make(out);
}

int Cy_UrlHlp::TransAbsUrl(const Cy_XString& base, Cy_XString& url)
{
    const std::string_view text = View(url);
    const std::string_view baseText = View(base);
    std::string copy(text);
    if (IsFullUrl(url) && text.find("://") == std::string_view::npos) {
        if (!IsSeparator(text.front())) {
            copy = "file://" + copy;
        } else if (baseText.find("://") == std::string_view::npos ||
                   baseText.find("file://") != std::string_view::npos) {
            copy = "file://" + copy;
        } else if (baseText.find("http://") != std::string_view::npos ||
                   baseText.find("https://") != std::string_view::npos) {
            const size_t mark = baseText.find("://");
            const std::string_view afterScheme = baseText.substr(mark + 3);
            std::string origin(baseText.substr(0, mark + 3));
            origin += afterScheme.substr(0, afterScheme.find('/'));
            copy = origin + copy;
        }
    }
    const Cy_XString normal = NormalizeAbsUrl(Make(copy));
    if (normal.IsEmpty())
        return 0;
    url = normal;
    return 1;
}
