// The tests' media player control: a windowed hosted control
// (AxSiteControl) registered under the media player's class id that
// answers IWMPPlayer4, IUrlPolicyClient and, for a few members, IDispatch
// over "MediaTestLib" (MediaTestTypeLib.h). Its controls, settings and
// media items are objects of their own (IWMPControls, IWMPSettings,
// IWMPMedia) over the one player model. It logs every call of those
// interfaces as a line of text, can be told to fail chosen members or to
// refuse an interface, fires PlayStateChange, PositionChange, Error and
// MediaError through its connection point, and keeps the URL policy its
// host hands it: an address the policy refuses (or any, with no policy)
// opens nothing and fires MediaError.
//
// Log lines: a read is "name?", a write "name=value" (numbers as %g,
// booleans true or false, texts as given), a call "name()" or
// "name(a,b)"; the item's reads are "item.name?".
//
//   MediaTestControl::RegisterClass();            // tests only
//   ... a MediaPlayer creates its control ...
//   MediaTestControl* player = MediaTestControl::Last();
//   EXPECT_EQ(player->mediaLog, (std::vector<std::string>{"controls?", "settings?", "play()"}));
#pragma once

#include "platform/com/tests/controls/AxSiteControl.h"
#include "tests/controls/MediaTestTypeLib.h"

#include "platform/com/MediaPlayer.h"
#include "platform/com/UrlPolicy.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace media_test {

// What an opened address shows: its picture size and length.
struct MediaItemShape {
    int32_t width = 640;
    int32_t height = 480;
    double duration = 3.0;
};

// How the next controls made behave (MediaTestControl::Options()).
struct MediaOptions {
    // QueryInterface for IWMPPlayer4 answers E_NOINTERFACE.
    bool refuseInterface = false;
    // What items opened from now on show.
    MediaItemShape item;
    // Members that fail, by log name ("URL", "controls", "play",
    // "stretchToFit", "item.imageSourceWidth"), and the code they answer;
    // the call is logged first.
    std::map<std::string, HRESULT> failing;
};

class MediaTestControl;

// An opened address (IWMPMedia); counted, so tests can see none is left.
class MediaTestItem : public IWMPMedia {
public:
    MediaTestItem(MediaTestControl* owner, std::u16string url, const MediaItemShape& shape);
    virtual ~MediaTestItem();
    // Items alive in the process.
    static int Alive();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override;
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT get_sourceURL(BSTR* url) override;
    HRESULT get_imageSourceWidth(int32_t* width) override;
    HRESULT get_imageSourceHeight(int32_t* height) override;
    HRESULT get_duration(double* seconds) override;

    std::u16string url;
    MediaItemShape shape;

private:
    // The player whose log and failures it shares; null once the player
    // is gone (an item may outlive it).
    MediaTestControl* m_owner;
    friend class MediaTestControl;
    ULONG m_count = 1;
};

class MediaTestControl : public ax_test::AxSiteControl, public IWMPPlayer4, public IUrlPolicyClient {
public:
    MediaTestControl();
    ~MediaTestControl() override;

    // The last control made, for the tests to reach (not counted).
    static MediaTestControl* Last();
    // What the controls made from now on take; RevokeClass resets it.
    static MediaOptions& Options();
    // Registers "MediaTestLib" and the class under the media player's
    // class id (ProgID "WMPlayer.OCX"); the revocation forgets both and
    // resets Options().
    static void RegisterClass();
    static void RevokeClass();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return AxSiteControl::AddRef(); }
    ULONG Release() override { return AxSiteControl::Release(); }
    HRESULT GetTypeInfoCount(UINT* count) override { return AxTestControl::GetTypeInfoCount(count); }
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return AxTestControl::GetTypeInfo(index, locale, info);
    }
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return AxTestControl::GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override
    {
        return AxTestControl::Invoke(id, iid, locale, flags, params, result, exception, argError);
    }
    HRESULT GetClassID(CLSID* clsid) override;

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

    // IUrlPolicyClient.
    HRESULT SetUrlPolicy(IHostUrlPolicy* policy) override;

    // The events, at the advised sink: its answer, E_FAIL with none.
    HRESULT FirePlayStateChange(int32_t state);
    HRESULT FirePositionChange(double oldPosition, double newPosition);
    HRESULT FireError();
    HRESULT FireMediaError();
    HRESULT FireEvent(DISPID id, const std::vector<VARIANT>& args);

    // The current item made anew with that shape (or none).
    void OpenItem(const MediaItemShape& shape);
    void CloseItem();

    // Logs the call and answers the failure set for name, S_OK otherwise.
    HRESULT Log(const std::string& name, const std::string& line);

    // What the interfaces were asked, in order (see the top).
    std::vector<std::string> mediaLog;
    std::map<std::string, HRESULT> failing;
    bool refuseInterface = false;

    // The player model.
    std::u16string url;
    std::u16string uiMode = u"full";
    bool enableContextMenu = true;
    bool stretchToFit = false;
    bool windowlessVideo = false;
    int32_t playState = 0;
    double position = 0;
    bool autoStart = true;
    bool mute = false;
    int32_t volume = 50;
    bool loop = false;
    // The item the controls report as current (null: no media open).
    MediaTestItem* currentItem = nullptr;
    MediaItemShape itemShape;
    // The policy the host handed over (one reference), and the addresses
    // it refused.
    IHostUrlPolicy* policy = nullptr;
    std::vector<std::u16string> refused;
    // Every item of this player still alive.
    std::vector<MediaTestItem*> items;

protected:
    // URL, uiMode and playState by dispatch id, over the same model.
    HRESULT Call(DISPID id, WORD flags, DISPPARAMS& params, VARIANT* result) override;
};

}  // namespace media_test
