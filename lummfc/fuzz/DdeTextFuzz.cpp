// Fuzzes the reader of the shell's open command (the text a later start
// hands the running instance) over arbitrary UTF-16 texts, hunting for
// reads past the text, crashes, undefined behaviour and leaks. It aborts
// when a law breaks:
//   - a path comes only from a text starting `[open("`, is not empty, holds
//     no double quote and is exactly the text between that start and the
//     first quote after it;
//   - a path that can be carried makes an open command that reads back as
//     the same path.
#include "lummfc/app/DdeCommand.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 17))
        return 0;
    std::u16string text(size / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    CString path;
    const DdeOpen result = ParseDdeOpen(text, path);
    const std::u16string prefix = u"[open(\"";
    if (result == DdeOpen::Path) {
        if (text.compare(0, prefix.size(), prefix) != 0 || path.IsEmpty() || path.Find(u'"') >= 0 ||
            text.compare(prefix.size(), path.GetLength(), path.str()) != 0 ||
            text[prefix.size() + path.GetLength()] != u'"')
            std::abort();
        CString again;
        if (ParseDdeOpen(MakeDdeOpen(path).str(), again) != DdeOpen::Path || !(again == path))
            std::abort();
    } else if (!path.IsEmpty()) {
        std::abort();
    }
    if (result == DdeOpen::NotOpen && text.compare(0, prefix.size(), prefix) == 0)
        std::abort();
    return 0;
}
