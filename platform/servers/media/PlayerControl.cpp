// The player control's automation faces (player, controls, settings), its
// play states and events, and the handling of what GStreamer reports.
#include "PlayerControl_p.h"

#include "PlayerTypeLib_p.h"
#include "UrlRules_p.h"

#include <cmath>
#include <type_traits>

namespace plat::media {

namespace {

// A null BSTR is a valid empty string and becomes one here. The length comes from SysStringLen, so
// embedded zero characters survive.
std::u16string TextOf(BSTR text)
{
    return std::u16string(text ? text : u"", text ? SysStringLen(text) : 0);
}

HRESULT NewText(const std::u16string& text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = SysAllocStringLen(text.data(), UINT(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// VARIANT_TRUE is -1, not 1, so a C++ bool must not be stored in a VARIANT_BOOL directly.
VARIANT_BOOL Bool(bool on)
{
    return on ? VARIANT_TRUE : VARIANT_FALSE;
}

// Only A to Z are folded: "LOOP" equals "loop", while letters outside ASCII must match exactly.
// The size check first keeps other[i] in range.
bool SameNoCase(const std::u16string& a, const char16_t* b)
{
    const std::u16string other(b);
    if (a.size() != other.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
        if (fold(a[i]) != fold(other[i]))
            return false;
    }
    return true;
}

// A late-bound get or put of a property of type T (BSTR, VARIANT_BOOL,
// int32_t or double) through the member pair.
template <class T>
HRESULT InvokeProperty(PlayerControl* control, HRESULT (PlayerControl::*get)(T*), HRESULT (PlayerControl::*put)(T),
                       VARTYPE vt, WORD flags, DISPPARAMS* params, VARIANT* result)
{
    // A put converts the argument into a copy of the wanted type, so a script may pass the string
    // "50" for a volume and the member gets the int32_t 50. The copy is cleared after the call, so
    // a put member must take its own copy of a string, as TextOf does.
    if (flags & DISPATCH_PROPERTYPUT) {
        VARIANT value;
        VariantInit(&value);
        if (!params || params->cArgs != 1 || FAILED(VariantChangeType(&value, &params->rgvarg[0], 0, vt)))
            return DISP_E_TYPEMISMATCH;
        HRESULT hr = E_FAIL;
        // The branch is chosen at compile time, because a put member for one T would not accept
        // the other union fields.
        if constexpr (std::is_same_v<T, BSTR>)
            hr = (control->*put)(value.bstrVal);
        else if constexpr (std::is_same_v<T, VARIANT_BOOL>)
            hr = (control->*put)(value.boolVal);
        else if constexpr (std::is_same_v<T, int32_t>)
            hr = (control->*put)(value.lVal);
        else
            hr = (control->*put)(value.dblVal);
        VariantClear(&value);
        return hr;
    }
    T out {};
    const HRESULT hr = (control->*get)(&out);
    if (FAILED(hr) || !result)
        return hr;
    // The result is only written after the get succeeded, and a string in it then belongs to the
    // caller.
    VariantInit(result);
    result->vt = vt;
    if constexpr (std::is_same_v<T, BSTR>)
        result->bstrVal = out;
    else if constexpr (std::is_same_v<T, VARIANT_BOOL>)
        result->boolVal = out;
    else if constexpr (std::is_same_v<T, int32_t>)
        result->lVal = out;
    else
        result->dblVal = out;
    return hr;
}

}  // namespace

// QueryInterface takes the caller's reference and Release gives back the one from construction, so
// an iid the control does not know destroys it again and returns the error.
HRESULT PlayerControl::Create(REFIID iid, void** object)
{
    auto* control = new PlayerControl();
    const HRESULT hr = control->QueryInterface(iid, object);
    control->Release();
    return hr;
}

// The dynamic_cast tells this control from any other implementation of IWMPPlayer4, for which the
// result is null. The reference is released before returning: the pointer is borrowed and lives
// only as long as the caller holds the object.
PlayerControl* PlayerControl::From(IUnknown* object)
{
    IWMPPlayer4* player = nullptr;
    if (!object || FAILED(object->QueryInterface(IID_IWMPPlayer4, reinterpret_cast<void**>(&player))))
        return nullptr;
    auto* control = dynamic_cast<PlayerControl*>(player);
    player->Release();
    return control;
}

HRESULT PlayerControl::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Each interface is a separate base with its own address, so the cast must name the one asked
    // for. IUnknown has to give the same pointer every time, since COM callers compare it for
    // identity, and so goes through IWMPPlayer4. IOleWindow is a base of both in-place interfaces,
    // and one of them is picked for it.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IWMPPlayer4)
        *object = static_cast<IWMPPlayer4*>(this);
    else if (iid == IID_IWMPControls)
        *object = static_cast<IWMPControls*>(this);
    else if (iid == IID_IWMPSettings)
        *object = static_cast<IWMPSettings*>(this);
    else if (iid == IID_IOleObject)
        *object = static_cast<IOleObject*>(this);
    else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceObject)
        *object = static_cast<IOleInPlaceObject*>(this);
    else if (iid == IID_IOleInPlaceActiveObject)
        *object = static_cast<IOleInPlaceActiveObject*>(this);
    else if (iid == IID_IViewObject)
        *object = static_cast<IViewObject*>(this);
    else if (iid == IID_IPersistStreamInit)
        *object = static_cast<IPersistStreamInit*>(this);
    else if (iid == IID_IConnectionPointContainer)
        *object = static_cast<IConnectionPointContainer*>(this);
    else if (iid == IID_IUrlPolicyClient)
        *object = static_cast<IUrlPolicyClient*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG PlayerControl::Release()
{
    const ULONG count = --m_count;
    if (count == 0)
        delete this;
    return count;
}

// --- IDispatch ----------------------------------------------------------------

HRESULT PlayerControl::GetTypeInfoCount(UINT* count)
{
    // The count follows m_info, so a control whose type information did not load reports 0, and
    // GetTypeInfo then refuses index 0 as well.
    if (!count)
        return E_POINTER;
    *count = m_info ? 1 : 0;
    return S_OK;
}

HRESULT PlayerControl::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (index != 0 || !m_info)
        return DISP_E_BADINDEX;
    // The control keeps its own reference in m_info, so the caller needs one more.
    m_info->AddRef();
    *info = m_info;
    return S_OK;
}

HRESULT PlayerControl::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!names || !ids || count == 0)
        return E_INVALIDARG;
    // One numbering across the faces: a name of any of the three.
    for (HREFTYPE type : {kPlayerType, kControlsType, kSettingsType}) {
        // Each pass loads one face's type and asks it for the whole list of names; the first face
        // that knows them answers. A type that does not load is skipped, so the other faces still
        // work.
        ITypeInfo* info = LoadPlayerTypeInfo(type);
        if (!info)
            continue;
        const HRESULT hr = info->GetIDsOfNames(names, count, ids);
        info->Release();
        if (SUCCEEDED(hr))
            return hr;
    }
    return DISP_E_UNKNOWNNAME;
}

