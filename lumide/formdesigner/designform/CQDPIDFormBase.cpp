// The form object's hooks: each one the surface calls becomes a message to
// the canvas host, with the project items of the selection kept so that
// an unchanged selection is announced only when the host needs it again.
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/resources/DesignResources.h"
#include "lumuikit/resources/KitCursors.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cstdio>
#include <optional>
#include <unordered_map>

CY_IMPLEMENT_TYPE(CQDPIDFormBase, CQdLayoutObject, "QdForm")

namespace {

// Goes out as lParam with both selection messages and with the double-click, invisible-delete and
// invisible-property ones, so its value is part of the agreement with the receiving windows.
constexpr LPARAM kItemListFlag = 40;
// The item type of a dataset among a form's invisible objects.
constexpr int kDatasetItem = 13;

// A list that has no array yet counts as empty, so the loops built on this run zero times instead
// of touching a null array.
int Count(const Cy_PVOIDArray& list) { return list.Get() ? list.Get()->GetCount() : 0; }

// Compares addresses: two different items for the same component would not count as equal.
bool Contains(const CTiObjectList& list, const CTiObject* item)
{
    for (int i = 0; i < Count(list); ++i)
        if (list.GetAt(i) == item)
            return true;
    return false;
}

// The program's own picture of that number (the frame may supply others).
bool LinkedPicture(int id, std::string& bytes)
{
    // On failure bytes is left as it was. On success the size is passed explicitly, because
    // picture data may contain zero bytes that would end a plain string copy.
    const TiResource* picture = lumide::FindDesignResource(lumide::kDesignResourceRcData, id);
    if (!picture)
        return false;
    bytes.assign(reinterpret_cast<const char*>(picture->data), picture->size);
    return true;
}

}  // namespace

CQDPIDFormBase::CQDPIDFormBase() : CQDPIDFormBase(lumide::DesignFormSites{}) {}

CQDPIDFormBase::CQDPIDFormBase(const lumide::DesignFormSites& sites)
    : m_sites(sites), m_penMeasure(Cy_Colorref(199, 199, 199))
{
}

CQDPIDFormBase::~CQDPIDFormBase()
{
    // Both lists are emptied here, while the FDL and ADL items are left alone because the form
    // does not own them.
    m_selectedItems.Clear();
    m_selectedInvItems.Clear();
    m_pFormDoc = nullptr;
}


void CQDPIDFormBase::SetFormDoc(Cy_XmlDoc* doc) { m_pFormDoc = doc; }

// Looked up afresh on each call, so a window moved to another parent is followed. Null covers both
// a form without a window and a window without a parent.
HWND CQDPIDFormBase::ParentWindow() const
{
    HWND window = GetWindowHandle();
    return window ? ::GetParent(window) : nullptr;
}

long CQDPIDFormBase::Notify(unsigned message, WPARAM wParam, LPARAM lParam)
{
    // SendMessageW returns only after the host has handled the message, which is what lets callers
    // pass addresses of their own parameters. The host's reply is dropped: 0 means sent, not
    // accepted.
    HWND parent = ParentWindow();
    if (!parent)
        return -1;
    (void)::SendMessageW(parent, message, wParam, lParam);
    return 0;
}

// For changes that must not run against a playing animation. RequestStopAnimation merely answers 1
// in this class, so the stop does real work only where a subclass overrides it.
long CQDPIDFormBase::NotifyStopped(unsigned message, WPARAM wParam, LPARAM lParam)
{
    (void)RequestStopAnimation();
    return Notify(message, wParam, lParam);
}

// The drop notifications tell whether the host took the drop: it answers
// 0 when it did.
int CQDPIDFormBase::NotifyAnswered(unsigned message, Cy_Object* first, Cy_Object* second)
{
    HWND parent = ParentWindow();
    if (!parent)
        return -1;
    // The reply is turned round: 0 from the host becomes 1, and another reply becomes 0. With -1
    // for no host there are three outcomes, so a caller has to compare with 1 rather than test for
    // nonzero.
    return ::SendMessageW(parent, message, reinterpret_cast<WPARAM>(first), reinterpret_cast<LPARAM>(second)) == 0
               ? 1
               : 0;
}

