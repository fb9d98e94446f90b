// Cy_Panel's class object, its script rows, its item list and the
// arrangement of the components its items name.
#include "lumwidgets/Container/Cy_Panel.h"

#include "lumwidgets/Common/Cy_ItemList.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Container/Cy_PanelItem.h"
#include "lumwidgets/Container/Cy_PanelItems.h"
#include "lumwidgets/Display/Cy_DisplayInput.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <algorithm>
#include <utility>
#include <vector>

CY_IMPLEMENT_WIDGET_CLASS(Cy_Panel, Cy_Component, 0, 1)

namespace {

Cy_StyledEnumInfo g_Enum_PanelLayout(3, "absolute", 0, 0, "vertical", 1, 0, "horizontal", 2, 0);

using cy_widget_style_rows::Row;
constexpr int32_t kGroupState = 1;
constexpr int32_t kGroupText = 2;
constexpr uint32_t kContentsRow = 0x2000;
constexpr int32_t kWrongArguments = static_cast<int32_t>(0x8500012bu);
// The horizontal and vertical codes of an alignment.
constexpr int kLeft = 0, kCenter = 4, kRight = 8;
constexpr int kTop = 0, kBottom = 2;

Cy_XString TextOf(const Cy_Variant* args, int argc, int index)
{
    return index < argc ? args[index].Deref().ToString() : Cy_XString();
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Panel> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        cy_widget_rows::kTextRow,
        Row<&Cy_Panel::get_items, &Cy_Panel::set_items>("items", kContentsRow, 108, "PanelItems", "", kGroupText,
                                                         "Items Contents Property", 0),
        CyImportedPropRow<&Cy_Panel::get_layout, &Cy_Panel::set_layout>(
            "layout", &g_Enum_PanelLayout, CyKeywordLook("Layout Property", "vertical")),
        Row<&Cy_Panel::get_componentalign, &Cy_Panel::set_componentalign>(
            "componentalign", kContentsRow, 100, "Align", "center top", kGroupState, "ComponentAlign Property", 0),
        Row<&Cy_Panel::get_wrap, &Cy_Panel::set_wrap>("wrap", kContentsRow, 2, "", "false", kGroupState,
                                                       "Wrap Property", 0),
        Row<&Cy_Panel::get_hidecomponent, &Cy_Panel::set_hidecomponent>(
            "hidecomponent", kContentsRow, 2, "", "false", kGroupState, "Hidecomponent Property", 0),
        cy_widget_rows::kDropFormatRow,
        cy_widget_rows::kBindGestureSetRow,
        cy_widget_style_rows::EventRow<&Cy_Component::onclick, "onclick">(
            "onclick( obj:Object, e:lumetra.ClickEventInfo )"),
    };
    static _MAP_OBJSTATUS_INFO status[3];
    static _MAP_OBJPSEUDO_INFO pseudo[3];
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Panel::method_addItem>("addItem", "addItem(strId,strComponentid,bStretch,strAnchor)", 3, 0,
                                               0, 0x0),
        CyMethodRow<&Cy_Panel::method_deleteItem>("deleteItem", "deleteItem(strComponentid)\ndeleteItem(nIndex)", 1,
                                                  0, 0, 0x0),
        CyMethodRow<&Cy_Panel::method_insertItem>(
            "insertItem", "insertItem(nIndex,strId,strComponentid,bStretch,strAnchor)", 4, 0, 0, 0x0),
        CyMethodRow<&Cy_Panel::method_moveItem>("moveItem", "moveItem(nTarget1,nTarget2,bIndex)", 3, 0, 0, 0x0),
        CyMethodRow<&Cy_Panel::method_findItem>("findItem", "findItem(strComponentid)", 1, 0, 0, 0x0),
        CyMethodRow<&Cy_Panel::method_getItemCount>("getItemCount", "getItemCount()", 0, 0, 0, 0x0),
        CyMethodRow<&Cy_Panel::method_getComponentId>(
            "getComponentId", "getComponentId(nIndex)\ngetComponentId(strComponentid)", 1, 0, 0, 0x0),
        CyMethodRow<&Cy_Panel::method_getStretch>("getStretch", "getStretch(nIndex)\ngetStretch(strComponentid)", 1,
                                                  0, 0, 0x0),
        CyMethodRow<&Cy_Panel::method_getAnchor>("getAnchor", "getAnchor(nIndex)\ngetAnchor(strComponentid)", 1, 0,
                                                 0, 0x0),
    };
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Panel>::status[3] = {CY_STATUS_ROWS_MOUSE_DISABLE};
_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Panel>::pseudo[3] = {CY_PSEUDO_ROWS_MOUSE_DISABLE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Panel, Cy_Component, Cy_ScriptTable<Cy_Panel>::properties,
                         Cy_ScriptTable<Cy_Panel>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Panel, Cy_ScriptTable<Cy_Panel>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Panel, Cy_ScriptTable<Cy_Panel>::pseudo)

