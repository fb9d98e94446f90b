// FileOpener: how the IDE opens a file. The dispatcher by extension, the
// find-or-open family (one document view per file and view kind), the
// import of forms and exported projects, dropped files, and the Open File,
// Open Project and new-file commands. It works over the frame's view
// manager and the OpenHost the frame implements, and asks the project
// explorer and the dialogs through the FrameOpenPort (OpenPorts.h).
#pragma once

#include "lumide/frame/open/OpenHost.h"
#include "lumide/frame/open/OpenPorts.h"

#include "platform/window/FileDrop.h"

#include <memory>
#include <string>
#include <vector>

class CQDView;
class CQDViewManager;
class CTiFileItem;
class CTiObject;
struct QDViewOpenArgs;

namespace lumide::open {

class FileOpener {
public:
    FileOpener(OpenHost& host, CQDViewManager& views);
    FileOpener(const FileOpener&) = delete;
    FileOpener& operator=(const FileOpener&) = delete;

    // The neighbours' port; not owned, null puts the default back.
    FrameOpenPort* GetPort() const { return m_port; }
    void SetPort(FrameOpenPort* port);

    // The dispatcher by extension; the tree item may be null. TRUE when
    // something opened.
    BOOL OpenFile(const Cy_XString& path, HTREEITEM item);
    // The find-or-open family: an open view of the file and view kind is
    // brought up, else the document opens with its kind's template. Each
    // gives the view or null.
    CQDView* OpenAdlFrameView(CTiObject* object);
    CQDView* OpenAdlMenuView(CTiObject* object);
    CQDView* OpenAdlScriptView(CTiFileItem* fileItem);
    CQDView* OpenAdlSourceView(CTiFileItem* fileItem);
    CQDView* OpenGlobalDatasetView(int select);
    CQDView* OpenThemeView(const Cy_XString& path, const Cy_XString& show);
    CQDView* OpenObjectListView(CTiFileItem* fileItem, int viewKind, CTiObject* object);
    CQDView* OpenDatabaseView(const Cy_XString& path, CTiObject* object);
    CQDView* OpenTextView(const Cy_XString& path, const Cy_XString& format, HTREEITEM item);
    CQDView* OpenCssView(const Cy_XString& path, HTREEITEM item);
    CQDView* OpenFormView(const Cy_XString& path, HTREEITEM item, int offerReload);
    CQDView* OpenFormAsText(const Cy_XString& path, HTREEITEM item, int offerReload);
    // A stage of a large form's canvas load ended: the open's progress
    // moves on (nothing while no large form is opening).
    static void StepFormOpenProgress();
    // The import dialog and its import; 1 when an imported project or
    // application definition was opened.
    int ImportProject(const Cy_XString& path, const Cy_XString& name, int index);
    // Files dropped on the frame, each through the dispatcher, in order;
    // the drop's handle is let go.
    void OpenDroppedFiles(const std::vector<Cy_XString>& paths);
    void OpenDrop(HDROP drop);
    // The Open File and Open Project dialogs; a chosen file goes to the
    // dispatcher.
    void AskAndOpenFile();
    void AskAndOpenProject();
    // The new-file commands (33273 style sheet, 33274 XML, 33275 script,
    // 34607 theme); other ids do nothing.
    void OpenNewFile(UINT id);

private:
    // The find-or-open step the family shares.
    CQDView* FindOrOpenView(const Cy_XString& path, int viewKind, const char16_t* key, const QDViewOpenArgs& args,
                            bool showAgain, bool focus);
    CQDView* OpenWithKindKey(const Cy_XString& path, const char16_t* key);
    CQDView* OpenAdlDesignView(CTiObject* object, int viewKind, const char16_t* key, bool focus);
    int ImportForm(const ImportChoice& choice);
    int ImportExportedProject(const ImportChoice& choice);
    void ShowErrorBox(const char16_t* what, const Cy_XString& path);
    void AskAndOpen(const char16_t* title, const std::u16string& filter);

    OpenHost& m_host;
    CQDViewManager& m_views;
    std::unique_ptr<FrameOpenPort> m_noPort = std::make_unique<FrameOpenPort>();
    FrameOpenPort* m_port = m_noPort.get();
};

}  // namespace lumide::open
