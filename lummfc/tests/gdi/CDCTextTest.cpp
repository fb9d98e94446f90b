// Text through CDC under the bundled fonts (DejaVu): the dialog font's
// measures, DrawText's line breaking, ellipses, prefixes, alignment and
// measuring, ExtTextOut's options and tabs; LOGFONTW's mapping to
// fontconfig families; and text drawn while an engine window paints on
// another thread.
#include "GdiFixture.h"

#include "gdi/GdiTable_p.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace cdc_text_test {

using gdi_fixture::MemoryCanvas;

// The colour of a pixel nothing has drawn on. InkRows takes every other colour as ink, blended
// glyph edges included.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The font is made on the first call and shared by the tests. It is static because the canvases
// select it by address, so it has to outlive them. CreatePointFont takes tenths of a point, so 80
// is 8 points.
CFont& DialogFont()
{
    static CFont font;
    if (!font.m_hObject)
        font.CreatePointFont(80, u"MS Shell Dlg");
    return font;
}

// Rows of the canvas that hold ink, as runs [top, bottom).
std::vector<std::pair<int, int>> InkRows(const MemoryCanvas& canvas)
{
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < canvas.Height(); ++y) {
        bool ink = false;
        for (int x = 0; x < canvas.Width() && !ink; ++x)
            ink = canvas.At(x, y) != kWhite;
        // A run grows only while the row before it held ink: ink on rows 3, 4, 5 and 9 gives [3,
        // 6) and [9, 10). A blank row inside a line, such as the gap under the dot of a lone "i",
        // would split that line into two runs.
        if (ink && (runs.empty() || runs.back().second != y))
            runs.push_back({y, y + 1});
        else if (ink)
            runs.back().second = y + 1;
    }
    return runs;
}

TEST(GdiFont, DialogFontMeasuresForTheDialogBaseUnits)
{
    LOGFONTW record{};
    ASSERT_TRUE(DialogFont().GetLogFont(&record));
    // 8 * 96 / 72 is 10.67, which rounds to 11. The minus sign makes it the height of the em and
    // not of the cell.
    EXPECT_EQ(record.lfHeight, -11);  // 8 points at 96 pixels an inch
    MemoryCanvas canvas(10, 10);
    canvas.dc.SelectObject(&DialogFont());
    TEXTMETRICW metrics{};
    ASSERT_TRUE(canvas.dc.GetTextMetrics(&metrics));
    std::printf("dialog font: average %d, height %d (ascent %d, descent %d), extent of the alphabet %d\n",
                int(metrics.tmAveCharWidth), int(metrics.tmHeight), int(metrics.tmAscent), int(metrics.tmDescent),
                int(canvas.dc.GetTextExtent(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52).cx));
    // What DejaVu Sans gives at an 11-pixel em: wider and a pixel taller
    // than the 6 x 13 the dialog units are defined by.
    EXPECT_EQ(metrics.tmAveCharWidth, 7);
    EXPECT_EQ(metrics.tmHeight, 14);
    EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, metrics.tmHeight);
    // The extent's height is that of the font's line, not of the ink: "Hi" has no descender and
    // still measures the full ascent plus descent.
    EXPECT_EQ(canvas.dc.GetTextExtent(u"Hi", 2).cy, metrics.tmHeight);
    // 9 points: the 7 x 15 of the larger dialog font.
    CFont nine;
    // 9 * 96 / 72 gives an em of exactly 12 pixels, one more than the dialog font's.
    ASSERT_TRUE(nine.CreatePointFont(90, u"MS Shell Dlg"));
    canvas.dc.SelectObject(&nine);
    ASSERT_TRUE(canvas.dc.GetTextMetrics(&metrics));
    std::printf("9-point font: average %d, height %d\n", int(metrics.tmAveCharWidth), int(metrics.tmHeight));
    EXPECT_EQ(metrics.tmAveCharWidth, 7);
    EXPECT_EQ(metrics.tmHeight, 15);
}

