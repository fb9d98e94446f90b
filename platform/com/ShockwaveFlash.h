// IShockwaveFlash: the interface of the Shockwave Flash control
// ({D27CDB6E-AE6D-11CF-96B8-444553540000}) as a host asks it of the control
// (interface id {D27CDB6C-AE6D-11CF-96B8-444553540000}), with the members
// a host drives: the movie and its playback, frames, quality, scaling,
// alignment, background colour and window mode. No Flash player exists on
// this system; the declaration is what a control registered in this
// process under that class id answers, and what the host calls on it.
//
// Numbers are 32-bit; colours are 0x00BBGGRR; booleans VARIANT_BOOL.
#pragma once

#include "platform/com/OleAuto.h"

#include <cstdint>

inline constexpr CLSID CLSID_ShockwaveFlash = {0xD27CDB6E, 0xAE6D, 0x11CF, {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
inline constexpr IID IID_IShockwaveFlash = {0xD27CDB6C, 0xAE6D, 0x11CF, {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

class IShockwaveFlash : public IDispatch {
public:
    virtual HRESULT get_ReadyState(int32_t* state) = 0;
    virtual HRESULT get_TotalFrames(int32_t* frames) = 0;
    virtual HRESULT get_Playing(VARIANT_BOOL* playing) = 0;
    virtual HRESULT put_Playing(VARIANT_BOOL playing) = 0;
    virtual HRESULT get_Quality(int32_t* quality) = 0;
    virtual HRESULT put_Quality(int32_t quality) = 0;
    virtual HRESULT get_ScaleMode(int32_t* mode) = 0;
    virtual HRESULT put_ScaleMode(int32_t mode) = 0;
    virtual HRESULT get_AlignMode(int32_t* mode) = 0;
    virtual HRESULT put_AlignMode(int32_t mode) = 0;
    virtual HRESULT get_BackgroundColor(int32_t* color) = 0;
    virtual HRESULT put_BackgroundColor(int32_t color) = 0;
    virtual HRESULT get_Loop(VARIANT_BOOL* loop) = 0;
    virtual HRESULT put_Loop(VARIANT_BOOL loop) = 0;
    virtual HRESULT get_Movie(BSTR* movie) = 0;
    virtual HRESULT put_Movie(BSTR movie) = 0;
    virtual HRESULT get_FrameNum(int32_t* frame) = 0;
    virtual HRESULT put_FrameNum(int32_t frame) = 0;
    virtual HRESULT SetZoomRect(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    virtual HRESULT Zoom(int32_t factor) = 0;
    virtual HRESULT Pan(int32_t x, int32_t y, int32_t mode) = 0;
    virtual HRESULT Play() = 0;
    virtual HRESULT Stop() = 0;
    virtual HRESULT Back() = 0;
    virtual HRESULT Forward() = 0;
    virtual HRESULT Rewind() = 0;
    virtual HRESULT StopPlay() = 0;
    virtual HRESULT get_WMode(BSTR* mode) = 0;
    virtual HRESULT put_WMode(BSTR mode) = 0;
    virtual HRESULT get_SAlign(BSTR* align) = 0;
    virtual HRESULT put_SAlign(BSTR align) = 0;
    virtual HRESULT get_Scale(BSTR* scale) = 0;
    virtual HRESULT put_Scale(BSTR scale) = 0;

protected:
    ~IShockwaveFlash() = default;
};
