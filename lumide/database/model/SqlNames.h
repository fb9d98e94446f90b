// SqlNames: how the database tools write names into SQL text, and the
// small text tests their rules share.
//
// A quoted identifier is the name in square brackets; a name that itself
// holds "]" cannot be bracketed (SQLite reads no escape inside brackets),
// so it is written in double quotes with each '"' doubled. Either way the
// name reaches SQLite exactly as stored.
#pragma once

#include <string>

namespace lumide::database {

// "[name]", or "\"na\"\"me\"" for a name with "]".
std::string QuoteName(const std::string& name);
// Letters, digits and "_", not starting with a digit.
bool IsPlainName(const std::string& name);
// What the builders write for a name the user typed: a plain name as it
// is, any other (SQLite's keywords included) quoted.
std::string BuilderName(const std::string& name);
// The statement's first keyword, lower-cased, after blanks, "--" lines
// and "/* */" comments; empty when there is none.
std::string FirstKeyword(const std::string& sql);
// Whether text holds word anywhere, ASCII letters compared without case.
bool ContainsNoCase(const std::string& text, const std::string& word);
bool EqualsNoCase(const std::string& a, const std::string& b);

// A builder's answer: code 0 with the statement (which may be empty: then
// nothing is to run), or -1 with the warning to show (empty: refused
// without a word).
struct BuiltSql {
    int code = -1;
    std::string sql;
    std::string warning;

    static BuiltSql Refused(const std::string& warning = std::string()) { return BuiltSql{-1, {}, warning}; }
    static BuiltSql Made(const std::string& sql) { return BuiltSql{0, sql, {}}; }
};

// The display button's output line of a built statement.
std::string DisplaySqlLine(const std::string& sql);

}  // namespace lumide::database
