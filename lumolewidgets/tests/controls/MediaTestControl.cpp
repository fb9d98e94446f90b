// The tests' media player control: its player model behind IWMPPlayer4,
// the controls, settings and item objects over it, the call log, the URL
// policy it obeys and its events.
#include "tests/controls/MediaTestControl.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComObject.h"

#include <algorithm>
#include <cstdio>

namespace media_test {

namespace {

// Plays the part of a media player without any media: its state is plain fields that tests read
// and set directly. Members of the player and of its controls, settings and item objects pass
// through MediaTestControl::Log, which records a line and may answer a failure the test has set;
// state changes only when it succeeds. Controls and settings objects hold a counted reference to
// the player, while items hold an uncounted one that the player clears when it goes. Setting the
// URL asks the policy, then opens an item or fires a media error. Events reach the advised sink
// through FireEvent.
MediaTestControl* g_last = nullptr;
int g_itemsAlive = 0;

const char* BoolText(bool value)
{
    return value ? "true" : "false";
}

// %g keeps six significant digits and drops trailing zeros: 2.5 logs as "2.5", 3.0 as "3" and
// 1234.5678 as "1234.57". Expected log lines in tests must be written that way.
std::string NumberText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The class factory function. The Release drops the creation reference, so after a successful
// QueryInterface the caller holds the only one left by this function, and after a refused one the
// control is destroyed here.
HRESULT Make(REFIID iid, void** object)
{
    auto* control = new MediaTestControl();
    const HRESULT hr = control->QueryInterface(iid, object);
    control->Release();
    return hr;
}

// IDispatch of the sub-objects: they are reached through their own
// interfaces only.
template <class Derived, class Interface>
class PlainDispatch : public plat::ComObjectT<Derived, Interface> {
public:
    HRESULT GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // No name resolves and no id can be invoked, so late-bound callers get an error and nothing
    // reaches the call log.
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }
};

// A sub-object keeps its player alive while it is held.
class PlayerRef {
public:
    explicit PlayerRef(MediaTestControl* player) : m_player(player) { m_player->AddRef(); }
    ~PlayerRef() { m_player->Release(); }
    // A copy would release the player a second time without having added a reference, so copying
    // is ruled out.
    PlayerRef(const PlayerRef&) = delete;
    PlayerRef& operator=(const PlayerRef&) = delete;
    MediaTestControl* operator->() const { return m_player; }
    MediaTestControl& operator*() const { return *m_player; }

private:
    MediaTestControl* m_player;
};

class TestControls final : public PlainDispatch<TestControls, IWMPControls> {
public:
    explicit TestControls(MediaTestControl* player) : m_player(player) {}
    static bool Answers(REFIID iid) { return iid == IID_IDispatch || iid == IID_IWMPControls; }

    HRESULT play() override { return Move("play", 3); }
    HRESULT stop() override
    {
        // The position goes back to 0 only if the call succeeds; with a failure set for "stop",
        // both playState and position keep their values.
        const HRESULT hr = Move("stop", 1);
        if (SUCCEEDED(hr))
            m_player->position = 0;
        return hr;
    }
    HRESULT pause() override { return Move("pause", 2); }
    // A stream the test control holds always seeks.
    HRESULT fastReverse() override { return Move("fastReverse", 5); }
    HRESULT get_currentPosition(double* seconds) override
    {
        const HRESULT hr = m_player->Log("currentPosition", "currentPosition?");
        if (SUCCEEDED(hr))
            *seconds = m_player->position;
        return hr;
    }
    HRESULT put_currentPosition(double seconds) override
    {
        // The position is stored as given, with no check against the item's duration, and keeps
        // the full precision that the log line rounds.
        const HRESULT hr = m_player->Log("currentPosition", "currentPosition=" + NumberText(seconds));
        if (SUCCEEDED(hr))
            m_player->position = seconds;
        return hr;
    }
    HRESULT get_currentItem(IWMPMedia** item) override
    {
        *item = nullptr;
        const HRESULT hr = m_player->Log("currentItem", "currentItem?");
        // The caller gets its own reference, since the player keeps and later releases its own.
        // Without an open item the answer is S_OK with a null item.
        if (SUCCEEDED(hr) && m_player->currentItem) {
            *item = m_player->currentItem;
            m_player->currentItem->AddRef();
        }
        return hr;
    }

private:
    // Logs the call and, on success, sets playState to the number given. No event is fired, so a
    // test that wants the sink to hear of the change calls FirePlayStateChange itself.
    HRESULT Move(const char* name, int32_t state)
    {
        const HRESULT hr = m_player->Log(name, std::string(name) + "()");
        if (SUCCEEDED(hr))
            m_player->playState = state;
        return hr;
    }
    PlayerRef m_player;
};

class TestSettings final : public PlainDispatch<TestSettings, IWMPSettings> {
public:
    explicit TestSettings(MediaTestControl* player) : m_player(player) {}
    static bool Answers(REFIID iid) { return iid == IID_IDispatch || iid == IID_IWMPSettings; }

