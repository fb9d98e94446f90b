// CCSSView's selector commands: each edits the sheet and its tree through
// CssSelectorCommands, then prints the editor's text again from the sheet
// and shows the tree again where its items changed.
#include "lumide/views/css/view/CCSSView.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignmodel/css/cssObject.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumcodeedit/CodeEditMessages.h"
#include "lumide/views/css/CssAssist.h"
#include "lumide/views/css/CssNewSelector.h"
#include "lumide/views/css/CssSelectorCommands.h"
#include "lumide/views/css/CssTypingContext.h"
#include "lumide/views/css/preview/CKestrelixPreviewForm.h"
#include "lumide/views/css/view/CDlgCSSNewSelector.h"
#include "lumide/views/css/view/CssEngineAssist.h"
#include "lumide/views/css/view/CssViewSite.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <string>

using lumide::css::CssTreeItem;

namespace {

// The rows the completion list shows.
constexpr int kMemberListRows = 10;
// Editor commands that OnAssistCommand intercepts: the two breakpoint ones for every notification
// code, the comment one only as a command without a selection.
constexpr UINT kCmdCommentSelection = 32919;
constexpr UINT kCmdToggleBreakpoint = 32107;
constexpr UINT kCmdBreakpointAll = 32108;

// String 16526.
constexpr const char16_t* kConfirmDeleteText = u"Are you sure you want to delete %s?";

// The style properties an object's rule may list: those the property
// view and the style view both show.
std::vector<CString> StylePropertyNames(Cy_Object* object)
{
    // A null object gives an empty list, and so does an object with no property that passes both
    // visibility tests.
    std::vector<CString> names;
    if (object == nullptr)
        return names;
    const Cy_ObjectMapPtr& map = object->GetObjPropertyMap();
    for (int i = 0, count = CyObjMapCount(map); i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (row != nullptr && row->item.name != nullptr && isVisibleProp(&row, false) && isVisibleStyleProp(&row, true))
            names.push_back(CString::FromUtf8(row->item.name));
    }
    return names;
}

// The outer popup row is only a container: TrackSelectorMenu loads the table and shows its submenu
// 0. The ids are the ones OnSelectorCommand enables and runs, so a row added here needs a case
// there.
const MENUTABLEROW kSelectorMenu[] = {
    {MF_POPUP, 0, u"_Selector_"},
    {0, CCSSView::kCmdGoToSource, u"Go to &Source"},
    {MF_SEPARATOR, 0, nullptr},
    {0, CCSSView::kCmdNewSelector, u"&New Selector"},
    {0, CCSSView::kCmdAddDescendant, u"Add &Descendant Selector"},
    {0, CCSSView::kCmdAddChild, u"Add &Child Selector"},
    {0, CCSSView::kCmdAddAdjacent, u"Add &Adjacent Selector"},
    {MF_SEPARATOR, 0, nullptr},
    {0, CCSSView::kCmdDeleteSelector, u"&Delete\tDel"},
    {0, CCSSView::kCmdRenameSelector, u"&Rename"},
    {MF_SEPARATOR, 0, nullptr},
    {0, CCSSView::kCmdCompressAll, u"Co&mpress All"},
    {0, CCSSView::kCmdUncompress, u"&Uncompress"},
    {MF_SEPARATOR, 0, nullptr},
    {0, CCSSView::kCmdExpandSelector, u"&Expand"},
    {0, CCSSView::kCmdCollapseSelector, u"C&ollapse"},
};

// Puts the table under kSelectorMenuId in the application module. It must run before LoadMenu
// looks for that id; the once flag lets every menu opening call it while the table is registered a
// single time.
void RegisterSelectorMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), int(CCSSView::kSelectorMenuId), kSelectorMenu,
                                  int(std::size(kSelectorMenu)));
    });
}

}  // namespace

void CCSSView::TrackSelectorMenu(CPoint screen, bool trimmed)
{
    RegisterSelectorMenu();
    CMenu menu;
    if (!menu.LoadMenu(kSelectorMenuId))
        return;
    if (CMenu* popup = menu.GetSubMenu(0)) {
        // The menu is loaded afresh on each call, so rows deleted here are back the next time an
        // untrimmed menu is asked for.
        if (trimmed) {
            (void)popup->DeleteMenu(kCmdAddAdjacent, MF_BYCOMMAND);
            (void)popup->DeleteMenu(kCmdAddDescendant, MF_BYCOMMAND);
        }
        // Owned by the frame the view sits in, which routes the chosen
        // command (and each item's enabling) back to the active view.
        CWnd* owner = this;
        while ((owner->GetStyle() & WS_CHILD) != 0 && owner->GetParent() != nullptr)
            owner = owner->GetParent();
        (void)CXTPCommandBars::TrackPopupMenu(popup, 0, screen.x, screen.y, owner);
    }
    // The popup belongs to this menu and goes with it, so it must not be destroyed separately or
    // used after this point.
    menu.DestroyMenu();
}

