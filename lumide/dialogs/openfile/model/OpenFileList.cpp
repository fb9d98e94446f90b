// The rows of Open File in Project (OpenFileList.h).
#include "lumide/dialogs/openfile/model/OpenFileList.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <strings.h>

namespace lumide::dialogs {

// Builds and narrows the rows shown for a search. Fill starts again from m_files, while Change
// thins out the current rows when the new search contains the last one and otherwise falls back to
// Fill. Both leave m_search lowered, and Preferred and TopForm work on the rows they leave. The
// returned references are to m_rows itself, so the next call changes what they show.
std::string OpenFileList::Stamp(const std::optional<std::tm>& when)
{
    if (!when)
        return std::string();
    char text[48] = {};
    // tm_year counts from 1900 and tm_mon from 0: 100 and 0 print as "2000-01".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d  %02d:%02d:%02d", when->tm_year + 1900, when->tm_mon + 1,
                  when->tm_mday, when->tm_hour, when->tm_min, when->tm_sec);
    return text;
}

std::string OpenFileList::Lower(std::string text)
{
    // Taking unsigned char keeps bytes above 127 within std::tolower's range; a negative char
    // would be undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const std::vector<ProjectFileRow>& OpenFileList::Fill(const std::string& search)
{
    m_search = Lower(search);
    m_rows.clear();
    for (const ProjectFileRow& file : m_files) {
        if (!m_search.empty() && Lower(file.name).find(m_search) == std::string::npos)
            continue;
        // Only rows already taken are compared, so of several files with one path the first that
        // matches the search stays.
        const bool listed = std::any_of(m_rows.begin(), m_rows.end(), [&](const ProjectFileRow& row) {
            return ::strcasecmp(row.path.c_str(), file.path.c_str()) == 0;
        });
        if (!listed)
            m_rows.push_back(file);
    }
    return m_rows;
}

const std::vector<ProjectFileRow>& OpenFileList::Change(const std::string& search)
{
    const std::string previous = m_search;
    const std::string lowered = Lower(search);
    // Going from "ma" to "main" narrows; "main" to "mai" refills, since rows must come back. An
    // empty last search is found in any text, so the first characters typed narrow.
    if (lowered.find(previous) == std::string::npos)
        return Fill(lowered);
    m_search = lowered;
    // The test here is on the label, where Fill tests the name. An empty search keeps every row.
    if (!m_search.empty())
        m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(),
                                    [&](const ProjectFileRow& row) {
                                        return Lower(row.label).find(m_search) == std::string::npos;
                                    }),
                     m_rows.end());
    return m_rows;
}

int OpenFileList::Preferred() const
{
    if (m_rows.empty())
        return -1;
    if (!m_search.empty()) {
        const int form = TopForm();
        if (form >= 0)
            return form;
    }
    return 0;
}

int OpenFileList::TopForm() const
{
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].itemType == kFormItem)
            return static_cast<int>(row);
    return -1;
}

}  // namespace lumide::dialogs
