// The Flash player's own accessors and script methods over the control's
// IShockwaveFlash.
//
// Each first asks for the interface (QueryFlash): -1 while the control
// does not exist, 0x8500012b when the control will not give it; without an
// interface the kept texts answer. A call the control fails stops the
// operation and its code is the result, unless the rows give an answer of
// their own for that failure (a frame count read as 0); no failure is
// thrown past the component.
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"

#include "lumolewidgets/Flash/Cy_FlashKeywords.h"

#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/ShockwaveFlash.h"

#include <cstring>
#include <string>

namespace {

// Turns script reads, writes and calls on the player into IShockwaveFlash calls, and keeps written
// texts in members such as m_strMovie and m_strQuality. The usual path is QueryFlash into a
// FlashRef, an early return on its code, an update of the kept member, then the control call,
// whose failure code is handed back. QueryFlash can also return 0 with a null pointer, when there
// is no canvas, so code that uses the pointer tests it as well as the code. Written keywords are
// lowered and looked up in the tables here or in g_Enum_Quality, and numbers read back become
// keywords through SetKeyword.
constexpr int32_t kNoControl = -1;
// The top bit is set, so as an int32_t this is negative like -1 and FAILED holds for both. Some
// script methods also return it for arguments they refuse, such as a zoom factor of 0.
constexpr int32_t kNoInterface = int32_t(0x8500012bu);

// Releases the interface when the accessor returns.
struct FlashRef {
    // QueryFlash fills this by reference and the destructor gives that one reference back on
    // whichever return is taken. Keep the struct a local and do not copy it, since a copy would
    // release the same reference again.
    IShockwaveFlash* flash = nullptr;
    ~FlashRef()
    {
        if (flash)
            flash->Release();
    }
    IShockwaveFlash* operator->() const { return flash; }
    explicit operator bool() const { return flash != nullptr; }
};

// Changes A to Z and passes other bytes through, so "NoBorder" becomes "noborder" whatever the
// locale and can match the lower-case keywords of the tables. A null buffer reads as an empty
// text.
Cy_XString Lowered(const Cy_XString& text)
{
    std::string lowered = text.GetString() ? text.GetString() : "";
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return Cy_XString(lowered.c_str());
}

// Case does not matter. "1" counts when oneToo is set: the playing accessors set it and the loop
// accessors do not, so "1" written to loop means false.
bool IsTrueText(const Cy_XString& text, bool oneToo)
{
    return text.CompareNoCase("true") == 0 || (oneToo && text.CompareNoCase("1") == 0);
}

// A control text as a BSTR for one call.
struct WideText {
    explicit WideText(const Cy_XString& text)
    {
        const Cy_WString wide(text.GetString(), text.GetLength());
        // The length is that of the converted text, which need not equal the source's, and passing
        // it keeps the BSTR from being cut at an embedded null.
        bstr = SysAllocStringLen(wide.GetString(), UINT(wide.GetLength()));
    }
    explicit WideText(const char16_t* text) : bstr(SysAllocString(text)) {}
    ~WideText() { SysFreeString(bstr); }
    // Freed by the destructor, so the pointer is good for calls made while the object lives. Keep
    // the object a local and do not copy it.
    BSTR bstr;
};

// The ready states as scripts read them; 0 reads as an empty text.
constexpr const char* kReadyStates[] = {"", "unInitialized", "loaded", "interactive", "complete"};

// Writing "scalemode": ScaleMode and Scale by keyword; anything else
// shows all.
struct ScaleMode {
    const char* keyword;
    int32_t mode;
    const char16_t* scale;
};
// The first entry is also the fallback of set_scalemode, so "showall" has to stay first.
constexpr ScaleMode kScaleModes[] = {
    {"showall", 0, u"ShowAll"}, {"noborder", 1, u"NoBorder"}, {"exactfit", 2, u"ExactFit"}, {"noscale", 3, u"NoScale"}};

// Writing "alignmode": AlignMode and then SAlign; "lefttop" is known only
// when read back and, like any text not here, writes 0 without SAlign.
struct AlignMode {
    const char* keyword;
    int32_t mode;
    const char16_t* salign;
};
// The numbers add up from left 1, right 2, top 4 and bottom 8: "topright" is 4 + 2 = 6 and
// "leftbottomright" is 1 + 8 + 2 = 11. The SAlign letters follow the same parts, so a changed row
// must keep both in step.
constexpr AlignMode kAlignModes[] = {
    {"center", 0, u""},     {"left", 1, u"L"},        {"right", 2, u"R"},          {"leftright", 3, u"LR"},
    {"top", 4, u"T"},       {"topright", 6, u"TR"},   {"lefttopright", 7, u"LTR"}, {"bottom", 8, u"B"},
    {"leftbottom", 9, u"LB"}, {"rightbottom", 10, u"RB"}, {"leftbottomright", 11, u"LBR"},
};

// The keyword of a value the control reports, unset when the table has none.
void SetKeyword(Cy_Variant& out, const Cy_StyleEnumInfo& table, int32_t value)
{
    // Looked up first so that an unknown number leaves out as the caller passed it instead of
    // storing a name for it.
    if (table.FindValue(value) >= 0)
        out.Set(Cy_XString(table.ConvToName(value)));
}

// The colour's text as the player sends and compares it: its colour name
// when it has one, else its own text form; empty for no colour.
Cy_XString NamedForm(const Cy_Color& color)
{
    Cy_XString named;
    // Tested before the name lookup, so a default colour comes back as the empty text that
    // get_backgroundcolor checks for.
    if (color.ChkDefault())
        return named;
    if (!color.GetNamedColor(named) || named.IsEmpty())
        (void)color.Save(named, Cy_XString());
    return named;
}

}  // namespace

