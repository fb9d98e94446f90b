// The control as a page drives it without an application running: its
// members through IDispatch with the values a script engine passes, the
// numbered errors of its methods, its safety options, the site and
// in-place activation with auto start, the element's sizing, the
// property bag of the page's params, the events as fired, the keyboard
// filter and the placeholder. The page is lumpage's own page objects,
// on the headless back end.
#include "hosts/lumhostctl/Cy_AxIdentity.h"
#include "hosts/lumhostctl/Cy_AxPlaceholder.h"
#include "hosts/lumhostctl/Cy_KestrelixAXCtrl.h"
#include "lumengine/window/Cy_Window.h"

#include "ActiveXSite.h"
#include "Page.h"
#include "TestVariants.h"

#include "platform/debug/DebugOutput.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinDib.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace lumrt;
using lumpage::PageValue;

using testvar::Text;
using testvar::Wide;

// Keeps the low byte of each UTF-16 unit, which is enough for the ASCII texts compared here. A
// null BSTR gives an empty string, because the loop condition tests the pointer before it takes
// the length.
std::string Narrow(BSTR text)
{
    std::string out;
    for (UINT i = 0; text && i < SysStringLen(text); ++i)
        out += char(text[i]);
    return out;
}

// The events the control fired, in order, with their arguments as texts.
class RecordingSink final : public IDispatch {
public:
    // Any interface id is answered with this same object, so the connection point gets its sink
    // whichever interface it asks for. The reference handed out is counted, as COM requires.
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    // The sink is a member of the fixture, so Release only counts down and deletes nothing. The
    // count starts at 1 for the fixture itself, and what exceeds that is held by the control.
    ULONG AddRef() override { return ++count; }
    ULONG Release() override { return --count; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // Turns one event into a line of the form id(type:value,...), with the VARIANT type as its
    // number. OnUserNotify(7, "note") becomes "8(3:7,8:note)": event 8, a VT_I4 holding 7, then a
    // VT_BSTR. A type other than the three handled here shows its number and colon without a
    // value.
    HRESULT Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                   UINT*) override
    {
        std::string line = std::to_string(id) + "(";
        // rgvarg holds the arguments last first, so counting down restores the declared order.
        // Inside the body i is already the index, and it is 0 for the final argument, which
        // therefore gets no comma.
        for (UINT i = params ? params->cArgs : 0; i-- > 0;) {
            const VARIANT& value = params->rgvarg[i];
            line += std::to_string(value.vt) + ":";
            if (value.vt == VT_BSTR)
                line += Narrow(value.bstrVal);
            else if (value.vt == VT_BOOL)
                line += std::to_string(value.boolVal);
            else if (value.vt == VT_I4)
                line += std::to_string(value.lVal);
            line += i ? "," : "";
        }
        events.push_back(line + ")");
        locales.push_back(locale);
        EXPECT_EQ(flags, DISPATCH_METHOD);
        // The event is recorded before this result goes back, so a call that is answered with a
        // failure still appears in the list.
        return answer;
    }
    ULONG count = 1;
    std::vector<std::string> events;
    std::vector<LCID> locales;
    // What Invoke returns to the control. A test sets a failure here to play a page whose handler
    // fails.
    HRESULT answer = S_OK;
};

// Gives each test a fresh control with a recording sink on its event connection point. The helpers
// go through Invoke, as a script engine would, while the tests also read the control's fields to
// see what was really stored.
class AxControl : public ::testing::Test {
protected:
    // The current directory must be saved before Create, which changes it. The connection point is
    // released as soon as the sink is advised, so the fixture holds no reference but the one on
    // the control.
    void SetUp() override
    {
        // A control makes its library's folder the current directory.
        directory = std::filesystem::current_path();
        control = Cy_KestrelixAXCtrl::Create();
        ASSERT_NE(control, nullptr);
        IConnectionPoint* point = nullptr;
        ASSERT_EQ(control->FindConnectionPoint(DIID__ILumetraAXCtrlEvents, &point), S_OK);
        ASSERT_EQ(point->Advise(&sink, &cookie), S_OK);
        point->Release();
    }
    // The sink is not unadvised here, on purpose for the check: once the last reference to the
    // control is gone, the sink's count must be back at 1. A Release result other than 0 means
    // that something still holds the control. The null test covers a SetUp that stopped at Create.
    void TearDown() override
    {
        if (control)
            EXPECT_EQ(control->Release(), 0u);
        EXPECT_EQ(sink.count, 1u) << "the control let its sinks go";
        std::filesystem::current_path(directory);
    }

