// Registers the demonstration's tables with the application's resource
// module (once a process; a second call registers the same rows again).
#pragma once

namespace demo {

void RegisterDemoResources();

}  // namespace demo
