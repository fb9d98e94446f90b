// Laying out and drawing the text: each line is cut into pieces (runs of
// one style, tabs alone) measured a character at a time from the style
// table's cached widths, so hit testing and the caret agree with what is
// drawn. Only the part of a line up to the window's right edge is laid out
// for drawing; ill-formed bytes show as U+FFFD, one mark a byte.
//
// Layers of one line, bottom to top: the default back colour, each piece
// in its style, the brace highlight, the selection, the indentation guides
// (dotted, in style 37's fore colour, one each indent level the line's
// leading blanks reach), the caret; the margins
// (line numbers in style 33, then the markers) are drawn last over the
// text's left end.
#include "view/EditorCore_p.h"

#include "lumcodeedit/buffer/Utf8Text.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>
#include <string>

namespace codeedit {

namespace {

constexpr COLORREF kErrorLineBack = RGB(255, 208, 208);

void AppendUnits(std::u16string& out, char32_t code)
{
    // Characters above U+FFFF become a surrogate pair: U+1F600 less 0x10000 is 0xF600, which
    // splits into 0xD83D and 0xDE00. One character can thus take two units, which is why a piece
    // records unit and byte offsets separately.
    if (code >= 0x10000) {
        out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(code));
    }
}

// How far the line's leading blanks (spaces and tabs) reach, in pixels
// from the text's left end; only the laid-out part counts.
int LeadingBlanksWidth(const std::vector<LinePiece>& pieces)
{
    // Tabs are blank whatever their width, so the search goes on to the first character that is
    // not a space and returns its left edge. A line of blanks alone reaches to the end of its last
    // piece.
    for (const LinePiece& piece : pieces) {
        if (piece.tab)
            continue;
        for (int c = 0; c < piece.Chars(); ++c)
            if (piece.text[static_cast<size_t>(piece.charUnit[c])] != u' ')
                return piece.x + piece.charX[c];
        if (piece.Chars() == 0)
            return piece.x;
    }
    return pieces.empty() ? 0 : pieces.back().x + pieces.back().width;
}

}  // namespace

int EditorCore::LineHeight()
{
    return styles_.LineHeight();
}

// Only the first margin can be automatic: with a negative width, 4 digits at 7 pixels a space make
// 36. A negative width in another margin counts as 0.
int EditorCore::MarginTotal()
{
    int total = 0;
    for (size_t margin = 0; margin < marginWidth.size(); ++margin) {
        int width = marginWidth[margin];
        if (margin == 0 && width < 0)
            width = std::max(1, lineNumberDigits) * styles_.SpaceWidth() + 8;
        total += std::max(0, width);
    }
    return total;
}

int EditorCore::TextLeft()
{
    return MarginTotal();
}

