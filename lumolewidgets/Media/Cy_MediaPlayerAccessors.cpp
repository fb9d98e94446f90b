// The media player's own accessors and script methods over IWMPPlayer4
// and the controls and settings reached from it.
//
// Each first asks for the player (QueryPlayer): -1 while the control does
// not exist, 0x8500012b when the control will not give it, 0 with nothing
// done when the canvas gives no interface; then it fetches the controls
// and the settings (0x8500012b when one it needs cannot be had). A player
// call that fails stops the operation and its code is the result, unless
// the rows give an answer of their own for that failure; no failure is
// thrown past the component.
#include "lumolewidgets/Media/Cy_MediaPlayer.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"
#include "platform/com/MediaPlayer.h"
#include "platform/inet/Inet.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Carries script reads, writes and calls to the live player, and keeps the texts of the url and of
// the screen, mute, start and rewind modes in members. A typical operation goes through
// CY_MEDIA_OPEN, where Open calls QueryPlayer and gathers the interfaces in a PlayerCall, whose
// destructor releases them on every way out. Position, mute, volume, loop mode and play state are
// read from the player, while startmode, screenmode and url answer from the kept texts. set_url
// ties these together: it applies the kept screen and start modes and replaces the created media
// that OnDestroy looks at.
constexpr int32_t kNoControl = -1;
constexpr int32_t kNoInterface = int32_t(0x8500012bu);
// Answered by set_url alone, when the player refuses to stretch the picture; by then the address
// has been put and play or stop has been called.
constexpr int32_t kStretchFailed = int32_t(0x85000002u);

// Which fetch failures end an operation.
enum class Needs { Both, Controls, Neither };

// The interfaces of one operation, released when it returns.
struct PlayerCall {
    // Each pointer stays null until its fetch succeeds and then owns one reference, so an
    // operation that stops half way releases just what it got.
    IWMPPlayer4* player = nullptr;
    IWMPControls* controls = nullptr;
    IWMPSettings* settings = nullptr;
    PlayerCall() = default;
    // A copy would release the same references a second time.
    PlayerCall(const PlayerCall&) = delete;
    PlayerCall& operator=(const PlayerCall&) = delete;
    ~PlayerCall()
    {
        // The settings and the controls were reached from the player, so they are let go before
        // it.
        if (settings)
            settings->Release();
        if (controls)
            controls->Release();
        if (player)
            player->Release();
    }
};

// A player text for one call.
struct WideText {
    explicit WideText(const Cy_XString& text) : bstr(CyAxAllocBstr(text)) {}
    explicit WideText(const char16_t* text) : bstr(SysAllocString(text)) {}
    explicit WideText(const std::u16string& text) : bstr(SysAllocStringLen(text.data(), UINT(text.size()))) {}
    // SysFreeString accepts null, so a failed allocation needs no test here.
    ~WideText() { SysFreeString(bstr); }
    WideText(const WideText&) = delete;
    WideText& operator=(const WideText&) = delete;
    BSTR bstr;
};

// Ignores case and trims nothing: "TRUE" and "1" count as true, while "yes" and " true" count as
// false.
bool IsTrueText(const Cy_XString& text)
{
    return text.CompareNoCase("true") == 0 || text.CompareNoCase("1") == 0;
}

// VARIANT_TRUE is -1, not 1, so a bool is mapped by hand instead of being cast.
VARIANT_BOOL AsVariantBool(bool on)
{
    return on ? VARIANT_TRUE : VARIANT_FALSE;
}

// Booleans reach script as made from the texts "true" and "false".
void SetBoolean(Cy_Variant& out, bool on)
{
    out.SetBoolean(on ? "true" : "false");
}

