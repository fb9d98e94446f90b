// Cy_Splitter's class object (one for Splitter, HSplitter and VSplitter),
// its keyword table, its script rows, its lifecycle, its properties and
// its items. The drag and the item pass are in Cy_SplitterInput.cpp, the
// formats in Cy_SplitterFormats.cpp, painting and the tracker bar in
// Cy_SplitterPaint.cpp.
#include "lumwidgets/Splitter/Cy_Splitter.h"

#include "lumwidgets/Common/Cy_ItemList.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Splitter/Cy_SplitterFormatChangedEventInfo.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"
#include "lumwidgets/Splitter/Cy_SplitterItems.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <cstring>
#include <strings.h>

// Connects the splitter to script and looks after its list of items. Script calls reach the get_,
// set_ and method_ functions through the row tables; these unpack the variants and pass plain
// values to the typed find, insert, delete and move functions. Those work on one list, m_items,
// which is null until something needs it. A script call that changes the list ends in
// ItemsChanged, which runs MoveChild unless IsInit() holds; OnCreated runs MoveChild itself once
// the base class is done. Changes of the formats or the format id are passed on to the format
// functions, and m_formatId, m_items and m_formats are dropped together in OnDestroy.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Splitter, Cy_Component, 0, 1)

namespace {

// The keywords of "type".
Cy_StyledEnumInfo g_splitterType(2, "horizontal", 0, 0, "vertical", 1, 0);

using cy_widget_style_rows::EventRow;
using cy_widget_style_rows::Row;
// The items row writes its flags out as 0x2020, which is this bit plus 0x20; the type row's 0x2200
// holds the same bit.
constexpr uint32_t kContentsRow = 0x2000;
constexpr uint32_t kHiddenRow = 0x80;
constexpr uint32_t kStyleRow = 0x8;
// The cast makes this negative, so a caller testing result < 0 sees a failure. kOutOfRange below
// is positive and passes such a test; it has to be compared with 0.
constexpr int32_t kWrongArguments = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kOutOfRange = 0x05000003;
constexpr int kCursorSizeWE = 32644;
constexpr int kCursorSizeNS = 32645;

// Fixes what the style rows share (flag, category, no default text), so that a row gives just its
// accessors, name, editor and help. The accessors are template arguments, bound at compile time.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO StyleRow(const char* name, const char* editor, const char* help)
{
    return Row<Getter, Setter>(name, kStyleRow, 100, editor, "", cy_widget_style_rows::kCategoryStyle, help, 0);
}

// Reads an argument that may be left out: past the end of the list it answers an empty text, never
// an error. There is no lower check, so index must not be negative.
Cy_XString TextOf(const Cy_Variant* args, int argc, int index)
{
    return index < argc ? args[index].Deref().ToString() : Cy_XString();
}

// Tells an id from an index by the variant's type, not by its content: the text "2" is looked up
// as an id, the number 2 is taken as a position.
bool IsText(const Cy_Variant& value)
{
    return value.Deref().GetTag() == CY_VT_STRING;
}

}  // namespace

