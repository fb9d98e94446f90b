// The player control's life and its OLE faces: the message window GStreamer
// posts to, the video window a host activates in place, the frames copied
// into it, the event connection point and the persistence a host asks for.
#include "PlayerControl_p.h"

#include "PlayerTypeLib_p.h"

#include "platform/window/WinUser.h"

#include <gst/video/video.h>

#include <mutex>
#include <vector>

namespace plat::media {

namespace {

constexpr char16_t kNotifyClass[] = u"LumMediaPlayerNotify";
constexpr char16_t kVideoClass[] = u"LumMediaPlayerVideo";
// The one value Advise hands out. It is not 0, so a cookie still at 0 is refused by Unadvise.
constexpr DWORD kSinkCookie = 1;

// Reads the control pointer from the window's extra bytes. It is null while CreateWindowExW is
// still sending its creation messages, and again once the control has cleared it before destroying
// the window, so callers must test it.
PlayerControl* ControlOf(HWND hwnd)
{
    return reinterpret_cast<PlayerControl*>(GetWindowLongPtrW(hwnd, 0));
}

LRESULT NotifyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (PlayerControl* control = ControlOf(hwnd)) {
        if (message == kBusNotify) {
            control->HandleBus();
            return 0;
        }
        // The notification is handled on the thread that owns the window, which is how a frame
        // decoded elsewhere reaches the UI thread.
        if (message == kFrameNotify) {
            control->HandleFrame();
            return 0;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT VideoProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint {};
        // BeginPaint validates the update region even when no control is attached. Without it
        // Windows would keep sending WM_PAINT. The picture itself goes through PresentWindow, not
        // through the paint DC.
        BeginPaint(hwnd, &paint);
        if (PlayerControl* control = ControlOf(hwnd))
            control->PaintVideo();
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterWindowClasses()
{
    static std::once_flag once;
    // Window classes belong to the process, so the first control registers them and later ones
    // reuse them.
    std::call_once(once, [] {
        for (auto [name, proc] : {std::pair {kNotifyClass, &NotifyProc}, std::pair {kVideoClass, &VideoProc}}) {
            WNDCLASSEXW wc {};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = proc;
            // Room for the one pointer at offset 0 that ControlOf reads and the control sets after
            // creating each window.
            wc.cbWndExtra = sizeof(void*);
            wc.lpszClassName = name;
            (void)RegisterClassExW(&wc);
        }
    });
}

// A frame's pixels as the sample holds them, mapped for reading.
class MappedFrame {
public:
    explicit MappedFrame(GstSample* sample)
    {
        GstCaps* caps = gst_sample_get_caps(sample);
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        // The mapping comes last in the chain, so m_ok is true only if there is something to
        // unmap. Any format other than BGRA is refused, because Present hands the pixels on
        // without converting them.
        m_ok = caps && buffer && gst_video_info_from_caps(&m_info, caps) &&
               GST_VIDEO_INFO_FORMAT(&m_info) == GST_VIDEO_FORMAT_BGRA &&
               gst_video_frame_map(&m_frame, &m_info, buffer, GST_MAP_READ);
    }
    ~MappedFrame()
    {
        if (m_ok)
            gst_video_frame_unmap(&m_frame);
    }
    bool Ok() const { return m_ok; }
    // BGRA is a packed format, so plane 0 holds the whole picture. The pointer is good only as
    // long as this object lives.
    const void* Pixels() const { return GST_VIDEO_FRAME_PLANE_DATA(&m_frame, 0); }
    int Stride() const { return GST_VIDEO_FRAME_PLANE_STRIDE(&m_frame, 0); }
    int Width() const { return GST_VIDEO_INFO_WIDTH(&m_info); }
    int Height() const { return GST_VIDEO_INFO_HEIGHT(&m_info); }

private:
    GstVideoInfo m_info {};
    GstVideoFrame m_frame {};
    bool m_ok = false;
};

// Leaves both outputs untouched if the caps are absent or can't be read, so the counters then keep
// the size of the frame before.
void SizeOf(GstSample* sample, int* width, int* height)
{
    GstVideoInfo info;
    GstCaps* caps = gst_sample_get_caps(sample);
    if (caps && gst_video_info_from_caps(&info, caps)) {
        *width = GST_VIDEO_INFO_WIDTH(&info);
        *height = GST_VIDEO_INFO_HEIGHT(&info);
    }
}

// Draws the frame at its own size from the window's top left corner. Returns false for a frame
// that can't be mapped, which lets PaintVideo fall back to black.
bool Present(HWND window, GstSample* sample)
{
    MappedFrame frame(sample);
    if (!frame.Ok())
        return false;
    const RECT area {0, 0, frame.Width(), frame.Height()};
    return plat::PresentWindow(window, area, frame.Pixels(), frame.Stride(), frame.Width(), frame.Height(), false);
}

}  // namespace

PlayerControl::PlayerControl() : m_info(LoadPlayerTypeInfo(kPlayerType))
{
    RegisterWindowClasses();
    // A child of HWND_MESSAGE is never shown and gets no broadcasts; it exists to receive posted
    // messages, independent of whether the video window exists.
    m_notify = CreateWindowExW(0, kNotifyClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (m_notify)
        SetWindowLongPtrW(m_notify, 0, reinterpret_cast<LONG_PTR>(this));
}

PlayerControl::~PlayerControl()
{
    // The clip first: stopping it joins GStreamer's threads, so nothing
    // posts to the windows once they go.
    CloseClip();
    if (m_video) {
        // DestroyWindow sends its last messages synchronously. With the pointer cleared first,
        // they find no control and go to the default procedure.
        SetWindowLongPtrW(m_video, 0, 0);
        DestroyWindow(m_video);
    }
    if (m_notify) {
        SetWindowLongPtrW(m_notify, 0, 0);
        DestroyWindow(m_notify);
    }
    // The casts give the four interface types one common type for the list. Each pointer holds a
    // reference of its own, or is null if it was never set.
    for (IUnknown* held : {static_cast<IUnknown*>(m_site), static_cast<IUnknown*>(m_sink),
                           static_cast<IUnknown*>(m_policy), static_cast<IUnknown*>(m_info)})
        if (held)
            held->Release();
}

// --- frames ----------------------------------------------------------------------

void PlayerControl::HandleFrame()
{
    // Every frame the sink holds, in order: each is copied once.
    while (m_playback) {
        // Several frames may be waiting behind one notification, so the loop runs until TakeFrame
        // returns null. The argument is true while the control is not meant to be playing.
        GstSample* sample = m_playback->TakeFrame(!m_wantPlaying);
        if (!sample)
            return;
        ShowFrame(sample);
    }
}

void PlayerControl::ShowFrame(GstSample* sample)
{
    // A paused clip's first frame comes once as the preroll and again as
    // the first played sample: the same buffer is shown once.
    if (m_shown && gst_sample_get_buffer(m_shown) == gst_sample_get_buffer(sample)) {
        gst_sample_unref(sample);
        return;
    }
    if (m_shown)
        gst_sample_unref(m_shown);
    // Kept even with no window to show it, so that a window activated later can paint the current
    // picture at once.
    m_shown = sample;
    SizeOf(sample, &m_counters.frameWidth, &m_counters.frameHeight);
    // A hidden window and a failed Present both count as unshown. Repaints go through PaintVideo
    // and aren't counted.
    if (m_video && IsWindowVisible(m_video) && Present(m_video, sample))
        ++m_counters.framesPresented;
    else
        ++m_counters.framesUnshown;
}

void PlayerControl::PaintVideo()
{
    if (!m_video)
        return;
    if (m_shown && Present(m_video, m_shown))
        return;
    RECT client {};
    if (!GetClientRect(m_video, &client) || client.right <= 0 || client.bottom <= 0)
        return;
    // Black, as a screen with no picture yet.
    const std::vector<uint32_t> black(size_t(client.right) * size_t(client.bottom), 0xFF000000u);
    plat::PresentWindow(m_video, client, black.data(), client.right * 4, client.right, client.bottom, false);
}

// Must run again after a change to m_rect, m_video or m_stretch, since the size is worked out from
// all three. With stretching on, a rectangle from (10, 20) to (330, 260) gives 320 by 240; without
// stretching, a window or a positive size, 0 by 0 is passed.
void PlayerControl::FitOutput()
{
    if (!m_playback)
        return;
    const int width = m_rect.right - m_rect.left;
    const int height = m_rect.bottom - m_rect.top;
    if (m_stretch && m_video && width > 0 && height > 0)
        m_playback->SetOutputSize(width, height);
    else
        m_playback->SetOutputSize(0, 0);
}

// The host's hide verb and the "invisible" mode hide the window independently, so lifting one does
// not show it while the other still holds.
void PlayerControl::ShowVideoWindow()
{
    if (m_video)
        ShowWindow(m_video, m_hiddenByHost || m_uiMode == u"invisible" ? SW_HIDE : SW_SHOW);
}

// --- IOleObject -----------------------------------------------------------------

HRESULT PlayerControl::SetClientSite(IOleClientSite* site)
{
    // The new site is referenced before the old one is released, so setting the same site again
    // can't drop its last reference in between.
    if (site)
        site->AddRef();
    if (m_site)
        m_site->Release();
    m_site = site;
    return S_OK;
}

HRESULT PlayerControl::GetClientSite(IOleClientSite** site)
{
    if (!site)
        return E_POINTER;
    *site = m_site;
    if (m_site)
        m_site->AddRef();
    return S_OK;
}

HRESULT PlayerControl::Close(DWORD)
{
    // The clip ends first, so deactivation finds no playback left to resize. The save option is
    // ignored, as there is nothing to save.
    CloseClip();
    return InPlaceDeactivate();
}

// Every showing verb activates the control in place (its video window
// becomes a child of the host's window at the given place) and shows the
// video; OLEIVERB_HIDE hides it until the next showing verb.
HRESULT PlayerControl::DoVerb(LONG verb, MSG*, IOleClientSite* activeSite, LONG, HWND parent, LPCRECT position)
{
    // The primary verb is 0 and the standard OLE verbs are negative; positive numbers are an
    // object's own verbs, and this one has none.
    if (verb > 0)
        return OLEOBJ_E_NOVERBS;
    m_hiddenByHost = verb == OLEIVERB_HIDE;
    // An existing window is only shown or hidden, and the position passed is ignored: moving it is
    // SetObjectRects' work. Hiding before activation succeeds without making a window.
    if (m_video || m_hiddenByHost) {
        ShowVideoWindow();
        return S_OK;
    }
    if (!parent || !position)
        return E_INVALIDARG;
    if (IOleClientSite* site = activeSite ? activeSite : m_site) {
        IOleInPlaceSite* inPlace = nullptr;
        if (SUCCEEDED(site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inPlace)))) {
            // The site is asked before any window exists, so its refusal leaves the control
            // inactive. A site without IOleInPlaceSite does not prevent activation.
            const HRESULT hr = inPlace->OnInPlaceActivate();
            inPlace->Release();
            if (FAILED(hr))
                return hr;
        }
    }
    m_rect = *position;
    m_video = CreateWindowExW(0, kVideoClass, nullptr, WS_CHILD, position->left, position->top,
                              position->right - position->left, position->bottom - position->top, parent, nullptr,
                              nullptr, nullptr);
    if (!m_video)
        return E_FAIL;
    // Set before the window is shown, so the first WM_PAINT already finds the control. The window
    // is created without WS_VISIBLE for the same reason.
    SetWindowLongPtrW(m_video, 0, reinterpret_cast<LONG_PTR>(this));
    ShowVideoWindow();
    PaintVideo();
    FitOutput();
    return S_OK;
}

HRESULT PlayerControl::EnumVerbs(IEnumOLEVERB** verbs)
{
    if (verbs)
        *verbs = nullptr;
    return OLEOBJ_E_NOVERBS;
}

HRESULT PlayerControl::SetExtent(DWORD, SIZE* size)
{
    if (!size)
        return E_POINTER;
    m_extent = *size;
    return S_OK;
}

HRESULT PlayerControl::GetExtent(DWORD, SIZE* size)
{
    if (!size)
        return E_POINTER;
    *size = m_extent;
    return S_OK;
}

HRESULT PlayerControl::GetMiscStatus(DWORD, DWORD* status)
{
    if (!status)
        return E_POINTER;
    *status = OLEMISC_ACTIVATEWHENVISIBLE;
    return S_OK;
}

// --- IOleInPlaceObject, IOleInPlaceActiveObject ----------------------------------

HRESULT PlayerControl::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = m_video;
    return m_video ? S_OK : E_FAIL;
}

HRESULT PlayerControl::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

HRESULT PlayerControl::InPlaceDeactivate()
{
    // Close and the host may both get here; the second call succeeds without notifying the site
    // again.
    if (!m_video)
        return S_OK;
    SetWindowLongPtrW(m_video, 0, 0);
    DestroyWindow(m_video);
    m_video = nullptr;
    // Runs after m_video is null, so an open clip goes back to the 0 by 0 output size. The clip
    // itself is not closed, and its frames are then counted as unshown.
    FitOutput();
    if (m_site) {
        IOleInPlaceSite* inPlace = nullptr;
        if (SUCCEEDED(m_site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inPlace)))) {
            inPlace->OnInPlaceDeactivate();
            inPlace->Release();
        }
    }
    return S_OK;
}

