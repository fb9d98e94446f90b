// The version history's rows and rules (HistoryModel.h).
#include "history/HistoryModel.h"

#include "clients/HarvestQueries.h"

#include <strings.h>

namespace lumvcsharvest {

// Builds the version query for one item and turns its records into the rows, descriptions and
// label texts of the history. The ID becomes part of the SQL text, so anything but a decimal ID
// yields no query. Fill relies on the query's ascending version order, and FullDescription on
// DESCRIPTION being the last column. The compare rules at the end work on indexes alone.
std::optional<std::string> HistoryModel::Query(const std::string& itemId)
{
    if (!IsDecimalId(itemId))
        return std::nullopt;
    return "SELECT \tVERSIONOBJID \r\n"
           ",\tITEMOBJID \r\n"
           ",\tMAPPEDVERSION \r\n"
           ",\tVERSIONSTATUS \r\n"
           ", (SELECT USERNAME FROM HARUSER WHERE USROBJID = HARVERSIONS.CREATORID) AS CRE_USER \r\n"
           ",\tTO_CHAR (CREATIONTIME, 'YYYY-MM-DD HH24:MI:SS') AS CRE_DATE  \r\n"
           ", (SELECT USERNAME FROM HARUSER WHERE USROBJID = HARVERSIONS.MODIFIERID) AS MODI_USER \r\n"
           ",\tTO_CHAR (MODIFIEDTIME, 'YYYY-MM-DD HH24:MI:SS') AS MODI_DATE  \r\n"
           ", DESCRIPTION \r\n"
           "FROM HARVERSIONS \r\n"
           "WHERE ITEMOBJID = " + itemId + " \r\n"
           "ORDER BY TO_NUMBER(MAPPEDVERSION)\r\n"
           "; ";
}

// Takes everything after the equals sign to the record's end, so a description of several lines
// stays whole.
std::string FullDescription(const std::string& record)
{
    const size_t at = record.find("DESCRIPTION");
    if (at == std::string::npos)
        return {};
    const size_t equals = record.find('=', at);
    return equals == std::string::npos ? std::string() : TrimText(std::string_view(record).substr(equals + 1));
}

// Records come oldest first and each row goes to the front: versions 1, 2, 3 become rows 3, 2, 1
// with data 2, 1, 0.
void HistoryModel::Fill(const std::vector<std::string>& records, const std::string& user)
{
    m_rows.clear();
    m_descriptions.clear();
    m_creator.clear();
    m_records = records.size();
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string& record = records[i];
        HistoryRow row;
        row.version = GetRecordValue(record, "MAPPEDVERSION");
        const std::string status = GetRecordValue(record, "VERSIONSTATUS");
        row.modifier = GetRecordValue(record, "MODI_USER");
        if (status == "N")
            row.icon = kHistoryCheckedIn;
        else if (status == "R")
            row.icon = ::strcasecmp(row.modifier.c_str(), user.c_str()) == 0 ? kHistoryReservedByMe : kHistoryReserved;
        else if (status == "D")
            row.icon = kHistoryDeleted;
        else
            continue;
        // Must skip before the description is stored, so that rows and descriptions stay equal in
        // number.
        if (row.version.empty())
            continue;
        row.modified = GetRecordValue(record, "MODI_DATE");
        row.description = GetRecordValue(record, "DESCRIPTION");
        row.versionId = GetRecordValue(record, "VERSIONOBJID");
        row.data = m_descriptions.size();
        m_descriptions.push_back(FullDescription(record));
        m_rows.insert(m_rows.begin(), std::move(row));
        // Filled from the last record, and only if that one gave a row.
        if (i + 1 == records.size())
            m_creator = "Creator : " + GetRecordValue(record, "CRE_USER") + " / Created on : " +
                        GetRecordValue(record, "CRE_DATE") + " ";
    }
}

std::string HistoryModel::CountLine() const
{
    // Counts the records read, including those that gave no row.
    return "History : " + std::to_string(m_records) + " items";
}

bool HistoryModel::CompareEnabled(int selected, size_t clickedData)
{
    if (selected != 1 && selected != 2)
        return false;
    // Data 0 marks the oldest version.
    return !(selected == 1 && clickedData == 0);
}

std::optional<std::pair<int, int>> HistoryModel::ComparedRows(const std::vector<int>& selected, int rowCount)
{
    if (selected.size() == 1) {
        // Of 3 rows, row 0 pairs with 1, while row 2 has no older neighbour.
        if (selected[0] + 1 >= rowCount)
            return std::nullopt;
        return std::make_pair(selected[0], selected[0] + 1);
    }
    if (selected.size() == 2)
        return std::make_pair(selected[0], selected[1]);
    return std::nullopt;
}

}  // namespace lumvcsharvest
