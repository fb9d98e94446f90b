// A text view over the script editor panel, as the text template's view
// holds it: the editor's text is the document's, the editor's save point
// the view's modified state, and the file is written as UTF-8 with its
// mark. The panel fills the view and hands the editor's notifications to
// the view first (a change updates the title).
#pragma once

#include "lumide/views/base/CQDView.h"
#include "lumide/views/script/CScriptEditor.h"

#include "lumcodeedit/view/CLumcodeedit.h"

namespace lumide::views::tests {

class ScriptTextView : public CQDView {
    LUM_DECLARE_DYNCREATE(ScriptTextView)
public:
    int OnCreate(LPCREATESTRUCT create);
    void OnSize(UINT type, int cx, int cy);
    BOOL GetText(Cy_XString& out) override;
    BOOL IsModified() const override;
    void SetModified(BOOL modified) override;
    BOOL WriteFile(const Cy_XString& path, const Cy_XString& text) override;
    CLumcodeedit* GetEditor(int) override { return &editor; }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CLumcodeedit editor;
    CScriptEditor panel{nullptr};

    LUM_DECLARE_MESSAGE_MAP()
};

}  // namespace lumide::views::tests
