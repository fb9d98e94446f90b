// The version history of one item, behind CDlgHistory: the versions
// query, the rows made of its records (newest first), and the rules of
// the Compare and Get Version buttons.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumvcsharvest {

// The row icons of image strip 7001.
enum HistoryIcon : int { kHistoryCheckedIn = 0, kHistoryReservedByMe = 1, kHistoryReserved = 2, kHistoryDeleted = 3 };

struct HistoryRow {
    std::string version;
    std::string modifier;
    std::string modified;
    std::string description;  // the DESCRIPTION value alone
    std::string versionId;
    int icon = kHistoryCheckedIn;
    size_t data = 0;  // the index of the full description
};

class HistoryModel {
public:
    // The versions of an item, oldest first; none for an id that is not
    // a decimal number.
    static std::optional<std::string> Query(const std::string& itemId);
    // The rows of the query's records; user is the logged-in user.
    void Fill(const std::vector<std::string>& records, const std::string& user);

    // In list order: the newest version first.
    const std::vector<HistoryRow>& Rows() const { return m_rows; }
    const std::vector<std::string>& Descriptions() const { return m_descriptions; }
    const std::string& CreatorLine() const { return m_creator; }
    std::string CountLine() const;

    // Compare after a click on a row, with `selected` rows selected.
    static bool CompareEnabled(int selected, size_t clickedData);
    // The two rows compared, from the selected rows in list order: with
    // one, it and the row below it (the version before); with two, those.
    static std::optional<std::pair<int, int>> ComparedRows(const std::vector<int>& selected, int rowCount);

private:
    std::vector<HistoryRow> m_rows;
    std::vector<std::string> m_descriptions;
    std::string m_creator;
    size_t m_records = 0;
};

// The whole description of a record: from the first "DESCRIPTION" on,
// after the first "=" there, trimmed; every following line kept.
std::string FullDescription(const std::string& record);

}  // namespace lumvcsharvest