void CCSSView::OnContextMenu(CWnd* window, CPoint point)
{
    if (window == nullptr || window->GetSafeHwnd() != m_treeCtrl.GetSafeHwnd())
        return;
    // Windows sends (-1, -1) when the menu is asked for from the keyboard; there is no mouse
    // position then, so the menu opens at the tree's top left corner.
    if (point.x == -1 && point.y == -1) {
        CRect rect;
        m_treeCtrl.GetWindowRect(&rect);
        point = rect.TopLeft();
    }
    TrackSelectorMenu(point, true);
}

bool CCSSView::AcceptsChildSelectors(const CssTreeItem* item) const
{
    // A child selector goes at most three levels below the root.
    int ancestors = 0;
    // Counts the parents up to the top of the tree: an item directly under the root has one. An
    // item with three still passes the test below, one with four is refused.
    for (const CssTreeItem* up = item != nullptr ? item->GetParent() : nullptr; up != nullptr; up = up->GetParent())
        ++ancestors;
    Cy_Object* object = GetItemObject(item);
    if (object == nullptr || ancestors > 3)
        return false;
    // From here the first test that holds decides: a form accepts, then a Div or Tab by type name
    // in any case, then an object with a suitable property.
    if (dynamic_cast<Cy_FormBase*>(object) != nullptr)
        return true;
    const CString type = CString::FromUtf8(object->GetTypeName() != nullptr ? object->GetTypeName() : "");
    if (type.CompareNoCase(u"Div") == 0 || type.CompareNoCase(u"Tab") == 0)
        return true;
    const Cy_ObjectMapPtr& map = object->GetObjPropertyMap();
    for (int i = 0, count = CyObjMapCount(map); i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        Cy_Variant value;
        // Either bit of 0xC000 is enough: 0x4000 alone passes, and so does 0x8000 alone. The
        // property must also be readable from this object, which GetProperty reports with 0; the
        // value itself is not used.
        if (row != nullptr && row->item.name != nullptr && (row->info.flags & 0xC000) != 0 &&
            object->GetProperty(Cy_XString(row->item.name), value) == 0)
            return true;
    }
    return false;
}

// Runs the dialog for New, Descendant and child selectors, then brings the tree, the editor's
// text, the preview and the property pane up to date in that order. A cancelled dialog, or one
// that adds no rule, leaves all of them as they are after the commit.
void CCSSView::AddSelectors(UINT id)
{
    using lumide::css::NewSelectorMode;
    CssTreeItem* selected = GetSelectedItem();
    const NewSelectorMode mode = id == kCmdNewSelector    ? NewSelectorMode::New
                                 : id == kCmdAddDescendant ? NewSelectorMode::Descendant
                                                           : NewSelectorMode::SubControl;
    // Typed text must be in the sheet first, because RewriteEditorText prints from the sheet and
    // would otherwise drop it.
    CommitPendingEdit();
    CDlgCSSNewSelector dialog(GetPlatformGlobal(), this);
    dialog.SetMode(mode);
    if (mode != NewSelectorMode::New && selected != nullptr)
        dialog.SetBase(GetItemObject(selected), lumide::css::NewSelectorBaseText(selected->GetRule(), mode));
    if (dialog.DoModal() != IDOK)
        return;
    std::vector<CString> properties;
    // The property names come from the engine only when the dialog returns a type; without one the
    // new rules are made from an empty list.
    if (!dialog.GetTypeName().IsEmpty())
        (void)lumide::css::CssEngineAssistSource(GetPlatformGlobal()).StyleProperties(dialog.GetTypeName(), properties);
    const std::vector<cssObject*> added =
        lumide::css::AddNewSelectorRules(m_sheet, m_tree, dialog.GetSelectors(), properties);
    if (added.empty())
        return;
    // The tree's windows are made again from the tree: the selection and,
    // for the Add commands, its expansion come back.
    RebuildTreeWindow();
    // The window items were just made again, so the selected item's handle must be looked up anew;
    // one kept from before the rebuild would be stale.
    if (mode != NewSelectorMode::New && selected != nullptr) {
        SelectItem(selected);
        if (HTREEITEM window = GetTreeWindowItem(selected))
            m_treeCtrl.Expand(window, TVE_EXPAND);
    }
    RewriteEditorText();
    // A new selector is the one the user goes on with: its item selected,
    // previewed and its properties in the pane.
    CssTreeItem* shown = mode == NewSelectorMode::New ? m_tree.FindRuleItem(added.back()) : selected;
    // With several selectors added, the last one is shown. FindRuleItem may find no item for it,
    // and then the selection stays and the property pane is given a null rule.
    if (mode == NewSelectorMode::New && shown != nullptr) {
        SelectItem(shown);
        ShowItemPreview(shown, false);
    }
    Site().ShowRule(this, shown != nullptr ? shown->GetRule() : nullptr);
    // This has to follow RewriteEditorText: GoToSource searches the editor's text, which holds the
    // new rule only once it is printed again.
    if (mode == NewSelectorMode::New)
        (void)GoToSource(added.back());
}

