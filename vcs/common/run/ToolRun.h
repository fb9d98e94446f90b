// Running the adaptors' tools: a CommandLine started as an argument
// vector (plat::StartProcessWith, never a shell), three ways.
//
//   RunCaptured   output and error into a report file made anew (0600),
//                 waited for, then the file read whole and decoded as UTF-8.
//   RunPiped      output and error through one pipe, read in a 100 ms wait
//                 loop, at most 4096 bytes a read handed to a callback as
//                 they come, and one last pass once the child has ended;
//                 while output flows, the pipe is drained every 2 ms rather
//                 than on each of the child's writes. A
//                 UTF-8 sequence cut by a read is carried over to the next
//                 chunk, so every chunk holds whole characters.
//   RunAnswering  the child on a terminal of its own, for a tool that reads
//                 a password only from its terminal: waits for a prompt,
//                 writes the answer and a line end, collects the rest.
//
// Every run is bounded: its output stops at outputLimit (the child is
// then ended and the result says so), a cancel flag is looked at on every
// wait, and RunAnswering has a deadline for the whole exchange.
#pragma once

#include "vcs/common/run/CommandLine.h"

#include "lumstrings/strings/CString.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumvcs {

struct RunSetup {
    // The child's working folder; empty: the caller's.
    std::string workingFolder;
    // Bytes for the child's standard input; none: /dev/null.
    std::optional<std::string> input;
    // Set (a value) or removed (none) in the child's environment only.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    // When set, the run's waits look at it and end the child once it is.
    const std::atomic<bool>* cancel = nullptr;
    // The most output kept, in bytes.
    size_t outputLimit = size_t(64) << 20;
    // RunCaptured's folder for the report file when no path is given (a
    // per-user folder of that name, AdaptorUserFolder).
    std::string reportFolder = "SVNTempFiles";
};

struct RunResult {
    bool started = false;     // the child ran
    bool ended = false;       // it ended by itself (not cancelled, cut or out of time)
    int32_t exitCode = 0;     // as plat::WaitProcess gives it
    bool cut = false;         // the output passed outputLimit
    CString output;
};

// The report file's default path for a setup: "report.txt" in its folder;
// empty when the folder cannot be made.
std::string DefaultReportPath(const RunSetup& setup);

// False when the report file or the child cannot be made (result.started
// false) or the report cannot be read back.
bool RunCaptured(const CommandLine& line, const RunSetup& setup, const std::string& reportPath, RunResult& result);
bool RunPiped(const CommandLine& line, const RunSetup& setup, const std::function<void(const CString&)>& onChunk,
              RunResult& result);
// The output collected is what follows the prompt (all of it when the
// prompt never came; answered then stays false).
bool RunAnswering(const CommandLine& line, const RunSetup& setup, const CString& prompt, const CString& answer,
                  int timeoutMs, RunResult& result, bool* answered = nullptr);

// Decodes UTF-8 that arrives in pieces: each Take answers the text of the
// whole characters so far and keeps an incomplete sequence at the end
// (at most three bytes) for the next; Finish answers what is left.
class Utf8Chunks {
public:
    CString Take(const char* bytes, size_t size);
    CString Finish();

private:
    std::string m_pending;
};

}  // namespace lumvcs
