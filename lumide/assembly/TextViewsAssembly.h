// The code-editor views joined to the shell: template 186 makes the text
// view, 136 the application source view and 137 the application script
// view, and their site
// (TextViewSite.h) answers from the main frame, the options, the output
// and bookmark panes and the design-time engine. The program calls
// InstallTextViews once before the application starts.
#pragma once

namespace lumide {

void InstallTextViews();
// Puts the defaults back (the tests' undo).
void RemoveTextViews();

}  // namespace lumide
