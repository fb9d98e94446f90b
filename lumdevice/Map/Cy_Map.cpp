// Cy_Map's class object (status 1, flags 0, named after the class until
// registration names it), its rows, its state and its placeholder drawing.
#include "lumdevice/Map/Cy_Map.h"

#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/EventInfo/Cy_MapEventInfos.h"
#include "lumdevice/Map/Cy_MapStyleSlot.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumbase/object/Cy_EventObject.h"

#include <iterator>
#include <span>
#include <vector>

// Gives scripts a map component with its properties, events and methods, and draws an outlined
// placeholder with its name where a map would be. The member tables are built once, from the map's
// own rows and from copies of chosen component rows that are hidden or stripped of their
// accessors. A script's load call posts a message to the engine window, and the handler of that
// message fires onload. The alignments live in style slots, while the show flags are plain stored
// numbers. A disabled sub-canvas is created along with the map's canvas, follows the client area
// and is left out of the drawing.
Cy_Map::Cy_MapClassObject::Cy_MapClassObject()
{
    SetClassName("Cy_Map");
    m_classFlags = 0;
    m_status = 1;
}

CY_IMPLEMENT_TYPE(Cy_Map::Cy_MapClassObject, Cy_ClassObject, "Cy_MapClassObject")

const char* Cy_Map::Cy_MapClassObject::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* Cy_Map::Cy_MapClassObject::GetCloneObj()
{
    Cy_MapClassObject* clone = new Cy_MapClassObject;
    if (clone)
        clone->FromObject(this);
    return clone;
}

Cy_Object* Cy_Map::Cy_MapClassObject::CreateInstanceObject() const
{
    // The instance is tied to this class object before the caller sees it.
    Cy_Map* instance = new Cy_Map;
    if (instance)
        instance->SetClassObjectBase(this);
    return instance;
}

const Cy_ObjectMapPtr& Cy_Map::Cy_MapClassObject::GetInstanceObjPropertyMap() const
{
    return Cy_Map::GetPropertyMapList();
}

const Cy_ObjectMapPtr& Cy_Map::Cy_MapClassObject::GetInstanceObjMethodMap() const
{
    return Cy_Map::GetMethodMapList();
}

CY_IMPLEMENT_CLASS_OBJECT_SINGLETON(Cy_Map)
CY_IMPLEMENT_TYPE_WITH(Cy_Map, Cy_Component, Cy_ClassObjectBase::NameOf(Cy_Map::GetClassObject(), "Cy_Map"))

