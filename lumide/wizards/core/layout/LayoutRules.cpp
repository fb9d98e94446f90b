// The layout rules of LayoutRules.h.
#include "lumide/wizards/core/layout/LayoutRules.h"

#include "lumide/wizards/core/layout/LayoutNames.h"

#include "lumdesignmodel/util/TiNames.h"
#include "platform/window/MessageBox.h"

#include <climits>
#include <cstdio>

namespace lumide::wizards {

namespace {

LayoutVerdict Refuse(CString text, const char16_t* caption, UINT icon)
{
    LayoutVerdict verdict;
    verdict.accepted = false;
    verdict.text = std::move(text);
    verdict.caption = caption;
    verdict.icon = icon;
    return verdict;
}

bool IsSpace(char16_t unit)
{
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

}  // namespace

LayoutVerdict CheckLayoutName(const CString& name, _xmlNode* owner, LayoutDialog dialog)
{
    if (name.IsEmpty())
        return Refuse(dialog == LayoutDialog::AddLayout ? u"Name is Empty. Enter Name." : u"Name is empty. Enter Name.",
                      u"Warning", MB_ICONEXCLAMATION);
    CString message;
    if (!CheckValidIDString(name, &message, 0))
        return Refuse(message, u"Error", MB_ICONERROR);
    if (name.CompareNoCase(u"default") == 0)
        return Refuse(u"Cannot use the name. The name '" + name + u"' is invalid identifier.", u"Error", MB_ICONERROR);
    if (owner) {
        const std::string wanted = name.ToUtf8();
        for (const Cy_XString& other : layouts::LayoutNamesOf(owner))
            if (wanted == other.GetString())
                return Refuse(u"The name '" + name + u"' is already exist.", u"Error", MB_ICONERROR);
    }
    return {};
}

int LayoutSizeValue(const CString& text)
{
    const std::u16string& units = text.str();
    size_t at = 0;
    while (at < units.size() && IsSpace(units[at]))
        ++at;
    bool negative = false;
    if (at < units.size() && (units[at] == u'+' || units[at] == u'-'))
        negative = units[at++] == u'-';
    // Clamped as the C library clamps, so a long run of digits stays a
    // (refused or huge) number and never overflows.
    long long value = 0;
    for (; at < units.size() && units[at] >= u'0' && units[at] <= u'9'; ++at)
        if (value <= INT_MAX)
            value = value * 10 + (units[at] - u'0');
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

CString NormaliseLayoutSize(const CString& text)
{
    char number[16];
    std::snprintf(number, sizeof number, "%d", LayoutSizeValue(text));
    return CString(number);
}

LayoutVerdict CheckLayoutSize(int width, int height)
{
    if (width < 50 || height < 50)
        return Refuse(u"Enter a size larger than 50x50.", u"Error", MB_ICONERROR);
    return {};
}

const std::array<int, 28>& LayoutSizeSuggestions()
{
    static const std::array<int, 28> sizes = {240,  320,  360,  384,  400,  480,  512,  540,  600,  640,
                                              720,  768,  800,  854,  960,  1024, 1050, 1080, 1280, 1536,
                                              1600, 1920, 2048, 2100, 2400, 2560, 2800, 3200};
    return sizes;
}

}  // namespace lumide::wizards