// The specialization has to stand before the map macros further down, since they name its arrays.
template <>
struct Cy_ScriptTable<Cy_Splitter> {
    // Besides the splitter's own properties and events, the rows list inherited ones again with
    // Cy_Component accessors, giving them this class's flags and help text.
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        Row<&Cy_Splitter::get_items, &Cy_Splitter::set_items>("items", 0x2020, 108, "SplitterItems", "", 2,
                                                              "Items Contents Property", 0),
        Row<&Cy_Splitter::get_formats, &Cy_Splitter::set_formats>("formats", kContentsRow, 1, "", "", 2,
                                                                  "Formats Property", 0),
        Row<&Cy_Splitter::get_formatid, &Cy_Splitter::set_formatid>("formatid", kContentsRow, 1, "", "", 2,
                                                                    "FormatID Property", 0),
        Row<&Cy_Splitter::get_min, &Cy_Splitter::set_min>("min", 0, 0, "", "0", 1, "Min Property", 0),
        Row<&Cy_Splitter::get_max, &Cy_Splitter::set_max>("max", 0, 0, "", "-1", 1, "Max Property", 0),
        Row<&Cy_Splitter::get_preview, &Cy_Splitter::set_preview>("preview", 0, 2, "", "true", 1, "Preview Property",
                                                                  0),
        CyImportedPropRow<&Cy_Splitter::get_type, &Cy_Splitter::set_type>("type", &g_splitterType,
                                                                          {.help = "Type Property",
                                                                           .defaultText = "horizontal",
                                                                           .flags = 0x2200,
                                                                           .category = 1,
                                                                           .typeCode = 21,
                                                                           .editor = "Enum"}),
        StyleRow<&Cy_Component::get_color, &Cy_Component::set_color>("color", "Color", "Color Property"),
        StyleRow<&Cy_Component::get_align, &Cy_Component::set_align>("align", "Align", "Align Property"),
        StyleRow<&Cy_Component::get_font, &Cy_Component::set_font>("font", "Font", "Font Property"),
        StyleRow<&Cy_Component::get_padding, &Cy_Component::set_padding>("padding", "Padding", "Padding Property"),
        StyleRow<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>("focusborder", "LineType",
                                                                                 "FocusBorder Property"),
        CyImportedPropRow<&Cy_Component::get_dropformat, &Cy_Component::set_dropformat>(
            "dropformat", &g_Enum_DropFormatType,
            {.help = "DropFormat Property", .flags = kHiddenRow, .category = 1, .typeCode = 21, .editor = "Enum"}),
        CyImportedPropRow<&Cy_Component::get_bindgestureset, &Cy_Component::set_bindgestureset>(
            "bindgestureset", nullptr, {.help = "bindgestureset Property", .flags = kHiddenRow}),
        EventRow<&Cy_Component::onclick, "onclick">("onclick( obj:Object, e:lumetra.ClickEventInfo )"),
        cy_widget_style_rows::EventRow<&Cy_Component::ondrag, "ondrag">(
            "ondrag( obj:Object, e:lumetra.DragEventInfo )", 1, kHiddenRow),
        cy_widget_style_rows::EventRow<&Cy_Component::ondragenter, "ondragenter">(
            "ondragenter( obj:Object, e:lumetra.DragEventInfo )", 1, kHiddenRow),
        cy_widget_style_rows::EventRow<&Cy_Component::ondragmove, "ondragmove">(
            "ondragmove( obj:Object, e:lumetra.DragEventInfo )", 1, kHiddenRow),
        cy_widget_style_rows::EventRow<&Cy_Component::ondragleave, "ondragleave">(
            "ondragleave( obj:Object, e:lumetra.DragEventInfo )", 1, kHiddenRow),
        cy_widget_style_rows::EventRow<&Cy_Component::ondrop, "ondrop">(
            "ondrop( obj:Object, e:lumetra.DragEventInfo )", 1, kHiddenRow),
        EventRow<&Cy_Splitter::onsplitterbeginmove, "onsplitterbeginmove">(
            "onsplitterbeginmove( obj:Object, e:lumetra.MouseEventInfo )"),
        EventRow<&Cy_Splitter::onsplitterendmove, "onsplitterendmove">(
            "onsplitterendmove( obj:Object, e:lumetra.MouseEventInfo )"),
        EventRow<&Cy_Splitter::cansplittermove, "cansplittermove">(
            "cansplittermove( obj:Object, e:lumetra.MouseEventInfo )"),
        EventRow<&Cy_Splitter::onsplittermoved, "onsplittermoved">(
            "onsplittermoved( obj:Object, e:lumetra.MouseEventInfo )"),
        EventRow<&Cy_Splitter::onformatchanged, "onformatchanged">(
            "onformatchanged( obj:Object, e:lumetra.SplitterFormatChangedEventInfo )"),
    };
    // The handlers check argc themselves and also take forms the help texts leave out, such as
    // addItem with a single item object or insertItem with an index and an item object.
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Splitter::method_addItem>("addItem", "addItem(strId,strComponentid,bStretch,strAnchor)", 3,
                                                  0, 0, 0x0),
        CyMethodRow<&Cy_Splitter::method_deleteItem>("deleteItem",
                                                     "deleteItem(strComponentid)\ndeleteItem(nIndex)", 1, 0, 0, 0x0),
        CyMethodRow<&Cy_Splitter::method_insertItem>(
            "insertItem", "insertItem(nIndex,strId,strComponentid,bStretch,strAnchor)", 4, 0, 0, 0x0),
        CyMethodRow<&Cy_Splitter::method_moveItem>("moveItem", "moveItem(nTarget1,nTarget2,bIndex)", 3, 0, 0, 0x0),
        CyMethodRow<&Cy_Splitter::method_findItem>("findItem", "findItem(strComponentid)", 1, 0, 0, 0x0),
        CyMethodRow<&Cy_Splitter::method_getItemCount>("getItemCount", "getItemCount()", 0, 0, 0, 0x0),
        CyMethodRow<&Cy_Splitter::method_getComponentId>(
            "getComponentId", "getComponentId(nIndex)\ngetComponentId(strComponentid)", 1, 0, 0, 0x0),
        CyMethodRow<&Cy_Splitter::method_getFormatString>("getFormatString", "getFormatString()", 1, 0, 0, 0x0),
        CyMethodRow<&Cy_Splitter::method_getCurFormatString>("getCurFormatString", "getCurFormatString()", 1, 0, 0,
                                                             0x0),
        CyMethodRow<&Cy_Splitter::method_setFormat>("setFormat", "setFormat( strFormatID )", 1, 1, 0, 0x0),
    };
    // Sorted by name in place on first use; the empty row is the normal
    // state.
    static inline _MAP_OBJSTATUS_INFO status[3] = {CY_STATUS_ROWS_MOUSE_DISABLE};
    static inline _MAP_OBJPSEUDO_INFO pseudo[3] = {CY_PSEUDO_ROWS_MOUSE_DISABLE};
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Splitter, Cy_Component, Cy_ScriptTable<Cy_Splitter>::properties,
                         Cy_ScriptTable<Cy_Splitter>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Splitter, Cy_ScriptTable<Cy_Splitter>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Splitter, Cy_ScriptTable<Cy_Splitter>::pseudo)