namespace {

using C = Cy_Map;

// Index and name are template arguments, so each event row has a getter function of its own and no
// lookup by name is needed at run time. Rows hand over a const object while EventAt is not const,
// hence the cast.
template <int Index, CyName Name>
int32_t ReadMapEvent(const Cy_Object& self, Cy_Variant& out)
{
    Cy_Map& map = const_cast<Cy_Map&>(static_cast<const Cy_Map&>(self));
    out.SetObject(map.EventAt(Index, Name.text), 0);
    return 0;
}

// Builds an event row at compile time. No setter is given, so the row itself offers only the read
// through ReadMapEvent.
template <int Index, CyName Name>
constexpr _MAP_OBJPROP_INFO MapEvent(const char* signature)
{
    return CyDeviceProp<&Cy_Object::GetThrough<&ReadMapEvent<Index, Name>>>(
        Name.text, CY_DEVICE_TYPE_EVENT, signature, "", nullptr, CY_PROPFLAG_EVENT, 16, CY_DEVICE_CATEGORY_EVENT);
}

constexpr uint32_t kReadOnlyList = 0x60;

// Rows with one accessor have no setter and are flagged read-only; the show flags and the
// alignments can be written.
constexpr _MAP_OBJPROP_INFO kOwnProperties[] = {
    cy_map::StyleRow<&C::get_modealign, &C::set_modealign>("modealign", "Modealign"),
    cy_map::StyleRow<&C::get_zoomalign, &C::set_zoomalign>("zoomalign", "Zoomalign"),
    cy_map::StyleRow<&C::get_navigatoralign, &C::set_navigatoralign>("navigatoralign", "Navigatoralign"),
    cy_map::StyleRow<&C::get_mapscalealign, &C::set_mapscalealign>("mapscalealign", "Mapscalealign"),
    CyDeviceProp<&C::get_centerlocation>("centerlocation", CY_DEVICE_TYPE_OBJECT, "Center Location Property", "0 0",
                                         nullptr, CY_PROPFLAG_READONLY),
    CyDeviceProp<&C::get_viewmode>("viewmode", CY_DEVICE_TYPE_INT, "View Mode Property", "0", &g_Unit_Viemode,
                                   CY_PROPFLAG_READONLY),
    CyDeviceProp<&C::get_zoomlevel>("zoomlevel", CY_DEVICE_TYPE_INT, "Zoom Level Property", "17", &g_Unit_Zoomlevel,
                                    CY_PROPFLAG_READONLY),
    CyDeviceProp<&C::get_showmode, &C::set_showmode>("showmode", CY_DEVICE_TYPE_BOOL, "Show Mode Property", "false"),
    CyDeviceProp<&C::get_showzoom, &C::set_showzoom>("showzoom", CY_DEVICE_TYPE_BOOL, "Show Zoom Property", "false"),
    CyDeviceProp<&C::get_shownavigator, &C::set_shownavigator>("shownavigator", CY_DEVICE_TYPE_BOOL,
                                                              "Show Navigator Property", "false"),
    CyDeviceProp<&C::get_showmapscale, &C::set_showmapscale>("showmapscale", CY_DEVICE_TYPE_BOOL,
                                                            "Show Map Scale Property", "false"),
    // Flagged read-only for the checked write; a write by name appends.
    CyDeviceProp<&C::get_items, &C::set_items>("items", CY_DEVICE_TYPE_OBJECT, "Items Property", "", nullptr,
                                               kReadOnlyList),
};

// The index in each MapEvent row is the event's slot in m_events, the one msg_load looks up to
// fire onload. The onclick row instead reads the event member that the component itself holds.
constexpr _MAP_OBJPROP_INFO kOwnEvents[] = {
    MapEvent<C::kOnRecvSuccess, "onrecvsuccess">("onrecvsuccess(obj:Object, e:lumetra.MapEventInfo)"),
    MapEvent<C::kOnMapDragStart, "onmapdragstart">("onmapdragstart(obj:Object, e:lumetra.MapDragEventInfo)"),
    MapEvent<C::kOnMapDrag, "onmapdrag">("onmapdrag(obj:Object, e:lumetra.MapDragEventInfo)"),
    MapEvent<C::kOnMapDragEnd, "onmapdragend">("onmapdragend(obj:Object, e:lumetra.MapDragEventInfo)"),
    MapEvent<C::kOnLoad, "onload">("onload(obj:Object, e:lumetra.MapEventInfo)"),
    MapEvent<C::kOnOverlayClick, "onoverlayclick">("onoverlayclick(obj:Object, e:lumetra.MapClickEventInfo)"),
    MapEvent<C::kOnCenterChanged, "oncenterchanged">("oncenterchanged(obj:Object, e:lumetra.MapEventInfo)"),
    MapEvent<C::kOnViewModeChanged, "onviewmodechanged">("onviewmodechanged(obj:Object, e:lumetra.MapEventInfo)"),
    MapEvent<C::kOnZoomChanged, "onzoomchanged">("onzoomchanged(obj:Object, e:lumetra.MapEventInfo)"),
    MapEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.MapErrorEventInfo)"),
    // The component fires it; its own table leaves the row to the classes
    // that take clicks.
    CyDeviceProp<CyReadEvent<&Cy_Component::onclick, "onclick">>(
        "onclick", CY_DEVICE_TYPE_EVENT, "onclick(obj:Object, e:lumetra.ClickEventInfo)", "", nullptr,
        CY_PROPFLAG_EVENT, 16, CY_DEVICE_CATEGORY_EVENT),
};

// The component's rows the map lists again. The style values, the hidden
// events and the methods keep the component's own handlers, hidden from
// the design tools; the declared rows keep their description but neither
// read nor write on a map, so a layout's value for them is not taken.
constexpr const char* kHiddenComponentProperties[] = {
    "align",     "background", "blur",           "color",           "cursor",           "font",
    "glow",      "gradation",  "margin",         "hideeffect",      "mouseentereffect", "mouseleaveeffect",
    "moveeffect", "opacity",   "padding",        "shadow",          "showeffect",       "transformation",
    "accessibility",
};
constexpr const char* kDeclaredComponentProperties[] = {
    "bindgestureset", "dropformat", "tooltiptype", "tooltiptext", "transparenthittest", "usebitmapcache", "hotkey",
};
constexpr const char* kComponentEvents[] = {
    "ondrag", "ondragenter", "ondragmove", "ondragleave", "ondrop",
};
constexpr const char* kHiddenComponentEvents[] = {
    "onmove", "onlbuttondown", "onlbuttonup", "onmouseenter", "onmousemove", "onmouseleave", "onsize",
};
constexpr const char* kHiddenComponentMethods[] = {
    "saveToImage", "constructor",     "saveToImageObject", "print",           "redraw",
    "DefaultDraw", "DefaultDrawNC", "DefaultSetRegion",  "DefaultSetNCRegion",
};

