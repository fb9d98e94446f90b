// PreviewExtent: a template size ("45%" of the form, or pixels) centred in
// the preview form.
#include "lumide/views/css/preview/PreviewExtent.h"

#include <climits>

namespace lumide::css {

namespace {

// The leading integer of `text` as the C library reads one (blanks, a sign,
// digits; 0 when none), saturated so that a long run of digits stays a
// large number rather than wrapping.
long long LeadingInteger(const std::u16string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        if (value < INT_MAX)
            value = value * 10 + (text[i] - u'0');
    return negative ? -value : value;
}

}  // namespace

bool ApplyPreviewExtent(const CString& value, int total, int& start, int& end)
{
    const std::u16string& text = value.str();
    if (text.size() < 2)
        return false;
    long long size;
    if (text.back() == u'%') {
        long long percent = LeadingInteger(text.substr(0, text.size() - 1));
        if (percent < 0)
            return false;
        double scaled = total / 100.0 * static_cast<double>(percent);
        size = scaled >= INT_MAX / 2 ? INT_MAX / 2 : scaled <= INT_MIN / 2 ? INT_MIN / 2 : static_cast<long long>(scaled);
    } else {
        size = LeadingInteger(text);
        if (size < 0)
            return false;
    }
    // Sizes far past any window are held where the sum below cannot overflow.
    if (size > INT_MAX / 2)
        size = INT_MAX / 2;
    int span = static_cast<int>(size);
    start = total / 2 - span / 2;
    end = start + span;
    return true;
}

}  // namespace lumide::css
