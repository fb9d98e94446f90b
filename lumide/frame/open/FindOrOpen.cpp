// The file opener's find-or-open family: one document view per file and
// view kind. An open view of the path is brought up (WM_MDIACTIVATE) and
// told what to show; otherwise the status bar says what is loading, the
// document opens with the template that claims the view's kind key ("a."
// and the key), and the new view is initialised with what its kind takes.
// The CSS, form and form-as-text opens, which decide first whether and how
// a file can open, are here too.
#include "lumide/frame/open/FileOpener.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/frame/open/OpenTexts.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDMDIView.h"
#include "lumide/project/model/load/FormSize.h"
#include "lumide/project/model/load/ProgressSpread.h"

#include "lummfc/app/CWinApp.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/docview/CDocument.h"
#include "platform/window/MessageBox.h"

#include <sys/stat.h>

namespace lumide::open {

bool FileExists(const Cy_XString& path)
{
    struct stat status {};
    return path.GetString()[0] != '\0' && ::stat(path.GetString(), &status) == 0 && S_ISREG(status.st_mode);
}

CString ExtensionOf(const Cy_XString& path)
{
    const std::string text = path.GetString();
    const size_t slash = text.find_last_of("/\\");
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return CString();
    return CString::FromUtf8(std::string_view(text).substr(dot + 1));
}

}  // namespace lumide::open

using namespace lumide::open;

namespace {

// The project tree's type of a theme file's item.
constexpr int kThemeItemType = 49;

CQDView* FirstView(CDocument* document)
{
    if (document == nullptr)
        return nullptr;
    POSITION at = document->GetFirstViewPosition();
    return at != nullptr ? dynamic_cast<CQDView*>(document->GetNextView(at)) : nullptr;
}

// The tree item and path of a file item into the arguments; false when
// the item or its file is missing.
bool FileItemArgs(lumide::FrameOpenPort& port, CTiFileItem* fileItem, QDViewOpenArgs* args, Cy_XString* path)
{
    args->fileItem = fileItem;
    args->item = fileItem != nullptr ? port.GetFileItemTreeItem(fileItem) : nullptr;
    *path = args->item != nullptr ? port.GetItemPath(args->item) : Cy_XString();
    return path->GetString()[0] != '\0';
}

}  // namespace

namespace lumide::open {

FileOpener::FileOpener(OpenHost& host, CQDViewManager& views) : m_host(host), m_views(views) {}

void FileOpener::SetPort(FrameOpenPort* port)
{
    m_port = port != nullptr ? port : m_noPort.get();
}

void FileOpener::ShowErrorBox(const char16_t* what, const Cy_XString& path)
{
    CString text;
    text.Format(kNotExistBox, what, Wide(path).GetString());
    ::MessageBoxW(m_host.GetOpenerWindow(), text.GetString(), u"Error", MB_OK | MB_ICONSTOP);
}

// The template that claims the kind key best (one that has it open
// already wins), the path opened with it, and its first view.
CQDView* FileOpener::OpenWithKindKey(const Cy_XString& path, const char16_t* key)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return nullptr;
    const CString dummy = CString(u"a.") + key;
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestConfidence = CDocTemplate::noAttempt;
    for (POSITION at = app->GetFirstDocTemplatePosition(); at != nullptr;) {
        CDocTemplate* candidate = app->GetNextDocTemplate(at);
        CDocument* match = nullptr;
        const CDocTemplate::Confidence confidence = candidate->MatchDocType(dummy.GetString(), match);
        if (confidence == CDocTemplate::yesAlreadyOpen) {
            best = candidate;
            break;
        }
        if (confidence > bestConfidence) {
            best = candidate;
            bestConfidence = confidence;
        }
    }
    if (best == nullptr)
        return nullptr;
    return FirstView(best->OpenDocumentFile(Wide(path).GetString()));
}

CQDView* FileOpener::FindOrOpenView(const Cy_XString& path, int viewKind, const char16_t* key,
                                    const QDViewOpenArgs& args, bool showAgain, bool focus)
{
    const CString wide = Wide(path);
    if (CQDFrameWnd* frame = m_views.FindViewByPath(wide, 0, viewKind)) {
        if (HWND client = m_host.GetMdiClientWindow())
            ::SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame->GetSafeHwnd()), 0);
        auto* view = dynamic_cast<CQDView*>(frame->GetActiveView());
        if (view != nullptr && showAgain)
            view->ShowAgain(args);
        if (view != nullptr && focus)
            view->SetFocus();
        return view;
    }
    CString loading;
    loading.Format(kLoadingFile, wide.GetString());
    m_host.SetStatusPaneText(0, loading);
    CQDView* view = OpenWithKindKey(path, key);
    if (view != nullptr) {
        if (auto* mdiView = dynamic_cast<CQDMDIView*>(view); mdiView != nullptr && viewKind != -1)
            mdiView->SetViewKind(viewKind);
        view->InitialiseView(args);
        if (focus)
            view->SetFocus();
    }
    m_host.SetStatusPaneText(0, CString(kReady));
    return view;
}

