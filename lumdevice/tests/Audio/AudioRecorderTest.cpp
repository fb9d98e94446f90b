// The audio recorder: the sample rate bound by the format, the keyword
// properties, its four requests and the values a mobile host posts back.
#include "tests/Audio/AudioForm.h"

#include "lumdevice/Audio/Cy_AudioRecord.h"
#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/EventInfo/Cy_AudioEventInfos.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using audio_test::kTooMany;
using device_test::Read;
using device_test::TextValue;
using device_test::Write;

class AudioRecorderTest : public audio_test::AudioForm<Cy_AudioRecord> {
protected:
    bool Start(const std::string& script = "") { return AudioForm::Start("AudioRecorder", script); }
};

TEST_F(AudioRecorderTest, PropertyRowsAndDefaults)
{
    if (!Start())
        return;
    struct Row {
        const char* name;
        const char* description;
        const char* defaultText;
        uint32_t flags;
        const void* table;
        const char* value;
    } const rows[] = {
        {"audiofile", "AudioRecord AudioFile Property", "", 0, nullptr, ""},
        {"samplerate", "AudioRecord SampleRate Property", "8000", 0, &g_Unit_samplerate, "8000"},
        {"channelconfig", "AudioRecord ChannelConfig Property", "Mono", 0x1, &g_Enum_AudioConfig, "Mono"},
        {"audioformat", "AudioRecord AudioFormat Property", "MP3", 0x1, &g_Enum_AudioFormat, "MP3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const _MAP_OBJPROP_INFO* info = device->FindObjPropInfo(row.name);
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->info.helpText, row.description);
        EXPECT_STREQ(info->info.defaultText, row.defaultText);
        EXPECT_EQ(info->info.flags, row.flags);
        EXPECT_EQ(info->info.valueTable, row.table);
        EXPECT_EQ(Read(*device, row.name), row.value);
    }
    struct Event {
        const char* name;
        const char* signature;
    } const events[] = {
        {"onrecording", "onrecording(obj:Object, e:lumetra.AudioEventInfo)"},
        {"onstop", "onstop(obj:Object, e:lumetra.AudioEventInfo)"},
        {"onerror", "onerror(obj:Object, e:lumetra.AudioErrorEventInfo)"},
    };
    for (const Event& event : events) {
        const _MAP_OBJPROP_INFO* info = device->FindObjPropInfo(event.name);
        ASSERT_NE(info, nullptr) << event.name;
        EXPECT_STREQ(info->info.helpText, event.signature);
    }
}

// One recorder, written in this order: each write sees the format the rows
// before it left.
TEST_F(AudioRecorderTest, TheFormatBoundsTheSampleRate)
{
    if (!Start())
        return;
    struct Row {
        const char* property;
        Cy_Variant written;
        const char* format;
        int32_t rate;
        const char* channels;
    };
    const Row rows[] = {
        {"channelconfig", TextValue("Quad"), "MP3", 8000, "Mono"},
        {"samplerate", Cy_Variant(int32_t(44100)), "MP3", 44100, "Mono"},
        {"samplerate", Cy_Variant(int32_t(96001)), "MP3", 96000, "Mono"},
        {"samplerate", Cy_Variant(int32_t(7999)), "MP3", 8000, "Mono"},
        {"audioformat", TextValue("WB"), "WB", 16000, "Mono"},
        {"samplerate", Cy_Variant(int32_t(44100)), "WB", 16000, "Mono"},
        {"samplerate", Cy_Variant(int32_t(8000)), "WB", 16000, "Mono"},
        {"audioformat", TextValue("OGG"), "OGG", 8000, "Mono"},
        {"samplerate", Cy_Variant(int32_t(50000)), "OGG", 48000, "Mono"},
        {"samplerate", Cy_Variant(int32_t(22050)), "OGG", 22050, "Mono"},
        // An unknown name keeps the format, and the rate starts afresh.
        {"audioformat", TextValue("FLAC"), "OGG", 8000, "Mono"},
        {"audioformat", TextValue("NB"), "NB", 8000, "Mono"},
        {"samplerate", Cy_Variant(int32_t(16000)), "NB", 8000, "Mono"},
        {"audioformat", TextValue("wav"), "WAV", 8000, "Mono"},
        {"samplerate", Cy_Variant(int32_t(96000)), "WAV", 96000, "Mono"},
        {"audioformat", Cy_Variant(int32_t(3)), "WAV", 8000, "Mono"},
        {"channelconfig", TextValue("Stereo"), "WAV", 8000, "Stereo"},
        {"channelconfig", Cy_Variant(int32_t(1)), "WAV", 8000, "Stereo"},
        {"channelconfig", TextValue(""), "WAV", 8000, "Stereo"},
        {"channelconfig", TextValue("mono"), "WAV", 8000, "Mono"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.property) + " = " + device_test::Text(row.written.ToString()));
        EXPECT_EQ(Write(*device, row.property, row.written), 0);
        EXPECT_EQ(Read(*device, "audioformat"), row.format);
        EXPECT_EQ(device->GetSampleRate(), row.rate);
        EXPECT_EQ(Read(*device, "channelconfig"), row.channels);
    }
    ASSERT_EQ(Write(*device, "audiofile", Cy_Variant(int32_t(12))), 0);
    EXPECT_EQ(Read(*device, "audiofile"), "12");
}

