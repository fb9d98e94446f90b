// CQDHybridManager: the main menu's Archive commands ("Make &Project
// Archive", "Make &Theme Archive", "Make &Run Template"). The main frame
// hands the three ids to it; each runs the dialog that does the work, and
// all three are enabled only while a project is open. The dialogs and the
// question whether a project is open come through ArchiveCommandHost, which
// the main frame implements.
#pragma once

#include "lumide/controls/cmdtarget/QDVirtualMsgMachine.h"

class CCmdUI;

namespace lumide::archive {

inline constexpr UINT kCmdMakeProjectArchive = 34412;
inline constexpr UINT kCmdMakeThemeArchive = 34992;
inline constexpr UINT kCmdMakeRunTemplate = 34990;

class ArchiveCommandHost {
public:
    virtual ~ArchiveCommandHost() = default;
    // Whether the project explorer holds an open project.
    virtual bool IsProjectOpen() = 0;
    // Each constructs its dialog without a parent, runs it modally and
    // destroys it; the result is not looked at.
    virtual void RunProjectArchiveWizard() = 0;
    virtual void RunThemeArchiveDialog() = 0;
    virtual void RunRunTemplateDialog() = 0;
};

} // namespace lumide::archive

class CQDHybridManager : public CQDVirtualMsgMachine {
    LUM_DECLARE_DYNAMIC(CQDHybridManager)
public:
    explicit CQDHybridManager(lumide::archive::ArchiveCommandHost* host = nullptr) : m_host(host) {}
    ~CQDHybridManager() override;
    void SetHost(lumide::archive::ArchiveCommandHost* host) { m_host = host; }

    void OnMakeProjectArchive();
    void OnMakeThemeArchive();
    void OnMakeRunTemplate();
    void OnUpdateArchiveCommand(CCmdUI* ui);

protected:
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::archive::ArchiveCommandHost* m_host;
};