// Gives the selected rule the style property names of the object it designates, then prints the
// sheet again and selects the rule's text. An item without a rule is left alone.
void CCSSView::UncompressSelected()
{
    CssTreeItem* item = GetSelectedItem();
    if (item == nullptr || item->GetRule() == nullptr)
        return;
    CommitPendingEdit();
    // Read after the commit, so that it is the rule the item holds once the typed text is in the
    // sheet.
    cssObject* rule = item->GetRule();
    lumide::css::Uncompress(rule, StylePropertyNames(GetItemObject(item)));
    RewriteEditorText();
    RefreshSelectionPreview(false);
    (void)GoToSource(rule);
}

// Stops the pause timer before committing, so that it cannot fire later for an edit already taken
// in here. Commands that change the sheet call this first; otherwise their rewrite of the text
// would lose what was typed last.
void CCSSView::CommitPendingEdit()
{
    KillTimer(kEditTimer);
    m_pending.Commit(false);
}

bool CCSSView::GoToSource(const cssObject* rule)
{
    if (m_edit.GetSafeHwnd() == nullptr)
        return false;
    ReadEditorText();
    int from = 0, length = 0;
    if (!lumide::css::SourceOfRule(m_sheet, m_tree, m_text, rule, from, length))
        return false;
    // SourceOfRule answers in UTF-16 units while the editor counts UTF-8 bytes. In "é{" the brace
    // is unit 1 but byte 2. The end may lie just past the last unit, so m_byteOf needs an entry
    // for the end of the text too.
    const int start = m_byteOf[static_cast<size_t>(from)];
    const int end = m_byteOf[static_cast<size_t>(from + length)];
    const int line = m_edit.GetLineFromPosition(start);
    const int top = m_edit.GetTop();
    if (line < top || line > top + m_edit.LinesOnScreen())
        m_edit.ScrollToLine(std::max(0, line - 1));
    m_edit.SetSel(start, end);
    m_edit.SetFocus();
    return true;
}