CTiObject* CQDPIDFormBase::ItemOf(Cy_Object* object) const
{
    if (!object)
        return nullptr;
    // The form stands for the FDL item itself, so it is answered without a search. Other objects
    // are looked up from that item, and null means no item is attached or none was found.
    if (object == this)
        return m_pFDLItem;
    return m_pFDLItem ? m_pFDLItem->FindObjectItem(object) : nullptr;
}

int CQDPIDFormBase::IsSubEditedItem(Cy_Object* object) const
{
    if (!IsSubEdit())
        return 0;
    CTiObject* item = ItemOf(object);
    return item && item->IsSubLayoutEdit() ? 1 : 0;
}

void CQDPIDFormBase::OnDestroy()
{
    (void)RequestStopAnimation();
    CQdLayoutObject::OnDestroy();
}

int32_t CQDPIDFormBase::OnCreated()
{
    // Checked before the base class runs, so a form without a host fails before its creation has
    // begun.
    if (!ParentWindow())
        return -1;
    const int32_t answer = CQdLayoutObject::OnCreated();
    // A nonzero answer from the base skips only the tying of items to objects. The layout sync and
    // the created message below still happen, and the base's answer is returned unchanged.
    if (answer == 0 && m_pFDLItem) {
        m_pFDLItem->SetObject(this, QD_ITEM_FDL);
        // Datasets are tied as dataset items, the other invisible objects
        // as plain objects.
        for (int i = 0; i < GetInvisibleObjectCount(); ++i) {
            Cy_Object* object = GetInvisibleObject(i);
            if (CTiObject* item = object ? m_pFDLItem->FindObjectItem(object) : nullptr)
                item->SetObject(object, object->IsInstanceOf("Dataset") ? kDatasetItem : int(QD_ITEM_COMPONENT));
        }
    }
    // Done before the host is told, so that a host asking for layout sizes while handling the
    // message finds them set.
    SyncLayoutRect();
    (void)Notify(QDFORM_MSG_FORMCREATED, reinterpret_cast<WPARAM>(this), 0);
    return answer;
}

namespace {

// Up to 16 selected components are looked up one at a time; from 17 on, RefillSelectedItems builds
// the map first.
constexpr int kOneByOneLookups = 16;
// Bounds the recursion. The walk starts at depth 0 and refuses depth 65, so deeper items stay out
// of the map and are found through ItemOf instead.
constexpr int kDeepestTree = 64;

// The project items below a tree item that stand for engine objects (the
// first item of an object wins, as a lookup from the top finds it first).
void ItemsByObject(CTiTreeCtrl* tree, HTREEITEM below, int depth, std::unordered_map<Cy_Object*, CTiObject*>& items)
{
    if (!tree || !below || depth > kDeepestTree)
        return;
    for (HTREEITEM child = tree->GetChildItem(below); child; child = tree->GetNextSiblingItem(child)) {
        // emplace keeps an entry that is already there, which is what makes the first item of an
        // object win. Items without data or without an engine object are passed over, but their
        // children are still visited.
        if (CTiObject* data = tree->GetItemData(child); data && data->GetObject())
            (void)items.emplace(data->GetObject(), data);
        // Comes after the item itself is stored, so a parent is preferred to a descendant tied to
        // the same object.
        ItemsByObject(tree, child, depth + 1, items);
    }
}

}  // namespace

// Whether the selection the surface reports differs from the items last
// announced.
int CQDPIDFormBase::SelectionChanged(int selected)
{
    // Meant for equal counts, as the caller ensures; that is why looking in one direction is
    // enough. With A and B announced, a selection of B and A gives 0, while A and C gives 1
    // because C is not in the list. A component without an item does not count as a change.
    for (int i = 0; i < selected; ++i) {
        CTiObject* item = ItemOf(GetSelectedComp(i));
        if (item && !Contains(m_selectedItems, item))
            return 1;
    }
    Cy_SubEditLayout* sub = GetSubEditLayoutPtr();
    // A lone selection that is the very object being sub-edited is reported as changed even when
    // its item is already listed, so the host hears of it again.
    return selected == 1 && IsSubEdit() && sub && sub->GetSubEditObject() == GetSelectedComp(0) ? 1 : 0;
}