// The canonical form of an address in browser mode, in a buffer of the
// size it needs (a long address is never cut); empty when the
// canonicaliser refuses it.
std::u16string Canonical(const Cy_XString& address)
{
    const std::u16string wide = CyToU16String(address.GetString(), address.GetLength());
    std::vector<char16_t> buffer(256);
    // Two rounds are enough: if 256 units are too few and the call asks for 300, the buffer grows
    // to 300 and the second round uses it. A failure that asks for no more than the buffer already
    // has is not about size, and gives the empty answer.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Set afresh in each round, because the call overwrites it: with the text's length on
        // success, with the size needed when the buffer is too small.
        uint32_t length = uint32_t(buffer.size());
        if (InternetCanonicalizeUrlW(wide.c_str(), buffer.data(), &length, ICU_BROWSER_MODE))
            return std::u16string(buffer.data(), std::min<size_t>(length, buffer.size()));
        // Too small: the size needed came back; one more try with it.
        if (length <= buffer.size())
            return {};
        buffer.assign(length, u'\0');
    }
    return {};
}

}  // namespace

// A code of 0 does not by itself mean there is a player: without a canvas the answer is 0 and
// player stays null, so callers test both. A player that is returned carries one reference, which
// PlayerCall takes over for the operations here.
int32_t Cy_MediaPlayer::QueryPlayer(IWMPPlayer4*& player) const
{
    player = nullptr;
    if (!m_bCreated)
        return kNoControl;
    Cy_AxCanvas* axCanvas = AxCanvas();
    if (!axCanvas)
        return 0;
    if (FAILED(axCanvas->QueryObject(IID_IWMPPlayer4, reinterpret_cast<void**>(&player)))) {
        // Leaves PlayerCall nothing to release after a failed query.
        player = nullptr;
        return kNoInterface;
    }
    return 0;
}

namespace {

// The player and, fetched from it, its controls and settings. The code
// to answer (nonzero), else 0 with call.player null when there is none
// (the operation then does nothing), else 0 with the interfaces.
template <class Query>
int32_t Open(Query query, PlayerCall& call, Needs needs)
{
    if (const int32_t code = query(call.player))
        return code;
    if (!call.player)
        return 0;
    // Both are fetched whatever needs says; it only decides whose absence is an error. A success
    // code with a null pointer counts as absent too. Under Needs::Neither the caller has to test
    // call.controls itself.
    const bool haveControls = SUCCEEDED(call.player->get_controls(&call.controls)) && call.controls;
    const bool haveSettings = SUCCEEDED(call.player->get_settings(&call.settings)) && call.settings;
    if (needs != Needs::Neither && !haveControls)
        return kNoInterface;
    if (needs == Needs::Both && !haveSettings)
        return kNoInterface;
    return 0;
}

// Success codes other than S_OK become 0 as well: S_FALSE (1) answers 0, while E_FAIL (0x80004005)
// comes through unchanged.
int32_t CodeOf(HRESULT hr)
{
    return FAILED(hr) ? int32_t(hr) : 0;
}

}  // namespace

// A macro, since it has to declare call in the method's own scope and return from that method. The
// lambda lets the free function Open reach the protected QueryPlayer. Past it call.player is set;
// Needs::Both makes the controls and settings certain too, Needs::Controls only the controls.
#define CY_MEDIA_OPEN(call, needs)                                                                   \
    PlayerCall call;                                                                                 \
    if (const int32_t code = Open([this](IWMPPlayer4*& p) { return QueryPlayer(p); }, call, needs)) \
        return code;                                                                                 \
    if (!call.player)                                                                                \
        return 0;

// Opens the player for itself, so it can run inside another operation, as it does in
// set_screenmode and set_url. The comparison ignores case: "MINI" gives mini, and a text that
// matches none of the three names gives invisible.
int32_t Cy_MediaPlayer::PutUiMode(const Cy_XString& screenMode) const
{
    CY_MEDIA_OPEN(call, Needs::Controls)
    const char16_t* mode = u"invisible";
    if (screenMode.CompareNoCase("none") == 0)
        mode = u"none";
    else if (screenMode.CompareNoCase("mini") == 0)
        mode = u"mini";
    else if (screenMode.CompareNoCase("full") == 0)
        mode = u"full";
    const WideText text(mode);
    (void)call.player->put_uiMode(text.bstr);
    return 0;
}