// On success the caller holds a reference it must release, which is why callers pass in the
// pointer of a FlashRef.
int32_t Cy_FlashPlayer::QueryFlash(IShockwaveFlash*& flash) const
{
    flash = nullptr;
    if (!m_bCreated)
        return kNoControl;
    Cy_AxCanvas* canvas = AxCanvas();
    // A missing canvas is not a failure: the code is 0 and flash stays null. A caller that looked
    // at the code alone would go on to call through a null pointer.
    if (!canvas)
        return 0;
    if (FAILED(canvas->QueryObject(IID_IShockwaveFlash, reinterpret_cast<void**>(&flash)))) {
        // Nulled again so that the caller's FlashRef has nothing to release after a failed query.
        flash = nullptr;
        return kNoInterface;
    }
    return 0;
}

// --- movie, state and frames ----------------------------------------------------------

int32_t Cy_FlashPlayer::get_movie(Cy_Variant& out) const
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash))
        return code;
    // The kept text answers even when the interface is there; the control is not asked which movie
    // it holds.
    out.Set(m_strMovie);
    return 0;
}

int32_t Cy_FlashPlayer::set_movie(const Cy_Variant& value)
{
    if (!m_bCreated)
        return kNoControl;
    // Kept before the query, so the new text stays even when the interface is refused or put_Movie
    // fails. get_readstate, get_totalframe and method_play test this member for emptiness.
    m_strMovie = value.Deref().ToString();
    FlashRef flash;
    // With code 0 and no interface this returns 0: the write succeeds with just the text kept.
    if (const int32_t code = QueryFlash(flash.flash); code || !flash)
        return code;
    const WideText movie(m_strMovie);
    if (const HRESULT hr = flash->put_Movie(movie.bstr); FAILED(hr))
        return hr;
    // Comes after put_Movie so that it acts on the movie just given; when put_Movie fails it is
    // not reached.
    const HRESULT hr = flash->StopPlay();
    // Success codes other than S_OK, such as S_FALSE (1), become 0, so the caller sees 0 or a
    // failure code.
    return FAILED(hr) ? hr : 0;
}

int32_t Cy_FlashPlayer::get_readstate(Cy_Variant& out) const
{
    if (!m_bCreated) {
        out.Set(Cy_XString());
        return kNoControl;
    }
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash))
        return code;
    if (!flash)
        return kNoControl;
    // With no movie kept the control is not asked for its state and the answer is an empty text.
    if (m_strMovie.IsEmpty()) {
        out.Set(Cy_XString());
        return 0;
    }
    int32_t state = 0;
    if (const HRESULT hr = flash->get_ReadyState(&state); FAILED(hr))
        return hr;
    // Guards the index into the five texts of kReadyStates: 4 gives "complete", while 5 returns -1
    // and leaves out unset.
    if (state < 0 || state > 4)
        return kNoControl;
    out.Set(Cy_XString(kReadyStates[state]));
    return 0;
}

