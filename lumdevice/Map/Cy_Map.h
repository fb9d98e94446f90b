// Cy_Map: the script class "Map", a visual component that keeps a map's
// state (centre, view mode, zoom level, overlay alignments, show flags and
// its items) and draws a placeholder box with its name: this platform
// shows no map tiles. load() posts a request that comes back through the
// message map as the onload event, after the calling script returned.
// Its class object is of the registry's component kind, so the registry
// keeps a copy of it and forms place maps from their layouts.
//
// A map lives on two canvases: its own container canvas, on which it
// draws, and a plain sub-canvas on that container, kept on the client
// area, where a map view would go. Its member table lists again, hidden
// from the design tools, the component's style values, events and methods
// it keeps, and declares a few component rows that a map does not take.
#pragma once

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_Location.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>

class Cy_EventObject;
class Cy_VariantArrayObject;

class Cy_Map : public Cy_Component {
public:
    class Cy_MapClassObject : public Cy_ClassObject {
        CY_DECLARE_TYPE()
    public:
        Cy_MapClassObject();
        const char* GetTypeName() const override;
        Cy_ClassObjectBase* GetCloneObj() override;
        Cy_Object* CreateInstanceObject() const override;
        const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override;
        const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override;
    };
    // The singleton (null only when memory ran out at load).
    static Cy_MapClassObject* GetClassObject();
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()

public:
    // Event slots, in the order of the event rows.
    enum Event : int {
        kOnRecvSuccess,
        kOnMapDragStart,
        kOnMapDrag,
        kOnMapDragEnd,
        kOnLoad,
        kOnOverlayClick,
        kOnCenterChanged,
        kOnViewModeChanged,
        kOnZoomChanged,
        kOnError,
        kEventCount
    };
    static constexpr int32_t kMsgLoad = 4000;
    // What an items write answers for an object that is no marker or polyline.
    static constexpr int32_t kForeignItem = -1;

    Cy_Map();
    ~Cy_Map() override;
    const char* GetTypeName() const override { return _TypeName(); }
    void OnDestroy() override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* creator) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnRecalcClient() override;
    int32_t _OnDraw(Cy_Canvas* target, Cy_Painter* painter) override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;

    // The event object of slot index, made and named on first read.
    Cy_EventObject* EventAt(int index, const char* name);
    Cy_VariantArrayObject* GetItems() const { return m_items.Get(); }
    // The sub-canvas, null until the map's canvas is made and after it went.
    Cy_Canvas* GetSubCanvas() const { return m_subCanvas.Get(); }
    // The mode alignment as stored, without the read's creation.
    const Cy_Object* PeekModeAlign() const { return m_modeAlign.GetConstObject(); }

    virtual int32_t get_modealign(Cy_Variant& out) const;
    virtual int32_t set_modealign(const Cy_Variant& value);
    virtual int32_t get_zoomalign(Cy_Variant& out) const;
    virtual int32_t set_zoomalign(const Cy_Variant& value);
    virtual int32_t get_navigatoralign(Cy_Variant& out) const;
    virtual int32_t set_navigatoralign(const Cy_Variant& value);
    virtual int32_t get_mapscalealign(Cy_Variant& out) const;
    virtual int32_t set_mapscalealign(const Cy_Variant& value);

    int32_t get_centerlocation(Cy_Variant& out) const;
    int32_t get_viewmode(Cy_Variant& out) const;
    int32_t get_zoomlevel(Cy_Variant& out) const;
    int32_t get_showmode(Cy_Variant& out) const;
    int32_t set_showmode(const Cy_Variant& value);
    int32_t get_showzoom(Cy_Variant& out) const;
    int32_t set_showzoom(const Cy_Variant& value);
    int32_t get_shownavigator(Cy_Variant& out) const;
    int32_t set_shownavigator(const Cy_Variant& value);
    int32_t get_showmapscale(Cy_Variant& out) const;
    int32_t set_showmapscale(const Cy_Variant& value);
    int32_t get_items(Cy_Variant& out) const;
    int32_t set_items(const Cy_Variant& value);

    int32_t method_load(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeItem(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_load(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_ignored(const Cy_Variant* values, int count, Cy_Variant& result);

private:
    // A read creates the value on first use: the slots are caches of the
    // reading, so they stay mutable under const reads.
    int32_t ReadAlign(Cy_StyleProperty& slot, Cy_Variant& out) const;
    int32_t WriteAlign(Cy_StyleProperty& slot, const Cy_Variant& value);

    Cy_ObjectPtrT<Cy_Canvas> m_subCanvas;
    mutable Cy_StyleProperty m_modeAlign;
    mutable Cy_StyleProperty m_zoomAlign;
    mutable Cy_StyleProperty m_navigatorAlign;
    mutable Cy_StyleProperty m_mapScaleAlign;
    Cy_ObjectPtrT<Cy_Location1> m_centerLocation;
    int32_t m_viewMode = 0;
    int32_t m_zoomLevel = 17;
    int32_t m_showMode = 0;
    int32_t m_showZoom = 0;
    int32_t m_showNavigator = 0;
    int32_t m_showMapScale = 0;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_items;
    Cy_DeviceEventSlots<kEventCount> m_events;
};
