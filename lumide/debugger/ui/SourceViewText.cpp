// Caption and re-indenting of the source view dialog.
//
// The re-indenter keeps its state across lines:
//   1. the depths of parentheses, brackets and braces, never below 0 (a
//      text with more closers than openers indents as if the extra closers
//      were not there);
//   2. a pending extra indent, set by a ")" that ends a line and spent by
//      the next line (unless that line starts with "{");
//   3. whether the scan is inside double quotes, single quotes or a block
//      comment, where no bracket counts.
// A line's indentation is drawn with at most kMaxIndentTabs tabs, however
// deep the text nests, so that a source of many unclosed openers followed
// by many lines cannot grow the text by depth times lines.
#include "lumide/debugger/ui/SourceViewText.h"

#include <cstddef>

namespace lumide::debugger {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string Trimmed(const std::string& text, std::size_t begin, std::size_t end)
{
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

constexpr int kMaxIndentTabs = 100;

void AssignTabs(std::string& indent, int count)
{
    indent.assign(static_cast<std::size_t>(count < kMaxIndentTabs ? count : kMaxIndentTabs), '\t');
}

void Lower(int& depth)
{
    if (depth > 0)
        --depth;
}

struct IndentState {
    int parens = 0;
    int brackets = 0;
    int braces = 0;
    bool pendingIndent = false;
    bool inDoubleQuotes = false;
    bool inSingleQuotes = false;
    bool inComment = false;

    void AppendLine(const std::string& line, std::string& out);
};

void IndentState::AppendLine(const std::string& line, std::string& out)
{
    std::string indent;
    int tabs = parens + braces;
    if (pendingIndent) {
        if (line.empty() || line[0] != '{')
            ++tabs;
        pendingIndent = false;
    }
    AssignTabs(indent, tabs);

    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const bool inQuotes = inDoubleQuotes || inSingleQuotes;
        if (c == '"' && !inComment && !inSingleQuotes) {
            inDoubleQuotes = !inDoubleQuotes;
            continue;
        }
        if (c == '\'' && !inComment && !inDoubleQuotes) {
            inSingleQuotes = !inSingleQuotes;
            continue;
        }
        if (inQuotes)
            continue;
        if (inComment) {
            if (c == '*' && i + 1 < line.size() && line[i + 1] == '/') {
                inComment = false;
                ++i;
            }
            continue;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
            inComment = true;
            ++i;
            continue;
        }
        const bool outsideGroups = brackets == 0 && parens == 0;
        switch (c) {
        case '(':
            ++parens;
            break;
        case ')':
            Lower(parens);
            if (i + 1 == line.size())
                pendingIndent = true;
            break;
        case '[':
            ++brackets;
            break;
        case ']':
            Lower(brackets);
            break;
        case '{':
            if (outsideGroups)
                ++braces;
            break;
        case '}':
            if (outsideGroups && braces > 0) {
                --braces;
                if (i == 0)
                    AssignTabs(indent, braces);
            }
            break;
        default:
            break;
        }
    }
    out += indent;
    out += line;
    out += '\n';
}

} // namespace

std::string SourceViewCaption(const std::string& title)
{
    const std::size_t paren = title.find('(');
    return paren == std::string::npos ? std::string() : title.substr(0, paren);
}

std::string Reindent(const std::string& source)
{
    IndentState state;
    std::string out;
    out.reserve(source.size() + source.size() / 4);
    std::size_t begin = 0;
    while (begin < source.size()) {
        std::size_t end = source.find('\n', begin);
        if (end == std::string::npos)
            end = source.size();
        state.AppendLine(Trimmed(source, begin, end), out);
        begin = end + 1;
    }
    return out;
}

} // namespace lumide::debugger
