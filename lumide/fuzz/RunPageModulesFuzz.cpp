// Hunts for a module's "scripts" value or a typed text that breaks out of
// its place in the run page: the input is split at the first NUL byte into
// a script list (as the module JSON's value gives it) and a project URL.
// Every tag must be one well-formed script element whose source holds no
// quote or angle bracket, and the URL's string text must hold no raw quote,
// angle bracket, ampersand or line break. Nothing is written to disk.
#include "lumide/archive/model/RunPage.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumide::archive;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string scripts = input.substr(0, split);
    const std::string url = split == std::string::npos ? std::string() : input.substr(split + 1);

    const std::string tags = ScriptListTags(scripts);
    const std::string open = "\n\t<script type=\"text/javascript\" src=\"";
    const std::string close = "\"></script>";
    for (size_t at = 0; at < tags.size();) {
        if (tags.compare(at, open.size(), open) != 0)
            __builtin_trap();
        const size_t end = tags.find(close, at + open.size());
        if (end == std::string::npos)
            __builtin_trap();
        const std::string source = tags.substr(at + open.size(), end - at - open.size());
        if (source.find_first_of("\"<>") != std::string::npos)
            __builtin_trap();
        at = end + close.size();
    }

    const std::string text = JavaScriptStringText(url);
    if (text.find_first_of("<>&\r\n") != std::string::npos)
        __builtin_trap();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"')
            continue;
        size_t slashes = 0;
        for (size_t j = i; j > 0 && text[j - 1] == '\\'; --j)
            ++slashes;
        if (slashes % 2 == 0)
            __builtin_trap();
    }
    RunPageFields fields;
    fields.projectUrl = url;
    fields.applicationName = scripts;
    const std::string page = RunPageText("x(\"#{ADL_NAME}\", \"#{PROJECT_URL}\")", fields);
    if (page.find("</") != std::string::npos)
        __builtin_trap();
    return 0;
}
