// What the class registry tells the rest of the COM layer only: the file
// version registered for a server text, for the version calls.
#pragma once

#include "platform/com/ClassRegistry.h"

#include <optional>
#include <string_view>

namespace plat::com {

// The version of the latest registered class whose server text is
// `server` and that was given one; none otherwise.
std::optional<ComFileVersion> InprocServerVersion(std::u16string_view server);

// Moves CoInprocRegistrationGeneration on: the type library registry's
// changes count as much as the classes'.
void BumpRegistrationGeneration();

}  // namespace plat::com
