// svn status of a path and the reading of a status line (StatusCommand).
#include "Command.h"

namespace lumvcssvn {

int StatusCommand::Run(bool verbosely, bool flat)
{
    verbose = verbosely;
    nonRecursive = flat;
    if (!Execute())
        return 0;
    ReadLine(GetOutput());
    return 1;
}

// The letter of the first column; the working revision is the first word
// from the eighth character on.
void StatusCommand::ReadLine(const CString& text)
{
    letter = text.GetAt(0);
    code = text.IsEmpty() ? kStatusUnknown : StatusCodeOfLetter(letter);
    codeText = StatusCodeText(code);
    CString rest = text.Mid(7);
    const int end = rest.FindOneOf(u"\r\n");
    if (end >= 0)
        rest = rest.Left(end);
    rest.Trim();
    const int space = rest.Find(u' ');
    workingRevision = space < 0 ? rest : rest.Left(space);
}

// The options end in a blank each, so the line has two blanks before
// "--no-auth-cache" when one is set.
bool StatusCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"status");
    if (verbose)
        line.Add(u"--verbose");
    if (nonRecursive)
        line.Add(u"--non-recursive");
    if (verbose || nonRecursive)
        line.AddText(u" ");
    line.Add(u"--no-auth-cache").Add(u"--non-interactive");
    AddLogin(line);
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