// How far a copied row differs from the component's: not at all, with the hidden flag added, or
// hidden and also without getter and setter.
enum class Taken { kAsItIs, kHidden, kDeclared };

// Appends a copy of the component's row for each name, in the order of the names.
void TakeComponentRows(std::vector<_MAP_OBJPROP_INFO>& rows, std::span<const char* const> names, Taken how)
{
    const Cy_ObjectMapPtr& component = Cy_Component::GetPropertyMapList();
    for (const char* name : names) {
        const _MAP_OBJPROP_INFO* found = CyObjMapFindProp(component, name);
        // A name the component does not list is left out without an error, so the table may end up
        // shorter than the name lists.
        if (!found)
            continue;
        // The row is copied before it is changed, because the component's own table must keep its
        // flags and accessors for other classes.
        _MAP_OBJPROP_INFO row = *found;
        if (how != Taken::kAsItIs)
            row.info.flags |= CY_DEVICE_ROW_HIDDEN;
        if (how == Taken::kDeclared) {
            // The call kind is set along with the null pointers, so that it names the accessor
            // form being cleared, whatever form the copied row used.
            row.info.callKind = CY_CALLKIND_VALUE;
            row.info.getter.byValue = nullptr;
            row.info.setter.byValue = nullptr;
        }
        rows.push_back(row);
    }
}

// The component's rows are read when the library loads (or on the first
// request, whichever comes first): they live in the platform library.
std::vector<_MAP_OBJPROP_INFO> BuildPropertyRows()
{
    // The map's own rows come first, then the hidden and the declared properties, then the events.
    std::vector<_MAP_OBJPROP_INFO> rows(std::begin(kOwnProperties), std::end(kOwnProperties));
    TakeComponentRows(rows, kHiddenComponentProperties, Taken::kHidden);
    TakeComponentRows(rows, kDeclaredComponentProperties, Taken::kDeclared);
    rows.insert(rows.end(), std::begin(kOwnEvents), std::end(kOwnEvents));
    TakeComponentRows(rows, kComponentEvents, Taken::kAsItIs);
    TakeComponentRows(rows, kHiddenComponentEvents, Taken::kHidden);
    return rows;
}

std::span<const _MAP_OBJPROP_INFO> PropertyRows()
{
    // A function-local static is built by the first caller, with other threads waiting for it, and
    // then stays in place until the program ends. The returned span depends on that; a span over a
    // local vector would dangle.
    static const std::vector<_MAP_OBJPROP_INFO> rows = BuildPropertyRows();
    return rows;
}

constexpr _MAP_OBJMETHOD_INFO kOwnMethods[] = {
    CyDeviceMethod<&C::method_load>("load", 1, "load([bUseSensor])"),
    CyDeviceMethod<&C::method_addItem>("addItem", 2, "addItem(strItemID, objComponent)"),
    CyDeviceMethod<&C::method_removeItem>("removeItem", 1, "removeItem(strItemID)"),
};

std::vector<_MAP_OBJMETHOD_INFO> BuildMethodRows()
{
    std::vector<_MAP_OBJMETHOD_INFO> rows(std::begin(kOwnMethods), std::end(kOwnMethods));
    const Cy_ObjectMapPtr& component = Cy_Component::GetMethodMapList();
    for (const char* name : kHiddenComponentMethods) {
        // The hidden flag goes on the copy just appended and not on the component's row; a method
        // the component lacks is skipped.
        if (const _MAP_OBJMETHOD_INFO* found = CyObjMapFindMethod(component, name)) {
            rows.push_back(*found);
            rows.back().info.accessFlags |= CY_DEVICE_ROW_HIDDEN;
        }
    }
    return rows;
}

std::span<const _MAP_OBJMETHOD_INFO> MethodRows()
{
    static const std::vector<_MAP_OBJMETHOD_INFO> rows = BuildMethodRows();
    return rows;
}

// Builds both tables while the library loads. The map's own property rows make the first test
// true, so the && always goes on to the method table; with an empty first table the second would
// wait for its first request.
[[maybe_unused]] const bool g_rowsTaken = !PropertyRows().empty() && !MethodRows().empty();