void CQDPIDFormBase::RefillSelectedItems(int selected)
{
    // The member list is refilled in place because its address is what the selection messages
    // carry.
    m_selectedItems.Clear();
    // Each lookup walks the project tree from the form's item: for a large
    // selection the tree is walked once instead, its items by their
    // engine objects.
    std::unordered_map<Cy_Object*, CTiObject*> items;
    // The map stays empty for small selections or without an FDL item, and the loop below then
    // falls through to ItemOf for each component.
    if (selected > kOneByOneLookups && m_pFDLItem)
        ItemsByObject(m_pFDLItem->GetTreeCtrl(), m_pFDLItem->GetTreeItem(), 0, items);
    for (int i = 0; i < selected; ++i) {
        Cy_Object* component = GetSelectedComp(i);
        const auto known = items.find(component);
        // ItemOf also serves objects the walk missed, among them the form, whose own item lies
        // above the walk's start. Components without an item are left out, so the list can be
        // shorter than the selection: with three selected and one lacking an item it holds two,
        // and the next update sees 3 against 2 and announces again.
        if (CTiObject* item = known != items.end() ? known->second : ItemOf(component))
            (void)m_selectedItems.Add(item);
    }
    Cy_Tracker* only = GetTrackerCount() == 1 ? GetTracker(0) : nullptr;
    // With no component selected, a single tracker of type 2 stands for the form itself, so the
    // list gets the form's item instead of staying empty.
    if (selected == 0 && !IsSubEdit() && only && only->GetTrackerType() == 2 && m_pFDLItem)
        (void)m_selectedItems.Add(m_pFDLItem);
}

long CQDPIDFormBase::OnUpdateSelection()
{
    HWND window = GetWindowHandle();
    HWND parent = window ? ::GetParent(window) : nullptr;
    if (!parent)
        return -1;
    (void)::SetFocus(window);
    const int selected = GetSelectedCompCount();
    // Must be read before the refill, which overwrites the list. This old count is what the final
    // test compares with.
    const int known = Count(m_selectedItems);
    int changed = 0;
    if (selected != 0 && selected == known) {
        // Equal counts do not prove an equal selection, so the items are compared too. If they
        // match, the method returns without a refill and the list stays as last announced.
        changed = SelectionChanged(selected);
        if (!changed) {
            // The host shows the same selection again when asked by a
            // second click, unless the click went to the form layout.
            if (!IsFocusFormLayout() && m_sites.frame.IsResizeDialog(parent))
                (void)::SendMessageW(parent, QDFORM_MSG_SELECTION, reinterpret_cast<WPARAM>(&m_selectedItems),
                                     kItemListFlag);
            return 0;
        }
    }
    RefillSelectedItems(selected);
    // A selection that went from two components to none has changed at 0, but 0 differs from 2, so
    // the host still receives the refilled list.
    if (changed || selected != known)
        (void)::SendMessageW(parent, QDFORM_MSG_SELECTION, reinterpret_cast<WPARAM>(&m_selectedItems), kItemListFlag);
    return 0;
}

long CQDPIDFormBase::OnUpdateInvSelection()
{
    (void)RequestStopAnimation();
    HWND parent = ParentWindow();
    // Unlike the other hooks, this one also asks the frame whether the parent is the right kind of
    // dialog, and sends nothing if it is not.
    if (!parent || !m_sites.frame.IsInvisiblePaneDialog(parent))
        return -1;
    // The list is sent as it stands. This method does not fill it; GetSelectedInvItems gives
    // others write access to it.
    const auto list = reinterpret_cast<WPARAM>(&m_selectedInvItems);
    (void)::SendMessageW(parent, QDFORM_MSG_INVSELECTION, list, kItemListFlag);
    if (HWND main = m_sites.frame.MainWindow())
        (void)::SendMessageW(main, QDFORM_MSG_INVSELECTION, list, kItemListFlag);
    return 0;
}

