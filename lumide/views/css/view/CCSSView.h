// CCSSView: a style sheet shown three ways at once: its text in a code
// editor, its selectors as a tree and, under the tree, a real component of
// the selected selector's type drawn by the design-time engine with the
// sheet's rules. An edit in any of the three reaches the other two:
//   1. typing re-parses the edited rule when the user pauses for a second
//      (timer 8195), or at once when the edit moves to another rule;
//   2. the tree's selection shows its rule in the preview and the property
//      pane;
//   3. a value edited in the property pane goes into the rule, and the
//      editor's text is printed again from the sheet (only that value's
//      bytes change).
// The sheet is saved as UTF-8 with its mark; a sheet opened for a theme
// (AttachToTheme) marks its theme modified instead of queuing a
// generation, and its title names the theme.
//
// Loading sets the loaded bit; only modification notifications after it
// are edits. While the view itself replaces the editor's text (the
// rewrite), nothing is recorded and nothing committed.
#pragma once

#include "lumide/views/base/CQDView.h"
#include "lumbase/text/Cy_XString.h"
#include "lumide/views/css/CssPendingEdit.h"
#include "lumide/views/css/CssPropertyEdit.h"
#include "lumide/views/css/CssRuleAtPosition.h"
#include "lumide/views/css/CssRulePositions.h"
#include "lumide/views/css/CssSelectorTree.h"
#include "lumide/views/css/preview/PreviewTemplate.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrlBase.h"
#include "lumdesignmodel/css/cssLoader.h"
#include "lummfc/controls/CButton.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CKestrelixPreviewForm;
class Cy_Object;
class Cy_PlatformGlobal;

namespace lumide::css {
class CssItemPreview;
class CssViewSite;
}

class CCSSView : public CQDView, private lumide::css::CssPendingEdit::Host {
    LUM_DECLARE_DYNCREATE(CCSSView)
public:
    static constexpr UINT kTreeId = 1158;
    static constexpr UINT kEditorId = 1106;
    static constexpr UINT kPreviewId = 1095;
    static constexpr UINT kDisabledCheckId = 1650;
    static constexpr UINT_PTR kEditTimer = 8195;
    static constexpr UINT kEditPauseMs = 1000;
    static constexpr UINT kMsgPropertyEdited = 3024;
    static constexpr UINT kMsgPropertyDescription = 3028;
    static constexpr int kItemType = 34;
    // The CSS lexer, and the style it gives "{" and "}" outside strings
    // and comments.
    static constexpr int kCssLexer = 38;
    static constexpr int kOperatorStyle = 5;

    CCSSView();
    ~CCSSView() override;

    void InitControls() override;
    void UpdateControlState() override;
    BOOL WriteFile(const Cy_XString& path, const Cy_XString& text) override;
    BOOL IsModified() const override;
    int GetItemType() const override { return kItemType; }
    void GetTitle(CString& out, BOOL decorate) const override;
    int AttachTreeItem(HTREEITEM item) override;
    BOOL OnCloseView() override;
    BOOL GetText(Cy_XString& out) override;
    CLumcodeedit* GetEditor(int) override { return &m_edit; }
    void ApplyOptions() override;
    CQDView* GetLinkedView() const override { return m_owner; }
    void OnFrameActivate(int) override;
    void InitialiseView(const QDViewOpenArgs& args) override;
    void SetModified(BOOL modified) override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;

    // The theme view that opened this sheet: from now on it names the
    // title, takes the modified state and no generation is queued, and
    // the preview runs in an engine of the view's own, built on an empty
    // application (no project's theme or definition styles it).
    void AttachToTheme(CQDView* owner);
    // The engine the view's preview and names come from: the shared one
    // of the default screen, or for a theme's sheet the view's own (made
    // when create is set and none is held); null when there is none.
    Cy_PlatformGlobal* GetPlatformGlobal(bool create = true);
    // The application definition the view's own engine is built on:
    // "<install folder>/cache/empty_css_<seconds>.jadl", named on first
    // use and never written.
    const Cy_XString& GetApplicationPath();
    // "theme://" + path of each image of the theme that opened the view.
    const std::vector<std::string>& GetThemeImages() const { return m_themeImages; }

    // The sheet, its tree and the windows over them, for the selector
    // commands.
    cssLoader& GetSheet() { return m_sheet; }
    lumide::css::CssSelectorTree& GetSelectorTree() { return m_tree; }
    CTiTreeCtrlBase& GetTreeCtrl() { return m_treeCtrl; }
    CKestrelixPreviewForm* GetPreviewForm() const;
    // The template entry of a component type (null without one).
    Cy_XmlNode FindTemplateComponent(const Cy_XString& typeName) const;

    // The tree's selected item (null for none), an item's window item, and
    // the window items made again from the tree.
    lumide::css::CssTreeItem* GetSelectedItem() const;
    HTREEITEM GetTreeWindowItem(const lumide::css::CssTreeItem* item) const;
    void SelectItem(lumide::css::CssTreeItem* item);
    void RebuildTreeWindow();
    // The engine object an item designates inside the preview's property
    // instance (null: the selected item); null for no item or the root.
    Cy_Object* GetItemObject(const lumide::css::CssTreeItem* item = nullptr) const;
    // The selected item shown again in the preview, the property pane told
    // when `notify` is set.
    void RefreshSelectionPreview(bool notify);
    // The editor's text printed again from the sheet, its scroll places
    // and caret kept.
    void RewriteEditorText();

