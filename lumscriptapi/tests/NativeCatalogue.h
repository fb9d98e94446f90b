// The catalogue of natives the tests check the module against, read from
// data/natives.tsv: one row per native with its binder, family, minimum
// argument count, argument kinds and neutral result.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lumrt::testapi {

struct NativeRow {
    std::string name;
    std::string binder;
    std::string family;
    int minArgs = 0;
    std::string kinds;
    std::string neutral;
};

inline std::vector<NativeRow> LoadCatalogue()
{
    std::vector<NativeRow> rows;
    std::ifstream in(std::string(LUMSCRIPTAPI_TEST_DATA) + "/natives.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream cells(line);
        NativeRow row;
        std::string minArgs;
        std::getline(cells, row.name, '\t');
        std::getline(cells, row.binder, '\t');
        std::getline(cells, row.family, '\t');
        std::getline(cells, minArgs, '\t');
        std::getline(cells, row.kinds, '\t');
        std::getline(cells, row.neutral, '\t');
        row.minArgs = std::stoi(minArgs);
        rows.push_back(row);
    }
    return rows;
}

inline std::u16string Utf16(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace lumrt::testapi
