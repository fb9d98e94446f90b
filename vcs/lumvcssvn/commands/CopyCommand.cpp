// svn copy from a source to a destination at a revision (CopyCommand).
#include "Command.h"

namespace lumvcssvn {

int CopyCommand::Run(const CString& at, bool ignoring, bool messaged)
{
    revision = at;
    ignoreExternals = ignoring;
    withMessage = messaged;
    return Execute();
}

bool CopyCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty() || m_argument.IsEmpty())
        return false;
    line.Add(u"copy").Add(u"--no-auth-cache").Add(u"--non-interactive").Add(u"--revision").AddValue(revision);
    if (ignoreExternals)
        line.Add(u"--ignore-externals");
    if (withMessage)
        AddMessage(line, m_second);
    AddLogin(line);
    AddPath(line, m_target);
    AddPath(line, m_argument);
    return true;
}

}  // namespace lumvcssvn
