// The panels' templates (PanelTemplate.h).
#include "lumide/database/view/PanelTemplate.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinMessages.h"

#include <mutex>
#include <set>

namespace lumide::database {

// Fills in a child-dialog template of the given size and registers it in the application module,
// with a process-wide, mutex-guarded set of ids making a repeated call do nothing.
void RegisterPanelTemplate(UINT templateId, short cx, short cy)
{
    static std::mutex lock;
    static std::set<UINT> registered;
    std::lock_guard<std::mutex> hold(lock);
    // A known id returns here, so the size given first stays in force.
    if (!registered.insert(templateId).second)
        return;
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = cx;
    t.cy = cy;
    lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), templateId, t);
}

}  // namespace lumide::database