    // Takes the arguments in declared order and owns them: they are cleared after the call, so a
    // caller must not clear or reuse a text it passed. The result stays with the caller.
    HRESULT Call(DISPID id, WORD flags, std::vector<VARIANT> args, VARIANT* result, bool named = false)
    {
        // Invoke takes the arguments last first.
        std::reverse(args.begin(), args.end());
        DISPID put = DISPID_PROPERTYPUT;
        // named adds DISPID_PROPERTYPUT as the one named argument, which marks the new value of a
        // property put. It is added even when there are no arguments, which lets a test send a put
        // without its value.
        DISPPARAMS params {args.empty() ? nullptr : args.data(), named ? &put : nullptr, UINT(args.size()),
                           named ? 1u : 0u};
        // Preset to a value no call here could report as an argument index, so that a 0 read
        // afterwards was written by Invoke.
        argError = 99;
        const HRESULT hr = control->Invoke(id, IID_NULL, 0, flags, &params, result, nullptr, &argError);
        for (VARIANT& value : args)
            VariantClear(&value);
        return hr;
    }
    // The value passes to Call, which clears it.
    HRESULT Put(DISPID id, VARIANT value) { return Call(id, DISPATCH_PROPERTYPUT, {value}, nullptr, true); }
    // The caller owns the returned value and must clear it if it holds a text.
    VARIANT Get(DISPID id)
    {
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(Call(id, DISPATCH_PROPERTYGET, {}, &result), S_OK);
        return result;
    }
    std::string GetText(DISPID id)
    {
        VARIANT value = Get(id);
        EXPECT_EQ(value.vt, VT_BSTR);
        // A null BSTR is shown as "<null>", so it can be told from an allocated text of length
        // zero, which Narrow would also turn into an empty string.
        const std::string text = value.bstrVal ? Narrow(value.bstrVal) : "<null>";
        VariantClear(&value);
        return text;
    }

    std::filesystem::path directory;
    Cy_KestrelixAXCtrl* control = nullptr;
    // The control calls into this object until its last release, which TearDown makes before the
    // fixture's members are destroyed.
    RecordingSink sink;
    DWORD cookie = 0;
    UINT argError = 0;
};

TEST_F(AxControl, PropertiesKeepWhatThePageGives)
{
    // Read before any put, so this is the key a new control starts with.
    EXPECT_EQ(GetText(kAxKey), "demo");
    const struct {
        DISPID id;
        const char* given;
        const char* read;
    } texts[] = {
        {kAxKey, "  app key ", "app key"},     {kAxCacheDir, "\tcache\t", "cache"},
        {kAxErrorFile, "err.txt", "err.txt"},  {kAxSplashMessage, "", "<null>"},
        {kAxComponentJSPath, " c.js", "c.js"}, {kAxFrameworkJSPath, "f.js ", "f.js"},
        {kAxComponentPath, " /srv/c/ ", "/srv/c/"},
    };
    // Texts lose the white space at both ends, tabs included, but are otherwise kept. An empty
    // text put in reads back as a null BSTR, not as an allocated empty one.
    for (const auto& row : texts) {
        ASSERT_EQ(Put(row.id, Text(row.given)), S_OK) << row.id;
        EXPECT_EQ(GetText(row.id), row.read) << row.id;
    }
    // Numbers are kept as given, negative ones too; texts that read as
    // numbers are converted as a script engine's put would.
    ASSERT_EQ(Put(kAxCommThreadCount, testvar::Long(2)), S_OK);
    EXPECT_EQ(control->m_commThreadCount, 2);
    // The value arrives as a VT_BSTR and has to be converted to a LONG on the way in, so the get
    // below answers VT_I4 with -30.
    ASSERT_EQ(Put(kAxCommThreadWaitTime, Text("-30")), S_OK);
    VARIANT wait = Get(kAxCommThreadWaitTime);
    EXPECT_EQ(wait.vt, VT_I4);
    EXPECT_EQ(wait.lVal, -30);
    // bjson keeps the text as given; the resolved address is the base's.
    ASSERT_EQ(Put(kAxBJson, Text(" http://h/boot/start.json ")), S_OK);
    EXPECT_EQ(GetText(kAxBJson), "http://h/boot/start.json");
    // There is no client site in this fixture, so an absolute address is used: it resolves to
    // itself without a page to serve as base.
    EXPECT_EQ(control->m_bootstrapUrl.ToUtf8String(), "http://h/boot/start.json");
}

TEST_F(AxControl, BooleansChangeOnlyForTrueAndFalse)
{
    const struct {
        DISPID id;
        int32_t* field;
    } flags[] = {{kAxAutoSize, &control->m_autoSize}, {kAxAutoStart, &control->m_autoStart},
                 {kAxHandledFlag, &control->m_handledFlag}};
    // The fields hold 0 or 1, while the page sees VARIANT_BOOL, where true is -1. Each flag is
    // first set to 0, so that a wrongly accepted value would show as 1.
    for (const auto& row : flags) {
        ASSERT_EQ(Put(row.id, testvar::Bool(VARIANT_FALSE)), S_OK);
        EXPECT_EQ(*row.field, 0);
        // None of these is VARIANT_TRUE (-1) or VARIANT_FALSE (0), so the put answers S_OK and
        // leaves the field as it was.
        for (VARIANT_BOOL other : {VARIANT_BOOL(1), VARIANT_BOOL(5), VARIANT_BOOL(-2)}) {
            ASSERT_EQ(Put(row.id, testvar::Bool(other)), S_OK);
            EXPECT_EQ(*row.field, 0) << "value " << other;
        }
        ASSERT_EQ(Put(row.id, testvar::Bool(VARIANT_TRUE)), S_OK);
        EXPECT_EQ(*row.field, 1);
        VARIANT read = Get(row.id);
        EXPECT_EQ(read.vt, VT_BOOL);
        EXPECT_EQ(read.boolVal, VARIANT_TRUE);
        // A number from a script is a boolean by its truth.
        ASSERT_EQ(Put(row.id, testvar::Long(0)), S_OK);
        // The VT_I4 0 is converted to VARIANT_FALSE before the put sees it. The field was 1 just
        // before, so the change is visible.
        EXPECT_EQ(*row.field, 0);
    }
}