// --- lifecycle ------------------------------------------------------------------------------

Cy_Splitter::Cy_Splitter() = default;

Cy_Splitter::~Cy_Splitter()
{
    // OnDestroy drops the tracker too. This call covers an object that goes away without
    // OnDestroy, so DropTracker has to bear being called twice.
    DropTracker();
}

int32_t Cy_Splitter::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t result = Cy_Component::OnCreate(parent, node, args, argc);
    // Contents are read only after the base class has succeeded and only if there is a node; a
    // splitter made from script without one starts with no items. The load's own result is
    // discarded, so bad contents do not make creation fail.
    if (result >= 0 && node)
        (void)LoadContents(*node);
    return result;
}

int32_t Cy_Splitter::LoadChildItem(const char* id, Cy_XmlNode& node)
{
    const char* name = node.GetName();
    // The Formats element is answered with 0 here and kept from the base class, which would
    // otherwise get it as a child item. Case does not matter, so "formats" matches too; a node
    // without a name goes to the base class.
    if (name && strcasecmp(name, "Formats") == 0)
        return 0;
    return Cy_Component::LoadChildItem(id, node);
}

int32_t Cy_Splitter::OnCreated()
{
    // The base class finishes first, then the children are placed. ItemsChanged holds back while
    // IsInit() is true, so this is the pass that takes in items added until then. Its result does
    // not alter the answer.
    const int32_t result = Cy_Component::OnCreated();
    (void)MoveChild();
    return result;
}