long CQDPIDFormBase::OnUpdateProperty(Cy_XString name, Cy_XString value)
{
    // Both pointers refer to this call's own parameters and die when it returns, so the host must
    // copy any text it wants to keep.
    return NotifyStopped(QDFORM_MSG_PROPERTY, reinterpret_cast<WPARAM>(&name), reinterpret_cast<LPARAM>(&value));
}

long CQDPIDFormBase::OnUpdateInvProperty(Cy_XString name)
{
    return NotifyStopped(QDFORM_MSG_INVPROPERTY, reinterpret_cast<WPARAM>(&name), kItemListFlag);
}

long CQDPIDFormBase::OnCreatedComponent(Cy_Object* object, Cy_XmlNode* node)
{
    return NotifyStopped(QDFORM_MSG_CREATED, reinterpret_cast<WPARAM>(object), reinterpret_cast<LPARAM>(node));
}

long CQDPIDFormBase::OnDeletedComponent(Cy_Object* object)
{
    (void)RequestStopAnimation();
    // A component taken out of a sub-edited layout stays in the form.
    if (IsSubEditedItem(object))
        return -1;
    return Notify(QDFORM_MSG_DELETED, reinterpret_cast<WPARAM>(object), 0);
}

long CQDPIDFormBase::OnDblClkdComponent(Cy_Object* object)
{
    return NotifyStopped(QDFORM_MSG_DBLCLKD, reinterpret_cast<WPARAM>(object), kItemListFlag);
}

long CQDPIDFormBase::OnCreatedInvObject(Cy_Object* object, Cy_XmlNode* node)
{
    return NotifyStopped(QDFORM_MSG_INVCREATED, reinterpret_cast<WPARAM>(object), reinterpret_cast<LPARAM>(node));
}

long CQDPIDFormBase::OnDeletedInvObject(Cy_Object* object)
{
    return NotifyStopped(QDFORM_MSG_INVDELETED, reinterpret_cast<WPARAM>(object), kItemListFlag);
}

long CQDPIDFormBase::OnDblClkdInvObject(Cy_Object* object)
{
    return NotifyStopped(QDFORM_MSG_INVDBLCLKD, reinterpret_cast<WPARAM>(object), kItemListFlag);
}

// Neither key hook passes the key on; the answer only tells whether there is a host window.
long CQDPIDFormBase::OnKeyDown(unsigned int) { return ParentWindow() ? 0 : -1; }
long CQDPIDFormBase::OnKeyUp(unsigned int) { return ParentWindow() ? 0 : -1; }

// GetKeyState sets the high bit of its short result for a key held down, which makes it negative.
// The low toggle bit, as for Caps Lock, does not count.
int CQDPIDFormBase::IsKeyPressed(unsigned int virtualKey) { return ::GetKeyState(int(virtualKey)) < 0 ? 1 : 0; }

long CQDPIDFormBase::OnMouseWheel(unsigned int flags, short delta, Cy_Point point)
{
    // Packed as Windows packs its own wheel message: flags in the low word, delta in the high
    // word. The casts to 16 bits keep negative values from spilling into the neighbouring word: a
    // delta of -120 becomes 0xFF88 and reads back as -120 when taken as a short.
    return Notify(WM_MOUSEWHEEL, MAKEWPARAM(flags & 0xFFFF, uint16_t(delta)),
                  MAKELPARAM(uint16_t(point.x), uint16_t(point.y)));
}

long CQDPIDFormBase::OnUndoPoint() { return Notify(QDFORM_MSG_UNDOPOINT, 0, 0); }

long CQDPIDFormBase::OnPopupMenu(_CYPIDLAYOUTKIND kind, int value)
{
    return Notify(QDFORM_MSG_POPUPMENU, WPARAM(kind), LPARAM(value));
}

long CQDPIDFormBase::OnCanceledInsertComp() { return Notify(QDFORM_MSG_INSERTCANCELED, 0, 0); }
long CQDPIDFormBase::OnCanvasScrollChanged() { return Notify(QDFORM_MSG_SCROLLCHANGED, 0, 0); }

