// Cy_MediaPlayer: the script class "MediaPlayer", a component that hosts
// the media player control ({6BF52A52-394A-11D3-B153-00C04F79FAA6}) and
// drives it through IWMPPlayer4 and, reached from it, the player's
// controls (IWMPControls), settings (IWMPSettings) and current item
// (IWMPMedia). Scripts open a clip ("url"), steer playback (play, stop,
// pause, rewind, "currenttime", "startmode", "rewindmode"), the sound
// ("mute", "volumn", togglemute) and the view ("screenmode"), read the
// clip's shape ("aspectratio", "size", "duration", "status"), and receive
// the player's play-state, position and error events as
// "onplaystatuschanged", "oncurrenttimechanged" and "onerror".
//
// Every own accessor and method answers -1 while the control does not
// exist and 0x8500012b when the player's interface (or its controls or
// settings, where the operation needs them) cannot be had; a player call
// that fails stops the operation and answers its code. The player loads
// only what the component's URL policy allows (Base/Cy_AxUrlPolicy.h).
#pragma once

#include "lumolewidgets/Base/Cy_AxWrappedComponent.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class IWMPControls;
class IWMPMedia;
class IWMPPlayer4;
class IWMPSettings;
class Cy_AxUrlPolicy;

class Cy_MediaPlayer : public Cy_AxWrappedComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_MediaPlayer, Cy_ClassObject)
public:
    Cy_MediaPlayer();
    ~Cy_MediaPlayer() override;

    // The class maps of the 57 property and 32 method rows, built on first use.
    static const Cy_ObjectMapPtr& GetPropertyMapList();
    static const Cy_ObjectMapPtr& GetMethodMapList();

    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;
    int IsAxEventRegistered(const Cy_XString& name) override;
    int IsHandledEvent(int32_t dispid, const Cy_XString& name) override;
    int32_t FireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result) override;
    int32_t method_fireeventfromsendmessage(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- own accessors ------------------------------------------------------------
    int32_t get_windowlessVideo(Cy_Variant& out) const;
    int32_t set_windowlessVideo(const Cy_Variant& value);
    int32_t get_startmode(Cy_Variant& out) const;
    int32_t set_startmode(const Cy_Variant& value);
    int32_t get_screenmode(Cy_Variant& out) const;
    int32_t set_screenmode(const Cy_Variant& value);
    int32_t get_aspectratio(Cy_Variant& out) const;
    int32_t set_aspectratio(const Cy_Variant& value);
    int32_t get_size(Cy_Variant& out) const;
    int32_t set_size(const Cy_Variant& value);
    int32_t get_duration(Cy_Variant& out) const;
    int32_t set_duration(const Cy_Variant& value);
    int32_t get_currenttime(Cy_Variant& out) const;
    int32_t set_currenttime(const Cy_Variant& value);
    int32_t get_mute(Cy_Variant& out) const;
    int32_t set_mute(const Cy_Variant& value);
    int32_t get_volumn(Cy_Variant& out) const;
    int32_t set_volumn(const Cy_Variant& value);
    int32_t get_rewindmode(Cy_Variant& out) const;
    int32_t set_rewindmode(const Cy_Variant& value);
    int32_t get_status(Cy_Variant& out) const;
    int32_t set_status(const Cy_Variant& value);
    int32_t get_url(Cy_Variant& out) const;
    int32_t set_url(const Cy_Variant& value);

    // --- own methods ----------------------------------------------------------------
    int32_t method_play(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_stop(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_pause(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_rewind(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_togglemute(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The texts of the play states 1-10 and of any other state.
    static const char* PlayStateText(int32_t state);
    // The "aspectratio" text of an item of that picture size.
    static Cy_XString AspectRatioText(int32_t width, int32_t height);

    // --- kept state -----------------------------------------------------------------
    // The media object the last opened url made (one reference), released
    // when another url is opened and when the component goes.
    IWMPMedia* m_pCreatedMedia = nullptr;
    Cy_XString m_strUrl;
    Cy_XString m_strScreenMode;
    Cy_XString m_strMute;
    Cy_XString m_strStartMode;
    Cy_XString m_strRewindMode;

protected:
    // The player's IWMPPlayer4 for one call (released by the caller): -1
    // before the control exists, 0x8500012b when the query fails, else 0
    // with player null when the canvas gives no interface.
    int32_t QueryPlayer(IWMPPlayer4*& player) const;
    // Puts the player's uiMode from a screen mode text ("none", "mini" or
    // "full" in any case, else "invisible"): 0x8500012b when the player's
    // controls cannot be had, else 0 (the put's own result is not used).
    int32_t PutUiMode(const Cy_XString& screenMode) const;

    const Cy_AxWrappedClass& WrappedClass() const override;
    // The player's UI mode and the URL policy, before the attributes reach it.
    void ControlCreated() override;
    // "windowlessVideo" is put before the element's own attributes.
    void BeforeAttributes() override;
    const Cy_ObjectMapPtr& ClassPropertyMap() const override { return GetPropertyMapList(); }
    const Cy_ObjectMapPtr& ClassMethodMap() const override { return GetMethodMapList(); }
    uintptr_t HostTypeCode() const override { return _TypeCode(); }

private:
    // Relays a new event info to the platform window; false when it could
    // not be made or no window takes it.
    bool Relay(Cy_EventInfo* made, Cy_Variant& result);
    // Lets go of the created media.
    void ReleaseCreatedMedia();
    // The policy handed to every control this component creates (one
    // reference; cut off from the component when it goes).
    Cy_AxUrlPolicy* m_pUrlPolicy = nullptr;
};