// --- lifecycle ------------------------------------------------------------------------------

namespace {

Cy_Boolean* NewBoolean(Cy_Panel* owner)
{
    auto* value = new Cy_Boolean(owner);
    value->Init(0);
    return value;
}

int IsOn(const Cy_Boolean* value)
{
    return value && !value->ChkDefault() && value->GetValue().ToBoolean() == 1 ? 1 : 0;
}

}  // namespace

Cy_Panel::Cy_Panel() : m_wrap(NewBoolean(this)), m_hideComponent(NewBoolean(this))
{
    if (m_componentAlign.InitNewObject(this, new Cy_Align(this)))
        (void)m_componentAlign.SetValue(Cy_Variant(Cy_XString("center top")));
}

Cy_Panel::~Cy_Panel()
{
    DetachOnClickEventFromItem();
    m_componentAlign.Destroy();
}

void Cy_Panel::OnDestroy()
{
    DetachOnClickEventFromItem();
    m_componentAlign.Destroy();
    m_wrap = nullptr;
    m_hideComponent = nullptr;
    Cy_Component::OnDestroy();
}

int32_t Cy_Panel::OnCreated()
{
    const int32_t result = Cy_Component::OnCreated();
    Arranged();
    m_lastContents = GetContentsRect();
    return result;
}

int32_t Cy_Panel::OnCreateCanvas(Cy_Object* made, Cy_Object* parent)
{
    const int32_t result = Cy_Component::OnCreateCanvas(made, parent);
    AttachOnClickEventFromItem();
    return result;
}

int32_t Cy_Panel::OnDestroyCanvas(Cy_Object* destroyed)
{
    DetachOnClickEventFromItem();
    return Cy_Component::OnDestroyCanvas(destroyed);
}

int32_t Cy_Panel::OnRecalcLayout()
{
    if (!IsInit() && GetContentsRect() != m_lastContents)
        Arranged();
    m_lastContents = GetContentsRect();
    return Cy_Component::OnRecalcLayout();
}

void Cy_Panel::OnMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    Cy_Component::OnMove(target, info);
    if (!IsInit() && GetContentsRect() != m_lastContents)
        Arranged();
    m_lastContents = GetContentsRect();
}

// A container canvas in the parent's container at the panel's rectangle;
// only the first two creation flags carry over.
Cy_Canvas* Cy_Panel::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    if (CreateCanvas(owner, container, nullptr, GetRect(), 0, GetCanvasCreateFlag() & 0x3) != 0)
        return nullptr;
    return canvas.Get();
}

// The component's background, then the text inside the padding, aligned
// centre and middle unless "align" says otherwise.
int32_t Cy_Panel::OnDrawClient(Cy_Object* object)
{
    const int32_t drawn = Cy_Component::OnDrawClient(object);
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || text.IsEmpty())
        return drawn;
    Cy_Rect rect;
    (void)GetClientRect(rect, CY_COORD_CLIENT);
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return -1;
    (void)GetClientRectPadding(rect, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"));
    const Cy_Align* alignment = CyStyleValueOf<Cy_Align>(*this, align, "align");
    const Cy_Color* colour = CyStyleValueOf<Cy_Color>(*this, color, "color");
    const Cy_Font* textFont = CyStyleValueOf<Cy_Font>(*this, font, "font");
    if (colour && textFont)
        painter->CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), rect, text,
                            unsigned(alignment ? alignment->GetValue(4, 1) : 5), 0, 0);
    return 0;
}

