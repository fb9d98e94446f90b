// The CSS view (CCSSView.h).
#include "lumide/views/css/view/CCSSView.h"

#include "lumide/core/NoSite.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/css/CssErrorLine.h"
#include "lumide/views/css/CssRuleAtPosition.h"
#include "lumide/views/css/CssRuleText.h"
#include "lumide/views/css/CssViewLayout.h"
#include "lumide/views/css/preview/CKestrelixPreviewForm.h"
#include "lumide/views/css/preview/CssItemPreview.h"
#include "lumide/views/css/view/CssViewSite.h"
#include "lumide/views/text/TextEncoding.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcodeedit/CodeEditMessages.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <utility>

namespace {

using lumide::css::CssTreeItem;

// Keeps one CSS file in step across the editor's text, the parsed sheet, the selector tree with
// its window, and the preview form. LoadSheet fills them from the file. Typing is recorded by
// OnNotify in m_pending and committed after a pause or when the caret enters another rule; changes
// made to the sheet by the property pane go back through RewriteEditorText. Selecting a tree item
// leads to ShowItemPreview. InitControls has to make the editor before LoadSheet can do anything,
// and m_owner decides whether the preview runs on the shared engine or on the view's own.
constexpr int kCheckBoxHeight = 16;
constexpr int kStatusPosition = 3;

}  // namespace

LUM_IMPLEMENT_DYNCREATE(CCSSView, CQDView)
LUM_BEGIN_MESSAGE_MAP(CCSSView, CQDView)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_TIMER()
    LUM_ON_WM_DESTROY()
    LUM_ON_BN_CLICKED(CCSSView::kDisabledCheckId, OnDisabledCheck)
    LUM_ON_WM_CONTEXTMENU()
    LUM_ON_MESSAGE(kTiMsgIsModified, OnAskModified)
    LUM_ON_MESSAGE(CCSSView::kMsgPropertyEdited, OnPropertyEdited)
    LUM_ON_MESSAGE(CCSSView::kMsgPropertyDescription, OnPropertyDescription)
LUM_END_MESSAGE_MAP()

CCSSView::CCSSView() : m_pending(*this) {}

CCSSView::~CCSSView()
{
    // Needed here as well as in OnDestroy, for a view whose window was never made or destroyed; a
    // second call finds nothing left to drop.
    DropPreview();
    // Only after the windows (the preview's engine window, destroyed with
    // the view's children, still reaches its engine), when the document
    // and its site may be gone: the engine goes back to the site that
    // made it.
    if (m_ownGlobal != nullptr)
        m_ownGlobalSite->ReleaseOwnGlobal(std::exchange(m_ownGlobal, nullptr));
}

void CCSSView::DropPreview()
{
    // CssItemPreview holds a plain reference to the form, so it has to go before the form does.
    m_itemPreview.reset();
    if (m_preview) {
        m_preview->ClearComponents();
        m_preview->Destroy();
        m_preview = nullptr;
    }
    // The template's invisible objects belonged to the form just dropped, so the next form has to
    // get its own.
    m_preCreated = false;
}

// Without an owner the view uses the shared design global. With one it uses its own, made on first
// need and only when `create` allows it, so the result can be null. The site that made it is
// remembered, because the destructor must hand the engine back there and can no longer rely on
// Site().
Cy_PlatformGlobal* CCSSView::GetPlatformGlobal(bool create)
{
    if (m_owner == nullptr)
        return Site().DesignGlobal();
    if (m_ownGlobal == nullptr && create) {
        m_ownGlobalSite = &Site();
        m_ownGlobal = m_ownGlobalSite->MakeOwnGlobal(GetApplicationPath());
    }
    return m_ownGlobal;
}

const Cy_XString& CCSSView::GetApplicationPath()
{
    // Built once and kept, so the path stays the same for the view's lifetime although it contains
    // the time.
    if (m_applicationPath.IsEmpty()) {
        // The seconds are held to 32 bits and read as signed: 2147483647 stays as it is, and one
        // second later the name would carry -2147483648.
        const auto seconds = static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)));
        m_applicationPath = Cy_XString((Site().InstallFolder() + "/cache/empty_css_" + std::to_string(seconds) +
                                        ".jadl").c_str());
    }
    return m_applicationPath;
}

lumide::css::CssViewSite& CCSSView::Site() const
{
    // Callers get a reference whether or not the host has a CSS site, so none of them tests for
    // null.
    lumide::css::CssViewSite* site = GetViewHost().CssViews();
    return site != nullptr ? *site : lumide::NoSite<lumide::css::CssViewSite>();
}

