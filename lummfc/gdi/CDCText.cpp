// CDC's text: measuring and metrics of the selected font, TextOut,
// ExtTextOut, TabbedTextOut, GrayString and DrawText's layout (prefixes,
// tabs, lines broken at the width, ellipses, alignment). Glyphs are drawn
// by the engine's painter bound to the DC's surface, one pass for each
// rectangle of the clip, under the engine's paint lock (an engine window
// may paint on another thread, and the painters share process-wide state);
// the layout is done here, line by line, so that what DT_CALCRECT measures
// is what is drawn.
#include "gdi/DcState_p.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace lummfc::gdi;

namespace {

constexpr std::u16string_view kEllipsis = u"...";

Cy_VGFontInfo FontOf(const CDC::State& dc)
{
    if (dc.a.fontRecord && dc.a.fontRecord->kind == ObjectKind::Font)
        return dc.a.fontRecord->face;
    return ResolveFont(LOGFONTW{-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"MS Shell Dlg"});
}

struct LineMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int em = 0;
};

// Measures and draws with one DC's font.
class TextWriter {
public:
    explicit TextWriter(CDC::State& dc) : dc_(dc), font_(FontOf(dc)), painter_(dc.Painter())
    {
        int height = 0, ascent = 0, descent = 0;
        if (painter_->GetTextLineHeight(font_, &height, &ascent, &descent) == 1) {
            metrics_.height = height;
            metrics_.ascent = ascent;
            metrics_.descent = descent;
            metrics_.em = font_.size < 0 ? -font_.size : height;
        }
    }

    const LineMetrics& Metrics() const { return metrics_; }

    int Width(std::u16string_view text) const
    {
        if (text.empty())
            return 0;
        // The answer is the first glyph's overhang, not a status: a text
        // that cannot be measured leaves the rectangle empty.
        Cy_Rect out(0, 0, 0, 0);
        (void)painter_->GetTextExtent(font_, &out, Cy_XString(text.data(), int(text.size())));
        return int(out.Width());
    }

    // The width of text with its tabs going to the stops.
    template <class Stops>
    int TabbedWidth(std::u16string_view text, const Stops& nextStop) const
    {
        int x = 0;
        size_t start = 0;
        while (true) {
            const size_t tab = text.find(u'\t', start);
            x += Width(text.substr(start, tab == std::u16string_view::npos ? std::u16string_view::npos : tab - start));
            if (tab == std::u16string_view::npos)
                return x;
            x = nextStop(x);
            start = tab + 1;
        }
    }

    // Draws one run with its top-left at device (x, top), cut to `limit`
    // (device) and the clip.
    void Draw(int x, int top, std::u16string_view text, const RECT* limit)
    {
        if (text.empty() || metrics_.height <= 0)
            return;
        const Surface s = dc_.GetSurface();
        if (s.Empty())
            return;
        // The glyphs may reach past the advance (italics, overhangs) by
        // part of an em.
        RECT box{x - metrics_.em / 2, top, x + Width(text) + metrics_.em, top + metrics_.height};
        box = Intersect(Intersect(box, s.Bounds()), BoundingBox(dc_.Clip()));
        if (limit)
            box = Intersect(box, *limit);
        if (IsEmpty(box))
            return;
        const int w = box.right - box.left, h = box.bottom - box.top;
        Cy_WindowImageBitmap& buffer = painter_->GetWindowImageBitmap();
        if ((buffer.GetWidth() < w || buffer.GetHeight() < h) &&
            !buffer.Resize(std::max(w, buffer.GetWidth()), std::max(h, buffer.GetHeight())))
            return;
        uint32_t* scratch = buffer.GetPixels();
        const int stride = buffer.GetWidth();
        for (int y = 0; y < h; ++y)
            std::copy_n(s.Row(box.top + y) + box.left, w, scratch + ptrdiff_t(y) * stride);
        const Cy_Rect pass(0, 0, w, h);
        if (buffer.PrepareArea(&pass, dc_.kind == DcKind::Memory) != 0)
            return;
        const Cy_Colorref colour(GetRValue(dc_.a.textColour), GetGValue(dc_.a.textColour),
                                 GetBValue(dc_.a.textColour), 255);
        const Cy_XString engineText(text.data(), int(text.size()));
        std::vector<RECT> drawn;
        plat::CriticalSectionLock paintLock(CyPaintLock());
        for (const RECT& clip : dc_.Clip()) {
            const RECT r = Intersect(clip, box);
            if (IsEmpty(r))
                continue;
            painter_->SetClipBox(Cy_Rect(r.left - box.left, r.top - box.top, r.right - box.left, r.bottom - box.top));
            painter_->CyDrawText(font_, colour, x - box.left, top + metrics_.ascent - box.top, engineText);
            drawn.push_back(r);
        }
        for (int y = 0; y < h; ++y)
            std::copy_n(scratch + ptrdiff_t(y) * stride, w, s.Row(box.top + y) + box.left);
        for (const RECT& r : drawn)
            dc_.MarkDrawn(r);
    }

private:
    CDC::State& dc_;
    Cy_VGFontInfo font_;
    Cy_Painter* painter_;
    LineMetrics metrics_;
};