HRESULT PlayerControl::UIDeactivate()
{
    return S_OK;
}

HRESULT PlayerControl::SetObjectRects(LPCRECT position, LPCRECT)
{
    if (!position)
        return E_POINTER;
    // Stored even before activation, though DoVerb then replaces it with its own position.
    // FitOutput below reads the new value.
    m_rect = *position;
    if (m_video)
        MoveWindow(m_video, position->left, position->top, position->right - position->left,
                   position->bottom - position->top, TRUE);
    FitOutput();
    return S_OK;
}

HRESULT PlayerControl::ReactivateAndUndo()
{
    return E_NOTIMPL;
}

HRESULT PlayerControl::TranslateAccelerator(MSG*)
{
    // S_FALSE tells the host the keystroke was not used, so it goes on handling it.
    return S_FALSE;
}

HRESULT PlayerControl::OnFrameWindowActivate(BOOL)
{
    return S_OK;
}

HRESULT PlayerControl::OnDocWindowActivate(BOOL)
{
    return S_OK;
}

HRESULT PlayerControl::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL)
{
    return S_OK;
}

HRESULT PlayerControl::EnableModeless(BOOL)
{
    return S_OK;
}

// --- IViewObject, IPersistStreamInit ------------------------------------------------

HRESULT PlayerControl::Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC, const RECT*, const RECT*,
                            BOOL (*)(ULONG_PTR), ULONG_PTR)
{
    return S_OK;
}