    // The selector commands of the tree's menu and the "CSS Selector"
    // toolbar.
    static constexpr UINT kCmdGoToSource = 34536;
    static constexpr UINT kCmdDeleteSelector = 32953;
    static constexpr UINT kCmdRenameSelector = 32954;
    static constexpr UINT kCmdCompressAll = 34614;
    static constexpr UINT kCmdUncompress = 34616;
    static constexpr UINT kCmdNewSelector = 32973;
    static constexpr UINT kCmdAddDescendant = 32967;
    static constexpr UINT kCmdAddChild = 32968;
    static constexpr UINT kCmdAddAdjacent = 32969;
    static constexpr UINT kCmdExpandSelector = 32955;
    static constexpr UINT kCmdCollapseSelector = 32956;
    // The tree's context menu (its first popup).
    static constexpr UINT kSelectorMenuId = 185;
    // Selects the rule's text in the editor; false (the caret stays) when
    // no text of the editor belongs to it.
    bool GoToSource(const cssObject* rule);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void OnSize(UINT type, int cx, int cy);
    void OnSetFocus(CWnd* old);
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    void OnDisabledCheck();
    void OnContextMenu(CWnd* window, CPoint point);
    LRESULT OnAskModified(WPARAM, LPARAM);
    LRESULT OnPropertyEdited(WPARAM, LPARAM);
    LRESULT OnPropertyDescription(WPARAM, LPARAM);
    LUM_DECLARE_MESSAGE_MAP()

private:
    class PropertyEditSite;
    lumide::css::CssViewSite& Site() const;
    bool LoadSheet();
    void LayOut();
    void CreatePreview();
    // The preview form and its window gone (made again by CreatePreview).
    void DropPreview();
    bool HasPreviewWindow() const;
    void ShowItemPreview(const lumide::css::CssTreeItem* item, bool notify);
    void ReportError(const CString& error);
    void FollowCaret();
    void InsertWindowItems(lumide::css::CssTreeItem* item, HTREEITEM parent);
    // CCSSViewCommands.cpp
    bool OnSelectorCommand(UINT id, int code, void* extra);
    void DeleteSelectedItem();
    void CompressAllRules();
    void UncompressSelected();
    // The new selector dialog in its mode over the selected item, and the
    // rules of the selectors it returns.
    void AddSelectors(UINT id);
    bool AcceptsChildSelectors(const lumide::css::CssTreeItem* item) const;
    // Menu 185's popup at a screen point; the tree's right click leaves
    // out Add Adjacent and Add Descendant, the Apps key keeps them.
    void TrackSelectorMenu(CPoint screen, bool trimmed);
    bool EndLabelEdit(const NMTVDISPINFOW& info);
    // The completion list, or the block's body, for the character just
    // typed; and the editor commands the view adapts to style sheets.
    void OfferCompletion();
    bool OnAssistCommand(UINT id, int code);
    // The sheet caught up with the editor before a command edits it.
    void CommitPendingEdit();
    // The editor's text in UTF-16 with each unit's byte position.
    void ReadEditorText();

    // CssPendingEdit::Host
    int LineOf(int pos) override;
    lumide::css::CssTreeItem* RuleItemAt(int pos) override;
    void CommitRule(int pos, lumide::css::CssTreeItem* item, bool refresh) override;

    CQDView* m_owner = nullptr;
    lumide::css::PreviewTemplate m_template;
    cssLoader m_sheet;
    CLumcodeedit m_edit;
    lumide::css::CssSelectorTree m_tree;
    // The sheet's rules by selector: dropped where the sheet changes
    // otherwise than by a commit (a load, the selector commands' rewrite).
    lumide::css::CssRuleIndex m_ruleIndex;
    // The editor's text read by range (byte positions), and where its
    // braces and rule texts are, followed through the editor's change
    // notices: the rule at the caret and an edited rule's text are found
    // without reading the whole text. Dropped where the view replaces the
    // whole text (a load, a rewrite).
    class EditorReader : public lumide::css::CssTextReader {
    public:
        explicit EditorReader(const CLumcodeedit& edit) : m_edit(edit) {}
        int Length() const override;
        std::u16string Read(int from, int to) const override;
        int Span(std::u16string_view text) const override;

    private:
        const CLumcodeedit& m_edit;
    };
    EditorReader m_reader{m_edit};
    lumide::css::CssRulePositions m_positions;
    CTiTreeCtrlBase m_treeCtrl;
    Cy_ObjectPtrT<CKestrelixPreviewForm> m_preview;
    std::unique_ptr<lumide::css::CssItemPreview> m_itemPreview;
    bool m_preCreated = false;
    CButton m_disabledCheck;
    lumide::css::CssPendingEdit m_pending;
    lumide::css::CssPropertyEdit m_propertyEdit;
    std::unordered_map<const lumide::css::CssTreeItem*, HTREEITEM> m_windowItems;
    std::u16string m_text;
    std::vector<int> m_byteOf;
    // m_text is the editor's text: set by a read, cleared by every change
    // of the editor's text, so that moving the caret reads nothing again.
    bool m_textRead = false;
    Cy_PlatformGlobal* m_ownGlobal = nullptr;
    lumide::css::CssViewSite* m_ownGlobalSite = nullptr;
    Cy_XString m_applicationPath;
    std::vector<std::string> m_themeImages;
};
