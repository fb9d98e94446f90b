// The script compressor's batches: at most 100 files to one lumminify
// process, each started with the argument vector
//   -F <inputs joined by ";"> [-Shrink] [-IgnoreEval] -O <outputs> -Q <N>
// (-IgnoreEval only with -Shrink), so the command stays bounded; batches
// run one after another, each waited for until its end record (or its
// exit, see ChildWait.h).
#pragma once

#include "platform/process/Process.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lumide::build {

class BuildHost;

inline constexpr size_t kCompressorBatchFiles = 100;

// One compressor job: input and output path (the same path compresses in
// place).
using CompressFileInfo = std::pair<std::string, std::string>;

std::vector<std::vector<std::string>> MakeCompressorBatches(const std::vector<CompressFileInfo>& list, bool shrink,
                                                            bool ignoreEval, uint64_t reportNumber);

// <install>/lumminify.
std::string CompressorProgram(const std::string& installFolder);

// Runs the batches in turn; id holds the running batch's process id (the
// end record clears it through the caller's EndCompressor). False, after
// the box "Cannot run 'lumminify'", when a batch could not be started: no
// further batch runs. keepGoing is asked before each batch.
bool RunCompressorBatches(BuildHost& host, const std::vector<CompressFileInfo>& list, bool shrink, bool ignoreEval,
                          plat::ProcessId& id, bool (*keepGoing)(void*) = nullptr, void* context = nullptr);

}  // namespace lumide::build
