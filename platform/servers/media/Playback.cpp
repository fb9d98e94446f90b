// The playbin pipeline behind the player control, its video sink and the
// hand-over of bus messages and frames to the UI thread.
#include "Playback_p.h"

#include "platform/window/WinUser.h"

#include <gst/app/gstappsink.h>
#include <gst/audio/streamvolume.h>
#include <gst/video/video.h>

#include <mutex>

namespace plat::media {

namespace {

// playbin's flags: video, audio and native video (no subtitles, no
// visualisation, and none of playbin's own conversion and scaling before
// the video sink, which converts and scales once itself).
constexpr guint kPlayFlags = (1u << 0) | (1u << 1) | (1u << 6);
// A streamed clip is kept in a ring buffer of this size, from which the
// demuxer pulls as from a file: it finds the duration while prerolling and
// seeks within what it has without asking the server again.
constexpr guint64 kStreamRingBytes = 8u << 20;
constexpr GstSeekFlags kSeekFlags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT);

bool HasElement(const char* name)
{
    GstElementFactory* factory = gst_element_factory_find(name);
    if (!factory)
        return false;
    gst_object_unref(factory);
    return true;
}

// The video sink: a short queue, so that decoding and the conversion to
// BGRA run on threads of their own, the conversion, scaling to the output
// size when one is set, and the appsink.
GstElement* MakeVideoSink(bool synchronised, GstElement** sink, GstElement** size)
{
    GError* error = nullptr;
    GstElement* bin = gst_parse_bin_from_description(
        "queue max-size-buffers=4 max-size-bytes=0 max-size-time=0 ! videoconvert n-threads=4 ! "
        "videoscale add-borders=false ! capsfilter name=size caps=video/x-raw,format=BGRA ! appsink name=frames", TRUE,
        &error);
    if (!bin) {
        g_clear_error(&error);
        return nullptr;
    }
    *sink = gst_bin_get_by_name(GST_BIN(bin), "frames");
    *size = gst_bin_get_by_name(GST_BIN(bin), "size");
    // Paced frames wait in the sink for their time, so one is enough; an
    // unpaced run keeps a few so that decoding goes on while the UI thread
    // copies.
    g_object_set(*sink, "max-buffers", synchronised ? 1u : 8u, "drop", FALSE, "sync", synchronised ? TRUE : FALSE, "enable-last-sample",
                 FALSE, nullptr);
    return bin;
}

}  // namespace

bool PlaybackAvailable()
{
    static bool available = [] {
        if (!gst_init_check(nullptr, nullptr, nullptr))
            return false;
        for (const char* name : {"playbin", "queue", "appsink", "videoconvert", "videoscale", "capsfilter", "fakesink"})
            if (!HasElement(name))
                return false;
        return true;
    }();
    return available;
}

Playback::Playback(HWND notify) : m_notify(notify) {}

Playback::~Playback()
{
    if (!m_pipeline)
        return;
    // Stopping joins the streaming threads: nothing posts after this.
    gst_element_set_state(m_pipeline, GST_STATE_NULL);
    GstBus* bus = gst_element_get_bus(m_pipeline);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    for (GstMessage* message : m_busMessages)
        gst_message_unref(message);
    gst_object_unref(m_sink);
    gst_object_unref(m_size);
    gst_object_unref(m_pipeline);
    if (m_preroll)
        gst_sample_unref(m_preroll);
}

bool Playback::Build(const std::string& uri, bool synchronised)
{
    GstElement* pipeline = gst_element_factory_make("playbin", nullptr);
    if (!pipeline)
        return false;
    GstElement* video = MakeVideoSink(synchronised, &m_sink, &m_size);
    // Audio goes where the system plays it, or nowhere on a machine without
    // an audio device.
    GstElement* audio = gst_element_factory_make("autoaudiosink", nullptr);
    if (!audio)
        audio = gst_element_factory_make("fakesink", nullptr);
    if (!video || !audio) {
        if (video)
            gst_object_unref(video);
        if (audio)
            gst_object_unref(audio);
        gst_object_unref(pipeline);
        return false;
    }
    g_object_set(pipeline, "uri", uri.c_str(), "flags", kPlayFlags, "video-sink", video, "audio-sink", audio,
                 "ring-buffer-max-size", kStreamRingBytes, nullptr);
    gst_stream_volume_set_volume(GST_STREAM_VOLUME(pipeline), GST_STREAM_VOLUME_FORMAT_CUBIC, m_volume / 100.0);
    gst_stream_volume_set_mute(GST_STREAM_VOLUME(pipeline), m_mute);

    g_signal_connect(pipeline, "source-setup", G_CALLBACK(&Playback::OnSourceSetup), nullptr);

    GstAppSinkCallbacks callbacks {};
    callbacks.new_sample = [](GstAppSink* sink, gpointer self) { return OnNewSample(GST_ELEMENT(sink), self); };
    callbacks.new_preroll = [](GstAppSink* sink, gpointer self) { return OnPreroll(GST_ELEMENT(sink), self); };
    gst_app_sink_set_callbacks(GST_APP_SINK(m_sink), &callbacks, this, nullptr);
    GstBus* bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(bus, &Playback::OnBusMessage, this, nullptr);
    gst_object_unref(bus);
    m_pipeline = pipeline;
    SetOutputSize(m_outWidth, m_outHeight);
    return true;
}