CKestrelixPreviewForm* CCSSView::GetPreviewForm() const { return m_preview.Get(); }

Cy_XmlNode CCSSView::FindTemplateComponent(const Cy_XString& typeName) const
{
    return m_template.FindComponent(typeName);
}

// ---- creation and layout ----

void CCSSView::InitControls()
{
    // Makes the controls once: an existing editor means they are there, and without the view's own
    // window they would have no parent.
    if (m_edit.GetSafeHwnd() != nullptr || GetSafeHwnd() == nullptr)
        return;
    // The template is loaded ahead of LayOut, which reads its invisible objects. A failed load is
    // not fatal: lookups then give null nodes and components take the default rectangle.
    lumide::css::CssViewSite& site = Site();
    (void)m_template.Load(site.InstallFolder());
    CRect client;
    GetClientRect(&client);
    if (!m_edit.Create(u"css text", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, client, this, kEditorId))
        return;
    // 65001 is UTF-8. The position code depends on it: m_byteOf and EditorReader::Span both count
    // UTF-8 bytes.
    m_edit.SetCodePage(65001);
    m_edit.SetLexer(kCssLexer);
    m_edit.SetAutoIndent(TRUE);

    // The tree starts with no size; LayOut further down gives it its place.
    m_treeCtrl.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                          TVS_SHOWSELALWAYS | TVS_EDITLABELS,
                      CRect(0, 0, 0, 0), this, kTreeId);
    if (CImageList* images = site.TreeImages()) {
        m_treeCtrl.SetImageList(images, TVSIL_NORMAL);
        m_treeCtrl.SetImageList(images, TVSIL_STATE);
    }
    RebuildTreeWindow();
    // Unlike the tree, the check box needs its real height from the start, because LayOut measures
    // the window and passes that height to the layout. Its width comes from the layout.
    m_disabledCheck.Create(u"Show component as disabled status", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX,
                           CRect(0, 0, 0, kCheckBoxHeight), this, kDisabledCheckId);
    m_disabledCheck.SetCheck(0);

    // Comes before LayOut, which makes the preview's window only when a form already exists.
    CreatePreview();
    LayOut();
    ApplyOptions();
}

// Makes the form and its styling helper but no window; LayOut does that. Without an engine, or
// with a form already present, nothing happens, so m_preview can stay null and the rest of the
// view has to allow for it.
void CCSSView::CreatePreview()
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (global == nullptr || m_preview)
        return;
    m_preview = Cy_ObjectPtrT<CKestrelixPreviewForm>::Fresh(new CKestrelixPreviewForm());
    m_preview->SetPlatformGlobal(global);
    m_preview->SetDesignModeGlobal(global);
    // Both callbacks capture this view, so the form must not call them after the view is gone;
    // DropPreview, run from OnDestroy and the destructor, sees to that. The site is looked up at
    // each call instead of being captured.
    m_preview->SetTagNameOf([this](Cy_Object* object) {
        const CString tag = Site().TagNameOf(object);
        return tag.IsEmpty() ? Cy_XString(object->GetTypeName()) : Cy_XString(tag.ToUtf8().c_str());
    });
    m_preview->SetMakeFrameObject([this](const Cy_XString& typeName) {
        return Site().MakeFrameObject(CString::FromUtf8(typeName.GetString() ? typeName.GetString() : ""));
    });
    m_itemPreview = std::make_unique<lumide::css::CssItemPreview>(*m_preview, m_template);
}

// A form can exist for a while without a window, until LayOut finds room for it, so testing
// m_preview alone is not enough before drawing.
bool CCSSView::HasPreviewWindow() const
{
    return m_preview && m_preview->GetFormWindow() != nullptr &&
           m_preview->GetFormWindow()->GetWindowHandle() != nullptr;
}