// The average character width as the dialog units take it: the width of
// the 52 Latin letters over 26, plus one, halved.
int AverageCharWidth(const TextWriter& writer)
{
    const int width = writer.Width(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return (width / 26 + 1) / 2;
}

std::u16string_view TextView(LPCWSTR text, int count)
{
    if (!text)
        return {};
    if (count < 0)
        return std::u16string_view(text);
    return std::u16string_view(text, size_t(count));
}

// Tab stops of TabbedTextOut and DT_EXPANDTABS.
struct TabStops {
    const int* stops = nullptr;
    int count = 0;
    int origin = 0;  // x of the run's start relative to the stops' origin
    int interval = 0;

    int operator()(int x) const
    {
        const int at = x + origin;
        if (count > 1 && stops) {
            for (int i = 0; i < count; ++i)
                if (stops[i] > at)
                    return stops[i] - origin;
            // Past the last stop, on by the last interval.
            const int step = std::max(1, stops[count - 1] - stops[count - 2]);
            const int last = stops[count - 1];
            return last + ((at - last) / step + 1) * step - origin;
        }
        const int step = std::max(1, interval);
        return (at / step + 1) * step - origin;
    }
};

// ---- DrawText's layout ----

struct Prefixed {
    std::u16string text;
    std::vector<size_t> underlined;  // positions in text
};

Prefixed StripPrefixes(std::u16string_view text, UINT format)
{
    Prefixed out;
    if (format & DT_NOPREFIX) {
        out.text = text;
        return out;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&' && !(format & DT_HIDEPREFIX))
                out.underlined.push_back(out.text.size());
        } else if (text[i] == u'&') {
            continue;
        }
        out.text += text[i];
    }
    return out;
}

struct Line {
    size_t start = 0;  // in the stripped text
    std::u16string text;
    int width = 0;
};

bool IsBreakSpace(char16_t c) { return c == u' ' || c == u'\t'; }

template <class Measure>
std::vector<Line> BreakLines(const std::u16string& text, UINT format, int maxWidth, const Measure& measure)
{
    std::vector<Line> lines;
    auto add = [&](size_t start, size_t end) {
        Line l;
        l.start = start;
        l.text = text.substr(start, end - start);
        l.width = measure(l.text);
        lines.push_back(std::move(l));
    };
    if (format & DT_SINGLELINE) {
        Line l;
        for (char16_t c : text)
            if (c != u'\r' && c != u'\n')
                l.text += c;
        l.width = measure(l.text);
        lines.push_back(std::move(l));
        return lines;
    }
    size_t paragraph = 0;
    while (paragraph <= text.size()) {
        size_t end = text.find(u'\n', paragraph);
        if (end == std::u16string::npos)
            end = text.size();
        size_t contentEnd = end;
        if (contentEnd > paragraph && text[contentEnd - 1] == u'\r')
            --contentEnd;
        if (!(format & DT_WORDBREAK)) {
            add(paragraph, contentEnd);
        } else {
            // Greedy: as many words as fit; a word wider than the line
            // stands alone on its line.
            size_t lineStart = paragraph;
            while (true) {
                size_t fitEnd = lineStart, at = lineStart;
                while (at < contentEnd) {
                    size_t wordEnd = at;
                    while (wordEnd < contentEnd && IsBreakSpace(text[wordEnd]))
                        ++wordEnd;
                    while (wordEnd < contentEnd && !IsBreakSpace(text[wordEnd]))
                        ++wordEnd;
                    if (fitEnd > lineStart && measure(text.substr(lineStart, wordEnd - lineStart)) > maxWidth)
                        break;
                    fitEnd = at = wordEnd;
                }
                size_t shownEnd = fitEnd;
                while (shownEnd > lineStart && IsBreakSpace(text[shownEnd - 1]))
                    --shownEnd;
                add(lineStart, shownEnd);
                size_t next = fitEnd;
                while (next < contentEnd && IsBreakSpace(text[next]))
                    ++next;
                if (next >= contentEnd)
                    break;
                lineStart = next;
            }
        }
        if (end >= text.size())
            break;
        paragraph = end + 1;
    }
    return lines;
}