// recordingStart, recordingStop and resume answer 0 and post nothing, with
// handlers on every event; pause completes as onstop with reason 6. Any
// argument gets the too-many code and nothing else happens.
TEST_F(AudioRecorderTest, RequestsAndTheirCodes)
{
    if (!Start())
        return;
    ListenAll({"onrecording", "onstop", "onerror"});
    struct Row {
        const char* method;
        bool withArgument;
        int32_t code;
        const char* events;
        const char* reason;
    } const rows[] = {
        {"recordingStart", false, 0, "", "-"}, {"recordingStart", true, kTooMany, "", "-"},
        {"recordingStop", false, 0, "", "-"},  {"recordingStop", true, kTooMany, "", "-"},
        {"resume", false, 0, "", "-"},         {"resume", true, kTooMany, "", "-"},
        {"pause", true, kTooMany, "", "-"},    {"pause", false, 0, "onstop", "6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + (row.withArgument ? "(1)" : "()"));
        log.events.clear();
        const audio_test::Outcome outcome =
            row.withArgument ? Request(row.method, {Cy_Variant(int32_t(1))}) : Request(row.method);
        EXPECT_EQ(outcome.code, row.code);
        EXPECT_EQ(outcome.result, "");
        EXPECT_EQ(outcome.posted, *row.events != '\0');
        app.PumpPending();
        EXPECT_EQ(log.Names(), row.events);
        EXPECT_EQ(Variable("reason"), row.reason);
    }
    const auto* info = log.Info<Cy_AudioEventInfo>(0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->reason, 0) << "desktop infos keep their defaults";
}

TEST_F(AudioRecorderTest, PauseNeedsAnOnstopHandlerAndDesktopMode)
{
    if (!Start())
        return;
    ListenAll({"onrecording", "onerror"});
    const audio_test::Outcome alone = Request("pause");
    EXPECT_EQ(alone.code, 0);
    EXPECT_FALSE(alone.posted);
    EXPECT_EQ(Variable("reason"), "-");
    ListenAll({"onstop"});
    {
        device_test::MobileMode mobile;
        EXPECT_FALSE(Request("pause").posted);
    }
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
}

TEST_F(AudioRecorderTest, MobileCompletionsCopyTheirValues)
{
    if (!Start())
        return;
    ListenAll({"onrecording", "onstop", "onerror"});
    device_test::MobileMode mobile;
    struct Row {
        int32_t number;
        std::vector<Cy_Variant> values;
        const char* event;
        int32_t reason;
        const char* url;
        int32_t currentpos;
    };
    const Row rows[] = {
        {3950, {Cy_Variant(int32_t(1)), TextValue("rec.mp3"), Cy_Variant(int32_t(500))}, "onrecording", 1, "rec.mp3",
         500},
        {3951, {Cy_Variant(int32_t(6)), TextValue("rec.mp3"), Cy_Variant(int32_t(900))}, "onstop", 6, "rec.mp3", 900},
        {3951, {Cy_Variant(int32_t(6)), TextValue("rec.mp3")}, "onstop", 0, "", 0},
        {3950, {TextValue("rec.mp3"), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(500))}, "onrecording", 0, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.number) + " with " + std::to_string(row.values.size()) + " value(s)");
        const auto* info = device_test::PostForInfo<Cy_AudioEventInfo>(
            app, log, device, row.number, row.values, row.event);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->reason, row.reason);
        EXPECT_EQ(device_test::Text(info->url), row.url);
        EXPECT_EQ(info->currentpos, row.currentpos);
    }

    log.events.clear();
    ASSERT_EQ(device_test::PostToObject(app, device, Cy_AudioRecord::kMsgError,
                                        {TextValue("rec.mp3"), Cy_Variant(int32_t(10)), Cy_Variant(int32_t(1101)),
                                         TextValue("text")}),
              0);
    app.PumpPending();
    ASSERT_EQ(log.Names(), "onerror");
    const auto* error = log.Info<Cy_AudioErrorEventInfo>(0);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(device_test::Text(error->url), "rec.mp3");
    EXPECT_EQ(error->currentpos, 10);
    EXPECT_EQ(error->statuscode, 1101);
    EXPECT_EQ(device_test::Text(error->errormsg), "text");
}

// From a form's script, the same rules: the values read back as names.
TEST_F(AudioRecorderTest, AScriptSetsTheFormat)
{
    if (!Start("var seen = '';"
               "function on_stop(obj, e) { seen += 'stop:' + obj.reason + ';'; }"
               "function run() {"
               "  a.addEventHandler('onstop', on_stop, this);"
               "  var r = '';"
               "  a.audioformat = 'WB'; r += a.samplerate + ',';"
               "  a.samplerate = 44100; r += a.samplerate + ',';"
               "  a.audioformat = 'OGG'; r += a.samplerate + ',';"
               "  a.samplerate = 50000; r += a.samplerate + ',';"
               "  a.channelconfig = 'Surround'; r += a.channelconfig + ',' + a.audioformat;"
               "  a.pause();"
               "  return seen + r;"
               "}"
               "function after() { return seen; }"))
        return;
    EXPECT_EQ(app.Call("run"), "16000,16000,8000,48000,Mono,OGG");
    app.PumpPending();
    EXPECT_EQ(app.Call("after"), "stop:6;");
}

}  // namespace
