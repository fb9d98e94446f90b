// What the database view reaches outside itself: the output of the
// database tools (the output pane and the engine's error road), the IDE's
// tree images, the question box, the pop-up bar at the cursor and the
// project pane's refresh of a connection item. A view reaches it through
// its view host; without one the defaults answer as if no pane were there.
#pragma once

#include "lumide/database/model/CQDDbReport.h"
#include "lumide/database/view/DatabaseViewMenus.h"

#include "platform/window/WinControls.h"

#include <string>
#include <vector>

class CImageList;
class Cy_Object;

namespace lumide::database {

class NullDbOutput : public DbOutput {
public:
    void AddLine(int, const std::string&) override {}
    void RaiseSystemError(int32_t, const Cy_Object*, const char*, int, const std::vector<std::string>&) override {}
};

class DatabaseViewSite {
public:
    virtual ~DatabaseViewSite() = default;
    virtual DbOutput& Output() { return m_none; }
    // The IDE's image list 2 (null: none).
    virtual CImageList* TreeImages() { return nullptr; }
    // A message box's answer (IDYES, IDNO).
    virtual int Ask(const std::string& /*text*/, const std::string& /*title*/, unsigned /*style*/) { return 0; }
    // The menu at the screen point; the chosen command, 0 for none.
    virtual unsigned TrackMenu(const std::vector<DbMenuEntry>&, int /*x*/, int /*y*/) { return 0; }
    virtual void RefreshConnectionItem(HTREEITEM, Cy_Object*) {}

private:
    NullDbOutput m_none;
};

}  // namespace lumide::database