    HRESULT get_autoStart(VARIANT_BOOL* on) override { return GetBool("autoStart", m_player->autoStart, on); }
    HRESULT put_autoStart(VARIANT_BOOL on) override { return PutBool("autoStart", m_player->autoStart, on); }
    HRESULT get_mute(VARIANT_BOOL* on) override { return GetBool("mute", m_player->mute, on); }
    HRESULT put_mute(VARIANT_BOOL on) override { return PutBool("mute", m_player->mute, on); }
    HRESULT get_volume(int32_t* volume) override
    {
        const HRESULT hr = m_player->Log("volume", "volume?");
        if (SUCCEEDED(hr))
            *volume = m_player->volume;
        return hr;
    }
    HRESULT put_volume(int32_t volume) override
    {
        const HRESULT hr = m_player->Log("volume", "volume=" + std::to_string(volume));
        // The log shows the volume as asked and the field holds the limited one: 150 logs
        // "volume=150" and reads back as 100, and -5 is stored as 0.
        if (SUCCEEDED(hr))
            m_player->volume = std::clamp(volume, 0, 100);
        return hr;
    }
    // One mode is known: "loop".
    HRESULT getMode(BSTR mode, VARIANT_BOOL* on) override
    {
        const std::u16string name = ax_test::BstrText(mode);
        const HRESULT hr = m_player->Log("getMode", "getMode(" + ax_test::AsciiOf(name) + ")");
        // The && binds before the ?:, so the answer is true only for "loop" while looping is on.
        // An unknown mode answers S_OK with false, not an error.
        if (SUCCEEDED(hr))
            *on = name == u"loop" && m_player->loop ? VARIANT_TRUE : VARIANT_FALSE;
        return hr;
    }
    HRESULT setMode(BSTR mode, VARIANT_BOOL on) override
    {
        const std::u16string name = ax_test::BstrText(mode);
        const HRESULT hr =
            m_player->Log("setMode", "setMode(" + ax_test::AsciiOf(name) + "," + BoolText(on != VARIANT_FALSE) + ")");
        // Another mode name is logged and answered with S_OK but changes nothing.
        if (SUCCEEDED(hr) && name == u"loop")
            m_player->loop = on != VARIANT_FALSE;
        return hr;
    }

private:
    HRESULT GetBool(const char* name, bool value, VARIANT_BOOL* on)
    {
        const HRESULT hr = m_player->Log(name, std::string(name) + "?");
        if (SUCCEEDED(hr))
            *on = value ? VARIANT_TRUE : VARIANT_FALSE;
        return hr;
    }
    // Takes the player's field by reference and writes it only on success. Any nonzero
    // VARIANT_BOOL counts as true, so a put of 1 logs "true" and reads back as VARIANT_TRUE, which
    // is -1.
    HRESULT PutBool(const char* name, bool& value, VARIANT_BOOL on)
    {
        const HRESULT hr = m_player->Log(name, std::string(name) + "=" + BoolText(on != VARIANT_FALSE));
        if (SUCCEEDED(hr))
            value = on != VARIANT_FALSE;
        return hr;
    }
    PlayerRef m_player;
};

}  // namespace

// --- the item -----------------------------------------------------------------------------

MediaTestItem::MediaTestItem(MediaTestControl* owner, std::u16string address, const MediaItemShape& itemShape)
    : url(std::move(address)), shape(itemShape), m_owner(owner)
{
    ++g_itemsAlive;
    // The list holds plain pointers without references. It exists so that the player's destructor
    // can find the items that outlive it.
    if (m_owner)
        m_owner->items.push_back(this);
}

