// The svn run (SvnRunner.h).
#include "SvnRunner.h"

#include "vcs/common/paths/LocalPaths.h"
#include "vcs/common/run/ToolRun.h"

#include <cstdlib>
#include <string_view>

namespace lumvcssvn {

namespace {

bool IsUtf8Locale(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// English messages (the adaptor reads the client's labels) and UTF-8
// output, set for the child only and only where the IDE's own settings
// would give something else.
void ChildLocale(lumvcs::RunSetup& setup)
{
    if (!Variable("LC_MESSAGES"))
        setup.environment.emplace_back("LC_MESSAGES", "C");
    const char* type = Variable("LC_ALL");
    if (!type)
        type = Variable("LC_CTYPE");
    if (!type)
        type = Variable("LANG");
    if (!type || !IsUtf8Locale(type))
        setup.environment.emplace_back("LC_CTYPE", "C.UTF-8");
}

}  // namespace

CString GetReportFilePath()
{
    const std::string folder = lumvcs::AdaptorUserFolder("SVNTempFiles");
    return folder.empty() ? CString() : CString::FromUtf8(lumvcs::JoinLocal(folder, "Report.txt"));
}

int RunCommandLine(const lumvcs::CommandLine& line, const CString& reportPath, int /*showWindow*/, CString& output,
                   const std::optional<std::string>& input)
{
    output.Empty();
    lumvcs::RunSetup setup;
    setup.input = input;
    ChildLocale(setup);
    const CString path = reportPath.IsEmpty() ? GetReportFilePath() : reportPath;
    if (path.IsEmpty())
        return 0;
    lumvcs::RunResult result;
    const bool read = lumvcs::RunCaptured(line, setup, path.ToUtf8(), result);
    if (!result.started)
        return 0;
    output = result.output;
    return read ? 1 : 0;
}

}  // namespace lumvcssvn
