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
//
// A long line with a resumable lexer keeps its token boundaries (kept_).
// When every edit since it was lexed lies inside it (no line end added or
// removed, the dirty bytes within it), only part of it is lexed again:
//   a. from the last kept boundary before the first changed byte whose
//      tokens looked at nothing from that byte on, in its state (or from
//      the line's start);
//   b. up to the first boundary past the last changed byte that was kept
//      before, shifted by the growth, with the same state: the rest of the
//      line lexes as it did, so its styles (shifted with the text) and its
//      end state hold. Without one, to the line's end.
// The kept boundaries are then those before a, those met on the way, and
// those after b, shifted.
#include "lumcodeedit/lexers/Styler.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/lexers/CssLexer.h"
#include "lumcodeedit/lexers/ScriptLexer.h"
#include "lumcodeedit/lexers/SqlLexer.h"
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
    case kLexerSql:
        return std::make_unique<SqlLexer>();
    default:
        return nullptr;
    }
}

void Styler::SetLexer(Document& document, int32_t number)
{
    lexer_ = MakeLexer(number);
    number_ = number;
    kept_.clear();
    keptDocument_ = nullptr;
    // The new lexer's lists start empty; restyle everything.
    document.SetStyleRange(0, document.Length(), 0);
    document.InvalidateStyles();
}

void Styler::SetKeywords(Document& document, int list, std::string_view words)
{
    if (!lexer_)
        return;
    lexer_->SetKeywords(list, words);
    kept_.clear();
    keptDocument_ = nullptr;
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
        if (length >= kLongLine && lexer_->Resumable()) {
            state = LexLongLine(document, line, text, state);
        } else {
            state = lexer_->LexLine(text, state, lineStyles_.data());
            document.SetStyles(start, length, lineStyles_.data());
            bytesLexed_ += length;
        }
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
                // What is left dirty no longer tells one line's edits.
                extent.dirtyLines = true;
            }
            return;
        }
    }
}

namespace {

// Keeps a boundary about every kPointSpacing bytes while a line is lexed,
// and, past the changed bytes, stops at one kept before that matches.
class PointKeeper : public LexPoints {
public:
    PointKeeper(std::vector<Styler::LinePoint>& out, int32_t lastKept) : out_(out), lastKept_(lastKept) {}

    // The boundaries kept before the edit, from the first one at or past
    // changedEnd - growth (old positions).
    void StopAtOld(const std::vector<Styler::LinePoint>* old, size_t from, int32_t changedEnd, int32_t growth)
    {
        old_ = old;
        next_ = from;
        changedEnd_ = changedEnd;
        growth_ = growth;
    }

    bool Reached(int32_t at, int32_t state, int32_t examined) override
    {
        if (old_ && at >= changedEnd_) {
            const int32_t was = at - growth_;
            while (next_ < old_->size() && (*old_)[next_].at < was)
                ++next_;
            if (next_ < old_->size() && (*old_)[next_].at == was && (*old_)[next_].state == state) {
                stoppedAt = at;
                stoppedOld = next_;
                examinedAtStop = examined;
                return false;
            }
        }
        if (at - lastKept_ >= Styler::kPointSpacing) {
            out_.push_back({at, state, examined});
            lastKept_ = at;
        }
        return true;
    }

    int32_t stoppedAt = -1;
    size_t stoppedOld = 0;
    int32_t examinedAtStop = 0;

private:
    std::vector<Styler::LinePoint>& out_;
    int32_t lastKept_;
    const std::vector<Styler::LinePoint>* old_ = nullptr;
    size_t next_ = 0;
    int32_t changedEnd_ = 0;
    int32_t growth_ = 0;
};

} // namespace

bool Styler::EditInsideKeptLine(const Document& document, int32_t line, int32_t length, int32_t& from, int32_t& to,
                                int32_t& growth) const
{
    const StyleExtent& extent = document.Extent();
    const int32_t start = document.LineStart(line);
    if (keptDocument_ != &document || keptStart_ != start || !extent.dirty || extent.dirtyLines)
        return false;
    if (keptLength_ + extent.dirtyGrowth != length)
        return false;
    // The line's end bytes stay out of the change: a line end typed or
    // removed would have set dirtyLines.
    if (extent.dirtyFrom < start || extent.dirtyTo > start + length)
        return false;
    from = extent.dirtyFrom - start;
    to = extent.dirtyTo - start;
    growth = extent.dirtyGrowth;
    return to - growth >= from;
}

int32_t Styler::LexLongLine(Document& document, int32_t line, std::string_view text, int32_t startState)
{
    const int32_t start = document.LineStart(line);
    const auto length = static_cast<int32_t>(text.size());
    int32_t from = 0, to = 0, growth = 0;
    std::vector<LinePoint> points;
    int32_t lexFrom = 0;
    int32_t state = startState;
    size_t keepBefore = 0;
    const bool resume = EditInsideKeptLine(document, line, length, from, to, growth);
    if (resume) {
        // a. The last boundary whose tokens ended, look-ahead included,
        //    before the first changed byte.
        while (keepBefore < kept_.size() && kept_[keepBefore].at <= from && kept_[keepBefore].examined <= from)
            ++keepBefore;
        if (keepBefore > 0) {
            lexFrom = kept_[keepBefore - 1].at;
            state = kept_[keepBefore - 1].state;
        }
        points.assign(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(keepBefore));
    }
    PointKeeper keeper(points, lexFrom);
    if (resume)
        keeper.StopAtOld(&kept_, keepBefore, to, growth);
    const int32_t endState = lexer_->LexLineFrom(text, lexFrom, state, lineStyles_.data(), &keeper);
    const int32_t lexTo = keeper.stoppedAt >= 0 ? keeper.stoppedAt : length;
    document.SetStyles(start + lexFrom, lexTo - lexFrom, lineStyles_.data() + lexFrom);
    bytesLexed_ += lexTo - lexFrom;
    int32_t result = endState;
    if (keeper.stoppedAt >= 0) {
        // b. The rest holds, and so does the line's end state.
        result = document.LineState(line);
        for (size_t k = keeper.stoppedOld; k < kept_.size(); ++k) {
            const LinePoint& old = kept_[k];
            points.push_back(
                {old.at + growth, old.state, std::min(length, std::max(keeper.examinedAtStop, old.examined + growth))});
        }
    }
    kept_ = std::move(points);
    keptDocument_ = &document;
    keptStart_ = start;
    keptLength_ = length;
    return result;
}

} // namespace codeedit
