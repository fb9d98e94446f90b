// The running-engine check of Cy_EngineCheck.h.
#include "Cy_EngineCheck.h"

#include "Cy_InstallerStrings.h"
#include "Cy_PayloadTable.h"

#include <vector>

namespace Cy_EngineCheck {

Found Scan(const std::string& installFolder)
{
    std::vector<std::string> names;
    for (const Cy_PayloadRow& row : kCarriedFiles)
        names.emplace_back(row.name);
    return plat::FindProcessesUsing(installFolder, names);
}

std::string ProcessLines(const Found& found)
{
    std::string lines;
    for (const auto& [pid, process] : found)
        lines += "\t* " + process.name + " ( PID: " + std::to_string(pid) + " )\n";
    return lines;
}

bool Run(const std::string& installFolder, const std::function<bool(const std::string& question)>& ask, int graceMs)
{
    const Found first = Scan(installFolder);
    if (first.empty())
        return true;
    const std::string question = Cy_InstallerStrings::Format(313, Cy_InstallerStrings::CurrentLanguage(),
                                                             ProcessLines(first));
    if (!ask(question))
        return false;
    for (const auto& [pid, process] : Scan(installFolder))
        (void)plat::EndRunningProcess(pid, process, graceMs);
    return true;
}

}  // namespace Cy_EngineCheck
