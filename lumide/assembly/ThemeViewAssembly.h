// The theme view's joining: template 193's view class, and the site the
// theme views reach the main frame, the project's theme manager and the
// screens' engines through.
#pragma once

namespace lumide {

namespace theme {
class ThemeViewSite;
}

void InstallThemeViews();
// The theme views' site over the main frame, which the assembled view
// host answers.
theme::ThemeViewSite& FrameThemeViewSite();
// Puts the default back (the tests' undo).
void RemoveThemeViews();

}  // namespace lumide
