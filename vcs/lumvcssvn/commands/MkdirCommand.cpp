// svn mkdir of a repository URL with a message (MkdirCommand).
#include "Command.h"

namespace lumvcssvn {

bool MkdirCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"mkdir").Add(u"--no-auth-cache").Add(u"--non-interactive");
    AddLogin(line);
    AddMessage(line, m_argument);
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
