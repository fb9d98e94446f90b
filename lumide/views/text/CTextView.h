// CTextView: one project file as text in a code editor: script files (js,
// jjs) inside the script panel, form definitions (jfdl) as their XML with
// the place a form failed to load marked, and every other file (xml, txt)
// in a bare editor. Files are read with the encoding rule of
// TextEncoding.h and written as UTF-8 with its mark; a jjs file is an XML
// document whose root "Script" holds the script, read and written as such.
//
// Loading, in order:
//   1. the type key, then the tree item attached (which makes the editor);
//   2. the text in, the undo buffer emptied, the save point set, caret 0;
//   3. the script checked, the bookmarks put on the editor, the form error
//      shown;
//   4. the loaded bit (0x10) set last: only modification notifications
//      after it mark the view modified.
// A jjs file whose root is not "Script" opens read-only and empty, with
// the not-found line: saving it would put an empty script over its text.
#pragma once

#include "lumide/views/base/CQDView.h"
#include "lumide/views/script/CScriptEditor.h"

#include "lumcodeedit/view/CLumcodeedit.h"

#include <memory>
#include <string>

class CTextView : public CQDView {
    LUM_DECLARE_DYNCREATE(CTextView)
public:
    static constexpr UINT kEditorId = 1133;
    static constexpr UINT kCmdSave = 57603;

    CTextView();
    ~CTextView() override;

    void InitControls() override { CreateEditor(); }
    void UpdateControlState() override;
    BOOL WriteFile(const Cy_XString& path, const Cy_XString& text) override;
    int GetItemType() const override;
    BOOL GetText(Cy_XString& out) override;
    CLumcodeedit* GetEditor(int) override { return &m_edit; }
    void ApplyOptions() override;
    void InitialiseView(const QDViewOpenArgs& args) override;
    void SetModified(BOOL modified) override;

    virtual void CreateEditor();
    // Loads the path's file as the type key says; FALSE when the path is
    // empty or the file cannot be read. formError: the form file's stored
    // load-error code (-1 none).
    virtual BOOL OpenFile(const Cy_XString& type, HTREEITEM item, int formError);

    // The caret to "class <name>" followed by no letter, digit or "_";
    // FALSE (the caret and the search flags as they were) when none is.
    BOOL FindClassDeclaration(const Cy_XString& name);
    BOOL GoToClassDeclaration(const Cy_XString& name) { return FindClassDeclaration(name); }

    const Cy_XString& GetFileType() const { return m_fileType; }
    CScriptEditor* GetPanel() const { return m_panel.get(); }
    bool IsScript() const;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnSize(UINT type, int cx, int cy);
    void OnSetFocus(CWnd* old);
    void OnDestroy();
    LRESULT OnAskModified(WPARAM, LPARAM);
    LUM_DECLARE_MESSAGE_MAP()

private:
    bool IsJfdl() const;
    void ShowFormError(const std::string& text, int formError);
    void MarkLine(int line);
    void Output(const std::string& line);

    CLumcodeedit m_edit;
    std::unique_ptr<CScriptEditor> m_panel;
    Cy_XString m_fileType;
    // A file whose text the view could not show is never written over.
    bool m_keepsFile = false;
};
