// The application menu view (CAdlMenuView.h).
#include "lumide/views/adl/CAdlMenuView.h"

#include "lumide/controls/designobjects/CQdADLMenuItemObject.h"
#include "lumide/controls/menueditor/CQDMEEmbeddedFrame.h"
#include "lumide/controls/menueditor/MenuEditorBars.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/adl/AdlViewCommands.h"
#include "lumide/views/adl/AdlViewSite.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/project/TiObjectTree.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/object/CCmdUI.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <string>

using lumide::menueditor::CQDMEControlPopup;
using lumide::menueditor::CQDMEEmbeddedFrame;
using lumide::menueditor::CQDMEMenuBar;

namespace {

constexpr int kUndoAreaMenu = 15;
constexpr int kUndoContents = 4;
constexpr UINT kMenuSaveCommand = 57603;
constexpr UINT kEditorId = 1731;

// Looks at direct children only, ignores case and returns the first match. A null parent gives
// null, so calls can be nested: WriteBack asks for "Column" inside the result of asking for
// "ColumnInfo", and a dataset without a ColumnInfo simply ends up with no column.
_xmlNode* MenuChildNamed(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && CompareStrNoCase(reinterpret_cast<const char*>(child->name), name) == 0)
            return child;
    return nullptr;
}

// A missing element, a missing attribute and an empty attribute all come back as "". Use
// MenuHasAttribute where absent and empty must be told apart. xmlGetProp hands over an allocated
// string, so it is copied before it is freed.
std::string MenuAttributeOf(_xmlNode* element, const char* name)
{
    xmlChar* value = element ? xmlGetProp(element, reinterpret_cast<const xmlChar*>(name)) : nullptr;
    std::string out = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return out;
}

// True for an attribute that is present but empty, which MenuAttributeOf cannot report.
bool MenuHasAttribute(_xmlNode* element, const char* name)
{
    return element && xmlHasProp(element, reinterpret_cast<const xmlChar*>(name)) != nullptr;
}

std::string MenuUtf8(const CString& text)
{
    return text.ToUtf8();
}

// "true" in any letter case and "1" count as true; everything else, the empty string included, is
// false.
bool MenuReadBool(const CString& text)
{
    return text.CompareNoCase(u"true") == 0 || text == u"1";
}

void SetMenuItemText(Cy_Object* object, const char* name, const std::string& value)
{
    (void)object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value.c_str())));
}

} // namespace

const char16_t* const CAdlMenuView::kHyphenQuestion = u"If you use a hyphen, sub-items can not be used.";

LUM_IMPLEMENT_DYNCREATE(CAdlMenuView, CQDMDIView)
LUM_BEGIN_MESSAGE_MAP(CAdlMenuView, CQDMDIView)
    LUM_ON_WM_SIZE()
    LUM_ON_MESSAGE(lumide::menueditor::kViewShowItem, OnItemSelected)
    LUM_ON_MESSAGE(lumide::menueditor::kViewNothingSelected, OnShowMenuObject)
    LUM_ON_MESSAGE(lumide::menueditor::kViewCopyDropped, OnItemCopied)
    LUM_ON_MESSAGE(lumide::menueditor::kViewItemRemoved, OnShowControl)
    LUM_ON_MESSAGE(lumide::menueditor::kViewMenuChanged, OnMenuChanged)
    LUM_ON_MESSAGE(kMsgWriteBack, OnWriteBack)
    LUM_ON_MESSAGE(lumide::menueditor::kViewContextMenu, OnEditorContextMenu)
    LUM_ON_MESSAGE(CQDMDIView::kMsgPropertyEdited, OnPropertyChanged)
    LUM_ON_MESSAGE(kMsgCheckDuplicateId, OnCheckDuplicateID)
LUM_END_MESSAGE_MAP()

CAdlMenuView::CAdlMenuView() = default;

// Gives back the reference SetViewObject took with AddRef. The object stays null if SetViewObject
// never got as far as making it.
CAdlMenuView::~CAdlMenuView()
{
    if (m_itemObject)
        m_itemObject->Release();
}

lumide::views::AdlViewSite& CAdlMenuView::Site() const
{
    return lumide::views::AdlViewSiteOf(*this);
}