// The preview window is made where the layout first puts it inside the
// view: a view too short for it makes it on a later, larger size.
void CCSSView::LayOut()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    int checkHeight = 0;
    if (m_disabledCheck.GetSafeHwnd() != nullptr) {
        CRect box;
        m_disabledCheck.GetWindowRect(&box);
        checkHeight = box.Height();
    }
    const lumide::css::CssViewLayout layout =
        lumide::css::CssViewLayout::For(client.left, client.top, client.right, client.bottom, checkHeight);
    // A window that was never made is skipped, and a negative width or height counts as 0, so a
    // box of width -12 gives an empty window.
    auto place = [](CWnd& window, const lumide::css::LayoutBox& box) {
        if (window.GetSafeHwnd() != nullptr)
            window.MoveWindow(box.left, box.top, std::max(box.width, 0), std::max(box.height, 0));
    };
    place(m_treeCtrl, layout.tree);
    place(m_edit, layout.editor);
    place(m_disabledCheck, layout.checkBox);
    if (!m_preview)
        return;
    const lumide::css::LayoutBox& box = layout.preview;
    if (!HasPreviewWindow()) {
        if (m_preview->CreatePreviewWindow(GetSafeHwnd(), Cy_Rect(box.left, box.top, box.left + box.width,
                                                                 box.top + box.height)) != 1)
            return;
        // The template's invisible objects are made once per form, and before a component that
        // refers to them can be shown, since ShowItemPreview does nothing until the window exists.
        if (!m_preCreated) {
            m_preCreated = true;
            for (_xmlNode* at = m_template.GetPreCreateObjects().GetFirstChild(); at != nullptr;
                 at = Cy_XmlNode(at).GetNext()) {
                Cy_XmlNode element(at);
                if (element.GetName() != nullptr)
                    (void)m_preview->AddPreCreateObject(Cy_XString(element.GetName()),
                                                        Cy_XString(element.GetAttrStr("id")), element);
            }
        }
        // LoadSheet may have run before there was a window and skipped the Form rule then, so it
        // is applied as soon as the window is made.
        m_itemPreview->ApplyFormRule(m_tree);
    }
    ::SetWindowPos(m_preview->GetFormWindow()->GetWindowHandle(), nullptr, box.left, box.top, box.width, box.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    m_preview->ResizeTo(box.width, box.height);
}

void CCSSView::OnSize(UINT type, int cx, int cy)
{
    LayOut();
    CQDView::OnSize(type, cx, cy);
}

void CCSSView::OnSetFocus(CWnd* old)
{
    CQDView::OnSetFocus(old);
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetFocus();
}

void CCSSView::ApplyOptions()
{
    if (m_edit.GetSafeHwnd() != nullptr)
        Site().ApplyEditorStyle(m_edit);
}

void CCSSView::UpdateControlState()
{
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetReadOnly(IsReadOnly());
}

void CCSSView::OnDestroy()
{
    // The timer stops first so that no commit runs while the view is being taken apart. The
    // preview goes while the view's window still exists, whereas the view's own engine stays until
    // the destructor.
    KillTimer(kEditTimer);
    Site().ForgetView(this);
    DropPreview();
    CQDView::OnDestroy();
}

// ---- the tree window ----

void CCSSView::RebuildTreeWindow()
{
    // The handles in the map die with DeleteAllItems, so the map is emptied along with the window,
    // and even when there is no window to fill.
    m_windowItems.clear();
    if (m_treeCtrl.GetSafeHwnd() == nullptr)
        return;
    m_treeCtrl.DeleteAllItems();
    InsertWindowItems(m_tree.GetRoot(), TVI_ROOT);
    if (HTREEITEM root = GetTreeWindowItem(m_tree.GetRoot()))
        m_treeCtrl.Expand(root, TVE_EXPAND);
}

// Goes depth first, parent before children, because a child is inserted under its parent's handle.
// The link is kept in both directions: the item data leads from the window to the CssTreeItem and
// m_windowItems leads back. If an insert fails, the whole branch below it is left out.
void CCSSView::InsertWindowItems(CssTreeItem* item, HTREEITEM parent)
{
    HTREEITEM made = m_treeCtrl.InsertItem(item->GetText().GetString(), item->GetImage(), item->GetImage(), parent);
    if (made == nullptr)
        return;
    m_treeCtrl.SetItemData(made, reinterpret_cast<DWORD_PTR>(item));
    m_windowItems[item] = made;
    for (int i = 0; i < item->GetChildCount(); ++i)
        InsertWindowItems(item->GetChild(i), made);
}

HTREEITEM CCSSView::GetTreeWindowItem(const CssTreeItem* item) const
{
    const auto found = m_windowItems.find(item);
    return found != m_windowItems.end() ? found->second : nullptr;
}

CssTreeItem* CCSSView::GetSelectedItem() const
{
    if (m_treeCtrl.GetSafeHwnd() == nullptr)
        return nullptr;
    HTREEITEM selected = m_treeCtrl.GetSelectedItem();
    return selected != nullptr ? reinterpret_cast<CssTreeItem*>(m_treeCtrl.GetItemData(selected)) : nullptr;
}

void CCSSView::SelectItem(CssTreeItem* item)
{
    // An item without a window entry leaves the selection alone. A real change of selection sends
    // TVN_SELCHANGED, and OnNotify shows the preview from there.
    if (HTREEITEM window = GetTreeWindowItem(item))
        m_treeCtrl.SelectItem(window);
}

// ---- loading ----