// The line shortened to maxWidth with "..." by the ellipsis the format
// asks for; `kept` is how many of its first units stay as they were.
template <class Measure>
void Ellipsize(Line& line, UINT format, int maxWidth, const Measure& measure, size_t& kept)
{
    kept = line.text.size();
    if (line.width <= maxWidth)
        return;
    auto fits = [&](const std::u16string& t) { return measure(t) <= maxWidth; };
    const std::u16string original = line.text;
    if (format & DT_PATH_ELLIPSIS) {
        const size_t slash = original.find_last_of(u"\\/");
        if (slash != std::u16string::npos && slash > 0) {
            const std::u16string tail = original.substr(slash);
            for (size_t n = slash; n-- > 0;) {
                std::u16string t = original.substr(0, n) + std::u16string(kEllipsis) + tail;
                if (fits(t) || n == 0) {
                    if (!fits(t))
                        break;
                    line.text = std::move(t);
                    line.width = measure(line.text);
                    kept = n;
                    return;
                }
            }
        }
    }
    if (format & DT_WORD_ELLIPSIS) {
        for (size_t n = original.size(); n > 0; --n) {
            if (!IsBreakSpace(original[n - 1]))
                continue;
            size_t end = n - 1;
            while (end > 0 && IsBreakSpace(original[end - 1]))
                --end;
            std::u16string t = original.substr(0, end) + std::u16string(kEllipsis);
            if (end > 0 && fits(t)) {
                line.text = std::move(t);
                line.width = measure(line.text);
                kept = end;
                return;
            }
        }
    }
    // Characters off the end until the text and "..." fit (the ellipsis
    // alone when nothing does).
    // The widths grow with the start's length: the longest start that
    // fits is found by halving.
    size_t low = 0, high = original.size();
    while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        if (fits(original.substr(0, mid) + std::u16string(kEllipsis)))
            low = mid;
        else
            high = mid - 1;
    }
    const size_t n = low;
    line.text = original.substr(0, n) + std::u16string(kEllipsis);
    line.width = measure(line.text);
    kept = n;
}

}  // namespace

// ---- Measuring ----

CSize CDC::GetTextExtent(LPCWSTR text, int count) const
{
    TextWriter writer(*m_state);
    return CSize(writer.Width(TextView(text, std::max(count, 0))), writer.Metrics().height);
}

CSize CDC::GetTabbedTextExtent(LPCWSTR text, int count, int tabCount, const int* tabStops) const
{
    TextWriter writer(*m_state);
    TabStops stops{tabStops, tabCount, 0, 0};
    if (tabCount == 1 && tabStops)
        stops.interval = tabStops[0];
    else if (tabCount <= 0 || !tabStops)
        stops.interval = 8 * AverageCharWidth(writer);
    return CSize(writer.TabbedWidth(TextView(text, std::max(count, 0)), stops), writer.Metrics().height);
}