namespace {

// Only messages for the panel's own canvas move its states.
constexpr unsigned kPanelRules = cy_display_input::kOwnCanvas;

}  // namespace

int Cy_Panel::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_display_input::Press(*this, target, info, kPanelRules);
}

// A release counts for the panel only while it holds the press's capture.
int Cy_Panel::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Panel> keep(this);
    const int held = cy_display_input::HoldsCapture(*this);
    const int result = Cy_Component::OnLButtonUp(target, info);
    if (cy_display_input::ForOwnCanvas(*this, info) && held) {
        if (cy_display_input::HoldsCapture(*this))
            (void)ReleaseCapture();
        SetPush(kReleased);
        (void)OnPushStateChange(info);
    }
    return result;
}

int Cy_Panel::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_display_input::Hover(*this, target, info, true, kPanelRules);
}

int Cy_Panel::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_display_input::Hover(*this, target, info, false, kPanelRules);
}

// A press released over the panel clicks it; a press released where it
// was taken (71) leaves the mouseover look when the point is inside and
// the plain one otherwise; one that had left the panel (72) changes no
// look.
int32_t Cy_Panel::OnPushStateChange(void* info)
{
    const Cy_ObjectPtrT<Cy_Panel> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    if (const int ended = EndedPress(); ended && cy_widget_events::MouseOf(record)) {
        const int inside = cy_display_input::PointInside(*this, record);
        if (ended == kPressed)
            (void)ApplyPseudoClass(inside ? cy_display_input::kPseudoMouseOver : cy_display_input::kPseudoEnabled);
        if (inside)
            (void)cy_widget_events::Fire<Cy_ClickEventInfo>(*this, onclick, record);
    }
    Redraw(1);
    return 0;
}

int32_t Cy_Panel::OnMouseOverStateChange(void* info)
{
    return cy_display_input::HoverChanged(*this, info, kPanelRules);
}

int Cy_Panel::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Panel> keep(this);
    (void)cy_display_input::FireHotKeyClick(*this, info);
    return 1;
}

int Cy_Panel::GetAccessibleRole(int)
{
    return kRoleClient;
}

// --- items ----------------------------------------------------------------------------------

Cy_PanelItems* Cy_Panel::Items(bool make)
{
    return cy_item_list::Ensure(m_items, make);
}

int Cy_Panel::Count() const
{
    return cy_item_list::Count(m_items);
}

Cy_PanelItem* Cy_Panel::ItemAt(int index) const
{
    return cy_item_list::ItemAt(m_items, index);
}

int Cy_Panel::FindItem(const Cy_XString& name) const
{
    return cy_item_list::FindByName(m_items, name);
}

int Cy_Panel::FindItemByCompId(const Cy_XString& componentId) const
{
    return cy_item_list::FindByCompId(m_items, componentId);
}

int Cy_Panel::InsertItem(int index, const Cy_XString& id, const Cy_XString& componentId, int stretch,
                         const Cy_XString& anchor, const Cy_XString& groupId)
{
    if (FindItem(id) >= 0 || FindItemByCompId(componentId) >= 0)
        return -1;
    Cy_ObjectPtrT<Cy_PanelItem> item(cy_item_list::Create<Cy_PanelItem>());
    Cy_PanelItems* items = Items(true);
    if (!item || !items)
        return -1;
    item->SetItemName(id);
    item->SetComponentId(componentId);
    item->SetStretch(stretch);
    (void)item->set_anchor(Cy_Variant(anchor));
    item->SetGroupId(groupId);
    DetachOnClickEventFromItem();
    const int at = items->Insert(index, item.Get());
    AttachOnClickEventFromItem();
    return at;
}

int Cy_Panel::AddItem(const Cy_XString& id, const Cy_XString& componentId, int stretch, const Cy_XString& anchor,
                      const Cy_XString& groupId)
{
    return InsertItem(-1, id, componentId, stretch, anchor, groupId);
}

int Cy_Panel::DeleteItem(int index)
{
    if (!ItemAt(index))
        return -1;
    DetachOnClickEventFromItem();
    // The removed item's component keeps no handler of the panel's.
    m_items->RemoveAt(index);
    AttachOnClickEventFromItem();
    return 1;
}

int Cy_Panel::DeleteItem(const Cy_XString& name)
{
    const int index = FindItem(name);
    return index >= 0 ? DeleteItem(index) : -1;
}

