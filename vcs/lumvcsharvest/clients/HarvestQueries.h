// The SQL texts the adaptor hands to hsql, and the reading of hsql's
// records.
//
// Outside text never changes a query's shape: names enter as SQL string
// literals, and ids (from the info file and the registry) only when they
// are decimal numbers; a query that would take anything else is not made
// (the builders answer false and the caller's query fails).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumvcsharvest {

// The value between single quotes, each inner single quote doubled.
std::string SqlLiteral(std::string_view value);
// Digits only, at least one.
bool IsDecimalId(std::string_view text);
// A comma-separated list of decimal ids, blanks around each allowed.
bool IsDecimalIdList(std::string_view text);

// The children of a folder item with their latest version.
std::optional<std::string> FolderChildrenQuery(std::string_view parentId);
// The file items of a folder item (one file when fileName is given).
std::optional<std::string> FolderFilesQuery(std::string_view parentId, const std::string* fileName);
// The item id of a folder by name.
std::optional<std::string> FolderIdQuery(std::string_view parentId, std::string_view folderName);
// The root folder items of the repositories in the view.
std::optional<std::string> RepositoryRootQuery(std::string_view viewIds);

// The value of a column in a record: what follows the first "=" of the
// line the column's first occurrence stands on, trimmed; empty when the
// column or the line's end is missing.
std::string GetRecordValue(std::string_view record, std::string_view column);
// hsql's output file read into records: lines up to an empty line form
// one record (trimmed, ended by "\n"); text after the last empty line
// forms none.
void ReadRecords(std::string_view text, std::vector<std::string>& records);
// Blanks, tabs and line ends away at both ends.
std::string TrimText(std::string_view text);

}  // namespace lumvcsharvest