// --- windowlessVideo, startmode, screenmode ---------------------------------------------

int32_t Cy_MediaPlayer::get_windowlessVideo(Cy_Variant&) const
{
    return m_bCreated ? 0 : kNoControl;
}

int32_t Cy_MediaPlayer::set_windowlessVideo(const Cy_Variant&)
{
    CY_MEDIA_OPEN(call, Needs::Both)
    // The mode follows the component's: windowed, so the video is not
    // windowless, whatever the value.
    return CodeOf(call.player->put_windowlessVideo(AsVariantBool(!m_bWindowed)));
}

// Answers from the kept text, not from the player's autoStart, so it needs no player interface.
int32_t Cy_MediaPlayer::get_startmode(Cy_Variant& out) const
{
    if (!m_bCreated)
        return kNoControl;
    SetBoolean(out, IsTrueText(m_strStartMode));
    return 0;
}

// The text is kept only once the player has been opened. set_url reads it again to choose between
// play and stop, and the result of put_autoStart has no effect on the answer.
int32_t Cy_MediaPlayer::set_startmode(const Cy_Variant& value)
{
    CY_MEDIA_OPEN(call, Needs::Both)
    m_strStartMode = value.Deref().ToString();
    (void)call.settings->put_autoStart(AsVariantBool(IsTrueText(m_strStartMode)));
    return 0;
}

// Gives back the text as it was set, "Full" for example, without asking the player for its uiMode;
// the player and its controls must still be reachable.
int32_t Cy_MediaPlayer::get_screenmode(Cy_Variant& out) const
{
    CY_MEDIA_OPEN(call, Needs::Controls)
    out.Set(m_strScreenMode);
    return 0;
}

int32_t Cy_MediaPlayer::set_screenmode(const Cy_Variant& value)
{
    CY_MEDIA_OPEN(call, Needs::Controls)
    m_strScreenMode = value.Deref().ToString();
    // The kept text outlives this call, as set_url puts the same mode again for each address it
    // opens.
    return PutUiMode(m_strScreenMode);
}

// --- the current item: aspectratio, size, duration --------------------------------------

Cy_XString Cy_MediaPlayer::AspectRatioText(int32_t width, int32_t height)
{
    // Height over width, so 640 by 480 gives 0.75 and the text "4 : 3". A zero width skips both
    // the division and the table.
    const double q = width != 0 ? double(height) / double(width) : 0.0;
    // The listed proportions are matched exactly, as the player reports
    // whole pixel sizes; 0.8 (5 : 4, the old monitor shape) among them.
    struct Known {
        double q;
        const char* text;
    };
    constexpr Known kKnown[] = {{0.75, "4 : 3\n"}, {0.5625, "16 : 9\n"}, {0.625, "16 : 10\n"}, {0.8, "5 : 4\n"},
                                {1.0, "1 : 1\n"}};
    if (width != 0)
        for (const Known& known : kKnown)
            if (q == known.q)
                return Cy_XString(known.text);
    // Sizes outside the table are written as they are: 1366 by 768 gives about 0.5622 and so "1366
    // : 768". Two 32-bit numbers take at most 11 characters each, which fits the buffer.
    char text[48];
    std::snprintf(text, sizeof text, "%d : %d\n", int(width), int(height));
    return Cy_XString(text);
}

