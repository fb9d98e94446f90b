// svn checkout of a repository URL into a folder (CheckoutCommand).
#include "Command.h"

namespace lumvcssvn {

// Stores the options in the fields, because Build is const and takes no parameters; Execute then
// calls Build, which turns them into svn arguments.
int CheckoutCommand::Run(int depthNumber, bool forced, bool ignoring)
{
    depth = depthNumber;
    force = forced;
    ignoreExternals = ignoring;
    return Execute();
}

bool CheckoutCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty() && m_argument.IsEmpty())
        return false;
    line.Add(u"checkout").Add(u"--no-auth-cache").Add(u"--non-interactive");
    const CString depthText = DepthText(depth);
    // Depth -1 gives no text and leaves the option out; 3 gives "--depth infinity".
    if (!depthText.IsEmpty())
        line.Add(u"--depth").Add(depthText);
    if (force)
        line.Add(u"--force");
    if (ignoreExternals)
        line.Add(u"--ignore-externals");
    AddLogin(line);
    // The client expects the URL before the folder.
    AddPath(line, m_argument);
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
