// The animation pane's keyboard filter, which the pane and each of its
// pages offer every message first: it keeps Delete inside a combo box's
// edit, sends F2 to a report or list, and commits a page's ID on Enter.
#pragma once

#include "platform/window/WinUser.h"

class CWnd;

namespace lumide::animation {

class PaneKeyFilter {
public:
    virtual ~PaneKeyFilter() = default;
    // True when the message was handled and must go no further.
    virtual bool FilterKey(CWnd* page, MSG* msg) = 0;
};

}  // namespace lumide::animation
