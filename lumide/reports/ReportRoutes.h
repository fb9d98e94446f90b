// Where the process-log receiver sends what it reads: the panes, the owners
// of the processes the IDE started, the project explorer, the views and the
// debugger. The IDE's main frame fills these in; each has a do-nothing
// default, so a frame without a deploy wizard or a debugger leaves those out.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/process/Process.h"

#include <cstdint>

class CBarMessage;

namespace lumide {

// An owner of one process the IDE started (the generate manager for the
// generator, the deploy wizard and the project explorer each for the
// script compressor it ran): its id, -1 when none runs.
class IStartedProcess {
public:
    virtual ~IStartedProcess() = default;
    virtual plat::ProcessId RunningProcessId() const = 0;
    // The owner's "finished": forget the process (id -1).
    virtual void ProcessFinished() = 0;
    // Ends the process (EndStartedProcess unless the owner ends its own).
    virtual void EndProcess();
};

// Ends the owner's process (SIGTERM, then reaped) when its id is set, and
// tells the owner; nothing for an owner without one.
void EndStartedProcess(IStartedProcess& owner);

class IReportRoutes {
public:
    virtual ~IReportRoutes() = default;

    virtual CBarMessage* OutputPane() { return nullptr; }
    virtual CBarMessage* DebugPane() { return nullptr; }
    // The debugging options' showerror and showwaring.
    virtual bool ShowErrors() { return true; }
    virtual bool ShowWarnings() { return true; }

    virtual IStartedProcess* Generator() { return nullptr; }
    virtual IStartedProcess* ExplorerCompressor() { return nullptr; }

    // The deploy wizard, while it is open.
    virtual bool DeployWizardOpen() { return false; }
    virtual IStartedProcess* DeployCompressor() { return nullptr; }
    virtual void DeployWizardLines(const Cy_XString& /*pending*/, uint32_t /*kind*/, const Cy_XString& /*last*/) {}

    // The project explorer's compress counters.
    virtual void CountCompressed(bool /*completed*/) {}
    // The active application definition's path, empty when none.
    virtual Cy_XString GetActiveAdlPath() { return {}; }
    // A "service::file" location made a path through the project's
    // services; false when it names none.
    virtual bool ResolveServiceUrl(const Cy_XString& /*location*/, Cy_XString* /*path*/) { return false; }
    // Whether the project tree holds a form item (type 38) of that path.
    virtual bool FindProjectTreeItemByPath(const char* /*path*/, int /*type*/) { return false; }
    // The views (read only; nothing of the file is run): the form view on
    // its source tab, or the text view of kind "txt". False when nothing
    // opened.
    virtual bool OpenFormViewOnSource(const Cy_XString& /*path*/) { return false; }
    virtual bool OpenTextView(const Cy_XString& /*path*/, const Cy_XString& /*kind*/) { return false; }

    // The debugger: whether debugging has ended, whether a process is one
    // the IDE started for it, and its window raised.
    virtual bool IsTerminate() { return true; }
    virtual bool IsDebuggedProcess(plat::ProcessId /*peer*/) { return false; }
    virtual void StoreDebugWindow(uint32_t /*window*/) {}
    virtual bool IsForegroundWindow(uint32_t /*window*/) { return false; }
    virtual void RaiseWindow(uint32_t /*window*/) {}
};

}  // namespace lumide
