// svn import of a folder to a repository URL (ImportCommand).
#include "Command.h"

namespace lumvcssvn {

int ImportCommand::Run(bool including)
{
    includeIgnored = including;
    return Execute();
}

bool ImportCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty() || m_second.IsEmpty())
        return false;
    line.Add(u"import").Add(u"--no-auth-cache").Add(u"--non-interactive");
    if (includeIgnored)
        line.Add(u"--no-ignore");
    AddLogin(line);
    AddMessage(line, m_argument);
    AddPath(line, m_target);
    AddPath(line, m_second);
    return true;
}

}  // namespace lumvcssvn