long CQDPIDFormBase::OnClickedBindInfo(Cy_Object* object, _CYPIDBINDINFOTYPE type)
{
    return Notify(QDFORM_MSG_BINDINFO, reinterpret_cast<WPARAM>(object), LPARAM(type));
}

long CQDPIDFormBase::OnZOrderChanged(Cy_Object* object, _CYPIDORDERTYPE type)
{
    return NotifyStopped(QDFORM_MSG_ZORDER, reinterpret_cast<WPARAM>(object), LPARAM(type));
}

void CQDPIDFormBase::OnResetProperty()
{
    m_sites.panes.ClearProperties();
}

int CQDPIDFormBase::OnDropDataset(Cy_Object* component, Cy_Object* dataset)
{
    return NotifyAnswered(QDFORM_MSG_DROPDATASET, component, dataset);
}

int CQDPIDFormBase::NotifyInvisibleDrop(Cy_Object* component, Cy_Object* invisible)
{
    return NotifyAnswered(QDFORM_MSG_INVISIBLEDROP, component, invisible);
}

int CQDPIDFormBase::NotifyGestureSetBinding(Cy_Object* component, Cy_Object* gestureSet)
{
    return NotifyAnswered(QDFORM_MSG_GESTURESET, component, gestureSet);
}

int CQDPIDFormBase::IsTabPage(Cy_Object* object) { return object && object->IsInstanceOf("Tabpage") ? 1 : 0; }

int CQDPIDFormBase::IsGraphicpathComp(Cy_Object* object)
{
    return object && object->IsInstanceOf("GraphicPath") ? 1 : 0;
}

int CQDPIDFormBase::CanHandleTracker(Cy_Tracker* tracker, _CYTRCKNODE node)
{
    const int answer = CQdLayoutObject::CanHandleTracker(tracker, node);
    // Only a base answer of 1 is overruled, and only for a tab page's tracker; other answers pass
    // through unchanged.
    return answer == 1 && tracker && IsTabPage(tracker->GetComponent()) ? 0 : answer;
}

int CQDPIDFormBase::CanInsertInto(Cy_Object* object)
{
    const int answer = CQdLayoutObject::CanInsertInto(object);
    // Components go into a tab's pages, never into the tab itself.
    return answer == 1 && object && object->IsInstanceOf("Tab") && !IsTabPage(object) ? 0 : answer;
}

int CQDPIDFormBase::PtInFormWindow(Cy_Point point)
{
    Cy_Rect client;
    if (!GetHandledWndClientRect(client))
        return 0;
    // The right and bottom edges are outside: in a client area 800 wide, x 799 is in and 800 is
    // not. The point has to be in client coordinates.
    return point.x >= client.left && point.x < client.right && point.y >= client.top && point.y < client.bottom ? 1
                                                                                                            : 0;
}

int CQDPIDFormBase::GetHandledWndClientRect(Cy_Rect& out)
{
    HWND window = GetWindowHandle();
    RECT client{};
    // On failure out keeps its old content, so callers must look at the answer before using the
    // rectangle.
    if (!window || !::GetClientRect(window, &client))
        return 0;
    out = Cy_Rect(client.left, client.top, client.right, client.bottom);
    return 1;
}

int CQDPIDFormBase::ForwardSpecialAction(_CYPIDSPECACT action)
{
    (void)RequestStopAnimation();
    // An action other than the three named here does nothing beyond the stop, and the answer is 0
    // in each case.
    if (action == CYPIDSPECACT_CTRLTAB)
        m_sites.frame.RunCommand(32809);
    else if (action == CYPIDSPECACT_CTRLF4)
        m_sites.frame.RunCommand(32807);
    else if (action == CYPIDSPECACT_ALT)
        m_sites.frame.FocusMenuBar();
    return 0;
}

