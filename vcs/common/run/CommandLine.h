// CommandLine: one tool run as an argument vector, and the text the
// adaptors show and keep for it.
//
// Each value (a path, URL, user name, password, message) is one argument
// of the child, passed as it is: no shell ever reads it, so blanks,
// quotes, "$(...)", "`...`", ";", "*", line feeds and a leading "-" mean
// nothing. The text is the tool's command line as the user would type it:
// the program between double quotes, then each piece after one blank;
// a value the format puts between double quotes has each inner double
// quote escaped with a backslash, and any other value is put between
// double quotes when it holds a blank or a double quote. Pieces marked
// secret (passwords) show as "********" in DisplayText, the only text
// that may be shown or logged.
#pragma once

#include "lumstrings/strings/CString.h"

#include <string>
#include <vector>

namespace lumvcs {

class CommandLine {
public:
    explicit CommandLine(const CString& program) : m_program(program) {}

    // A fixed word of the format ("--non-interactive", "commit").
    CommandLine& Add(const CString& word);
    // A value the format puts between double quotes (an empty value is an
    // empty argument, shown as "").
    CommandLine& AddQuoted(const CString& value, bool secret = false);
    // A value the format does not quote; an empty value adds nothing.
    CommandLine& AddValue(const CString& value, bool secret = false);
    // Text of the shown line only, added right after the previous piece:
    // the second blank of a format that has two, a trailing blank.
    CommandLine& AddText(const CString& text);

    const CString& Program() const { return m_program; }
    // The child's arguments after its program name, as UTF-8.
    std::vector<std::string> Arguments() const;
    CString Text() const { return Render(false); }
    CString DisplayText() const { return Render(true); }

private:
    enum class Kind { Word, Quoted, Value, Text };
    struct Piece {
        Kind kind;
        CString text;
        bool secret;
    };
    CString Render(bool masked) const;

    CString m_program;
    std::vector<Piece> m_pieces;
};

}  // namespace lumvcs
