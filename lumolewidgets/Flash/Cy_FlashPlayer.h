// Cy_FlashPlayer: the script class "FlashPlayer", a component that hosts the
// Shockwave Flash control ({D27CDB6E-AE6D-11CF-96B8-444553540000}) and
// drives it through the control's IShockwaveFlash interface. Scripts load
// a movie ("movie"), steer playback ("playing", "loop", "framenum", play,
// stop, back, forward, rewind, setzoomrect, zoom, pan), choose rendering
// ("quality", "scalemode", "alignmode", "backgroundcolor", "WMode") and
// receive the control's progress, ready-state and FSCommand events as
// "onprogress", "onreadystatechange" and "fscommand".
//
// Every own accessor and method answers -1 while the control does not
// exist and 0x8500012b when the control's interface cannot be had; the
// texts given to the kept properties outlive the control and are what the
// getters answer without it.
#pragma once

#include "lumolewidgets/Base/Cy_AxWrappedComponent.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Color;
class IShockwaveFlash;

class Cy_FlashPlayer : public Cy_AxWrappedComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_FlashPlayer, Cy_ClassObject)
public:
    Cy_FlashPlayer();
    ~Cy_FlashPlayer() override;

    // The class maps of the 60 property and 53 method rows, built on first use.
    static const Cy_ObjectMapPtr& GetPropertyMapList();
    static const Cy_ObjectMapPtr& GetMethodMapList();

    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    int IsAxEventRegistered(const Cy_XString& name) override;

    // --- own accessors ------------------------------------------------------------
    int32_t get_movie(Cy_Variant& out) const;
    int32_t set_movie(const Cy_Variant& value);
    int32_t get_readstate(Cy_Variant& out) const;
    int32_t set_readstate(const Cy_Variant& value);
    int32_t get_totalframe(Cy_Variant& out) const;
    int32_t set_totalframe(const Cy_Variant& value);
    int32_t get_framenum(Cy_Variant& out) const;
    int32_t set_framenum(const Cy_Variant& value);
    int32_t get_playing(Cy_Variant& out) const;
    int32_t set_playing(const Cy_Variant& value);
    int32_t get_quality(Cy_Variant& out) const;
    int32_t set_quality(const Cy_Variant& value);
    int32_t get_scalemode(Cy_Variant& out) const;
    int32_t set_scalemode(const Cy_Variant& value);
    int32_t get_loop(Cy_Variant& out) const;
    int32_t set_loop(const Cy_Variant& value);
    int32_t get_alignmode(Cy_Variant& out) const;
    int32_t set_alignmode(const Cy_Variant& value);
    int32_t get_backgroundcolor(Cy_Variant& out) const;
    int32_t set_backgroundcolor(const Cy_Variant& value);
    int32_t get_WMode(Cy_Variant& out) const;
    int32_t set_WMode(const Cy_Variant& value);

    // --- own methods ----------------------------------------------------------------
    int32_t method_play(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_stop(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_back(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_forward(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_rewind(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setzoomrect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_zoom(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_pan(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- kept state -----------------------------------------------------------------
    int32_t m_nFrameNum = 0;
    Cy_XString m_strPlaying;
    Cy_XString m_strQuality;
    Cy_XString m_strScaleMode;
    Cy_XString m_strAlignMode;
    Cy_XString m_strLoop;
    Cy_XString m_strMovie;
    Cy_XString m_strWMode;
    // The last colour given to "backgroundcolor" (none at first).
    Cy_ObjectPtrT<Cy_Color> m_pBackgroundColor;
    // The event objects of the static rows, made on their first read.
    Cy_ObjectPtrT<Cy_EventObject> onprogress;
    Cy_ObjectPtrT<Cy_EventObject> onreadystatechange;
    Cy_ObjectPtrT<Cy_EventObject> fscommand;

protected:
    // The control's IShockwaveFlash for one call (released by the caller):
    // -1 before the control exists, 0x8500012b when the query fails, else
    // 0 with flash null when the canvas gives no interface.
    int32_t QueryFlash(IShockwaveFlash*& flash) const;

    const Cy_AxWrappedClass& WrappedClass() const override;
    void BeforeAttributes() override;
    const Cy_ObjectMapPtr& ClassPropertyMap() const override { return GetPropertyMapList(); }
    const Cy_ObjectMapPtr& ClassMethodMap() const override { return GetMethodMapList(); }
    uintptr_t HostTypeCode() const override { return _TypeCode(); }
};