MediaTestItem::~MediaTestItem()
{
    --g_itemsAlive;
    // Leaving the list here keeps the player from touching a deleted item later. The owner is null
    // if the player went first, and then there is no list to leave.
    if (m_owner)
        std::erase(m_owner->items, this);
}

// Counts the items of all players together, so a test can check that every reference was given
// back.
int MediaTestItem::Alive()
{
    return g_itemsAlive;
}

// All three interfaces are answered with the same IWMPMedia pointer, which keeps the object's
// IUnknown identity the same whichever one is asked for.
HRESULT MediaTestItem::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_IWMPMedia)
        return E_NOINTERFACE;
    *object = static_cast<IWMPMedia*>(this);
    AddRef();
    return S_OK;
}

ULONG MediaTestItem::Release()
{
    // The count is copied first because the member no longer exists after the delete, yet the new
    // count is still to be returned.
    const ULONG left = --m_count;
    if (left == 0)
        delete this;
    return left;
}

HRESULT MediaTestItem::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

HRESULT MediaTestItem::get_sourceURL(BSTR* address)
{
    // An item whose player is gone still answers from its own url and shape; it then logs nothing
    // and cannot be made to fail. The other item getters work the same way.
    const HRESULT hr = m_owner ? m_owner->Log("item.sourceURL", "item.sourceURL?") : S_OK;
    if (SUCCEEDED(hr))
        *address = ax_test::NewBstr(url);
    return hr;
}

HRESULT MediaTestItem::get_imageSourceWidth(int32_t* width)
{
    const HRESULT hr = m_owner ? m_owner->Log("item.imageSourceWidth", "item.imageSourceWidth?") : S_OK;
    if (SUCCEEDED(hr))
        *width = shape.width;
    return hr;
}

HRESULT MediaTestItem::get_imageSourceHeight(int32_t* height)
{
    const HRESULT hr = m_owner ? m_owner->Log("item.imageSourceHeight", "item.imageSourceHeight?") : S_OK;
    if (SUCCEEDED(hr))
        *height = shape.height;
    return hr;
}

HRESULT MediaTestItem::get_duration(double* seconds)
{
    const HRESULT hr = m_owner ? m_owner->Log("item.duration", "item.duration?") : S_OK;
    if (SUCCEEDED(hr))
        *seconds = shape.duration;
    return hr;
}

// --- the player ------------------------------------------------------------------------------

MediaTestControl::MediaTestControl()
    : AxSiteControl(ax_test::SiteKind::Windowed, LoadMediaTestTypeInfo(kPlayerInterface), DIID_WMPOCXEvents)
{
    g_last = this;
    // The options are copied once, at creation. Later changes to Options() affect only controls
    // made afterwards, while a test can still change this control's own fields through Last().
    const MediaOptions& options = Options();
    refuseInterface = options.refuseInterface;
    itemShape = options.item;
    failing = options.failing;
}

MediaTestControl::~MediaTestControl()
{
    // The player's own item goes first, while m_owner is still valid: if this was the last
    // reference, the item's destructor erases it from the list. Done inside the loop below, that
    // erasure would invalidate the iteration. The items left are held by others and lose their
    // owner pointer, so their later calls and destruction do not reach a dead player.
    CloseItem();
    for (MediaTestItem* item : items)
        item->m_owner = nullptr;
    if (policy)
        policy->Release();
    // Only the newest control clears the pointer. Destroying an older one leaves the newer
    // reachable, and after the newest has gone Last() answers null even if older ones live on.
    if (g_last == this)
        g_last = nullptr;
}

MediaTestControl* MediaTestControl::Last()
{
    return g_last;
}

MediaOptions& MediaTestControl::Options()
{
    static MediaOptions options;
    return options;
}

void MediaTestControl::RegisterClass()
{
    // The library is registered before the class, which refers to it by the name taken from the
    // same table.
    const ComTypeLibTable described = MediaTestTypeLibTable();
    (void)RegisterInprocTypeLib(described);
    CoRegisterInprocClass(CLSID_WindowsMediaPlayer, u"WMPlayer.OCX", &Make, described.name.c_str());
}

void MediaTestControl::RevokeClass()
{
    CoRevokeInprocClass(CLSID_WindowsMediaPlayer);
    (void)RevokeInprocTypeLib(u"MediaTestLib");
    // Resetting the options keeps the failures, refusal and item shape of one test from reaching
    // controls made by the next.
    Options() = MediaOptions {};
}

