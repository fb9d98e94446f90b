// Hunts for Undo and Redo of the form view that do not give the document
// back byte for byte, and for crashes, undefined behaviour and leaks on
// the way: the input plays the model run of FormViewUndoModel.h
// (creations, deletions, order changes, user properties, Undo and Redo)
// over a small form in a real form view, its canvas host, engine and
// project tree, checking its rules after every step and at the end.
//
// Input: every number a step needs (which component, which step, where a
// button goes, which order command, which user property) is the next
// byte modulo the choices; at most 48 steps, an input running out ends
// the run.
//
// The view is opened once per process; between inputs Undo to the start
// and a cleared list put it back, which the run has just checked.
#include "tests/formdesigner/view/FormViewUndoModel.h"
#include "tests/views/doubles/HostedDocuments.h"

#include "fuzz/FuzzScratch.h"
#include "lumide/fuzz/FuzzFlags.h"
#include "lumide/fuzz/FuzzIdle.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/core/NoSite.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/core/ViewHost.h"
#include "lumide/fuzz/FuzzDesignEngine.h"
#include "lummfc/app/CAppProfile.h"
#include "lummfc/frame/CFrameWnd.h"
#include "platform/debug/KeptForever.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using form_view_undo_model::SavedText;
using form_view_undo_model::UndoModelRun;

constexpr int kMostSteps = 48;
constexpr size_t kMostBytes = 4096;

// The view's neighbours: the project tree's one form item.
class FormViewHost : public lumide::ViewHost {
public:
    CTiFileItem* GetTreeFileItem(HTREEITEM) override { return fileItem; }
    int GetUndoAreaOfItemType(int type) override { return type; }
    CTiFileItem* fileItem = nullptr;
};

// The panes' end of the view: the scene's dataset pane, nothing else.
class DatasetPaneOnly : public lumide::FormPanesSite {
public:
    explicit DatasetPaneOnly(CBarDataset& datasets) : m_datasets(datasets) {}
    CBarDataset* DatasetPane() override { return &m_datasets; }

private:
    CBarDataset& m_datasets;
};

// The one view over the form, and what it stands on: the engine, the
// frame, the project tree holding the form item, the view host.
struct Scene {
    Scene()
    {
        const std::string& folder = lumide_fuzz::ScratchFolder();
        std::filesystem::create_directories(folder + "/config");
        ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        global = lumide_fuzz::StartCanvasEngine();
        GetOptionItems().designGeneral.undomax = 1024;

        profile.SetRegistryKey(u"Lumetra");
        profile.m_pszProfileName = u"FormViewUndoFuzz";
        sites.global = global;

        const std::string path = folder + "/design.jfdl";
        std::ofstream(path, std::ios::binary) << form_view_undo_model::kForm;
        const HTREEITEM formTree = model.GetTree().InsertItem("design.jfdl", 38, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
        item = dynamic_cast<CTiFDLItem*>(model.GetTree().GetItemData(formTree));
        if (!item || item->Open(Cy_XString(path.c_str()), 127) != 1)
            return;
        host.fileItem = item;
        application = new CTiObject();
        application->AddRef();
        if (!frame.Create(nullptr, u"forms", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 700)) ||
            !datasets.Create(&frame))
            return;
        using lumide::NoSite;
        view = new CFormDesignView(lumide::FormViewSites{
            NoSite<lumide::FormSaveSite>(), NoSite<lumide::LayoutStripSite>(), NoSite<lumide::FormatSite>(),
            NoSite<lumide::BindingSite>(), NoSite<lumide::ContentsEditorSite>(),
            NoSite<lumide::views::ScriptEditorHost>(), NoSite<lumide::FormFrameSite>(),
            NoSite<lumide::ComponentToolsSite>(), panes, NoSite<lumide::FormTreeSite>(),
            NoSite<lumide::ScriptPageSite>(), lumide::DesignFormSites{}, sites.Sites()});
        documents.Join(*view);
        if (!view->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), &frame, 0xE900))
            return;
        view->SetAsker([](const lumide::formview::FormMessage&) { return IDOK; });
        if (view->OpenItem(reinterpret_cast<HTREEITEM>(1)) != 1 || model.LoadFormTree(item, formTree) != 1)
            return;
        view->GetDesignUndoList()->SetMaxUndo(1024);
        first = SavedText(*view);
        ready = !first.empty();
    }

    // Back to the first bytes with an empty list and nothing selected.
    bool Reset()
    {
        while (view->CanUndo())
            if (view->Undo() != 1)
                return false;
        view->GetDesignUndoList()->Clear();
        if (CQDFormCtrl* canvas = view->GetCanvasHost())
            if (CQDPIDFormBase* form = canvas->GetDesignForm())
                (void)form->ClearTracker();
        return SavedText(*view) == first;
    }

    Cy_PlatformGlobal* global = nullptr;
    CAppProfile profile;
    lumide::project::CBarProjectModel model;
    // The frame's answers: the scene's pane layout store, application and
    // project tree; every form taken as it is; output lines go nowhere.
    struct SceneSites : lumide_fuzz::FrameSites {
        explicit SceneSites(Scene& scene) : FrameSites(nullptr), m_scene(scene) {}
        CAppProfile* Profile() override { return &m_scene.profile; }
        CTiObject* CurrentApplication() override { return m_scene.application; }
        std::optional<int> ConfirmUpgrade(CTiFDLItem*) override { return 1; }
        std::optional<HTREEITEM> AddProjectItem(const char* text, _xmlNode* element, int type,
                                                HTREEITEM parent) override
        {
            return m_scene.model.AddFileItem(text, element, type, parent);
        }
        bool DeleteProjectItem(HTREEITEM gone) override
        {
            (void)m_scene.model.GetTree().DeleteItem(gone);
            return true;
        }

    private:
        Scene& m_scene;
    } sites{*this};
    FormViewHost host;
    lumide::views::tests::HostedDocuments documents{host};
    CTiFDLItem* item = nullptr;
    CTiObject* application = nullptr;
    CFrameWnd frame;
    CBarDataset datasets;
    DatasetPaneOnly panes{datasets};
    CFormDesignView* view = nullptr;
    std::string first;
    bool ready = false;
};

Scene* g_scene = nullptr;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "form view undo: %s\n", what.c_str());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    lumide_fuzz::AddIdeSceneFuzzFlags(argc, argv);
    // The scene lives as long as the process: nothing of it is an input's
    // leak.
    __lsan::ScopedDisabler lifetime;
    g_scene = plat::KeptForever(new Scene());
    if (!g_scene->ready)
        Fail("the view did not open the form");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > kMostBytes)
        return 0;
    Scene& scene = *g_scene;
    const uint8_t* at = data;
    const uint8_t* end = data + size;
    {
        UndoModelRun run(*scene.view, *scene.item, [&at, end](int n) { return at < end ? *at++ % n : 0; });
        for (int step = 0; step < kMostSteps && at < end; ++step)
            if (std::string failed = run.Step(); !failed.empty())
                Fail(failed);
        if (std::string failed = run.Finish(); !failed.empty()) {
            if (std::getenv("LUM_FUZZ_SHOW"))
                std::fprintf(stderr, "last state:\n%s\nnow:\n%s\n", run.LastText().c_str(),
                             SavedText(*scene.view).c_str());
            Fail(failed);
        }
        if (std::getenv("LUM_FUZZ_SHOW"))
            std::fprintf(stderr, "steps %s\n%s\n", run.Trail().c_str(), run.LastText().c_str());
    }
    if (!scene.Reset())
        Fail("the view did not go back to the first bytes");
    lumide_fuzz::RunIdleCleanup();
    return 0;
}