void Cy_Splitter::OnDestroy()
{
    // The tracker and the event handlers go before the base class tears down, the items and
    // formats after it, so both are still there while Cy_Component::OnDestroy runs.
    DropTracker();
    cy_widget_events::ReleaseEvents(
        {&onsplitterbeginmove, &onsplitterendmove, &cansplittermove, &onsplittermoved, &onformatchanged});
    Cy_Component::OnDestroy();
    m_formatId = "";
    m_items.Release();
    m_formats.Release();
}

// A container canvas in the parent's container at the bar's rectangle;
// only the first two creation flags carry over.
Cy_Canvas* Cy_Splitter::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    // The form is set before the canvas is created, and stays set even if creation fails and null
    // is returned.
    SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    // The mask keeps the two lowest flag bits: 0x7 becomes 0x3, and 0x4 becomes 0. Without a
    // parent canvas the container passed on is null.
    if (CreateCanvas(owner, container, nullptr, GetRect(), 0, GetCanvasCreateFlag() & 0x3) != 0)
        return nullptr;
    return canvas.Get();
}

// The name that styles are matched by follows the current type, so it changes when set_type does.
// A vertical splitter with style use type 2 answers "VSplitterControl", with another use type
// "VSplitter".
Cy_XString Cy_Splitter::GetCSSObjTypeName() const
{
    Cy_XString name(m_type == kVertical ? "VSplitter" : "HSplitter");
    if (GetStyleUseType() == 2)
        name += "Control";
    return name;
}

int Cy_Splitter::GetAccessibleRole(int)
{
    return kRoleSeparator;
}

int Cy_Splitter::GetDefaultCursor()
{
    // The type names the direction of the drag, not the way the bar runs: horizontal gets the
    // west-east cursor, vertical the north-south one.
    return m_type == kVertical ? kCursorSizeNS : kCursorSizeWE;
}

// --- properties -----------------------------------------------------------------------------