// Late-bound callers reach the properties and the plain methods; the
// members that take or give objects only through the interfaces.
HRESULT PlayerControl::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                              UINT*)
{
    using P = PlayerControl;
    // The id alone selects the member, whichever face the name was found on. Properties pass their
    // get and put members to InvokeProperty; the plain methods ignore flags and arguments and
    // leave the result untouched.
    switch (id) {
    case kUrlId:
        return InvokeProperty<BSTR>(this, &P::get_URL, &P::put_URL, VT_BSTR, flags, params, result);
    case kUiModeId:
        return InvokeProperty<BSTR>(this, &P::get_uiMode, &P::put_uiMode, VT_BSTR, flags, params, result);
    case kContextMenuId:
        return InvokeProperty<VARIANT_BOOL>(this, &P::get_enableContextMenu, &P::put_enableContextMenu, VT_BOOL,
                                            flags, params, result);
    case kStretchId:
        return InvokeProperty<VARIANT_BOOL>(this, &P::get_stretchToFit, &P::put_stretchToFit, VT_BOOL, flags, params,
                                            result);
    case kWindowlessId:
        return InvokeProperty<VARIANT_BOOL>(this, &P::get_windowlessVideo, &P::put_windowlessVideo, VT_BOOL, flags,
                                            params, result);
    case kAutoStartId:
        return InvokeProperty<VARIANT_BOOL>(this, &P::get_autoStart, &P::put_autoStart, VT_BOOL, flags, params,
                                            result);
    case kMuteId:
        return InvokeProperty<VARIANT_BOOL>(this, &P::get_mute, &P::put_mute, VT_BOOL, flags, params, result);
    case kVolumeId:
        return InvokeProperty<int32_t>(this, &P::get_volume, &P::put_volume, VT_I4, flags, params, result);
    case kPositionId:
        return InvokeProperty<double>(this, &P::get_currentPosition, &P::put_currentPosition, VT_R8, flags, params,
                                      result);
    case kPlayStateId:
        // The state has no put member, and the null passed for it below would be called if a put
        // got through.
        if (flags & DISPATCH_PROPERTYPUT)
            return DISP_E_MEMBERNOTFOUND;
        return InvokeProperty<int32_t>(this, &P::get_playState, nullptr, VT_I4, flags, params, result);
    case kPlayId:
        return play();
    case kStopId:
        return stop();
    case kPauseId:
        return pause();
    case kFastReverseId:
        return fastReverse();
    case kCloseId:
        return close();
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

// --- IWMPPlayer4 ----------------------------------------------------------------

HRESULT PlayerControl::get_URL(BSTR* url)
{
    return NewText(m_url, url);
}

// Without a policy every URL is refused, and any answer other than S_OK, S_FALSE included, counts
// as a refusal. A host must therefore call SetUrlPolicy before it sets a URL.
bool PlayerControl::Allowed(const std::u16string& url)
{
    return m_policy && m_policy->AllowUrl(url.c_str()) == S_OK;
}

// Opening goes in a fixed order: the old clip closes, the URL is stored, then it is checked, and
// only then is a pipeline made. The old clip is gone even when the new URL is refused, and the URL
// stays stored, so get_URL still returns it and play() tries it again.
HRESULT PlayerControl::put_URL(BSTR url)
{
    CloseClip();
    m_url = TextOf(url);
    if (m_url.empty()) {
        SetPlayState(0);
        return S_OK;
    }
    // A URL with no playable URI and one the policy refuses get the same answer: a media error
    // event, state 1 and E_ACCESSDENIED. The policy sees the URL as given, not the URI made from
    // it.
    const std::string uri = PlayableUri(m_url);
    if (uri.empty() || !Allowed(m_url)) {
        FireMediaError(m_url);
        SetPlayState(1);
        return E_ACCESSDENIED;
    }
    if (!PlaybackAvailable()) {
        Fire(DISPID_WMPCOREEVENT_ERROR, nullptr, 0);
        return E_FAIL;
    }
    // State 9 has to be set before the clip opens: HandleMessage moves on to state 10 only from 9,
    // when prerolling ends with autoStart off.
    SetPlayState(9);
    m_playback = std::make_unique<Playback>(m_notify);
    // Volume and mute go in before Open; Playback keeps them and applies them while building the
    // pipeline, so no sound comes out at a default level.
    m_playback->SetVolume(m_volume);
    m_playback->SetMute(m_mute);
    FitOutput();
    // This follows CloseClip, which clears the flag. It tells HandleMessage whether a playing
    // pipeline or a buffering pause is to be reported.
    m_wantPlaying = m_autoStart;
    if (!m_playback->Open(uri, m_autoStart, m_synchronised)) {
        // What cannot even start (a missing file, no decoder for its
        // container) fails here, before any message of the bus.
        CloseClip();
        // CloseClip leaves m_url alone, so the event can still name it. The caller gets S_OK here
        // and learns of the failure from the event and from state 1.
        FireMediaError(m_url);
        SetPlayState(1);
    }
    return S_OK;
}

HRESULT PlayerControl::get_uiMode(BSTR* mode)
{
    return NewText(m_uiMode, mode);
}

// "none", "mini" and "full" show the video (the control draws no buttons
// of its own); "invisible" hides the video window.
HRESULT PlayerControl::put_uiMode(BSTR mode)
{
    const std::u16string given = TextOf(mode);
    for (const char16_t* known : {u"none", u"mini", u"full", u"invisible"}) {
        if (SameNoCase(given, known)) {
            // The list's own spelling is stored, so "FULL" reads back as "full". An unknown mode
            // returns E_INVALIDARG and changes nothing.
            m_uiMode = known;
            ShowVideoWindow();
            return S_OK;
        }
    }
    return E_INVALIDARG;
}

HRESULT PlayerControl::get_enableContextMenu(VARIANT_BOOL* on)
{
    if (!on)
        return E_POINTER;
    *on = Bool(m_contextMenu);
    return S_OK;
}

HRESULT PlayerControl::put_enableContextMenu(VARIANT_BOOL on)
{
    m_contextMenu = on != VARIANT_FALSE;
    return S_OK;
}

HRESULT PlayerControl::get_stretchToFit(VARIANT_BOOL* on)
{
    if (!on)
        return E_POINTER;
    *on = Bool(m_stretch);
    return S_OK;
}

HRESULT PlayerControl::put_stretchToFit(VARIANT_BOOL on)
{
    m_stretch = on != VARIANT_FALSE;
    // Called at once so that the new setting also reaches a clip that is already open.
    FitOutput();
    return S_OK;
}

HRESULT PlayerControl::get_windowlessVideo(VARIANT_BOOL* on)
{
    if (!on)
        return E_POINTER;
    *on = Bool(m_windowless);
    return S_OK;
}

// Kept and read back; the video always goes to the control's own window.
HRESULT PlayerControl::put_windowlessVideo(VARIANT_BOOL on)
{
    m_windowless = on != VARIANT_FALSE;
    return S_OK;
}

HRESULT PlayerControl::get_playState(int32_t* state)
{
    if (!state)
        return E_POINTER;
    *state = m_playState;
    return S_OK;
}

// Controls and settings are faces of this same object, not objects of their own, so the reference
// handed out keeps the whole control alive.
HRESULT PlayerControl::get_controls(IWMPControls** controls)
{
    if (!controls)
        return E_POINTER;
    *controls = this;
    AddRef();
    return S_OK;
}

HRESULT PlayerControl::get_settings(IWMPSettings** settings)
{
    if (!settings)
        return E_POINTER;
    *settings = this;
    AddRef();
    return S_OK;
}

// The item only records the URL: nothing is opened, and the policy is not asked until the URL is
// set on the player.
HRESULT PlayerControl::newMedia(BSTR url, IWMPMedia** media)
{
    if (!media)
        return E_POINTER;
    *media = new MediaItem(this, TextOf(url));
    return S_OK;
}

// The URL is kept, so a later play() opens the clip again from its start.
HRESULT PlayerControl::close()
{
    CloseClip();
    SetPlayState(0);
    return S_OK;
}

// --- IWMPControls ---------------------------------------------------------------

HRESULT PlayerControl::play()
{
    if (!m_playback) {
        // After a stop by an error or close, the URL opens again.
        if (m_url.empty())
            return S_OK;
        // put_URL starts playing only with autoStart on, so the setting is switched on for this
        // one call and then put back.
        const bool autoStart = m_autoStart;
        m_autoStart = true;
        // put_URL reads the length with SysStringLen, which needs a real BSTR and not the string's
        // own buffer. It also empties and refills m_url, so it works from this copy.
        BSTR url = SysAllocStringLen(m_url.data(), UINT(m_url.size()));
        const HRESULT hr = put_URL(url);
        SysFreeString(url);
        m_autoStart = autoStart;
        return hr;
    }
    // Set before the pipeline starts, because the state change to playing is reported only while
    // the flag is on. State 3 normally comes from that message, not from here.
    m_wantPlaying = true;
    if (!m_playback->Play())
        return E_FAIL;
    // Out of a reverse scan the pipeline was playing already: no change of
    // its state tells the end of the scan.
    if (m_playState == 5)
        SetPlayState(3);
    return S_OK;
}

HRESULT PlayerControl::stop()
{
    // Cleared first, so that a change to playing still waiting in the bus queue is not reported as
    // state 3 after the stop.
    m_wantPlaying = false;
    if (m_playback && !m_playback->Stop())
        return E_FAIL;
    // With no clip and state 0 there is nothing to stop, and the state stays 0. An open clip goes
    // to 1 but keeps its pipeline, paused at the start.
    if (m_playback || m_playState != 0)
        SetPlayState(1);
    return S_OK;
}

HRESULT PlayerControl::pause()
{
    if (!m_playback)
        return S_OK;
    m_wantPlaying = false;
    if (!m_playback->Pause())
        return E_FAIL;
    SetPlayState(2);
    return S_OK;
}

HRESULT PlayerControl::fastReverse()
{
    // E_NOTIMPL covers having no clip, a stream that cannot seek and a failed seek alike; the
    // state does not change then.
    if (!m_playback || !m_playback->FastReverse())
        return E_NOTIMPL;
    m_wantPlaying = true;
    SetPlayState(5);
    return S_OK;
}

HRESULT PlayerControl::get_currentPosition(double* seconds)
{
    if (!seconds)
        return E_POINTER;
    *seconds = m_playback ? m_playback->Position() : 0;
    return S_OK;
}

HRESULT PlayerControl::put_currentPosition(double seconds)
{
    // The isfinite test is needed for NaN, for which the comparison with 0 is false and would let
    // it through.
    if (!std::isfinite(seconds) || seconds < 0)
        return E_INVALIDARG;
    if (!m_playback)
        return S_OK;
    // The old position is read before the seek, which would change it. A move from 3 to 10 seconds
    // fires the event with args[0] = 10 and args[1] = 3.
    const double before = m_playback->Position();
    if (!m_playback->Seek(seconds))
        return E_FAIL;
    VARIANT args[2];
    // Reversed, as DISPPARAMS keep them: newPosition, then oldPosition.
    VariantInit(&args[0]);
    VariantInit(&args[1]);
    args[0].vt = VT_R8;
    args[0].dblVal = seconds;
    args[1].vt = VT_R8;
    args[1].dblVal = before;
    Fire(DISPID_WMPCOREEVENT_POSITIONCHANGE, args, 2);
    return S_OK;
}

// Without an open clip the item is null and the call still returns S_OK, so callers must check the
// pointer.
HRESULT PlayerControl::get_currentItem(IWMPMedia** item)
{
    if (!item)
        return E_POINTER;
    *item = m_playback ? new MediaItem(this, m_url) : nullptr;
    return S_OK;
}

// --- IWMPSettings -----------------------------------------------------------------

HRESULT PlayerControl::get_autoStart(VARIANT_BOOL* on)
{
    if (!on)
        return E_POINTER;
    *on = Bool(m_autoStart);
    return S_OK;
}

// The setting is read when a URL is set; changing it does not start or stop a clip already open.
HRESULT PlayerControl::put_autoStart(VARIANT_BOOL on)
{
    m_autoStart = on != VARIANT_FALSE;
    return S_OK;
}

HRESULT PlayerControl::get_mute(VARIANT_BOOL* on)
{
    if (!on)
        return E_POINTER;
    *on = Bool(m_mute);
    return S_OK;
}

HRESULT PlayerControl::put_mute(VARIANT_BOOL on)
{
    m_mute = on != VARIANT_FALSE;
    if (m_playback)
        m_playback->SetMute(m_mute);
    return S_OK;
}

HRESULT PlayerControl::get_volume(int32_t* volume)
{
    if (!volume)
        return E_POINTER;
    *volume = m_volume;
    return S_OK;
}

// A value out of range is refused, not clamped: 101 returns E_INVALIDARG and the old volume stays.
// A valid one is kept without a clip too, and put_URL gives it to the next.
HRESULT PlayerControl::put_volume(int32_t volume)
{
    if (volume < 0 || volume > 100)
        return E_INVALIDARG;
    m_volume = volume;
    if (m_playback)
        m_playback->SetVolume(volume);
    return S_OK;
}

// One mode is known, "loop": at the end the clip starts again.
HRESULT PlayerControl::getMode(BSTR mode, VARIANT_BOOL* on)
{
    if (!on)
        return E_POINTER;
    if (!SameNoCase(TextOf(mode), u"loop"))
        return E_INVALIDARG;
    *on = Bool(m_loop);
    return S_OK;
}

// The flag is looked at only when the end of the clip is reported, so it can be changed while the
// clip plays.
HRESULT PlayerControl::setMode(BSTR mode, VARIANT_BOOL on)
{
    if (!SameNoCase(TextOf(mode), u"loop"))
        return E_INVALIDARG;
    m_loop = on != VARIANT_FALSE;
    return S_OK;
}

// The new policy is referenced before the old one is released, so setting the same policy again
// cannot destroy it in between. A null policy clears it, after which Allowed refuses every URL.
HRESULT PlayerControl::SetUrlPolicy(IHostUrlPolicy* policy)
{
    if (policy)
        policy->AddRef();
    if (m_policy)
        m_policy->Release();
    m_policy = policy;
    return S_OK;
}

// --- play states, events and what GStreamer reports --------------------------------

void PlayerControl::SetPlayState(int32_t state)
{
    // A repeated state fires no event: when play() has already gone from 5 to 3, a later report of
    // the playing pipeline adds nothing. The new state is stored before the event, so a handler
    // that reads playState sees it.
    if (state == m_playState)
        return;
    m_playState = state;
    VARIANT arg;
    VariantInit(&arg);
    arg.vt = VT_I4;
    arg.lVal = state;
    Fire(DISPID_WMPCOREEVENT_PLAYSTATECHANGE, &arg, 1);
}

void PlayerControl::Fire(DISPID id, VARIANT* args, UINT count)
{
    if (!m_sink)
        return;
    // The sink may unadvise or release the control from its handler.
    IDispatch* sink = m_sink;
    sink->AddRef();
    AddRef();
    // All arguments are positional. They stay the caller's: the caller clears them afterwards, and
    // the sink's result is ignored.
    DISPPARAMS params {args, nullptr, count, 0};
    (void)sink->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
    sink->Release();
    Release();
}

void PlayerControl::FireMediaError(const std::u16string& url)
{
    VARIANT arg;
    VariantInit(&arg);
    arg.vt = VT_DISPATCH;
    // The variant takes over the new item's first reference, and VariantClear gives it back after
    // the event. A handler that keeps the item needs a reference of its own, which then keeps the
    // control alive too.
    arg.pdispVal = new MediaItem(this, url);
    Fire(DISPID_WMPCOREEVENT_MEDIAERROR, &arg, 1);
    VariantClear(&arg);
}

// Destroying the playback joins GStreamer's threads and drops the messages still queued, so
// nothing from the old clip arrives later. The frame on show is released as well. The play state
// and the URL are left to the caller.
void PlayerControl::CloseClip()
{
    m_playback.reset();
    m_wantPlaying = false;
    if (m_shown) {
        gst_sample_unref(m_shown);
        m_shown = nullptr;
    }
}

void PlayerControl::HandleBus()
{
    // A handler may close the clip (an error) or open another.
    while (m_playback) {
        // The loop has to go on until the queue is found empty: only then may the streaming
        // threads post the next notification. The message taken is ours to release, which stays
        // valid even when handling it destroyed the playback it came from.
        GstMessage* message = m_playback->TakeBusMessage();
        if (!message)
            return;
        HandleMessage(message);
        gst_message_unref(message);
    }
}

void PlayerControl::HandleMessage(GstMessage* message)
{
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR:
        // The clip is closed before the events go out, so a handler that asks for currentItem gets
        // null.
        CloseClip();
        FireMediaError(m_url);
        SetPlayState(1);
        return;
    case GST_MESSAGE_ELEMENT:
        // A missing decoder is a media error; nothing is ever installed.
        if (gst_message_has_name(message, "missing-plugin")) {
            CloseClip();
            FireMediaError(m_url);
            SetPlayState(1);
        }
        return;
    case GST_MESSAGE_EOS:
        // State 8 marks the end of the clip and is always passed through: a looping clip goes 3,
        // 8, 3 and any other 3, 8, 1.
        SetPlayState(8);
        // The event's handler may have closed the clip or opened another.
        if (!m_playback || m_playState != 8)
            return;
        if (m_loop && m_playback->Stop() && m_playback->Play()) {
            m_wantPlaying = true;
            SetPlayState(3);
            return;
        }
        // A loop that could not restart ends up here too. The clip stays open, back at its start
        // where it can seek, so play() need not open it again.
        m_wantPlaying = false;
        m_playback->Stop();
        SetPlayState(1);
        return;
    case GST_MESSAGE_ASYNC_DONE:
        // Seeks and stops finish with this message as well; the test for state 9 limits the report
        // to the first preroll of a clip that is not to play.
        if (m_playState == 9 && !m_wantPlaying)
            SetPlayState(10);
        return;
    case GST_MESSAGE_BUFFERING: {
        gint percent = 100;
        gst_message_parse_buffering(message, &percent);
        // While the user has the clip paused or stopped, buffering must neither change the state
        // nor start it.
        if (!m_wantPlaying)
            return;
        if (percent < 100) {
            // This pauses the pipeline directly, not through pause(), so m_wantPlaying stays on
            // and the clip resumes by itself. At 40 percent the state becomes 6; at 100 the
            // pipeline plays, and its own state change brings back 3.
            m_playback->Pause();
            SetPlayState(6);
        } else {
            m_playback->Play();
        }
        return;
    }
    case GST_MESSAGE_STATE_CHANGED: {
        GstState now = GST_STATE_NULL;
        // Each element reports its changes too, but only the pipeline has no parent. State 5 is
        // excluded because a reverse scan also runs the pipeline in its playing state and would
        // otherwise be shown as 3.
        gst_message_parse_state_changed(message, nullptr, &now, nullptr);
        // The pipeline's own change, not one of its elements'.
        if (GST_MESSAGE_SRC(message) && GST_MESSAGE_SRC(message)->parent == nullptr && now == GST_STATE_PLAYING &&
            m_wantPlaying && m_playState != 5)
            SetPlayState(3);
        return;
    }
    default:
        return;
    }
}

// The wait of up to 2000 ms lets a clip opened a moment ago finish prerolling, and it blocks the
// calling thread meanwhile. A result of 0 means no clip or a length not known.
double PlayerControl::OpenDuration()
{
    return m_playback ? m_playback->Duration(2000) : 0;
}

// Both values are zeroed first, so they are valid without a clip; both pointers must be non-null.
void PlayerControl::OpenPictureSize(int32_t* width, int32_t* height)
{
    *width = 0;
    *height = 0;
    if (m_playback)
        m_playback->PictureSize(width, height, 2000);
}

}  // namespace plat::media