long CQDPIDFormBase::OnChangeCursor(_CYPIDCURSORTYPE type)
{
    // The rotation cursors of the transform handles, then the two skews.
    static const int kProgramCursors[] = {367, 364, 370, 366, 369, 365, 363, 368, 371, 372};
    const int kind = int(type);
    // Kinds 2 and 3 and those outside 0 to 17 leave this null, and SetCursor with null takes the
    // cursor off the screen.
    HCURSOR cursor = nullptr;
    switch (kind) {
    // The move and resize handles show the kit's own pictures.
    case 0: cursor = ::LoadCursorW(nullptr, IDC_ARROW); break;
    case 1: cursor = lumuikit::KitCursor(lumuikit::KitCursorShape::Move); break;
    case 4: cursor = lumuikit::KitCursor(lumuikit::KitCursorShape::SizeUpDown); break;
    case 5: cursor = lumuikit::KitCursor(lumuikit::KitCursorShape::SizeLeftRight); break;
    case 6: cursor = lumuikit::KitCursor(lumuikit::KitCursorShape::SizeDiagonalUp); break;
    case 7: cursor = lumuikit::KitCursor(lumuikit::KitCursorShape::SizeDiagonalDown); break;
    default:
        if (kind >= 8 && kind <= 17) {
            // The range test matches the ten entries of the table: kind 8 takes the first, 367,
            // and kind 17 the last, 372. A new kind needs both changed.
            const int id = kProgramCursors[kind - 8];
            const std::optional<HCURSOR> own = m_sites.resources.ProgramCursor(id);
            // An empty optional means the site has no answer, and the designer's own cursor is
            // loaded. A value is used as given.
            cursor = own ? *own : lumide::LoadDesignCursor(id);
        }
        break;
    }
    (void)::SetCursor(cursor);
    return 0;
}

int CQDPIDFormBase::HasBoundSimpleBind(Cy_Object* object)
{
    HWND parent = ParentWindow();
    CTiObject* item = ItemOf(object);
    if (!parent || !item || !m_pFDLItem || !m_sites.frame.IsFormItemDialog(parent))
        return 0;
    _xmlNode* form = m_pFDLItem->GetNode();
    const Cy_XString dotted = item->GetDottedID();
    const std::string id = dotted.GetString() ? dotted.GetString() : "";
    for (_xmlNode* bind = form ? form->children : nullptr; bind; bind = bind->next) {
        // The type is tested first, since text nodes such as line breaks sit between the elements.
        if (bind->type != XML_ELEMENT_NODE || std::string(reinterpret_cast<const char*>(bind->name)) != "Bind")
            continue;
        for (_xmlNode* entry = bind->children; entry; entry = entry->next) {
            if (entry->type != XML_ELEMENT_NODE ||
                std::string(reinterpret_cast<const char*>(entry->name)) != "BindItem")
                continue;
            auto attribute = [entry](const char* name) {
                // xmlGetProp hands back a newly allocated copy, so it is freed after the text is
                // taken. A missing attribute reads the same as an empty one.
                xmlChar* text = xmlGetProp(entry, reinterpret_cast<const xmlChar*>(name));
                std::string value = text ? reinterpret_cast<const char*>(text) : "";
                xmlFree(text);
                return value;
            };
            // An entry counts only if it names this component by its full dotted id and has both a
            // property and a dataset filled in.
            if (attribute("compid") == id && !attribute("propid").empty() && !attribute("datasetid").empty())
                return 1;
        }
        // Only the first Bind element is searched; the loop ends here whether or not it held a
        // match.
        break;
    }
    return 0;
}

Cy_ImageLoadInfoList* CQDPIDFormBase::LoadMFCResourceImage(int id)
{
    Cy_PlatformGlobal* global = m_sites.resources.DefaultGlobal().value_or(nullptr);
    if (!global)
        return nullptr;
    std::string bytes;
    const std::optional<bool> answered = m_sites.resources.FindResource(id, bytes);
    // Three cases: no answer from the site falls back to the linked picture, true uses the site's
    // bytes, and false is final, with no fallback.
    const bool found = answered ? *answered : LinkedPicture(id, bytes);
    if (!found) {
        m_sites.frame.AddMessage("Fail to find resource.");
        return nullptr;
    }
    char name[32];
    // The image gets its name from the number, so 123 becomes IMG123, and the same number gives
    // the same name each time.
    std::snprintf(name, sizeof name, "IMG%d", id);
    Cy_Buffer buffer;
    if (!buffer.Append(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size())))
        return nullptr;
    void* handle = nullptr;
    if (global->ExGetImageHandle(Cy_XString(name), buffer, handle) != 0)
        return nullptr;
    return static_cast<Cy_ImageLoadInfoList*>(handle);
}

