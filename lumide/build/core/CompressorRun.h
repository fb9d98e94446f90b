// The script compressor's run over its batches (base/CompressorBatches.h):
// one batch after another, each waited for until its end record (or its
// exit, see ChildWait.h).
#pragma once

#include "lumide/base/CompressorBatches.h"
#include "platform/process/Process.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lumide::build {

class BuildHost;

using lumide::CompressFileInfo;
using lumide::CompressorProgram;
using lumide::MakeCompressorBatches;

// Runs the batches in turn; id holds the running batch's process id (the
// end record clears it through the caller's EndCompressor). False, after
// the box "Cannot run 'lumminify'", when a batch could not be started: no
// further batch runs. keepGoing is asked before each batch.
bool RunCompressorBatches(BuildHost& host, const std::vector<CompressFileInfo>& list, bool shrink, bool ignoreEval,
                          plat::ProcessId& id, bool (*keepGoing)(void*) = nullptr, void* context = nullptr);

}  // namespace lumide::build