void CCSSView::InitialiseView(const QDViewOpenArgs& args)
{
    CQDView::InitialiseView(args);
    (void)AttachTreeItem(args.item);
}

int CCSSView::AttachTreeItem(HTREEITEM item)
{
    // The base class takes the item before LoadSheet asks for the file path. Whether the load
    // succeeds does not affect the result.
    const int result = CQDView::AttachTreeItem(item);
    (void)LoadSheet();
    return result;
}

// Puts the file into the editor, then parses the same text. False means there was no path, no
// editor or no readable file. A sheet that does not parse still gives true: its text is shown and
// the error goes to the output.
bool CCSSView::LoadSheet()
{
    const std::string path = GetFilePath().ToUtf8();
    if (path.empty() || m_edit.GetSafeHwnd() == nullptr)
        return false;
    Cy_Buffer bytes;
    if (CTiFile::ReadFile(path.c_str(), bytes) < 0)
        return false;
    const std::string_view raw(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));
    const std::string text = lumide::views::DecodeTextBytes(raw, lumide::views::kDefaultAnsiCodePage).text;
    m_edit.SetTextUtf8(text);
    // The cached UTF-16 text and the recorded positions describe the previous text, so they are
    // dropped right after it is replaced.
    m_textRead = false;
    m_positions.Invalidate();
    // Undo must not lead back past the load to the previous text, and the loaded text has to count
    // as unmodified.
    m_edit.ClearUndoBuffer();
    m_edit.SetSavePoint();
    Site().CheckBookmarks(GetFilePath(), m_edit);
    m_ruleIndex.Invalidate();
    if (m_sheet.LoadCSS(CString::FromUtf8(text)) < 0) {
        CString error;
        m_sheet.GetLastError(error);
        ReportError(error);
    } else {
        m_tree.Build(m_sheet);
        RebuildTreeWindow();
        m_edit.SetSavePoint();
    }
    if (m_itemPreview && HasPreviewWindow())
        m_itemPreview->ApplyFormRule(m_tree);
    // Set only at the end: during a first load OnNotify sees the flag missing and does not take
    // the incoming text for typing.
    ModifyStatus(lumide::views::kViewLoaded, 0);
    GetViewHost().UpdatePositionPanes(this);
    return true;
}

void CCSSView::ReportError(const CString& error)
{
    CString line;
    // The position in the error is turned into a line by the editor, so the editor must already
    // hold the text that was parsed. LoadSheet sets the text before it parses.
    if (lumide::css::CssErrorLine(error, GetFilePath(), [this](int pos) { return m_edit.GetLineFromPosition(pos); },
                                  line))
        Site().AddOutputLine(0, line);
}

// ---- the editor's text ----

void CCSSView::ReadEditorText()
{
    // Decodes the editor's UTF-8 into UTF-16 and records the byte offset of each unit, plus a last
    // entry for the end, so m_byteOf is one longer than m_text. For "é{", the bytes C3 A9 7B,
    // m_text has two units and m_byteOf holds 0, 2, 3. The result is reused until m_textRead is
    // cleared, so whatever changes the text has to clear it.
    if (m_textRead)
        return;
    const std::string bytes = m_edit.GetTextUtf8();
    m_text.clear();
    m_byteOf.clear();
    m_text.reserve(bytes.size());
    m_byteOf.reserve(bytes.size() + 1);
    size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // A continuation byte with no lead byte before it, 0x80 to 0xBF, counts as a sequence of
        // one and keeps its value.
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the text becomes a single U+FFFD instead of reading
        // past the buffer.
        if (at + length > bytes.size()) {
            m_text.push_back(u'\uFFFD');
            m_byteOf.push_back(int(at));
            break;
        }
        // The mask keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the
        // mask 0x0F: 0x02, then 0x82, then 0x20AC, the euro sign.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t i = 1; i < length; ++i)
            code = (code << 6) | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
        if (code >= 0x10000) {
            // Beyond 16 bits the code point becomes a surrogate pair, and both halves record the
            // same byte offset. U+1F600 leaves 0xF600, which splits into D83D and DE00.
            code -= 0x10000;
            m_text.push_back(char16_t(0xD800 + (code >> 10)));
            m_byteOf.push_back(int(at));
            m_text.push_back(char16_t(0xDC00 + (code & 0x3FF)));
            m_byteOf.push_back(int(at));
        } else {
            m_text.push_back(char16_t(code));
            m_byteOf.push_back(int(at));
        }
        at += length;
    }
    m_byteOf.push_back(int(bytes.size()));
    m_textRead = true;
}

BOOL CCSSView::GetText(Cy_XString& out)
{
    out = Cy_XString(m_edit.GetTextUtf8().c_str());
    return TRUE;
}

