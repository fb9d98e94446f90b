// A text view over the script editor panel, as the text template's view
// holds it: the editor's text is the document's, the editor's save point
// the view's modified state, and the file is written as UTF-8 with its
// mark. The panel fills the view and hands the editor's notifications to
// the view first (a change updates the title). The panel's main-frame
// accelerators are the view's host's, as the assembly gives a form view's
// panel those of its own.
#pragma once

#include "lumide/core/ViewHost.h"
#include "lumide/views/base/CQDView.h"
#include "lumide/views/script/CScriptEditor.h"
#include "lumide/views/script/ScriptEditorHost.h"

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

    class ViewAccelerators : public ScriptEditorHost {
    public:
        explicit ViewAccelerators(CQDView& view) : m_view(view) {}
        bool TranslateMainAccelerator(MSG* msg) override { return m_view.GetViewHost().TranslateMainAccelerator(msg); }

    private:
        CQDView& m_view;
    };

    CLumcodeedit editor;
    ViewAccelerators accelerators{*this};
    CScriptEditor panel{nullptr, accelerators};

    LUM_DECLARE_MESSAGE_MAP()
};

}  // namespace lumide::views::tests
