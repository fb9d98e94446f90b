// The media player control's library: the class registered under
// CLSID_WindowsMediaPlayer (ProgID "WMPlayer.OCX"), a windowed control
// that plays clips through GStreamer and draws their frames into its own
// window's image. Hosts drive it through platform/com/MediaPlayer.h.
//
// The class registry knows the class id and, on the first request, loads
// this library from the module folder and calls its entry, which registers
// the type library "MediaPlayerLib" and the class.
#pragma once

#include "platform/com/ComBase.h"

inline constexpr char16_t kMediaPlayerProgId[] = u"WMPlayer.OCX";

// The library's entry, called by the class registry after loading it.
extern "C" HRESULT LumPlayerServerRegister();
