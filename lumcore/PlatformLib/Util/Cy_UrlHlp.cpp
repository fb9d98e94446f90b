// The URL helpers: full-address test, folder cut and the normalisation
// that ends TransAbsUrl. They hold no state and take no lock.
#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"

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

int Cy_UrlHlp::IsFullUrl(const Cy_XString& url)
{
    const std::string_view text = View(url);
    if (!text.empty() && IsSeparator(text.front()))
        return 1;
    if (text.find("::") != std::string_view::npos)
        return 0;
    return text.find(":/") != std::string_view::npos || text.find(":\\") != std::string_view::npos ? 1 : 0;
}

int Cy_UrlHlp::FindLastUrlIndicator(const Cy_XString& url)
{
    const std::string_view text = View(url);
    const std::string_view head = text.substr(0, text.find('?'));
    const size_t at = head.find_last_of("/\\");
    return at == std::string_view::npos ? -1 : int(at);
}

Cy_XString Cy_UrlHlp::SeparateUrl(const Cy_XString& url)
{
    const int at = FindLastUrlIndicator(url);
    return at < 0 ? Cy_XString() : Make(View(url).substr(0, size_t(at) + 1));
}

Cy_XString Cy_UrlHlp::NormalizeAbsUrl(const Cy_XString& url)
{
    const std::string_view text = View(url);
    const size_t mark = text.find("://");
    if (mark == std::string_view::npos)
        return Cy_XString();
    const std::string_view scheme = text.substr(0, mark + 3);
    std::string_view rest = text.substr(mark + 3);

    // The host is the first segment, so ".." right after it removes it.
    std::vector<std::string_view> stack;
    for (;;) {
        const size_t cut = rest.find_first_of("/\\");
        const std::string_view segment = rest.substr(0, cut);
        const bool last = cut == std::string_view::npos;
        if (segment == "..") {
            if (stack.empty())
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