void CCSSView::RewriteEditorText()
{
    if (m_edit.GetSafeHwnd() == nullptr)
        return;
    m_ruleIndex.Invalidate();
    // Replacing the text sends the same notifications as typing. While this flag is up OnNotify
    // neither records them as an edit nor starts the timer, which would otherwise commit the
    // view's own output back into the sheet.
    m_pending.SetRewriting(true);
    // Scroll line and caret are read before the replacement and put back after it. The caret
    // returns to the same offset, even if the text in front of it has changed length.
    const int top = m_edit.GetTop();
    const int caret = m_edit.GetCurrentPos();
    CString text;
    m_sheet.SaveCSS(text);
    // An edit of the whole text, not a new text: the view stays modified
    // and the user can undo it.
    m_positions.Invalidate();
    m_edit.SelectAll();
    m_edit.ReplaceSel(text.GetString());
    m_textRead = false;
    // Invalidated a second time because OnNotify passes the changes made by ReplaceSel on to
    // m_positions even during a rewrite.
    m_positions.Invalidate();
    m_edit.ScrollToLine(top);
    m_edit.SetSel(caret, caret);
    m_pending.SetRewriting(false);
    // OnNotify skipped this call while the flag was up, so it is made once here.
    OnModifiedChanged();
}

// ---- edits ----

int CCSSView::LineOf(int pos) { return m_edit.GetLineFromPosition(pos); }

int CCSSView::EditorReader::Length() const { return m_edit.GetLength(); }

std::u16string CCSSView::EditorReader::Read(int from, int to) const { return m_edit.GetRange(from, to).str(); }

int CCSSView::EditorReader::Span(std::u16string_view text) const
{
    // The UTF-8 length: a surrogate counts two of its pair's four bytes.
    int bytes = 0;
    // For "a€" followed by U+1F600 the sum is 1 + 3 + 2 + 2 = 8 bytes.
    for (const char16_t unit : text)
        bytes += unit < 0x80 ? 1 : unit < 0x800 || (unit >= 0xD800 && unit <= 0xDFFF) ? 2 : 3;
    return bytes;
}

CssTreeItem* CCSSView::RuleItemAt(int pos)
{
    return m_ruleIndex.RuleItemAt(m_tree, m_sheet, m_positions, m_reader, pos);
}

// Hands the edit around `pos` to the sheet and tree in place of the item's rule. `item` is read
// without a test, so callers must pass a real one. When no rule comes back, an error text is
// reported, an empty one ends quietly, and the preview stays as it was either way.
void CCSSView::CommitRule(int pos, CssTreeItem* item, bool refresh)
{
    CString error;
    cssObject* made = lumide::css::CommitRuleEdit(
        m_sheet, m_tree, item->GetRule(), m_positions, m_reader, pos,
        [this](int bytePos) { return m_edit.GetStyleAt(bytePos) == kOperatorStyle; }, error, &m_ruleIndex);
    if (made == nullptr) {
        if (!error.IsEmpty())
            ReportError(error);
        return;
    }
    if (refresh)
        ShowItemPreview(item, true);
}

void CCSSView::OnTimer(UINT_PTR id)
{
    if (id != kEditTimer) {
        CQDView::OnTimer(id);
        return;
    }
    // A window timer repeats until it is killed; stopping it here makes it fire once per pause in
    // typing.
    KillTimer(kEditTimer);
    m_pending.Commit(true);
}

// The caret in another rule than the one being edited commits the edit
// at once and selects that rule's item.
void CCSSView::FollowCaret()
{
    // Null when the position belongs to no rule's item; a pending edit then simply waits for the
    // timer.
    CssTreeItem* item = RuleItemAt(m_edit.GetCurrentPos());
    if (item != nullptr && item != m_pending.GetItem()) {
        // Stopped before the edit is committed through CaretMoved, so the timer does not fire for
        // the same edit afterwards.
        KillTimer(kEditTimer);
        (void)m_pending.CaretMoved(item);
        if (item != GetSelectedItem()) {
            // A component made for the preview may take the focus; the
            // user goes on typing in the editor.
            const HWND focus = ::GetFocus();
            SelectItem(item);
            if (focus == m_edit.GetSafeHwnd() && ::GetFocus() != focus)
                m_edit.SetFocus();
        }
    }
    lumide::css::CssViewSite& site = Site();
    site.SetStatusPaneText(2, CString());
    site.SetStatusPaneText(4, CString());
    CString position;
    position.Format(u"%d,%d", m_edit.GetCurrentLineNumber(), m_edit.GetCaretColumn() + 1);
    site.SetStatusPaneText(kStatusPosition, position);
    site.UpdateInsertModePane(m_edit);
}