TEST_F(AxControl, ComponentPathDefaultsToTheComponentFolder)
{
    const std::string folder = GetText(kAxComponentPath);
    // Stops the test before substr could throw on a short text; "Component/" is 10 characters
    // long.
    ASSERT_GE(folder.size(), 10u);
    EXPECT_EQ(folder.substr(folder.size() - 10), "Component/");
    EXPECT_EQ(folder, Cy_KestrelixPluginBase::DefaultComponentFolder().ToUtf8String());
    // The default is worked out when it is read and is not stored: the field stays empty until the
    // page puts a path of its own.
    EXPECT_TRUE(control->m_componentPath.IsEmpty());
}

TEST_F(AxControl, EmptyNamesAndTextsRaiseErrorTwelve)
{
    // Event 4 carries two texts, the error number and its message, so the number 12 arrives as a
    // VT_BSTR and not as an integer.
    const std::string error12 = "4(8:12,8:The input parameter value is wrong.)";
    // A VT_I4 marker that none of the methods would produce. If the type is still VT_I4 after a
    // call, the method wrote no result.
    VARIANT out = testvar::Long(77);
    EXPECT_EQ(Call(kAxCallScript, DISPATCH_METHOD, {Text("")}, &out), S_OK);
    EXPECT_EQ(out.vt, VT_I4) << "the out value stays untouched";
    EXPECT_EQ(Call(kAxGetVariableValue, DISPATCH_METHOD, {Text("")}, &out), S_OK);
    EXPECT_EQ(out.vt, VT_I4);
    // Unlike the two calls above, setvariablevalue reports its failure in the result as well, as
    // VARIANT_FALSE beside the error event.
    EXPECT_EQ(Call(kAxSetVariableValue, DISPATCH_METHOD, {Text(""), Text("v")}, &out), S_OK);
    EXPECT_EQ(out.vt, VT_BOOL);
    EXPECT_EQ(out.boolVal, VARIANT_FALSE);
    EXPECT_EQ(sink.events, (std::vector<std::string> {error12, error12, error12}));
    for (LCID locale : sink.locales)
        EXPECT_EQ(locale, 1024u);
}

TEST_F(AxControl, MethodsBeforeTheStartReportNothing)
{
    // The names and texts below are not empty, so they pass the check that raises error 12. With
    // no application running, callscript and setvariablevalue answer false, getvariablevalue
    // leaves its out value, and no event is fired.
    VARIANT out = testvar::Long(77);
    EXPECT_EQ(Call(kAxCallScript, DISPATCH_METHOD, {Text("1")}, &out), S_OK);
    EXPECT_EQ(out.vt, VT_BOOL);
    EXPECT_EQ(out.boolVal, VARIANT_FALSE);
    VariantClear(&out);
    out = testvar::Long(77);
    EXPECT_EQ(Call(kAxGetVariableValue, DISPATCH_METHOD, {Text("x")}, &out), S_OK);
    EXPECT_EQ(out.vt, VT_I4) << "a failed read leaves the out value";
    EXPECT_EQ(Call(kAxSetVariableValue, DISPATCH_METHOD, {Text("x"), Text("1")}, &out), S_OK);
    EXPECT_EQ(out.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Call(kAxQuit, DISPATCH_METHOD, {}, nullptr), S_OK);
    EXPECT_EQ(Call(kAxStop, DISPATCH_METHOD, {}, nullptr), S_OK);
    EXPECT_EQ(Call(kAxAddWebInfo, DISPATCH_METHOD, {}, nullptr), S_OK);
    EXPECT_TRUE(sink.events.empty());
    // run with the key cleared, then with no bootstrap.
    ASSERT_EQ(Put(kAxKey, Text(" ")), S_OK);
    // The blank put above is trimmed to an empty key. The bootstrap is missing too, yet only error
    // 1 is raised: run checks the key first and stops there.
    EXPECT_EQ(Call(kAxRun, DISPATCH_METHOD, {}, nullptr), S_OK);
    ASSERT_EQ(Put(kAxKey, Text("k")), S_OK);
    // With a key in place, run gets as far as the bootstrap check and raises error 3.
    EXPECT_EQ(Call(kAxRun, DISPATCH_METHOD, {}, nullptr), S_OK);
    EXPECT_EQ(sink.events, (std::vector<std::string> {"4(8:1,8:Not exist key.\nPlease input key.)",
                                                      "4(8:3,8:Not exist bootstrap.\nPlease input bootstrap.)"}));
}

