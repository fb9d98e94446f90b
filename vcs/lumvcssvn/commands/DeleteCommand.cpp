// svn delete of one path (DeleteCommand).
#include "Command.h"

namespace lumvcssvn {

// Deletes one path with svn. Run stores the three switches before Execute because Build reads
// them; Build refuses an empty target and adds the message in m_argument only when withMessage is
// set.
int DeleteCommand::Run(bool keeping, bool forced, bool messaged)
{
    keepLocal = keeping;
    force = forced;
    withMessage = messaged;
    return Execute();
}

bool DeleteCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"delete").Add(u"--no-auth-cache").Add(u"--non-interactive");
    if (keepLocal)
        line.Add(u"--keep-local");
    if (force)
        line.Add(u"--force");
    if (withMessage)
        AddMessage(line, m_argument);
    AddLogin(line);
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