// Missing controls are treated like a missing item: the answer is the "Not media open." text with
// code 0, whereas get_size answers 0x8500012b for them.
int32_t Cy_MediaPlayer::get_aspectratio(Cy_Variant& out) const
{
    CY_MEDIA_OPEN(call, Needs::Neither)
    IWMPMedia* item = nullptr;
    if (call.controls)
        (void)call.controls->get_currentItem(&item);
    if (!item) {
        out.Set(Cy_XString("Not media open.\n"));
        return 0;
    }
    int32_t width = 0, height = 0;
    HRESULT hr = item->get_imageSourceHeight(&height);
    if (SUCCEEDED(hr))
        hr = item->get_imageSourceWidth(&width);
    // Released before the code is tested, so a failed read does not keep the item alive.
    item->Release();
    if (FAILED(hr))
        return int32_t(hr);
    out.Set(AspectRatioText(width, height));
    return 0;
}

// Without an item the text is "Not media open."; with an item but an empty m_strUrl the answer is
// 0 and out is left untouched; otherwise the picture size is written, such as "x = 640  y = 480".
int32_t Cy_MediaPlayer::get_size(Cy_Variant& out) const
{
    CY_MEDIA_OPEN(call, Needs::Neither)
    IWMPMedia* item = nullptr;
    if (!call.controls || FAILED(call.controls->get_currentItem(&item))) {
        if (item)
            item->Release();
        return kNoInterface;
    }
    if (!item) {
        out.Set(Cy_XString("Not media open.\n"));
        return 0;
    }
    int32_t width = 0, height = 0;
    HRESULT hr = S_OK;
    if (!m_strUrl.IsEmpty()) {
        hr = item->get_imageSourceWidth(&width);
        if (SUCCEEDED(hr))
            hr = item->get_imageSourceHeight(&height);
    }
    item->Release();
    if (FAILED(hr))
        return int32_t(hr);
    if (m_strUrl.IsEmpty())
        return 0;
    char text[64];
    std::snprintf(text, sizeof text, "x = %d  y = %d\n", int(width), int(height));
    out.Set(Cy_XString(text));
    return 0;
}

int32_t Cy_MediaPlayer::get_duration(Cy_Variant& out) const
{
    // Opened without CY_MEDIA_OPEN, because a missing player must still produce a number: no
    // player, no controls or no current item gives 0 seconds with code 0. A failure code returns
    // before out is set.
    PlayerCall call;
    if (const int32_t code = Open([this](IWMPPlayer4*& p) { return QueryPlayer(p); }, call, Needs::Neither))
        return code;
    double seconds = 0;
    if (call.player && call.controls) {
        IWMPMedia* item = nullptr;
        (void)call.controls->get_currentItem(&item);
        if (item) {
            const HRESULT hr = item->get_duration(&seconds);
            item->Release();
            if (FAILED(hr))
                return int32_t(hr);
        }
    }
    out.Set(seconds);
    return 0;
}

// Once the control exists script may assign here without an error, but the value is dropped;
// set_size, set_duration and set_status work the same way.
int32_t Cy_MediaPlayer::set_aspectratio(const Cy_Variant&)
{
    return m_bCreated ? 0 : kNoControl;
}

int32_t Cy_MediaPlayer::set_size(const Cy_Variant&)
{
    return m_bCreated ? 0 : kNoControl;
}

int32_t Cy_MediaPlayer::set_duration(const Cy_Variant&)
{
    return m_bCreated ? 0 : kNoControl;
}

// --- currenttime, mute, volumn, rewindmode -------------------------------------------------

int32_t Cy_MediaPlayer::get_currenttime(Cy_Variant& out) const
{
    // Needs::Both makes missing settings an error here too, while set_currenttime asks for the
    // controls alone.
    CY_MEDIA_OPEN(call, Needs::Both)
    double seconds = 0;
    if (const HRESULT hr = call.controls->get_currentPosition(&seconds); FAILED(hr))
        return int32_t(hr);
    out.Set(seconds);
    return 0;
}

int32_t Cy_MediaPlayer::set_currenttime(const Cy_Variant& value)
{
    CY_MEDIA_OPEN(call, Needs::Controls)
    return CodeOf(call.controls->put_currentPosition(value.Deref().ToDouble()));
}