HRESULT MediaTestControl::QueryInterface(REFIID iid, void** object)
{
    // The refusal covers this interface alone. The other interfaces still answer, so a host can
    // create the control and then find that it is no player. A null object pointer falls through
    // to the base class.
    if (object && iid == IID_IWMPPlayer4) {
        *object = nullptr;
        if (refuseInterface)
            return E_NOINTERFACE;
        *object = static_cast<IWMPPlayer4*>(this);
        AddRef();
        return S_OK;
    }
    if (object && iid == IID_IUrlPolicyClient) {
        *object = static_cast<IUrlPolicyClient*>(this);
        AddRef();
        return S_OK;
    }
    return AxSiteControl::QueryInterface(iid, object);
}

HRESULT MediaTestControl::GetClassID(CLSID* clsid)
{
    *clsid = CLSID_WindowsMediaPlayer;
    return S_OK;
}

HRESULT MediaTestControl::Log(const std::string& name, const std::string& line)
{
    // The line is recorded before the failure is looked up, so failed calls show in the log too.
    // The lookup uses the bare name, so a failure set for "URL" hits both "URL?" and "URL=a.wmv",
    // while item members need their prefix, as in "item.duration".
    mediaLog.push_back(line);
    const auto failure = failing.find(name);
    return failure == failing.end() ? S_OK : failure->second;
}

void MediaTestControl::OpenItem(const MediaItemShape& shape)
{
    // The old item is let go first, or its reference would be lost when the pointer is
    // overwritten. The new item takes its address from url, which must be set before this call;
    // its creation reference becomes the player's.
    CloseItem();
    currentItem = new MediaTestItem(this, url, shape);
}

void MediaTestControl::CloseItem()
{
    // This drops only the player's reference, so an item a client still holds lives on and keeps
    // logging here. Nulling the pointer makes a second call harmless.
    if (currentItem)
        currentItem->Release();
    currentItem = nullptr;
}

// --- IWMPPlayer4 ------------------------------------------------------------------------------

HRESULT MediaTestControl::get_URL(BSTR* address)
{
    const HRESULT hr = Log("URL", "URL?");
    if (SUCCEEDED(hr))
        *address = ax_test::NewBstr(url);
    return hr;
}

// An address opens at once as the current item, ready to play; one the
// policy refuses (any, without a policy) opens nothing and is reported
// as a media error.
HRESULT MediaTestControl::put_URL(BSTR address)
{
    const std::u16string given = ax_test::BstrText(address);
    const HRESULT hr = Log("URL", "URL=" + ax_test::AsciiOf(given));
    // A failure set by the test ends the call before anything changes: url, the current item and
    // playState all stay.
    if (FAILED(hr))
        return hr;
    // The address is stored before the policy is asked, since OpenItem and FireMediaError both
    // read it from url. A refused address is therefore still what get_URL answers.
    url = given;
    CloseItem();
    // An empty address only closes the player: state 0, no item, and neither a policy question nor
    // an event.
    playState = given.empty() ? 0 : 10;
    if (given.empty())
        return S_OK;
    // Only an exact S_OK allows the address. S_FALSE counts as a refusal although SUCCEEDED would
    // accept it.
    if (!policy || policy->AllowUrl(given.c_str()) != S_OK) {
        // The put itself still answers S_OK, so a caller learns of the refusal from the media
        // error event, or a test from this list. The event's result is dropped because having no
        // sink is no reason to fail the put.
        refused.push_back(given);
        playState = 0;
        (void)FireMediaError();
        return S_OK;
    }
    OpenItem(itemShape);
    return S_OK;
}

HRESULT MediaTestControl::get_uiMode(BSTR* mode)
{
    const HRESULT hr = Log("uiMode", "uiMode?");
    if (SUCCEEDED(hr))
        *mode = ax_test::NewBstr(uiMode);
    return hr;
}

HRESULT MediaTestControl::put_uiMode(BSTR mode)
{
    const std::u16string given = ax_test::BstrText(mode);
    const HRESULT hr = Log("uiMode", "uiMode=" + ax_test::AsciiOf(given));
    if (SUCCEEDED(hr))
        uiMode = given;
    return hr;
}

HRESULT MediaTestControl::get_enableContextMenu(VARIANT_BOOL* on)
{
    const HRESULT hr = Log("enableContextMenu", "enableContextMenu?");
    if (SUCCEEDED(hr))
        *on = enableContextMenu ? VARIANT_TRUE : VARIANT_FALSE;
    return hr;
}