BOOL CDC::GetTextMetrics(TEXTMETRICW* metrics) const
{
    if (!metrics)
        return FALSE;
    TextWriter writer(*m_state);
    const LineMetrics& m = writer.Metrics();
    if (m.height <= 0)
        return FALSE;
    const LOGFONTW font = m_state->a.fontRecord ? m_state->a.fontRecord->font : LOGFONTW{};
    *metrics = TEXTMETRICW{};
    metrics->tmHeight = m.height;
    metrics->tmAscent = m.ascent;
    metrics->tmDescent = m.descent;
    metrics->tmInternalLeading = std::max(0, m.height - m.em);
    metrics->tmExternalLeading = 0;
    metrics->tmAveCharWidth = AverageCharWidth(writer);
    metrics->tmMaxCharWidth = std::max(writer.Width(u"W"), writer.Width(u"M"));
    metrics->tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
    metrics->tmDigitizedAspectX = 96;
    metrics->tmDigitizedAspectY = 96;
    metrics->tmFirstChar = u' ';
    metrics->tmLastChar = 0xFFFC;
    metrics->tmDefaultChar = u'?';
    metrics->tmBreakChar = u' ';
    metrics->tmItalic = font.lfItalic;
    metrics->tmUnderlined = font.lfUnderline;
    metrics->tmStruckOut = font.lfStrikeOut;
    // TMPF_FIXED_PITCH (set for a variable pitch, as GDI has it),
    // TMPF_VECTOR and TMPF_TRUETYPE.
    const bool fixed = writer.Width(u"i") == writer.Width(u"W");
    metrics->tmPitchAndFamily = BYTE((fixed ? 0 : 0x01) | 0x02 | 0x04 | (font.lfPitchAndFamily & 0xF0));
    metrics->tmCharSet = font.lfCharSet;
    return TRUE;
}

int CDC::GetTextFace(int count, LPWSTR face) const
{
    if (!m_state->a.fontRecord)
        return 0;
    const WCHAR* name = m_state->a.fontRecord->font.lfFaceName;
    const int length = int(std::u16string_view(name, std::find(name, name + LF_FACESIZE, u'\0') - name).size());
    if (!face)
        return length + 1;
    const int n = std::min(length, count - 1);
    if (n < 0)
        return 0;
    std::copy_n(name, n, face);
    face[n] = 0;
    return n;
}

// ---- Output ----

BOOL CDC::TextOut(int x, int y, LPCWSTR text, int count)
{
    return ExtTextOut(x, y, 0, nullptr, text, UINT(std::max(count, 0)), nullptr);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCWSTR text, UINT count, const int* widths)
{
    if (!m_hDC)
        return FALSE;
    State& s = *m_state;
    TextWriter writer(s);
    const std::u16string_view run = TextView(text, int(count));
    const LineMetrics& m = writer.Metrics();
    int width = 0;
    if (widths)
        for (size_t i = 0; i < run.size(); ++i)
            width += widths[i];
    else
        width = writer.Width(run);
    // The reference point by the text alignment.
    const bool updateCp = (s.a.textAlign & TA_UPDATECP) != 0;
    if (updateCp) {
        x = s.a.current.x;
        y = s.a.current.y;
    }
    int left = x;
    if ((s.a.textAlign & TA_CENTER) == TA_CENTER)
        left = x - width / 2;
    else if (s.a.textAlign & TA_RIGHT)
        left = x - width;
    int top = y;
    if ((s.a.textAlign & TA_BASELINE) == TA_BASELINE)
        top = y - m.ascent;
    else if (s.a.textAlign & TA_BOTTOM)
        top = y - m.height;
    RECT limit{};
    const RECT* clip = nullptr;
    if (rect) {
        limit = Normalized(s.DeviceRect(*rect));
        if (options & ETO_OPAQUE)
            FillColour(s, limit, PixelOf(s.a.bkColour));
        if (options & ETO_CLIPPED)
            clip = &limit;
    }
    const int dx = s.DX(left), dy = s.DY(top);
    if (s.a.bkMode == OPAQUE) {
        RECT cell{dx, dy, dx + width, dy + m.height};
        if (clip)
            cell = Intersect(cell, *clip);
        FillColour(s, cell, PixelOf(s.a.bkColour));
    }
    if (widths) {
        int at = dx;
        for (size_t i = 0; i < run.size(); ++i) {
            writer.Draw(at, dy, run.substr(i, 1), clip);
            at += widths[i];
        }
    } else {
        writer.Draw(dx, dy, run, clip);
    }
    if (updateCp)
        s.a.current.x = (s.a.textAlign & TA_RIGHT) ? x - width : x + width;
    return TRUE;
}