// Asks the player and not m_strMute, so a change made by togglemute shows here.
int32_t Cy_MediaPlayer::get_mute(Cy_Variant& out) const
{
    CY_MEDIA_OPEN(call, Needs::Both)
    VARIANT_BOOL on = VARIANT_FALSE;
    if (const HRESULT hr = call.settings->get_mute(&on); FAILED(hr))
        return int32_t(hr);
    SetBoolean(out, on != VARIANT_FALSE);
    return 0;
}

int32_t Cy_MediaPlayer::set_mute(const Cy_Variant& value)
{
    // Tested first, so that no text is kept while the control does not exist.
    if (!m_bCreated)
        return kNoControl;
    // The text is kept before the player is reached.
    m_strMute = value.Deref().ToString();
    CY_MEDIA_OPEN(call, Needs::Both)
    return CodeOf(call.settings->put_mute(AsVariantBool(IsTrueText(m_strMute))));
}

int32_t Cy_MediaPlayer::get_volumn(Cy_Variant& out) const
{
    CY_MEDIA_OPEN(call, Needs::Both)
    int32_t volume = 0;
    if (const HRESULT hr = call.settings->get_volume(&volume); FAILED(hr))
        return int32_t(hr);
    out.Set(volume);
    return 0;
}

// No range is applied here: the converted number goes to the player as it is, and a failure code
// from the player is the answer.
int32_t Cy_MediaPlayer::set_volumn(const Cy_Variant& value)
{
    CY_MEDIA_OPEN(call, Needs::Both)
    return CodeOf(call.settings->put_volume(value.Deref().ToInt32()));
}

// The script's rewind mode is the player's "loop" mode, read from the player and not from
// m_strRewindMode.
int32_t Cy_MediaPlayer::get_rewindmode(Cy_Variant& out) const
{
    CY_MEDIA_OPEN(call, Needs::Both)
    const WideText loop(u"loop");
    VARIANT_BOOL on = VARIANT_FALSE;
    if (const HRESULT hr = call.settings->getMode(loop.bstr, &on); FAILED(hr))
        return int32_t(hr);
    SetBoolean(out, on != VARIANT_FALSE);
    return 0;
}

int32_t Cy_MediaPlayer::set_rewindmode(const Cy_Variant& value)
{
    CY_MEDIA_OPEN(call, Needs::Both)
    m_strRewindMode = value.Deref().ToString();
    const WideText loop(u"loop");
    return CodeOf(call.settings->setMode(loop.bstr, AsVariantBool(IsTrueText(m_strRewindMode))));
}

// --- status ------------------------------------------------------------------------------

const char* Cy_MediaPlayer::PlayStateText(int32_t state)
{
    static constexpr const char* kStates[] = {
        "Playback is stopped.",
        "Playback is paused.",
        "The player is playing a stream.",
        "The player is scanning a stream forward.",
        "The player is scanning a stream in reverse.",
        "The player is buffering media.",
        "The player is waiting for streaming data.",
        "The player has reached the end of the media.",
        "The player is preparing new media.",
        "The player is ready to begin playback.",
    };
    // States count from 1 and the array from 0: state 3 picks kStates[2], "The player is playing a
    // stream.", while 0 and 11 get the undefined text. The bound 10 must follow the number of
    // texts.
    return state >= 1 && state <= 10 ? kStates[state - 1] : "The playback state is undefined.";
}

int32_t Cy_MediaPlayer::get_status(Cy_Variant& out) const
{
    CY_MEDIA_OPEN(call, Needs::Both)
    int32_t state = 0;
    if (const HRESULT hr = call.player->get_playState(&state); FAILED(hr))
        return int32_t(hr);
    out.Set(Cy_XString(PlayStateText(state)));
    return 0;
}

int32_t Cy_MediaPlayer::set_status(const Cy_Variant&)
{
    return m_bCreated ? 0 : kNoControl;
}

