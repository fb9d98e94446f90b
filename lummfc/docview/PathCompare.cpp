// The path comparison of documents and recent lists.
#include "lummfc/docview/PathCompare.h"

namespace {

char16_t FoldForPath(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 32);
    // Latin-1's capitals, less the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<char16_t>(c + 32);
    if (c == u'\\')
        return u'/';
    return c;
}

}  // namespace

int AfxComparePath(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldForPath(a[i]) != FoldForPath(b[i]))
            return 0;
    return 1;
}
