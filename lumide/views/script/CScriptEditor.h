// CScriptEditor: the panel a view embeds to edit script text: the view's
// code editor control, made inside the panel, under a combo of the
// script's objects and functions (CQDFindFunctionCombo). The panel keeps
// that list (built on the first drop-down and again only when the text
// changed), jumps to the chosen function's body, checks the script with
// the script compiler and marks its error line, and keeps the project
// tree's "Script" item of its file item in step with the functions found.
//
// The view owns the editor control and moves, shows and destroys the
// panel; the panel hands every WM_NOTIFY to the view first, never closes
// on Enter or Escape, and drops the list on Alt+Down.
#pragma once

#include "lumide/views/script/CQDFindFunctionCombo.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumbase/text/Cy_XString.h"
#include "lummfc/gdi/CImageList.h"

class CLumcodeedit;
class CTiFileItem;
class Cy_ScriptVariableNode;

namespace lumide::views {
class ScriptEditorHost;
// Dialog 4085 and its controls, the combo's images, the parse failure.
inline constexpr UINT kScriptEditorDialogId = 4085;
inline constexpr UINT kScriptEditorPlaceId = 1391;
inline constexpr UINT kFindFunctionComboId = 1836;
inline constexpr UINT kFunctionImagesId = 636;
inline constexpr uint32_t kIdsFailToParseScript = 16605;
} // namespace lumide::views

class CScriptEditor : public CQDResizeDialog {
    LUM_DECLARE_DYNAMIC(CScriptEditor)
public:
    // A panel made without a host gets the host's defaults.
    explicit CScriptEditor(CWnd* pParentWnd);
    CScriptEditor(CWnd* pParentWnd, lumide::views::ScriptEditorHost& host);
    ~CScriptEditor() override;

    // FALSE without a parent or an editor. Makes the panel a child of the
    // parent and the editor inside it (name, style, id as given), with the
    // combo above it.
    BOOL Create(CTiFileItem* owner, CWnd* pParentWnd, CLumcodeedit* editor, LPCWSTR windowName, DWORD style,
                UINT id);
    using CQDResizeDialog::Create;

    // The name the script is compiled under (the document's path).
    void SetScriptName(const Cy_XString& name) { m_scriptName = name; }
    const Cy_XString& GetScriptName() const { return m_scriptName; }
    // The file item's "Script" tree item, when the view knows it already.
    void SetScriptTreeItem(HTREEITEM item) { m_scriptTreeItem = item; }
    HTREEITEM GetScriptTreeItem() const { return m_scriptTreeItem; }

    // Compiles the text when it differs from the last erroneous one and
    // marks the error line; report prints a known error again.
    void CheckScript(BOOL report);
    // The combo's entries from the editor's text, unless the text is the
    // one last listed.
    void RebuildFunctionList();
    // The caret into the body of the combo's entry index (nothing for
    // "(none)" or no entry).
    void JumpToEntry(int index);
    // The caret into the body of the function of that name (a method of an
    // object too, listed as "Object.name"): the first in the list's order.
    // FALSE when the text has no such function.
    BOOL JumpToFunction(const CString& name);

    CQDFindFunctionCombo& GetCombo() { return m_combo; }
    CLumcodeedit* GetEditor() const { return m_editor; }
    CTiFileItem* GetOwner() const { return m_owner; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnFunctionDropDown();
    void OnFunctionChosen();

    LUM_DECLARE_MESSAGE_MAP()

private:
    // The owner's "Script" item, found or made on first use; null without
    // an owner in a tree.
    HTREEITEM ScriptTreeItem();
    void AddFunction(const Cy_ScriptVariableNode* node, HTREEITEM parent, const Cy_XString& prefix);
    void AddObject(const Cy_ScriptVariableNode* node, HTREEITEM parent);
    void Visit(const Cy_ScriptVariableNode* node, HTREEITEM scriptItem);
    void PrintError(const Cy_XString& message);
    Cy_XString EditorText() const;

    CLumcodeedit* m_editor = nullptr;
    CQDFindFunctionCombo m_combo;
    CImageList m_images;
    CTiFileItem* m_owner = nullptr;
    // What the panel reaches outside itself, given at construction.
    lumide::views::ScriptEditorHost& m_host;
    Cy_XString m_scriptName;
    HTREEITEM m_scriptTreeItem = nullptr;
    Cy_XString m_listedText;
    Cy_XString m_errorText;
    Cy_XString m_errorMessage;
    int m_errorLine = -1;
};