TEST_F(AxControl, InvokeRefusesMalformedCalls)
{
    VARIANT out;
    VariantInit(&out);
    // A null object pointer cannot be converted to a text, so it serves as the argument of the
    // wrong type in the last row.
    VARIANT object;
    VariantInit(&object);
    object.vt = VT_DISPATCH;
    object.pdispVal = nullptr;
    const struct {
        DISPID id;
        WORD flags;
        std::vector<VARIANT> args;
        bool named;
        HRESULT expected;
    } rows[] = {
        {2, DISPATCH_PROPERTYGET, {}, false, DISP_E_MEMBERNOTFOUND},
        {22, DISPATCH_METHOD, {}, false, DISP_E_MEMBERNOTFOUND},
        {kAxKey, DISPATCH_PROPERTYPUT, {}, true, DISP_E_BADPARAMCOUNT},
        {kAxKey, DISPATCH_PROPERTYGET, {Text("x")}, false, DISP_E_BADPARAMCOUNT},
        {kAxKey, DISPATCH_METHOD, {}, false, DISP_E_MEMBERNOTFOUND},
        {kAxRun, DISPATCH_PROPERTYGET, {}, false, DISP_E_MEMBERNOTFOUND},
        {kAxRun, DISPATCH_METHOD, {Text("x")}, false, DISP_E_BADPARAMCOUNT},
        {kAxCallScript, DISPATCH_METHOD, {}, false, DISP_E_BADPARAMCOUNT},
        {kAxCallScript, DISPATCH_METHOD, {Text("1")}, true, DISP_E_NONAMEDARGS},
        {kAxSetVariableValue, DISPATCH_METHOD, {Text("a")}, false, DISP_E_BADPARAMCOUNT},
        {kAxKey, DISPATCH_PROPERTYPUT, {object}, true, DISP_E_TYPEMISMATCH},
    };
    // Call frees the texts of a row, so a row can be used for one call only.
    for (const auto& row : rows)
        EXPECT_EQ(Call(row.id, row.flags, row.args, &out, row.named), row.expected) << row.id << " " << row.flags;
    // Call resets argError each time, so this looks at the last row alone. The row with the type
    // mismatch must stay last in the table.
    EXPECT_EQ(argError, 0u) << "the mismatched argument is named";
    EXPECT_EQ(GetText(kAxKey), "demo");
    // The same result variable went through all the rows, so this shows that no refused call wrote
    // to it.
    EXPECT_EQ(out.vt, VT_EMPTY);
    // By-reference arguments are read through.
    VARIANT inner = Text("by ref");
    // The reference points into inner, which keeps the text and must outlive the call. Invoke is
    // therefore called directly here, and the test clears inner itself.
    VARIANT reference;
    VariantInit(&reference);
    reference.vt = VT_BSTR | VT_BYREF;
    reference.pbstrVal = &inner.bstrVal;
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params {&reference, &put, 1, 1};
    EXPECT_EQ(control->Invoke(kAxKey, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(GetText(kAxKey), "by ref");
    VariantClear(&inner);
}

TEST_F(AxControl, NamesAndTypeInformation)
{
    const std::pair<const char16_t*, DISPID> names[] = {
        {u"key", kAxKey},           {u"bjson", kAxBJson},   {u"CallScript", kAxCallScript},
        {u"handledflag", kAxHandledFlag}, {u"addwebinfo", kAxAddWebInfo}};
    // The table has "CallScript" where the interface declares callscript, so the lookup must
    // ignore case.
    for (const auto& [name, id] : names) {
        LPOLESTR text = const_cast<LPOLESTR>(name);
        DISPID found = -1;
        EXPECT_EQ(control->GetIDsOfNames(IID_NULL, &text, 1, 0, &found), S_OK);
        EXPECT_EQ(found, id);
    }
    LPOLESTR unknown = const_cast<LPOLESTR>(u"nosuch");
    DISPID found = 0;
    EXPECT_EQ(control->GetIDsOfNames(IID_NULL, &unknown, 1, 0, &found), DISP_E_UNKNOWNNAME);
    GUID source {};
    EXPECT_EQ(control->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source), S_OK);
    EXPECT_EQ(source, DIID__ILumetraAXCtrlEvents);
    DWORD status = 0;
    EXPECT_EQ(control->GetMiscStatus(DVASPECT_CONTENT, &status), S_OK);
    EXPECT_EQ(status, 131473u);
    SIZE extent {};
    // The cast picks the two-argument GetExtent of IOleObject; the view object's version takes
    // four arguments and forwards to it. OLE extents count hundredths of a millimetre, so 5080 is
    // 50.8 mm.
    EXPECT_EQ(static_cast<IOleObject*>(control)->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
    EXPECT_EQ(extent.cx, 5080);
    EXPECT_EQ(extent.cy, 5080);
}

TEST_F(AxControl, SafetyOptionsAcceptMaskThreeOnly)
{
    DWORD supported = 0, enabled = 0;
    EXPECT_EQ(control->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled), S_OK);
    EXPECT_EQ(supported, 3u);
    EXPECT_EQ(enabled, 0u);
    const struct {
        IID iid;
        DWORD mask;
        DWORD enabled;
        HRESULT expected;
    } rows[] = {
        {IID_IDispatch, 3, 3, S_OK},
        {IID_IPersistPropertyBag, 1, 1, S_OK},
        {IID_IDispatch, 4, 4, E_FAIL},
        {IID_IDispatch, 7, 3, E_FAIL},
        {IID_IClassFactory, 3, 3, E_NOINTERFACE},
    };
    // Bits outside the supported mask 3 refuse the whole call: mask 7 fails because of its bit 4,
    // although the value 3 would be valid. An interface the control does not offer answers
    // E_NOINTERFACE even with a valid mask.
    for (const auto& row : rows)
        EXPECT_EQ(control->SetInterfaceSafetyOptions(row.iid, row.mask, row.enabled), row.expected) << row.mask;
    // The first row set 3 for IDispatch, and the rows after it, refused or not, must leave that
    // value in place.
    EXPECT_EQ(control->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled), S_OK);
    EXPECT_EQ(enabled, 3u);
}