// Any answer but Yes leaves the sheet, the tree and a pending edit untouched. The item must not be
// used after DeleteSelectorItem, since the tree is built again there.
void CCSSView::DeleteSelectedItem()
{
    CssTreeItem* item = GetSelectedItem();
    if (item == nullptr)
        return;
    CString question;
    question.Format(kConfirmDeleteText, u"the selectors(s)");
    if (Site().Ask(question, u"Confirm", MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return;
    // Committed before it is cleared: the commit saves typed text that may belong to another rule,
    // which the rewrite below would otherwise lose.
    CommitPendingEdit();
    // The tree is built again: no item, window item or pending edit may
    // keep a removed rule.
    m_pending.Clear();
    const bool blankForm = lumide::css::DeleteSelectorItem(m_sheet, m_tree, item);
    RebuildTreeWindow();
    // The deletion reports here that the preview form has to go back to the blank style; the form
    // may not exist, in which case there is nothing to set.
    if (blankForm) {
        if (CKestrelixPreviewForm* form = GetPreviewForm())
            (void)static_cast<Cy_Object*>(form)->SetProperty(
                Cy_XString("style"), Cy_Variant(Cy_XString(CString(lumide::css::kBlankFormStyle).ToUtf8().c_str())));
    }
    RewriteEditorText();
    RefreshSelectionPreview(true);
}

// Compresses through the tree, so no window item is made again and the selection stays. The
// rewrite moves rule texts, hence the selected rule is looked up again in the new text.
void CCSSView::CompressAllRules()
{
    CommitPendingEdit();
    lumide::css::CompressAll(m_tree);
    RewriteEditorText();
    RefreshSelectionPreview(false);
    if (CssTreeItem* item = GetSelectedItem())
        (void)GoToSource(item->GetRule());
}

// Finishes a rename begun by EditLabel. It returns false on every path, success included, because
// the label is set by hand from the item's own text, which may differ from what was typed.
bool CCSSView::EndLabelEdit(const NMTVDISPINFOW& info)
{
    // A cancelled edit has no text.
    if (info.item.pszText == nullptr)
        return false;
    auto* item = reinterpret_cast<CssTreeItem*>(info.item.lParam);
    // The notification may come without the item's pointer; the window item's data holds the same
    // one.
    if (item == nullptr && info.item.hItem != nullptr)
        item = reinterpret_cast<CssTreeItem*>(m_treeCtrl.GetItemData(info.item.hItem));
    if (item == nullptr || item == m_tree.GetRoot() || IsReadOnly())
        return false;
    CommitPendingEdit();
    if (!lumide::css::RenameSelectorItem(m_tree, item, CString(info.item.pszText)))
        return false;
    RewriteEditorText();
    // The label is set here; the control's own update is refused.
    if (HTREEITEM window = GetTreeWindowItem(item))
        m_treeCtrl.SetItemText(window, item->GetText().GetString());
    return false;
}

// Serves both command routing passes with one set of conditions: the update pass enables the menu
// or toolbar item, the command pass runs it. False lets routing go on, for ids that are not
// selector commands and for other notification codes.
bool CCSSView::OnSelectorCommand(UINT id, int code, void* extra)
{
    if (id != kCmdGoToSource && id != kCmdDeleteSelector && id != kCmdRenameSelector && id != kCmdCompressAll &&
        id != kCmdUncompress && id != kCmdNewSelector && id != kCmdAddDescendant && id != kCmdAddChild &&
        id != kCmdAddAdjacent && id != kCmdExpandSelector && id != kCmdCollapseSelector)
        return false;
    CssTreeItem* selected = GetSelectedItem();
    const bool writable = !IsReadOnly();
    const bool notRoot = selected != nullptr && selected != m_tree.GetRoot();
    bool enabled = false;
    switch (id) {
    case kCmdGoToSource:
        enabled = notRoot;
        break;
    // Unlike rename, deletion is allowed on the root as well.
    case kCmdDeleteSelector:
        enabled = writable && selected != nullptr;
        break;
    case kCmdRenameSelector:
        enabled = writable && notRoot;
        break;
    case kCmdCompressAll:
        enabled = writable;
        break;
    case kCmdUncompress:
    case kCmdAddDescendant:
    case kCmdAddAdjacent:
        enabled = writable && notRoot && selected->GetRule() != nullptr;
        break;
    case kCmdNewSelector:
        enabled = writable && m_tree.GetRoot() != nullptr;
        break;
    case kCmdAddChild:
        enabled = writable && notRoot && selected->GetRule() != nullptr && AcceptsChildSelectors(selected);
        break;
    case kCmdExpandSelector:
    case kCmdCollapseSelector:
        // Without a window item both commands stay disabled, which is what lets the Expand call
        // further down use the handle unchecked.
        if (HTREEITEM window = selected != nullptr ? GetTreeWindowItem(selected) : nullptr) {
            const bool expanded = (m_treeCtrl.GetItemState(window, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
            // Exactly one of the pair is enabled on an item with children: when it is expanded,
            // Expand compares true with true and is off, while Collapse compares false with true
            // and is on.
            enabled = selected->GetChildCount() > 0 && (id == kCmdExpandSelector) != expanded;
        }
        break;
    default:
        break;
    }
    if (code == CN_UPDATE_COMMAND_UI) {
        if (extra != nullptr)
            static_cast<CCmdUI*>(extra)->Enable(enabled ? TRUE : FALSE);
        return true;
    }
    if (code != CN_COMMAND)
        return false;
    // A disabled command can still arrive, for instance from a shortcut. It is swallowed here, and
    // the cases below rely on this for a non-null selected item.
    if (!enabled)
        return true;
    switch (id) {
    case kCmdGoToSource:
        // SourceOfRule matches the sheet against the editor's text, so the two have to agree
        // before the rule is looked up.
        CommitPendingEdit();
        (void)GoToSource(selected->GetRule());
        break;
    case kCmdDeleteSelector:
        DeleteSelectedItem();
        break;
    // Only opens the label for editing; the rule is renamed in EndLabelEdit when the user
    // finishes.
    case kCmdRenameSelector:
        if (HTREEITEM window = GetTreeWindowItem(selected))
            m_treeCtrl.EditLabel(window);
        break;
    case kCmdCompressAll:
        CompressAllRules();
        break;
    case kCmdUncompress:
        UncompressSelected();
        break;
    case kCmdNewSelector:
    case kCmdAddDescendant:
    case kCmdAddChild:
        AddSelectors(id);
        break;
    case kCmdExpandSelector:
    case kCmdCollapseSelector:
        m_treeCtrl.Expand(GetTreeWindowItem(selected), id == kCmdExpandSelector ? TVE_EXPAND : TVE_COLLAPSE);
        break;
    default:
        break;
    }
    return true;
}

// Reads just the text around the caret that AssistTyping needs, then acts on its answer: a body to
// insert comes before a list to show, and with neither nothing happens.
void CCSSView::OfferCompletion()
{
    const int caretByte = m_edit.GetCurrentPos();
    const bool inComment = m_edit.IsCommentArea(caretByte, u"", kCssLexer) != FALSE;
    // The typed character's context lies around the caret: in front, the
    // longest selector looked at (a unit takes at most three bytes) and
    // back to the block's "{" where a declaration is typed; after it, the
    // first "{" and "}" that tell whether the caret is in a block.
    const int lastOpen = m_positions.LastBrace(m_reader, caretByte, u'{');
    // Takes the earlier of the block's brace and the start of the scan window. With the caret at
    // 5000 and the window starting at 4700, a brace at 4990 gives 4700 and a brace at 4000 gives
    // 4000. With no brace in front, reading starts at 0.
    const int from = lastOpen < 0 ? 0 : std::min(lastOpen, std::max(0, caretByte - 3 * (lumide::css::kSelectorScanLimit + 2)));
    std::u16string around = m_reader.Read(from, caretByte);
    const int caret = static_cast<int>(around.size());
    if (caret > 0) {
        // When "{" was just typed, the search starts one unit before that brace, otherwise at the
        // caret. The caret > 1 test keeps the index from going below zero.
        const size_t probe = around[size_t(caret - 1)] == u'{' && caret > 1 ? size_t(caret - 2) : size_t(caret);
        // Span gives the byte length of the units from the probe to the caret, which turns the
        // probe back into an editor position; at the caret itself that length is 0.
        const int probeByte = caretByte - m_reader.Span(std::u16string_view(around).substr(probe));
        const int close = m_positions.NextBrace(m_reader, probeByte, u'}');
        const int open = m_positions.NextBrace(m_reader, probeByte, u'{');
        // Text after the caret is added only when both braces exist and the farther one lies
        // beyond it. With the caret at 100, "{" at 120 and "}" at 150, bytes 100 to 151 are read,
        // the end excluded. Appending leaves the caret's index valid.
        if (close >= 0 && open >= 0 && std::max(close, open) + 1 > caretByte)
            around += m_reader.Read(caretByte, std::max(close, open) + 1);
    }
    lumide::css::CssEngineAssistSource source(GetPlatformGlobal());
    const lumide::css::CssAssistOffer offer = lumide::css::AssistTyping(source, around, caret, inComment);
    if (!offer.insert.IsEmpty()) {
        // The body is ASCII: a unit is a byte.
        m_edit.InsertText(caretByte, offer.insert.GetString());
        // Puts the caret two bytes into the inserted body: inserted at 40, it goes to 42.
        m_edit.SetSel(caretByte + 2, caretByte + 2);
        return;
    }
    if (!offer.show)
        return;
    // The old members go first, or the new list would be added to them.
    m_edit.ClearMemberString();
    m_edit.AddMemberString(offer.list.GetString(), u"", kMemberListRows);
    // The high word 1 is a notification code other than CN_COMMAND, which is 0. OnAssistCommand
    // empties the list on CN_COMMAND, so the list just filled does not meet that condition.
    m_edit.SendMessage(WM_COMMAND, MAKEWPARAM(codeedit::kCommandListMembers, 1), 0);
}

// True means the command is consumed here; false leaves it to the editor.
bool CCSSView::OnAssistCommand(UINT id, int code)
{
    if (m_edit.GetSafeHwnd() == nullptr)
        return false;
    // A style sheet has no breakpoints, so these are consumed for every code, the enabling pass
    // included, and do nothing.
    if (id == kCmdToggleBreakpoint || id == kCmdBreakpointAll)
        return true;
    // Clears members left from an earlier offer, then falls through to false so that the command
    // itself still runs.
    if (id == codeedit::kCommandListMembers && code == CN_COMMAND)
        m_edit.ClearMemberString();
    // "/" comments the selection; without one it is a slash.
    if (id == kCmdCommentSelection && code == CN_COMMAND && !m_edit.HasSelection()) {
        const int caret = m_edit.GetCurrentPos();
        m_edit.InsertText(caret, u"/");
        m_edit.SetSel(caret + 1, caret + 1);
        return true;
    }
    return false;
}
