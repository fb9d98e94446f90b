// The command base and the tables the commands share (Command.h).
#include "Command.h"

#include <filesystem>

namespace lumvcssvn {

namespace {

// Holds what the svn commands have in common: the lookup tables for codes and names, the path
// helpers, and the run itself. Execute asks the derived class's Build for the arguments, runs the
// line once, cuts the output into lines and judges success from the text. Build in turn uses
// AddLogin, AddPath and AddMessage. The order of the texts below must follow the StatusCode
// values, since StatusCodeText uses the code as the index.
const char16_t* const kStatusTexts[] = {u"",         u"Addition", u"Deletion", u"Modified",
                                        u"Replaced", u"Conflict", u"Present",  u"Ignored",
                                        u"Not under", u"Missing", u"Versioned"};

// The position is the operation number, so an entry put in the middle would shift those after it;
// 8 is "delete".
const char16_t* const kSubcommands[] = {
    u"add",      u"blame",     u"cat",       u"changelist", u"checkout", u"cleanup", u"commit",
    u"copy",     u"delete",    u"diff",      u"export",     u"help",     u"import",  u"info",
    u"list",     u"lock",      u"log",       u"merge",      u"mergeinfo", u"mkdir",  u"move",
    u"propdel",  u"propedit",  u"propget",   u"proplist",   u"propset",  u"resolve", u"resolved",
    u"revert",   u"status",    u"switch",    u"unlock",     u"update",   u"update"};

}  // namespace

int StatusCodeOfLetter(char16_t letter)
{
    switch (letter) {
    case u' ':
        return kStatusNormal;
    case u'A':
    case u'a':
        return kStatusAdded;
    case u'D':
    case u'd':
        return kStatusDeleted;
    case u'M':
    case u'm':
        return kStatusModified;
    case u'R':
    case u'r':
        return kStatusReplaced;
    case u'C':
    case u'c':
        return kStatusConflict;
    case u'X':
    case u'x':
        return kStatusPresent;
    case u'I':
    case u'i':
        return kStatusIgnored;
    case u'?':
        return kStatusNotUnder;
    case u'!':
        return kStatusMissing;
    case u'~':
        return kStatusVersioned;
    default:
        return kStatusUnknown;
    }
}

CString StatusCodeText(int code)
{
    // Catches kStatusUnknown, which is -1, before it can be used as an index.
    if (code < 0 || code >= int(std::size(kStatusTexts)))
        return u"Unknown";
    return kStatusTexts[code];
}

CString DepthText(int depth)
{
    switch (depth) {
    case 0:
        return u"empty";
    case 1:
        return u"files";
    case 2:
        return u"immediates";
    case 3:
        return u"infinity";
    default:
        return CString();
    }
}

CString GetSubcommandName(int number)
{
    if (number < 0 || number >= int(std::size(kSubcommands)))
        return CString();
    return kSubcommands[number];
}

CString GetLogActionText(const CString& letter)
{
    switch (letter.GetAt(0)) {
    case u'A':
    case u'a':
        return u"Added";
    case u'D':
    case u'd':
        return u"Deleted";
    case u'M':
    case u'm':
        return u"Modified";
    case u'R':
    case u'r':
        return u"Replaced";
    default:
        return u"Unknown";
    }
}

namespace {

CString Normalised(const CString& path)
{
    // Works on the text alone, so the path need not exist: "/work/./app/../lib/" becomes
    // "/work/lib".
    CString normal = CString::FromUtf8(std::filesystem::path(path.ToUtf8()).lexically_normal().string());
    if (normal.GetLength() > 1)
        normal.TrimRight(u'/');
    return normal;
}

}  // namespace

bool IsInsideOrSame(const CString& folder, const CString& path)
{
    const CString root = Normalised(folder);
    const CString normal = Normalised(path);
    // The slash is part of the comparison so that a sibling does not match: "/work/app2" is not
    // inside "/work/app".
    return !root.IsEmpty() && (normal == root || normal.Left(root.GetLength() + 1) == root + u"/");
}

CString PegSafe(const CString& pathOrUrl)
{
    CString last = pathOrUrl;
    last.TrimRight(u'/');
    const int slash = last.ReverseFind(u'/');
    // Only the last component counts: "/a@b/c" stays as it is, while "/a/b@2" becomes "/a/b@2@",
    // whose empty last part names no revision.
    if (last.Mid(slash + 1).Find(u'@') >= 0)
        return pathOrUrl + u"@";
    return pathOrUrl;
}

CString Command::Text() const
{
    // Builds a line of its own, so the result of the last run is left untouched.
    lumvcs::CommandLine line(m_session->svnPath);
    return Build(line) ? line.Text() : CString();
}

CString Command::GetLine(int index) const
{
    return index >= 0 && index < GetLineCount() ? m_lines[size_t(index)] : CString();
}

void Command::AddLogin(lumvcs::CommandLine& line) const
{
    if (!m_session->userName.IsEmpty())
        line.Add(u"--username").AddValue(m_session->userName);
    // Only the option goes on the line; Execute passes the password as input under the same
    // condition, and the two must stay in step.
    if (!m_session->password.IsEmpty())
        line.Add(u"--password-from-stdin");
}

void Command::AddPath(lumvcs::CommandLine& line, const CString& value)
{
    line.AddQuoted(PegSafe(value));
}

void Command::AddMessage(lumvcs::CommandLine& line, const CString& message)
{
    line.Add(u"--message").AddQuoted(message);
}

int Command::Execute()
{
    // Cleared before Build, so a refused command does not show the previous run's output.
    m_output.Empty();
    m_lines.clear();
    lumvcs::CommandLine line(m_session->svnPath);
    if (!Build(line)) {
        m_commandLine.Empty();
        return 0;
    }
    m_commandLine = line.Text();
    std::optional<std::string> input;
    if (!m_session->password.IsEmpty())
        input = m_session->password.ToUtf8();
    // A run that fails here returns before the split, so m_lines stays empty.
    if (!RunCommandLine(line, CString(), 0, m_output, input))
        return 0;
    // Split at every carriage return and line feed.
    int start = 0;
    const int length = m_output.GetLength();
    // Going one past the end closes a last line without a line break. In "A\r\nB" the empty piece
    // between the two break characters is dropped below, leaving "A" and "B".
    for (int i = 0; i <= length; ++i) {
        if (i < length && m_output[i] != u'\r' && m_output[i] != u'\n')
            continue;
        CString text = m_output.Mid(start, i - start);
        if (m_trimLines)
            text.Trim();
        if (!text.IsEmpty())
            m_lines.push_back(text);
        start = i + 1;
    }
    // The mark counts anywhere in the output, not just at the start of a line.
    return m_output.Find(u"svn: ") < 0 ? 1 : 0;
}

}  // namespace lumvcssvn
