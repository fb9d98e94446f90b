// The IDE's document windows as the view manager and the main frame's open
// operations see them: CQDFrameWnd, the MDI child frame of every document
// view, which registers itself with the view manager while its window
// lives; CQDView, the base of the IDE's views, with the document path, the
// modified state and what an open operation hands a new or found view;
// CQDMDIView, the views of application-definition items, which also know
// the project-tree item type they show. The view classes derive from
// these and fill in their own initialisation; until they do, a document
// template of a view kind makes a plain CQDView, which keeps the arguments
// it was given.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lummfc/docview/CView.h"
#include "lummfc/frame/CMDIFrameWnd.h"
#include "platform/window/WinControls.h"

class CQDViewManager;
class CTiFileItem;
class CTiObject;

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

class CQDFrameWnd : public CMDIChildWnd {
    LUM_DECLARE_DYNCREATE(CQDFrameWnd)
public:
    CQDFrameWnd() = default;
    ~CQDFrameWnd() override;

    // The manager this frame registered with, null before creation and
    // after destruction.
    CQDViewManager* GetViewManager() const { return m_manager; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void Deregister();
    CQDViewManager* m_manager = nullptr;
};

class CQDView : public CView {
    LUM_DECLARE_DYNCREATE(CQDView)
public:
    // A plain view shows the window colour until its class draws more.
    void OnDraw(CDC* dc) override;

    // The document's path, empty without a document.
    virtual CString GetDocumentPath() const;
    virtual BOOL IsViewModified() const;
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
    virtual void OnOptionsChanged() {}

    // What the view was last given, and how often it was brought up again.
    const QDViewOpenArgs& GetOpenArgs() const { return m_openArgs; }
    int GetShownAgainCount() const { return m_shownAgain; }

protected:
    QDViewOpenArgs m_openArgs;
    int m_shownAgain = 0;
};

class CQDMDIView : public CQDView {
    LUM_DECLARE_DYNCREATE(CQDMDIView)
public:
    int GetViewKind() const override { return m_viewKind; }
    void SetViewKind(int kind) { m_viewKind = kind; }

private:
    int m_viewKind = -1;
};
