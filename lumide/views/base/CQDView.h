// CQDView, the base of the IDE's document views: bound to a project-tree
// item and its file item, it locks the file, keeps the read-only and
// attached bits in its status word, gives its frame a title and an icon,
// saves its text to a path, lets go of everything as it closes, and
// passes on the code editor's messages (bookmarks, breakpoints). Derived
// views supply their controls, their text and their writing; the order of
// each road is the rules' (ViewRules.h), the neighbours the view host's.
//
// What an open operation hands a view (QDViewOpenArgs) is kept until the
// derived view initialises from it.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/controls/pane/QDStatus.h"
#include "lumide/views/base/ViewRules.h"
#include "lummfc/docview/CView.h"
#include "platform/window/WinControls.h"

class CLumcodeedit;
class CTiFileItem;
class CTiObject;

namespace lumide {
class ViewHost;
}

// What an open operation hands a view: the format of a text view, the
// project-tree item, the item's file, a design object, a selection or
// view kind, and a text (the theme view's part to show).
struct QDViewOpenArgs {
    Cy_XString format;
    HTREEITEM item = nullptr;
    CTiFileItem* fileItem = nullptr;
    CTiObject* object = nullptr;
    int number = -1;
    Cy_XString text;
};

class CQDView : public CView, public CQDStatus {
    LUM_DECLARE_DYNCREATE(CQDView)
public:
    // A file item tells its linked views that its state changed; the
    // code editor tells its owner of bookmarks and breakpoints.
    static constexpr UINT kMsgFileItemChanged = 1501;
    static constexpr UINT kMsgBookmarksChanged = 4026;
    static constexpr UINT kMsgRemoveBreakpoint = 4027;
    static constexpr UINT kMsgToggleBreakpoint = 4028;

    // A plain view shows the window colour until its class draws more.
    void OnDraw(CDC* dc) override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;

    virtual void InitControls() {}
    virtual void UpdateControlState() {}
    virtual BOOL WriteFile(const Cy_XString& path, const Cy_XString& text);
    virtual CString GetFilePath() const;
    virtual void SetReadOnly(BOOL readOnly);
    virtual BOOL IsReadOnly() const;
    virtual void SetModified(BOOL modified);
    virtual BOOL IsModified() const;
    virtual void OnModifiedChanged();
    virtual void SetTreeItem(HTREEITEM item) { m_treeItem = item; }
    virtual HTREEITEM GetTreeItem() const { return m_treeItem; }
    virtual CTiFileItem* GetFileItem() const;
    virtual int GetItemType() const;
    virtual void GetTitle(CString& out, BOOL decorate) const;
    virtual void UpdateTitle();
    virtual BOOL CanCloseWithoutSaving() const { return !IsModified(); }
    virtual int AttachTreeItem(HTREEITEM item);
    virtual BOOL SaveToFile(const CString& path, BOOL replace);
    virtual BOOL OnCloseView();
    virtual BOOL GetText(Cy_XString&) { return FALSE; }
    virtual CLumcodeedit* GetEditor(int) { return nullptr; }
    virtual BOOL QuerySaveModified();
    virtual void ApplyOptions() {}
    virtual CQDView* GetLinkedView() const { return nullptr; }
    virtual void OnFrameActivate(int) {}

    // The view manager's names for the same questions.
    CString GetDocumentPath() const { return GetFilePath(); }
    BOOL IsViewModified() const { return IsModified(); }
    // A CSS view's own test for leaving it out of the save-all list.
    virtual BOOL IsExcludedFromSaveAll() const { return FALSE; }
    // The project-tree item type an application-definition view shows; -1
    // for the other views, which any view kind matches.
    virtual int GetViewKind() const { return -1; }
    // A new view after its document opened, and a found view brought up
    // again (the object to select, the selection to show).
    virtual void InitialiseView(const QDViewOpenArgs& args);
    virtual void ShowAgain(const QDViewOpenArgs& args);
    // Told that the IDE's options changed.
    virtual void OnOptionsChanged() { ApplyOptions(); }
    const QDViewOpenArgs& GetOpenArgs() const { return m_openArgs; }
    // The views' host, the document's template's (the answers of none
    // before the view joins a document of the IDE's templates).
    lumide::ViewHost& GetViewHost() const;
    int GetShownAgainCount() const { return m_shownAgain; }

    // Cleared by views that never lock their file (theme, database).
    BOOL m_lockFile = TRUE;

protected:
    LRESULT OnFileItemChanged(WPARAM, LPARAM);
    LRESULT OnBookmarksChanged(WPARAM, LPARAM);
    LRESULT OnRemoveBreakpoint(WPARAM, LPARAM);
    LRESULT OnToggleBreakpoint(WPARAM, LPARAM);
    LUM_DECLARE_MESSAGE_MAP()

    QDViewOpenArgs m_openArgs;
    int m_shownAgain = 0;

private:
    HTREEITEM m_treeItem = nullptr;
};

// Whether an object is of the class registered under the name, or derives
// from it; false while no class has that name. The bases ask about the
// form design and source views this way, which land above them.
bool IsKindOfNamed(const CObject* object, const char* className);

// The close steps of a view; an application-definition view passes
// whether it gives up its lock reference.
class CQDViewCloseSteps : public lumide::views::CloseSteps {
public:
    CQDViewCloseSteps(CQDView& view, bool releasesLock);
    CString GetFilePath() const override;
    bool ReleasesLock() const override { return m_releasesLock; }
    int Lock(const CString& path, int mode) override;
    bool IsActiveView() const override;
    void ClearPositionPanes() override;
    void RemoveLinkedView() override;
    void DeleteRecoveryCopy() override;
    bool HasOtherViews() const override;
    void EnableRecoveryTimer(bool on) override;

private:
    CQDView& m_view;
    bool m_releasesLock;
};
