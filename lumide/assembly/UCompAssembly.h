// The member pages of a user component (Add Function, Add Override, Add
// Property) over the IDE: the script's text view and its editor, the
// output pane, the project tree's items and the design engine's classes.
#pragma once

#include "lumide/dialogs/ucomp/UCompSite.h"
#include "lumide/wizards/ui/userobject/UserObjectAddPage.h"

#include "platform/window/WinControls.h"
#include "platform/window/WinDef.h"

#include <memory>

class CMainFrame;
class CLumcodeedit;

namespace lumide {

class IdeUCompSite : public dialogs::UCompSite {
public:
    // item: the script's project tree item; path: its file.
    IdeUCompSite(CMainFrame& frame, HTREEITEM item, const Cy_XString& path) : m_frame(frame), m_item(item), m_path(path) {}

    bool EditorText(Cy_XString& fileName, Cy_XString& text) override;
    bool Insert(int position, const std::string& text) override;
    void Output(int stringId, const std::string& text) override;
    int Message(const std::string& text, const std::string& title, UINT style) override;
    void AddFunctionItem(const std::string& className, const std::string& functionName) override;
    std::vector<std::string> SuperMembers(const std::string& superName) override;

private:
    CLumcodeedit* Editor();

    CMainFrame& m_frame;
    HTREEITEM m_item;
    Cy_XString m_path;
    std::string m_text;  // the text EditorText gave, for byte places
};

// The page of user object dialog mode 3, 4 or 5; null for another mode.
std::unique_ptr<wizards::UserObjectAddPage> MakeUCompPage(int mode, dialogs::UCompSite& site);

}  // namespace lumide