TEST_F(AxControl, EventsAsFired)
{
    // Starts at 1 so that the 0 taken from m_handledFlag can be seen as a change.
    int32_t close = 1;
    control->m_handledFlag = 0;
    control->OnBeforeExit(close);
    EXPECT_EQ(close, 0) << "the page's handledflag answers";
    // m_handledFlag is still 0 here, so the 1 that comes back is due to the failed call alone.
    sink.answer = E_FAIL;
    control->OnBeforeExit(close);
    EXPECT_EQ(close, 1) << "a failing page closes";
    sink.answer = S_OK;
    control->OnCommunication(1);
    control->OnCommunication(0);
    control->OnUserNotify(7, u"note");
    control->OnAddLog(u"line");
    control->OnExit();
    control->OnLoadingGlobalVariables(u"g");
    control->OnLoadTypeDefinition(u"t");
    // The first two entries are both OnBeforeExit, the failed call included. OnCommunication's
    // argument goes out as VT_BOOL (11), so 1 is sent as -1.
    EXPECT_EQ(sink.events, (std::vector<std::string> {"5()", "5()", "7(11:-1)", "7(11:0)", "8(3:7,8:note)",
                                                      "9(8:line)", "6()", "2(8:g)", "3(8:t)"}));
}

TEST_F(AxControl, PlaceholderIsFramedText)
{
    const int width = 240, height = 60;
    BITMAPINFO info {};
    // The negative height makes the rows top-down. Draw then paints straight into the section, and
    // row y starts at y * width in the reads below.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(bitmap && dc);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT bounds {0, 0, width, height};
    ASSERT_EQ(control->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0), S_OK);
    const uint32_t* pixels = static_cast<const uint32_t*>(bits);
    // Drops the top byte, so that only the colour is compared.
    auto at = [&](int x, int y) { return pixels[y * width + x] & 0xFFFFFFu; };
    EXPECT_EQ(at(0, 0), 0u);
    EXPECT_EQ(at(width - 1, height - 1), 0u);
    EXPECT_EQ(at(3, 3), 0xFFFFFFu);
    // Ink around the centre line, above the baseline, and none far off it.
    int dark = 0, darkBelow = 0;
    // Two pixels at each edge are left out, so the black frame does not count as ink.
    for (int y = 2; y < height - 2; ++y)
        for (int x = 2; x < width - 2; ++x)
            if (at(x, y) < 0x808080u)
                ++(y <= height / 2 ? dark : darkBelow);
    // Rows 2 to 30 count as dark and rows 31 to 57 as darkBelow. The text must leave more than 100
    // dark pixels in the upper part and fewer than a quarter as many below, which tolerates the
    // odd descender.
    EXPECT_GT(dark, 100);
    EXPECT_LT(darkBelow, dark / 4);
    // With LUM_PNG_DIR set, the picture is also written to that folder for a person to look at;
    // nothing is checked in it.
    if (const char* folder = std::getenv("LUM_PNG_DIR")) {
        std::ofstream(std::string(folder) + "/lumhostctl-placeholder.png", std::ios::binary)
            << plat::EncodePng(bits, width, height, width * 4, plat::PixelOrder::BGRA, false);
    }
    // The bitmap has to be out of the device context before it is deleted, because GDI does not
    // delete a selected bitmap.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