HRESULT MediaTestControl::put_enableContextMenu(VARIANT_BOOL on)
{
    const HRESULT hr = Log("enableContextMenu", std::string("enableContextMenu=") + BoolText(on != VARIANT_FALSE));
    if (SUCCEEDED(hr))
        enableContextMenu = on != VARIANT_FALSE;
    return hr;
}

HRESULT MediaTestControl::get_stretchToFit(VARIANT_BOOL* on)
{
    const HRESULT hr = Log("stretchToFit", "stretchToFit?");
    if (SUCCEEDED(hr))
        *on = stretchToFit ? VARIANT_TRUE : VARIANT_FALSE;
    return hr;
}

HRESULT MediaTestControl::put_stretchToFit(VARIANT_BOOL on)
{
    const HRESULT hr = Log("stretchToFit", std::string("stretchToFit=") + BoolText(on != VARIANT_FALSE));
    if (SUCCEEDED(hr))
        stretchToFit = on != VARIANT_FALSE;
    return hr;
}

HRESULT MediaTestControl::get_windowlessVideo(VARIANT_BOOL* on)
{
    const HRESULT hr = Log("windowlessVideo", "windowlessVideo?");
    if (SUCCEEDED(hr))
        *on = windowlessVideo ? VARIANT_TRUE : VARIANT_FALSE;
    return hr;
}

HRESULT MediaTestControl::put_windowlessVideo(VARIANT_BOOL on)
{
    const HRESULT hr = Log("windowlessVideo", std::string("windowlessVideo=") + BoolText(on != VARIANT_FALSE));
    if (SUCCEEDED(hr))
        windowlessVideo = on != VARIANT_FALSE;
    return hr;
}

HRESULT MediaTestControl::get_playState(int32_t* state)
{
    const HRESULT hr = Log("playState", "playState?");
    if (SUCCEEDED(hr))
        *state = playState;
    return hr;
}

HRESULT MediaTestControl::get_controls(IWMPControls** controls)
{
    *controls = nullptr;
    const HRESULT hr = Log("controls", "controls?");
    // Each successful call makes a new object whose creation reference goes to the caller. Two
    // calls give two objects over the same player state, and either keeps the player alive until
    // released.
    if (SUCCEEDED(hr))
        *controls = new TestControls(this);
    return hr;
}

HRESULT MediaTestControl::get_settings(IWMPSettings** settings)
{
    *settings = nullptr;
    const HRESULT hr = Log("settings", "settings?");
    if (SUCCEEDED(hr))
        *settings = new TestSettings(this);
    return hr;
}

// A media object of the address, apart from the current item.
HRESULT MediaTestControl::newMedia(BSTR address, IWMPMedia** media)
{
    *media = nullptr;
    const std::u16string given = ax_test::BstrText(address);
    const HRESULT hr = Log("newMedia", "newMedia(" + ax_test::AsciiOf(given) + ")");
    // The caller owns the new item's only reference. It joins the items list, but url, playState
    // and currentItem stay as they are.
    if (SUCCEEDED(hr))
        *media = new MediaTestItem(this, given, itemShape);
    return hr;
}

HRESULT MediaTestControl::close()
{
    const HRESULT hr = Log("close", "close()");
    if (SUCCEEDED(hr)) {
        // The url is kept, so get_URL still answers the last address after a close.
        CloseItem();
        playState = 0;
    }
    return hr;
}

HRESULT MediaTestControl::SetUrlPolicy(IHostUrlPolicy* given)
{
    // Written straight to the log instead of through Log, so no failure can be set for this call.
    mediaLog.push_back(given ? "SetUrlPolicy(policy)" : "SetUrlPolicy(null)");
    // The new policy is referenced before the old one is released, so setting the same policy
    // again cannot drop its count to zero in between. A null clears the policy, after which
    // put_URL refuses every address that is not empty.
    if (given)
        given->AddRef();
    if (policy)
        policy->Release();
    policy = given;
    return S_OK;
}

// --- IDispatch over the same members --------------------------------------------------