// Message kMsgLoad ends in the onload event. Messages 4001 to 4003 have handlers too, which answer
// 0 and do nothing else.
constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_load>(C::kMsgLoad, "onload"),
    CyDeviceMessage<&C::msg_ignored>(4001, ""),
    CyDeviceMessage<&C::msg_ignored>(4002, ""),
    CyDeviceMessage<&C::msg_ignored>(4003, ""),
};

// The upper bound is tested first. With both bounds at 2, an argc of 3 is too many, 1 is too few
// and 2 gives 0.
int32_t CheckArgs(int argc, int minArgs, int maxArgs)
{
    if (argc > maxArgs)
        return CY_DEVICE_TOO_MANY_ARGS;
    if (argc < minArgs)
        return CY_DEVICE_TOO_FEW_ARGS;
    return 0;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Map, Cy_Component, PropertyRows(), MethodRows())
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_Map, kMessages)

// --- construction and lifecycle ------------------------------------------------------------

Cy_Map::Cy_Map() : m_centerLocation(new Cy_Location1), m_items(new Cy_VariantArrayObject)
{
    // The allocation is tested before use, and the location is set up with no object passed to it.
    if (m_centerLocation)
        m_centerLocation->Init(nullptr);
}

Cy_Map::~Cy_Map() = default;

void Cy_Map::OnDestroy()
{
    m_events.ReleaseAll();
    // Moving the pointer into a local takes the object out of the member before it is torn down.
    // The local reference keeps it alive through both calls and is dropped at the end of the
    // block.
    if (Cy_ObjectPtrT<Cy_Location1> center = std::move(m_centerLocation)) {
        center->Destroy();
        center->SetParentObject(nullptr);
    }
    if (Cy_ObjectPtrT<Cy_VariantArrayObject> items = std::move(m_items)) {
        items->Destroy();
        items->SetParentObject(nullptr);
    }
    m_modeAlign.SetNull();
    m_zoomAlign.SetNull();
    m_navigatorAlign.SetNull();
    m_mapScaleAlign.SetNull();
    // The base class goes last, once the map's own events, objects and style slots have been
    // released.
    Cy_Component::OnDestroy();
}

Cy_EventObject* Cy_Map::EventAt(int index, const char* name)
{
    return m_events.At(index, name);
}

// --- alignments ----------------------------------------------------------------------------

int32_t Cy_Map::ReadAlign(Cy_StyleProperty& slot, Cy_Variant& out) const
{
    // The style helper takes a changeable owner even for a read, hence the cast. The lambda is the
    // factory it can call to get a new Cy_Align made for this map.
    Cy_Map& self = const_cast<Cy_Map&>(*this);
    return cy_map::ReadStyleSlot(self, slot, out, [&self] { return new Cy_Align(&self); });
}

int32_t Cy_Map::WriteAlign(Cy_StyleProperty& slot, const Cy_Variant& value)
{
    // Uses the same slot and the same kind of factory as ReadAlign, so a read and a write both
    // work on a Cy_Align.
    return cy_map::WriteStyleSlot(*this, slot, value, [this] { return new Cy_Align(this); });
}

// The four alignment pairs differ only in the slot they pass on; a change to how alignments work
// belongs in ReadAlign or WriteAlign.
int32_t Cy_Map::get_modealign(Cy_Variant& out) const { return ReadAlign(m_modeAlign, out); }
int32_t Cy_Map::set_modealign(const Cy_Variant& value) { return WriteAlign(m_modeAlign, value); }
int32_t Cy_Map::get_zoomalign(Cy_Variant& out) const { return ReadAlign(m_zoomAlign, out); }
int32_t Cy_Map::set_zoomalign(const Cy_Variant& value) { return WriteAlign(m_zoomAlign, value); }
int32_t Cy_Map::get_navigatoralign(Cy_Variant& out) const { return ReadAlign(m_navigatorAlign, out); }
int32_t Cy_Map::set_navigatoralign(const Cy_Variant& value) { return WriteAlign(m_navigatorAlign, value); }
int32_t Cy_Map::get_mapscalealign(Cy_Variant& out) const { return ReadAlign(m_mapScaleAlign, out); }
int32_t Cy_Map::set_mapscalealign(const Cy_Variant& value) { return WriteAlign(m_mapScaleAlign, value); }

// --- plain values --------------------------------------------------------------------------

int32_t Cy_Map::get_centerlocation(Cy_Variant& out) const
{
    out.SetObject(m_centerLocation.Get(), 0);
    return 0;
}

