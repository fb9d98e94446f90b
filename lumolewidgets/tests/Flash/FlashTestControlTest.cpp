// The tests' Flash control on its own: both faces answer over one model,
// the call log, failures on request, its events at an advised sink and the
// frame number it draws.
#include "tests/controls/FlashTestControl.h"

#include "platform/com/ClassRegistry.h"
#include "platform/window/WinDib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using flash_test::FlashTestControl;

// An event sink that keeps what each event brought, as texts.
class RecordingSink : public IDispatch {
public:
    // Clears the output first, so a refused interface leaves null behind and not an old pointer.
    // Only the two interfaces the sink really implements are granted.
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IDispatch)
            return E_NOINTERFACE;
        *object = this;
        // By the COM rule the caller receives a reference of its own and has to release it.
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++count; }
    // Nothing is deleted at zero, because the sink is a local variable of the test; the count
    // starts at 1 for that owner.
    ULONG Release() override { return --count; }
    HRESULT GetTypeInfoCount(UINT* n) override
    {
        *n = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // Names are never resolved here, since events arrive by their id through Invoke.
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // Turns one event into a line such as "3:quit,now", the id followed by the arguments in script
    // order.
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override
    {
        std::string line = std::to_string(id) + ":";
        // Automation passes arguments last first, so the loop runs down from cArgs - 1 to 0. With
        // three arguments i is 2, 1, 0, and the comma is left out at 0, after the final one.
        for (UINT i = params->cArgs; i-- > 0;) {
            VARIANT text;
            // VariantChangeType clears its target before writing, so the target must be
            // initialised first.
            VariantInit(&text);
            VariantChangeType(&text, &params->rgvarg[i], 0, VT_BSTR);
            for (UINT c = 0; c < SysStringLen(text.bstrVal); ++c)
                line += char(text.bstrVal[c]);
            line += i ? "," : "";
            VariantClear(&text);
        }
        events.push_back(line);
        return S_OK;
    }
    ULONG count = 1;
    std::vector<std::string> events;
};

class FlashTestControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The class has to be registered before CoCreateInstance can find it by its id.
        FlashTestControl::RegisterClass();
        ASSERT_EQ(CoCreateInstance(CLSID_ShockwaveFlash, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                   reinterpret_cast<void**>(&dispatch)),
                  S_OK);
        // Creation hands out only an IDispatch, so the model behind it is fetched separately. This
        // pointer holds no reference and is valid only while dispatch is held.
        control = FlashTestControl::Last();
        ASSERT_NE(control, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when dispatch may still be null.
        if (dispatch)
            dispatch->Release();
        FlashTestControl::RevokeClass();
    }

    // Sets a property the late-bound way, name to id to Invoke. The VARIANT is passed as a plain
    // struct copy, so a text in it still belongs to the caller, who clears it.
    HRESULT Put(const char16_t* name, VARIANT value)
    {
        DISPID id = 0;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        if (FAILED(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id)))
            return DISP_E_UNKNOWNNAME;
        // A property put must name its value argument DISPID_PROPERTYPUT; hence one argument and
        // one named argument in the parameters below.
        DISPID named = DISPID_PROPERTYPUT;
        DISPPARAMS params {&value, &named, 1, 1};
        return dispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
    }
    // The caller initialises the output and clears it if it receives a text.
    HRESULT Get(const char16_t* name, VARIANT* out)
    {
        DISPID id = 0;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        if (FAILED(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id)))
            return DISP_E_UNKNOWNNAME;
        DISPPARAMS none {};
        return dispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, out, nullptr, nullptr);
    }

    IDispatch* dispatch = nullptr;
    FlashTestControl* control = nullptr;
};

// Allocates the string, so the caller owes a VariantClear; Number below allocates nothing and can
// be passed as a temporary.
VARIANT Text(const char16_t* text)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(text);
    return value;
}

VARIANT Number(int32_t number)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = number;
    return value;
}

TEST_F(FlashTestControlTest, BothFacesDriveOneModelAndLogEveryCall)
{
    IShockwaveFlash* flash = nullptr;
    // Asks the same object for its typed face, so a value written through one face can be read
    // back through the other.
    ASSERT_EQ(dispatch->QueryInterface(IID_IShockwaveFlash, reinterpret_cast<void**>(&flash)), S_OK);
    VARIANT movie = Text(u"clip.swf");
    EXPECT_EQ(Put(u"Movie", movie), S_OK);
    VariantClear(&movie);
    int32_t frames = 0, state = 0;
    EXPECT_EQ(flash->get_TotalFrames(&frames), S_OK);
    EXPECT_EQ(flash->get_ReadyState(&state), S_OK);
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(state, 4);
    EXPECT_EQ(flash->StopPlay(), S_OK);
    EXPECT_EQ(flash->put_BackgroundColor(0x332211), S_OK);
    VARIANT read;
    VariantInit(&read);
    EXPECT_EQ(Get(u"BackgroundColor", &read), S_OK);
    EXPECT_EQ(read.lVal, 0x332211);
    EXPECT_EQ(Put(u"ScaleMode", Number(2)), S_OK);
    EXPECT_EQ(control->scaleMode, 2);
    EXPECT_FALSE(control->playing);
    // Reads are logged too, with a question mark, so one extra getter call would break this list.
    // Looking at control->scaleMode directly leaves no entry.
    EXPECT_EQ(control->flashLog, (std::vector<std::string> {"Movie=clip.swf", "TotalFrames?", "ReadyState?",
                                                             "StopPlay()", "BackgroundColor=0x332211",
                                                             "BackgroundColor?", "ScaleMode=2"}));
    flash->Release();
}