BOOL CCSSView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Tree notifications are recognised by control id and end in this branch. Everything else is
    // offered to the editor first and goes to the base class if the editor does not claim it.
    if (header != nullptr && header->idFrom == kTreeId) {
        if (header->code == TVN_SELCHANGED)
            ShowItemPreview(GetSelectedItem(), true);
        if (header->code == TVN_KEYDOWN) {
            // Delete deletes; the Apps key shows the whole menu where the
            // mouse is.
            const WORD key = reinterpret_cast<NMTVKEYDOWN*>(lParam)->wVKey;
            if (key == VK_DELETE)
                (void)OnSelectorCommand(kCmdDeleteSelector, CN_COMMAND, nullptr);
            if (key == VK_APPS) {
                CPoint at;
                ::GetCursorPos(&at);
                TrackSelectorMenu(at, false);
            }
            if (key == VK_DELETE || key == VK_APPS) {
                *pResult = 1;
                return TRUE;
            }
        }
        // The result tells the tree window whether to keep the typed label: TRUE takes it, FALSE
        // puts the old text back.
        if (header->code == TVN_ENDLABELEDITW) {
            *pResult = EndLabelEdit(*reinterpret_cast<NMTVDISPINFOW*>(lParam)) ? TRUE : FALSE;
            return TRUE;
        }
        return CQDView::OnNotify(wParam, lParam, pResult);
    }
    LRESULT ignored = 0;
    if (m_edit.GetSafeHwnd() == nullptr || !m_edit.NotifyProc(wParam, lParam, &ignored))
        return CQDView::OnNotify(wParam, lParam, pResult);
    auto* notify = reinterpret_cast<codeedit::CodeEditNotify*>(lParam);
    *pResult = 1;
    switch (notify->hdr.code) {
    case codeedit::kNotifyUpdateUi:
        FollowCaret();
        break;
    case codeedit::kNotifyModified:
        // The text cache and the positions are brought up to date for every change, ahead of the
        // loading and rewriting checks below, because they describe the text no matter who changed
        // it.
        m_textRead = false;
        if (notify->modificationType & codeedit::kModInsertText)
            m_positions.Inserted(m_reader, notify->position, notify->length);
        else if (notify->modificationType & codeedit::kModDeleteText)
            m_positions.Deleted(m_reader, notify->position, notify->length);
        // Text arriving before the view counts as loaded is not the user's, so it neither marks
        // the view modified nor starts an edit.
        if ((GetStatus() & lumide::views::kViewLoaded) == 0) {
            *pResult = 0;
            break;
        }
        if (m_pending.IsRewriting())
            break;
        OnModifiedChanged();
        // Each change restarts the pause, so the commit comes kEditPauseMs after the last
        // keystroke rather than after the first.
        KillTimer(kEditTimer);
        m_pending.Record(notify->position);
        SetTimer(kEditTimer, kEditPauseMs);
        break;
    case codeedit::kNotifyCharAdded:
        OfferCompletion();
        break;
    case codeedit::kNotifyBraceFollowUp:
        m_edit.OnEditorNotify(wParam, lParam);
        break;
    default:
        break;
    }
    return TRUE;
}