int Cy_Panel::MoveItem(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= Count() || to >= Count())
        return 0;
    m_items->Move(from, to);
    return 1;
}

int Cy_Panel::MoveItem(const Cy_XString& from, const Cy_XString& to)
{
    return MoveItem(FindItem(from), FindItem(to));
}

Cy_Component* Cy_Panel::ComponentOf(const Cy_PanelItem* item) const
{
    Cy_Object* parent = item ? GetParentObject() : nullptr;
    const char* id = item ? item->GetComponentId().GetString() : nullptr;
    Cy_Object* found = parent && id && *id ? parent->GetChildObject(id) : nullptr;
    if (!found || found == this || !found->IsDerivedFrom(Cy_Component::_TypeCode()))
        return nullptr;
    return static_cast<Cy_Component*>(found);
}

// --- arrangement ----------------------------------------------------------------------------

Cy_Align* Cy_Panel::Alignment() const
{
    Cy_Object* held = m_componentAlign.GetObject();
    return held && held->IsInstanceOf(Cy_Align::_TypeCode()) ? static_cast<Cy_Align*>(held) : nullptr;
}

Cy_Rect Cy_Panel::GetContentsRect()
{
    Cy_Rect rect = GetRect();
    (void)GetClientRectBorder(rect, CyStyleValueOf<Cy_Border>(*this, border, "border"));
    (void)GetClientRectPadding(rect, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"));
    return rect;
}

Cy_Rect Cy_Panel::RectOf(Cy_Component* component)
{
    if (component->IsInit() && component->position) {
        // What its own creation resolves from its edges.
        (void)component->ResetPositionByPositionType();
        return component->position->GetRect();
    }
    return component->GetRect();
}

int Cy_Panel::IsInsidePanel(Cy_Component* component)
{
    const Cy_Rect panel = GetRect();
    const Cy_Rect rect = RectOf(component);
    return rect.left >= panel.left && rect.top >= panel.top && rect.right <= panel.right &&
                   rect.bottom <= panel.bottom
               ? 1
               : 0;
}

void Cy_Panel::ApplyHiding(Cy_Component* component)
{
    if (HidesComponents())
        (void)component->SetVisible(IsInsidePanel(component));
}

int Cy_Panel::GetItemsExtent(bool vertical, int first, int end) const
{
    int total = 0;
    for (int i = first; i < end; ++i)
        if (Cy_Component* component = ComponentOf(ItemAt(i))) {
            const Cy_Rect rect = RectOf(component);
            total += vertical ? rect.Height() : rect.Width();
        }
    return total;
}

void Cy_Panel::ArrangeItems(const Cy_Rect& area, int first, int end)
{
    if (end < 0 || end > Count())
        end = Count();
    const Cy_Align* align = Alignment();
    const int h = align ? align->GetHAlign(kCenter) : kCenter;
    const int v = align ? align->GetVAlign(kTop) : kTop;
    const bool vertical = m_layout == kVertical;
    const int free = (vertical ? area.Height() : area.Width()) - GetItemsExtent(vertical, first, end);
    const int half = free / 2;
    int offset = 0;
    for (int i = first; i < end; ++i) {
        const Cy_PanelItem* item = ItemAt(i);
        Cy_Component* component = ComponentOf(item);
        if (!component)
            continue;
        const Cy_Rect now = RectOf(component);
        const int w = now.Width(), ht = now.Height();
        const bool stretch = item->GetStretch() == 1;
        Cy_Rect to;
        if (vertical) {
            to.left = stretch ? area.left
                      : h == kLeft ? area.left
                      : h == kRight ? area.right - w
                                    : area.left + (area.Width() - w) / 2;
            to.right = stretch ? area.right : to.left + w;
            to.top = v == kTop ? area.top + offset : v == kBottom ? area.top + free + offset : area.top + half + offset;
            to.bottom = to.top + ht;
            offset += ht;
        } else {
            to.top = stretch ? area.top
                     : v == kTop ? area.top
                     : v == kBottom ? area.bottom - ht
                                    : area.top + (area.Height() - ht) / 2;
            to.bottom = stretch ? area.bottom : to.top + ht;
            to.left = h == kLeft ? area.left + offset : h == kRight ? area.left + free + offset
                                                                    : area.left + half + offset;
            to.right = to.left + w;
            offset += w;
        }
        if (to != now)
            Place(component, to);
        ApplyHiding(component);
    }
}

// A sibling after the panel in its form finishes its creation after the
// panel arranged it, and creation places it where its position says: its
// position is written too, so that it stays where the panel put it.
void Cy_Panel::Place(Cy_Component* component, const Cy_Rect& to)
{
    if (component->IsInit()) {
        const std::pair<const char*, int32_t> edges[] = {
            {"left", to.left}, {"top", to.top}, {"width", to.Width()}, {"height", to.Height()}};
        for (const auto& [name, value] : edges)
            (void)component->SetProperty(Cy_XString(name), Cy_Variant(value));
    }
    (void)component->MovePosition(to);
}

// Wrapping: the components are split into runs (columns of a vertical
// panel, rows of a horizontal one) that each fit the contents along the
// layout's axis; a component longer than the contents gets a run of its
// own. The runs are placed side by side by the alignment and each is
// arranged as a group.
void Cy_Panel::ArrangeRuns()
{
    const Cy_Rect contents = GetContentsRect();
    const bool vertical = m_layout == kVertical;
    const int room = vertical ? contents.Height() : contents.Width();
    struct Run {
        int end = 0;
        int along = 0;
        int across = 0;
    };
    std::vector<Run> runs;
    for (int i = 0; i < Count(); ++i) {
        Cy_Component* component = ComponentOf(ItemAt(i));
        if (!component)
            continue;
        const Cy_Rect rect = RectOf(component);
        const int along = vertical ? rect.Height() : rect.Width();
        const int across = vertical ? rect.Width() : rect.Height();
        if (runs.empty() || (runs.back().along > 0 && runs.back().along + along > room))
            runs.push_back({});
        Run& run = runs.back();
        run.end = i + 1;
        run.along += along;
        run.across = std::max(run.across, across);
    }
    int total = 0;
    for (const Run& run : runs)
        total += run.across;
    const Cy_Align* align = Alignment();
    const int h = align ? align->GetHAlign(kCenter) : kCenter;
    const int v = align ? align->GetVAlign(kTop) : kTop;
    int before = 0, start = 0;
    for (const Run& run : runs) {
        Cy_Rect area = contents;
        if (vertical) {
            area.left = h == kLeft ? contents.left + before
                        : h == kRight ? contents.right - run.across - before
                                      : contents.left + (contents.Width() - total) / 2 + before;
            area.right = area.left + run.across;
        } else {
            area.top = v == kTop ? contents.top + before
                       : v == kBottom ? contents.bottom - before - run.across
                                      : contents.top + before + (contents.Height() - total) / 2;
            area.bottom = area.top + run.across;
        }
        ArrangeItems(area, start, run.end);
        before += run.across;
        start = run.end;
    }
}

int32_t Cy_Panel::ReArrange()
{
    if (m_layout == kAbsolute || Count() == 0)
        return 0;
    bool stretching = false;
    for (int i = 0; i < Count() && !stretching; ++i)
        stretching = ComponentOf(ItemAt(i)) && ItemAt(i)->GetStretch() == 1;
    if (stretching || !Wraps())
        ArrangeItems(GetContentsRect(), 0, -1);
    else
        ArrangeRuns();
    return 0;
}

int32_t Cy_Panel::ReArrangeByAnchor()
{
    if (m_layout != kAbsolute)
        return 0;
    const Cy_Rect now = GetContentsRect();
    for (int i = 0; i < Count(); ++i) {
        const Cy_PanelItem* item = ItemAt(i);
        Cy_Component* component = ComponentOf(item);
        if (!component || item->GetAnchor() == Cy_PanelItem::kNone)
            continue;
        int dx = 0, dy = 0;
        switch (item->GetAnchor()) {
        case Cy_PanelItem::kLeft: dx = now.left - m_lastContents.left; break;
        case Cy_PanelItem::kRight: dx = now.right - m_lastContents.right; break;
        case Cy_PanelItem::kTop: dy = now.top - m_lastContents.top; break;
        case Cy_PanelItem::kBottom: dy = now.bottom - m_lastContents.bottom; break;
        default: break;
        }
        if (dx != 0 || dy != 0) {
            Cy_Rect rect = RectOf(component);
            rect.Offset(dx, dy);
            Place(component, rect);
        }
        ApplyHiding(component);
    }
    return 0;
}

void Cy_Panel::Arranged()
{
    (void)ReArrange();
    (void)ReArrangeByAnchor();
}

// --- the group choice -----------------------------------------------------------------------

void Cy_Panel::AttachOnClickEventFromItem()
{
    for (int i = 0; i < Count(); ++i) {
        Cy_Component* component = ComponentOf(ItemAt(i));
        if (!component || component->GetSelectCode() != 1)
            continue;
        // Added beside the script's own handlers, never in their place.
        if (Cy_EventObject* click = component->RequestEventObject(&Cy_Component::onclick, "onclick")) {
            click->RemoveHandler(this);
            (void)click->AddHandler(this, CyEventHandler(&Cy_Panel::OnItemClick));
        }
    }
}

void Cy_Panel::DetachOnClickEventFromItem()
{
    for (int i = 0; i < Count(); ++i)
        if (Cy_Component* component = ComponentOf(ItemAt(i)))
            if (Cy_EventObject* click = component->onclick.Get())
                click->RemoveHandler(this);
}

int32_t Cy_Panel::OnItemClick(const Cy_Object* sender, Cy_Object*)
{
    const auto* clicked = dynamic_cast<const Cy_Component*>(sender);
    const int index = clicked ? FindItemByCompId(Cy_XString(clicked->GetName() ? clicked->GetName() : "")) : -1;
    const Cy_PanelItem* item = ItemAt(index);
    if (!item || item->GetGroupId().IsEmpty() || const_cast<Cy_Component*>(clicked)->GetSelectStatus() != 0)
        return 0;
    const Cy_XString group = item->GetGroupId();
    for (int i = 0; i < Count(); ++i) {
        const Cy_PanelItem* other = ItemAt(i);
        Cy_Component* component = ComponentOf(other);
        if (component && cy_item_list::SameText(other->GetGroupId(), group))
            (void)component->SetSelectStatus(component == clicked ? 1 : 0);
    }
    return 0;
}

// --- properties -----------------------------------------------------------------------------

int32_t Cy_Panel::get_items(Cy_Variant& out)
{
    if (m_items)
        out.SetObject(m_items.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_Panel::set_items(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    if (!object)
        return 0;
    if (auto* items = dynamic_cast<Cy_PanelItems*>(object); items && items != m_items.Get()) {
        DetachOnClickEventFromItem();
        m_items = items;
    }
    if (!IsInit()) {
        Arranged();
        AttachOnClickEventFromItem();
    }
    return 0;
}

int32_t Cy_Panel::get_layout(Cy_Variant& out)
{
    out = Cy_Variant(g_Enum_PanelLayout.ConvToName(m_layout));
    return 0;
}

int32_t Cy_Panel::set_layout(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    m_layout = g_Enum_PanelLayout.ConvToValue(text.GetString() ? text.GetString() : "", kVertical);
    if (!IsInit())
        Arranged();
    return 0;
}

int32_t Cy_Panel::get_componentalign(Cy_Variant& out)
{
    out.SetObject(m_componentAlign.GetObject(), 0);
    return 0;
}

int32_t Cy_Panel::set_componentalign(const Cy_Variant& value)
{
    if (m_componentAlign.IsNull())
        (void)m_componentAlign.InitNewObject(this, new Cy_Align(this));
    (void)m_componentAlign.SetValue(Cy_Variant(value.Deref().ToString()));
    if (!IsInit())
        Arranged();
    return 0;
}

int Cy_Panel::Wraps() const
{
    return IsOn(m_wrap.Get());
}

int Cy_Panel::HidesComponents() const
{
    return IsOn(m_hideComponent.Get());
}

int32_t Cy_Panel::get_wrap(Cy_Variant& out)
{
    out.SetObject(m_wrap.Get(), 0);
    return 0;
}

int32_t Cy_Panel::set_wrap(const Cy_Variant& value)
{
    if (!m_wrap)
        m_wrap = NewBoolean(this);
    m_wrap->Init(value.Deref().ToBoolean() == 1 ? 1 : 0);
    if (!IsInit())
        Arranged();
    return 0;
}

int32_t Cy_Panel::get_hidecomponent(Cy_Variant& out)
{
    out.SetObject(m_hideComponent.Get(), 0);
    return 0;
}

int32_t Cy_Panel::set_hidecomponent(const Cy_Variant& value)
{
    if (!m_hideComponent)
        m_hideComponent = NewBoolean(this);
    m_hideComponent->Init(value.Deref().ToBoolean() == 1 ? 1 : 0);
    if (IsInit())
        return 0;
    const int hides = HidesComponents();
    for (int i = 0; i < Count(); ++i)
        if (Cy_Component* component = ComponentOf(ItemAt(i)))
            (void)component->SetVisible(hides ? IsInsidePanel(component) : 1);
    return 0;
}

// --- methods --------------------------------------------------------------------------------

Cy_PanelItem* Cy_Panel::ItemOfArgument(const Cy_Variant& argument) const
{
    const Cy_Variant& given = argument.Deref();
    if (given.GetTag() == CY_VT_STRING)
        return ItemAt(FindItem(given.ToString()));
    return ItemAt(given.ToInt32());
}

int32_t Cy_Panel::method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return kWrongArguments;
    const int stretch = argc > 2 && args[2].Deref().ToBoolean() ? 1 : 0;
    const int index = AddItem(TextOf(args, argc, 0), TextOf(args, argc, 1), stretch, TextOf(args, argc, 3),
                              TextOf(args, argc, 4));
    result = Cy_Variant(int32_t(index));
    if (!IsInit())
        Arranged();
    return 0;
}

int32_t Cy_Panel::method_insertItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 3)
        return kWrongArguments;
    const int stretch = argc > 3 && args[3].Deref().ToBoolean() ? 1 : 0;
    // A negative index means nothing in the list: it is refused.
    const int at = args[0].Deref().ToInt32();
    const int index = at < 0 ? -1
                             : InsertItem(at, TextOf(args, argc, 1), TextOf(args, argc, 2), stretch,
                                          TextOf(args, argc, 4), TextOf(args, argc, 5));
    result = Cy_Variant(int32_t(index));
    if (!IsInit())
        Arranged();
    return 0;
}

