// The database view's editor panels are child dialogs made from templates
// registered in code, once a process: RegisterPanelTemplate registers the
// template of a panel as wide and high as its controls (dialog units).
#pragma once

#include "platform/window/WinDef.h"

namespace lumide::database {

void RegisterPanelTemplate(UINT templateId, short cx, short cy);

}  // namespace lumide::database