void CQDPIDFormBase::SetFocusFormLayout()
{
    CQdLayoutObject::SetFocusFormLayout();
    // During a sub-edit the keyboard focus is left where it is; only the surface's own focus state
    // changes.
    if (!IsSubEdit())
        if (HWND window = GetWindowHandle())
            (void)::SetFocus(window);
}

int CQDPIDFormBase::IsLockMessage(unsigned int message)
{
    return m_sites.frame.FilterInputWhileDatasetEditing(message) ? 1 : 0;
}

// The index is ignored here and in GetStepcount: the steps share one width and one count.
int CQDPIDFormBase::GetLayoutWidth(int) { return StepLayoutWidth(); }
int CQDPIDFormBase::GetStepcount(int) { return StepCountAtLeastOne(); }

int CQDPIDFormBase::StepLayoutWidth() const
{
    Cy_StepLayout* steps = GetStepLayoutPtr();
    return steps ? steps->GetStepWidth() : 0;
}

int CQDPIDFormBase::StepCountAtLeastOne() const
{
    Cy_StepLayout* steps = GetStepLayoutPtr();
    const int count = steps ? steps->GetStepCount() : 0;
    // A form without a step layout, or with a count of 0, is treated as having one step.
    return count < 1 ? 1 : count;
}

void CQDPIDFormBase::AttachPlatformGlobal(Cy_PlatformGlobal* global)
{
    // A null global changes nothing, so this cannot be used to detach one.
    if (!global)
        return;
    SetPlatformGlobal(global);
    // The window keeps a global of its own, so both are set together to stay in agreement.
    if (Cy_PIDFormBaseWnd* window = GetFormBaseWnd())
        window->SetPlatformGlobal(global);
}

void CQDPIDFormBase::SyncLayoutRect()
{
    // The grid takes the rectangle whole, the step layout as position and size: 10, 20, 810, 620
    // gives position 10, 20 and size 800 by 600.
    const Cy_Rect root = GetRectRoot(this, CYGETRECT_ROOT, CYGETSTEPRECT_NONE);
    if (Cy_GridLayout* grid = GetGridLayoutPtr())
        grid->SetFormRect(root);
    if (Cy_StepLayout* steps = GetStepLayoutPtr()) {
        steps->SetFormPos(root.left, root.top);
        steps->SetStepSize(root.right - root.left, root.bottom - root.top);
    }
}

void CQDPIDFormBase::SetLayoutSize(int width, int height, int stepCount, int addTracker)
{
    Cy_GridLayout* grid = GetGridLayoutPtr();
    // Without a grid nothing is done at all: the steps, the properties and the tracker are skipped
    // too.
    if (!grid)
        return;
    Cy_StepLayout* steps = GetStepLayoutPtr();
    // A zero in either argument means keep the present size: the layouts are then fitted to the
    // form's current rectangle, and width and height are not written as properties.
    if (width != 0 && height != 0) {
        Cy_Rect rect(0, 0, width, height);
        MakeRightWayRect(rect);
        grid->SetFormRect(rect);
        if (steps) {
            steps->SetFormPos(0, 0);
            steps->SetStepSize(width, height);
        }
        const std::string w = std::to_string(width), h = std::to_string(height);
        (void)SetProperty(Cy_XString("width"), Cy_Variant(Cy_XString(w.c_str())));
        (void)SetProperty(Cy_XString("height"), Cy_Variant(Cy_XString(h.c_str())));
    } else {
        const Cy_Rect rect = GetRect(this);
        grid->SetFormRect(rect);
        if (steps) {
            steps->SetFormPos(rect.left, rect.top);
            steps->SetStepSize(rect.right - rect.left, rect.bottom - rect.top);
        }
    }
    if (steps)
        steps->SetStepCount(stepCount);
    // The count is stored as given in both layouts; raising it to at least one happens on reading,
    // in StepCountAtLeastOne.
    grid->SetStepCount(stepCount);
    // Type 2 is the tracker type that RefillSelectedItems takes for the form itself being
    // selected.
    if (addTracker)
        (void)AddTracker(2, reinterpret_cast<Cy_PIDLayout*>(grid), nullptr, 1);
}

