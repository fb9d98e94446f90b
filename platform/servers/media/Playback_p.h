// One clip's playback over GStreamer's playbin: what the player control
// asks of the media (open, play, pause, stop, seek, rate, volume, mute,
// duration, picture size) and the two things GStreamer hands back on its
// own threads (bus messages and decoded frames).
//
// Threads: GStreamer's bus and its video sink run on streaming threads.
// They never touch the control; each only posts a notification to the
// control's window (PostMessageW, one outstanding at a time), and the
// window's thread, the UI thread, then drains the messages (TakeBusMessage)
// and takes the frame (TakeFrame). Every other call belongs to the UI
// thread. Bus messages are kept in a queue of our own rather than the
// bus's: the bus calls its sync handler before it queues the message, so a
// drain between the two would find nothing, clear the pending flag too
// late, and leave that message unseen until another came.
//
// Frames come out of an appsink holding a few samples, in BGRA, the
// window layer's pixel order, so a frame is converted once by GStreamer
// and copied once, into the window's image. A full appsink holds the
// decoder back rather than dropping, so no frame is decoded in vain when
// the UI thread is slow; a synchronised sink still drops late frames to
// keep time.
#pragma once

#include "platform/window/WinDef.h"

#include <gst/gst.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

namespace plat::media {

// The posted notifications: the bus has messages, the sink has a frame.
inline constexpr UINT kBusNotify = 0x8000 + 0x3A1;  // WM_APP + n
inline constexpr UINT kFrameNotify = 0x8000 + 0x3A2;

// Whether GStreamer is there and has the elements playback needs; once per
// process.
bool PlaybackAvailable();

class Playback {
public:
    // notify: the window the notifications go to (may be destroyed first:
    // a post to it then fails harmlessly).
    explicit Playback(HWND notify);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Builds the pipeline for a GStreamer URI and starts prerolling it
    // (paused) or playing it. False when an element cannot be made.
    bool Open(const std::string& uri, bool play, bool synchronised);
    bool IsOpen() const { return m_pipeline != nullptr; }

    bool Play();
    bool Pause();
    // Back to the start, paused.
    bool Stop();
    // Rate -2 from the current position backwards; false where the stream
    // cannot seek.
    bool FastReverse();
    bool Seek(double seconds);
    bool Seekable();

    // Seconds; 0 while unknown. Duration and size wait up to `waitMs` for a
    // clip still prerolling.
    double Position();
    double Duration(int waitMs);
    // The decoded picture's size (0 x 0 without video or before preroll).
    void PictureSize(int32_t* width, int32_t* height, int waitMs);

    void SetVolume(int32_t volume);
    void SetMute(bool mute);
    // The size frames are scaled to; 0 x 0 keeps the picture's own size.
    void SetOutputSize(int width, int height);

    // UI thread: the next bus message (unref it) or null, and the frame the
    // sink holds (unref it) or null. Taking lets the streaming threads post
    // again: the sink's at once, the bus's once its queue is found empty.
    GstMessage* TakeBusMessage();
    // The next frame to show; the preroll frame only when withPreroll (a
    // clip about to play shows its first played frame instead).
    GstSample* TakeFrame(bool withPreroll = true);

private:
    bool Build(const std::string& uri, bool synchronised);
    bool WaitPrerolled(int waitMs);
    static GstBusSyncReply OnBusMessage(GstBus* bus, GstMessage* message, gpointer self);
    static GstFlowReturn OnNewSample(GstElement* sink, gpointer self);
    static GstFlowReturn OnPreroll(GstElement* sink, gpointer self);
    static void OnSourceSetup(GstElement* pipeline, GstElement* source, gpointer unused);

    HWND m_notify;
    GstElement* m_pipeline = nullptr;
    GstElement* m_sink = nullptr;
    GstElement* m_size = nullptr;
    int32_t m_volume = 100;
    bool m_mute = false;
    bool m_reversed = false;  // scanning backwards at rate -2
    int m_outWidth = 0;
    int m_outHeight = 0;
    std::mutex m_busLock;
    std::deque<GstMessage*> m_busMessages;  // under m_busLock, each held
    bool m_busPending = false;              // under m_busLock: a notification is posted
    std::atomic<bool> m_framePending {false};
    std::mutex m_prerollLock;
    GstSample* m_preroll = nullptr;  // the last preroll frame, not yet taken
};

}  // namespace plat::media
