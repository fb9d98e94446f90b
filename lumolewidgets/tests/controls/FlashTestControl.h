// The tests' Flash control: a windowless hosted control (AxSiteControl)
// registered under the Shockwave Flash class id that answers
// IShockwaveFlash and, for the same members, IDispatch over
// "FlashTestLib" (FlashTestTypeLib.h). It keeps a small movie model
// (movie, ready state, frames, playback, quality, scaling, alignment,
// background colour, window mode), logs every IShockwaveFlash call it gets
// as a line of text, can be told to fail chosen members or to refuse the
// interface, fires OnReadyStateChange, OnProgress and FSCommand through its
// connection point, and draws its frame number in digits into the host's
// DIB.
//
// Log lines: a read is "Name?", a write "Name=value" (numbers in decimal,
// the colour as 0x%06X, booleans true or false, texts as given), a method
// "Name()" or "Name(a,b,...)".
//
//   FlashTestControl::RegisterClass();            // tests only
//   ... a FlashPlayer creates its control ...
//   FlashTestControl* flash = FlashTestControl::Last();
//   EXPECT_EQ(flash->flashLog, (std::vector<std::string>{"Movie=a.swf", "StopPlay()"}));
#pragma once

#include "platform/com/tests/controls/AxSiteControl.h"
#include "tests/controls/FlashTestTypeLib.h"

#include "platform/com/ShockwaveFlash.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace flash_test {

// How the next controls made behave (FlashTestControl::Options()).
struct FlashOptions {
    // QueryInterface for IShockwaveFlash answers E_NOINTERFACE.
    bool refuseInterface = false;
    // The frame count a loaded movie reports.
    int32_t totalFrames = 100;
    // Members that fail, by log name ("Movie", "TotalFrames", "Play"), and
    // the code they answer; the call is logged first.
    std::map<std::string, HRESULT> failing;
};

class FlashTestControl : public ax_test::AxSiteControl, public IShockwaveFlash {
public:
    FlashTestControl();
    ~FlashTestControl() override;

    // The last control made, for the tests to reach (not counted).
    static FlashTestControl* Last();
    // What the controls made from now on take; RevokeClass resets it.
    static FlashOptions& Options();
    // Registers "FlashTestLib" and the class under the Shockwave Flash class
    // id (ProgID "ShockwaveFlash.ShockwaveFlash"). With fsCommandParams
    // other than 2 the class is described by the library whose FSCommand
    // takes that many (FlashTestTypeLib.h). The revocation forgets the class
    // and those libraries and resets Options().
    static void RegisterClass(int fsCommandParams = 2);
    static void RevokeClass();

    // The two IDispatch faces (the control's own and IShockwaveFlash's) are
    // one.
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

    // IShockwaveFlash.
    HRESULT get_ReadyState(int32_t* state) override;
    HRESULT get_TotalFrames(int32_t* frames) override;
    HRESULT get_Playing(VARIANT_BOOL* value) override;
    HRESULT put_Playing(VARIANT_BOOL value) override;
    HRESULT get_Quality(int32_t* value) override;
    HRESULT put_Quality(int32_t value) override;
    HRESULT get_ScaleMode(int32_t* mode) override;
    HRESULT put_ScaleMode(int32_t mode) override;
    HRESULT get_AlignMode(int32_t* mode) override;
    HRESULT put_AlignMode(int32_t mode) override;
    HRESULT get_BackgroundColor(int32_t* color) override;
    HRESULT put_BackgroundColor(int32_t color) override;
    HRESULT get_Loop(VARIANT_BOOL* value) override;
    HRESULT put_Loop(VARIANT_BOOL value) override;
    HRESULT get_Movie(BSTR* value) override;
    HRESULT put_Movie(BSTR value) override;
    HRESULT get_FrameNum(int32_t* frame) override;
    HRESULT put_FrameNum(int32_t frame) override;
    HRESULT SetZoomRect(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    HRESULT Zoom(int32_t factor) override;
    HRESULT Pan(int32_t x, int32_t y, int32_t mode) override;
    HRESULT Play() override;
    HRESULT Stop() override;
    HRESULT Back() override;
    HRESULT Forward() override;
    HRESULT Rewind() override;
    HRESULT StopPlay() override;
    HRESULT get_WMode(BSTR* mode) override;
    HRESULT put_WMode(BSTR mode) override;
    HRESULT get_SAlign(BSTR* align) override;
    HRESULT put_SAlign(BSTR align) override;
    HRESULT get_Scale(BSTR* scale) override;
    HRESULT put_Scale(BSTR scale) override;

    // The events, at the advised sink: its answer, E_FAIL with none.
    // FireEvent passes the arguments in script order, as many as given.
    HRESULT FireReadyStateChange(int32_t state);
    HRESULT FireProgress(int32_t percent);
    HRESULT FireFSCommand(const std::u16string& command, const std::u16string& args);
    HRESULT FireEvent(DISPID id, const std::vector<VARIANT>& args);

    // The back fill of the windowless control, then the frame number.
    HRESULT Draw(DWORD aspect, LONG index, void* aspectData, DVTARGETDEVICE* target, HDC targetDc, HDC drawDc,
                 const RECT* bounds, const RECT* windowBounds, BOOL (*proceed)(ULONG_PTR), ULONG_PTR arg) override;

    // Where the frame number is drawn: digits of 3 x 5 cells of kDigitCell
    // pixels, one cell apart, from kDigitInset pixels inside the bounds'
    // top-left corner, in kDigitColor (0x00BBGGRR).
    static constexpr int kDigitCell = 4;
    static constexpr int kDigitInset = 4;
    static constexpr uint32_t kDigitColor = 0x00FFFFFF;
    // Whether cell (column, row) of digit d (0-9) is lit.
    static bool DigitCellLit(int digit, int column, int row);

    // What IShockwaveFlash was asked, in order (see the top).
    std::vector<std::string> flashLog;
    // Logging off (the bench's long runs) keeps the log as it is.
    bool logging = true;

    // The movie model.
    std::u16string movie;
    int32_t readyState = 0;
    int32_t totalFrames = 0;
    int32_t frameNum = 0;
    bool playing = false;
    int32_t quality = 1;
    int32_t scaleMode = 0;
    std::u16string scale = u"ShowAll";
    bool loop = false;
    int32_t alignMode = 0;
    std::u16string salign;
    int32_t backgroundColor = 0x00FFFFFF;
    std::u16string wmode = u"Window";
    bool refuseInterface = false;
    int32_t loadedFrames = 100;
    std::map<std::string, HRESULT> failing;

protected:
    // The members by dispatch id, over the same model.
    HRESULT Call(DISPID id, WORD flags, DISPPARAMS& params, VARIANT* result) override;

private:
    // Logs the call and answers the failure set for name, S_OK otherwise.
    HRESULT Log(const std::string& name, const std::string& line);
};

}  // namespace flash_test
