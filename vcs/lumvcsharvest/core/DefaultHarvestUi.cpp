// The IDE's message boxes (HarvestUi.h).
#include "core/HarvestUi.h"

#include "core/CHarvestProc.h"
#include "dialogs/CDlgLogin.h"
#include "dialogs/CDlgProjectInfo.h"
#include "dialogs/HarvestWindows.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

namespace lumvcsharvest {

namespace {

class IdeUi final : public HarvestUi {
public:
    int Message(const CString& text, const char16_t* caption, unsigned style) override
    {
        return MsgBox(text, caption, style);
    }
    int AskVersion(const std::string& item, const std::string& question) override
    {
        CDlgMessageBox box;
        box.m_strCaption = CString::FromUtf8(item);
        box.m_strMessage = CString::FromUtf8(question);
        box.DoModal();
        return box.m_nAnswer;
    }
    int Login(CHarvestProc& proc) override
    {
        CDlgLogin dialog(proc);
        return int(dialog.DoModal());
    }
    int ProjectInfo(CHarvestProc& proc, std::string& viewId) override
    {
        CDlgProjectInfo dialog(proc);
        const int result = int(dialog.DoModal());
        viewId = dialog.m_strViewIds;
        return result;
    }
    int Flow(CHarvestProc& proc, unsigned id, const std::vector<std::string>& paths) override
    {
        return proc.RunFlow(id, paths);
    }
};

}  // namespace

HarvestUi& DefaultHarvestUi()
{
    static IdeUi ui;
    return ui;
}

}  // namespace lumvcsharvest