TEST(GdiFont, FaceNamesAndCharsetsMapToFontconfigFamilies)
{
    using lummfc::gdi::MapFaceName;
    // The empty name and the lower-case spelling must map like the others, so the lookup ignores
    // case and has an answer for no name at all.
    for (const char16_t* face : {u"MS Shell Dlg", u"MS Shell Dlg 2", u"Tahoma", u"Segoe UI", u"", u"ms shell dlg"})
        EXPECT_STREQ(MapFaceName(face, DEFAULT_CHARSET).GetString(), "sans-serif");
    EXPECT_STREQ(MapFaceName(u"Courier New", ANSI_CHARSET).GetString(), "monospace");
    // The charset outweighs the face: Tahoma alone maps to sans-serif, but with the Hangul charset
    // a Korean family has to come first. Only the start of the string is checked, so fallbacks may
    // follow it.
    const Cy_XString hangul = MapFaceName(u"Tahoma", HANGUL_CHARSET);
    EXPECT_EQ(std::string(hangul.GetString()).find("Noto Sans CJK KR"), 0u);
    // A face without a mapping keeps its own name, with sans-serif behind it for when the family
    // is not installed.
    EXPECT_STREQ(MapFaceName(u"DejaVu Serif", ANSI_CHARSET).GetString(), "DejaVu Serif,sans-serif");
    // A positive height is the cell: ascent and descent fill it.
    LOGFONTW cell{};
    cell.lfHeight = 20;
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&cell));
    MemoryCanvas canvas(4, 4);
    canvas.dc.SelectObject(&font);
    TEXTMETRICW metrics{};
    ASSERT_TRUE(canvas.dc.GetTextMetrics(&metrics));
    // The em is derived from the wanted cell height, and whole-pixel metrics can land one off,
    // hence the tolerance.
    EXPECT_NEAR(metrics.tmHeight, 20, 1);
}

TEST(GdiText, WordBreakWrapsAtTheWidth)
{
    MemoryCanvas canvas(200, 80);
    CDC& dc = canvas.dc;
    dc.SelectObject(&DialogFont());
    const CString text(u"alpha beta gamma");
    // Two pixels of slack let "alpha beta" fit for certain, while the assertion below makes sure
    // the third word does not. The break therefore has one possible place, after "beta".
    const int width = dc.GetTextExtent(u"alpha beta", 10).cx + 2;
    const int lineHeight = dc.GetTextExtent(u"a", 1).cy;
    ASSERT_LT(width, dc.GetTextExtent(u"alpha beta gamma", 16).cx);
    // The rectangle starts with no height, so the height checked afterwards can only come from
    // DT_CALCRECT.
    CRect calc(10, 5, 10 + width, 5);
    EXPECT_EQ(dc.DrawText(text, &calc, DT_WORDBREAK | DT_CALCRECT), 2 * lineHeight);
    EXPECT_EQ(calc.Height(), 2 * lineHeight);
    EXPECT_LE(calc.Width(), width);
    // Drawn: two lines of ink, none past the width.
    CRect r(10, 5, 10 + width, 75);
    EXPECT_EQ(dc.DrawText(text, &r, DT_WORDBREAK), 2 * lineHeight);
    ASSERT_TRUE(canvas.SavePng("gdi_wordbreak"));
    const RECT ink = canvas.InkBox();
    EXPECT_LE(ink.right, 10 + width);
    EXPECT_GE(ink.left, 10);
    const auto rows = InkRows(canvas);
    // Two runs mean two lines here because the letters of each line together leave no blank row
    // between their top and bottom.
    ASSERT_EQ(rows.size(), 2u);
    // With 14-pixel lines the second one starts at 5 + 14 = 19, and its ink ends by 5 + 28 = 33.
    // The run's end is exclusive, so 33 itself is allowed.
    EXPECT_GE(rows[1].first, 5 + lineHeight);
    EXPECT_LT(rows[1].second, 5 + 2 * lineHeight + 1);
    // A single word wider than the line stands alone on it.
    CRect narrow(0, 0, 5, 0);
    // Neither word fits in 5 pixels, yet no word is split or dropped, so the two words take two
    // lines.
    EXPECT_EQ(dc.DrawText(CString(u"alpha beta"), &narrow, DT_WORDBREAK | DT_CALCRECT), 2 * lineHeight);
    // Line breaks start new lines without DT_WORDBREAK; DT_SINGLELINE
    // keeps one.
    CRect lines(0, 0, 300, 0);
    // "\r\n" counts as one break: the text has three lines, not four.
    EXPECT_EQ(dc.DrawText(CString(u"one\r\ntwo\nthree"), &lines, DT_CALCRECT), 3 * lineHeight);
    EXPECT_EQ(dc.DrawText(CString(u"one\r\ntwo"), &lines, DT_CALCRECT | DT_SINGLELINE), lineHeight);
}