// Does nothing once an editor exists or while the view has no window, so a repeated call is
// harmless.
void CAdlMenuView::InitControls()
{
    if (m_editor || !GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    // The frame deletes itself with its window.
    m_editor = new CQDMEEmbeddedFrame;
    if (!m_editor->Create(nullptr, u"Embedded Frame", WS_CHILD | WS_VISIBLE, client, this)) {
        // The other methods test m_editor, so clearing it here lets them see that there is no
        // editor.
        m_editor = nullptr;
        return;
    }
    m_editor->SetDlgCtrlID(kEditorId);
    m_editor->RecalcLayout();
    // Sent, not posted: OnShowMenuObject runs before this returns, and the pane starts with the
    // menu's own object because no item is selected yet.
    SendMessage(lumide::menueditor::kViewNothingSelected, 0, 0);
}

void CAdlMenuView::OnSize(UINT type, int cx, int cy)
{
    CQDMDIView::OnSize(type, cx, cy);
    // WM_SIZE can arrive while the view's window is still being created, before InitControls has
    // made the editor.
    if (m_editor && m_editor->GetSafeHwnd()) {
        m_editor->MoveWindow(0, 0, cx, cy);
        m_editor->RecalcLayout();
    }
}

void CAdlMenuView::UpdateControlState()
{
    // Also called at the end of SetViewObject, so that a newly attached file's read-only state
    // reaches the editor.
    if (m_editor)
        m_editor->SetReadOnly(IsReadOnly() ? 1 : 0);
}

void CAdlMenuView::InitialiseView(const QDViewOpenArgs& args)
{
    CQDMDIView::InitialiseView(args);
    (void)SetViewObject(args.fileItem, args.object);
}

void CAdlMenuView::LoadEditor()
{
    CTiObject* menu = GetViewObject();
    if (!m_editor || !menu || !menu->GetNode())
        return;
    // Both pointers refer to controls of the menu that is about to be replaced. They are cleared
    // before the load so that no later pane edit or Remove command reaches an old control.
    m_selected = nullptr;
    m_contextControl = nullptr;
    (void)m_editor->LoadMenuDataset(Cy_XmlNode(menu->GetNode()));
    m_editor->RecalcLayout();
}

// Attaches the view to the file and its menu object. The base call comes first because LoadEditor
// takes the element from GetViewObject. The two design-time objects are made on the first call and
// kept for later ones; each selection only refills their values.
int CAdlMenuView::SetViewObject(CTiFileItem* file, CTiObject* object)
{
    if (!file || !object)
        return 0;
    CQDMDIView::SetViewObject(file, object);
    LoadEditor();
    if (!m_menuItem)
        m_menuItem = Cy_ObjectPtr(new CQdADLMenuItemObject);
    if (!m_itemObject) {
        m_itemObject = new CTiObject(nullptr, nullptr, nullptr, "MenuItem", kItemMenuItem, nullptr, 0);
        // This reference is the view's own, held until the destructor releases it.
        m_itemObject->AddRef();
    }
    // Ties the project object to the engine object, so that the pane, which is given m_itemObject,
    // shows the properties Select writes into m_menuItem.
    m_itemObject->SetObject(m_menuItem.Get(), kItemMenuItem);
    UpdateControlState();
    GetViewHost().UpdatePositionPanes(this);
    return 1;
}

// The argument is ignored: the view's own object is read again whichever object changed. Unlike
// WriteBack, this never creates a Dataset, records no undo step and sets no undo point.
void CAdlMenuView::OnObjectChanged(CTiObject*)
{
    CTiObject* menu = GetViewObject();
    LoadEditor();
    if (_xmlNode* dataset = menu ? MenuChildNamed(menu->GetNode(), "Dataset") : nullptr) {
        // Unlinking moves dataset->children on to the next node, which is what ends the loop.
        // xmlFreeNode does not unlink by itself, so the order matters.
        while (dataset->children) {
            _xmlNode* gone = dataset->children;
            xmlUnlinkNode(gone);
            xmlFreeNode(gone);
        }
        (void)m_editor->WriteDataset(Cy_XmlNode(dataset));
    }
}

// ---- the editor's messages ----

void CAdlMenuView::Select(CQDMEControlPopup* control)
{
    // Set before the test, so that a null control clears the selection as well as the pane.
    m_selected = control;
    if (!control || !m_menuItem) {
        Site().ShowTreeObject(this, nullptr);
        return;
    }
    // Copies the control's values into the one shared menu item object, the reverse of what
    // OnPropertyChanged does. All values go in as text: level 2 becomes "2", and the flags become
    // "true" or "false".
    Cy_Object* item = m_menuItem.Get();
    SetMenuItemText(item, "caption", MenuUtf8(control->GetCaption()));
    SetMenuItemText(item, "id", MenuUtf8(control->GetItemId()));
    SetMenuItemText(item, "enable", control->GetEnable() ? "true" : "false");
    SetMenuItemText(item, "checkbox", control->GetCheckbox() ? "true" : "false");
    SetMenuItemText(item, "icon", MenuUtf8(control->GetIcon()));
    SetMenuItemText(item, "hotkey", MenuUtf8(control->GetHotkey()));
    SetMenuItemText(item, "userdata", MenuUtf8(control->GetUserdata()));
    SetMenuItemText(item, "level", std::to_string(control->GetLevel()));
    control->locked = IsReadOnly() ? 1 : 0;
    // Shown last, once the item object holds the values of the new selection.
    Site().ShowTreeObject(this, m_itemObject);
}

// The message carries a CXTPControl pointer, which the dynamic_cast narrows. Null or another kind
// of control gives null: the selection and the pane are then emptied and the answer is -1.
LRESULT CAdlMenuView::OnItemSelected(WPARAM wParam, LPARAM)
{
    auto* control = dynamic_cast<CQDMEControlPopup*>(reinterpret_cast<CXTPControl*>(wParam));
    Select(control);
    return control ? 0 : -1;
}

// With no item selected the pane gets the menu's own object, whereas Select(nullptr) leaves it
// with none.
LRESULT CAdlMenuView::OnShowMenuObject(WPARAM, LPARAM)
{
    m_selected = nullptr;
    Site().ShowTreeObject(this, GetViewObject());
    return 0;
}

// Completes a dropped copy: wParam is the new control and lParam the one it came from. If either
// is not a menu editor popup the answer is -1; a read-only view answers 0 and changes nothing.
LRESULT CAdlMenuView::OnItemCopied(WPARAM wParam, LPARAM lParam)
{
    auto* copy = dynamic_cast<CQDMEControlPopup*>(reinterpret_cast<CXTPControl*>(wParam));
    auto* source = dynamic_cast<CQDMEControlPopup*>(reinterpret_cast<CXTPControl*>(lParam));
    if (!copy || !source)
        return -1;
    if (IsReadOnly() || !m_editor)
        return 0;
    m_editor->CopyItemData(source, copy);
    // The levels are set before Select, which reads the copy's level for the pane.
    m_editor->SetLevels(copy);
    Select(copy);
    return 0;
}

// A zero wParam answers -1 and leaves the selection alone. A control of another kind is not zero,
// so it reaches Select as null and clears the selection.
LRESULT CAdlMenuView::OnShowControl(WPARAM wParam, LPARAM)
{
    auto* control = dynamic_cast<CQDMEControlPopup*>(reinterpret_cast<CXTPControl*>(wParam));
    if (!wParam)
        return -1;
    if (!IsReadOnly())
        Select(control);
    return 0;
}

LRESULT CAdlMenuView::OnMenuChanged(WPARAM, LPARAM)
{
    if (IsReadOnly() || !GetViewObject() || !GetViewObject()->GetNode())
        return IsReadOnly() ? 0 : -1;
    // The flag folds several reports into one write: three changes before the posted message runs
    // give one WriteBack and so one undo point. It takes PostMessage's result, so a failed post
    // leaves it false and the next change tries again.
    if (!m_writePosted)
        m_writePosted = PostMessage(kMsgWriteBack, 0, 0) != FALSE;
    return 0;
}

LRESULT CAdlMenuView::OnWriteBack(WPARAM, LPARAM)
{
    // Cleared before the write, so that a change reported from here on posts a new message instead
    // of being taken as covered by this one.
    m_writePosted = false;
    if (IsReadOnly())
        return 0;
    const int written = WriteBack();
    // An added item is the editor's current one: the pane shows it, ready
    // for its caption.
    CXTPCommandBars* bars = m_editor ? m_editor->GetCommandBars() : nullptr;
    if (auto* current = bars ? dynamic_cast<CQDMEControlPopup*>(bars->GetDragControl()) : nullptr;
        current && current != m_selected)
        Select(current);
    return written;
}

// Rewrites the element's Dataset from the editor: copies the old one, empties it in place, has the
// editor fill it, records old and new for undo, then adds missing column properties. Called from
// the posted message and directly after a pane edit. The checks that can answer -1 all come before
// the Dataset is emptied, so a failure leaves its contents as they were.
int CAdlMenuView::WriteBack()
{
    CTiObject* menu = GetViewObject();
    CTiFileItem* file = GetFileItem();
    _xmlNode* element = menu ? menu->GetNode() : nullptr;
    if (!element || !m_editor || !file)
        return -1;
    _xmlNode* dataset = MenuChildNamed(element, "Dataset");
    if (!dataset)
        dataset = xmlNewChild(element, nullptr, reinterpret_cast<const xmlChar*>("Dataset"), nullptr);
    if (!dataset)
        return -1;
    // The old Dataset is copied into a document of its own because the original is about to be
    // emptied. As its root, the copy belongs to that document and is freed with it, so "before" is
    // not to be used after xmlFreeDoc(scratch).
    xmlDoc* scratch = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    _xmlNode* before = scratch ? xmlDocCopyNode(dataset, scratch, 1) : nullptr;
    if (!before) {
        xmlFreeDoc(scratch);
        return -1;
    }
    xmlDocSetRootElement(scratch, before);
    // Only the children go. The Dataset node itself stays in place, so the pointer handed to the
    // undo item is still the live one.
    while (dataset->children) {
        _xmlNode* gone = dataset->children;
        xmlUnlinkNode(gone);
        xmlFreeNode(gone);
    }
    (void)m_editor->WriteDataset(Cy_XmlNode(dataset));
    CTiUndoItem* undo = file->GetUndoItem();
    if (undo)
        undo->Add(static_cast<__qd_act_area>(kUndoAreaMenu), static_cast<__qd_action_basic>(kUndoContents),
                  menu->GetObject(), 0, before, dataset, -1);
    xmlFreeDoc(scratch);
    // The menu's column properties name the dataset's columns.
    for (_xmlNode* column = MenuChildNamed(MenuChildNamed(dataset, "ColumnInfo"), "Column"); column; column = column->next) {
        // The siblings after the first Column can be whitespace text or elements of other names;
        // both are skipped.
        if (column->type != XML_ELEMENT_NODE ||
            CompareStrNoCase(reinterpret_cast<const char*>(column->name), "Column") != 0)
            continue;
        const std::string id = MenuAttributeOf(column, "id");
        // A property the element already has is left alone, so an existing mapping survives. For
        // example, a Column with id "caption" on an element without a caption attribute sets the
        // property caption to "caption"; if the element has caption="title", nothing happens.
        if (id.empty() || MenuHasAttribute(element, id.c_str()))
            continue;
        (void)menu->SetProperty(id.c_str(), Cy_Variant(Cy_XString(id.c_str())), undo, kUndoAreaMenu, "", nullptr);
    }
    // Comes after the contents and the column properties have been added, so that they are undone
    // together as one step.
    file->OnUndoPoint();
    return 0;
}

void CAdlMenuView::BuildContextMenu(CMenu& menu)
{
    (void)menu.CreatePopupMenu();
    (void)menu.AppendMenu(MF_STRING, kRemoveCommand, u"&Remove");
}

LRESULT CAdlMenuView::OnEditorContextMenu(WPARAM wParam, LPARAM lParam)
{
    if (IsReadOnly())
        return 0;
    auto* control = reinterpret_cast<CXTPControl*>(wParam);
    // Remembered for the Remove command, which arrives later through OnCmdMsg. It is null for any
    // other kind of control; the menu is still shown then, but choosing Remove changes nothing.
    m_contextControl = dynamic_cast<CQDMEControlPopup*>(control);
    if (m_contextControl) {
        m_contextControl->locked = 0;
        CXTPCommandBar* parent = m_contextControl->GetParent();
        if (!parent)
            return -1;
        // The test leaves the menu bar out: only a parent bar of another kind gets the SetPopuped
        // call.
        if (!parent->IsKindOf(LUM_RUNTIME_CLASS(CQDMEMenuBar)))
            (void)parent->SetPopuped(-1);
    }
    CMenu menu;
    BuildContextMenu(menu);
    POINT cursor{0, 0};
    (void)::GetCursorPos(&cursor);
    // TPM_RECURSE lets a menu open while another one is already showing. A nonzero lParam goes
    // without it.
    const UINT flags = lParam == 0 ? TPM_RECURSE : 0;
    (void)CXTPCommandBars::TrackPopupMenu(&menu, flags, cursor.x, cursor.y, this);
    return 0;
}

// ---- the property pane ----

LRESULT CAdlMenuView::OnPropertyChanged(WPARAM wParam, LPARAM lParam)
{
    auto* object = reinterpret_cast<CTiObject*>(wParam);
    auto* row = reinterpret_cast<CTiPropGridItem*>(lParam);
    // A zero wParam stands for the view's own menu item object.
    if (!object)
        object = m_itemObject;
    if (!object || !row)
        return -1;
    Cy_Object* engine = object->GetObject();
    // The pane also shows the menu's own object when no item is selected. Edits to that, or to any
    // other type of object, are answered 0 here and not applied to a control.
    if (!engine || CompareStr(engine->GetTypeName(), "QdADLMenuItemObject") != 0)
        return 0;
    if (!m_selected || IsReadOnly())
        return -1;
    const CString name = row->GetPropID(1);
    const CString value = row->GetValue();
    CQDMEControlPopup* control = m_selected;
    if (name.CompareNoCase(u"caption") == 0) {
        CXTPCommandBar* sub = control->GetCommandBar();
        const bool inPopup = control->GetParent() && !control->GetParent()->IsKindOf(LUM_RUNTIME_CLASS(CQDMEMenuBar));
        // The question is asked only when the caption becomes "-", the item lies in a popup
        // instead of on the menu bar, and its own sub bar has more than one control. With a count
        // of 1 the hyphen is accepted without asking.
        if (value == u"-" && inPopup && sub && sub->GetControls()->GetCount() > 1) {
            // Any answer but Yes leaves before the control, the element or the item object has
            // been touched.
            if (MsgBox(CString(kHyphenQuestion), nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES)
                return -1;
            (void)control->OnSetPopup(FALSE);
        }
        control->SetCaption(value.GetString());
    } else if (name.CompareNoCase(u"id") == 0) {
        control->SetItemId(value.GetString());
    } else if (name.CompareNoCase(u"icon") == 0) {
        control->SetIcon(value.GetString());
    } else if (name.CompareNoCase(u"hotkey") == 0) {
        control->SetHotkey(value.GetString());
    } else if (name.CompareNoCase(u"userdata") == 0) {
        control->SetUserdata(value.GetString());
    } else if (name.CompareNoCase(u"enable") == 0) {
        control->SetEnable(MenuReadBool(value) ? 1 : 0);
    } else if (name.CompareNoCase(u"checkbox") == 0) {
        control->SetCheckbox(MenuReadBool(value) ? 1 : 0);
        // One value drives both flags: turning checkbox on also checks the item, and turning it
        // off unchecks it.
        control->SetChecked(MenuReadBool(value));
    }
    // Reached for every property name. One that matches no branch above, such as "level", leaves
    // the control unchanged but still runs the write-back and is stored in the item object.
    control->RedrawParent();
    control->DelayLayoutParent();
    (void)WriteBack();
    // Keeps the item object in step with the control without going through Select again.
    SetMenuItemText(m_menuItem.Get(), MenuUtf8(name).c_str(), MenuUtf8(value));
    return 0;
}

// Answers 1 when the row's value equals the name of a child of the menu's item in the project
// tree, compared with regard to case. 0 means that no child has it, or that there was no object,
// row or tree item to check with.
LRESULT CAdlMenuView::OnCheckDuplicateID(WPARAM wParam, LPARAM lParam)
{
    auto* row = reinterpret_cast<CTiPropGridItem*>(lParam);
    CTiObject* menu = GetViewObject();
    TiObjectTree* tree = menu ? menu->GetTree() : nullptr;
    if (!wParam || !row || !tree || !menu->GetTreeItem())
        return 0;
    const std::string value = MenuUtf8(row->GetValue());
    for (TiTreeItem child = tree->TreeFirstChild(menu->GetTreeItem()); child; child = tree->TreeNextSibling(child)) {
        CTiObject* object = tree->TreeItemObject(child);
        if (object && value == (object->GetName() ? object->GetName() : ""))
            return 1;
    }
    return 0;
}

BOOL CAdlMenuView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // With the focus in the project pane, the save command belongs to the pane and not to this
    // view.
    if (nID == kMenuSaveCommand && Site().IsFocusInProjectPane())
        return Site().RouteToProjectPane(nID, nCode, pExtra, pHandlerInfo);
    if (nID == kRemoveCommand && nCode == CN_COMMAND) {
        // A non-null pHandlerInfo means the framework is only asking who handles the command, so
        // nothing is removed, though the answer is still TRUE.
        if (!pHandlerInfo && !IsReadOnly() && m_editor && m_contextControl) {
            CQDMEControlPopup* control = m_contextControl;
            // Both pointers are let go before the removal, so that neither still names the control
            // while the editor takes it out and reports back to this view.
            m_contextControl = nullptr;
            if (m_selected == control)
                m_selected = nullptr;
            (void)m_editor->RemoveItem(control);
        }
        return TRUE;
    }
    bool undone = false;
    if (lumide::views::RouteFileUndo(*this, nID, nCode, pExtra, pHandlerInfo, &undone)) {
        // The element came back whole: the editor reads it again.
        if (undone)
            LoadEditor();
        return TRUE;
    }
    return CQDMDIView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
