// Hunts for crashes, undefined behaviour and unsafe answers when the
// what's-new list is read from a file the user (or anyone who can write
// the data folder) controls: the list for each language, each page's
// address, whether it may be opened, and the title read from a page. An
// openable address is an http(s) address or a path inside the help folder;
// anything else handed on would run or open what the list names.
#include "lumide/dialogs/whatsnew/model/WhatsNewList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr const char* kInstall = "/opt/lumetra";

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool Lower(std::string text, std::string_view start)
{
    for (char& c : text)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return StartsWith(text, start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16384)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* country : {"81", "82", "1"}) {
        bool stale = false;
        const auto list = lumide::dialogs::ReadWhatsNewList(text, country, &stale);
        if (list && country == std::string_view("1"))
            std::abort();
        if (!list)
            continue;
        const int count = static_cast<int>(list->urls.size());
        for (int page = 0; page < count; ++page) {
            const std::string address = lumide::dialogs::WhatsNewPageAddress(list->urls[size_t(page)], kInstall);
            if (lumide::dialogs::IsWhatsNewOpenable(address, kInstall) && !Lower(address, "http://") &&
                !Lower(address, "https://")) {
                const std::string path = Lower(address, "file://") ? address.substr(7) : address;
                const std::string normal = std::filesystem::path(path).lexically_normal().generic_string();
                if (!Lower(normal, std::string(kInstall) + "/help/") || normal.size() <= std::strlen(kInstall) + 6)
                    std::abort();
            }
            const int next = lumide::dialogs::NextWhatsNewPage(page, count);
            if (next < 0 || next >= count)
                std::abort();
        }
    }
    (void)lumide::dialogs::HtmlTitleOf(text);
    return 0;
}
