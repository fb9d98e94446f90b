// One scene holding a cell for every rasteriser and colour source of the
// raster core, drawn through the render core into a plain pixel block.
// The rasterdump tool writes it out as a PNG file and a test compares it
// with the one kept beside the render tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumrt {

inline constexpr int32_t kRasterDumpCell = 64;
inline constexpr int32_t kRasterDumpColumns = 5;
inline constexpr int32_t kRasterDumpRows = 4;
inline constexpr int32_t kRasterDumpWidth = kRasterDumpCell * kRasterDumpColumns;
inline constexpr int32_t kRasterDumpHeight = kRasterDumpCell * kRasterDumpRows;
inline constexpr uint32_t kRasterDumpPaper = 0xFFF8F4F0u;

// The scene's pixels (BGRA words, rows kRasterDumpWidth apart) with the
// span set chosen for this processor. Empty when a set-up the scene relies
// on was refused.
std::vector<uint32_t> DrawRasterDumpScene();

// The pixels as a PNG file's bytes; empty if they cannot be encoded.
std::string EncodeRasterDumpScene(const std::vector<uint32_t>& pixels);

}  // namespace lumrt