// The application definition that owns the object's nearest item of
// type 21.
CQDView* FileOpener::OpenAdlDesignView(CTiObject* object, int viewKind, const char16_t* key, bool focus)
{
    HTREEITEM item = object != nullptr ? m_port->GetObjectItem(object) : nullptr;
    while (item != nullptr && m_port->GetItemType(item) != kItemApplication)
        item = m_port->GetParentItem(item);
    const Cy_XString path = item != nullptr ? m_port->GetItemPath(item) : Cy_XString();
    if (path.GetString()[0] == '\0')
        return nullptr;
    QDViewOpenArgs args;
    args.item = item;
    args.fileItem = m_port->GetItemFile(item);
    args.object = object;
    return FindOrOpenView(path, viewKind, key, args, focus, focus);
}

CQDView* FileOpener::OpenAdlFrameView(CTiObject* object)
{
    return OpenAdlDesignView(object, 22, u"_qds_adlframe_", true);
}

CQDView* FileOpener::OpenAdlMenuView(CTiObject* object)
{
    return OpenAdlDesignView(object, 30, u"_qds_adlmenu_", false);
}

CQDView* FileOpener::OpenAdlScriptView(CTiFileItem* fileItem)
{
    QDViewOpenArgs args;
    Cy_XString path;
    if (!FileItemArgs(*m_port, fileItem, &args, &path))
        return nullptr;
    return FindOrOpenView(path, 43, u"_qds_adlscript_", args, false, true);
}

CQDView* FileOpener::OpenAdlSourceView(CTiFileItem* fileItem)
{
    QDViewOpenArgs args;
    Cy_XString path;
    const bool hasFile = FileItemArgs(*m_port, fileItem, &args, &path);
    const int type = args.item != nullptr ? m_port->GetItemType(args.item) : -1;
    if (!hasFile || (type != kItemApplication && type != kItemGlobalVariables))
        return nullptr;
    if (m_views.FindViewByPath(Wide(path), 0, type) == nullptr && !m_port->PrepareSourceEdit(fileItem))
        return nullptr;
    return FindOrOpenView(path, type, u"_qds_text_", args, false, true);
}

CQDView* FileOpener::OpenGlobalDatasetView(int select)
{
    const Cy_XString path = m_port->GetGlobalVariablesPath();
    if (path.GetString()[0] == '\0')
        return nullptr;
    QDViewOpenArgs args;
    args.number = select;
    return FindOrOpenView(path, 12, u"_qds_globalds_", args, true, false);
}

CQDView* FileOpener::OpenThemeView(const Cy_XString& path, const Cy_XString& show)
{
    if (!FileExists(path)) {
        ShowErrorBox(u"The theme file", path);
        return nullptr;
    }
    QDViewOpenArgs args;
    args.text = show;
    // The theme's item of the project tree: a theme is loaded and saved
    // as one of the project.
    args.item = m_port->FindProjectTreeItemByPath(path, kThemeItemType);
    return FindOrOpenView(path, -1, u"_qd_jtheme_", args, false, false);
}

CQDView* FileOpener::OpenObjectListView(CTiFileItem* fileItem, int viewKind, CTiObject* object)
{
    QDViewOpenArgs args;
    Cy_XString path;
    if (!FileItemArgs(*m_port, fileItem, &args, &path))
        return nullptr;
    args.number = viewKind;
    args.object = object;
    return FindOrOpenView(path, viewKind, u"_qds_simplelist_", args, true, true);
}

CQDView* FileOpener::OpenDatabaseView(const Cy_XString& path, CTiObject* object)
{
    if (!FileExists(path)) {
        ShowErrorBox(u"The database file", path);
        return nullptr;
    }
    QDViewOpenArgs args;
    args.object = object;
    args.item = object != nullptr ? m_port->GetObjectItem(object) : nullptr;
    return FindOrOpenView(path, -1, u"_qds_database_", args, true, true);
}

CQDView* FileOpener::OpenTextView(const Cy_XString& path, const Cy_XString& format, HTREEITEM item)
{
    QDViewOpenArgs args;
    args.format = format;
    args.item = item;
    return FindOrOpenView(path, -1, u"txt", args, false, false);
}

