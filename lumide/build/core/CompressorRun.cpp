// The script compressor's batches and their run.
#include "lumide/build/core/CompressorRun.h"

#include "lumide/build/core/BuildHost.h"
#include "lumide/build/core/ChildWait.h"

namespace lumide::build {

std::vector<std::vector<std::string>> MakeCompressorBatches(const std::vector<CompressFileInfo>& list, bool shrink,
                                                            bool ignoreEval, uint64_t reportNumber)
{
    std::vector<std::vector<std::string>> batches;
    std::string sources, targets;
    for (size_t i = 0; i < list.size(); ++i) {
        sources += (sources.empty() ? "" : ";") + list[i].first;
        targets += (targets.empty() ? "" : ";") + list[i].second;
        if (i % kCompressorBatchFiles != kCompressorBatchFiles - 1 && i + 1 != list.size())
            continue;
        std::vector<std::string> args = {"-F", sources};
        if (shrink)
            args.push_back("-Shrink");
        if (shrink && ignoreEval)
            args.push_back("-IgnoreEval");
        for (const std::string& tail : {std::string("-O"), targets, std::string("-Q"), std::to_string(reportNumber)})
            args.push_back(tail);
        batches.push_back(std::move(args));
        sources.clear();
        targets.clear();
    }
    return batches;
}

std::string CompressorProgram(const std::string& installFolder)
{
    std::string folder = installFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + "lumminify";
}

bool RunCompressorBatches(BuildHost& host, const std::vector<CompressFileInfo>& list, bool shrink, bool ignoreEval,
                          plat::ProcessId& id, bool (*keepGoing)(void*), void* context)
{
    const std::string program = CompressorProgram(host.InstallFolder());
    for (const auto& args : MakeCompressorBatches(list, shrink, ignoreEval, host.ReportNumber())) {
        if (keepGoing && !keepGoing(context))
            return true;
        plat::ProcessId started = -1;
        if (!plat::StartProcess(program, args, nullptr, started)) {
            host.MessageBox(BoxKind::Error, "Error", "Cannot run 'lumminify'");
            return false;
        }
        id = started;
        WaitForChildReport(id, host, "compressor");
    }
    return true;
}

}  // namespace lumide::build
