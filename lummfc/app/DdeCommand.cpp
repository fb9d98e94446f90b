// Reading and making the shell's open command.
#include "lummfc/app/DdeCommand.h"

#include "platform/ipc/SingleInstance.h"

namespace {

constexpr std::u16string_view kOpenPrefix = u"[open(\"";

}  // namespace

DdeOpen ParseDdeOpen(std::u16string_view command, CString& path)
{
    path.Empty();
    // substr clamps to the text's length, so a shorter command compares unequal. This test comes
    // before the length test: an overlong text without the prefix is NotOpen, not Refused.
    if (command.substr(0, kOpenPrefix.size()) != kOpenPrefix)
        return DdeOpen::NotOpen;
    if (command.size() > plat::SingleInstance::kMaxTextUnits)
        return DdeOpen::Refused;
    const std::u16string_view rest = command.substr(kOpenPrefix.size());
    const size_t quote = rest.find(u'"');
    // A quote at 0 means an empty path, as in `[open("")]`.
    if (quote == std::u16string_view::npos || quote == 0)
        return DdeOpen::Refused;
    path = CString(rest.substr(0, quote));
    return DdeOpen::Path;
}

CString MakeDdeOpen(const CString& path)
{
    if (path.IsEmpty() || path.Find(u'"') >= 0)
        return CString();
    return CString(std::u16string(kOpenPrefix) + path.str() + u"\")]");
}
