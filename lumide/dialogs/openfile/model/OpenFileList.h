// OpenFileList: the rows of Open File in Project without its window. The
// project's files come in tree order (services first to last, folders
// walked in place); a path listed once is not listed again under a later
// service. A search keeps the files whose name holds it (case ignored);
// typing more narrows the rows by their tree text, anything else fills
// them again. With a search, the first form row is the one selected.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace lumide::dialogs {

struct ProjectFileRow {
    std::string name;      // the file's name without its type
    std::string type;      // the file's type ("jfdl")
    std::string path;
    std::string service;
    std::string modified;  // "YYYY-MM-DD  hh:mm:ss", "" when unknown
    std::string label;     // the tree item's text
    int itemType = 0;
    void* item = nullptr;  // the project tree item

    std::string Shown() const { return name + "." + type; }
};

class OpenFileList {
public:
    static constexpr int kFormItem = 38;

    explicit OpenFileList(std::vector<ProjectFileRow> files) : m_files(std::move(files)) {}

    // The stamp as the list shows it: two blanks between date and time.
    static std::string Stamp(const std::optional<std::tm>& when);
    static std::string Lower(std::string text);

    // The rows for a search (kept lowered as the search of the moment).
    const std::vector<ProjectFileRow>& Fill(const std::string& search);
    // A changed search: narrowed when it holds the last one, else filled.
    const std::vector<ProjectFileRow>& Change(const std::string& search);
    const std::vector<ProjectFileRow>& Rows() const { return m_rows; }
    const std::string& Search() const { return m_search; }
    // The row selected after a fill: the first, or with a search the
    // first form; -1 without rows.
    int Preferred() const;
    // After narrowing: the topmost remaining form, else the caller's.
    int TopForm() const;

private:
    std::vector<ProjectFileRow> m_files;
    std::vector<ProjectFileRow> m_rows;
    std::string m_search;
};

}  // namespace lumide::dialogs
