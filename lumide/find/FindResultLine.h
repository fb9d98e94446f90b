// FindResultLine: one line of a find-result pane, parsed and made. The
// search writes "Find <path>(<line>):<text>" for a hit, or
// "Find <path>(<line>,<script line>):<text>" for a hit inside a form's
// script; a double click parses the line back to open the file there.
// Lines the pane holds besides hits ("Searching for ...", skip and count
// lines) are not result lines.
#pragma once

#include "lumstrings/strings/CString.h"

#include <string>
#include <string_view>

class FindResultLine {
public:
    FindResultLine() = default;
    FindResultLine(CString path, CString text, int line, int scriptLine)
        : m_path(std::move(path)), m_text(std::move(text)), m_line(line), m_scriptLine(scriptLine)
    {
    }
    // Parses the line (an empty record when it is not a result line).
    explicit FindResultLine(const CString& line) { (void)Parse(line); }

    void Clear();
    // Both texts empty and both numbers below 1.
    bool IsEmpty() const;
    // The pane's line: the line number written 1-based (line + 1).
    CString Format() const;
    // Fills the record from a pane line; false, with nothing filled, when
    // the line is not a result line. A parsed line number is 1-based.
    bool Parse(const CString& line);

    const CString& Path() const { return m_path; }
    const CString& Text() const { return m_text; }
    int Line() const { return m_line; }
    int ScriptLine() const { return m_scriptLine; }

private:
    CString m_path;
    CString m_text;
    int m_line = 0;        // 0-based when made by the search
    int m_scriptLine = 0;  // 1-based, 0 outside a script
};

namespace lumide::find {

// The pane line of a hit in UTF-8, as FindResultLine::Format writes it,
// appended to out (the search's own road, which never leaves UTF-8).
void AppendResultLine(std::string& out, std::string_view path, int line, int scriptLine, std::string_view text);

}  // namespace lumide::find
