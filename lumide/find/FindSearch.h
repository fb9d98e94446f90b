// FindSearch: the search behind "Find in Files". Each file of a list is
// read line by line and the first occurrence of the text in a line makes
// one result line in the output (FindResultLine's form); before the files
// comes "Searching for '<text>'...", after them "<n> occurrence(s) have
// been found.", and a file that cannot be read gives "Skip <path>:
// <reason>" and the search goes on.
//
// Numbering follows what the designer shows: in a script file the line
// holding "<![CDATA[" restarts the count; in a form file of a service
// folder the script inside CDATA is counted on its own (the script line)
// and the lines after it are numbered as if the script were absent, as
// the form's source tab shows the form.
//
// Lines are read whole however long (no fixed buffer) and searched as
// bytes: without match case ASCII letters fold, and a text with other
// letters folds those too on lines that are valid UTF-8.
#pragma once

#include "lumstrings/strings/CString.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumide::find {

// Where the search's lines go: one line a call, UTF-8, as the output pane
// takes it (a line feed added when the line has none).
class FindOutput {
public:
    virtual ~FindOutput() = default;
    virtual void AddLine(std::string_view line) = 0;
};

// Whether a form file lies directly in one of the project's service
// folders (only there is its script numbered on its own).
using ServiceFolderTest = std::function<bool(const std::string& path)>;

// The files of the folder (and its sub-folders) whose extension is one of
// the list's ("css;js"; every file for an empty list), as the search
// takes them: in name order, a folder's files and sub-folders by name and
// depth first, so a search reads and reports the same order on every file
// system.
std::vector<std::string> ListFilesToSearch(const std::string& folder, const std::string& extensions, bool subFolders);

}  // namespace lumide::find

class FindSearch {
public:
    FindSearch(lumide::find::FindOutput& output, lumide::find::ServiceFolderTest inServiceFolder)
        : m_output(output), m_inServiceFolder(std::move(inServiceFolder))
    {
    }

    // Searches the files in list order (paths in the engine's form, as the
    // project's file lists give them; shown in the system's); the number of
    // hits.
    int FindInFiles(const std::vector<std::string>& files, const CString& text, bool matchCase, bool wholeWord);
    // The text of the last search (the pane selects it when going to a hit).
    const CString& LastSearchText() const { return m_lastText; }

private:
    lumide::find::FindOutput& m_output;
    lumide::find::ServiceFolderTest m_inServiceFolder;
    CString m_lastText;
};