int32_t Cy_FlashPlayer::set_readstate(const Cy_Variant&)
{
    // The written value is ignored; the result tells just whether the control exists.
    return m_bCreated ? 0 : kNoControl;
}

int32_t Cy_FlashPlayer::get_totalframe(Cy_Variant& out) const
{
    // No movie gives -1 with out unset, which a script can tell from a failed count, stored as 0
    // below.
    if (!m_bCreated || m_strMovie.IsEmpty())
        return kNoControl;
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash))
        return code;
    if (!flash)
        return kNoInterface;
    int32_t frames = 0;
    if (FAILED(flash->get_TotalFrames(&frames)))
        frames = 0;
    out.Set(frames);
    return 0;
}

int32_t Cy_FlashPlayer::set_totalframe(const Cy_Variant&)
{
    return m_bCreated ? 0 : kNoControl;
}

int32_t Cy_FlashPlayer::get_framenum(Cy_Variant& out) const
{
    if (!m_bCreated)
        return kNoControl;
    // This is the number set_framenum kept, so frames the movie has moved on by itself do not show
    // here.
    out.Set(m_nFrameNum);
    return 0;
}

int32_t Cy_FlashPlayer::set_framenum(const Cy_Variant& value)
{
    if (!m_bCreated)
        return kNoControl;
    const int32_t frame = value.Deref().ToInt32();
    // Holds the number as written for the case without an interface; once the control is reached,
    // the number really sent replaces it.
    m_nFrameNum = frame;
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash); code || !flash)
        return code;
    int32_t target = frame;
    // A frame outside 1 to the movie's total is sent as 0. With 100 frames, 100 is sent as it is,
    // while 101 and -5 both become 0. A failed count is taken as 0 frames, so then 0 is sent
    // whatever was asked.
    if (frame < 1) {
        target = 0;
    } else {
        int32_t frames = 0;
        if (FAILED(flash->get_TotalFrames(&frames)))
            frames = 0;
        if (frames < frame)
            target = 0;
    }
    // Updated before the call, so get_framenum reports the adjusted number even if put_FrameNum
    // fails.
    m_nFrameNum = target;
    const HRESULT hr = flash->put_FrameNum(target);
    return FAILED(hr) ? hr : 0;
}

// --- playback ------------------------------------------------------------------------------

int32_t Cy_FlashPlayer::get_playing(Cy_Variant& out) const
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash))
        return code;
    if (!flash) {
        out.Set(m_strPlaying);
        return 0;
    }
    // Reading has a side effect: the kept text is made a boolean, sent to the control and then
    // returned. The control's own state is not read here.
    const bool playing = IsTrueText(m_strPlaying, true);
    if (const HRESULT hr = flash->put_Playing(playing ? VARIANT_TRUE : VARIANT_FALSE); FAILED(hr))
        return hr;
    out.SetBoolean(playing ? 1 : 0);
    return 0;
}

int32_t Cy_FlashPlayer::set_playing(const Cy_Variant& value)
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash); code || !flash)
        return code;
    // Kept after the query has succeeded, so without an interface the earlier text stays, unlike
    // in set_movie.
    m_strPlaying = value.Deref().ToString();
    if (IsTrueText(m_strPlaying, true)) {
        const HRESULT hr = flash->put_Playing(VARIANT_TRUE);
        return FAILED(hr) ? hr : 0;
    }
    // For anything but a true text the control is asked first, and it is told to stop only if it
    // reports that it is playing.
    VARIANT_BOOL playing = VARIANT_FALSE;
    if (const HRESULT hr = flash->get_Playing(&playing); FAILED(hr))
        return hr;
    if (playing != VARIANT_FALSE)
        if (const HRESULT hr = flash->put_Playing(VARIANT_FALSE); FAILED(hr))
            return hr;
    return 0;
}

