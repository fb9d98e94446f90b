// The CSS view joined to the shell: template 130 makes CCSSView, and its
// site (CssViewSite.h) answers from the main frame, the options, the
// output, bookmark, property and style panes, the comment catalogue and
// the design-time engine. The program calls InstallCssViews once before
// the application starts.
#pragma once

namespace lumide {

namespace css {
class CssViewSite;
}

void InstallCssViews();
// The CSS views' site over the main frame, which the assembled view host
// answers.
css::CssViewSite& FrameCssViewSite();
// Puts the default back (the tests' undo).
void RemoveCssViews();

}  // namespace lumide
