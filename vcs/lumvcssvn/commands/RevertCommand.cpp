// svn revert of one path (RevertCommand).
#include "Command.h"

namespace lumvcssvn {

bool RevertCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"revert").Add(u"--no-auth-cache").Add(u"--non-interactive");
    AddLogin(line);
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