void CQDPIDFormBase::EndInplaceEdit()
{
    if (Cy_InplaceEditorLayout* editor = GetInplaceEditorLayoutPtr(); editor && GetInplaceEdit())
        editor->EndCompleteEdit();
}

void CQDPIDFormBase::ResetInputState()
{
    m_nClickType = 0;
    m_nMouseTrackerMode = 0;
    m_nInputMode = 0;
}

int CQDPIDFormBase::IsInsertClassInvisible()
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!global || m_strInsertClassName.IsEmpty())
        return 0;
    Cy_ClassObjectBase* found = ::GetClassObjectBase(m_strInsertClassName.GetString(), nullptr, global, 0);
    // An unknown class gives 0, just as a visible one does, so 0 does not prove that the class
    // exists.
    return found && !::IsVisibleObject(found) ? 1 : 0;
}

Cy_Object* CQDPIDFormBase::CopyCreateComponent(Cy_Object* source, Cy_Object* parent)
{
    if (!source)
        return nullptr;
    // While step editing is locked no copy is made, and the input modes return to 0 so that the
    // gesture that asked for it does not go on.
    if (m_bStepEditLock) {
        ResetInputState();
        return nullptr;
    }
    (void)RequestStopAnimation();
    // Remembered before the copy exists and applied at the end, so the copy lands where its source
    // is.
    const Cy_Rect rect = GetRect(source);
    if (!parent)
        parent = source->GetParentObject();
    const Cy_XString id = GetNextID(Cy_XString(source->GetName()), GetCanvas(parent));
    CTiObject* item = ItemOf(source);
    // The item's XML node is the template for the copy, so an object without one cannot be copied.
    if (!item || !item->GetNode())
        return nullptr;
    static const char kFrame[] = "<root><pChild/></root>";
    // The copied node lives in this scratch document, so doc must stay held until CreateComponent
    // has read the node.
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    xmlNodePtr root = doc->LoadXML(kFrame, int(sizeof kFrame - 1)) ? doc->GetRootNode() : nullptr;
    xmlNodePtr child = root ? xmlFirstElementChild(root) : nullptr;
    // A deep copy, attributes and children included. The new id set below therefore leaves the
    // source's own node untouched, and nested elements keep the ids they had.
    xmlNodePtr copy = child ? xmlDocCopyNode(item->GetNode(), doc->GetDocument(), 1) : nullptr;
    if (!copy)
        return nullptr;
    (void)xmlAddChild(child, copy);
    (void)xmlSetProp(copy, BAD_CAST "id", BAD_CAST(id.GetString() ? id.GetString() : ""));
    Cy_XmlNode node(copy);
    Cy_Object* made = CreateComponent(&node, parent, 1);
    if (!made)
        return nullptr;
    (void)Notify(QDFORM_MSG_COPIED, reinterpret_cast<WPARAM>(source), reinterpret_cast<LPARAM>(made));
    // The host has already been told of the pair at this point, so the move reaches it after the
    // copy is known.
    MovePosition(made, rect);
    return made;
}

void CQDPIDFormBase::InvalidateCompRect(Cy_Object* component)
{
    (void)SetInvalidateComp(component, 1);
    // Read at the time of the call: to clear the place a component is leaving, call this before
    // the move as well as after it.
    Cy_Rect rect = GetRectRoot(component, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
    ConvertToBaseRect(rect, 0, 1);
    InvalidateFormRect(&rect);
}

int CQDPIDFormBase::ChangeOrder(int order)
{
    (void)RequestStopAnimation();
    // The undo point has to follow this call. Sent earlier, it would close the group before the
    // order's records were made.
    SetOrder(order);
    // The order command is a user action of its own: its records make one
    // undo group, not a part of whatever comes next.
    (void)OnUndoPoint();
    return 0;
}