bool Playback::Open(const std::string& uri, bool play, bool synchronised)
{
    if (m_pipeline || !Build(uri, synchronised))
        return false;
    return gst_element_set_state(m_pipeline, play ? GST_STATE_PLAYING : GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE;
}

bool Playback::Play()
{
    if (!m_pipeline)
        return false;
    if (m_reversed) {
        // Forwards again from where the scan got to.
        gint64 now = 0;
        if (WaitPrerolled(1000) && gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &now))
            gst_element_seek(m_pipeline, 1.0, GST_FORMAT_TIME, kSeekFlags, GST_SEEK_TYPE_SET, now, GST_SEEK_TYPE_NONE,
                             0);
        m_reversed = false;
    }
    return gst_element_set_state(m_pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

bool Playback::Pause()
{
    return m_pipeline && gst_element_set_state(m_pipeline, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE;
}

bool Playback::Stop()
{
    if (!m_pipeline || gst_element_set_state(m_pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
        return false;
    // A clip that cannot seek stays where it is, paused.
    gst_element_seek_simple(m_pipeline, GST_FORMAT_TIME, kSeekFlags, 0);
    m_reversed = false;
    return true;
}

bool Playback::Seekable()
{
    if (!m_pipeline)
        return false;
    GstQuery* query = gst_query_new_seeking(GST_FORMAT_TIME);
    gboolean seekable = FALSE;
    if (gst_element_query(m_pipeline, query))
        gst_query_parse_seeking(query, nullptr, &seekable, nullptr, nullptr);
    gst_query_unref(query);
    return seekable;
}

bool Playback::FastReverse()
{
    // A seek still settling answers no position: let it finish first.
    if (!Seekable() || !WaitPrerolled(1000))
        return false;
    gint64 now = 0;
    if (!gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &now))
        return false;
    if (!gst_element_seek(m_pipeline, -2.0, GST_FORMAT_TIME, kSeekFlags, GST_SEEK_TYPE_SET, 0, GST_SEEK_TYPE_SET, now))
        return false;
    m_reversed = true;
    return gst_element_set_state(m_pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

bool Playback::Seek(double seconds)
{
    if (!m_pipeline || !(seconds >= 0))
        return false;
    return gst_element_seek_simple(m_pipeline, GST_FORMAT_TIME, kSeekFlags, gint64(seconds * GST_SECOND));
}

double Playback::Position()
{
    gint64 now = 0;
    if (!m_pipeline || !gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &now) || now < 0)
        return 0;
    return double(now) / GST_SECOND;
}

bool Playback::WaitPrerolled(int waitMs)
{
    if (!m_pipeline)
        return false;
    GstState state = GST_STATE_NULL;
    const GstStateChangeReturn ret =
        gst_element_get_state(m_pipeline, &state, nullptr, GstClockTime(waitMs) * GST_MSECOND);
    return ret != GST_STATE_CHANGE_FAILURE && state >= GST_STATE_PAUSED;
}

double Playback::Duration(int waitMs)
{
    gint64 length = 0;
    if (!WaitPrerolled(waitMs) || !gst_element_query_duration(m_pipeline, GST_FORMAT_TIME, &length) || length < 0)
        return 0;
    return double(length) / GST_SECOND;
}

void Playback::PictureSize(int32_t* width, int32_t* height, int waitMs)
{
    *width = 0;
    *height = 0;
    if (!WaitPrerolled(waitMs))
        return;
    GstPad* pad = nullptr;
    g_signal_emit_by_name(m_pipeline, "get-video-pad", 0, &pad);
    if (!pad)
        return;
    if (GstCaps* caps = gst_pad_get_current_caps(pad)) {
        GstVideoInfo info;
        if (gst_video_info_from_caps(&info, caps)) {
            *width = GST_VIDEO_INFO_WIDTH(&info);
            *height = GST_VIDEO_INFO_HEIGHT(&info);
        }
        gst_caps_unref(caps);
    }
    gst_object_unref(pad);
}

void Playback::SetVolume(int32_t volume)
{
    m_volume = volume < 0 ? 0 : volume > 100 ? 100 : volume;
    if (m_pipeline)
        gst_stream_volume_set_volume(GST_STREAM_VOLUME(m_pipeline), GST_STREAM_VOLUME_FORMAT_CUBIC, m_volume / 100.0);
}

void Playback::SetMute(bool mute)
{
    m_mute = mute;
    if (m_pipeline)
        gst_stream_volume_set_mute(GST_STREAM_VOLUME(m_pipeline), mute);
}

void Playback::SetOutputSize(int width, int height)
{
    m_outWidth = width > 0 && height > 0 ? width : 0;
    m_outHeight = width > 0 && height > 0 ? height : 0;
    if (!m_size)
        return;
    GstCaps* caps = m_outWidth ? gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRA", "width",
                                                     G_TYPE_INT, m_outWidth, "height", G_TYPE_INT, m_outHeight,
                                                     "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr)
                               : gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRA", nullptr);
    g_object_set(m_size, "caps", caps, nullptr);
    gst_caps_unref(caps);
}

GstMessage* Playback::TakeBusMessage()
{
    std::lock_guard<std::mutex> lock(m_busLock);
    if (m_busMessages.empty()) {
        // Only an empty queue lets the next message post: one that came
        // since is in the queue already and is taken by this drain.
        m_busPending = false;
        return nullptr;
    }
    GstMessage* message = m_busMessages.front();
    m_busMessages.pop_front();
    return message;
}

GstSample* Playback::TakeFrame(bool withPreroll)
{
    m_framePending.store(false);
    if (!m_sink)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_prerollLock);
    if (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(m_sink), 0)) {
        // A played frame is newer than any preroll frame still waiting (the
        // preroll is the first played frame again): that one goes unshown.
        if (m_preroll) {
            gst_sample_unref(m_preroll);
            m_preroll = nullptr;
        }
        return sample;
    }
    GstSample* preroll = m_preroll;
    m_preroll = nullptr;
    if (preroll && !withPreroll) {
        gst_sample_unref(preroll);
        return nullptr;
    }
    return preroll;
}

GstBusSyncReply Playback::OnBusMessage(GstBus*, GstMessage* message, gpointer self)
{
    auto* playback = static_cast<Playback*>(self);
    std::lock_guard<std::mutex> lock(playback->m_busLock);
    playback->m_busMessages.push_back(gst_message_ref(message));
    // A refused post (a full queue, a window gone) lets the next one try.
    if (!playback->m_busPending)
        playback->m_busPending = PostMessageW(playback->m_notify, kBusNotify, 0, 0) != FALSE;
    return GST_BUS_DROP;
}

// An HTTP source answers a redirect with an error instead of following it
// to an address the host's policy was never asked about.
void Playback::OnSourceSetup(GstElement*, GstElement* source, gpointer)
{
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(source), "automatic-redirect"))
        g_object_set(source, "automatic-redirect", FALSE, nullptr);
}

// The sink keeps a preroll frame only for the streaming thread's own
// asking: it is taken here and kept for the UI thread.
GstFlowReturn Playback::OnPreroll(GstElement* sink, gpointer self)
{
    auto* playback = static_cast<Playback*>(self);
    GstSample* sample = gst_app_sink_pull_preroll(GST_APP_SINK(sink));
    {
        std::lock_guard<std::mutex> lock(playback->m_prerollLock);
        if (playback->m_preroll)
            gst_sample_unref(playback->m_preroll);
        playback->m_preroll = sample;
    }
    return OnNewSample(sink, self);
}

GstFlowReturn Playback::OnNewSample(GstElement*, gpointer self)
{
    auto* playback = static_cast<Playback*>(self);
    if (!playback->m_framePending.exchange(true) && !PostMessageW(playback->m_notify, kFrameNotify, 0, 0))
        playback->m_framePending.store(false);
    return GST_FLOW_OK;
}

}  // namespace plat::media
