// svn unlock of one path (UnlockCommand).
#include "Command.h"

namespace lumvcssvn {

bool UnlockCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"unlock").Add(u"--no-auth-cache").Add(u"--non-interactive");
    AddLogin(line);
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