HRESULT MediaTestControl::Call(DISPID id, WORD flags, DISPPARAMS& params, VARIANT* result)
{
    const bool get = flags & DISPATCH_PROPERTYGET;
    // A put is recognised by its single named argument, DISPID_PROPERTYPUT, and not by the flags.
    const bool put = params.cNamedArgs == 1 && params.rgdispidNamedArgs &&
                     params.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
    // Shared path for text properties: it turns a dispatch get or put into a call of the matching
    // interface member, so logging and set failures work the same through either route. If the
    // flags ask for a get, that wins.
    const auto text = [&](auto getter, auto setter) -> HRESULT {
        if (get) {
            // With nowhere to put the value the getter is not called, so such a read leaves no log
            // line.
            if (!result)
                return S_OK;
            result->vt = VT_BSTR;
            result->bstrVal = nullptr;
            const HRESULT hr = (this->*getter)(&result->bstrVal);
            // The type returns to VT_EMPTY on failure, so the caller does not take the result for
            // a string.
            if (FAILED(hr))
                result->vt = VT_EMPTY;
            return hr;
        }
        if (!put)
            return DISP_E_MEMBERNOTFOUND;
        VARIANT converted;
        VariantInit(&converted);
        // Other argument types are converted to text first, so a number 5 reaches the setter as
        // "5". The setter copies the text into a std::u16string, so the converted value can be
        // cleared straight after.
        HRESULT hr = VariantChangeType(&converted, &params.rgvarg[0], 0, VT_BSTR);
        if (SUCCEEDED(hr))
            hr = (this->*setter)(converted.bstrVal);
        VariantClear(&converted);
        return hr;
    };
    switch (id) {
    case kUrlId:
        return text(&MediaTestControl::get_URL, &MediaTestControl::put_URL);
    case kUiModeId:
        return text(&MediaTestControl::get_uiMode, &MediaTestControl::put_uiMode);
    case kPlayStateId:
        // playState can only be read; a put is answered as an unknown member.
        if (!get)
            return DISP_E_MEMBERNOTFOUND;
        if (result) {
            result->vt = VT_I4;
            return get_playState(&result->lVal);
        }
        return S_OK;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

// --- events ------------------------------------------------------------------------------

HRESULT MediaTestControl::FireEvent(DISPID id, const std::vector<VARIANT>& args)
{
    // Without an advised sink the answer is E_FAIL and nothing is sent.
    if (!sink)
        return E_FAIL;
    // DISPPARAMS wants the arguments last first, so callers pass them in natural order and they
    // are turned round here: (1.0, 5.0) arrives with 5.0 in rgvarg[0] and 1.0 in rgvarg[1]. The
    // VARIANTs are copied flat and never cleared, so whatever they point to still belongs to the
    // caller.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPPARAMS params {reversed.empty() ? nullptr : reversed.data(), nullptr, UINT(reversed.size()), 0};
    return sink->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
}

HRESULT MediaTestControl::FirePlayStateChange(int32_t state)
{
    // The field is set before the event, so a sink that reads playState from its handler sees the
    // new value. It changes even when there is no sink and the call answers E_FAIL.
    playState = state;
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = state;
    return FireEvent(DISPID_WMPCOREEVENT_PLAYSTATECHANGE, {value});
}

HRESULT MediaTestControl::FirePositionChange(double oldPosition, double newPosition)
{
    // Only the new position is stored; the old one is just passed on and need not match what the
    // field held.
    position = newPosition;
    VARIANT values[2];
    for (VARIANT& value : values)
        VariantInit(&value);
    values[0].vt = VT_R8;
    values[0].dblVal = oldPosition;
    values[1].vt = VT_R8;
    values[1].dblVal = newPosition;
    return FireEvent(DISPID_WMPCOREEVENT_POSITIONCHANGE, {values[0], values[1]});
}

HRESULT MediaTestControl::FireError()
{
    // The event carries no arguments and changes no state of the player.
    return FireEvent(DISPID_WMPCOREEVENT_ERROR, {});
}

// The media of the current address goes with the event; the sink holds
// it only for the call.
HRESULT MediaTestControl::FireMediaError()
{
    // The VARIANT only borrows this reference and is never cleared, so the one Release after the
    // event balances the creation. A sink that added its own reference keeps the item alive beyond
    // the call.
    auto* media = new MediaTestItem(this, url, itemShape);
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_DISPATCH;
    value.pdispVal = media;
    const HRESULT hr = FireEvent(DISPID_WMPCOREEVENT_MEDIAERROR, {value});
    media->Release();
    return hr;
}

}  // namespace media_test