int32_t Cy_Map::get_viewmode(Cy_Variant& out) const
{
    out.Set(m_viewMode);
    return 0;
}

int32_t Cy_Map::get_zoomlevel(Cy_Variant& out) const
{
    out.Set(m_zoomLevel);
    return 0;
}

// Writes the getter and setter of one show flag. The setter turns any script value into 1 or 0 and
// only stores it, so it asks for no redraw. The name is pasted into both method names and must
// match the one in kOwnProperties.
#define CY_MAP_SHOW_FLAG(name, member)                          \
    int32_t Cy_Map::get_##name(Cy_Variant& out) const           \
    {                                                           \
        out.SetBoolean(member);                                 \
        return 0;                                               \
    }                                                           \
    int32_t Cy_Map::set_##name(const Cy_Variant& value)         \
    {                                                           \
        member = value.Deref().ToBoolean() ? 1 : 0;             \
        return 0;                                               \
    }

CY_MAP_SHOW_FLAG(showmode, m_showMode)
CY_MAP_SHOW_FLAG(showzoom, m_showZoom)
CY_MAP_SHOW_FLAG(shownavigator, m_showNavigator)
CY_MAP_SHOW_FLAG(showmapscale, m_showMapScale)
#undef CY_MAP_SHOW_FLAG

// --- items ---------------------------------------------------------------------------------

int32_t Cy_Map::get_items(Cy_Variant& out) const
{
    out.SetObject(m_items.Get(), 0);
    return 0;
}

// Only markers and polylines join the list; the list has no way out.
int32_t Cy_Map::set_items(const Cy_Variant& value)
{
    // OnDestroy moves the list out of the member, so a write that finds none makes a new one; the
    // test below covers a failed allocation.
    if (!m_items)
        m_items = new Cy_VariantArrayObject;
    Cy_Object* item = value.Deref().ToObject();
    // A value that holds no object is accepted and changes nothing, so assigning null does not
    // empty the list.
    if (!item || !m_items)
        return 0;
    // The class is checked by its exact type name. An object that reports any other name gets
    // kForeignItem, even if its class derives from one of the two.
    const Cy_XString typeName(item->GetTypeName());
    if (typeName != Cy_XString("MapMarker") && typeName != Cy_XString("MapPolyline"))
        return kForeignItem;
    // The name alone is not enough: the object must also count as an instance of that type,
    // otherwise the write returns 0 and adds nothing.
    if (item->IsInstanceOf(typeName.GetString())) {
        // A write appends and does not replace: assigning marker A and then marker B leaves both
        // in the list, in that order.
        Cy_Variant entry;
        entry.SetObject(item, 0);
        (void)m_items->Add(entry);
    }
    return 0;
}

// --- methods and the load completion --------------------------------------------------------

int32_t Cy_Map::method_load(const Cy_Variant*, int argc, Cy_Variant&)
{
    if (argc > 1)
        return CY_DEVICE_TOO_MANY_ARGS;
    // On a mobile device the call ends here, so no load message is posted.
    if (Cy_SystemUtil::IsMobileDevice())
        return 0;
    // The window is reached through the platform object and its host, and each step may give null.
    // The completion is posted and not called directly, so that onload runs as a message of its
    // own and not inside the script's load call.
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    Cy_AppWindowHost* host = global ? Cy_AppWindowHostOf(global) : nullptr;
    Cy_Window* window = host ? host->GetEngineWindow() : nullptr;
    (void)Cy_DeviceObject::PostToWindow(window, this, kMsgLoad, {});
    return 0;
}

int32_t Cy_Map::method_addItem(const Cy_Variant*, int argc, Cy_Variant&)
{
    return CheckArgs(argc, 2, 2);
}

