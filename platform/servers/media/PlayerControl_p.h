// The player control: the object registered under CLSID_WindowsMediaPlayer.
// One object answers the player (IWMPPlayer4), its controls (IWMPControls)
// and settings (IWMPSettings), the OLE faces a host activates in place
// (a windowed control: its video window is a child of the host's window),
// its event connection point and IUrlPolicyClient; the items it hands out
// (IWMPMedia) are small objects of their own (MediaItem).
//
// Play states, as the player reports them through PlayStateChange:
//   URL put          -> 9 preparing, then 3 playing (auto start) or 10 ready
//   play             -> 3 playing        pause -> 2 paused
//   stop             -> 1 stopped (back at the start)
//   fastReverse      -> 5 scanning in reverse
//   end of the clip  -> 8 media ended, then 1 stopped, or back to the
//                       start and on playing in "loop" mode
//   MediaError       -> 1 stopped (the clip is closed)
//
// A URL the control refuses (scheme, path or the host's policy) or a clip
// GStreamer cannot play (no decoder, a broken file, an unreachable host)
// ends in MediaError with the item; the control never asks for missing
// parts to be installed. Error() tells that the player itself could not
// be made (no GStreamer or no playbin).
//
// Threads: every interface call and every event belongs to the UI thread
// (the thread that made the control); GStreamer's threads reach it only by
// posting to its message window (Playback_p.h).
#pragma once

#include "Playback_p.h"

#include "platform/com/ConnectionPoint.h"
#include "platform/com/MediaPlayer.h"
#include "platform/com/OleSite.h"
#include "platform/com/TypeInfo.h"
#include "platform/com/UrlPolicy.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace plat::media {

// What a control has done, for tests and the frames bench.
struct PlayerCounters {
    // Frames copied into the video window's image (each decoded frame at
    // most once).
    uint64_t framesPresented = 0;
    // Decoded frames taken while there was no window to show them.
    uint64_t framesUnshown = 0;
    // The size of the last frame taken.
    int frameWidth = 0;
    int frameHeight = 0;
};

class PlayerControl final : public IWMPPlayer4,
                            public IWMPControls,
                            public IWMPSettings,
                            public IOleObject,
                            public IOleInPlaceObject,
                            public IOleInPlaceActiveObject,
                            public IViewObject,
                            public IPersistStreamInit,
                            public IConnectionPointContainer,
                            public IConnectionPoint,
                            public IUrlPolicyClient {
public:
    PlayerControl();
    PlayerControl(const PlayerControl&) = delete;
    PlayerControl& operator=(const PlayerControl&) = delete;

    static HRESULT Create(REFIID iid, void** object);
    // The control behind an interface of it, or null.
    static PlayerControl* From(IUnknown* object);

    // IUnknown, one count for all faces.
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override;

    // IDispatch, over the type library (PlayerTypeLib.cpp).
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

    // IWMPPlayer4.
    HRESULT get_URL(BSTR* url) override;
    HRESULT put_URL(BSTR url) override;
    HRESULT get_uiMode(BSTR* mode) override;
    HRESULT put_uiMode(BSTR mode) override;
    HRESULT get_enableContextMenu(VARIANT_BOOL* on) override;
    HRESULT put_enableContextMenu(VARIANT_BOOL on) override;
    HRESULT get_stretchToFit(VARIANT_BOOL* on) override;
    HRESULT put_stretchToFit(VARIANT_BOOL on) override;
    HRESULT get_windowlessVideo(VARIANT_BOOL* on) override;
    HRESULT put_windowlessVideo(VARIANT_BOOL on) override;
    HRESULT get_playState(int32_t* state) override;
    HRESULT get_controls(IWMPControls** controls) override;
    HRESULT get_settings(IWMPSettings** settings) override;
    HRESULT newMedia(BSTR url, IWMPMedia** media) override;
    HRESULT close() override;

    // IWMPControls.
    HRESULT play() override;
    HRESULT stop() override;
    HRESULT pause() override;
    HRESULT fastReverse() override;
    HRESULT get_currentPosition(double* seconds) override;
    HRESULT put_currentPosition(double seconds) override;
    HRESULT get_currentItem(IWMPMedia** item) override;

    // IWMPSettings.
    HRESULT get_autoStart(VARIANT_BOOL* on) override;
    HRESULT put_autoStart(VARIANT_BOOL on) override;
    HRESULT get_mute(VARIANT_BOOL* on) override;
    HRESULT put_mute(VARIANT_BOOL on) override;
    HRESULT get_volume(int32_t* volume) override;
    HRESULT put_volume(int32_t volume) override;
    HRESULT getMode(BSTR mode, VARIANT_BOOL* on) override;
    HRESULT setMode(BSTR mode, VARIANT_BOOL on) override;

    // IOleObject.
    HRESULT SetClientSite(IOleClientSite* site) override;
    HRESULT GetClientSite(IOleClientSite** site) override;
    HRESULT Close(DWORD saveOption) override;
    HRESULT DoVerb(LONG verb, MSG* message, IOleClientSite* activeSite, LONG index, HWND parent,
                   LPCRECT position) override;
    HRESULT EnumVerbs(IEnumOLEVERB** verbs) override;
    HRESULT SetExtent(DWORD aspect, SIZE* size) override;
    HRESULT GetExtent(DWORD aspect, SIZE* size) override;
    HRESULT GetMiscStatus(DWORD aspect, DWORD* status) override;

    // IOleInPlaceObject and IOleInPlaceActiveObject (IOleWindow shared).
    HRESULT GetWindow(HWND* window) override;
    HRESULT ContextSensitiveHelp(BOOL enterMode) override;
    HRESULT InPlaceDeactivate() override;
    HRESULT UIDeactivate() override;
    HRESULT SetObjectRects(LPCRECT position, LPCRECT clip) override;
    HRESULT ReactivateAndUndo() override;
    HRESULT TranslateAccelerator(MSG* message) override;
    HRESULT OnFrameWindowActivate(BOOL activate) override;
    HRESULT OnDocWindowActivate(BOOL activate) override;
    HRESULT ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window, BOOL frameWindow) override;
    HRESULT EnableModeless(BOOL enable) override;

    // IViewObject: the video window shows itself, a host draws nothing.
    HRESULT Draw(DWORD aspect, LONG index, void* aspectData, DVTARGETDEVICE* target, HDC targetDc, HDC drawDc,
                 const RECT* bounds, const RECT* windowBounds, BOOL (*proceed)(ULONG_PTR), ULONG_PTR arg) override;
    HRESULT SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;

    // IPersistStreamInit: nothing is kept.
    HRESULT GetClassID(CLSID* clsid) override;
    HRESULT IsDirty() override;
    HRESULT Load(IStream* stream) override;
    HRESULT Save(IStream* stream, BOOL clearDirty) override;
    HRESULT InitNew() override;

    // The one connection point, for DIID_WMPOCXEvents (one sink).
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;
    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;

    // IUrlPolicyClient.
    HRESULT SetUrlPolicy(IHostUrlPolicy* policy) override;

    // The video window (null before in-place activation).
    HWND VideoWindow() const { return m_video; }
    const PlayerCounters& Counters() const { return m_counters; }
    // Frames paced by the clock (the default) or as fast as they decode
    // and the window takes them (the frames bench); for the next URL.
    void SetSynchronised(bool synchronised) { m_synchronised = synchronised; }
    // The URL of the clip open now ("" for none).
    std::u16string OpenUrl() const { return m_playback ? m_url : std::u16string(); }

    // The message window's procedure's work, on the UI thread.
    void HandleBus();
    void HandleFrame();
    // Takes the sample over.
    void ShowFrame(GstSample* sample);
    void PaintVideo();

    // For MediaItem: the open clip's duration and picture size, waiting up
    // to a moment for one still being prepared.
    double OpenDuration();
    void OpenPictureSize(int32_t* width, int32_t* height);