CQDView* FileOpener::OpenCssView(const Cy_XString& path, HTREEITEM item)
{
    Cy_XString resolved, prefix;
    if (!m_port->ResolveServiceUrl(path, &resolved, &prefix))
        return nullptr;
    if (item == nullptr)
        if (HTREEITEM styleItem = m_port->FindStyleItem(resolved))
            return OpenCssView(path, styleItem);
    if (!FileExists(resolved)) {
        ShowErrorBox(u"The css file", resolved);
        return nullptr;
    }
    if (!m_host.GetShellProject().IsProjectOpen())
        return OpenTextView(resolved, "txt", nullptr);
    QDViewOpenArgs args;
    args.item = item;
    return FindOrOpenView(resolved, -1, u"css", args, false, false);
}

// The progress pane over a large form's open, in its steps: the form's
// tree loaded, its version checked, the canvas's stages (the definition
// built, the styles applied), the view ready; hidden again however the
// open ends. The status pane says the form is loading meanwhile. One open
// at a time is shown: the canvas's stages step the one under way.
class FormOpenProgress {
public:
    // The canvas's loadStageDone calls of a load.
    static constexpr int kCanvasStages = 2;
    static constexpr int kSteps = 3 + kCanvasStages;
    FormOpenProgress(OpenHost& frame, bool shown) : m_frame(shown && !s_current ? &frame : nullptr)
    {
        if (!m_frame)
            return;
        s_current = this;
        // The bar's range is the project open's.
        m_frame->ShowProgress();
        m_frame->SetProgressStep((project::kOpenFirstStep + project::kOpenServicesShare) / kSteps);
    }
    ~FormOpenProgress()
    {
        if (!m_frame)
            return;
        s_current = nullptr;
        m_frame->HideProgress();
    }
    FormOpenProgress(const FormOpenProgress&) = delete;
    FormOpenProgress& operator=(const FormOpenProgress&) = delete;
    void Step()
    {
        if (m_frame)
            m_frame->StepProgress();
    }
    static FormOpenProgress* Current() { return s_current; }

private:
    OpenHost* m_frame;
    static inline FormOpenProgress* s_current = nullptr;
};

void FileOpener::StepFormOpenProgress()
{
    if (FormOpenProgress* progress = FormOpenProgress::Current())
        progress->Step();
}

CQDView* FileOpener::OpenFormView(const Cy_XString& path, HTREEITEM item, int offerReload)
{
    // A form the designer cannot show is never lost: it opens as text.
    // One too large to design is told so before its tree or canvas is
    // built, unless a view shows it already.
    const bool shown = m_views.FindViewByPath(Wide(path), 0, -1) != nullptr;
    const long components = shown ? 0 : m_port->CountFormComponents(path, project::kMaxDesignedComponents);
    if (components > project::kMaxDesignedComponents) {
        const CString refusal(project::LargeFormRefusal(path.GetString()).c_str());
        m_port->AddOutputLine(refusal);
        m_host.SetStatusPaneText(0, refusal);
        return OpenFormAsText(path, item, offerReload);
    }
    FormOpenProgress progress(m_host, components >= project::kProgressShownFrom);
    if (!m_port->PrepareFormItem(item) || m_port->GetItemFile(item) == nullptr)
        return OpenFormAsText(path, item, offerReload);
    progress.Step();
    if (!m_port->CheckFormVersion(path))
        return OpenFormAsText(path, item, offerReload);
    progress.Step();
    if (offerReload != 0)
        m_port->OfferReload(item);
    QDViewOpenArgs args;
    args.item = item;
    args.fileItem = m_port->GetItemFile(item);
    const int before = m_views.GetFrameCount();
    CQDView* view = FindOrOpenView(path, -1, u"jfdl", args, true, false);
    progress.Step();
    // A new view: the other views' floating invisible-object panes close.
    if (view != nullptr && m_views.GetFrameCount() > before)
        m_host.SyncInvisibleObjectPanes(view, 1);
    return view;
}

CQDView* FileOpener::OpenFormAsText(const Cy_XString& path, HTREEITEM item, int)
{
    if (item != nullptr)
        m_port->RemoveChildItems(item);
    if (CQDFrameWnd* frame = m_views.FindViewByPath(Wide(path), 0, -1))
        return dynamic_cast<CQDView*>(frame->GetActiveView());
    const int type = item != nullptr ? m_port->GetItemType(item) : -1;
    if (type == kItemForm) {
        QDViewOpenArgs args;
        args.format = "jfdl";
        args.item = item;
        return FindOrOpenView(path, -1, u"txt", args, false, false);
    }
    if (type == kItemApplication)
        return OpenAdlSourceView(m_port->GetItemFile(item));
    return nullptr;
}

}  // namespace lumide::open
