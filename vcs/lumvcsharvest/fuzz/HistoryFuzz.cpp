// Hunts for crashes and reads out of range in the version history's
// reading of hsql's result file, over any text: every row names a
// description of its own, the rows are never more than the records, and
// the compared rows always lie inside the list.
#include "clients/HarvestQueries.h"
#include "history/HistoryModel.h"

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
    lumvcsharvest::HistoryModel model;
    model.Fill(records, size > 0 ? std::string(text.substr(0, 1)) : std::string());
    const auto& rows = model.Rows();
    if (rows.size() > records.size() || model.Descriptions().size() != rows.size())
        std::abort();
    for (const lumvcsharvest::HistoryRow& row : rows) {
        if (row.data >= rows.size() || row.version.empty() || row.icon < 0 || row.icon > 3)
            std::abort();
    }
    const int count = int(rows.size());
    for (int first = 0; first < count && first < 4; ++first) {
        for (const std::vector<int>& selected : {std::vector<int>{first}, {first, count - 1}}) {
            const auto pair = lumvcsharvest::HistoryModel::ComparedRows(selected, count);
            if (pair && (pair->first < 0 || pair->second >= count))
                std::abort();
        }
    }
    if (lumvcsharvest::FullDescription(std::string(text)).size() > size)
        std::abort();
    return 0;
}