// The control on a page: the site, the window, the page's document and
// the element.
class AxControlOnPage : public AxControl {
protected:
    // Puts the control into a site without calling SetClientSite. That is left to the tests, so
    // that one can also act before the control knows its page.
    void SetUp() override
    {
        AxControl::SetUp();
        previous = plat::SetDebugSink([this](std::string_view text) { debug += text; });
        desc.url = "http://h.example/app/index.html";
        desc.cookie = "a=1; b = 2;c";
        desc.elements.push_back({});
        element = desc.elements.back();
        element.id = "a1";
        element.kind = "activex";
        element.width = 320;
        element.height = 240;
        page = std::make_unique<lumpage::Page>(desc);
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = u"AxControlTest.page";
        RegisterClassExW(&wc);
        pageWindow = CreateWindowExW(0, wc.lpszClassName, u"page", WS_OVERLAPPED | WS_CLIPCHILDREN, 0, 0, 800, 600,
                                     nullptr, nullptr, nullptr, nullptr);
        elementWindow = CreateWindowExW(0, wc.lpszClassName, u"a1", WS_CHILD | WS_VISIBLE, 10, 20, 320, 240,
                                        pageWindow, nullptr, nullptr, nullptr);
        site = new lumpage::ActiveXSite(page.get(), element, elementWindow);
        site->SetControl(static_cast<IOleObject*>(control));
    }
    // The base TearDown expects its Release to be the last, so control and site must let go of
    // each other first. The pointer is nulled because the control is gone after that. The debug
    // sink is restored at the end: it writes into this fixture and must not outlive it.
    void TearDown() override
    {
        control->SetClientSite(nullptr);
        site->SetControl(nullptr);
        site->Release();
        AxControl::TearDown();
        control = nullptr;
        DestroyWindow(pageWindow);
        plat::SetDebugSink(previous);
    }
    // Activates the way a browser does, with the place rectangle equal to the element window's
    // client size of 320 by 240.
    HRESULT Activate()
    {
        const RECT place {0, 0, 320, 240};
        return control->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site, 0, elementWindow, &place);
    }

    plat::DebugSink previous;
    std::string debug;
    lumpage::PageDesc desc;
    lumpage::ElementDesc element;
    // The site was given a raw pointer to the page. The page is destroyed with the fixture's
    // members, after TearDown has released the site.
    std::unique_ptr<lumpage::Page> page;
    HWND pageWindow = nullptr, elementWindow = nullptr;
    lumpage::ActiveXSite* site = nullptr;
};

TEST_F(AxControlOnPage, ClientSiteMakesTheWindowAndReadsThePage)
{
    ASSERT_EQ(control->SetClientSite(site), S_OK);
    // The site's address differs from run to run, so the debug line is matched by pattern and not
    // by text.
    EXPECT_TRUE(std::regex_search(debug, std::regex(R"(\[DBG\] SetClientSite=\(0x[0-9a-f]+\)\n)"))) << debug;
    HWND window = nullptr;
    ASSERT_EQ(control->GetWindow(&window), S_OK);
    EXPECT_TRUE(IsWindow(window));
    // A new window is appended to the instance list, so the control just given its site is found
    // at the last index.
    EXPECT_EQ(Cy_HostInstanceList::FindByWindow(window), Cy_HostInstanceList::Count() - 1);
    EXPECT_EQ(control->m_pageUrl.ToUtf8String(), desc.url);
    // bjson resolves against the page once the site is known.
    ASSERT_EQ(Put(kAxBJson, Text("boot/start.json")), S_OK);
    // The relative address replaces the last segment of the page's own: index.html under /app/
    // gives way to boot/start.json.
    EXPECT_EQ(control->m_bootstrapUrl.ToUtf8String(), "http://h.example/app/boot/start.json");
    EXPECT_EQ(Call(kAxAddWebInfo, DISPATCH_METHOD, {}, nullptr), S_OK);
    // The page's cookie text is kept character for character, with its uneven spaces.
    EXPECT_EQ(control->m_pageCookies.ToUtf8String(), desc.cookie);
    // In-place activation puts the window into the element.
    ASSERT_EQ(Activate(), S_OK);
    // The number in the debug line is the verb: OLEIVERB_INPLACEACTIVATE is -5.
    EXPECT_NE(debug.find("[DBG] InPlaceActivate=(-5)\n"), std::string::npos) << debug;
    EXPECT_EQ(GetParent(window), elementWindow);
    RECT rect {};
    GetClientRect(window, &rect);
    EXPECT_EQ(rect.right, 320);
    EXPECT_EQ(rect.bottom, 240);
}

TEST_F(AxControlOnPage, AutoStartHappensOnceAtTheFirstActivation)
{
    ASSERT_EQ(control->SetClientSite(site), S_OK);
    ASSERT_EQ(Put(kAxAutoStart, testvar::Bool(VARIANT_TRUE)), S_OK);
    // No bootstrap: the start shows as error 3, once.
    ASSERT_EQ(Activate(), S_OK);
    ASSERT_EQ(Activate(), S_OK);
    // Putting the property again does not arm the start a second time. Three activations in all
    // leave a single error event.
    ASSERT_EQ(Put(kAxAutoStart, testvar::Bool(VARIANT_TRUE)), S_OK);
    ASSERT_EQ(Activate(), S_OK);
    EXPECT_EQ(sink.events, (std::vector<std::string> {"4(8:3,8:Not exist bootstrap.\nPlease input bootstrap.)"}));
}

