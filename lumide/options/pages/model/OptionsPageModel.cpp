// The pages' site defaults and the edit-text helpers (OptionsPageModel.h).
#include "lumide/options/pages/model/OptionsPageModel.h"

#include "lumide/options/ConfigFile.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/MessageBox.h"

#include <climits>
#include <cstdlib>

namespace lumide::optpages {

CQdOptionItems& OptionsPagesSite::Items()
{
    return GetOptionItems();
}

CTiFileItem* OptionsPagesSite::ConfigureFile()
{
    return GetConfigureFileItem();
}

// The id does not affect the default box; a site that overrides this method can use it to tell
// messages apart.
void OptionsPagesSite::ShowMessage(uint32_t id, const std::string& text, const char* caption, BoxIcon icon)
{
    (void)id;
    const UINT style = icon == BoxIcon::Information ? MB_ICONINFORMATION
                       : icon == BoxIcon::Warning   ? MB_ICONWARNING
                                                    : MB_ICONSTOP;
    ::MessageBoxW(nullptr, CString::FromUtf8(text.c_str()).GetString(), CString::FromUtf8(caption).GetString(),
                  MB_OK | style);
}

int OptionsPagesSite::SaveConfiguration()
{
    return ::SaveConfiguration(ConfigureFile(), Items());
}

// Without an open project there is nothing to write, which counts as success.
int OptionsPagesSite::SaveProjectEnvironment()
{
    ProjectEnvironmentPort* environment = ProjectEnvironment();
    return environment ? environment->Save() : 1;
}

// Parsing stops at the first character that is not a digit: "  -12px" gives -12, while "-" and
// "--5" give 0.
int EditInt(const std::string& text)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        // Pinning the value one above INT_MAX, at 2147483648, keeps a long run of digits from
        // overflowing the long long. The extra one lets "-2147483648" reach INT_MIN exactly; a
        // positive value is brought down to INT_MAX below.
        if (value > INT_MAX)
            value = INT_MAX + 1LL;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    return static_cast<int>(value);
}

std::string IntText(int value)
{
    return std::to_string(value);
}

}  // namespace lumide::optpages