CSize CDC::TabbedTextOut(int x, int y, LPCWSTR text, int count, int tabCount, const int* tabStops, int tabOrigin)
{
    if (!m_hDC)
        return CSize();
    State& s = *m_state;
    TextWriter writer(s);
    TabStops stops{tabStops, tabCount, x - tabOrigin, 0};
    if (tabCount == 1 && tabStops)
        stops.interval = tabStops[0];
    else if (tabCount <= 0 || !tabStops)
        stops.interval = 8 * AverageCharWidth(writer);
    const std::u16string_view run = TextView(text, std::max(count, 0));
    const int width = writer.TabbedWidth(run, stops);
    const int height = writer.Metrics().height;
    const int dx = s.DX(x), dy = s.DY(y);
    if (s.a.bkMode == OPAQUE)
        FillColour(s, RECT{dx, dy, dx + width, dy + height}, PixelOf(s.a.bkColour));
    int at = 0;
    size_t start = 0;
    while (true) {
        const size_t tab = run.find(u'\t', start);
        const std::u16string_view part =
            run.substr(start, tab == std::u16string_view::npos ? std::u16string_view::npos : tab - start);
        writer.Draw(dx + at, dy, part, nullptr);
        at += writer.Width(part);
        if (tab == std::u16string_view::npos)
            break;
        at = stops(at);
        start = tab + 1;
    }
    return CSize(width, height);
}

int CDC::DrawText(LPCWSTR text, int count, LPRECT rect, UINT format)
{
    if (!rect || !m_hDC)
        return 0;
    State& s = *m_state;
    TextWriter writer(s);
    const LineMetrics& m = writer.Metrics();
    // DT_TABSTOP gives the format's second byte to the tab size, so that
    // byte's flags do not hold then.
    const int tabChars = (format & DT_TABSTOP) ? std::max<int>(1, (format >> 8) & 0xFF) : 8;
    if (format & DT_TABSTOP)
        format &= ~0xFF00u;
    const Prefixed stripped = StripPrefixes(TextView(text, count), format);
    // Tabs go to every eighth average character (or DT_TABSTOP's count);
    // the average is measured only for a text with tabs to expand.
    const bool expandTabs = (format & DT_EXPANDTABS) && stripped.text.find(u'\t') != std::u16string::npos;
    TabStops stops{nullptr, 0, 0, expandTabs ? tabChars * std::max(1, AverageCharWidth(writer)) : 1};
    auto measure = [&](std::u16string_view t) { return expandTabs ? writer.TabbedWidth(t, stops) : writer.Width(t); };
    const RECT box = Normalized(*rect);
    const int maxWidth = box.right - box.left;
    std::vector<Line> lines = BreakLines(stripped.text, format, maxWidth, measure);
    const int lineHeight = m.height;
    const int total = lineHeight * int(lines.size());
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines)
            widest = std::max(widest, l.width);
        // The width becomes the widest line's, wider or narrower than it
        // was.
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }
    const bool ellipsis = (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0;
    int top = box.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            top = box.top + (box.bottom - box.top - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            top = box.bottom - lineHeight;
    }
    const RECT limitDevice = s.DeviceRect(box);
    const RECT* limit = (format & DT_NOCLIP) ? nullptr : &limitDevice;
    for (Line& line : lines) {
        size_t kept = line.text.size();
        if (ellipsis)
            Ellipsize(line, format, maxWidth, measure, kept);
        int left = box.left;
        if (format & DT_CENTER)
            left = box.left + (maxWidth - line.width) / 2;
        else if (format & DT_RIGHT)
            left = box.right - line.width;
        const int dx = s.DX(left), dy = s.DY(top);
        if (s.a.bkMode == OPAQUE) {
            RECT cell{dx, dy, dx + line.width, dy + lineHeight};
            if (limit)
                cell = Intersect(cell, *limit);
            FillColour(s, cell, PixelOf(s.a.bkColour));
        }
        // Runs between tabs at their stops.
        int at = 0;
        size_t start = 0;
        while (true) {
            const size_t tab = expandTabs ? line.text.find(u'\t', start) : std::u16string::npos;
            const std::u16string_view part = std::u16string_view(line.text).substr(
                start, tab == std::u16string::npos ? std::u16string::npos : tab - start);
            writer.Draw(dx + at, dy, part, limit);
            at += writer.Width(part);
            if (tab == std::u16string::npos)
                break;
            at = stops(at);
            start = tab + 1;
        }
        // The prefix characters of the line, underlined a pixel below the
        // baseline.
        for (size_t u : stripped.underlined) {
            if (u < line.start || u >= line.start + kept || line.text[u - line.start] == u'\t')
                continue;
            const size_t i = u - line.start;
            const int x0 = measure(std::u16string_view(line.text).substr(0, i));
            const int x1 = measure(std::u16string_view(line.text).substr(0, i + 1));
            RECT under{dx + x0, dy + m.ascent + 1, dx + x1, dy + m.ascent + 2};
            if (limit)
                under = Intersect(under, *limit);
            FillColour(s, under, PixelOf(s.a.textColour));
        }
        top += lineHeight;
    }
    if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)))
        return top - box.top;
    return total;
}

