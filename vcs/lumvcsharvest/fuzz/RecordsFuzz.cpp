// Hunts for crashes and reads out of range in the reading of hsql's
// result file into records and of a record's values, over any text: each
// record is shorter than the text and ends with a line feed, and a value
// is never longer than its record.
#include "clients/HarvestQueries.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> records;
    lumvcsharvest::ReadRecords(text, records);
    for (const std::string& record : records) {
        if (record.empty() || record.size() > text.size() + 1 || record.back() != '\n')
            std::abort();
        // The first line's text stands for a column name.
        const std::string column = record.substr(0, std::min<size_t>(record.find('='), 16));
        for (const std::string& name : {column, std::string("ITEMOBJID"), std::string("=")})
            if (lumvcsharvest::GetRecordValue(record, name).size() > record.size())
                std::abort();
    }
    const size_t cut = size / 2;
    if (lumvcsharvest::GetRecordValue(text.substr(0, cut), text.substr(cut, 8)).size() > cut)
        std::abort();
    return 0;
}
