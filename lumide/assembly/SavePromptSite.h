// The project pane's save prompts answered by the main frame: its view
// manager's modified views, their saves and their windows, and the
// question over what is modified before the IDE, the project or its
// views close. Without it the pane's prompts find nothing to ask about,
// and a close loses every unsaved edit.
#pragma once

#include "lumide/project/model/ports/SavePromptHost.h"

class CBarProject;
class CMainFrame;

namespace lumide {

class FrameSavePrompts : public project::SavePromptHost {
public:
    FrameSavePrompts(CMainFrame& frame, CBarProject& pane) : m_frame(frame), m_pane(pane) {}

    // No dataset pane or global dataset view holds an edit that would
    // refuse to be left.
    bool CanLeaveDatasetPane() override { return true; }
    bool CanLeaveActiveView() override { return true; }
    void CommitPropertyEdit() override;
    std::vector<std::string> CollectModifiedViews(bool includeActive) override;
    // The save-all list over the views' files and the items without view
    // (a mode other than 0 offers no Cancel): its result, IDCANCEL when
    // the user cancelled or a save was cancelled.
    int ShowSaveAll(int mode, const std::vector<std::string>& views,
                    const std::vector<CTiFileItem*>& items) override;
    void ActivateFirstView() override;
    void CloseInactiveWindows() override;
    // No theme view is made by this IDE.
    std::vector<std::string> OpenThemeViews() override { return {}; }

private:
    CMainFrame& m_frame;
    CBarProject& m_pane;
};

}  // namespace lumide
