// The project's globals as a design-time engine holds them, as member list
// candidates: its normal datasets, its variables (a variable named like a
// class takes that class's availability) and its invisible objects.
#pragma once

#include "lumide/formdesigner/script/MemberList.h"

#include <optional>
#include <vector>

class Cy_PlatformGlobal;

namespace lumide::formscript {

// nullopt without the engine global or its variables.
std::optional<std::vector<MemberCandidate>> GlobalMemberCandidates(Cy_PlatformGlobal* global);

}  // namespace lumide::formscript
