// The font description value and its text form.
#include "lumcore/PlatformLib/Form/Cy_FontInfo.h"

#include <string>

void Cy_FontInfo::Set(const Cy_FontInfo& other)
{
    *this = other;
}

Cy_XString Cy_FontInfo::GetStr() const
{
    std::string text = face.GetString() ? face.GetString() : "";
    text += ',';
    text += std::to_string(size);
    // The flags print in this order whatever order the fields are in.
    const struct {
        int32_t set;
        const char* name;
    } flags[] = {{bold, "Bold"}, {italic, "Italic"}, {underline, "Underline"}, {strikeout, "StrikeOut"}};
    for (const auto& flag : flags)
        if (flag.set) {
            text += ',';
            text += flag.name;
        }
    return Cy_XString(text.c_str());
}

int Cy_FontInfo::SetStr(const char*, int&)
{
    return 1;
}

int Cy_FontInfo::Compare(const Cy_FontInfo&) const
{
    return 0;
}

void Cy_FontInfo::ChangeSettedValue(const Cy_FontInfo*) {}