// A piece ends at a tab, at a change of style, after about kPieceBytes bytes, or once it passes
// maxX. All x values count from the text's left end, without margins or scrolling. The last font
// used stays selected in dc, so callers that care must put their own back.
void EditorCore::LayOut(CDC& dc, int32_t line, int maxX, std::vector<LinePiece>* pieces, int32_t stopAt)
{
    pieces->clear();
    if (line < 0 || line >= doc_.LineCount())
        return;
    const int32_t start = doc_.LineStart(line);
    int32_t end = std::min(doc_.LineEnd(line), stopAt);
    // A character is rarely narrower than a pixel: past maxX pixels' worth
    // of bytes nothing more can show, so a long line is read no further.
    if (maxX < kMaxLineWidth)
        end = static_cast<int32_t>(std::min<int64_t>(end, start + (static_cast<int64_t>(maxX) + kPieceBytes) * 4));
    if (end <= start)
        return;
    // Styling comes before the bytes and styles are read, so that both are taken from the document
    // in the same, finished state.
    styler_.EnsureStyled(doc_, end);
    const std::string_view bytes(doc_.Contiguous(start, end - start), static_cast<size_t>(end - start));
    std::vector<uint8_t> styles(static_cast<size_t>(end - start));
    doc_.CopyStyles(start, end, styles.data());
    const int tabStop = std::max(1, tabWidth) * styles_.SpaceWidth();
    int x = 0;
    int selected = -1;
    for (int32_t at = 0; at < end - start && x <= maxX;) {
        LinePiece piece;
        piece.start = start + at;
        piece.style = styles[static_cast<size_t>(at)];
        piece.x = x;
        if (bytes[static_cast<size_t>(at)] == '\t') {
            piece.tab = true;
            piece.end = piece.start + 1;
            // A tab runs to the next multiple of tabStop: with stops every 32 pixels, a tab at 20
            // is 12 wide and one at 32 is a full 32.
            piece.width = std::max(1, (x / tabStop + 1) * tabStop - x);
            piece.charByte = {0, 1};
            piece.charUnit = {0, 0};
            piece.charX = {0, piece.width};
            ++at;
        } else {
            // The font is selected only when the style changes, since measuring may need it in dc.
            // The starting value -1 equals no style, so the first run always selects.
            if (selected != piece.style) {
                dc.SelectObject(styles_.Font(piece.style));
                selected = piece.style;
            }
            int width = 0;
            const int32_t runStart = at;
            // The width is tested before a character is added, so the one crossing maxX is still
            // included. The outer loop has already made sure that x is within maxX, so a run gets
            // at least one character and the loop moves on.
            while (at < end - start && bytes[static_cast<size_t>(at)] != '\t' &&
                   styles[static_cast<size_t>(at)] == piece.style && at - runStart < kPieceBytes && x + width <= maxX) {
                int length = 0;
                const char32_t code = Utf8Decode(bytes.substr(static_cast<size_t>(at)), &length);
                piece.charByte.push_back(at - runStart);
                piece.charUnit.push_back(static_cast<int32_t>(piece.text.size()));
                piece.charX.push_back(width);
                AppendUnits(piece.text, code);
                width += styles_.CharWidth(dc, piece.style, code);
                // At least one byte is consumed even if decoding reports no length, otherwise the
                // loop would never end.
                at += std::max(1, length);
            }
            piece.end = start + at;
            piece.width = width;
            // A closing entry follows the last character, so that entry c + 1 exists for each c.
            // For "a" and U+1F600, 8 and 16 pixels wide, charByte is 0, 1, 5, charUnit is 0, 1, 3
            // and charX is 0, 8, 24.
            piece.charByte.push_back(at - runStart);
            piece.charUnit.push_back(static_cast<int32_t>(piece.text.size()));
            piece.charX.push_back(width);
        }
        x += piece.width;
        pieces->push_back(std::move(piece));
    }
}

int EditorCore::XOfPosition(CDC& dc, int32_t position)
{
    const int32_t line = doc_.LineFromPosition(position);
    std::vector<LinePiece> pieces;
    CFont* old = dc.SelectObject(styles_.Font(kStyleDefault));
    // The layout stops at the position itself, so the right end of the last piece is the wanted x.
    // No piece means the position is at the line's start.
    LayOut(dc, line, kMaxLineWidth, &pieces, position);
    dc.SelectObject(old);
    return pieces.empty() ? 0 : pieces.back().x + pieces.back().width;
}

int32_t EditorCore::PositionFromPoint(CDC& dc, CPoint point)
{
    // Division rounds towards zero, so -5 / 16 would give 0 and stay on the top line. The separate
    // case picks the line above the window, which lets an upward drag leave the visible lines.
    const int32_t line = std::clamp(topLine_ + (point.y < 0 ? -1 : point.y / LineHeight()), 0, doc_.LineCount() - 1);
    // Window coordinates are turned into text coordinates by taking off the margins and adding
    // what is scrolled away on the left. The search below follows the same halfway rule as
    // PositionAtX.
    const int x = point.x - TextLeft() + xOffset_;
    std::vector<LinePiece> pieces;
    CFont* old = dc.SelectObject(styles_.Font(kStyleDefault));
    LayOut(dc, line, std::max(0, x), &pieces);
    dc.SelectObject(old);
    for (const LinePiece& piece : pieces) {
        if (x >= piece.x + piece.width)
            continue;
        for (int c = 0; c < piece.Chars(); ++c) {
            const int middle = piece.x + (piece.charX[c] + piece.charX[c + 1]) / 2;
            if (x < middle)
                return piece.start + piece.charByte[c];
        }
        return piece.end;
    }
    return doc_.LineEnd(line);
}

// The point is in the window's client coordinates and may lie outside it when the caret is
// scrolled out of view. Measuring needs a device context, so without a window the answer is 0, 0.
CPoint EditorCore::CaretPoint()
{
    if (window_.m_hWnd == nullptr)
        return CPoint(0, 0);
    CClientDC dc(&window_);
    const int32_t line = doc_.LineFromPosition(caret_);
    return CPoint(TextLeft() + XOfPosition(dc, caret_) - xOffset_, (line - topLine_) * LineHeight());
}