TEST_F(AxControlOnPage, WithoutAutoStartActivationStartsNothing)
{
    ASSERT_EQ(control->SetClientSite(site), S_OK);
    ASSERT_EQ(Activate(), S_OK);
    // The first activation uses up the one chance to start, even with autostart off, so turning it
    // on later has no effect. There is no bootstrap, so a start would have shown as error 3.
    ASSERT_EQ(Put(kAxAutoStart, testvar::Bool(VARIANT_TRUE)), S_OK);
    ASSERT_EQ(Activate(), S_OK);
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(AxControlOnPage, ResizeElementSetsItsSizeAttributes)
{
    EXPECT_EQ(control->ResizeElement(100, 50), -1) << "no site yet";
    ASSERT_EQ(control->SetClientSite(site), S_OK);
    ASSERT_EQ(Activate(), S_OK);
    // The new size travels through the page: the element's window is resized first, then the
    // control's window is laid out to match. Both are checked, since either step could be missed.
    EXPECT_EQ(control->ResizeElement(300, 200), 0);
    RECT rect {};
    GetClientRect(elementWindow, &rect);
    EXPECT_EQ(rect.right, 300);
    EXPECT_EQ(rect.bottom, 200);
    HWND window = nullptr;
    control->GetWindow(&window);
    GetClientRect(window, &rect);
    EXPECT_EQ(rect.right, 300) << "the page laid the control out again";
    EXPECT_EQ(rect.bottom, 200);
}

TEST_F(AxControlOnPage, PropertyBagReadsTheParamsInItsOrder)
{
    ASSERT_EQ(control->SetClientSite(site), S_OK);
    // Names match without regard to case, and the texts are converted to each property's type. The
    // params leave some cases open on purpose: "bogus" is no boolean and autostart stays 0, and
    // _cx comes without _cy, so the height keeps its 5080.
    element.params = {{"BJSON", "../start.json"}, {"Key", " paramkey "}, {"autosize", "false"},
                      {"commthreadcount", "7"},   {"_cx", "2540"},       {"autostart", "bogus"}};
    IPropertyBag* bag = lumpage::MakeParamBag(page.get(), element);
    ASSERT_EQ(control->Load(bag, nullptr), S_OK);
    bag->Release();
    EXPECT_EQ(control->m_key.ToUtf8String(), "paramkey");
    EXPECT_EQ(control->m_autoSize, 0);
    EXPECT_EQ(control->m_autoStart, 0);
    EXPECT_EQ(control->m_commThreadCount, 7);
    EXPECT_EQ(control->m_extent.cx, 2540);
    EXPECT_EQ(control->m_extent.cy, 5080);
    // The page is in /app/, so "../" climbs to the root of the host. The site has to be set before
    // Load, because the address is resolved against the page.
    EXPECT_EQ(control->m_bootstrapUrl.ToUtf8String(), "http://h.example/start.json");
}

TEST_F(AxControlOnPage, KeysTheBrowserKeepsAndGives)
{
    ASSERT_EQ(control->SetClientSite(site), S_OK);
    MSG message {};
    message.message = WM_KEYDOWN;
    message.wParam = VK_TAB;
    // S_OK means that the control keeps the key, S_FALSE that the browser goes on with it.
    EXPECT_EQ(control->TranslateAccelerator(&message), S_OK);
    message.wParam = VK_RETURN;
    EXPECT_EQ(control->TranslateAccelerator(&message), S_FALSE);
    EXPECT_EQ(site->TranslateCalls(), 0) << "Tab and Return never reach the site";
    message.wParam = 'A';
    EXPECT_EQ(control->TranslateAccelerator(&message), S_FALSE);
    message.message = WM_CHAR;
    EXPECT_EQ(control->TranslateAccelerator(&message), S_FALSE);
    // The two calls are the key press of 'A' and the WM_CHAR; both were offered to the site before
    // S_FALSE went back.
    EXPECT_EQ(site->TranslateCalls(), 2);
}

// With the engine's main window in the control, the keys the application
// acts on stay with it (the site is not asked); Return is still the
// browser's.
TEST_F(AxControlOnPage, EngineWindowKeepsItsKeys)
{
    ASSERT_EQ(control->SetClientSite(site), S_OK);
    ASSERT_EQ(Activate(), S_OK);
    HWND window = nullptr;
    ASSERT_EQ(control->GetWindow(&window), S_OK);
    // The test holds its own reference through AddRef, so the object is still there for Destroy
    // and Release at the end.
    Cy_Window* engine = new Cy_Window;
    engine->AddRef();
    ASSERT_EQ(engine->Create(WS_CHILD | WS_VISIBLE, 0, 0, 320, 200, window, 0), 1);
    // Being a child of the control's window is what makes this the engine window; from here on the
    // key filter and Draw behave as with an application running.
    ASSERT_EQ(control->GetEngineWindow(), engine->hwnd);
    MSG message {};
    message.message = WM_KEYDOWN;
    for (WPARAM key : {WPARAM(VK_TAB), WPARAM(VK_PRIOR), WPARAM(VK_DOWN), WPARAM(0x25)}) {
        message.wParam = key;
        EXPECT_EQ(control->TranslateAccelerator(&message), S_OK) << key;
    }
    EXPECT_EQ(site->TranslateCalls(), 0);
    message.wParam = VK_RETURN;
    EXPECT_EQ(control->TranslateAccelerator(&message), S_FALSE);
    // Without Control, 'C' is the browser's to offer its site.
    message.wParam = 'C';
    EXPECT_EQ(control->TranslateAccelerator(&message), S_FALSE);
    EXPECT_EQ(site->TranslateCalls(), 1);
    // With Control held, the editing keys stay with the application.
    SetFocus(engine->hwnd);
    ASSERT_TRUE(plat::headless::KeyDown(VK_CONTROL));
    // GetKeyState follows the key messages the thread has taken from its queue, so the press does
    // not count as held until the queue is drained. A negative state means that the key is down.
    for (MSG pending {}; PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW(&pending);
    ASSERT_LT(GetKeyState(VK_CONTROL), 0);
    for (WPARAM key : {'A', 'C', 'V', 'X', 'Z'}) {
        message.wParam = key;
        EXPECT_EQ(control->TranslateAccelerator(&message), S_OK) << char(key);
    }
    message.wParam = 'B';
    EXPECT_EQ(control->TranslateAccelerator(&message), S_FALSE);
    EXPECT_EQ(site->TranslateCalls(), 2) << "only Ctrl+B reached the site";
    // Control is released and the queue drained again, so that the held key does not carry over
    // into later tests.
    ASSERT_TRUE(plat::headless::KeyUp(VK_CONTROL));
    for (MSG pending {}; PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW(&pending);
    // The placeholder is not drawn over the application.
    const int width = 40, height = 20;
    BITMAPINFO info {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT bounds {0, 0, width, height};
    // While there is an engine window, Draw answers S_OK before it looks at the device context, so
    // the host sees a success and its pixels stay as they were.
    EXPECT_EQ(control->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0), S_OK);
    EXPECT_EQ(static_cast<const uint32_t*>(bits)[0], 0u) << "nothing painted";
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    engine->Destroy();
    engine->Release();
}

// The property map through a stream: what one control saved another
// loads; a stream cut short or naming an impossible text changes nothing.
TEST_F(AxControl, StreamPersistenceRoundTripsAndRefusesBadStreams)
{
    ASSERT_EQ(Put(kAxKey, Text("saved")), S_OK);
    ASSERT_EQ(Put(kAxAutoSize, testvar::Bool(VARIANT_FALSE)), S_OK);
    ASSERT_EQ(Put(kAxCommThreadCount, testvar::Long(9)), S_OK);
    ASSERT_EQ(Put(kAxBJson, Text("http://h/b.json")), S_OK);
    IStream* stream = nullptr;
    // TRUE lets the stream free its memory with its last release.
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    ASSERT_EQ(control->Save(stream, TRUE), S_OK);
    STATSTG stat {};
    // The flag 1 asks for no name, so there is no text in stat to free.
    ASSERT_EQ(stream->Stat(&stat, 1), S_OK);
    const ULONG size = ULONG(stat.cbSize.QuadPart);
    std::vector<uint8_t> bytes(size);
    LARGE_INTEGER start {};
    ULONG read = 0;
    // Save leaves the position behind the last byte, so the stream must be rewound before it is
    // read.
    ASSERT_EQ(stream->Seek(start, 0, nullptr), S_OK);
    ASSERT_EQ(stream->Read(bytes.data(), size, &read), S_OK);
    stream->Release();

    // Loads from a private stream holding exactly these bytes, rewound after the write, so that
    // each attempt starts at the beginning whatever an earlier one consumed.
    auto load = [](Cy_KestrelixAXCtrl* target, const std::vector<uint8_t>& data) {
        IStream* in = nullptr;
        EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &in), S_OK);
        ULONG written = 0;
        in->Write(data.data(), ULONG(data.size()), &written);
        LARGE_INTEGER zero {};
        in->Seek(zero, 0, nullptr);
        const HRESULT hr = target->Load(in);
        in->Release();
        return hr;
    };
    Cy_KestrelixAXCtrl* copy = Cy_KestrelixAXCtrl::Create();
    ASSERT_NE(copy, nullptr);
    // One byte short cuts into the last property only. The load must still refuse the whole stream
    // and not keep the properties read before the cut.
    EXPECT_EQ(load(copy, std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)), E_FAIL);
    // The count starts at byte 14: two entries of 6 bytes make 12, and the key's type takes 2
    // more. Little-endian, the four bytes become 0x7FFFFFFF, a length far beyond the stream, which
    // must be refused before the text is read or set.
    std::vector<uint8_t> huge = bytes;
    // The key's byte count (after _cx, _cy: 2 + 4 twice, then the type).
    huge[14] = 0xFF;
    huge[15] = 0xFF;
    huge[16] = 0xFF;
    huge[17] = 0x7F;
    EXPECT_EQ(load(copy, huge), E_FAIL);
    // Checked after both refused loads and before the good one; after that, the key would be
    // "saved" in any case.
    EXPECT_EQ(copy->m_key.ToUtf8String(), "demo") << "a refused stream sets nothing";
    EXPECT_EQ(load(copy, bytes), S_OK);
    EXPECT_EQ(copy->m_key.ToUtf8String(), "saved");
    EXPECT_EQ(copy->m_autoSize, 0);
    EXPECT_EQ(copy->m_commThreadCount, 9);
    // The bootstrap is saved as the page gave it, and the loading control takes it up without a
    // page of its own.
    EXPECT_EQ(copy->m_givenBootstrap.ToUtf8String(), "http://h/b.json");
    EXPECT_EQ(copy->m_extent.cx, 5080);
    copy->Release();
}

}  // namespace