int32_t Cy_Map::method_removeItem(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_Map::msg_load(const Cy_Variant*, int, Cy_Variant&)
{
    // Mobile mode is tested here as well as in method_load, because the message can also arrive
    // without that call. With events switched off nothing is fired.
    if (Cy_SystemUtil::IsMobileDevice() || !enableEvent)
        return 0;
    // The counted pointer keeps the event object alive while it fires, even if a handler releases
    // the map's events.
    Cy_ObjectPtrT<Cy_EventObject> event = m_events.Peek(kOnLoad);
    // Without a handler the event info is not even created.
    if (!event || event->GetHandlerCount() <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_MapEventInfo> info = new Cy_MapEventInfo;
    if (info)
        (void)event->FireEvent(this, info.Get(), 0);
    return 0;
}

int32_t Cy_Map::msg_ignored(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

// --- canvas and drawing -------------------------------------------------------------------------------

// The map's own canvas under the parent's container; it takes the focus
// a click gives it, as a map that is dragged would.
Cy_Canvas* Cy_Map::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    SetBaseFormObject(form);
    // The canvas goes under the parent's container canvas; with no parent canvas the container
    // stays null.
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    // The focus flag is added to the component's own creation flags and replaces none of them.
    const int flags = GetCanvasCreateFlag() | int(CY_CANVAS_FOCUSACCEPT);
    // Any result but 0 means no canvas was made, and the caller gets null. On success the canvas
    // is in the component's member, and the caller gets a plain pointer to it.
    if (CreateCanvas(owner, container, nullptr, GetRect(), 0, flags) != 0)
        return nullptr;
    return canvas.Get();
}

// Told while the map's canvas is made: the sub-canvas goes on it, empty
// until the client area is known, disabled, and attached to the map.
int32_t Cy_Map::OnCreateSubCanvas(Cy_Object*, Cy_Object* creator)
{
    // The map's canvas is still being created at this point, so both the canvas and its container
    // are tested for null.
    Cy_Canvas* container = canvas ? canvas->ContainerCanvas() : nullptr;
    Cy_ObjectPtrT<Cy_Canvas> sub(new Cy_Canvas);
    if (!sub)
        return 0;
    constexpr int kSubCanvasFlags = CY_CANVAS_SUBWINDOW | CY_CANVAS_DISABLED;
    (void)sub->Create(nullptr, container, creator, Cy_Rect(), 0, kSubCanvasFlags);
    // Attaching ties the sub-canvas to the map, whose _OnDraw has to tell it apart from the map's
    // own canvas.
    sub->AttachObject(this);
    // The member is set only after creation and attachment, so code that runs during those steps
    // finds no half-made sub-canvas there.
    m_subCanvas = std::move(sub);
    return 0;
}

int32_t Cy_Map::OnDestroySubCanvas(Cy_Object*)
{
    // The member is given up first and the local reference keeps the canvas alive through its
    // teardown. Without a sub-canvas nothing happens.
    if (Cy_ObjectPtrT<Cy_Canvas> sub = std::move(m_subCanvas)) {
        sub->OnDestroy();
        sub->SetParentObject(nullptr);
    }
    return 0;
}

int32_t Cy_Map::OnRecalcClient()
{
    // The sub-canvas starts with an empty rectangle and gets its real position and size here,
    // again each time the client area is recalculated. A call that comes before it exists has
    // nothing to move.
    if (m_subCanvas) {
        Cy_Rect client;
        (void)GetClientRect(client, _CYCANVASCOORDINATE(0));
        (void)m_subCanvas->MovePosition(client);
    }
    return 0;
}

// The placeholder is drawn once, on the map's own canvas: the sub-canvas
// over its client area stands for a map view, which this platform lacks.
int32_t Cy_Map::_OnDraw(Cy_Canvas* target, Cy_Painter* painter)
{
    // The null test matters: without it a null target would equal an absent sub-canvas and be
    // skipped, and never reach the component's drawing. Returning 0 counts the skipped draw as
    // done.
    if (target && target == m_subCanvas.Get())
        return 0;
    return Cy_Component::_OnDraw(target, painter);
}

// A placeholder: the outline of the client area and the map's name in its
// middle, the same in design mode and at run time.
int32_t Cy_Map::OnDrawClient(Cy_Object* painterObject)
{
    // The painter arrives as a plain object, and one of another class, or null, ends the draw with
    // -1.
    Cy_Painter* painter = dynamic_cast<Cy_Painter*>(painterObject);
    if (!painter)
        return -1;
    Cy_Rect client;
    (void)GetClientRect(client, _CYCANVASCOORDINATE(0));
    // An area without width or height, such as 0 by 40, has no room for the outline or the name,
    // so nothing is drawn.
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    const Cy_XString text(GetName());
    const Cy_VGFontInfo font("arial", 9, 0);
    const Cy_Colorref black(0, 0, 0, 255);
    const Cy_Pen pen(black);
    Cy_Rect scratch;
    (void)painter->GetTextExtent(font, &scratch, text);
    // The outline is drawn before the name, so the text stays on top where the two meet in a small
    // client area.
    painter->DrawRectangle(pen, client);
    painter->CyDrawText(font, black, client, text, 5, 16, 0);
    return 0;
}