// Draws the characters from first up to but not including last. The cell is filled before the text
// and clips it, so part of a piece can be drawn again in other colours without touching its
// neighbours. Tabs get the fill alone.
void EditorCore::PaintSpan(CDC& dc, const LinePiece& piece, int first, int last, int top, int style, COLORREF fore,
                           COLORREF back)
{
    const int left = TextLeft() - xOffset_ + piece.x;
    CRect cell(left + piece.charX[first], top, left + piece.charX[last], top + LineHeight());
    dc.FillSolidRect(&cell, back);
    if (piece.tab)
        return;
    dc.SelectObject(styles_.Font(style));
    dc.SetTextColor(fore);
    // The text is indexed in UTF-16 units and not in characters; the difference of two entries is
    // the count ExtTextOut needs, surrogate pairs included.
    const int unit = piece.charUnit[first];
    dc.ExtTextOut(cell.left, top + styles_.Ascent(), ETO_CLIPPED, &cell, piece.text.c_str() + unit,
                  static_cast<UINT>(piece.charUnit[last] - unit), nullptr);
}

void EditorCore::PaintLine(CDC& dc, int32_t line, int top, const CRect& client, std::vector<LinePiece>& pieces)
{
    const int height = LineHeight();
    const CodeStyle& base = styles_.Style(kStyleDefault);
    const uint32_t markers = doc_.MarkerMask(line);
    // An error line changes only the default back colour. Styles whose back colour equals the
    // default take the line's colour too, while those with a back colour of their own keep it.
    const COLORREF lineBack = (markers & codeedit::MarkerMask(kMarkerErrorLine)) != 0 ? kErrorLineBack : base.back;
    dc.FillSolidRect(TextLeft(), top, client.right - TextLeft(), height, lineBack);
    LayOut(dc, line, xOffset_ + client.Width(), &pieces);
    const int32_t selStart = SelStart();
    const int32_t selEnd = SelEnd();
    for (const LinePiece& piece : pieces) {
        if (piece.x + piece.width < xOffset_)
            continue;
        const CodeStyle& look = styles_.Style(piece.style);
        const COLORREF back = look.back == base.back ? lineBack : look.back;
        PaintSpan(dc, piece, 0, piece.Chars(), top, piece.style, look.fore, back);
        for (int c = 0; c < piece.Chars(); ++c) {
            const int32_t at = piece.start + piece.charByte[c];
            if (at == braceA_ || at == braceB_) {
                // Without a second brace, the one at braceA_ is shown as unmatched.
                const int brace = braceB_ >= 0 ? kStyleBraceLight : kStyleBraceBad;
                PaintSpan(dc, piece, c, c + 1, top, brace, styles_.Style(brace).fore, styles_.Style(brace).back);
            }
        }
        for (const auto& [from, to] : unavailable) {
            if (to <= piece.start || from >= piece.end)
                continue;
            // The range is cut down to this piece's characters: in plain ASCII from position 100,
            // a range from 103 to 106 gives first 3 and last 6. A range that holds no character
            // start here draws nothing.
            int first = 0;
            while (first < piece.Chars() && piece.start + piece.charByte[first] < from)
                ++first;
            int last = first;
            while (last < piece.Chars() && piece.start + piece.charByte[last] < to)
                ++last;
            const CodeStyle& marked = styles_.Style(kStyleUnavailable);
            if (last > first)
                PaintSpan(dc, piece, first, last, top, kStyleUnavailable, marked.fore,
                          marked.back == base.back ? lineBack : marked.back);
        }
        // The selection is drawn after the braces and the unavailable ranges, so its back colour
        // covers theirs. It is cut to the piece in the same way, and the text keeps the font of
        // its own style.
        if (selEnd > piece.start && selStart < piece.end) {
            int first = 0;
            while (first < piece.Chars() && piece.start + piece.charByte[first] < selStart)
                ++first;
            int last = first;
            while (last < piece.Chars() && piece.start + piece.charByte[last] < selEnd)
                ++last;
            if (last > first)
                PaintSpan(dc, piece, first, last, top, piece.style, selectionForeSet ? selectionFore : look.fore,
                          selectionBack);
        }
    }
    if (indentationGuides)
        PaintIndentGuides(dc, pieces, top, client);
    // A selection running past the line's end shows its line end as a space.
    const int32_t lineEnd = doc_.LineEnd(line);
    // The last line has no line end to select, so nothing is added there.
    if (selStart <= lineEnd && selEnd > lineEnd && lineEnd < doc_.Length()) {
        const int x = TextLeft() - xOffset_ + (pieces.empty() ? 0 : pieces.back().x + pieces.back().width);
        dc.FillSolidRect(x, top, styles_.SpaceWidth(), height, selectionBack);
    }
    if (line == doc_.LineFromPosition(caret_)) {
        int x = TextLeft() - xOffset_;
        for (const LinePiece& piece : pieces) {
            // A caret at a piece's end moves on to the next piece, whose left edge is the same x;
            // after the last piece this leaves it at the line's end.
            if (caret_ >= piece.end) {
                x = TextLeft() - xOffset_ + piece.x + piece.width;
                continue;
            }
            for (int c = 0; c < piece.Chars(); ++c)
                if (piece.start + piece.charByte[c] == caret_)
                    x = TextLeft() - xOffset_ + piece.x + piece.charX[c];
            break;
        }
        if (!composition.empty()) {
            // The input method's text, not yet part of the document.
            dc.SelectObject(styles_.Font(kStyleDefault));
            const int width = static_cast<int>(dc.GetTextExtent(composition.c_str(), static_cast<int>(composition.size())).cx);
            dc.FillSolidRect(x, top, width, height, base.back);
            dc.SetTextColor(base.fore);
            dc.ExtTextOut(x, top + styles_.Ascent(), 0, nullptr, composition.c_str(),
                          static_cast<UINT>(composition.size()), nullptr);
            // A line one pixel high along the bottom underlines the composition. The caret is then
            // moved behind it, though its position in the document has not changed.
            dc.FillSolidRect(x, top + height - 1, width, 1, base.fore);
            x += width;
        }
        // A caret scrolled off to the left would fall into the margins, so it is left out.
        if (focused && x >= TextLeft())
            dc.FillSolidRect(x, top, std::max(1, caretWidth), height, caretFore);
    }
}

