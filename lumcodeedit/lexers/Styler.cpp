// The incremental restyle (Styler.h).
//
// EnsureStyled works in two phases:
//   1. While the extent is dirty: lex from the line of dirtyFrom, each line
//      from the end state of the one before. Once past the line of dirtyTo,
//      a line that ends in the state stored for it before ends the phase:
//      everything after it up to styledEnd is as it was. Reaching the
//      requested end first leaves the rest dirty, from the next line on.
//   2. Past styledEnd, lex on (from the line holding it) up to the
//      requested end.
#include "lumcodeedit/lexers/Styler.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/lexers/CssLexer.h"
#include "lumcodeedit/lexers/ScriptLexer.h"
#include "lumcodeedit/lexers/XmlLexer.h"

#include <algorithm>

namespace codeedit {

std::unique_ptr<Lexer> MakeLexer(int32_t number)
{
    switch (number) {
    case kLexerScript:
        return std::make_unique<ScriptLexer>();
    case kLexerXml:
        return std::make_unique<XmlLexer>();
    case kLexerCss:
        return std::make_unique<CssLexer>();
    default:
        return nullptr;
    }
}

void Styler::SetLexer(Document& document, int32_t number)
{
    lexer_ = MakeLexer(number);
    number_ = number;
    // The new lexer's lists start empty; restyle everything.
    document.SetStyleRange(0, document.Length(), 0);
    document.InvalidateStyles();
}

void Styler::SetKeywords(Document& document, int list, std::string_view words)
{
    if (!lexer_)
        return;
    lexer_->SetKeywords(list, words);
    document.InvalidateStyles();
}

void Styler::EnsureStyled(Document& document, int32_t end)
{
    end = std::clamp(end, 0, document.Length());
    StyleExtent& extent = document.Extent();
    if (!lexer_) {
        // Plain text: every byte keeps style 0, which edits give new bytes.
        extent = StyleExtent{0, 0, document.Length(), false};
        return;
    }
    // The lines before dirtyFrom's (or, when clean, the bytes before
    // styledEnd) are styled: a lexer looks ahead within a line.
    if (end <= (extent.dirty ? document.LineStart(document.LineFromPosition(extent.dirtyFrom)) : extent.styledEnd))
        return;
    LexLines(document, end);
}

void Styler::LexLines(Document& document, int32_t end)
{
    StyleExtent& extent = document.Extent();
    const int32_t lastLine = document.LineCount() - 1;
    int32_t line = document.LineFromPosition(extent.dirty ? extent.dirtyFrom : extent.styledEnd);
    int32_t mustLexThrough = extent.dirty ? document.LineFromPosition(extent.dirtyTo) : -1;
    int32_t state = line > 0 ? document.LineState(line - 1) : 0;
    for (;; ++line) {
        const int32_t start = document.LineStart(line);
        const int32_t next = document.LineStart(line + 1);
        const int32_t length = next - start;
        lineStyles_.resize(std::max<size_t>(lineStyles_.size(), static_cast<size_t>(length)));
        const std::string_view text(document.Contiguous(start, length), length);
        const int32_t before = document.LineState(line);
        state = lexer_->LexLine(text, state, lineStyles_.data());
        document.SetStyles(start, length, lineStyles_.data());
        document.SetLineState(line, state);
        ++linesLexed_;
        if (extent.dirty) {
            if (line >= mustLexThrough && state == before && next <= extent.styledEnd) {
                // The styles after this line hold again: go on past them
                // only if more was asked for.
                extent.dirty = false;
                if (extent.styledEnd >= end || line == lastLine)
                    return;
                line = document.LineFromPosition(extent.styledEnd) - 1;
                state = line >= 0 ? document.LineState(line) : 0;
                mustLexThrough = -1;
                continue;
            }
            if (next >= extent.styledEnd) {
                extent.dirty = false;
                extent.styledEnd = next;
            }
        } else {
            extent.styledEnd = std::max(extent.styledEnd, next);
        }
        if (line == lastLine) {
            extent.dirty = false;
            extent.styledEnd = document.Length();
            return;
        }
        if (next >= end && (extent.dirty ? true : extent.styledEnd >= end)) {
            if (extent.dirty) {
                extent.dirtyFrom = next;
                extent.dirtyTo = std::max(extent.dirtyTo, next);
            }
            return;
        }
    }
}

} // namespace codeedit