int32_t Cy_Panel::method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kWrongArguments;
    const Cy_Variant& given = args[0].Deref();
    const int removed = given.GetTag() == CY_VT_STRING ? DeleteItem(given.ToString()) : DeleteItem(given.ToInt32());
    result = Cy_Variant(int32_t(removed));
    if (!IsInit() && removed != -1)
        (void)ReArrange();
    return 0;
}

int32_t Cy_Panel::method_moveItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return kWrongArguments;
    const bool byIndex = argc == 2 || args[2].Deref().ToBoolean();
    const int moved = byIndex ? MoveItem(args[0].Deref().ToInt32(), args[1].Deref().ToInt32())
                              : MoveItem(args[0].Deref().ToString(), args[1].Deref().ToString());
    result.SetBoolean(moved);
    if (!IsInit() && moved)
        Arranged();
    return 0;
}

int32_t Cy_Panel::method_findItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kWrongArguments;
    result = Cy_Variant(int32_t(FindItem(args[0].Deref().ToString())));
    return 0;
}

int32_t Cy_Panel::method_getItemCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(int32_t(Count()));
    return 0;
}

int32_t Cy_Panel::method_getComponentId(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kWrongArguments;
    const Cy_PanelItem* item = ItemOfArgument(args[0]);
    result = Cy_Variant(item && item->GetComponentId().GetString() ? item->GetComponentId() : Cy_XString(""));
    return 0;
}

int32_t Cy_Panel::method_getStretch(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kWrongArguments;
    const Cy_PanelItem* item = ItemOfArgument(args[0]);
    result.SetBoolean(item && item->GetStretch() ? 1 : 0);
    return 0;
}

int32_t Cy_Panel::method_getAnchor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kWrongArguments;
    const Cy_PanelItem* item = ItemOfArgument(args[0]);
    result = Cy_Variant(item ? Cy_PanelItem::GetAnchorStr(item->GetAnchor()) : Cy_XString(""));
    return 0;
}