void EditorCore::PaintIndentGuides(CDC& dc, const std::vector<LinePiece>& pieces, int top, const CRect& client)
{
    const int step = std::max(1, indentWidth > 0 ? indentWidth : tabWidth) * styles_.SpaceWidth();
    const int reach = LeadingBlanksWidth(pieces);
    const COLORREF colour = styles_.Style(kStyleIndentGuide).fore;
    const int height = LineHeight();
    // A guide stands at the start of each level below the reach: with a step of 32, blanks 64
    // pixels wide get guides at 0 and 32 but not at 64, where the text begins. The loop relies on
    // a space being wider than 0.
    for (int level = 0; level < reach; level += step) {
        const int x = TextLeft() - xOffset_ + level;
        if (x >= client.right)
            break;
        if (x < TextLeft())
            continue;
        // Every other pixel, counted from the window's top so that the
        // dots of consecutive lines run on evenly.
        for (int y = top + (top & 1); y < top + height; y += 2)
            dc.FillSolidRect(x, y, 1, 1, colour);
    }
}

// The margins start at the window's left edge and take no account of xOffset_, so they stay put
// when the text scrolls sideways. A row below the last line gets only their back colour.
void EditorCore::PaintMargins(CDC& dc, int32_t line, int top)
{
    const int height = LineHeight();
    const CodeStyle& numbers = styles_.Style(kStyleLineNumber);
    int left = 0;
    int numberWidth = marginWidth[0] < 0 ? std::max(1, lineNumberDigits) * styles_.SpaceWidth() + 8 : marginWidth[0];
    if (numberWidth > 0) {
        dc.FillSolidRect(0, top, numberWidth, height, numbers.back);
        if (line < doc_.LineCount()) {
            const std::u16string text = Utf8ToUtf16(std::to_string(line + 1));
            dc.SelectObject(styles_.Font(kStyleLineNumber));
            dc.SetTextColor(numbers.fore);
            const int width = static_cast<int>(dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx);
            CRect cell(0, top, numberWidth, top + height);
            // The number is set against the right side with 4 pixels to spare: in a margin of 40,
            // a number 14 wide starts at 22.
            dc.ExtTextOut(numberWidth - 4 - width, top + styles_.Ascent(), ETO_CLIPPED, &cell, text.c_str(),
                          static_cast<UINT>(text.size()), nullptr);
        }
        left += numberWidth;
    }
    for (size_t margin = 1; margin < marginWidth.size(); ++margin) {
        const int width = std::max(0, marginWidth[margin]);
        if (width == 0)
            continue;
        dc.FillSolidRect(left, top, width, height, numbers.back);
        // Margins after the second are only filled; the markers all share the second one.
        if (margin == 1 && line < doc_.LineCount()) {
            const uint32_t mask = doc_.MarkerMask(line);
            const int size = std::min(width, height) - 4;
            const int cx = left + width / 2;
            const int cy = top + height / 2;
            // The right and bottom edges are counted from the left and top ones, so the mark keeps
            // its exact size when that is odd: 11 runs from cx - 5 to cx + 6.
            CRect dot(cx - size / 2, cy - size / 2, cx - size / 2 + size, cy - size / 2 + size);
            if (mask & codeedit::MarkerMask(kMarkerBreakpoint)) {
                dc.FillSolidRect(&dot, RGB(200, 0, 0));
            } else if (mask & codeedit::MarkerMask(kMarkerBreakpointDisabled)) {
                // A disabled breakpoint is a hollow square, made by filling its inside with the
                // margin's colour again. If a line has both breakpoint markers, the enabled one is
                // shown.
                dc.FillSolidRect(&dot, RGB(200, 0, 0));
                CRect inner = dot;
                inner.DeflateRect(2, 2);
                dc.FillSolidRect(&inner, numbers.back);
            }
            if (mask & codeedit::MarkerMask(kMarkerBookmark))
                dc.FillSolidRect(dot.left, dot.top, size, size / 3 + 1, RGB(0, 0, 200));
            // The current line and a frame: an arrow pointing at the text.
            const bool current = (mask & codeedit::MarkerMask(kMarkerCurrentLine)) != 0;
            if (current || (mask & codeedit::MarkerMask(kMarkerFrame)) != 0) {
                const COLORREF colour = current ? RGB(255, 220, 0) : RGB(0, 160, 0);
                // Rows are drawn in pairs outwards from the middle, each a pixel shorter: at size
                // 12 the middle row is 12 wide and the outermost 6, which makes the point on the
                // right. If both markers are set, the current line's colour wins.
                for (int row = 0; row <= size / 2; ++row) {
                    dc.FillSolidRect(dot.left, cy - row, size - row, 1, colour);
                    dc.FillSolidRect(dot.left, cy + row, size - row, 1, colour);
                }
            }
        }
        left += width;
    }
}

