// CQDDocument, the document of every IDE view. It keeps no data of its
// own: the content lives in the view or in the project's file item. It
// never reads its file (the view loads it once bound), asks "Save
// changes?" before its view closes, hands saves to its view with the form
// definition's version questions first, and never offers Save As.
#pragma once

#include "lummfc/docview/CDocument.h"

class CCmdUI;
class CQDView;

namespace lumide {
class ViewHost;
}

// The form design view's own check before File Save (its form control may
// refuse); the form view implements it.
class FormPreSaveCheck {
public:
    virtual ~FormPreSaveCheck() = default;
    virtual BOOL CanSaveForm() = 0;
};

class CQDDocument : public CDocument {
    LUM_DECLARE_DYNCREATE(CQDDocument)
public:
    static constexpr UINT kCmdFileClose = 57602;
    static constexpr UINT kCmdFileSave = 57603;
    static constexpr UINT kCmdFileSaveAs = 57604;

    void Serialize(CArchive&) override {}
    void SetPathName(LPCWSTR path, BOOL addToMRU = TRUE) override;
    BOOL OnOpenDocument(LPCWSTR path) override;
    BOOL SaveModified() override;
    BOOL DoSave(LPCWSTR path, BOOL replace = TRUE) override;
    // Saves to the document's own path even when its file is read-only:
    // the IDE offers no save dialog in its place, and the write says why
    // it cannot replace the file.
    BOOL DoFileSave() override;

    // The document's first view when it is a CQDView.
    virtual CQDView* GetView() const;
    // The views' host, the template's (the answers of none without one).
    lumide::ViewHost& GetViewHost() const;

protected:
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateFileSave(CCmdUI* ui);
    void OnUpdateFileSaveAs(CCmdUI* ui);
    LUM_DECLARE_MESSAGE_MAP()
};
