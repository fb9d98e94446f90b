// The edit model's properties, its two texts and the mapping between their
// positions, the relayout every change runs, and the draw-info update.
#include "lumengine/text/Cy_InputContext.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_Window.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <new>

namespace lumrt {

Cy_InputContext::Cy_InputContext()
{
    // The model owns the event handler from here on; the destructor deletes it.
    m_events = new Cy_EventHandler;
    m_textColour = Cy_Colorref::FromPixel(0xFF000000u);
    m_selectedTextColour = Cy_Colorref::FromPixel(0xFF3E3E3Eu);
    m_selectionBackground = Cy_Colorref::FromPixel(0xFF000000u);
    m_selectionBrush = Cy_Brush(Cy_Colorref::FromPixel(0xFF0000FFu));
    m_caretBrush = Cy_Brush(Cy_Colorref::FromPixel(0xFF000000u));
    m_compositeTextColour = Cy_Colorref::FromPixel(0xFF000000u);
}

Cy_InputContext::~Cy_InputContext()
{
    // Under the caret lock: the blink thread never sees this model again.
    m_caret.DestroyCaret(this);
    delete m_events;
}

// Null until a node is attached. GetPainter, UpdateDrawInfo and RefreshWindow build on this and do
// nothing further when it is null, so properties may be set before the model has a window.
Cy_Window* Cy_InputContext::GetWindow() const
{
    return m_node ? m_node->GetWindow() : nullptr;
}

Cy_Painter* Cy_InputContext::GetPainter() const
{
    Cy_Window* window = GetWindow();
    return window ? window->painter : nullptr;
}

int Cy_InputContext::GetTextExtent(const char16_t* text, int32_t length, Cy_Rect& out)
{
    // Returns 0 when measured and -1 when there is nothing to measure with or no text, so an empty
    // string counts as a failure here and out should not be read.
    Cy_Painter* painter = GetPainter();
    if (!painter || !text || length <= 0 || m_font.face.IsEmpty())
        return -1;
    return painter->GetTextExtent(m_font, &out, text, length, m_tabSize) < 0 ? -1 : 0;
}

int Cy_InputContext::GetStringExtent(const Cy_XString& text, Cy_Rect& out)
{
    return GetTextExtent(text.GetString(), text.GetLength(), out);
}

int32_t Cy_InputContext::GetTextWidth(const char16_t* text, int32_t length)
{
    Cy_Rect r;
    // A failed measurement becomes width 0. LayoutLines gives up before it builds lines when there
    // is no painter, and Relayout does so when the font has no face, so such zeros are not stored
    // as line widths.
    return GetTextExtent(text, length, r) < 0 ? 0 : r.right - r.left;
}

int32_t Cy_InputContext::GetStringWidth(const Cy_XString& text)
{
    Cy_Rect r;
    return GetStringExtent(text, r) < 0 ? 0 : r.right - r.left;
}

void Cy_InputContext::AttachNode(Cy_SGNode* node)
{
    {
        // The blink thread reads the owner's node under this lock.
        std::lock_guard<std::recursive_mutex> hold(Cy_Caret::GetShared().lock);
        m_node = node;
    }
    InitIMEController();
    // The painter comes from the node's window, so widths measured before may not hold for the new
    // one and every line is laid out again. The lock is released by now and is not held through
    // the layout.
    MarkAllDirty();
    Relayout(kInputDrawAll);
}

// Positions. Each carriage-return line-feed pair of the value is the one
// line feed of the display; everything else maps one to one (a password's
// display maps one to one too: one "*" per unit).
int32_t Cy_InputContext::ValuePos(int32_t displayPos) const
{
    if (displayPos <= 0)
        return 0;
    // Without pairs the two texts have equal length, so clamping to the value's end is the whole
    // mapping and the walk below is spared.
    if ((m_password && !m_showUnmasked) || !m_valueHasPairs)
        return displayPos < m_value.GetLength() ? displayPos : m_value.GetLength();
    const char16_t* v = m_value.GetString();
    const int32_t n = m_value.GetLength();
    // Walks the value one display unit at a time. For a value of a, CR, LF, b the display is a,
    // LF, b: display 1 gives 1, in front of the pair, and display 2 gives 3, behind it.
    int32_t i = 0;
    for (int32_t d = 0; d < displayPos && i < n; ++d)
        i += (v[i] == u'\r' && i + 1 < n && v[i + 1] == u'\n') ? 2 : 1;
    return i;
}

int32_t Cy_InputContext::DisplayPos(int32_t valuePos) const
{
    const int32_t n = m_value.GetLength();
    if (valuePos <= 0)
        return 0;
    if (valuePos > n)
        valuePos = n;
    if ((m_password && !m_showUnmasked) || !m_valueHasPairs)
        return valuePos;
    const char16_t* v = m_value.GetString();
    int32_t d = 0;
    for (int32_t i = 0; i < valuePos;) {
        const bool pair = v[i] == u'\r' && i + 1 < n && v[i + 1] == u'\n';
        // A position between the two halves of a pair has no place of its own in the display and
        // maps to the front of its line feed. In a, CR, LF, b the value position 2 gives 1, as
        // position 1 does, while 3 gives 2.
        if (pair && i + 1 == valuePos)
            return d;
        i += pair ? 2 : 1;
        ++d;
    }
    return d;
}

// Derives the display from the value and compares the two displays as it writes, so that the next
// layout knows which stretch changed. The old display is replaced only at the end, since the
// comparison reads it throughout.
void Cy_InputContext::RebuildDisplay()
{
    const int32_t n = m_value.GetLength();
    const char16_t* v = m_value.GetString();
    Cy_XString display;
    char16_t* out = n > 0 ? display.GetSafeDataBuffer(n) : nullptr;
    if (n > 0 && !out)
        return;  // memory out: the old display stays
    int32_t d = 0;
    const bool masked = m_password && !m_showUnmasked;
    int32_t firstChange = INT32_MAX;
    const char16_t* old = m_display.GetString();
    const int32_t oldLength = m_display.GetLength();
    for (int32_t i = 0; i < n; ++i) {
        char16_t c = v[i];
        // Masking comes before the pair test, so both halves of a pair become a star and positions
        // keep mapping one to one.
        if (masked)
            c = u'*';
        else if (c == u'\r' && i + 1 < n && v[i + 1] == u'\n')
            continue;  // the pair shows as its line feed
        if (firstChange == INT32_MAX && (d >= oldLength || old[d] != c))
            firstChange = d;
        out[d++] = c;
    }
    // Nothing differed up to the end of the new text, but the lengths do: the old text was longer,
    // and the change begins where the new one stops.
    if (firstChange == INT32_MAX && d != oldLength)
        firstChange = d;
    // The units both texts end with, not reaching back before the first
    // change: the lines over them may be kept.
    int32_t suffix = 0;
    if (firstChange != INT32_MAX) {
        // The bound keeps prefix and suffix from overlapping. From "abcd" to "abXcd" the first
        // change is 2, at most 4 - 2 = 2 units are compared, and "cd" gives suffix 2. From "aa" to
        // "aaa" the first change is 2 and the bound 0, though the ends look alike.
        const int32_t most = std::min(oldLength, d) - firstChange;
        while (suffix < most && old[oldLength - 1 - suffix] == out[d - 1 - suffix])
            ++suffix;
    } else {
        suffix = d;
    }
    // The buffer was requested for n units, but each dropped carriage return leaves one fewer; d
    // is the count really written.
    if (out)
        display.GetSafeDataBuffer(d);
    m_display = display;
    // Dropping the carriage return of a pair is the one way d falls short of n, so the lengths
    // alone tell whether positions need the slow walk.
    m_valueHasPairs = !masked && d != n;
    MarkDirtyFrom(firstChange);
    // Several edits may come before one layout. The smallest suffix is the part none of them
    // touched, just as MarkDirtyFrom keeps the lowest start.
    m_cleanSuffix = std::min(m_cleanSuffix, suffix);
}

void Cy_InputContext::MarkAllDirty()
{
    m_dirtyFrom = 0;
    m_cleanSuffix = 0;
}

void Cy_InputContext::MarkDirtyFrom(int32_t pos)
{
    // INT32_MAX stands for no change: LayoutLines sets it when done, and a rebuild that finds no
    // difference passes it in, which leaves the mark alone.
    if (pos < m_dirtyFrom)
        m_dirtyFrom = pos < 0 ? 0 : pos;
}

void Cy_InputContext::SetValue(const Cy_XString& value, int showUnmasked)
{
    m_previousValue = m_value;
    m_value = value;
    // Must be set before RebuildDisplay, which reads it to choose between the mask and the plain
    // text.
    m_showUnmasked = showUnmasked;
    RebuildDisplay();
    // Positions kept from the old value are clamped to the new one and
    // never left inside a surrogate pair.
    m_caretPos = SnapOutOfPair(m_caretPos, false);
    m_selAnchor = SnapOutOfPair(m_selAnchor, false);
    m_selEnd = SnapOutOfPair(m_selEnd, false);
    FinishComposition();
    // Rebuilds a second time, but an unchanged value then matches the display just made, so the
    // marks left by the first rebuild still stand for the relayout.
    SetText(value);
}

void Cy_InputContext::SetText(const Cy_XString& text)
{
    (void)text;  // the display always follows the value
    RebuildDisplay();
    Relayout(kInputDrawText);
}

void Cy_InputContext::SetUseMultiline(int multiline)
{
    m_multiline = multiline;
    if (multiline) {
        m_wrapFlags = kWrapLines;
        MarkAllDirty();
        Relayout(kInputDrawMultiline);
    }
}

void Cy_InputContext::SetWordWrap(uint32_t flags)
{
    // A multiline model keeps its line breaks whatever the caller passes. A combination
    // IsKnownWrap does not list is laid out as no lines at all.
    m_wrapFlags = flags | (m_multiline ? kWrapLines : 0);
    MarkAllDirty();
    Relayout(kInputDrawMultiline);
}

void Cy_InputContext::SetPassword(int password)
{
    m_password = password;
    OnPasswordChanged();
    // The rebuild alone would not do: a value made up of stars looks the same masked or not and
    // would leave no mark.
    MarkAllDirty();
    SetText(m_value);
}

void Cy_InputContext::SetReadOnly(int readOnly)
{
    m_readOnly = readOnly;
    OnReadOnlyChanged();
}

void Cy_InputContext::SetTabSize(int32_t size)
{
    m_tabSize = size;
    MarkAllDirty();
    // No flag is needed, because UpdateDrawInfo copies the line starts, line rectangles and extent
    // whatever the flags are.
    Relayout(0);
}

void Cy_InputContext::SetLineSpace(int32_t space)
{
    m_lineSpace = space;
    MarkAllDirty();
    Relayout(0);
}

void Cy_InputContext::SetTextAlign(uint32_t align)
{
    m_alignment = static_cast<int32_t>(align);
    // Nothing is marked dirty, since alignment moves lines without changing where they break;
    // LayoutLines runs AlignLines even when the text is clean.
    Relayout(kInputDrawAlign);
    RefreshWindow();
}

void Cy_InputContext::SetFontInfo(const Cy_VGFontInfo& font)
{
    m_font = font;
    MarkAllDirty();
    Relayout(kInputDrawFont);
    RefreshWindow();
}

void Cy_InputContext::SetTextColor(Cy_Colorref colour)
{
    m_textColour = colour;
    UpdateDrawInfo(kInputDrawTextColour);
}

void Cy_InputContext::SetSelectedTextcolor(Cy_Colorref colour)
{
    m_selectedTextColour = colour;
    UpdateDrawInfo(kInputDrawSelectedText);
}

void Cy_InputContext::SetSelectedBackgroundColor(Cy_Colorref colour)
{
    m_selectionBackground = colour;
    UpdateDrawInfo(kInputDrawSelectionBrush);
}

void Cy_InputContext::SetSelectedBrush(const Cy_Brush& brush)
{
    m_selectionBrush = brush;
    UpdateDrawInfo(kInputDrawSelectionBrush);
}

void Cy_InputContext::SetSelectedBlock(const Cy_Rect& block)
{
    m_selectionBlock = block;
    UpdateDrawInfo(kInputDrawSelection);
}

void Cy_InputContext::SetCaretColor(const Cy_Brush& brush)
{
    m_caretBrush = brush;
    UpdateDrawInfo(kInputDrawCaretBrush);
}

void Cy_InputContext::SetClientRect(const Cy_Rect& rect)
{
    m_clientRect = rect;
    MarkAllDirty();
    Relayout(kInputDrawAll);
}

void Cy_InputContext::SetPadding(int32_t top, int32_t right, int32_t bottom, int32_t left)
{
    m_padTop = top;
    m_padRight = right;
    m_padBottom = bottom;
    m_padLeft = left;
    MarkAllDirty();
    Relayout(kInputDrawAll);
}

void Cy_InputContext::GetPadding(Cy_Rect& out) const
{
    // The rectangle only carries four distances, in the order left, top, right, bottom, unlike
    // SetPadding, which takes top first.
    out = Cy_Rect{m_padLeft, m_padTop, m_padRight, m_padBottom};
}

Cy_Rect Cy_InputContext::GetClientPaddingRect() const
{
    return Cy_Rect{m_clientRect.left + m_padLeft, m_clientRect.top + m_padTop, m_clientRect.right - m_padRight,
                   m_clientRect.bottom - m_padBottom};
}

// Every change to text or geometry ends here. Callers mark what is dirty first, because
// LayoutLines rebuilds lines only from those marks.
void Cy_InputContext::Relayout(uint32_t flags)
{
    // The dirty marks stay, so the first relayout with a usable font catches up on everything set
    // before it.
    if (m_font.face.IsEmpty())
        return;
    if (!m_readOnly)
        m_caret.HoldCaret(this);
    // ScrollToCaret asks for an update of its own; inside this bracket its flags and the caller's
    // merge into one posting.
    BeginUpdate();
    LayoutLines();
    SetCaretRect(m_caretPos);
    // Needs the line starts LayoutLines has just made, and must precede ScrollToCaret, which takes
    // the caret's vertical position from this line number.
    m_caretLine = LineOf(m_caretPos);
    ScrollToCaret(true);
    UpdateDrawInfo(flags);
    EndUpdate();
    if (!m_readOnly)
        m_caret.ReleaseCaret(this);
}

void Cy_InputContext::EndUpdate()
{
    // Only the outermost end posts, and an end without a begin is ignored. The pending flags are
    // cleared before the call, which posts directly because the depth is 0 by then.
    if (m_updateDepth > 0 && --m_updateDepth == 0 && m_pendingFlags) {
        const uint32_t flags = m_pendingFlags & ~0x80000000u;
        m_pendingFlags = 0;
        UpdateDrawInfo(flags);
    }
}

void Cy_InputContext::UpdateDrawInfo(uint32_t flags)
{
    Cy_Window* window = GetWindow();
    if (!window)
        return;
    if (m_updateDepth > 0) {
        m_pendingFlags |= flags | 0x80000000u;  // the high bit: an update is due even for flags 0
        return;
    }
    // The blink thread writes the record's caret field under this lock.
    std::lock_guard<std::recursive_mutex> hold(Cy_Caret::GetShared().lock);
    Cy_InputDrawInfo& d = m_drawInfo;
    if (flags & kInputDrawText)
        d.text = m_display;
    if (flags & kInputDrawTextColour)
        d.textColour = m_textColour;
    if (flags & kInputDrawFont)
        d.font = m_font;
    if (flags & kInputDrawAlign)
        d.alignment = m_alignment;
    if (flags & kInputDrawView) {
        d.firstVisibleLine = m_firstVisible;
        d.lastVisibleLine = m_lastVisible;
    }
    if (flags & kInputDrawSelection) {
        d.selectionBlock = m_selectionBlock;
        GetSelect(d.selectionStart, d.selectionEnd);
    }
    if (flags & kInputDrawSelectionBrush)
        d.selectionBrush = m_selectionBrush;
    // Scrolling moves the caret on screen, and ScrollToCaret announces only the view flag, so that
    // flag brings the caret rectangle along.
    if (flags & (kInputDrawCaretRect | kInputDrawView))
        d.caretRect = m_caretRect;
    if (flags & kInputDrawCaretBrush)
        d.caretBrush = m_caretBrush;
    if (flags & kInputDrawCaretVisible)
        d.caretVisible = m_caret.IsVisible();
    if (flags & kInputDrawSelectedText)
        d.selectedTextColour = m_selectedTextColour;
    if (flags & kInputDrawMultiline)
        d.multiline = m_multiline;
    if (flags & kInputDrawComposition) {
        d.composing = m_composition.composing;
        d.compositionStart = m_composition.start;
        d.compositionEnd = m_composition.end;
        d.compositeTextColour = m_compositeTextColour;
    }
    d.textExtent = m_textExtent;
    d.clientRect = m_clientRect;
    d.lineStarts.RemoveAll();
    d.lineRects.RemoveAll();
    // Both lists were emptied above, so when memory runs out the record carries no lines rather
    // than old ones.
    if (d.lineStarts.Reserve(m_lineStarts.GetSize()) && d.lineRects.Reserve(m_lineRects.GetSize())) {
        for (int32_t i = 0; i < m_lineStarts.GetSize(); ++i)
            d.lineStarts.Add(m_lineStarts[i]);
        for (int32_t i = 0; i < m_lineRects.GetSize(); ++i) {
            // The model keeps line rectangles unscrolled and the record gets them as seen: a top
            // of 40 with a vertical scroll of 30 is posted as 10. The text extent needs no such
            // step, as ScrollToCaret has already shifted it.
            Cy_Rect r = m_lineRects[i];
            r.left -= m_hScroll;
            r.right -= m_hScroll;
            r.top -= m_vScroll;
            r.bottom -= m_vScroll;
            d.lineRects.Add(r);
        }
    }
    ++m_drawInfoPosts;
    auto* command = new (std::nothrow) Cy_SGCMD_SetInputDrawInfo(window, m_node, d);
    // A nonzero result means the command was not taken over, so it is still ours to delete. If the
    // allocation failed, this update is simply not posted.
    if (command && Cy_SGCommand::RequestToPreRander(command) != 0)
        delete command;
}

void Cy_InputContext::RefreshWindow()
{
    Cy_Window* window = GetWindow();
    if (!window)
        return;
    window->refreshPending = 1;
    window->scene.RequestRefresh();
}

}  // namespace lumrt