void EditorCore::Paint()
{
    // The paint context is made even when drawing is switched off, because it also marks the
    // window as painted; otherwise WM_PAINT would keep coming.
    CPaintDC dc(&window_);
    if (!drawing_)
        return;
    CRect client;
    window_.GetClientRect(&client);
    const int height = LineHeight();
    std::vector<LinePiece> pieces;
    // One more row covers the partly visible one at the bottom: 100 pixels at 16 a line hold 6
    // whole rows, so 7 are drawn.
    const int32_t rows = client.Height() / height + 1;
    const int32_t lastLine = std::min(doc_.LineCount(), topLine_ + rows);
    // All lines about to be shown are styled at once, so LayOut finds the work done when it asks
    // again line by line.
    styler_.EnsureStyled(doc_, doc_.LineStart(lastLine));
    CRect dirty = dc.m_ps.rcPaint;
    if (dirty.IsRectEmpty())
        dirty = client;
    // Text is drawn without a background of its own, since PaintSpan has filled the cell already.
    // The baseline setting goes with the Ascent added to each top, which lines up fonts of
    // different styles.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_BASELINE | TA_LEFT);
    CFont* old = dc.SelectObject(styles_.Font(kStyleDefault));
    // Only rows touching the dirty area are drawn: at 16 pixels a line, an area from 40 to 64
    // takes rows 2 and 3.
    for (int32_t row = std::max(0, dirty.top / height); row < rows && row * height < dirty.bottom; ++row) {
        const int32_t line = topLine_ + row;
        const int top = row * height;
        if (line < doc_.LineCount()) {
            // Text scrolled sideways begins left of TextLeft, and the clip keeps it off the
            // margins. It must be lifted again before PaintMargins, which draws in just the part
            // it shuts out.
            dc.SaveDC();
            dc.IntersectClipRect(TextLeft(), top, client.right, top + height);
            PaintLine(dc, line, top, client, pieces);
            dc.RestoreDC(-1);
        } else {
            dc.FillSolidRect(TextLeft(), top, client.right - TextLeft(), height, styles_.Style(kStyleDefault).back);
        }
        PaintMargins(dc, line, top);
    }
    dc.SelectObject(old);
}

}  // namespace codeedit
