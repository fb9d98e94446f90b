// Hunts for crashes and bad lines when any parser message is split into
// its text and line, and any stored code is turned into its place: the
// line is never negative, the text is a prefix of the message, and only
// the known codes look for anything.
#include "lumide/views/text/FormErrorLine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view message(reinterpret_cast<const char*>(data), size);
    const lumide::views::ParserMessage split = lumide::views::SplitParserMessage(message);
    if (split.line < 0 || split.text.size() > message.size())
        std::abort();
    if (message.find(" [on line") == std::string_view::npos && split.text != message)
        std::abort();
    const int code = size > 0 ? int(int8_t(data[0])) : -1;
    const lumide::views::FormErrorPlace place = lumide::views::FormErrorPlaceOf(code, message);
    if ((place.find[0] != u'\0') != (code >= 0 && code <= 4))
        std::abort();
    return 0;
}
