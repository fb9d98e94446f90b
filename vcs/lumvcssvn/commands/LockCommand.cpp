// svn lock of one path with a lock message (LockCommand).
#include "Command.h"

namespace lumvcssvn {

bool LockCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"lock").Add(u"--no-auth-cache").Add(u"--non-interactive");
    AddLogin(line);
    AddMessage(line, m_argument);
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