int32_t Cy_FlashPlayer::get_loop(Cy_Variant& out) const
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash); code || !flash)
        return code;
    const bool loop = IsTrueText(m_strLoop, false);
    // As in get_playing, the kept text is sent to the control before it is returned as a boolean.
    if (const HRESULT hr = flash->put_Loop(loop ? VARIANT_TRUE : VARIANT_FALSE); FAILED(hr))
        return hr;
    out.SetBoolean(loop ? 1 : 0);
    return 0;
}

int32_t Cy_FlashPlayer::set_loop(const Cy_Variant& value)
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash); code || !flash)
        return code;
    m_strLoop = value.Deref().ToString();
    const HRESULT hr = flash->put_Loop(IsTrueText(m_strLoop, false) ? VARIANT_TRUE : VARIANT_FALSE);
    return FAILED(hr) ? hr : 0;
}

// --- rendering -----------------------------------------------------------------------------

int32_t Cy_FlashPlayer::get_quality(Cy_Variant& out) const
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash))
        return code;
    if (!flash) {
        out.Set(m_strQuality);
        return 0;
    }
    int32_t quality = 0;
    if (const HRESULT hr = flash->get_Quality(&quality); FAILED(hr))
        return hr;
    // The control's number decides the keyword, not m_strQuality; a number outside the table
    // leaves out unset though the result is 0.
    SetKeyword(out, g_Enum_Quality, quality);
    return 0;
}

int32_t Cy_FlashPlayer::set_quality(const Cy_Variant& value)
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash))
        return code;
    // No canvas is a failure here and the text is not kept, whereas set_scalemode and
    // set_alignmode return 0 in that case.
    if (!flash)
        return kNoInterface;
    // The text is kept as written, and the lowered copy serves the lookup alone.
    m_strQuality = value.Deref().ToString();
    const Cy_XString keyword = Lowered(m_strQuality);
    // "high" and any text the table does not know send 1.
    const int32_t quality = keyword.Compare("high") == 0 ? 1 : g_Enum_Quality.ConvToValue(keyword.GetString(), 1);
    const HRESULT hr = flash->put_Quality(quality);
    return FAILED(hr) ? hr : 0;
}

int32_t Cy_FlashPlayer::get_scalemode(Cy_Variant& out) const
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash))
        return code;
    if (!flash) {
        out.Set(m_strScaleMode);
        return 0;
    }
    int32_t mode = 0;
    if (const HRESULT hr = flash->get_ScaleMode(&mode); FAILED(hr))
        return hr;
    SetKeyword(out, g_Enum_Scalemode, mode);
    return 0;
}

int32_t Cy_FlashPlayer::set_scalemode(const Cy_Variant& value)
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash); code || !flash)
        return code;
    m_strScaleMode = value.Deref().ToString();
    const Cy_XString keyword = Lowered(m_strScaleMode);
    // Starting at the first entry makes it the answer for an unknown text: "NoBorder" finds mode
    // 1, while "wide" stays at mode 0 with "ShowAll".
    const ScaleMode* chosen = &kScaleModes[0];
    for (const ScaleMode& mode : kScaleModes)
        if (keyword.Compare(mode.keyword) == 0)
            chosen = &mode;
    if (const HRESULT hr = flash->put_ScaleMode(chosen->mode); FAILED(hr))
        return hr;
    // The mode is written a second time as text. Both come from one table row, so they agree, and
    // a failed put_ScaleMode leaves Scale untouched.
    const WideText scale(chosen->scale);
    const HRESULT hr = flash->put_Scale(scale.bstr);
    return FAILED(hr) ? hr : 0;
}

int32_t Cy_FlashPlayer::get_alignmode(Cy_Variant& out) const
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash))
        return code;
    if (!flash) {
        out.Set(m_strAlignMode);
        return 0;
    }
    int32_t mode = 0;
    if (const HRESULT hr = flash->get_AlignMode(&mode); FAILED(hr))
        return hr;
    SetKeyword(out, g_Enum_Alignmode, mode);
    return 0;
}

