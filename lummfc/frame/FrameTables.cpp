// The fields of a resource id's string.
#include "lummfc/frame/FrameTables.h"

// Steps over index line ends and takes the text up to the next one, or to the end: field 1 of
// "a\nb\nc" is "b".
CString LumTextField(const CString& text, int index)
{
    const std::u16string& all = text.str();
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const size_t next = all.find(u'\n', start);
        if (next == std::u16string::npos)
            return CString();
        start = next + 1;
    }
    const size_t end = all.find(u'\n', start);
    return CString(all.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
}

// A string that cannot be loaded gives an empty field, just like a field that is missing.
CString LumDocStringField(UINT nIDResource, int index)
{
    CString text;
    if (!text.LoadString(nIDResource))
        return CString();
    return LumTextField(text, index);
}
