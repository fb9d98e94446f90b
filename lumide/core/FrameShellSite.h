// FrameShellSite: what the design canvas and its form view need of the
// main frame's shell: the per-user store of pane layouts, the command
// routing, accelerators and command bars, the status panes, the output
// pane, the title, the input lock while a dataset source is edited, the
// elliptical-arc dialog and the query and dataset panes that hear a form's
// invisible-object selection. The assembly implements it over the main
// frame; a canvas or view made without one gets the answers below (no
// frame: nothing routed, shown or written, every dialog cancelled).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinUser.h"

#include <array>
#include <optional>

class CAppProfile;
class CXTPCommandBars;
struct AFX_CMDHANDLERINFO;

namespace lumide {

class FrameShellSite {
public:
    virtual ~FrameShellSite() = default;
    // The per-user store of the pane layout; null: the application's.
    virtual CAppProfile* Profile() { return nullptr; }
    // The main frame's command routing: false when it took no command;
    // none without a frame, and the caller routes the command itself.
    virtual std::optional<BOOL> RouteCommand(UINT /*id*/, int /*code*/, void* /*extra*/,
                                             AFX_CMDHANDLERINFO* /*info*/)
    {
        return std::nullopt;
    }
    // The main frame's accelerators, tried on the canvas window.
    virtual HACCEL Accelerators() { return nullptr; }
    // The main frame's command bars (the mini toolbar 498 among its
    // context menus).
    virtual CXTPCommandBars* CommandBars() { return nullptr; }
    virtual void SetStatusText(int /*pane*/, const Cy_XString& /*text*/) {}
    // The main frame sets its title again and repaints.
    virtual void RefreshFrameTitle() {}
    // The main frame's lock while a dataset source is edited: nonzero
    // swallows the message.
    virtual int FilterInputWhileDatasetEditing(HWND /*window*/, unsigned /*message*/) { return 0; }
    // A line in the output pane.
    virtual void AddMessage(const Cy_XString& /*line*/) {}
    // The elliptical-arc dialog over the five values of an arc (x radius,
    // y radius, rotation, large-arc flag, sweep flag): true on OK with the
    // edited values.
    virtual bool EditEllipticalArc(std::array<int, 5>& /*values*/) { return false; }
    // The frame's query and dataset panes, which hear a form's
    // invisible-object selection (2035); null while they do not exist.
    virtual HWND QueryPane() { return nullptr; }
    virtual HWND DatasetPane() { return nullptr; }
    // The dataset pane's refresh (show, clear).
    virtual void RefreshDatasetPane(int /*show*/, int /*clear*/) {}
};

}  // namespace lumide
