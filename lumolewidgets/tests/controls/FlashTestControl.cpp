// The tests' Flash control: its movie model behind IShockwaveFlash and
// IDispatch, the call log, its events and the frame number it draws.
#include "tests/controls/FlashTestControl.h"

#include "platform/com/ClassRegistry.h"
#include "platform/window/WinDib.h"

#include <algorithm>
#include <cstdio>

namespace flash_test {

namespace {

// The control made last, not counted: the constructor sets it and the destructor clears it.
FlashTestControl* g_last = nullptr;

const char* BoolText(VARIANT_BOOL value)
{
    return value ? "true" : "false";
}

// The argument at script position i (DISPPARAMS keep them reversed),
// following one reference.
const VARIANT* ArgAt(const DISPPARAMS& params, UINT i)
{
    // A put's value is a named argument and is not counted here. For Pan(10,20,1) the array is
    // {1,20,10}, so position 0 reads element 2, which is 10. A position past the end gives null.
    const UINT positional = params.cArgs - params.cNamedArgs;
    if (i >= positional)
        return nullptr;
    const VARIANT* arg = &params.rgvarg[params.cNamedArgs + positional - 1 - i];
    return arg->vt == (VT_BYREF | VT_VARIANT) ? arg->pvarVal : arg;
}

// The value of a put: the one named DISPID_PROPERTYPUT argument.
const VARIANT* PutValue(const DISPPARAMS& params)
{
    // Anything but exactly one argument named as the put's value gives null, which the callers
    // take as "not a put".
    if (params.cNamedArgs != 1 || !params.rgdispidNamedArgs || params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
        return nullptr;
    return &params.rgvarg[0];
}

HRESULT ToType(const VARIANT* value, VARTYPE type, VARIANT& out)
{
    // Emptied before the conversion, so the caller may clear it even after a failure. A null
    // value, from an argument that was not given, becomes an error code here and spares the
    // callers a check.
    VariantInit(&out);
    return value ? VariantChangeType(&out, value, 0, type) : DISP_E_PARAMNOTFOUND;
}

// 3 x 5 glyphs of the digits, a row a string, '#' lit.
constexpr const char* kGlyphs[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", "..#", "..#"}, {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
};

// The class factory's function. The reference the control starts with is dropped after
// QueryInterface, so the caller's is the only one left, or the control is destroyed if the
// interface was refused.
HRESULT Make(REFIID iid, void** object)
{
    auto* control = new FlashTestControl();
    const HRESULT hr = control->QueryInterface(iid, object);
    control->Release();
    return hr;
}

}  // namespace

// Copies the shared options into the control, so a later change to them reaches only controls made
// afterwards. The frame count waits in loadedFrames until put_Movie loads a movie.
FlashTestControl::FlashTestControl()
    : AxSiteControl(ax_test::SiteKind::Windowless, LoadFlashTestTypeInfo(kFlashInterface), kFlashEventsIid)
{
    g_last = this;
    const FlashOptions& options = Options();
    refuseInterface = options.refuseInterface;
    loadedFrames = options.totalFrames;
    failing = options.failing;
}

FlashTestControl::~FlashTestControl()
{
    // Another control may have been made since, and Last must go on answering that one.
    if (g_last == this)
        g_last = nullptr;
}

FlashTestControl* FlashTestControl::Last()
{
    return g_last;
}

// One set of options for the whole process, made on first use. Tests fill it in before the control
// is created, since that is when it is read.
FlashOptions& FlashTestControl::Options()
{
    static FlashOptions options;
    return options;
}

// Registers the default type library and the one described for fsCommandParams, then ties the
// class to the latter by its name.
void FlashTestControl::RegisterClass(int fsCommandParams)
{
    (void)RegisterInprocTypeLib(FlashTestTypeLibTable());
    const ComTypeLibTable described = FlashTestTypeLibTable(fsCommandParams);
    (void)RegisterInprocTypeLib(described);
    CoRegisterInprocClass(CLSID_ShockwaveFlash, u"ShockwaveFlash.ShockwaveFlash", &Make, described.name.c_str());
}

void FlashTestControl::RevokeClass()
{
    CoRevokeInprocClass(CLSID_ShockwaveFlash);
    // Which library was in use depends on the parameter count given at registration, so both names
    // are revoked and the results are ignored.
    for (const char16_t* library : {u"FlashTestLib1", u"FlashTestLib3"})
        (void)RevokeInprocTypeLib(library);
    // Puts the defaults back, so that one test's settings do not reach the next.
    Options() = FlashOptions {};
}

HRESULT FlashTestControl::QueryInterface(REFIID iid, void** object)
{
    // Only this interface is answered here; other ids, and a null object pointer, go on to the
    // base class.
    if (object && iid == IID_IShockwaveFlash) {
        *object = nullptr;
        // Lets a test play a control that exists but does not offer the Flash interface.
        if (refuseInterface)
            return E_NOINTERFACE;
        *object = static_cast<IShockwaveFlash*>(this);
        AddRef();
        return S_OK;
    }
    return AxSiteControl::QueryInterface(iid, object);
}

HRESULT FlashTestControl::GetClassID(CLSID* clsid)
{
    *clsid = CLSID_ShockwaveFlash;
    return S_OK;
}

HRESULT FlashTestControl::Log(const std::string& name, const std::string& line)
{
    // Turning logging off drops the line but not the failure below, so a test can silence calls
    // and still make them fail.
    if (logging)
        flashLog.push_back(line);
    // Failures are kept by member name, so an entry for "Quality" fails both its read and its
    // write. The line is already in the log by then, which shows that the call was made.
    const auto failure = failing.find(name);
    return failure == failing.end() ? S_OK : failure->second;
}

// --- IShockwaveFlash --------------------------------------------------------------

HRESULT FlashTestControl::get_ReadyState(int32_t* state)
{
    // The accessors share this pattern: log first, touch the value only if the log step succeeded,
    // and return its code. A "?" in the log marks a read and "=" a write.
    const HRESULT hr = Log("ReadyState", "ReadyState?");
    if (SUCCEEDED(hr))
        *state = readyState;
    return hr;
}

HRESULT FlashTestControl::get_TotalFrames(int32_t* frames)
{
    const HRESULT hr = Log("TotalFrames", "TotalFrames?");
    // Zero until a movie is loaded is what put_Movie gives for an empty address; otherwise it is
    // the count from the options.
    if (SUCCEEDED(hr))
        *frames = totalFrames;
    return hr;
}

HRESULT FlashTestControl::get_Playing(VARIANT_BOOL* value)
{
    const HRESULT hr = Log("Playing", "Playing?");
    // COM's true is -1, not 1, so the C++ bool is mapped explicitly.
    if (SUCCEEDED(hr))
        *value = playing ? VARIANT_TRUE : VARIANT_FALSE;
    return hr;
}

HRESULT FlashTestControl::put_Playing(VARIANT_BOOL value)
{
    const HRESULT hr = Log("Playing", std::string("Playing=") + BoolText(value));
    // Any value but zero counts as true, as it does in the logged text.
    if (SUCCEEDED(hr))
        playing = value != VARIANT_FALSE;
    return hr;
}

HRESULT FlashTestControl::get_Quality(int32_t* value)
{
    const HRESULT hr = Log("Quality", "Quality?");
    if (SUCCEEDED(hr))
        *value = quality;
    return hr;
}

// The number is kept as given. When a failure is set the old quality stays, though the log shows
// the attempt.
HRESULT FlashTestControl::put_Quality(int32_t value)
{
    const HRESULT hr = Log("Quality", "Quality=" + std::to_string(value));
    if (SUCCEEDED(hr))
        quality = value;
    return hr;
}

HRESULT FlashTestControl::get_ScaleMode(int32_t* mode)
{
    const HRESULT hr = Log("ScaleMode", "ScaleMode?");
    if (SUCCEEDED(hr))
        *mode = scaleMode;
    return hr;
}

// Independent of the Scale text: writing one does not change the other.
HRESULT FlashTestControl::put_ScaleMode(int32_t mode)
{
    const HRESULT hr = Log("ScaleMode", "ScaleMode=" + std::to_string(mode));
    if (SUCCEEDED(hr))
        scaleMode = mode;
    return hr;
}

HRESULT FlashTestControl::get_AlignMode(int32_t* mode)
{
    const HRESULT hr = Log("AlignMode", "AlignMode?");
    if (SUCCEEDED(hr))
        *mode = alignMode;
    return hr;
}

// Independent of the SAlign text in the same way.
HRESULT FlashTestControl::put_AlignMode(int32_t mode)
{
    const HRESULT hr = Log("AlignMode", "AlignMode=" + std::to_string(mode));
    if (SUCCEEDED(hr))
        alignMode = mode;
    return hr;
}

HRESULT FlashTestControl::get_BackgroundColor(int32_t* color)
{
    const HRESULT hr = Log("BackgroundColor", "BackgroundColor?");
    if (SUCCEEDED(hr))
        *color = backgroundColor;
    return hr;
}

HRESULT FlashTestControl::put_BackgroundColor(int32_t color)
{
    char text[32];
    // Six hex digits at least, so 255 is logged as 0x0000FF. A color that uses its top byte prints
    // eight digits, which still fits the buffer.
    std::snprintf(text, sizeof text, "BackgroundColor=0x%06X", unsigned(color));
    const HRESULT hr = Log("BackgroundColor", text);
    if (SUCCEEDED(hr))
        backgroundColor = color;
    return hr;
}

HRESULT FlashTestControl::get_Loop(VARIANT_BOOL* value)
{
    const HRESULT hr = Log("Loop", "Loop?");
    if (SUCCEEDED(hr))
        *value = loop ? VARIANT_TRUE : VARIANT_FALSE;
    return hr;
}

HRESULT FlashTestControl::put_Loop(VARIANT_BOOL value)
{
    // The text is made from the value as it came, before it is reduced to a bool.
    const HRESULT hr = Log("Loop", std::string("Loop=") + BoolText(value));
    if (SUCCEEDED(hr))
        loop = value != VARIANT_FALSE;
    return hr;
}

HRESULT FlashTestControl::get_Movie(BSTR* value)
{
    const HRESULT hr = Log("Movie", "Movie?");
    if (SUCCEEDED(hr))
        *value = ax_test::NewBstr(movie);
    // A new string on each read, which the caller has to free.
    return hr;
}

// A movie loads at once: ready state 4 ("complete") with its frames, at
// frame 0, playing; no movie is ready state 0 without frames.
HRESULT FlashTestControl::put_Movie(BSTR value)
{
    // Copied into a string of the control's own, since the BSTR belongs to the caller.
    const std::u16string given = ax_test::BstrText(value);
    const HRESULT hr = Log("Movie", "Movie=" + ax_test::AsciiOf(given));
    // Leaves at once, so a failed load keeps the previous movie with its frame and its playing
    // state.
    if (FAILED(hr))
        return hr;
    movie = given;
    readyState = movie.empty() ? 0 : 4;
    // With totalFrames set to 10 in the options, loading a movie gives 10 frames and an empty
    // address goes back to 0. No event is fired here; a test fires the ready state change itself.
    totalFrames = movie.empty() ? 0 : loadedFrames;
    frameNum = 0;
    playing = !movie.empty();
    return hr;
}

HRESULT FlashTestControl::get_FrameNum(int32_t* frame)
{
    const HRESULT hr = Log("FrameNum", "FrameNum?");
    if (SUCCEEDED(hr))
        *frame = frameNum;
    return hr;
}

// The frame is stored as given and is the number Draw shows. Back and Forward are the calls that
// stop at the ends.
HRESULT FlashTestControl::put_FrameNum(int32_t frame)
{
    const HRESULT hr = Log("FrameNum", "FrameNum=" + std::to_string(frame));
    if (SUCCEEDED(hr))
        frameNum = frame;
    return hr;
}

// Zooming and panning are only logged; they change neither the model nor the drawing, so tests
// check them by their log lines.
HRESULT FlashTestControl::SetZoomRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return Log("SetZoomRect", "SetZoomRect(" + std::to_string(left) + "," + std::to_string(top) + "," +
                                  std::to_string(right) + "," + std::to_string(bottom) + ")");
}

HRESULT FlashTestControl::Zoom(int32_t factor)
{
    return Log("Zoom", "Zoom(" + std::to_string(factor) + ")");
}

HRESULT FlashTestControl::Pan(int32_t x, int32_t y, int32_t mode)
{
    return Log("Pan", "Pan(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(mode) + ")");
}

// Sets the flag only. No timer moves the frame, so the number drawn stays put until a call changes
// it.
HRESULT FlashTestControl::Play()
{
    const HRESULT hr = Log("Play", "Play()");
    if (SUCCEEDED(hr))
        playing = true;
    return hr;
}

// Has the same effect as StopPlay, but under its own name in the log and in the failure table, so
// a test can tell which was called.
HRESULT FlashTestControl::Stop()
{
    const HRESULT hr = Log("Stop", "Stop()");
    if (SUCCEEDED(hr))
        playing = false;
    return hr;
}

HRESULT FlashTestControl::Back()
{
    const HRESULT hr = Log("Back", "Back()");
    // Stops at frame 0, and a step back from there still answers S_OK.
    if (SUCCEEDED(hr))
        frameNum = std::max(frameNum - 1, 0);
    return hr;
}

HRESULT FlashTestControl::Forward()
{
    const HRESULT hr = Log("Forward", "Forward()");
    // With 3 frames the last is 2: from 1 the step is taken, from 2 it is not, and both answer
    // S_OK. Without a movie the count is 0 and the frame never moves.
    if (SUCCEEDED(hr) && frameNum + 1 < totalFrames)
        ++frameNum;
    return hr;
}

// Goes to the first frame and leaves the playing state as it was.
HRESULT FlashTestControl::Rewind()
{
    const HRESULT hr = Log("Rewind", "Rewind()");
    if (SUCCEEDED(hr))
        frameNum = 0;
    return hr;
}

HRESULT FlashTestControl::StopPlay()
{
    const HRESULT hr = Log("StopPlay", "StopPlay()");
    if (SUCCEEDED(hr))
        playing = false;
    return hr;
}

HRESULT FlashTestControl::get_WMode(BSTR* mode)
{
    const HRESULT hr = Log("WMode", "WMode?");
    if (SUCCEEDED(hr))
        *mode = ax_test::NewBstr(wmode);
    return hr;
}

HRESULT FlashTestControl::put_WMode(BSTR mode)
{
    // Read before logging, because the log line needs the text; it is kept only if the call is not
    // set to fail.
    const std::u16string given = ax_test::BstrText(mode);
    const HRESULT hr = Log("WMode", "WMode=" + ax_test::AsciiOf(given));
    if (SUCCEEDED(hr))
        wmode = given;
    return hr;
}

HRESULT FlashTestControl::get_SAlign(BSTR* align)
{
    const HRESULT hr = Log("SAlign", "SAlign?");
    if (SUCCEEDED(hr))
        *align = ax_test::NewBstr(salign);
    return hr;
}

HRESULT FlashTestControl::put_SAlign(BSTR align)
{
    // Kept as text without being checked, so a test reads back exactly what was written.
    const std::u16string given = ax_test::BstrText(align);
    const HRESULT hr = Log("SAlign", "SAlign=" + ax_test::AsciiOf(given));
    if (SUCCEEDED(hr))
        salign = given;
    return hr;
}

// The text form of the scaling, held apart from the number behind ScaleMode.
HRESULT FlashTestControl::get_Scale(BSTR* value)
{
    const HRESULT hr = Log("Scale", "Scale?");
    if (SUCCEEDED(hr))
        *value = ax_test::NewBstr(scale);
    return hr;
}

HRESULT FlashTestControl::put_Scale(BSTR value)
{
    const std::u16string given = ax_test::BstrText(value);
    const HRESULT hr = Log("Scale", "Scale=" + ax_test::AsciiOf(given));
    if (SUCCEEDED(hr))
        scale = given;
    return hr;
}

// --- IDispatch over the same members --------------------------------------------------

HRESULT FlashTestControl::Call(DISPID id, WORD flags, DISPPARAMS& params, VARIANT* result)
{
    // Only the one bit is tested, because a caller may set the method flag along with it. When the
    // bit is set the call is a read, even if a put value came too.
    const bool get = flags & DISPATCH_PROPERTYGET;
    const VARIANT* put = PutValue(params);
    VARIANT scratch;
    VariantInit(&scratch);
    // Takes the value when the caller passes no result, so the getters always have somewhere to
    // write. It is cleared at the end, which frees a text nobody asked for.
    VARIANT ignored;
    VariantInit(&ignored);
    VARIANT* out = result ? result : &ignored;
    // A property of a number, a boolean or a text, through its accessors.
    const auto number = [&](auto getter, auto setter) -> HRESULT {
        // Used for each property of a number. Reading and writing go through the same accessors as
        // the direct interface, so logs and failures are alike on both routes.
        if (get) {
            out->vt = VT_I4;
            return (this->*getter)(&out->lVal);
        }
        // Neither a read nor a proper put, such as a property called as a method.
        if (!put)
            return DISP_E_MEMBERNOTFOUND;
        // A script may pass another type: the text "5" reaches the setter as 5. If the conversion
        // fails the setter is not called and nothing is logged.
        const HRESULT hr = ToType(put, VT_I4, scratch);
        return FAILED(hr) ? hr : (this->*setter)(scratch.lVal);
    };
    const auto boolean = [&](auto getter, auto setter) -> HRESULT {
        if (get) {
            out->vt = VT_BOOL;
            return (this->*getter)(&out->boolVal);
        }
        if (!put)
            return DISP_E_MEMBERNOTFOUND;
        const HRESULT hr = ToType(put, VT_BOOL, scratch);
        return FAILED(hr) ? hr : (this->*setter)(scratch.boolVal);
    };
    const auto text = [&](auto getter, auto setter) -> HRESULT {
        if (get) {
            out->vt = VT_BSTR;
            // Null before the getter runs, so a getter that fails leaves no stray pointer in the
            // result.
            out->bstrVal = nullptr;
            const HRESULT hr = (this->*getter)(&out->bstrVal);
            // A failed read gives back an empty variant, not a text without a string.
            if (FAILED(hr))
                out->vt = VT_EMPTY;
            return hr;
        }
        if (!put)
            return DISP_E_MEMBERNOTFOUND;
        HRESULT hr = ToType(put, VT_BSTR, scratch);
        if (SUCCEEDED(hr))
            hr = (this->*setter)(scratch.bstrVal);
        // The converted string belongs to this call. The setters copy its text, so it can be freed
        // as soon as they return.
        VariantClear(&scratch);
        return hr;
    };
    // Reads one argument of a method as a number. A missing argument and one that cannot be
    // converted both give false, which the methods below answer as a wrong parameter count.
    const auto argument = [&](UINT i, int32_t& value) {
        VARIANT converted;
        if (FAILED(ToType(ArgAt(params, i), VT_I4, converted)))
            return false;
        value = converted.lVal;
        return true;
    };
    // Stands for a write to the ready state or the frame count, which are read only and leave it
    // unchanged.
    HRESULT hr = DISP_E_MEMBERNOTFOUND;
    switch (id) {
    case kReadyStateId:
        if (get) {
            out->vt = VT_I4;
            hr = get_ReadyState(&out->lVal);
        }
        break;
    case kTotalFramesId:
        if (get) {
            out->vt = VT_I4;
            hr = get_TotalFrames(&out->lVal);
        }
        break;
    case kFrameNumId:
        hr = number(&FlashTestControl::get_FrameNum, &FlashTestControl::put_FrameNum);
        break;
    case kQualityId:
        hr = number(&FlashTestControl::get_Quality, &FlashTestControl::put_Quality);
        break;
    case kScaleModeId:
        hr = number(&FlashTestControl::get_ScaleMode, &FlashTestControl::put_ScaleMode);
        break;
    case kAlignModeId:
        hr = number(&FlashTestControl::get_AlignMode, &FlashTestControl::put_AlignMode);
        break;
    case kBackgroundColorId:
        hr = number(&FlashTestControl::get_BackgroundColor, &FlashTestControl::put_BackgroundColor);
        break;
    case kPlayingId:
        hr = boolean(&FlashTestControl::get_Playing, &FlashTestControl::put_Playing);
        break;
    case kLoopId:
        hr = boolean(&FlashTestControl::get_Loop, &FlashTestControl::put_Loop);
        break;
    case kMovieId:
        hr = text(&FlashTestControl::get_Movie, &FlashTestControl::put_Movie);
        break;
    case kScaleId:
        hr = text(&FlashTestControl::get_Scale, &FlashTestControl::put_Scale);
        break;
    case kSAlignId:
        hr = text(&FlashTestControl::get_SAlign, &FlashTestControl::put_SAlign);
        break;
    case kWModeId:
        hr = text(&FlashTestControl::get_WMode, &FlashTestControl::put_WMode);
        break;
    // The methods return directly: they yield no value, so the result stays untouched and the
    // spare variant has nothing to clear.
    case kPlayId:
        return Play();
    case kStopId:
        return Stop();
    case kBackId:
        return Back();
    case kForwardId:
        return Forward();
    case kRewindId:
        return Rewind();
    case kStopPlayId:
        return StopPlay();
    case kSetZoomRectId: {
        // All four are read before the call, so a bad argument leaves no line in the log. They are
        // taken in script order: left, top, right, bottom.
        int32_t v[4] {};
        for (UINT i = 0; i < 4; ++i)
            if (!argument(i, v[i]))
                return DISP_E_BADPARAMCOUNT;
        return SetZoomRect(v[0], v[1], v[2], v[3]);
    }
    case kZoomId: {
        int32_t factor = 0;
        return argument(0, factor) ? Zoom(factor) : DISP_E_BADPARAMCOUNT;
    }
    case kPanId: {
        // In script order x, y, mode, again read in full before anything is logged.
        int32_t v[3] {};
        for (UINT i = 0; i < 3; ++i)
            if (!argument(i, v[i]))
                return DISP_E_BADPARAMCOUNT;
        return Pan(v[0], v[1], v[2]);
    }
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
    VariantClear(&ignored);
    return hr;
}

// --- events ------------------------------------------------------------------------------

HRESULT FlashTestControl::FireEvent(DISPID id, const std::vector<VARIANT>& args)
{
    // Without a listener the event fails, so a test notices when nothing was connected.
    if (!sink)
        return E_FAIL;
    // Callers give the arguments in script order and Invoke wants them last first. The variants
    // are copied bit by bit, so strings and objects still belong to the caller and are not cleared
    // here.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPPARAMS params {reversed.empty() ? nullptr : reversed.data(), nullptr, UINT(reversed.size()), 0};
    return sink->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
}

// Only tells the listener. The control's own readyState is not changed, so a test can announce a
// state that differs from the one a read would give.
HRESULT FlashTestControl::FireReadyStateChange(int32_t state)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = state;
    return FireEvent(kOnReadyStateChangeId, {value});
}

// Sends the number as given and keeps no trace of it in the model.
HRESULT FlashTestControl::FireProgress(int32_t percent)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = percent;
    return FireEvent(kOnProgressId, {value});
}

