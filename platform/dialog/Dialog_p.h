// What the common dialogs share: the calling thread's last dialog failure
// that CommDlgExtendedError answers.
#pragma once

#include "platform/window/WinDef.h"

namespace plat::dialogs {

void SetCommDlgError(DWORD error);

}  // namespace plat::dialogs