int32_t Cy_Splitter::get_items(Cy_Variant& out)
{
    // Script gets the list object itself, not a copy, so it can hold on to the list after the
    // splitter has let go of it. With no list yet the answer is null, and none is made.
    if (m_items)
        out.SetObject(m_items.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_Splitter::set_items(const Cy_Variant& value)
{
    auto* items = dynamic_cast<Cy_SplitterItems*>(value.Deref().ToObject());
    // A value that is not a splitter item list, null included, is ignored: the old list stays and
    // the call still answers 0. ClearItem is the way to drop the list.
    if (!items)
        return 0;
    m_items = items;
    ItemsChanged();
    return 0;
}

int32_t Cy_Splitter::get_formats(Cy_Variant& out)
{
    out = Cy_Variant(GetFormatString());
    return 0;
}

// The old text, the new formats, the format of the current id, then the
// event.
int32_t Cy_Splitter::set_formats(const Cy_Variant& value)
{
    // Holds a reference to the splitter for the whole call, because a handler of the format event
    // may release the last other one.
    const Cy_ObjectPtrT<Cy_Splitter> keep(this);
    // Has to be taken before the new text is loaded, as the event reports both old and new value
    // and the old one cannot be had afterwards.
    const Cy_Variant old(GetFormatString());
    (void)LoadFormatsText(value.Deref().ToString());
    (void)LoadFormatInit();
    (void)FireFormatEvent(Cy_SplitterFormatChangedEventInfo::kFormats, old, value.Deref());
    return 0;
}

int32_t Cy_Splitter::get_formatid(Cy_Variant& out)
{
    // An id whose text pointer is null is answered as an empty text, so script gets a string
    // either way.
    out = Cy_Variant(m_formatId.GetString() ? m_formatId : Cy_XString(""));
    return 0;
}

// Answers 0 whether or not the format changed; script that needs to know calls setFormat, which
// returns the outcome.
int32_t Cy_Splitter::set_formatid(const Cy_Variant& value)
{
    (void)ChangeFormatId(value.Deref().ToString());
    return 0;
}

int32_t Cy_Splitter::get_min(Cy_Variant& out)
{
    out = Cy_Variant(m_min);
    return 0;
}

int32_t Cy_Splitter::set_min(const Cy_Variant& value)
{
    const int32_t min = value.Deref().ToInt32();
    // Zero is the lowest minimum. For -1 the call answers kOutOfRange and m_min keeps its old
    // value. The minimum is not compared with m_max here, so the two can be set in either order.
    if (min < 0)
        return kOutOfRange;
    m_min = min;
    return 0;
}

int32_t Cy_Splitter::get_max(Cy_Variant& out)
{
    out = Cy_Variant(m_max);
    return 0;
}

int32_t Cy_Splitter::set_max(const Cy_Variant& value)
{
    const int32_t max = value.Deref().ToInt32();
    // The limit is one lower than for min, because -1 is the default in the property row and has
    // to be accepted; -2 is refused and leaves m_max as it was.
    if (max < -1)
        return kOutOfRange;
    m_max = max;
    return 0;
}

int32_t Cy_Splitter::get_preview(Cy_Variant& out)
{
    out.SetBoolean(m_preview);
    return 0;
}

int32_t Cy_Splitter::set_preview(const Cy_Variant& value)
{
    // Stores exactly 1 or 0, whatever kind of value script passes.
    m_preview = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_Splitter::get_type(Cy_Variant& out)
{
    out = Cy_Variant(g_splitterType.ConvToName(m_type));
    return 0;
}

int32_t Cy_Splitter::set_type(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    // kHorizontal is the value handed over for text that is no keyword, so an unknown or empty
    // type means horizontal, not an error. A null text pointer is replaced by "" first.
    m_type = g_splitterType.ConvToValue(text.GetString() ? text.GetString() : "", kHorizontal);
    return 0;
}

// --- items ----------------------------------------------------------------------------------

Cy_SplitterItems* Cy_Splitter::Items(bool make)
{
    // InsertItem passes true, so the list comes into being with the first insertion; pass false to
    // look without making one.
    return cy_item_list::Ensure(m_items, make);
}

int Cy_Splitter::Count() const
{
    // Must answer 0 when there is no list: MoveItem has no null check of its own and relies on
    // this count before it uses m_items.
    return cy_item_list::Count(m_items);
}

Cy_SplitterItem* Cy_Splitter::ItemAt(int index) const
{
    // Must answer null for a missing list and for an index out of range, -1 included. DeleteItem
    // and GetComponentId use it as their only check.
    return cy_item_list::ItemAt(m_items, index);
}

int Cy_Splitter::FindItem(const Cy_XString& id) const
{
    return cy_item_list::FindByName(m_items, id);
}

int Cy_Splitter::FindItemByCompId(const Cy_XString& componentId) const
{
    return cy_item_list::FindByCompId(m_items, componentId);
}

Cy_XString Cy_Splitter::GetComponentId(int index) const
{
    const Cy_SplitterItem* item = ItemAt(index);
    return item ? item->GetComponentId() : Cy_XString("");
}

Cy_XString Cy_Splitter::GetComponentId(const Cy_XString& id) const
{
    // An unknown id makes FindItem answer a negative index, for which ItemAt has no item, so the
    // result is an empty text.
    return GetComponentId(FindItem(id));
}

// Builds an item that is not in the list yet and checks nothing for duplicates. The plain pointer
// has no owner, so the caller has to put it into a Cy_ObjectPtrT or a list.
Cy_SplitterItem* Cy_Splitter::NewItem(const Cy_XString& id, const Cy_XString& componentId,
                                      const Cy_XString& bindType, int offset, const Cy_XString& position)
{
    Cy_SplitterItem* item = cy_item_list::Create<Cy_SplitterItem>();
    if (!item)
        return nullptr;
    item->SetItemName(id);
    item->SetComponentId(componentId);
    item->SetBindType(bindType);
    item->SetOffSet(offset);
    item->SetPosition(position);
    return item;
}

int Cy_Splitter::InsertItem(int index, Cy_SplitterItem* item)
{
    // Both ids must be new. With an item "a" for component "left" in the list, adding "b" for
    // "left" is refused with -1, and so is "a" for "right". The check comes before Items(true), so
    // a refused item does not create a list.
    if (!item || FindItem(item->GetItemName()) >= 0 || FindItemByCompId(item->GetComponentId()) >= 0)
        return -1;
    Cy_SplitterItems* items = Items(true);
    return items ? items->Insert(index, item) : -1;
}

int Cy_Splitter::InsertItem(int index, const Cy_XString& id, const Cy_XString& componentId,
                            const Cy_XString& bindType, int offset, const Cy_XString& position)
{
    // The same test as in the overload for item objects, made earlier so that no item is built
    // just to be refused.
    if (FindItem(id) >= 0 || FindItemByCompId(componentId) >= 0)
        return -1;
    // Holds the new item during the insertion and lets go of it on return, so a refused item does
    // not stay behind.
    const Cy_ObjectPtrT<Cy_SplitterItem> item(NewItem(id, componentId, bindType, offset, position));
    return InsertItem(index, item.Get());
}

int Cy_Splitter::AddItem(Cy_SplitterItem* item)
{
    // Passes -1 as the position, meaning no given place. Script cannot pass it through insertItem,
    // which refuses negative indexes.
    return InsertItem(-1, item);
}

int Cy_Splitter::AddItem(const Cy_XString& id, const Cy_XString& componentId, const Cy_XString& bindType,
                         int offset, const Cy_XString& position)
{
    return InsertItem(-1, id, componentId, bindType, offset, position);
}

// Answers 1 for a removed item and -1 for none, not an index. method_deleteItem tests for exactly
// 1.
int Cy_Splitter::DeleteItem(int index)
{
    if (!ItemAt(index))
        return -1;
    m_items->RemoveAt(index);
    return 1;
}

int Cy_Splitter::DeleteItem(const Cy_XString& id)
{
    const int index = FindItem(id);
    return index >= 0 ? DeleteItem(index) : -1;
}

int Cy_Splitter::ClearItem()
{
    // Emptied before it is released, because script may still hold the list from get_items and
    // would otherwise keep seeing the items. Afterwards m_items is null again.
    if (m_items)
        m_items->RemoveAll();
    m_items.Release();
    return 0;
}

int Cy_Splitter::MoveItem(int from, int to)
{
    // Both positions must exist and differ. With three items, 0 to 2 moves and answers 1; 0 to 3
    // and 1 to 1 answer 0 and leave the order alone.
    if (from == to || from < 0 || to < 0 || from >= Count() || to >= Count())
        return 0;
    m_items->Move(from, to);
    return 1;
}

int Cy_Splitter::MoveItem(const Cy_XString& from, const Cy_XString& to)
{
    // An id that is not found becomes a negative index, which the index form refuses with 0.
    return MoveItem(FindItem(from), FindItem(to));
}

// The typed insert, delete and move functions do not call this; the script methods and set_items
// do. Code that uses the typed functions directly has to see to the placing itself, which lets it
// make several changes for one pass.
void Cy_Splitter::ItemsChanged()
{
    if (!IsInit())
        (void)MoveChild();
}

// --- methods --------------------------------------------------------------------------------

namespace {

// The text form's arguments from first on: id, component id, bind type,
// offset, position.
struct ItemArguments {
    Cy_XString id, componentId, bindType, position;
    int offset = 0;

    // For insertItem first is 1, so the id is args[1], the offset args[4] and the position
    // args[5]. Arguments left out become empty texts, a missing offset 0. Members are initialized
    // in the order they are declared, which puts position before offset.
    ItemArguments(const Cy_Variant* args, int argc, int first)
        : id(TextOf(args, argc, first)),
          componentId(TextOf(args, argc, first + 1)),
          bindType(TextOf(args, argc, first + 2)),
          position(TextOf(args, argc, first + 4)),
          offset(first + 3 < argc ? args[first + 3].Deref().ToInt32() : 0)
    {
    }
};

Cy_SplitterItem* ItemObjectOf(const Cy_Variant& value)
{
    // Anything but a splitter item gives null, which InsertItem turns into -1.
    return dynamic_cast<Cy_SplitterItem*>(value.Deref().ToObject());
}

}  // namespace

int32_t Cy_Splitter::method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kWrongArguments;
    int index = -1;
    // One argument has to be an item object; from two on they are read as texts, so a lone id adds
    // nothing and answers -1.
    if (argc == 1) {
        index = AddItem(ItemObjectOf(args[0]));
    } else {
        const ItemArguments given(args, argc, 0);
        index = AddItem(given.id, given.componentId, given.bindType, given.offset, given.position);
    }
    result = Cy_Variant(int32_t(index));
    // A refused item still returns 0 from the call, with -1 as the script result, and the children
    // are not placed again.
    if (index >= 0)
        ItemsChanged();
    return 0;
}

// A negative index means no place in the items: it is refused.
int32_t Cy_Splitter::method_insertItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return kWrongArguments;
    const int at = args[0].Deref().ToInt32();
    int index = -1;
    // A negative position skips both branches and leaves index at -1, so script gets -1 and the
    // list is untouched. Two arguments are a position and an item object, more are the text form.
    if (at >= 0 && argc == 2) {
        index = InsertItem(at, ItemObjectOf(args[1]));
    } else if (at >= 0) {
        const ItemArguments given(args, argc, 1);
        index = InsertItem(at, given.id, given.componentId, given.bindType, given.offset, given.position);
    }
    result = Cy_Variant(int32_t(index));
    if (index >= 0)
        ItemsChanged();
    return 0;
}

int32_t Cy_Splitter::method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kWrongArguments;
    // Text is matched against the item's id through FindItem, not against its component id; any
    // other value is converted to an index.
    const int removed = IsText(args[0]) ? DeleteItem(args[0].Deref().ToString()) : DeleteItem(args[0].Deref().ToInt32());
    result = Cy_Variant(int32_t(removed));
    if (removed == 1)
        ItemsChanged();
    return 0;
}