HRESULT FlashTestControl::FireFSCommand(const std::u16string& command, const std::u16string& args)
{
    VARIANT values[2];
    for (VARIANT& value : values)
        VariantInit(&value);
    values[0].vt = VT_BSTR;
    // Both strings are owned by this array. FireEvent passes plain copies of the variants, so they
    // are freed once, here, after the listener has returned and whether or not it failed.
    values[0].bstrVal = ax_test::NewBstr(command);
    values[1].vt = VT_BSTR;
    values[1].bstrVal = ax_test::NewBstr(args);
    const HRESULT hr = FireEvent(kFSCommandId, {values[0], values[1]});
    for (VARIANT& value : values)
        VariantClear(&value);
    return hr;
}

// --- drawing -------------------------------------------------------------------------------

bool FlashTestControl::DigitCellLit(int digit, int column, int row)
{
    // Makes any digit or cell outside the table simply unlit, so callers need no check of their
    // own.
    if (digit < 0 || digit > 9 || column < 0 || column > 2 || row < 0 || row > 4)
        return false;
    return kGlyphs[digit][row][column] == '#';
}

HRESULT FlashTestControl::Draw(DWORD aspect, LONG index, void* aspectData, DVTARGETDEVICE* target, HDC targetDc,
                               HDC drawDc, const RECT* bounds, const RECT* windowBounds, BOOL (*proceed)(ULONG_PTR),
                               ULONG_PTR arg)
{
    // The base class draws first, so the digits end up on top of its output.
    const HRESULT hr =
        AxSiteControl::Draw(aspect, index, aspectData, target, targetDc, drawDc, bounds, windowBounds, proceed, arg);
    DibView view;
    // The digits are written straight into the bitmap's memory, which needs known bounds and a
    // bitmap whose pixels can be reached. Without these the base class's result stands as it is.
    if (FAILED(hr) || !bounds || !GetDibView(GetSelectedBitmap(drawDc), &view))
        return hr;
    // The same pixel form as the back fill: BGRA, alpha 0.
    const uint32_t pixel = ((kDigitColor & 0xFF) << 16) | (kDigitColor & 0xFF00) | ((kDigitColor >> 16) & 0xFF);
    // Frame 12 is drawn as "1" and "2". The minus sign of a negative frame is no digit, so it
    // leaves an empty place.
    const std::string digits = std::to_string(frameNum);
    // The drawing ends two pixels short of the right and bottom bounds, and never goes past the
    // bitmap itself.
    const int right = std::min<int>(bounds->right - 2, view.width);
    const int bottom = std::min<int>(bounds->bottom - 2, view.height);
    for (size_t d = 0; d < digits.size(); ++d) {
        // A digit takes four cells of width, three for the glyph and one as a gap, so the second
        // digit starts 4 * kDigitCell to the right of the first.
        const int left = bounds->left + kDigitInset + int(d) * 4 * kDigitCell;
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column) {
                if (!DigitCellLit(digits[d] - '0', column, row))
                    continue;
                // The top left pixel of this cell, in the coordinates of the bitmap.
                const int x0 = left + column * kDigitCell, y0 = bounds->top + kDigitInset + row * kDigitCell;
                // Each lit cell is a filled square cut to the visible part, since bounds may start
                // left of or above the bitmap. Rows of a bitmap stored bottom up are counted from
                // the other end: with a height of 80, y 0 is row 79.
                for (int y = std::max(y0, 0); y < std::min(y0 + kDigitCell, bottom); ++y)
                    for (int x = std::max(x0, 0); x < std::min(x0 + kDigitCell, right); ++x)
                        view.pixels[size_t(view.topDown ? y : view.height - 1 - y) * size_t(view.width) + size_t(x)] =
                            pixel;
            }
    }
    return hr;
}

}  // namespace flash_test
