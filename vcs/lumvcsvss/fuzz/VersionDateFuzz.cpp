// Hunts for crashes and malformed texts in the version dates over any
// double: the text is "Format error" or "yyyy/MM/dd HH:mm:ss" with a
// calendar day and a time of day.
#include "automation/SsAutomation.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < sizeof(double))
        return 0;
    double date = 0;
    std::memcpy(&date, data, sizeof date);
    const std::string text = lumvss::FormatVersionDate(date).ToUtf8();
    if (text == "Format error")
        return 0;
    if (text.size() != 19 || text[4] != '/' || text[7] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        std::abort();
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
        if (text[i] < '0' || text[i] > '9')
            std::abort();
    const int month = std::atoi(text.c_str() + 5), day = std::atoi(text.c_str() + 8);
    const int hour = std::atoi(text.c_str() + 11), minute = std::atoi(text.c_str() + 14);
    const int second = std::atoi(text.c_str() + 17);
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        std::abort();
    return 0;
}
