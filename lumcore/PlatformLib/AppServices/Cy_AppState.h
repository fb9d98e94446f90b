// Where one application is in its life, as the lower areas ask before they
// load, report or run scripts: closing, design mode (the IDE's design
// surface), run time and teardown. The platform global answers them; the
// lower areas reach them through Cy_AppStateOf.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>

class Cy_EventObject;
class Cy_Object;
class Cy_XString;

class Cy_AppState {
public:
    // Set once the application began to close; nothing new is loaded or
    // reported after.
    virtual bool IsClosing() const = 0;
    // Non-zero in design mode; once in design mode, an application stays
    // in it.
    virtual int32_t IsDesignMode() const = 0;
    // 0 in design mode; else 1 without a command line, or what the
    // command line says (0 when a log viewer started the run).
    virtual int IsRunTime() const = 0;
    // Non-zero once the application is being torn down: running transfers
    // stop.
    virtual int IsDestroying() const = 0;
    // Non-zero while a built-in confirmation prompt or an application
    // message box is shown.
    virtual int32_t GetMessageDialogFlag() const = 0;
    // The event through which an application-wide listener (the main
    // frame) hears every form definition load of the application start
    // (state 1) or end (state 2), on the UI thread; made on first use,
    // null for another state. DropAppLoadEvents lets go of the listener's.
    virtual Cy_EventObject* GetAppLoadEvent(Cy_Object* listener, int32_t state) = 0;
    virtual void DropAppLoadEvents(Cy_Object* listener) = 0;
    // The load of the form definition at fullUrl that owner (a frame) is
    // about to start: the unit of that load for owner, under the unit of
    // parent when given, is made (or found), and events receives its three
    // events, made on first use: the load started, ended, and the loads
    // of its children ended. The unit goes when the load ends, or with
    // DropLoadUnits of the address. 0, or -1 when no unit could be made.
    virtual int32_t AddLoadUnit(const Cy_XString& fullUrl, Cy_Object* owner, Cy_Object* parent,
                                Cy_EventObject* events[3]) = 0;
    virtual int32_t DropLoadUnits(const Cy_XString& fullUrl) = 0;

protected:
    ~Cy_AppState() = default;
};

// The state of an application; null for none, or before any platform
// global registered the service.
inline Cy_AppState* Cy_AppStateOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_AppState>::Find(global);
}
