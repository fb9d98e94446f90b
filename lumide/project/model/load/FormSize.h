// How many components a form file holds, counted before the designer
// builds any of them, and the most the designer builds: each component
// costs the canvas an engine object and its canvas, and the project tree
// an item, so a form past the limit opens as source instead (its file
// stays whole and editable as text).
#pragma once

#include <string>

namespace lumide::project {

// The components the designer opens a form with at most. On the release
// build a component costs about 17 kB and 70 us to open, and the open
// holds the user's input meanwhile: a form at the limit takes some 850 MB
// and 3.5 seconds.
inline constexpr long kMaxDesignedComponents = 50000;
// From this many components on, opening a form shows its progress.
inline constexpr long kProgressShownFrom = 2000;

// The components of the form file at path: every element a Layout or an
// Objects element holds, at any depth. The file is read as a stream (no
// document is built) and the count stops once it passes stopAfter; a file
// that cannot be read or parsed gives what was counted before the fault
// (the loader's own checks report the fault).
long CountFormComponents(const std::string& path, long stopAfter);

// Whether the form file at path holds more than limit components. A file
// too short to hold that many elements is not read: the project's load
// asks it of every form.
bool FormExceedsLimit(const std::string& path, long limit = kMaxDesignedComponents);

// The output line for a form of more components than limit.
inline std::string LargeFormRefusal(const std::string& path, long limit = kMaxDesignedComponents)
{
    return "The form \"" + path + "\" holds more than " + std::to_string(limit) +
           " components, more than the designer opens; it opens as source.";
}

} // namespace lumide::project