TEST_F(FlashTestControlTest, FailingMembersAndARefusedInterface)
{
    // Failures are set per member name. The call is still logged but leaves the model unchanged,
    // as the checks on playing and the log show.
    control->failing["Play"] = E_UNEXPECTED;
    IShockwaveFlash* flash = nullptr;
    ASSERT_EQ(dispatch->QueryInterface(IID_IShockwaveFlash, reinterpret_cast<void**>(&flash)), S_OK);
    EXPECT_EQ(flash->Play(), E_UNEXPECTED);
    EXPECT_FALSE(control->playing);
    EXPECT_EQ(control->flashLog, (std::vector<std::string> {"Play()"}));
    flash->Release();

    control->refuseInterface = true;
    EXPECT_EQ(dispatch->QueryInterface(IID_IShockwaveFlash, reinterpret_cast<void**>(&flash)), E_NOINTERFACE);
    // The variable still held the address released above, so null here proves that the refusal
    // cleared it.
    EXPECT_EQ(flash, nullptr);
}

TEST_F(FlashTestControlTest, EventsReachTheAdvisedSinkInScriptOrder)
{
    RecordingSink sink;
    DWORD cookie = 0;
    // With no sink advised, firing reports E_FAIL and records nothing.
    EXPECT_EQ(control->FireProgress(1), E_FAIL);
    ASSERT_EQ(control->Advise(&sink, &cookie), S_OK);
    EXPECT_EQ(control->FireProgress(40), S_OK);
    EXPECT_EQ(control->FireReadyStateChange(3), S_OK);
    EXPECT_EQ(control->FireFSCommand(u"quit", u"now"), S_OK);
    EXPECT_EQ(control->FireEvent(flash_test::kFSCommandId, {Number(1), Number(2), Number(3)}), S_OK);
    EXPECT_EQ(sink.events, (std::vector<std::string> {"2:40", "1:3", "3:quit,now", "3:1,2,3"}));
    // The sink is a local, so the control has to let go of it before the test returns.
    EXPECT_EQ(control->Unadvise(cookie), S_OK);
}

// The frame number drawn in digits at the documented place, over the back
// fill, inside the DIB only.
TEST_F(FlashTestControlTest, DrawsItsFrameNumberInDigits)
{
    control->frameNum = 27;
    BITMAPINFO info {};
    // The negative height makes the bitmap top-down: row 0 is the top one, which lets the lambda
    // below index pixels as y * 80 + x.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 80, -40, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(SelectObject(dc, bitmap), nullptr);
    const RECT bounds {0, 0, 80, 40};
    EXPECT_EQ(control->Draw(1, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0), S_OK);
    DibView view;
    ASSERT_TRUE(GetDibView(bitmap, &view));
    // Masks out the alpha byte, so only the colour is compared.
    const auto pixel = [&](int x, int y) { return view.pixels[size_t(y) * 80 + size_t(x)] & 0x00FFFFFF; };
    constexpr int cell = FlashTestControl::kDigitCell, inset = FlashTestControl::kDigitInset;
    const uint32_t fill = 0x00E05020;  // the back colour 0x002050E0 as BGRA
    for (int digit = 0; digit < 2; ++digit)
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column) {
                // Digits start four cells apart, three columns and a gap, and the + 1 samples
                // inside a cell instead of on its edge. The second digit's first column is at
                // inset + 4 * cell + 1.
                const int x = inset + digit * 4 * cell + column * cell + 1, y = inset + row * cell + 1;
                const bool lit = FlashTestControl::DigitCellLit(digit == 0 ? 2 : 7, column, row);
                EXPECT_EQ(pixel(x, y), lit ? 0x00FFFFFFu : fill) << digit << " " << column << "," << row;
            }
    EXPECT_EQ(pixel(70, 30), fill);
    // The bitmap is still selected into the DC, and a selected bitmap cannot be deleted, so the DC
    // goes first.
    DeleteDC(dc);
    DeleteObject(bitmap);
}

}  // namespace
