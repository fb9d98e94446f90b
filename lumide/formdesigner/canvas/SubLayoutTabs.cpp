// SubLayoutTabs (SubLayoutTabs.h): the tab bar of a sub-edited container,
// its commands and the layout entries of the canvas context menu.
#include "lumide/formdesigner/canvas/SubLayoutTabs.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/controls/tab/QdTabCtrl.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cstdio>
#include <cstring>

namespace sublayouts {
namespace {

// More layouts than this on one element are no layouts anyone made.
constexpr int kMaxLayouts = 4096;
// Counted in UTF-16 units without the closing zero, so the tab text buffers are declared one unit
// larger. SetTabText cuts a longer caption to this length.
constexpr int kMaxTabText = 255;

// A null element, a missing attribute and an empty value all come back as "", so callers may
// dereference or strcmp the result without a null check. It also means an unnamed layout compares
// equal to an empty name, which SelectSubLayoutByName relies on.
const char* Attr(_xmlNode* element, const char* name)
{
    const char* value = element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr;
    return value ? value : "";
}

bool IsNamed(_xmlNode* layout) { return *Attr(layout, "name") != '\0'; }

// Sixteen bytes are enough for a 32-bit int: the longest, -2147483648, takes eleven characters and
// a zero.
Cy_XString Decimal(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return Cy_XString(text);
}

// Accepts ASCII letters, digits and underscore, with no digit in front, and lets every byte from
// 0x80 up pass, so UTF-8 names are taken without being decoded. "col_2" passes; "2col", "a-b" and
// the empty name do not.
bool IsIdentifier(const char* name)
{
    if (!name || !*name || std::strchr("0123456789", *name))
        return false;
    for (const char* c = name; *c; ++c) {
        // Plain char may be signed, and then a byte of a UTF-8 sequence would be negative and fail
        // the test against 0x80.
        const unsigned char u = static_cast<unsigned char>(*c);
        if (!(u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'))
            return false;
    }
    return true;
}

}  // namespace

// Asks for layouts by index until one is missing, with kMaxLayouts as the upper bound. The result
// is a snapshot of borrowed pointers: it does not show layouts appended later, and an entry is
// dangling once RemoveLayout has freed it.
std::vector<_xmlNode*> LayoutElements(_xmlNode* container)
{
    std::vector<_xmlNode*> out;
    for (int i = 0; i < kMaxLayouts; ++i) {
        _xmlNode* layout = GetChildLayoutNode(container, i);
        if (!layout)
            break;
        out.push_back(layout);
    }
    return out;
}

// The first layout without a name counts as the default; further unnamed ones are ignored here.
// Null means the container has none, which StartSubLayoutEdit answers by appending one.
_xmlNode* DefaultLayout(_xmlNode* container)
{
    for (_xmlNode* layout : LayoutElements(container))
        if (!IsNamed(layout))
            return layout;
    return nullptr;
}

// The match is exact and minds case, and the first of several equal names wins. An empty name
// finds the first unnamed layout, but the display name "default" does not.
_xmlNode* FindLayout(_xmlNode* container, const Cy_XString& name)
{
    for (_xmlNode* layout : LayoutElements(container))
        if (std::strcmp(Attr(layout, "name"), name.GetString()) == 0)
            return layout;
    return nullptr;
}

// "default" is only a label for an unnamed layout and is not stored in the element.
// CheckNewSubLayout refuses it as a real name because lookups that compare display names could not
// tell the two apart.
Cy_XString DisplayName(_xmlNode* layout)
{
    return IsNamed(layout) ? Cy_XString(Attr(layout, "name")) : Cy_XString("default");
}

// Gives for example "Main [800x600]". A missing size leaves its place empty, as in "default [x]".
Cy_XString CaptionWithSize(_xmlNode* layout)
{
    Cy_XString caption = DisplayName(layout);
    caption += " [";
    caption += Attr(layout, "width");
    caption += "x";
    caption += Attr(layout, "height");
    caption += "]";
    return caption;
}

// Tries base plus a counter of at least two digits and returns the first free name, so gaps are
// filled: with SubLayout00 and SubLayout02 taken the result is SubLayout01. After 99 the suffix
// simply grows to 100. Nothing is reserved; the caller must store the name before asking again.
Cy_XString MakeUniqueLayoutName(_xmlNode* owner, const Cy_XString& base)
{
    const std::vector<_xmlNode*> layouts = LayoutElements(owner);
    for (int counter = 0;; ++counter) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%02d", counter);
        Cy_XString candidate = base;
        candidate += suffix;
        bool used = false;
        for (_xmlNode* layout : layouts)
            used = used || std::strcmp(Attr(layout, "name"), candidate.GetString()) == 0;
        // One name per element at most is taken, so the walk ends.
        if (!used)
            return candidate;
    }
}

_xmlNode* AppendLayout(_xmlNode* container)
{
    if (!container)
        return nullptr;
    // A definition before 1.4 keeps its layouts as direct children.
    const double version = GetFdlVersion(container);
    // A version of 1.3 passes 1 and a version of 1.4 passes 0. A version of zero or below is not
    // treated as old and passes 0 too.
    return AppendLayoutNode(container, version > 0 && version < 1.4 ? 1 : 0);
}

// Frees the element with everything below it, so the caller must finish with the pointer first:
// OnDeleteSubLayout records the undo step and drops the layout's item before calling this.
void RemoveLayout(_xmlNode* layout)
{
    if (!layout)
        return;
    // A "Layouts" holder left with nothing in it goes too: AppendLayout
    // makes one for a container that had none.
    _xmlNode* holder = layout->parent;
    // Unlinking clears the parent pointer, which is why the holder was read beforehand. The unlink
    // itself is needed because xmlFreeNode does not take the node out of its parent's child list.
    xmlUnlinkNode(layout);
    xmlFreeNode(layout);
    if (!holder || holder->type != XML_ELEMENT_NODE || !xmlStrEqual(holder->name, BAD_CAST "Layouts"))
        return;
    // Blank text, such as indentation between elements, does not count as content. Any other
    // child, even a comment, keeps the holder.
    for (_xmlNode* child = holder->children; child; child = child->next)
        if (child->type != XML_TEXT_NODE || !xmlIsBlankNode(child))
            return;
    xmlUnlinkNode(holder);
    xmlFreeNode(holder);
}

// The checks run in order and the first that fails decides the message: empty name, invalid name,
// duplicate name, then size. When all pass, the refusal is returned as it was default-constructed.
// The added element may already be in the container, as it is when OnAddSubLayout opens the
// dialog, so it is left out of the duplicate search.
NewLayoutRefusal CheckNewSubLayout(_xmlNode* container, _xmlNode* added, const Cy_XString& name, int width,
                                   int height)
{
    NewLayoutRefusal refusal;
    if (name.IsEmpty()) {
        refusal = {Cy_XString("Name is empty. Enter Name."), u"Warning", MB_ICONWARNING};
        return refusal;
    }
    char text[512];
    // "Default" and "DEFAULT" are refused as well, since this test ignores case. The duplicate
    // test below does not, so "Main" and "main" can stand side by side.
    if (!IsIdentifier(name.GetString()) || strcasecmp(name.GetString(), "default") == 0) {
        std::snprintf(text, sizeof text, "Cannot use the name. The name '%s' is invalid identifier.", name.GetString());
        refusal = {Cy_XString(text), u"Error", MB_ICONERROR};
        return refusal;
    }
    for (_xmlNode* layout : LayoutElements(container))
        if (layout != added && std::strcmp(Attr(layout, "name"), name.GetString()) == 0) {
            std::snprintf(text, sizeof text, "The name '%s' is already exist.", name.GetString());
            refusal = {Cy_XString(text), u"Error", MB_ICONERROR};
            return refusal;
        }
    if (width < SubLayoutTabs::kMinSize || height < SubLayoutTabs::kMinSize)
        refusal = {Cy_XString("Enter a size larger than 50x50."), u"Error", MB_ICONERROR};
    return refusal;
}

std::vector<LayoutMenuEntry> LayoutMenuItems(_xmlNode* component, int selectedCount, bool namedLayoutShown)
{
    const bool hasUrl = *Attr(component, "url") != '\0';
    // Layout editing needs exactly one selected component, and one without a url.
    const bool editable = !hasUrl && selectedCount == 1;
    std::vector<LayoutMenuEntry> out;
    out.push_back(LayoutMenuEntry{});
    out.push_back(LayoutMenuEntry{SUBLAYOUT_CMD_EDIT, Cy_XString("Sub Layout Edit"), editable, {}});
    const std::vector<_xmlNode*> layouts = LayoutElements(component);
    // The submenu appears only when the component has layouts. If they cannot be edited it is
    // still listed, but disabled and under the other label.
    if (!layouts.empty()) {
        LayoutMenuEntry sub{0, Cy_XString(editable ? "Set Sub Layout" : "Set Layout"), editable, {}};
        // Ids are handed out to named layouts in element order, and unnamed ones use none up, so
        // the first id plus k stands for named layout k + 1. Whoever handles the command must
        // count the same way. Named layouts beyond the last id are left out of the menu.
        UINT next = SUBLAYOUT_CMD_FIRSTNAMED;
        for (_xmlNode* layout : layouts) {
            if (!IsNamed(layout))
                sub.submenu.push_back(LayoutMenuEntry{SUBLAYOUT_CMD_DEFAULT, Cy_XString("default"), true, {}});
            else if (next <= SUBLAYOUT_CMD_LASTNAMED)
                sub.submenu.push_back(LayoutMenuEntry{next++, Cy_XString(Attr(layout, "name")), true, {}});
        }
        out.push_back(sub);
    }
    out.push_back(LayoutMenuEntry{});
    out.push_back(LayoutMenuEntry{SUBLAYOUT_CMD_SELECTALL, Cy_XString("Select &All (Tab/Div)"),
                                  !namedLayoutShown && !hasUrl, {}});
    return out;
}

}  // namespace sublayouts

using namespace sublayouts;

// Null when the canvas has no item yet or no object was given; callers test the result before
// using its node.
CTiObject* SubLayoutTabsPort::ItemOf(CQDFormCtrl& canvas, Cy_Object* object)
{
    CTiFDLItem* item = canvas.GetFDLItem();
    return item && object ? item->FindObjectItem(object) : nullptr;
}

// The canvas gets a plain pointer to this object and is used again in the destructor, so it has to
// outlive the tabs.
SubLayoutTabs::SubLayoutTabs(CQDFormCtrl& canvas, SubLayoutTabsPort* port) : m_canvas(canvas), m_pPort(port)
{
    m_canvas.SetLayoutTabs(this);
}

// Both links are cleared only if they still point here, so that a successor already registered
// with the canvas is not cut off.
SubLayoutTabs::~SubLayoutTabs()
{
    if (m_canvas.GetLayoutTabs() == this)
        m_canvas.SetLayoutTabs(nullptr);
    if (m_pItem && m_canvas.GetSubEditItem() == m_pItem)
        m_canvas.SetSubEditItem(nullptr);
}

CQdSubTabCtrl& SubLayoutTabs::Bar() { return m_canvas.GetLayoutTab(); }

// Null until StartSubLayoutEdit has set the item.
_xmlNode* SubLayoutTabs::ContainerNode() const { return m_pItem ? m_pItem->GetNode() : nullptr; }

Cy_Object* SubLayoutTabs::ContainerObject() const { return m_pItem ? m_pItem->GetObject() : nullptr; }

// Once BuildSubLayoutTabs has finished, this is the index of the "+" tab, not of a layout. An
// empty bar gives -1.
int SubLayoutTabs::LastTab() { return Bar().GetItemCount() - 1; }

// The read through GetItem serves as the test that the tab exists; its text is then overwritten in
// the same buffer.
void SubLayoutTabs::SetTabText(int tab, const Cy_XString& text)
{
    char16_t buffer[kMaxTabText + 1] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = reinterpret_cast<LPWSTR>(buffer);
    item.cchTextMax = kMaxTabText;
    if (!Bar().GetItem(tab, &item))
        return;
    const CString wide = CString::FromUtf8(text.GetString());
    const int length = std::min(wide.GetLength(), kMaxTabText);
    std::char_traits<char16_t>::copy(buffer, wide.GetString(), size_t(length));
    buffer[length] = 0;
    // Mask and pointer are set again so that SetItem takes the buffer just filled, whatever
    // GetItem left in the struct.
    item.mask = TCIF_TEXT;
    item.pszText = reinterpret_cast<LPWSTR>(buffer);
    (void)Bar().SetItem(tab, &item);
}

Cy_XString SubLayoutTabs::TabText(int tab)
{
    char16_t buffer[kMaxTabText + 1] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = reinterpret_cast<LPWSTR>(buffer);
    item.cchTextMax = kMaxTabText;
    if (!Bar().GetItem(tab, &item))
        return Cy_XString();
    return Cy_XString(CString(buffer).ToUtf8().c_str());
}

// The tip is addressed by tab index, so the tab has to be inserted first.
void SubLayoutTabs::InsertTab(int tab, const Cy_XString& text, const Cy_XString& tip)
{
    (void)Bar().InsertItem(tab, CString::FromUtf8(text.GetString()).GetString());
    Bar().UpdateToolTip(tab, CString::FromUtf8(tip.GetString()).GetString());
}

void SubLayoutTabs::Commit() { Port().CommitUndoGroup(); }

// Puts the form into sub-editing, makes sure the container has a default layout with a size, then
// builds and shows the bar. A result of 0 may come after the form was already asked to switch, so
// it does not mean that nothing changed.
int SubLayoutTabs::StartSubLayoutEdit(Cy_Object* container, int flag)
{
    CQDPIDFormBase* form = m_canvas.GetDesignForm();
    if (!form || !container)
        return 0;
    // Must come before SubEdit and before m_pItem is replaced, while the old container is still
    // known.
    if (m_canvas.IsSubEditing())
        Port().RecordSubEditSwitch(m_pItem, Port().ItemOf(m_canvas, container), flag);
    (void)form->SubEdit(container);
    // The form's own state decides whether editing began and on which object; from here on the
    // target read back is used, not the container passed in.
    Cy_SubEditLayout* sub = form->GetSubEditLayoutPtr();
    Cy_Object* target = sub && form->IsSubEdit() ? sub->GetSubEditObject() : nullptr;
    CTiObject* item = target ? Port().ItemOf(m_canvas, target) : nullptr;
    if (!item || !item->GetNode())
        return 0;
    // The container edited before loses its flag, so that two items are not marked at once.
    if (m_pItem && m_pItem != item)
        m_pItem->SetSubLayoutEdit(0);
    m_pItem = item;
    m_pItem->SetSubLayoutEdit(1);
    m_canvas.SetSubEditItem(item);

    m_nOffsetX = m_nOffsetY = 0;
    if (form->IsTabPage(target)) {
        Cy_Object* tab = target->GetParentObject();
        if (!tab)
            return 0;
        const Cy_Rect page = Cy_PIDFormBase::GetRect(target);
        const Cy_Rect whole = Cy_PIDFormBase::GetRect(tab);
        // The difference between the whole tab control and its page. A 400x300 tab with a 390x270
        // page gives 10 and 30, which ApplySubLayout adds to a layout's size before setting it on
        // the tab control.
        m_nOffsetX = int32_t(whole.Width() - page.Width());
        m_nOffsetY = int32_t(whole.Height() - page.Height());
        sub->EditTabComponent(1);
    } else {
        sub->EditTabComponent(0);
    }

    _xmlNode* node = item->GetNode();
    _xmlNode* defaults = DefaultLayout(node);
    if (!defaults)
        defaults = AppendLayout(node);
    // If either side is missing, both are written from the current rectangle, so width and height
    // come from the same measurement.
    if (defaults && (!*Attr(defaults, "width") || !*Attr(defaults, "height"))) {
        const Cy_Rect rect = form->GetRectRoot(target, CYGETRECT_FORM, CYGETSTEPRECT_NONE);
        (void)XmlNode_SetAttrStr(defaults, "width", Decimal(int(rect.Width())).GetString());
        (void)XmlNode_SetAttrStr(defaults, "height", Decimal(int(rect.Height())).GetString());
    }
    BuildSubLayoutTabs(1);
    Bar().ShowWindow(SW_SHOW);
    Port().ClearProperties();
    return 1;
}

// Refills the bar: tab 0 is the default layout, tabs 1 onwards are the named ones in element
// order, and "+" is last. With keep 0 the selected tab index is kept and the layout items are
// recreated; otherwise the items stay and the tab follows the inner form's current layout name.
void SubLayoutTabs::BuildSubLayoutTabs(int keep)
{
    Cy_Object* object = ContainerObject();
    Cy_FormBase* inner = Cy_SubEditLayout::InnerFormOf(object);
    if (!inner || !Bar().GetSafeHwnd())
        return;
    const Cy_XString shown = inner->GetCurrentLayoutName();
    (void)Bar().SetMinTabWidth(1);
    int remembered = -1;
    // The selection has to be read before RemoveAllTabs clears it.
    if (keep == 0) {
        if (Bar().GetItemCount() > 0)
            remembered = Bar().GetCurSel();
        Port().DeleteLayoutItems(m_pItem);
    }
    Bar().RemoveAllTabs();
    _xmlNode* node = ContainerNode();
    _xmlNode* defaults = DefaultLayout(node);
    // Tab 0 is made even without a default layout, so the numbering of the named tabs does not
    // shift; its tip is then empty.
    InsertTab(0, Cy_XString("default"), defaults ? CaptionWithSize(defaults) : Cy_XString());

    int i = 1;
    for (_xmlNode* layout : LayoutElements(node)) {
        const bool named = IsNamed(layout);
        if (!named && layout != defaults)
            continue;  // a second unnamed layout has no tab
        // i is the index this layout's tab is about to get, since the insertion follows below.
        if (named && i == remembered) {
            (void)ApplySubLayout(layout);
        } else if (remembered < 0 && DisplayName(layout) == shown) {
            remembered = named ? i : 0;
            (void)ApplySubLayout(layout);
        }
        if (named) {
            InsertTab(i, Cy_XString(Attr(layout, "name")), CaptionWithSize(layout));
            if (keep == 0)
                Port().InsertLayoutItem(m_pItem, layout);
            ++i;
        }
    }
    // Falls back to the default when nothing matched, when tab 0 was remembered, or when the index
    // no longer names a layout. With one named layout i ends at 2, so a remembered "+" at index 2
    // is out of range and becomes 0.
    if (remembered < 1 || remembered > i - 1) {
        remembered = 0;
        if (defaults)
            (void)ApplySubLayout(defaults);
    }
    (void)Bar().SetCurSel(remembered);
    // Added before the captions are updated, because UpdateSubLayoutTabCaptions takes the last tab
    // for "+" and would otherwise skip a selected last layout.
    InsertTab(i, Cy_XString("+"), Cy_XString("Add Layout"));
    (void)m_canvas.PlaceSubEditBar();
    m_nPrevTab = remembered;
    UpdateSubLayoutTabCaptions();
}

// Tab i stands for the i-th named layout, whatever unnamed ones lie
// between, so that its caption is always its own layout's.
Cy_XString SubLayoutTabs::GetSubLayoutTabCaption(int index, int withSize)
{
    _xmlNode* node = ContainerNode();
    if (!node || index < 0)
        return Cy_XString();
    _xmlNode* layout = nullptr;
    if (index == 0) {
        layout = DefaultLayout(node);
    } else {
        int named = 0;
        // The count rises only for named layouts because && stops at an unnamed one. For the
        // elements A, unnamed, B, index 2 gives B; the index of "+" runs past the end and yields
        // an empty caption.
        for (_xmlNode* each : LayoutElements(node))
            if (IsNamed(each) && ++named == index) {
                layout = each;
                break;
            }
    }
    if (!layout)
        return Cy_XString();
    return withSize ? CaptionWithSize(layout) : DisplayName(layout);
}

// Only the selected tab shows its size; the tab left goes back from "Main [800x600]" to "Main".
// The range test on m_nPrevTab covers an index that outlived a change in the number of tabs.
void SubLayoutTabs::UpdateSubLayoutTabCaptions()
{
    const int selected = Bar().GetCurSel();
    const int last = LastTab();
    if (selected < 0 || selected == last)
        return;
    if (m_nPrevTab != selected && m_nPrevTab >= 0 && m_nPrevTab != last && m_nPrevTab < Bar().GetItemCount())
        SetTabText(m_nPrevTab, GetSubLayoutTabCaption(m_nPrevTab, 0));
    SetTabText(selected, GetSubLayoutTabCaption(selected, 1));
}

LRESULT SubLayoutTabs::OnPlaceSubLayoutTabs()
{
    (void)m_canvas.PlaceSubEditBar();
    return 0;
}

void SubLayoutTabs::Settle()
{
    (void)m_canvas.PlaceSubEditBar();
    UpdateSubLayoutTabCaptions();
    Port().RefreshRulers();
    // Last on purpose: the caption update above still needs the tab that was left in order to take
    // the size off it.
    m_nPrevTab = Bar().GetCurSel();
}

LRESULT SubLayoutTabs::OnSubLayoutTabChanged()
{
    if (m_canvas.IsReadOnly() || !m_pItem)
        return 0;
    (void)m_canvas.EndPendingEdits(1);
    // The bar has already moved to "+" here, while m_nPrevTab still holds the tab that was left,
    // so a cancelled dialog can go back to it.
    if (Bar().GetCurSel() == LastTab()) {
        if (!OnAddSubLayout())
            (void)Bar().SetCurSel(m_nPrevTab);
        Port().ReduceSelectionTo(ContainerObject());
        return 0;
    }
    // The name comes from the layout behind the tab, not from the tab's text, which may carry the
    // size. Comparing display names lets "default" match the unnamed layout.
    const Cy_XString name = GetCurrentSubLayoutName();
    for (_xmlNode* layout : LayoutElements(ContainerNode()))
        if (DisplayName(layout) == name) {
            if (IsNamed(layout))
                Port().ReduceSelectionTo(ContainerObject());
            (void)ApplySubLayout(layout);
            break;
        }
    Settle();
    return 0;
}

// An empty name selects the default layout and tab 0. For a named one, the running count includes
// the match and so is its tab index: with A and B, "B" gives 2. An unknown name changes nothing.
void SubLayoutTabs::SelectSubLayoutByName(const Cy_XString& name)
{
    int counted = 0;
    for (_xmlNode* layout : LayoutElements(ContainerNode())) {
        if (IsNamed(layout))
            ++counted;
        if (std::strcmp(Attr(layout, "name"), name.GetString()) != 0)
            continue;
        (void)ApplySubLayout(layout);
        (void)Bar().SetCurSel(name.IsEmpty() ? 0 : counted);
        Settle();
        return;
    }
}

Cy_XString SubLayoutTabs::GetCurrentSubLayoutName() { return GetSubLayoutTabCaption(Bar().GetCurSel(), 0); }

// Switches the inner form to the layout and then resizes the container. For a tab page the size is
// set on the parent tab control instead. Returns 0 without switching if the form, manager,
// container, inner form or layout is missing.
int SubLayoutTabs::ApplySubLayout(_xmlNode* layout)
{
    CQDPIDFormBase* form = m_canvas.GetDesignForm();
    Cy_PlatformGlobal* global = m_canvas.GetCanvasSites().engine.PlatformGlobal(Cy_XString());
    Cy_LayoutManager* manager = global ? global->GetLayoutManager() : nullptr;
    Cy_Object* container = ContainerObject();
    if (!form || !manager || !container || !layout)
        return 0;
    Cy_Object* sized = form->IsTabPage(container) && container->GetParentObject() ? container->GetParentObject()
                                                                                   : container;
    // Read before the layout change and written back after it, so that the switch does not alter
    // this property.
    Cy_Variant step;
    (void)sized->GetProperty(Cy_XString("positionstep"), step);
    Cy_FormBase* inner = Cy_SubEditLayout::InnerFormOf(container);
    if (!inner)
        return 0;
    _xmlNode* node = ContainerNode();
    Cy_XmlNode initValue(node ? Cy_XmlNode(node).GetChild("InitValue", 0) : nullptr);
    Cy_XmlNode target(layout);
    // The default layout is passed as the base in both branches; a named layout goes in as the
    // fourth argument on top of it, where the default passes an empty node.
    if (!IsNamed(layout)) {
        Port().SetCurrentLayout(layout, true);
        Port().EnableInvisibleList(true);
        Cy_XmlNode none(nullptr);
        manager->ChangeLayout(inner, initValue, target, none);
    } else {
        Port().SetCurrentLayout(layout, false);
        Port().EnableInvisibleList(false);
        Cy_XmlNode defaults(DefaultLayout(node));
        manager->ChangeLayout(inner, initValue, defaults, target);
    }
    (void)sized->SetProperty(Cy_XString("positionstep"), step);
    // With the offset of 10 from the example of a 390 wide page, a layout width of 390 sets the
    // tab control to 400. A layout without a width or height leaves that side as it is.
    const bool page = sized != container;
    if (*Attr(layout, "width"))
        (void)sized->SetProperty(Cy_XString("width"),
                                 Cy_Variant(std::atoi(Attr(layout, "width")) + (page ? int(m_nOffsetX) : 0)));
    if (*Attr(layout, "height"))
        (void)sized->SetProperty(Cy_XString("height"),
                                 Cy_Variant(std::atoi(Attr(layout, "height")) + (page ? int(m_nOffsetY) : 0)));
    Cy_Object* shown = form->IsFocusFormLayout() && form->GetSelectedCompCount() > 0 ? form->GetSelectedComp(0)
                                                                                      : nullptr;
    Port().ShowProperties(shown);
    form->ResetTracker();
    return 1;
}

// A click on a layout tab selects that layout before the menu opens, so the menu commands act on
// it. A click beside the tabs opens the menu for the current one, and a click on "+" does nothing.
void SubLayoutTabs::OnSubLayoutTabRightClick(POINT client)
{
    TCHITTESTINFO hit{};
    hit.pt = client;
    const int tab = Bar().HitTest(&hit);
    if (tab >= 0 && tab == LastTab())
        return;
    if (tab >= 0) {
        // Noted before the selection moves, so that Settle can take the size off the tab being
        // left.
        m_nPrevTab = Bar().GetCurSel();
        (void)Bar().SetCurSel(tab);
        // The tab's own layout: its text may carry the size.
        const Cy_XString name = GetSubLayoutTabCaption(tab, 0);
        // The unnamed layout has no name to match, so tab 0 is passed on as an empty name instead
        // of its label.
        SelectSubLayoutByName(name == Cy_XString("default") && tab == 0 ? Cy_XString() : name);
    }
    const bool readOnly = m_canvas.IsReadOnly() != 0;
    const std::vector<std::pair<UINT, bool>> entries = {
        {SUBLAYOUT_CMD_ADD, !readOnly},       {SUBLAYOUT_CMD_DELETE, tab != 0 && !readOnly}, {0, true},
        {SUBLAYOUT_CMD_LIST, true},           {0, true},
        {SUBLAYOUT_CMD_APPLYSIZE, true},      {SUBLAYOUT_CMD_ENDEDIT, true},
        {SUBLAYOUT_CMD_CANCELEDIT, true},
    };
    POINT screen = client;
    (void)::ClientToScreen(Bar().GetSafeHwnd(), &screen);
    Port().ShowTabMenu(entries, screen);
}

int SubLayoutTabs::OnAddSubLayout()
{
    CQDPIDFormBase* form = m_canvas.GetDesignForm();
    Cy_SubEditLayout* sub = form ? form->GetSubEditLayoutPtr() : nullptr;
    Cy_Object* target = sub ? sub->GetSubEditObject() : nullptr;
    CTiObject* item = target ? Port().ItemOf(m_canvas, target) : nullptr;
    _xmlNode* node = item ? item->GetNode() : nullptr;
    if (!node)
        return 0;
    // The element is put into the tree first and handed to the dialog; a cancel takes it out
    // again. Still unnamed, it does not get in the way of the suggested name.
    _xmlNode* layout = AppendLayout(node);
    if (!layout)
        return 0;
    const Cy_Rect area = form->GetRectRoot(target, CYGETRECT_FORM, CYGETSTEPRECT_NONE);
    if (!Port().RunAddDialog(item, layout, MakeUniqueLayoutName(node, Cy_XString("SubLayout")), int(area.Width()),
                             int(area.Height()))) {
        RemoveLayout(layout);
        return 0;
    }
    if (form->IsSubEdit() && Bar().GetSafeHwnd()) {
        Port().InsertLayoutItem(item, layout);
        // Inserting at the index of "+" pushes that tab to the right: with default, A and "+", the
        // new layout becomes tab 2 and "+" tab 3.
        const int at = LastTab();
        InsertTab(at, Cy_XString(Attr(layout, "name")), CaptionWithSize(layout));
        (void)Bar().SetCurSel(at);
        (void)ApplySubLayout(layout);
        Settle();
    }
    // Recorded after the dialog has accepted the layout. No element before and one after marks an
    // addition; OnDeleteSubLayout passes them the other way round.
    if (CTiUndoItem* undo = m_canvas.GetPendingUndo())
        (void)undo->Add(1, __qd_action_design(16), target, 0, nullptr, layout);
    Commit();
    return 1;
}

// Works on the first selected component, not on the container being sub-edited, and copies the
// layout it currently shows. The copy takes its size from the component's present rectangle, not
// from the source layout.
void SubLayoutTabs::OnCopySubLayout()
{
    CQDPIDFormBase* form = m_canvas.GetDesignForm();
    Cy_Object* component = form ? form->GetSelectedComp(0) : nullptr;
    CTiObject* item = component ? Port().ItemOf(m_canvas, component) : nullptr;
    _xmlNode* node = item ? item->GetNode() : nullptr;
    Cy_FormBase* inner = Cy_SubEditLayout::InnerFormOf(component);
    if (!node || !inner)
        return;
    const Cy_Rect rect = Cy_PIDFormBase::GetRect(component);
    const Cy_XString shown = inner->GetCurrentLayoutName();
    Cy_XString name;
    _xmlNode* copy = nullptr;
    if (shown != Cy_XString("default")) {
        _xmlNode* found = FindLayout(node, shown);
        if (!found)
            return;
        Cy_XString base = shown;
        base += "_";
        name = MakeUniqueLayoutName(node, base);
        copy = AppendLayout(node);
        if (!copy)
            return;
        // Copies the old name and size too, so the new name, width and height have to be written
        // after this loop. Each value is a fresh string from libxml2 and is freed in the same
        // pass.
        for (xmlAttr* attribute = found->properties; attribute; attribute = attribute->next) {
            xmlChar* value = xmlNodeListGetString(found->doc, attribute->children, 1);
            (void)xmlSetProp(copy, attribute->name, value);
            xmlFree(value);
        }
        // The children are copied deeply into the new element's document; the originals stay where
        // they are.
        for (_xmlNode* child = found->children; child; child = child->next)
            (void)xmlAddChild(copy, xmlDocCopyNode(child, copy->doc, 1));
    } else {
        // From the default layout only a name, such as default_copy00, and a size are set. Its
        // children are not copied.
        name = MakeUniqueLayoutName(node, Cy_XString("default_copy"));
        copy = AppendLayout(node);
        if (!copy)
            return;
    }
    (void)XmlNode_SetAttrStr(copy, "name", name.GetString());
    (void)XmlNode_SetAttrStr(copy, "width", Decimal(int(rect.Width())).GetString());
    (void)XmlNode_SetAttrStr(copy, "height", Decimal(int(rect.Height())).GetString());
    if (CTiUndoItem* undo = m_canvas.GetPendingUndo())
        (void)undo->Add(1, __qd_action_design(16), component, 0, nullptr, copy);
    Commit();
    Port().InsertLayoutItem(item, copy);
    item->SetCurrentLayout(name.GetString());
    form->OnSizeFormBaseComponent(component);
}

void SubLayoutTabs::OnDeleteSubLayout()
{
    if (!m_pItem || !m_canvas.IsSubEditing())
        return;
    const Cy_XString shown = GetCurrentSubLayoutName();
    // The default layout holds the container's components: it is never
    // deleted, whatever command arrives.
    if (shown.IsEmpty() || shown == Cy_XString("default"))
        return;
    _xmlNode* found = FindLayout(ContainerNode(), shown);
    if (!found)
        return;
    // The undo entry and the removal of the item both take the element itself, so they must run
    // before RemoveLayout frees it.
    if (CTiUndoItem* undo = m_canvas.GetPendingUndo())
        (void)undo->Add(1, __qd_action_design(16), ContainerObject(), 0, found, nullptr);
    Port().DeleteLayoutItem(m_pItem, found);
    RemoveLayout(found);
    (void)Bar().SetCurSel(0);
    // Tab 0 was selected just before, so the rebuild, which keeps the selected index, ends on the
    // default layout.
    BuildSubLayoutTabs(0);
    Commit();
}

// The dialog may have changed the set of layouts, so when it reports a change the tabs and items
// are built anew.
void SubLayoutTabs::OnSubLayoutList()
{
    if (m_pItem && Port().RunTemplateDialog(m_pItem))
        BuildSubLayoutTabs(0);
}

// Writes the container's current size into the layout shown, as one undo group, and rebuilds the
// tabs so that tips, caption and applied size follow. The changes are made even when there is no
// pending undo item to record them.
void SubLayoutTabs::OnFitSubLayoutToComponent()
{
    CQDPIDFormBase* form = m_canvas.GetDesignForm();
    Cy_Object* container = ContainerObject();
    if (!form || !container || !m_canvas.IsSubEditing())
        return;
    const Cy_Rect area = form->GetRectRoot(container, CYGETRECT_FORM, CYGETSTEPRECT_NONE);
    const Cy_XString width = Decimal(int(area.Width()));
    const Cy_XString height = Decimal(int(area.Height()));
    const Cy_XString shown = GetCurrentSubLayoutName();
    _xmlNode* layout = nullptr;
    for (_xmlNode* each : LayoutElements(ContainerNode()))
        if (DisplayName(each) == shown) {
            layout = each;
            break;
        }
    if (!layout)
        return;
    CTiUndoItem* undo = m_canvas.GetPendingUndo();
    if (IsNamed(layout)) {
        // A deep copy of the state before the change, for the undo entry. It is owned here and
        // freed after the entry was added, or unused if there is no undo item.
        _xmlNode* before = xmlCopyNode(layout, 1);
        (void)XmlNode_SetAttrStr(layout, "width", width.GetString());
        (void)XmlNode_SetAttrStr(layout, "height", height.GetString());
        if (undo)
            (void)undo->Add(1, __qd_action_design(11), container, 0, before, layout);
        xmlFreeNode(before);
    } else {
        // Taken as strings before the attributes are overwritten. The default layout is recorded
        // as two property changes on the container, not as an exchange of whole elements.
        const Cy_XString oldWidth(Attr(layout, "width"));
        const Cy_XString oldHeight(Attr(layout, "height"));
        (void)XmlNode_SetAttrStr(layout, "width", width.GetString());
        (void)XmlNode_SetAttrStr(layout, "height", height.GetString());
        if (undo) {
            (void)undo->Add(1, __qd_action_design(12), container, Cy_XString("width"), oldWidth, width, Cy_XString());
            (void)undo->Add(1, __qd_action_design(12), container, Cy_XString("height"), oldHeight, height,
                            Cy_XString());
        }
    }
    Commit();
    BuildSubLayoutTabs(0);
}