// --- url -----------------------------------------------------------------------------------

int32_t Cy_MediaPlayer::get_url(Cy_Variant& out) const
{
    if (!m_bCreated)
        return kNoControl;
    // The address as script gave it, not the canonical form handed to the player.
    out.Set(m_strUrl);
    return 0;
}

// The order matters on failure: an early return leaves the steps before it in effect, so m_strUrl
// can already hold the new address while m_pCreatedMedia still belongs to the one before.
int32_t Cy_MediaPlayer::set_url(const Cy_Variant& value)
{
    PlayerCall call;
    if (const int32_t code = QueryPlayer(call.player))
        return code;
    if (!call.player)
        return 0;
    m_strUrl = value.Deref().ToString();
    const std::u16string canonical = Canonical(m_strUrl);
    // An address the canonicaliser refuses answers 0 and leaves the player's current clip alone.
    if (canonical.empty())
        return 0;
    (void)PutUiMode(m_strScreenMode);
    if (!(SUCCEEDED(call.player->get_controls(&call.controls)) && call.controls) ||
        !(SUCCEEDED(call.player->get_settings(&call.settings)) && call.settings))
        return kNoInterface;
    if (FAILED(call.player->put_enableContextMenu(VARIANT_FALSE)))
        return kNoInterface;
    const WideText address(canonical);
    (void)call.player->put_URL(address.bstr);
    // The start mode is applied by an explicit call: a kept "true" or "1" plays the new address,
    // any other text stops it.
    if (const HRESULT hr = IsTrueText(m_strStartMode) ? call.controls->play() : call.controls->stop(); FAILED(hr))
        return int32_t(hr);
    if (FAILED(call.player->put_stretchToFit(VARIANT_TRUE)))
        return kStretchFailed;
    // The media of the address before goes first: each url holds one.
    ReleaseCreatedMedia();
    IWMPMedia* media = nullptr;
    // The reference from newMedia passes to m_pCreatedMedia. OnDestroy takes a set member as the
    // sign that the player has to be stopped.
    if (SUCCEEDED(call.player->newMedia(address.bstr, &media)))
        m_pCreatedMedia = media;
    else if (media)
        media->Release();
    return 0;
}

// --- methods -------------------------------------------------------------------------------

int32_t Cy_MediaPlayer::method_play(const Cy_Variant*, int, Cy_Variant&)
{
    CY_MEDIA_OPEN(call, Needs::Both)
    return CodeOf(call.controls->play());
}

int32_t Cy_MediaPlayer::method_stop(const Cy_Variant*, int, Cy_Variant&)
{
    CY_MEDIA_OPEN(call, Needs::Both)
    return CodeOf(call.controls->stop());
}

int32_t Cy_MediaPlayer::method_pause(const Cy_Variant*, int, Cy_Variant&)
{
    CY_MEDIA_OPEN(call, Needs::Both)
    return CodeOf(call.controls->pause());
}

int32_t Cy_MediaPlayer::method_rewind(const Cy_Variant*, int, Cy_Variant&)
{
    // Scans backwards instead of jumping to the start, and is unrelated to "rewindmode", which
    // switches looping.
    CY_MEDIA_OPEN(call, Needs::Both)
    return CodeOf(call.controls->fastReverse());
}

int32_t Cy_MediaPlayer::method_togglemute(const Cy_Variant*, int, Cy_Variant&)
{
    CY_MEDIA_OPEN(call, Needs::Both)
    VARIANT_BOOL on = VARIANT_FALSE;
    if (const HRESULT hr = call.settings->get_mute(&on); FAILED(hr))
        return int32_t(hr);
    // The new value is the opposite of what the player just reported: VARIANT_TRUE leads to
    // VARIANT_FALSE and the reverse. m_strMute is not rewritten.
    return CodeOf(call.settings->put_mute(AsVariantBool(on == VARIANT_FALSE)));
}