BOOL CCSSView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    constexpr UINT kCmdSave = 57603;
    constexpr UINT kCmdSaveAs = 57604;
    constexpr UINT kCmdPrint = 57607;
    // The order of these tests decides who gets a command: the project explorer for Save, then
    // this view's own commands, then the editor, and the base class last. A Save that the explorer
    // does not take goes on down the same chain.
    if (nID == kCmdSave && Site().RouteToProjectExplorer(nID, nCode, pExtra))
        return TRUE;
    // A view with an owner offers no Save As. The entry is disabled here, and the command itself
    // is swallowed just below before the editor or the base class can act on it.
    if (nID == kCmdSaveAs && nCode == CN_UPDATE_COMMAND_UI && m_owner != nullptr) {
        static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
        return TRUE;
    }
    if (nID == kCmdSaveAs && nCode == CN_COMMAND && m_owner != nullptr)
        return TRUE;
    if (nID == kCmdPrint && nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr) {
        static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
        return TRUE;
    }
    if (nID == kCmdPrint && nCode == CN_COMMAND) {
        if (m_edit.GetSafeHwnd() != nullptr)
            Site().PrintEditorText(m_edit, GetFilePath());
        return TRUE;
    }
    if (OnSelectorCommand(nID, nCode, pExtra) || OnAssistCommand(nID, nCode))
        return TRUE;
    if (m_edit.GetSafeHwnd() != nullptr && m_edit.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CQDView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- the preview ----

void CCSSView::ShowItemPreview(const CssTreeItem* item, bool notify)
{
    // Until LayOut has made the preview window nothing is shown, and the site is not told of the
    // rule either.
    if (!m_itemPreview || !HasPreviewWindow())
        return;
    const bool disabled = m_disabledCheck.GetSafeHwnd() != nullptr && m_disabledCheck.GetCheck() != 0;
    m_itemPreview->Show(item, m_tree, disabled);
    // The site gets the item's rule, or null for the root and for no item. AttachToTheme and the
    // property pane's RefreshPreview pass false, since they redraw the preview without changing
    // the selection.
    if (notify)
        Site().ShowRule(this, item != nullptr && item != m_tree.GetRoot() ? item->GetRule() : nullptr);
}

void CCSSView::RefreshSelectionPreview(bool notify) { ShowItemPreview(GetSelectedItem(), notify); }

Cy_Object* CCSSView::GetItemObject(const CssTreeItem* item) const
{
    // No item stands for the current selection, which is how the property pane code below asks.
    // The result is null while there is no preview.
    if (item == nullptr)
        item = GetSelectedItem();
    return m_itemPreview ? m_itemPreview->ItemObject(item) : nullptr;
}

void CCSSView::OnDisabledCheck()
{
    // Changes the display instance in place. ShowItemPreview reads the same check box, so the
    // state carries over to the next component shown.
    if (m_preview)
        m_preview->SetDisplayDisabled(m_disabledCheck.GetCheck() != 0 ? 1 : 0);
}

void CCSSView::OnActivateView(BOOL activate, CView* activated, CView* deactivated)
{
    CQDView::OnActivateView(activate, activated, deactivated);
    if (activate && activated == this)
        RefreshSelectionPreview(true);
}

void CCSSView::OnFrameActivate(int)
{
    lumide::css::CssViewSite& site = Site();
    if (!site.IsSelectorToolbarVisible())
        site.ShowSelectorToolbar(true);
}

// ---- the property pane ----

class CCSSView::PropertyEditSite : public lumide::css::CssPropertyEdit::Site {
public:
    explicit PropertyEditSite(CCSSView& view) : m_view(view) {}
    bool ApplyToParent(void* gridItem, CString& name, CString& value) override
    {
        // With a grid, the edited row may be folded into a parent row, whose caption and value
        // then stand for the property. Without a grid the row speaks for itself. False leaves
        // `name` and `value` untouched.
        CTiPropGrid* grid = m_view.Site().PropertyGrid();
        auto* row = static_cast<CTiPropGridItem*>(gridItem);
        CTiPropGridItem* top = grid != nullptr ? grid->ApplyToParent(row) : row;
        if (top == nullptr)
            return false;
        name = top->GetCaption();
        value = top->GetValue();
        return true;
    }
    void WriteAndReadBack(const CString& name, CString& value) override
    {
        // The object shown in the property pane takes the value; only when there is none does the
        // selected item's object stand in for it.
        Cy_Object* object = m_view.Site().PropertyPaneObject();
        if (object == nullptr)
            object = m_view.GetItemObject();
        if (object == nullptr)
            return;
        const Cy_XString key(name.ToUtf8().c_str());
        (void)object->SetProperty(key, Cy_Variant(Cy_XString(value.ToUtf8().c_str())));
        // The engine may keep the value in another form than it was typed, so `value` is replaced
        // by what the object now reports. If the read fails, the typed text stays.
        Cy_Variant back;
        if (object->GetProperty(key, back) == 0) {
            const Cy_XString text = back.Deref().ToString();
            value = CString::FromUtf8(text.GetString() != nullptr ? text.GetString() : "");
        }
    }
    void RewriteEditor() override { m_view.RewriteEditorText(); }
    void RefreshPreview() override { m_view.RefreshSelectionPreview(false); }
    void ResetGrid(void* gridItem) override
    {
        CTiPropGrid* grid = m_view.Site().PropertyGrid();
        if (grid != nullptr && grid->m_pObject != nullptr)
            (void)grid->ResetValues(static_cast<CTiPropGridItem*>(gridItem), grid->m_pObject);
    }
    void ShowInStylePane() override
    {
        if (Cy_Object* object = m_view.GetItemObject())
            m_view.Site().ShowInStylePane(object);
    }

private:
    CCSSView& m_view;
};

LRESULT CCSSView::OnPropertyEdited(WPARAM wParam, LPARAM lParam)
{
    // Carries the steps of one edit back to this view and lives only for this call.
    PropertyEditSite site(*this);
    return m_propertyEdit.OnPropertyEdited(reinterpret_cast<cssObject*>(wParam), reinterpret_cast<void*>(lParam), site);
}

LRESULT CCSSView::OnPropertyDescription(WPARAM wParam, LPARAM lParam)
{
    // Only missing parameters give -1. Having no object or no comment to show is no error: the row
    // keeps its description and the result is 0.
    if (wParam == 0 || lParam == 0)
        return -1;
    auto* row = reinterpret_cast<CTiPropGridItem*>(lParam);
    Cy_Object* object = GetItemObject();
    if (object == nullptr)
        return 0;
    CString comment = Site().PropertyComment(CString::FromUtf8(object->GetTypeName()), row->GetCaption());
    if (comment.IsEmpty())
        return 0;
    // Comments mark a line break with the two characters "/n", so "first/nsecond" is shown on two
    // lines.
    comment.Replace(u"/n", u"\n");
    row->SetDescription(comment);
    return 0;
}

// ---- saving, state and closing ----

BOOL CCSSView::IsModified() const { return m_edit.GetSafeHwnd() != nullptr && m_edit.GetModify(); }

void CCSSView::SetModified(BOOL modified)
{
    // IsModified reads the editor's own state, so clearing the flag has to move the editor's save
    // point as well. Setting the flag leaves the editor alone.
    if (!modified && m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetSavePoint();
    CQDView::SetModified(modified);
}

BOOL CCSSView::WriteFile(const Cy_XString& path, const Cy_XString& text)
{
    if (CTiFile::ReplaceFile(path.GetString(), text) != 0)
        return FALSE;
    // Has to come before the save point is set below; after that IsModified no longer tells that
    // there were changes to pass on to the owner.
    if (IsModified() && m_owner != nullptr)
        m_owner->SetModified(TRUE);
    // Only writing to the view's own file makes the text count as saved; writing a copy elsewhere
    // leaves the view modified. The paths are compared without regard to case.
    if (CString::FromUtf8(path.GetString()).CompareNoCase(GetFilePath()) == 0) {
        m_edit.SetSavePoint();
        CQDView::SetModified(IsModified());
    }
    lumide::ViewHost& host = GetViewHost();
    // A file that belongs to an owner, or one written while generation is running, is not queued
    // as a target of its own.
    if (!host.IsGenerating() && m_owner == nullptr)
        host.AddPendingTarget(CString::FromUtf8(path.GetString()), 0, 0);
    return TRUE;
}

void CCSSView::AttachToTheme(CQDView* owner)
{
    // Set first, because GetPlatformGlobal chooses by it: with an owner, the check below makes the
    // view's own engine if it does not exist yet.
    m_owner = owner;
    m_themeImages = owner != nullptr ? Site().ThemeImages(owner->GetFilePath()) : std::vector<std::string>();
    // The preview made with the shared engine moves to the view's own;
    // without one (no project open) it stays where it is.
    if (m_preview && GetPlatformGlobal() != nullptr && m_preview->GetPlatformGlobal() != m_ownGlobal) {
        // The tree and its selection outlive the move; only the preview is rebuilt. The order
        // counts: CreatePreview makes the form, LayOut its window, and only then can the selected
        // item be shown again.
        lumide::css::CssTreeItem* selected = GetSelectedItem();
        DropPreview();
        CreatePreview();
        LayOut();
        if (selected != nullptr)
            ShowItemPreview(selected, false);
    }
    const CString path = GetFilePath();
    if (!path.IsEmpty())
        (void)GetViewHost().LockFile(path, lumide::views::kLockShareRead);
    UpdateTitle();
}

void CCSSView::GetTitle(CString& out, BOOL decorate) const
{
    CQDView::GetTitle(out, decorate);
    if (m_owner == nullptr || m_owner->GetSafeHwnd() == nullptr)
        return;
    CString owner;
    // The owner's title is asked for undecorated and put in front: "base" and "button.css" give
    // "base - button.css". An empty owner title leaves the view's own as it is.
    m_owner->GetTitle(owner, FALSE);
    if (!owner.IsEmpty())
        out = owner + u" - " + out;
}

BOOL CCSSView::OnCloseView()
{
    if (m_owner != nullptr)
        m_owner->SetModified(IsModified());
    lumide::css::CssViewSite& site = Site();
    // The selector toolbar is shared by the open CSS views, so it is hidden only when no other one
    // remains.
    if (!site.OtherCssViewOpen(this))
        site.ShowSelectorToolbar(false);
    return CQDView::OnCloseView();
}

LRESULT CCSSView::OnAskModified(WPARAM, LPARAM) { return IsModified(); }