private:
    ~PlayerControl();

    void SetPlayState(int32_t state);
    void Fire(DISPID id, VARIANT* args, UINT count);
    void FireMediaError(const std::u16string& url);
    void CloseClip();
    void FitOutput();
    void ShowVideoWindow();
    bool Allowed(const std::u16string& url);
    void HandleMessage(GstMessage* message);

    std::atomic<ULONG> m_count {1};
    ITypeInfo* m_info = nullptr;
    IOleClientSite* m_site = nullptr;
    IDispatch* m_sink = nullptr;
    IHostUrlPolicy* m_policy = nullptr;
    HWND m_notify = nullptr;
    HWND m_video = nullptr;
    RECT m_rect {0, 0, 0, 0};
    SIZE m_extent {0, 0};
    std::unique_ptr<Playback> m_playback;
    GstSample* m_shown = nullptr;  // the last frame presented, kept for repaints
    std::u16string m_url;
    std::u16string m_uiMode = u"full";
    int32_t m_playState = 0;
    bool m_wantPlaying = false;
    bool m_hiddenByHost = false;
    bool m_contextMenu = true;
    bool m_stretch = false;
    bool m_windowless = false;
    bool m_autoStart = true;
    bool m_mute = false;
    int32_t m_volume = 50;
    bool m_loop = false;
    bool m_synchronised = true;
    PlayerCounters m_counters;
};

// An item: a URL and, while the control has that URL open, the clip's
// duration and picture size (0 otherwise). It keeps its control alive.
class MediaItem final : public IWMPMedia {
public:
    MediaItem(PlayerControl* control, std::u16string url);
    MediaItem(const MediaItem&) = delete;
    MediaItem& operator=(const MediaItem&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override;
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

    HRESULT get_sourceURL(BSTR* url) override;
    HRESULT get_imageSourceWidth(int32_t* width) override;
    HRESULT get_imageSourceHeight(int32_t* height) override;
    HRESULT get_duration(double* seconds) override;

private:
    ~MediaItem();
    bool IsOpen() const { return m_control->OpenUrl() == m_url && !m_url.empty(); }

    std::atomic<ULONG> m_count {1};
    PlayerControl* m_control;
    std::u16string m_url;
};

}  // namespace plat::media
