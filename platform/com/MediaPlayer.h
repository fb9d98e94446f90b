// The media player control's automation interfaces as a host drives them:
// IWMPPlayer4 (the player: URL, UI mode, context menu, stretching,
// windowless video, play state, its controls and settings, new media),
// IWMPControls (play, stop, pause, fast reverse, position, current item),
// IWMPSettings (auto start, mute, volume, modes such as "loop") and
// IWMPMedia (an item's picture size and duration). The control registered
// under CLSID_WindowsMediaPlayer (platform/servers/media, over GStreamer)
// implements them, and so do the tests' stand-ins; the component reaches
// them through IWMPPlayer4 queried from its canvas.
//
// Play states: 0 undefined, 1 stopped, 2 paused, 3 playing, 4 scanning
// forward, 5 scanning in reverse, 6 buffering, 7 waiting, 8 media ended,
// 9 transitioning (preparing new media), 10 ready. Times are seconds;
// volume 0-100. The control's events (its source interface, dispatch ids
// below) are PlayStateChange(newState), PositionChange(oldPosition,
// newPosition), Error() and MediaError(media).
#pragma once

#include "platform/com/OleAuto.h"

#include <cstdint>

inline constexpr CLSID CLSID_WindowsMediaPlayer = {0x6BF52A52, 0x394A, 0x11D3, {0xB1, 0x53, 0x00, 0xC0, 0x4F, 0x79, 0xFA, 0xA6}};
inline constexpr IID IID_IWMPPlayer4 = {0x6C497D62, 0x8919, 0x413C, {0x82, 0xDB, 0xE9, 0x35, 0xFB, 0x3E, 0xC5, 0x84}};
inline constexpr IID IID_IWMPControls = {0x74C09E02, 0xF828, 0x11D2, {0xA7, 0x4B, 0x00, 0xA0, 0xC9, 0x05, 0xF3, 0x6E}};
inline constexpr IID IID_IWMPSettings = {0x9104D1AB, 0x80C9, 0x4FED, {0xAB, 0xF0, 0x2E, 0x64, 0x17, 0xA6, 0xDF, 0x14}};
inline constexpr IID IID_IWMPMedia = {0x94D55E95, 0x3FAC, 0x11D3, {0xB1, 0x55, 0x00, 0xC0, 0x4F, 0x79, 0xFA, 0xA6}};
// The control's event interface.
inline constexpr IID DIID_WMPOCXEvents = {0x6BF52A51, 0x394A, 0x11D3, {0xB1, 0x53, 0x00, 0xC0, 0x4F, 0x79, 0xFA, 0xA6}};

enum : DISPID {
    DISPID_WMPCOREEVENT_PLAYSTATECHANGE = 5101,
    DISPID_WMPCOREEVENT_POSITIONCHANGE = 5202,
    DISPID_WMPCOREEVENT_ERROR = 5501,
    DISPID_WMPCOREEVENT_MEDIAERROR = 6002,
};

class IWMPMedia : public IDispatch {
public:
    virtual HRESULT get_sourceURL(BSTR* url) = 0;
    virtual HRESULT get_imageSourceWidth(int32_t* width) = 0;
    virtual HRESULT get_imageSourceHeight(int32_t* height) = 0;
    virtual HRESULT get_duration(double* seconds) = 0;

protected:
    ~IWMPMedia() = default;
};

class IWMPControls : public IDispatch {
public:
    virtual HRESULT play() = 0;
    virtual HRESULT stop() = 0;
    virtual HRESULT pause() = 0;
    // Rate -2 where the stream can seek, E_NOTIMPL otherwise.
    virtual HRESULT fastReverse() = 0;
    virtual HRESULT get_currentPosition(double* seconds) = 0;
    virtual HRESULT put_currentPosition(double seconds) = 0;
    // Null (and S_OK) while no media is open.
    virtual HRESULT get_currentItem(IWMPMedia** item) = 0;

protected:
    ~IWMPControls() = default;
};

class IWMPSettings : public IDispatch {
public:
    virtual HRESULT get_autoStart(VARIANT_BOOL* on) = 0;
    virtual HRESULT put_autoStart(VARIANT_BOOL on) = 0;
    virtual HRESULT get_mute(VARIANT_BOOL* on) = 0;
    virtual HRESULT put_mute(VARIANT_BOOL on) = 0;
    virtual HRESULT get_volume(int32_t* volume) = 0;
    virtual HRESULT put_volume(int32_t volume) = 0;
    virtual HRESULT getMode(BSTR mode, VARIANT_BOOL* on) = 0;
    virtual HRESULT setMode(BSTR mode, VARIANT_BOOL on) = 0;

protected:
    ~IWMPSettings() = default;
};

class IWMPPlayer4 : public IDispatch {
public:
    virtual HRESULT get_URL(BSTR* url) = 0;
    virtual HRESULT put_URL(BSTR url) = 0;
    // "none", "mini", "full" or "invisible".
    virtual HRESULT get_uiMode(BSTR* mode) = 0;
    virtual HRESULT put_uiMode(BSTR mode) = 0;
    virtual HRESULT get_enableContextMenu(VARIANT_BOOL* on) = 0;
    virtual HRESULT put_enableContextMenu(VARIANT_BOOL on) = 0;
    virtual HRESULT get_stretchToFit(VARIANT_BOOL* on) = 0;
    virtual HRESULT put_stretchToFit(VARIANT_BOOL on) = 0;
    virtual HRESULT get_windowlessVideo(VARIANT_BOOL* on) = 0;
    virtual HRESULT put_windowlessVideo(VARIANT_BOOL on) = 0;
    virtual HRESULT get_playState(int32_t* state) = 0;
    virtual HRESULT get_controls(IWMPControls** controls) = 0;
    virtual HRESULT get_settings(IWMPSettings** settings) = 0;
    virtual HRESULT newMedia(BSTR url, IWMPMedia** media) = 0;
    virtual HRESULT close() = 0;

protected:
    ~IWMPPlayer4() = default;
};
