// The script compressor's batches and their run.
#include "lumide/build/core/CompressorRun.h"

#include "lumide/build/core/BuildHost.h"
#include "lumide/build/core/ChildWait.h"

namespace lumide::build {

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
