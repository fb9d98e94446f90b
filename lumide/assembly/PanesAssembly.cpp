// The database view's joining (PanesAssembly.h).
#include "lumide/assembly/PanesAssembly.h"

#include "lumide/app/StudioTemplates.h"
#include "lumide/assembly/OutputAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/database/view/CDatabaseView.h"
#include "lumide/database/view/DatabaseViewSite.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/project/pane/CBarProject.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lummfc/controls/CMenu.h"
#include "platform/window/MessageBox.h"

namespace {

using namespace lumide::database;

// The project tree's image list.
constexpr int kTreeImages = 2;

// Each line goes where the frame sends it at that moment.
class FrameDbOutput : public DbOutput {
public:
    void AddLine(int kind, const std::string& text) override { Output().AddLine(kind, text); }
    void RaiseSystemError(int32_t code, const Cy_Object* object, const char* module, int step,
                          const std::vector<std::string>& args) override
    {
        Output().RaiseSystemError(code, object, module, step, args);
    }

private:
    static EngineDbOutput Output()
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? EngineDbOutput(lumide::FrameOutputPane(*frame), &frame->GetPlatformGlobalTools())
                                : EngineDbOutput(nullptr, nullptr);
    }
};

class FrameDatabaseSite : public DatabaseViewSite {
public:
    DbOutput& Output() override { return m_output; }
    CImageList* TreeImages() override
    {
        CQDImageListArray* lists = GetImageListArray();
        return lists != nullptr ? lists->GetImageList(kTreeImages) : nullptr;
    }
    int Ask(const std::string& text, const std::string& title, unsigned style) override
    {
        CMainFrame* frame = GetMainFrame();
        return ::MessageBoxW(frame != nullptr ? frame->GetSafeHwnd() : nullptr,
                               CString::FromUtf8(text).GetString(), CString::FromUtf8(title).GetString(), style);
    }
    unsigned TrackMenu(const std::vector<DbMenuEntry>& entries, int x, int y) override
    {
        CMainFrame* frame = GetMainFrame();
        CMenu menu;
        if (frame == nullptr || !menu.CreatePopupMenu())
            return 0;
        for (const DbMenuEntry& entry : entries) {
            if (entry.id == 0)
                menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
            else
                menu.AppendMenu(MF_STRING, entry.id, CString::FromUtf8(entry.text).GetString());
        }
        const UINT chosen = CXTPCommandBars::TrackPopupMenu(&menu, TPM_RETURNCMD, x, y, frame);
        menu.DestroyMenu();
        return chosen;
    }
    void RefreshConnectionItem(HTREEITEM item, Cy_Object* connection) override
    {
        CMainFrame* frame = GetMainFrame();
        if (CBarProject* pane = frame != nullptr ? lumide::FrameProjectPane(*frame) : nullptr)
            pane->RefreshLocalDatabase(item, connection);
    }

private:
    FrameDbOutput m_output;
};

FrameDatabaseSite g_site;

}  // namespace

namespace lumide {

void InstallDatabaseAndPanes() { SetTemplateViewClass(380, LUM_RUNTIME_CLASS(CDatabaseView)); }

void RemoveDatabaseAndPanes() { SetTemplateViewClass(380, nullptr); }

database::DatabaseViewSite& FrameDatabaseViewSite() { return g_site; }

}  // namespace lumide