BOOL CDC::GrayString(CBrush* brush, GRAYSTRINGPROC output, LPARAM data, int count, int x, int y, int width,
                     int height)
{
    if (!m_hDC)
        return FALSE;
    const LPCWSTR text = reinterpret_cast<LPCWSTR>(data);
    if (!output) {
        if (!text)
            return FALSE;
        if (count <= 0)
            count = int(std::u16string_view(text).size());
        if (width == 0 || height == 0) {
            const CSize size = GetTextExtent(text, count);
            width = width ? width : size.cx;
            height = height ? height : size.cy;
        }
    }
    if (width <= 0 || height <= 0)
        return output || count == 0;
    // Drawn black on white in a scratch bitmap, then laid on the DC in the
    // brush's colour (the grey text colour by default) by its darkness.
    CDC scratch;
    CBitmap bits;
    if (!scratch.CreateCompatibleDC(this) || !bits.CreateCompatibleBitmap(this, width, height))
        return FALSE;
    CBitmap* old = scratch.SelectObject(&bits);
    scratch.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    scratch.SelectObject(GetCurrentFont());
    scratch.SetTextColor(RGB(0, 0, 0));
    scratch.SetBkMode(TRANSPARENT);
    BOOL drawn = TRUE;
    if (output)
        drawn = output(scratch.m_hDC, data, count);
    else
        scratch.TextOut(0, 0, text, count);
    COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    if (brush) {
        LOGBRUSH record{};
        if (brush->GetLogBrush(&record) && record.lbStyle == BS_SOLID)
            grey = record.lbColor;
    }
    const uint8_t* pixels = bits.GetPixels();
    State& s = *m_state;
    const Surface target = s.GetSurface();
    const int ox = s.DX(x), oy = s.DY(y);
    for (int row = 0; pixels && drawn && row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const uint8_t* p = pixels + (size_t(row) * size_t(width) + size_t(col)) * 4;
            const int ink = 255 - (p[0] + p[1] + p[2]) / 3;
            const int tx = ox + col, ty = oy + row;
            if (ink <= 0 || tx < 0 || ty < 0 || tx >= target.width || ty >= target.height || !PtVisible(x + col, y + row))
                continue;
            uint32_t& d = target.At(tx, ty);
            auto mix = [ink](uint32_t from, uint32_t to) { return (from * (255 - ink) + to * ink + 127) / 255; };
            d = 0xFF000000u | (mix((d >> 16) & 0xFF, GetRValue(grey)) << 16) |
                (mix((d >> 8) & 0xFF, GetGValue(grey)) << 8) | mix(d & 0xFF, GetBValue(grey));
        }
    s.MarkDrawn(RECT{ox, oy, ox + width, oy + height});
    scratch.SelectObject(old);
    return drawn;
}

int CDC::DrawTextEx(LPWSTR text, int count, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params)
{
    if (!rect)
        return 0;
    if (!params)
        return DrawText(text, count, rect, format);
    if (params->cbSize != sizeof(DRAWTEXTPARAMS))
        return 0;
    if ((format & DT_TABSTOP) && params->iTabLength > 0)
        format = (format & ~0xFF00u) | (static_cast<UINT>(std::min(params->iTabLength, 255)) << 8);
    RECT inner = *rect;
    inner.left += params->iLeftMargin;
    inner.right -= params->iRightMargin;
    const int height = DrawText(text, count, &inner, format);
    if (format & DT_CALCRECT) {
        rect->right = inner.right + params->iRightMargin;
        rect->bottom = inner.bottom;
    }
    params->uiLengthDrawn = static_cast<UINT>(count < 0 ? (text ? std::char_traits<char16_t>::length(text) : 0)
                                                        : static_cast<size_t>(count));
    return height;
}

int CDC::Escape(int, int, const char*, LPVOID)
{
    return 0;
}