TEST(GdiText, DrawTextExKeepsItsMarginsAndEscapesAnswerNone)
{
    MemoryCanvas canvas(200, 40), plain(200, 40);
    canvas.dc.SelectObject(&DialogFont());
    plain.dc.SelectObject(&DialogFont());
    // DrawTextEx takes a writable buffer, so the text is an array and not a literal.
    char16_t text[] = u"margins";
    // In field order: the structure's size, no tab length, a left margin of 20, a right margin of
    // 5, and the drawn length, which the call fills in. The margins act as pixels, so the
    // rectangle 0 to 200 becomes 20 to 195, the one the plain canvas draws in.
    DRAWTEXTPARAMS params{sizeof(DRAWTEXTPARAMS), 0, 20, 5, 0};
    CRect r(0, 0, 200, 40);
    CRect inner(20, 0, 195, 40);
    EXPECT_EQ(canvas.dc.DrawTextEx(text, -1, &r, DT_SINGLELINE, &params),
              plain.dc.DrawText(text, -1, &inner, DT_SINGLELINE));
    EXPECT_EQ(params.uiLengthDrawn, 7u);
    EXPECT_EQ(canvas.InkBox().left, plain.InkBox().left);
    // The rectangle a calculation gives includes the margins.
    CRect calc(0, 0, 200, 0);
    canvas.dc.DrawTextEx(text, -1, &calc, DT_SINGLELINE | DT_CALCRECT, &params);
    EXPECT_EQ(calc.Width(), 20 + canvas.dc.GetTextExtent(u"margins", 7).cx + 5);
    // The size field is how the call recognises the structure. With a wrong size it draws nothing
    // and returns 0.
    params.cbSize = 0;
    EXPECT_EQ(canvas.dc.DrawTextEx(text, -1, &r, DT_SINGLELINE, &params), 0);
    int escape = 4;
    EXPECT_EQ(canvas.dc.Escape(QUERYESCSUPPORT, sizeof escape, reinterpret_cast<const char*>(&escape), nullptr), 0);
}

