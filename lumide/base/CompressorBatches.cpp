// The script compressor's batches.
#include "lumide/base/CompressorBatches.h"

namespace lumide {

// Walks the job list once, joining input and output paths side by side, and turns them into one
// argument vector whenever a batch fills up or the list ends. An empty list gives no batches.
std::vector<std::vector<std::string>> MakeCompressorBatches(const std::vector<CompressFileInfo>& list, bool shrink,
                                                            bool ignoreEval, uint64_t reportNumber)
{
    std::vector<std::vector<std::string>> batches;
    std::string sources, targets;
    for (size_t i = 0; i < list.size(); ++i) {
        sources += (sources.empty() ? "" : ";") + list[i].first;
        targets += (targets.empty() ? "" : ";") + list[i].second;
        // Goes on collecting until the batch is full or this is the last file: 250 files flush at
        // i = 99, 199 and 249, giving batches of 100, 100 and 50.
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
    // An empty folder gets no slash, so the result is the bare program name, not a path at the
    // root.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + "lumminify";
}

}  // namespace lumide
