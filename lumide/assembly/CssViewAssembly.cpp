// The CSS view's joining (CssViewAssembly.h).
#include "lumide/assembly/CssViewAssembly.h"

#include "lumide/app/CQdStudioApp.h"
#include "lumide/app/StudioTemplates.h"
#include "lumide/assembly/BookmarkAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/StylePaneAssembly.h"
#include "lumide/comments/CQDCommentManager.h"
#include "lumide/controls/designobjects/FrameObjects.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/themes/ThemePackages.h"
#include "lumide/views/css/view/CCSSView.h"
#include "lumide/views/css/view/CssViewSite.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignmodel/project/CBasicCompList.h"

namespace {

// Entry 8 of the IDE's image lists: the selector tree's.
constexpr int kSelectorImages = 8;
// The comment catalogue's kind of a property's comment.
constexpr int kPropertyComment = 2;

CBarProperty* PropertyPane() { return lumide::MainFramePropertyPane(); }

// Answers the CSS view's questions from the frame, the application, the panes and the options. It
// keeps no state: frame, application and panes are looked up at each call, so a method called
// while one of them is missing answers null, empty or false, or does nothing. Pointers to panes,
// grids and image lists are borrowed, while the objects from MakeFrameObject and MakeOwnGlobal are
// handed to the caller.
class FrameCssSite : public lumide::css::CssViewSite {
public:
    Cy_PlatformGlobal* DesignGlobal() override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetPlatformGlobalTools().GetPlatformGlobal(Cy_XString(), 1) : nullptr;
    }
    std::string InstallFolder() override
    {
        auto* app = dynamic_cast<CQdStudioApp*>(AfxGetApp());
        if (app == nullptr)
            return std::string();
        Cy_XString folder;
        app->GetInstallFolder(folder, 0);
        // GetString may give null, and a std::string must not be built from a null pointer.
        return folder.GetString() != nullptr ? folder.GetString() : "";
    }
    Cy_PlatformGlobal* MakeOwnGlobal(const Cy_XString& applicationPath) override
    {
        CMainFrame* frame = GetMainFrame();
        // A missing frame also leaves the project null, so the one test below covers both and the
        // frame can be used after it without another check. What is made here goes back through
        // ReleaseOwnGlobal.
        lumide::ShellProjectPort* project = frame != nullptr ? frame->GetProjectPort() : nullptr;
        if (project == nullptr || !project->IsProjectOpen())
            return nullptr;
        return frame->GetPlatformGlobalTools().MakeStandaloneGlobal(applicationPath);
    }
    void ReleaseOwnGlobal(Cy_PlatformGlobal* global) override
    {
        CQDPlatformGlobalTools::ReleaseStandaloneGlobal(global);
    }
    std::vector<std::string> ThemeImages(const CString& themePath) override
    {
        std::vector<std::string> images;
        // A negative result means that reading failed. Images gathered up to then are dropped, so
        // the caller gets a full list or an empty one.
        if (lumide::themes::ReadThemePackageImages(themePath.ToUtf8(), images) < 0)
            images.clear();
        return images;
    }
    // Each call makes a new object that is not kept here, so the caller owns it. Names are
    // compared without regard to case ("mainframe" works too); any other type name gives null.
    Cy_Object* MakeFrameObject(const CString& typeName) override
    {
        if (typeName.CompareNoCase(u"MainFrame") == 0)
            return new CQdMainFrameObject();
        if (typeName.CompareNoCase(u"ChildFrame") == 0)
            return new CQdChildFrameObject();
        return nullptr;
    }
    CString TagNameOf(Cy_Object* object) override
    {
        CMainFrame* frame = GetMainFrame();
        lumide::ShellProjectPort* project = frame != nullptr ? frame->GetProjectPort() : nullptr;
        const CBasicCompList* list = project != nullptr ? project->GetComponentList() : nullptr;
        if (list == nullptr || object == nullptr)
            return CString();
        const Cy_XString tag = list->GetObjectTagName(object);
        return CString::FromUtf8(tag.GetString() != nullptr ? tag.GetString() : "");
    }
    void AddOutputLine(int kind, const CString& line) override
    {
        lumide::project::AddOutputLine(kind, 0, Cy_XString(line.ToUtf8().c_str()));
    }
    void ApplyEditorStyle(CLumcodeedit& editor) override { (void)GetOptionItems().font.ApplyCssEditorStyle(&editor); }
    CImageList* TreeImages() override
    {
        CQDImageListArray* lists = GetImageListArray();
        return lists != nullptr ? lists->GetImageList(kSelectorImages) : nullptr;
    }
    void CheckBookmarks(const CString& path, CLumcodeedit& editor) override
    {
        if (CBarBookmark* bookmarks = lumide::ProcessBookmarkPane())
            bookmarks->CheckBookmarks(Cy_XString(path.ToUtf8().c_str()), editor, "");
    }
    void SetStatusPaneText(int pane, const CString& text) override
    {
        if (CMainFrame* frame = GetMainFrame())
            frame->SetStatusPaneText(pane, text);
    }
    void UpdateInsertModePane(CLumcodeedit& editor) override
    {
        // The low bit of GetKeyState is the toggle state and the high bit tells whether the key is
        // down. The mask keeps the toggle alone: 0x8001, down and toggled on, gives 1.
        if (CMainFrame* frame = GetMainFrame())
            frame->SetInsertMode(true, ::GetKeyState(VK_INSERT) & 1, editor.GetReadOnly());
    }
    void PrintEditorText(CLumcodeedit& editor, const CString& title) override
    {
        // The length is passed along so that the copy goes by the string's own length and does not
        // stop at a null character inside the text.
        if (auto* app = dynamic_cast<CQdStudioApp*>(AfxGetApp()))
            app->PrintEditorText(&editor, std::u16string(title.GetString(), size_t(title.GetLength())), 1);
    }
    bool RouteToProjectExplorer(UINT id, int code, void* extra) override
    {
        CMainFrame* frame = GetMainFrame();
        // The explorer gets the command only while it has the focus. False, here or from the pane,
        // tells the view that the command is still unhandled.
        if (frame == nullptr || !frame->IsFocusInProjectExplorer())
            return false;
        CBarProject* pane = lumide::FrameProjectPane(*frame);
        return pane != nullptr && pane->OnCmdMsg(id, code, extra, nullptr);
    }
    bool IsSelectorToolbarVisible() override
    {
        CXTPToolBar* bar = SelectorToolbar();
        return bar != nullptr && bar->IsVisible();
    }
    void ShowSelectorToolbar(bool show) override
    {
        if (CXTPToolBar* bar = SelectorToolbar())
            bar->SetVisible(show ? TRUE : FALSE);
    }
    bool OtherCssViewOpen(const CQDView* except) override
    {
        CMainFrame* frame = GetMainFrame();
        if (frame == nullptr)
            return false;
        for (int i = 0; i < frame->m_viewManager.GetFrameCount(); ++i) {
            CQDView* view = frame->m_viewManager.GetViewAt(i);
            // Only CSS views other than the given one count, and empty slots are skipped. With
            // views A and B open, asking for A answers true because of B; with A alone it answers
            // false.
            if (view != nullptr && view != except && dynamic_cast<CCSSView*>(view) != nullptr)
                return true;
        }
        return false;
    }
    void ShowRule(CQDView* view, cssObject* rule) override
    {
        CBarProperty* pane = PropertyPane();
        if (pane == nullptr)
            return;
        // A null rule means that no rule is selected and empties the pane. Otherwise the rule's
        // address is passed on unchanged: the cast converts nothing, so it must be read as a
        // cssObject again before use.
        if (rule == nullptr)
            (void)pane->ClearProperties();
        else
            (void)pane->ShowCSSObject(view, reinterpret_cast<Cy_Object*>(rule));
    }
    void ForgetView(CQDView* view) override
    {
        CBarProperty* pane = PropertyPane();
        // Clears the pane only if it shows this view, leaving another view's properties alone. It
        // has to be called before the view is destroyed, or the pane would stay linked to a dead
        // pointer.
        if (pane != nullptr && pane->GetLinkedView() == view)
            (void)pane->ClearProperties();
    }
    CTiPropGrid* PropertyGrid() override
    {
        CBarProperty* pane = PropertyPane();
        return pane != nullptr ? &pane->GetGrid() : nullptr;
    }
    Cy_Object* PropertyPaneObject() override
    {
        CTiPropGrid* grid = PropertyGrid();
        // The object shown at this moment, borrowed from the grid; it changes with whatever the
        // pane shows next.
        return grid != nullptr ? grid->m_pObject : nullptr;
    }
    void ShowInStylePane(Cy_Object* object) override { lumide::ShowInFrameStylePane(object); }
    CString PropertyComment(const CString& type, const CString& property) override
    {
        Cy_XString comment;
        // The UTF-8 temporaries live until the end of this condition, so their pointers are good
        // for the lookup only. A property without a comment gives empty text.
        if (!GetComponentInfoArray().FindItemComment(kPropertyComment, type.ToUtf8().c_str(),
                                                      property.ToUtf8().c_str(), comment))
            return CString();
        return CString::FromUtf8(comment.GetString() != nullptr ? comment.GetString() : "");
    }

private:
    // The toolbar is found by its name at each call. If the frame's name for it changed, the
    // visibility query would answer false and showing it would do nothing.
    static CXTPToolBar* SelectorToolbar()
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetToolBar(u"CSS Selector") : nullptr;
    }
};

// One site serves all CSS views; being global, it stays valid for as long as a view may hold the
// reference.
FrameCssSite g_site;

}  // namespace

namespace lumide {

// Sets the view class for template 130. RemoveCssViews clears the same entry, so the two numbers
// must stay equal.
void InstallCssViews() { SetTemplateViewClass(130, LUM_RUNTIME_CLASS(CCSSView)); }

void RemoveCssViews() { SetTemplateViewClass(130, nullptr); }

css::CssViewSite& FrameCssViewSite() { return g_site; }

}  // namespace lumide
