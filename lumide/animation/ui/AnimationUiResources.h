// The animation editor's dialog tables, registered with the application
// module on first use: 1749, the animation pane's interpolation page.
#pragma once

namespace lumide::animation {

void RegisterAnimationUiResources();

}  // namespace lumide::animation
