// Small parts the build windows share: the folder chooser behind a "..."
// button, an edit given the focus with all its text selected, and the
// project options' yes/no texts.
#pragma once

#include <string>

class CWnd;

namespace lumide::build {

// The folder chooser under title, opened at the edit's text; a chosen
// folder replaces it. True when one was chosen.
bool ChooseFolderInto(CWnd& dialog, int editId, const char* title);
// The edit focused with all of its text selected (and scrolled to).
void SelectAllIn(CWnd& dialog, int editId);
// An option's text as a flag ("true" or "1" in any case); byDefault when
// the option is empty.
bool OptionIsTrue(const std::string& value, bool byDefault);

}  // namespace lumide::build
