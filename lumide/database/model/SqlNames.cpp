// SqlNames: identifier quoting and the keyword tests.
#include "lumide/database/model/SqlNames.h"

#include "lumsqlite/Cy_SQLNames.h"

#include <algorithm>
#include <cctype>

namespace lumide::database {

namespace {

// Writes names as SQL identifiers and does the caseless text tests the database tools share.
// BuilderName keeps a name as typed only when IsPlainName accepts it and it is no keyword; others
// go to QuoteName. The comparisons fold case through Lower, whose cast matters because tolower is
// undefined for negative char values.
char Lower(char c)
{
    return char(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

std::string QuoteName(const std::string& name)
{
    if (name.find(']') == std::string::npos)
        return "[" + name + "]";
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

bool IsPlainName(const std::string& name)
{
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // The 0x80 limit keeps bytes of UTF-8 names out whatever the locale makes of them, so such
        // names get quoted.
        return u < 0x80 && (std::isalnum(u) || c == '_');
    });
}

std::string BuilderName(const std::string& name)
{
    return IsPlainName(name) && !CySqlIsKeyword(name) ? name : QuoteName(name);
}

std::string FirstKeyword(const std::string& sql)
{
    size_t at = 0;
    while (at < sql.size()) {
        const auto c = static_cast<unsigned char>(sql[at]);
        if (std::isspace(c)) {
            ++at;
        } else if (sql.compare(at, 2, "--") == 0) {
            // Stops on the newline itself, which the next pass skips as a blank.
            at = sql.find('\n', at);
            if (at == std::string::npos)
                return std::string();
        } else if (sql.compare(at, 2, "/*") == 0) {
            at = sql.find("*/", at + 2);
            if (at == std::string::npos)
                return std::string();
            at += 2;
        } else {
            break;
        }
    }
    std::string word;
    while (at < sql.size() && std::isalpha(static_cast<unsigned char>(sql[at])))
        word += Lower(sql[at++]);
    return word;
}

bool ContainsNoCase(const std::string& text, const std::string& word)
{
    auto found = std::search(text.begin(), text.end(), word.begin(), word.end(),
                             [](char a, char b) { return Lower(a) == Lower(b); });
    // An empty word in an empty text yields text.end(), hence the second test.
    return found != text.end() || word.empty();
}

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    // Sizes come first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string DisplaySqlLine(const std::string& sql)
{
    return "SQL ========================================= \n" + sql + "\n";
}

}  // namespace lumide::database