int32_t Cy_Splitter::method_moveItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return kWrongArguments;
    // Two arguments are always read as indexes, even if they are texts. Moving by id takes a third
    // argument that converts to false.
    const bool byIndex = argc == 2 || args[2].Deref().ToBoolean();
    const int moved = byIndex ? MoveItem(args[0].Deref().ToInt32(), args[1].Deref().ToInt32())
                              : MoveItem(args[0].Deref().ToString(), args[1].Deref().ToString());
    // Script gets false for a move to the same place as well as for one that is out of range, and
    // neither places the children again.
    result.SetBoolean(moved);
    if (moved)
        ItemsChanged();
    return 0;
}

int32_t Cy_Splitter::method_findItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kWrongArguments;
    // Searches by item id and answers the index, negative if there is none.
    result = Cy_Variant(int32_t(FindItem(args[0].Deref().ToString())));
    return 0;
}

int32_t Cy_Splitter::method_getItemCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(int32_t(Count()));
    return 0;
}

int32_t Cy_Splitter::method_getComponentId(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kWrongArguments;
    // Chooses as deleteItem does: text is an item id, anything else an index. No match answers an
    // empty text.
    result = Cy_Variant(IsText(args[0]) ? GetComponentId(args[0].Deref().ToString())
                                        : GetComponentId(args[0].Deref().ToInt32()));
    return 0;
}

int32_t Cy_Splitter::method_getFormatString(const Cy_Variant*, int, Cy_Variant& result)
{
    // The same text that the formats property answers; arguments are ignored.
    result = Cy_Variant(GetFormatString());
    return 0;
}

int32_t Cy_Splitter::method_getCurFormatString(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(SaveFormatCurrent());
    return 0;
}

int32_t Cy_Splitter::method_setFormat(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kWrongArguments;
    // Goes through ChangeFormatId as the formatid property does, but hands its outcome to script
    // as true or false.
    result.SetBoolean(ChangeFormatId(args[0].Deref().ToString()));
    return 0;
}
