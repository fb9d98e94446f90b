// What the IDE may tell a CTiDebugControl before StartDebug besides the
// seven operations: the runtime's process, whose socket alone is accepted,
// and (for tests) the user whose listener is trusted.
#pragma once

#include "lumdebugctl/CTiDebugControl.h"

#include <sys/types.h>

// The listener must belong to this process (0: any process of the user).
void SetDebugRuntimeProcess(CTiDebugControl& control, pid_t pid);
// The user a listener must belong to (this process's user by default).
void SetDebugTrustedUser(CTiDebugControl& control, uid_t uid);