HRESULT PlayerControl::SetAdvise(DWORD, DWORD, IAdviseSink*)
{
    return S_OK;
}

HRESULT PlayerControl::GetClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = CLSID_WindowsMediaPlayer;
    return S_OK;
}

HRESULT PlayerControl::IsDirty()
{
    // S_FALSE means unchanged since the last save, which fits a Save that writes nothing.
    return S_FALSE;
}

HRESULT PlayerControl::Load(IStream*)
{
    return S_OK;
}

HRESULT PlayerControl::Save(IStream*, BOOL)
{
    return S_OK;
}

HRESULT PlayerControl::InitNew()
{
    return S_OK;
}

// --- the connection point -------------------------------------------------------

HRESULT PlayerControl::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    if (iid != DIID_WMPOCXEvents)
        return CONNECT_E_NOCONNECTION;
    *point = this;
    // The connection point is the control itself, so holding it keeps the whole control alive
    // until the caller releases it.
    AddRef();
    return S_OK;
}

HRESULT PlayerControl::GetConnectionInterface(IID* iid)
{
    if (!iid)
        return E_POINTER;
    *iid = DIID_WMPOCXEvents;
    return S_OK;
}

HRESULT PlayerControl::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    if (!container)
        return E_POINTER;
    *container = this;
    AddRef();
    return S_OK;
}

HRESULT PlayerControl::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!sink || !cookie)
        return E_POINTER;
    // Checked before the query, which writes straight into m_sink and would otherwise overwrite a
    // connected sink without releasing it. The reference the query returns is the one kept until
    // Unadvise or the destructor.
    if (m_sink)
        return CONNECT_E_ADVISELIMIT;
    if (FAILED(sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&m_sink))))
        return E_NOINTERFACE;
    *cookie = kSinkCookie;
    return S_OK;
}

HRESULT PlayerControl::Unadvise(DWORD cookie)
{
    if (cookie != kSinkCookie || !m_sink)
        return CONNECT_E_NOCONNECTION;
    // The member is cleared before the release, because releasing may run the sink's own code. A
    // call back into the control then sees no sink, and a second Unadvise gets
    // CONNECT_E_NOCONNECTION.
    IDispatch* sink = m_sink;
    m_sink = nullptr;
    sink->Release();
    return S_OK;
}

}  // namespace plat::media
