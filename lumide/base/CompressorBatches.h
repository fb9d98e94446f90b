// The script compressor's batches, shared by the project pane's compress
// command and the deploy run: at most 100 files to one lumminify process,
// each started with the argument vector
//   -F <inputs joined by ";"> [-Shrink] [-IgnoreEval] -O <outputs> -Q <N>
// (-IgnoreEval only with -Shrink), so the command stays bounded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lumide {

inline constexpr size_t kCompressorBatchFiles = 100;

// One compressor job: input and output path (the same path compresses in
// place).
using CompressFileInfo = std::pair<std::string, std::string>;

std::vector<std::vector<std::string>> MakeCompressorBatches(const std::vector<CompressFileInfo>& list, bool shrink,
                                                            bool ignoreEval, uint64_t reportNumber);

// <install folder>/lumminify.
std::string CompressorProgram(const std::string& installFolder);

}  // namespace lumide
