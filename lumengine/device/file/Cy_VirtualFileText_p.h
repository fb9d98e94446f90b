// One scan of a line read's carried bytes for its delimiter: what belongs
// to the line, what is done with, and what must wait for the next block.
// The virtual file's line reads use it; its tests check the scan alone.
#pragma once

#include <cstddef>
#include <string_view>

namespace lumrt::vfile {

struct LineScan {
    size_t taken = 0;     // bytes from the front that belong to the line
    size_t consumed = 0;  // bytes from the front done with: taken, plus the delimiter when found
    bool found = false;   // the delimiter ends the line
};

// Scans carried for needle at multiples of step (2 under UTF-16, else 1).
// Without a match every byte is taken except the tail that may begin the
// delimiter, or the odd byte of a unit still to come; at the end of the
// file (atEnd) nothing is kept. An empty needle matches nowhere. So a scan
// that finds nothing keeps fewer bytes than a delimiter and a unit, and
// the caller reads again before it scans again.
LineScan ScanLine(std::string_view carried, std::string_view needle, size_t step, bool atEnd);

}  // namespace lumrt::vfile
