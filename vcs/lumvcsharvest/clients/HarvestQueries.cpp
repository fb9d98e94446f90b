// Harvest queries and records (HarvestQueries.h).
#include "clients/HarvestQueries.h"

namespace lumvcsharvest {

namespace {

constexpr const char* kWhite = " \t\r\n";

// The aliases are the names that GetRecordValue later looks for, so a change here has to be made
// at the readers too. DECODE turns type 0 into "Folder" and any other into "File".
const char* const kChildrenHead[] = {
    "SELECT HARITEMS.ITEMOBJID AS ITEMOBJID \r\n",
    ", HARITEMNAME.ITEMNAME AS ITEMNAME \r\n",
    ",\tDECODE (HARITEMS.ITEMTYPE, 0, 'Folder', 1, 'File', 'File') AS ITEMTYPE \r\n",
    ", HARVERSIONS.MAPPEDVERSION AS VERSION \r\n",
    ", HARVERSIONS.VERSIONSTATUS AS VER_STATUS \r\n",
    "FROM HARITEMNAME, HARITEMS, HARVERSIONS \r\n",
    "WHERE HARITEMS.ITEMOBJID = HARVERSIONS.ITEMOBJID \r\n",
};

// Keeps one version row per item, the highest. Versions are compared as numbers, since as text "9"
// would come after "10".
const char* const kLatestVersion[] = {
    "AND HARVERSIONS.MAPPEDVERSION = (SELECT MAX(TO_NUMBER(MAPPEDVERSION)) FROM HARVERSIONS \r\n",
    "\t\t\t\t\t\t\t\t\t\tWHERE HARITEMS.ITEMOBJID = HARVERSIONS.ITEMOBJID \r\n",
    "\t\t\t\t\t\t\t\t\t\tAND HARVERSIONS.MAPPEDVERSION IS NOT NULL) \r\n",
};

// The common body of the folder queries. parentId goes in unquoted, so callers must have passed it
// through IsDecimalId; a null fileName means no restriction by name.
std::string ChildrenQuery(std::string_view parentId, const std::string* fileName, bool filesOnly)
{
    std::string sql;
    for (const char* line : kChildrenHead)
        sql += line;
    sql += "AND PARENTOBJID = " + std::string(parentId) + " \r\n";
    if (fileName)
        sql += "AND HARITEMNAME.ITEMNAME = " + SqlLiteral(*fileName) + " \r\n";
    for (const char* line : kLatestVersion)
        sql += line;
    if (filesOnly)
        sql += "AND HARITEMS.ITEMTYPE = 1 \r\n";
    // Takes the name that belongs to the chosen version. Without this join every row of
    // HARITEMNAME would be paired with every item found.
    sql += "AND HARITEMNAME.NAMEOBJID = HARVERSIONS.ITEMNAMEID \r\n";
    sql += "; ";
    return sql;
}

}  // namespace

// Quotes a text for SQL and doubles the single quotes in it: O'Neil becomes 'O''Neil', so the
// quote can't end the literal.
std::string SqlLiteral(std::string_view value)
{
    std::string out = "'";
    for (char c : value) {
        if (c == '\'')
            out += '\'';
        out += c;
    }
    return out + "'";
}

bool IsDecimalId(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Accepts ids separated by commas, with white space around them: "12, 34" passes, while an empty
// text, "12,,34" and "12," fail, because each piece must hold digits.
bool IsDecimalIdList(std::string_view text)
{
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string id = TrimText(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        if (!IsDecimalId(id))
            return false;
        if (comma == std::string_view::npos)
            return true;
        // After a trailing comma start equals the text's length; substr still allows that and
        // gives an empty piece, which the next round refuses.
        start = comma + 1;
    }
}

std::optional<std::string> FolderChildrenQuery(std::string_view parentId)
{
    if (!IsDecimalId(parentId))
        return std::nullopt;
    return ChildrenQuery(parentId, nullptr, false);
}

std::optional<std::string> FolderFilesQuery(std::string_view parentId, const std::string* fileName)
{
    if (!IsDecimalId(parentId))
        return std::nullopt;
    return ChildrenQuery(parentId, fileName, true);
}

// MAX picks the highest id when several folders share the name. It also answers one row when none
// matches, so a record alone doesn't prove that the folder exists; BuildProjectTree checks the
// id's digits as well.
std::optional<std::string> FolderIdQuery(std::string_view parentId, std::string_view folderName)
{
    if (!IsDecimalId(parentId))
        return std::nullopt;
    std::string sql = "SELECT MAX(TO_NUMBER(ITEMOBJID)) \r\n";
    sql += "FROM HARITEMS \r\n";
    sql += "WHERE PARENTOBJID = " + std::string(parentId) + " \r\n";
    sql += "AND ITEMNAME = " + SqlLiteral(folderName) + " \r\n";
    sql += "AND ITEMTYPE = 0 \r\n";
    sql += "; ";
    return sql;
}

// Finds the folders without a parent in the repositories of the given views. The ids stand
// unquoted inside IN (...), hence the check of the whole list first. No result for a bad list, and
// possibly several rows for a good one.
std::optional<std::string> RepositoryRootQuery(std::string_view viewIds)
{
    if (!IsDecimalIdList(viewIds))
        return std::nullopt;
    std::string sql = "SELECT ITEMOBJID \r\n";
    sql += ", ITEMNAME \r\n";
    sql += "FROM HARITEMS \r\n";
    sql += "WHERE REPOSITOBJID IN (SELECT HARREPINVIEW.REPOSITOBJID \r\n";
    sql += "\t\tFROM HARREPINVIEW, HARREPOSITORY \r\n";
    sql += "\t\tWHERE HARREPINVIEW.REPOSITOBJID = HARREPOSITORY.REPOSITOBJID \r\n";
    sql += "\t\tAND HARREPINVIEW.VIEWOBJID  IN (" + std::string(viewIds) + ") ) \r\n";
    sql += "AND ITEMTYPE = 0 \r\n";
    sql += "AND PARENTOBJID = 0 \r\n";
    return sql;
}

std::string TrimText(std::string_view text)
{
    const size_t first = text.find_first_not_of(kWhite);
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(kWhite);
    return std::string(text.substr(first, last - first + 1));
}

// Reads one column's value from a record of "NAME=value" lines. The name is searched as plain
// text, so it also matches inside a longer heading: "MAX(TO_NUMBER(ITEMOBJID))=57" gives "57" for
// ITEMOBJID. A missing column gives an empty text.
std::string GetRecordValue(std::string_view record, std::string_view column)
{
    if (column.empty())
        return {};
    const size_t at = record.find(column);
    if (at == std::string_view::npos)
        return {};
    // The value must be closed by a line break, which ReadRecords puts at the end of each record.
    const size_t end = record.find('\n', at);
    if (end == std::string_view::npos)
        return {};
    std::string_view line = record.substr(at, end - at);
    // The cut is at the first equals sign after the name, so "ITEMNAME=a=b" keeps "a=b".
    const size_t equals = line.find('=');
    if (equals != std::string_view::npos)
        line = line.substr(equals + 1);
    return TrimText(line);
}

// Splits a client's output into records at blank lines and adds them to those already in the
// vector. "A=1\nB=2\n\nA=3\n\n" gives two records; lines that no blank line follows are not
// stored.
void ReadRecords(std::string_view text, std::vector<std::string>& records)
{
    std::string current;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool ended = end != std::string_view::npos;
        if (!ended)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Windows line ends are cut here; otherwise a line holding just "\r" would not count as
        // blank and two records would run together.
        if (ended && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        start = end + 1;
        if (!line.empty()) {
            current.append(line);
            current += '\n';
            continue;
        }
        if (!ended)
            break;
        // Trimming takes off the last line break as well, so exactly one is put back for
        // GetRecordValue. Several blank lines in a row leave an empty text here, which is not
        // stored.
        std::string record = TrimText(current);
        current.clear();
        if (!record.empty())
            records.push_back(record + "\n");
    }
}

}  // namespace lumvcsharvest