int32_t Cy_FlashPlayer::set_alignmode(const Cy_Variant& value)
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash); code || !flash)
        return code;
    m_strAlignMode = value.Deref().ToString();
    const Cy_XString keyword = Lowered(m_strAlignMode);
    // Null marks an unknown text. It has to stay apart from "center", which also sends mode 0 but
    // goes on to write an empty SAlign.
    const AlignMode* chosen = nullptr;
    for (const AlignMode& mode : kAlignModes)
        if (keyword.Compare(mode.keyword) == 0)
            chosen = &mode;
    // Leaves for two reasons, a failed call or an unknown text, so the return has to tell them
    // apart: the failure code for the first, 0 for the second.
    if (const HRESULT hr = flash->put_AlignMode(chosen ? chosen->mode : 0); FAILED(hr) || !chosen)
        return FAILED(hr) ? hr : 0;
    const WideText salign(chosen->salign);
    const HRESULT hr = flash->put_SAlign(salign.bstr);
    return FAILED(hr) ? hr : 0;
}

// The control takes and reports colours as colour references (0x00BBGGRR,
// red in the low byte), the form GetColorValue gives: they pass as they
// are.
int32_t Cy_FlashPlayer::get_backgroundcolor(Cy_Variant& out) const
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash); code || !flash)
        return code;
    int32_t color = 0;
    if (const HRESULT hr = flash->get_BackgroundColor(&color); FAILED(hr))
        return hr;
    // Tested after the control was read, so a failing control is reported even when no colour is
    // kept.
    if (!m_pBackgroundColor)
        return 0;
    const Cy_XString named = NamedForm(*m_pBackgroundColor);
    // The kept name is returned only while the control still shows that colour; the top byte is
    // masked off on both sides. A kept red compares as 0x0000FF, and if the control reports
    // 0xFF0000, which is blue, out stays unset.
    if (!named.IsEmpty() && (GetColorValue(named.GetString()) & 0x00FFFFFF) == (color & 0x00FFFFFF))
        out.Set(named);
    return 0;
}

int32_t Cy_FlashPlayer::set_backgroundcolor(const Cy_Variant& value)
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash); code || !flash)
        return code;
    // Created on the first write that reaches the control; later writes reuse the same object.
    if (!m_pBackgroundColor)
        m_pBackgroundColor = new Cy_Color();
    if (!m_pBackgroundColor)
        return 0;
    // A colour name or, failing that, the colour's "#rrggbb" form.
    const Cy_XString text = value.Deref().ToString();
    // SetRGBAColor is tried only when the name is refused. A text that both refuse resets the
    // colour to its default, so no earlier colour stays behind.
    if (!m_pBackgroundColor->SetNamedColor(text) && !m_pBackgroundColor->SetRGBAColor(text))
        m_pBackgroundColor->SetDefault();
    const Cy_XString named = NamedForm(*m_pBackgroundColor);
    const HRESULT hr = flash->put_BackgroundColor(GetColorValue(named.GetString()) & 0x00FFFFFF);
    return FAILED(hr) ? hr : 0;
}

int32_t Cy_FlashPlayer::get_WMode(Cy_Variant& out) const
{
    // Set before the result is chosen, so the text is given even when the code is -1.
    out.Set(m_strWMode);
    return m_bCreated ? 0 : kNoControl;
}

// The control is told the mode the component runs in, whatever the text.
int32_t Cy_FlashPlayer::set_WMode(const Cy_Variant& value)
{
    m_strWMode = value.Deref().ToString();
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash); code || !flash)
        return code;
    // The kept text never reaches the control: with m_bWindowed set it gets "Window" even if the
    // script wrote "Transparent".
    const WideText mode(m_bWindowed ? u"Window" : u"Transparent");
    const HRESULT hr = flash->put_WMode(mode.bstr);
    return FAILED(hr) ? hr : 0;
}

// --- script methods --------------------------------------------------------------------------

int32_t Cy_FlashPlayer::method_play(const Cy_Variant*, int, Cy_Variant&)
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash))
        return code;
    if (!flash)
        return kNoControl;
    // Play is called on a stopped control; if Stop fails, nothing more is sent.
    if (const HRESULT hr = flash->Stop(); FAILED(hr))
        return hr;
    HRESULT hr = S_OK;
    if (!m_strMovie.IsEmpty()) {
        hr = flash->Play();
    } else {
        const WideText none(u"");
        // With no movie kept, an empty movie text is sent in place of Play.
        hr = flash->put_Movie(none.bstr);
    }
    return FAILED(hr) ? hr : 0;
}