TEST(GdiText, EndEllipsisDrawsTheTextEndingInDots)
{
    const CString text(u"Properties of the selected component");
    MemoryCanvas canvas(200, 20), expected(200, 20);
    canvas.dc.SelectObject(&DialogFont());
    expected.dc.SelectObject(&DialogFont());
    const int width = 90;
    // What must show: the longest start that fits with "..." after it.
    std::u16string shown;
    // Counting down from the whole text makes the first candidate that fits the longest one. At n
    // = 0 the candidate is the dots alone.
    for (int n = text.GetLength(); n >= 0; --n) {
        std::u16string candidate = text.str().substr(0, size_t(n)) + u"...";
        if (canvas.dc.GetTextExtent(candidate.c_str(), int(candidate.size())).cx <= width) {
            shown = candidate;
            break;
        }
    }
    // More than three characters means that some of the text survived beside the dots. It also
    // fails if no candidate fitted and the string stayed empty.
    ASSERT_GT(shown.size(), 3u);
    CRect r(0, 0, width, 20);
    canvas.dc.DrawText(text, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    expected.dc.DrawText(shown.c_str(), int(shown.size()), &r, DT_SINGLELINE | DT_NOPREFIX);
    ASSERT_TRUE(canvas.SavePng("gdi_end_ellipsis"));
    // Equal pixels show both where the text was cut and where the dots were put, which a
    // comparison of widths could not.
    EXPECT_EQ(canvas.Snapshot(), expected.Snapshot());
    EXPECT_LE(canvas.InkBox().right, width);
    // Text that fits is left whole.
    MemoryCanvas whole(200, 20), plain(200, 20);
    whole.dc.SelectObject(&DialogFont());
    plain.dc.SelectObject(&DialogFont());
    CRect wide(0, 0, 200, 20);
    whole.dc.DrawText(CString(u"Short"), &wide, DT_SINGLELINE | DT_END_ELLIPSIS);
    plain.dc.DrawText(CString(u"Short"), &wide, DT_SINGLELINE);
    EXPECT_EQ(whole.Snapshot(), plain.Snapshot());
}

TEST(GdiText, PathAndWordEllipsesKeepTheirEnds)
{
    MemoryCanvas canvas(300, 20), expected(300, 20);
    canvas.dc.SelectObject(&DialogFont());
    expected.dc.SelectObject(&DialogFont());
    const CString path(u"/home/user/projects/orders/forms/customer.jfdl");
    // The rectangle is exactly as wide as the expected result, 23 characters. The file name must
    // stay whole, and the directories before it give way to the dots.
    const int width = canvas.dc.GetTextExtent(u"/home/.../customer.jfdl", 23).cx;
    CRect r(0, 0, width, 20);
    canvas.dc.DrawText(path, &r, DT_SINGLELINE | DT_PATH_ELLIPSIS);
    expected.dc.DrawText(CString(u"/home/.../customer.jfdl"), &r, DT_SINGLELINE);
    EXPECT_EQ(canvas.Snapshot(), expected.Snapshot());
    MemoryCanvas words(300, 20), cut(300, 20);
    words.dc.SelectObject(&DialogFont());
    cut.dc.SelectObject(&DialogFont());
    const int wordWidth = words.dc.GetTextExtent(u"alpha beta...", 13).cx;
    CRect w(0, 0, wordWidth + 1, 20);
    words.dc.DrawText(CString(u"alpha beta gamma"), &w, DT_SINGLELINE | DT_WORD_ELLIPSIS);
    cut.dc.DrawText(CString(u"alpha beta..."), &w, DT_SINGLELINE);
    EXPECT_EQ(words.Snapshot(), cut.Snapshot());
}

TEST(GdiText, PrefixesAreUnderlinedUnlessNoPrefix)
{
    MemoryCanvas prefixed(100, 20), plain(100, 20), literal(100, 20);
    for (MemoryCanvas* c : {&prefixed, &plain, &literal})
        c->dc.SelectObject(&DialogFont());
    CRect r(0, 0, 100, 20);
    prefixed.dc.DrawText(CString(u"&Insert"), &r, DT_SINGLELINE);
    plain.dc.DrawText(CString(u"Insert"), &r, DT_SINGLELINE);
    // The same glyphs plus the underline under "I", one row below the
    // baseline.
    TEXTMETRICW m{};
    prefixed.dc.GetTextMetrics(&m);
    // The line is drawn at the top of the rectangle, y = 0, so the ascent is also the row of the
    // baseline on the canvas.
    const int underline = m.tmAscent + 1;
    // The underline spans the advance width of "I" and not just its ink, so columns 0 to iWidth -
    // 1 must be black.
    const int iWidth = prefixed.dc.GetTextExtent(u"I", 1).cx;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x) {
            if (y == underline && x < iWidth)
                EXPECT_EQ(prefixed.At(x, y), RGB(0, 0, 0)) << x;
            else
                EXPECT_EQ(prefixed.At(x, y), plain.At(x, y)) << x << "," << y;
        }
    // "&&" is one '&'; DT_NOPREFIX shows every '&'.
    CRect calc(0, 0, 100, 0), calcLiteral(0, 0, 100, 0);
    prefixed.dc.DrawText(CString(u"a&&b"), &calc, DT_SINGLELINE | DT_CALCRECT);
    // DT_NOPREFIX is needed here: without it the single '&' would be taken as a prefix and the
    // width would be that of "ab".
    literal.dc.DrawText(CString(u"a&b"), &calcLiteral, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(calc.Width(), calcLiteral.Width());
    literal.dc.DrawText(CString(u"&Insert"), &r, DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_GT(literal.InkBox().right, plain.InkBox().right);
}

TEST(GdiText, AlignmentPlacesTheLineInTheRectangle)
{
    MemoryCanvas canvas(120, 40);
    CDC& dc = canvas.dc;
    dc.SelectObject(&DialogFont());
    const CSize size = dc.GetTextExtent(u"OK", 2);
    // Left and top are those of the text's cell inside the rectangle (10, 5, 110, 35), which is
    // 100 wide and 30 high. With a 14-pixel line, DT_VCENTER gives 5 + (30 - 14) / 2 = 13 and
    // DT_BOTTOM gives 35 - 14 = 21.
    struct Case {
        UINT format;
        int left, top;
    } cases[] = {
        {DT_SINGLELINE, 10, 5},
        {DT_SINGLELINE | DT_RIGHT, 110 - size.cx, 5},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 10 + (100 - size.cx) / 2, 5 + (30 - size.cy) / 2},
        {DT_SINGLELINE | DT_BOTTOM, 10, 35 - size.cy},
    };
    MemoryCanvas reference(120, 40);
    reference.dc.SelectObject(&DialogFont());
    reference.dc.SetBkMode(TRANSPARENT);
    reference.dc.TextOut(0, 0, u"OK", 2);
    // Glyph ink does not start at the corner of its cell. This box, from text drawn at (0, 0),
    // holds that offset, and subtracting it below turns an ink position back into a cell position.
    const RECT at = reference.InkBox();
    for (const Case& c : cases) {
        MemoryCanvas one(120, 40);
        one.dc.SelectObject(&DialogFont());
        CRect r(10, 5, 110, 35);
        one.dc.DrawText(CString(u"OK"), &r, c.format);
        const RECT ink = one.InkBox();
        EXPECT_EQ(ink.left - at.left, c.left) << c.format;
        EXPECT_EQ(ink.top - at.top, c.top) << c.format;
    }
}

TEST(GdiText, ExtTextOutFillsAndClipsToItsRectangle)
{
    MemoryCanvas canvas(60, 20);
    CDC& dc = canvas.dc;
    dc.SelectObject(&DialogFont());
    dc.SetBkColor(RGB(0, 0, 200));
    dc.SetTextColor(RGB(255, 255, 0));
    const CRect r(5, 2, 20, 18);
    ASSERT_TRUE(dc.ExtTextOut(5, 2, ETO_OPAQUE | ETO_CLIPPED, r, CString(u"Wide text"), nullptr));
    // The ink box equals the rectangle only if the fill reaches every edge and the text, wider
    // than its 15 pixels, is cut at the right one.
    EXPECT_EQ(CRect(canvas.InkBox()), r);
    // The text's 14-pixel cell covers rows 2 to 15, so row 17 can only have been coloured by
    // ETO_OPAQUE.
    EXPECT_EQ(canvas.At(5, 17), RGB(0, 0, 200));
    // Transparent mode leaves the background.
    MemoryCanvas clear(60, 20);
    clear.dc.SelectObject(&DialogFont());
    clear.dc.SetBkMode(TRANSPARENT);
    clear.dc.TextOut(0, 0, CString(u"x"));
    EXPECT_EQ(clear.At(0, 12), kWhite);
    // Tabs go to the given stops.
    MemoryCanvas tabs(120, 20), spaced(120, 20);
    tabs.dc.SelectObject(&DialogFont());
    spaced.dc.SelectObject(&DialogFont());
    const int stop = 50;
    // One stop, measured from the tab origin 0 given last. The returned width runs from the start
    // of the text, so it counts the gap: 50 plus the width of "b".
    const CSize drawn = tabs.dc.TabbedTextOut(0, 0, CString(u"a\tb"), 1, &stop, 0);
    spaced.dc.TextOut(0, 0, CString(u"a"));
    spaced.dc.TextOut(50, 0, CString(u"b"));
    EXPECT_EQ(drawn.cx, 50 + spaced.dc.GetTextExtent(u"b", 1).cx);
    EXPECT_EQ(tabs.Snapshot(), spaced.Snapshot());
}

TEST(GdiText, ExpandedTabsAndGrayString)
{
    MemoryCanvas tabs(200, 20), spaced(200, 20);
    tabs.dc.SelectObject(&DialogFont());
    spaced.dc.SelectObject(&DialogFont());
    TEXTMETRICW m{};
    tabs.dc.GetTextMetrics(&m);
    CRect r(0, 0, 200, 20);
    tabs.dc.DrawText(CString(u"a\tb"), &r, DT_SINGLELINE | DT_EXPANDTABS);
    spaced.dc.TextOut(0, 0, CString(u"a"));
    // The default tab is eight average characters, 8 * 7 = 56 pixels for this font. "a" is
    // narrower than that, so "b" lands on the first stop.
    spaced.dc.TextOut(8 * m.tmAveCharWidth, 0, CString(u"b"));
    EXPECT_EQ(tabs.Snapshot(), spaced.Snapshot());
    // DT_TABSTOP: the second byte is the tab size (4 here, the bit of
    // DT_CALCRECT, which then does not count).
    MemoryCanvas four(200, 20), fourSpaced(200, 20);
    four.dc.SelectObject(&DialogFont());
    fourSpaced.dc.SelectObject(&DialogFont());
    four.dc.DrawText(CString(u"a\tb"), &r, DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (4 << 8));
    fourSpaced.dc.TextOut(0, 0, CString(u"a"));
    fourSpaced.dc.TextOut(4 * m.tmAveCharWidth, 0, CString(u"b"));
    EXPECT_EQ(four.Snapshot(), fourSpaced.Snapshot());
    // Grey text: the disabled colour's ink where black text would be.
    MemoryCanvas grey(60, 20);
    grey.dc.SelectObject(&DialogFont());
    const char16_t* text = u"Off";
    // Without an output function the data argument is the string itself, here 3 characters placed
    // at (2, 2). The zero width and height leave the size to be measured from the text.
    ASSERT_TRUE(grey.dc.GrayString(nullptr, nullptr, reinterpret_cast<LPARAM>(text), 3, 2, 2, 0, 0));
    const RECT ink = grey.InkBox();
    EXPECT_GE(ink.left, 2);
    EXPECT_GT(ink.right, ink.left);
    bool sawGrey = false;
    // One pixel of the exact colour is enough, since smoothed glyph edges are blends of it with
    // the background.
    for (int y = ink.top; y < ink.bottom; ++y)
        for (int x = ink.left; x < ink.right; ++x)
            sawGrey = sawGrey || grey.At(x, y) == GetSysColor(COLOR_GRAYTEXT);
    EXPECT_TRUE(sawGrey);
    EXPECT_EQ(grey.At(0, 0), kWhite);
}

// A component that draws a line of text at half opacity, as a form's
// components do inside their opacity groups.
class HalfOpaqueText : public Cy_Component {
public:
    int32_t ProcessMessageMap(void*, int& handled) override
    {
        handled = 0;
        return 0;
    }
    int32_t _OnDraw(Cy_Canvas* canvas, Cy_Painter* painter) override
    {
        Cy_Size client;
        canvas->GetClientSize(client);
        // The value returned is the opacity in force before, and EndOpacity must get it back.
        // Otherwise what is painted later would stay at half opacity.
        const double saved = painter->BeginOpacity(50);
        painter->CyDrawText(Cy_VGFontInfo{"DejaVu Sans", -12, 16}, Cy_Colorref::FromValue(0xFF000000),
                            Cy_Rect(0, 0, client.cx, client.cy), Cy_XString("Engine text"), 4 | 1, 0, 0);
        painter->EndOpacity(saved);
        return 0;
    }
};

// An engine window made on this thread, painted round after round until
// stop is raised.
void PaintEngineWindowUntil(const std::atomic<bool>& stop, std::atomic<int>& paints)
{
    // Everything is made and pumped on the calling thread, because PeekMessageW sees only that
    // thread's messages.
    Cy_ObjectPtrT<HalfOpaqueText> component(new HalfOpaqueText());
    Cy_ObjectPtrT<Cy_ContainerCanvas> canvas(new Cy_ContainerCanvas());
    canvas->Create(component.Get(), nullptr, nullptr, Cy_Rect(0, 0, 120, 24), 0, 0);
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window());
    window->AttachCanvas(canvas.Get(), 0);
    // If the window cannot be made, control falls to the -1 below, so the waiting test stops at
    // once and does not run to its deadline.
    if (window->Create(WS_VISIBLE | WS_POPUP, 0, 0, 120, 24, nullptr) == 1) {
        MSG msg{};
        while (!stop.load()) {
            canvas->RedrawCanvas(4);
            window->UpdateWindow();
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            // Counted after the messages are dispatched, so each count stands for a finished
            // round.
            ++paints;
        }
        window->Destroy();
        // Destroying the window can leave messages queued, and these are handled before the
        // objects go.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    // -1 tells the test that no more paints will come. It replaces the count, so the count has to
    // be read before stop is raised.
    paints = -1;
    // The links are undone by hand before the pointers let go of the window, canvas and component,
    // in that order.
    window->DetachCanvas();
    canvas->AttachObject(nullptr);
}

// The framework's text and an engine window's paint share the painters'
// process-wide state (the master alpha of opacity groups, the glyph
// tables): text drawn here while the engine window paints on its own
// thread comes out as it does alone, at full opacity.
TEST(GdiText, TextDrawnWhileAnEngineWindowPaintsOnAnotherThreadIsUnchanged)
{
    // The reference is drawn before the engine thread exists, so nothing can disturb it.
    MemoryCanvas alone(120, 24);
    alone.dc.TextOut(0, 0, CString(u"Framework text"));
    const std::vector<uint8_t> want = alone.Snapshot();
    // An empty picture would equal another empty picture, so the reference must hold ink.
    ASSERT_NE(alone.InkBox().right, 0);

    std::atomic<bool> stop{false};
    std::atomic<int> paints{0};
    // The thread uses stop and paints by reference and must be joined before they go out of scope.
    // No ASSERT may stand between here and the join: it would return early, and destroying a
    // joinable std::thread ends the process.
    std::thread engine([&] { PaintEngineWindowUntil(stop, paints); });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int draws = 0, differing = 0;
    // Both sides need 50 rounds, so that the two really overlap. A negative count or the
    // ten-second deadline ends the loop early.
    while ((draws < 50 || paints.load() < 50) && paints.load() >= 0 && std::chrono::steady_clock::now() < giveUp) {
        MemoryCanvas beside(120, 24);
        beside.dc.TextOut(0, 0, CString(u"Framework text"));
        // The comparison adds 0 or 1, so this counts the pictures that differ in any byte.
        differing += beside.Snapshot() != want;
        ++draws;
    }
    const int painted = paints.load();
    stop = true;
    engine.join();
    // Fails both when the window could not be made (-1) and when the deadline came before 50
    // paints.
    EXPECT_GE(painted, 50);
    EXPECT_EQ(differing, 0) << "of " << draws;
}

}  // namespace cdc_text_test