namespace {

// stop, back, forward and rewind: one call, 0 without an interface.
int32_t PlainCall(int32_t code, IShockwaveFlash* flash, HRESULT (IShockwaveFlash::*call)())
{
    if (code || !flash)
        return code;
    const HRESULT hr = (flash->*call)();
    return FAILED(hr) ? hr : 0;
}

// The arguments as 32-bit numbers, false unless there are exactly count.
bool Numbers(const Cy_Variant* args, int argc, int count, int32_t* out)
{
    // The count must match exactly; extra arguments are refused as well as missing ones, and out
    // is then left as it was.
    if (argc != count || (count > 0 && !args))
        return false;
    for (int i = 0; i < count; ++i)
        out[i] = args[i].Deref().ToInt32();
    return true;
}

}  // namespace

int32_t Cy_FlashPlayer::method_stop(const Cy_Variant*, int, Cy_Variant&)
{
    FlashRef flash;
    const int32_t code = QueryFlash(flash.flash);
    // The query stands in its own statement above so that flash.flash is already filled when it is
    // passed here.
    return PlainCall(code, flash.flash, &IShockwaveFlash::Stop);
}

int32_t Cy_FlashPlayer::method_back(const Cy_Variant*, int, Cy_Variant&)
{
    FlashRef flash;
    const int32_t code = QueryFlash(flash.flash);
    return PlainCall(code, flash.flash, &IShockwaveFlash::Back);
}

int32_t Cy_FlashPlayer::method_forward(const Cy_Variant*, int, Cy_Variant&)
{
    FlashRef flash;
    const int32_t code = QueryFlash(flash.flash);
    return PlainCall(code, flash.flash, &IShockwaveFlash::Forward);
}

int32_t Cy_FlashPlayer::method_rewind(const Cy_Variant*, int, Cy_Variant&)
{
    FlashRef flash;
    const int32_t code = QueryFlash(flash.flash);
    return PlainCall(code, flash.flash, &IShockwaveFlash::Rewind);
}

int32_t Cy_FlashPlayer::method_setzoomrect(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (!m_bCreated)
        return kNoControl;
    if (!AxCanvas())
        return 0;
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash); code || !flash)
        return code;
    int32_t rect[4] {};
    // A wrong argument count is passed over with 0 and no call, where method_pan returns -1 for
    // it.
    if (!Numbers(args, argc, 4, rect))
        return 0;
    // A zero among the four numbers ends the call with kNoInterface before the control is reached.
    for (int32_t side : rect)
        if (side == 0)
            return kNoInterface;
    const HRESULT hr = flash->SetZoomRect(rect[0], rect[1], rect[2], rect[3]);
    return FAILED(hr) ? hr : 0;
}

int32_t Cy_FlashPlayer::method_zoom(const Cy_Variant* args, int argc, Cy_Variant&)
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash))
        return code;
    // Asks for at least one argument; further ones are ignored, unlike the exact count in Numbers.
    if (!flash || argc < 1 || !args)
        return kNoControl;
    const int32_t factor = args[0].Deref().ToInt32();
    if (factor == 0)
        return kNoInterface;
    const HRESULT hr = flash->Zoom(factor);
    return FAILED(hr) ? hr : 0;
}

int32_t Cy_FlashPlayer::method_pan(const Cy_Variant* args, int argc, Cy_Variant&)
{
    FlashRef flash;
    if (const int32_t code = QueryFlash(flash.flash))
        return code;
    int32_t values[3] {};
    if (!flash || !Numbers(args, argc, 3, values))
        return kNoControl;
    // The first two numbers must not be 0, but the third may be: (10, 5, 0) reaches the control
    // and (10, 0, 1) does not.
    if (values[0] == 0 || values[1] == 0)
        return kNoInterface;
    const HRESULT hr = flash->Pan(values[0], values[1], values[2]);
    return FAILED(hr) ? hr : 0;
}
