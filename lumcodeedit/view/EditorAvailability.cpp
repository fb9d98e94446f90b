// Availability marks: once edits have rested for 500 ms, the control asks
// its owner (20011) about every name of a dotted chain on the visible
// lines that lies outside comments and strings, and marks in style 20 the
// names the owner answers 0 for. Each question carries the name's end as
// its position and the name as its text, the first name of a chain none
// (the owner checks that one as a whole path). At most kMaxQueries names
// are asked about a pass.
#include "view/EditorCore_p.h"

#include "lumcodeedit/buffer/Utf8Text.h"
#include "lumcodeedit/search/TextSearch.h"

#include <algorithm>

namespace codeedit {

namespace {

constexpr int kMaxQueries = 512;

bool IsNameByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '_' ||
           c == '$';
}

}  // namespace

void EditorCore::SetAvailabilityOptions(uint32_t options)
{
    availabilityOptions = options;
    if ((options & kAvailabilityMarks) == 0) {
        unavailable.clear();
        if (window_.m_hWnd != nullptr)
            window_.KillTimer(kAvailabilityTimer);
        Invalidate();
        return;
    }
    AvailabilityDue();
}

void EditorCore::AvailabilityDue()
{
    if ((availabilityOptions & kAvailabilityMarks) != 0 && window_.m_hWnd != nullptr)
        window_.SetTimer(kAvailabilityTimer, 500);
}

void EditorCore::QueryAvailability()
{
    window_.KillTimer(kAvailabilityTimer);
    unavailable.clear();
    const int32_t first = doc_.LineStart(topLine_);
    const int32_t end = doc_.LineStart(std::min(doc_.LineCount(), topLine_ + LinesOnScreen() + 1));
    styler_.EnsureStyled(doc_, end);
    const Lexer* lexer = styler_.CurrentLexer();
    int queries = 0;
    for (int32_t at = first; at < end && queries < kMaxQueries;) {
        if (!IsNameByte(doc_.CharAt(at)) || (at > first && IsNameByte(doc_.CharAt(at - 1)))) {
            ++at;
            continue;
        }
        const uint8_t style = doc_.StyleAt(at);
        int32_t nameEnd = at;
        while (nameEnd < end && IsNameByte(doc_.CharAt(nameEnd)))
            ++nameEnd;
        const bool quoted = lexer != nullptr && (lexer->IsCommentStyle(style) || lexer->IsStringStyle(style));
        const bool dotted = at > 0 && doc_.CharAt(at - 1) == '.';
        const bool chained = dotted || doc_.CharAt(nameEnd) == '.';
        const bool digit = doc_.CharAt(at) >= '0' && doc_.CharAt(at) <= '9';
        if (!quoted && chained && !digit) {
            const std::u16string name = Utf8ToUtf16(doc_.Range(at, nameEnd));
            CodeEditNotify record;
            record.position = nameEnd;
            record.text = dotted ? name.c_str() : u"";
            record.answer = 1;
            Notify(kNotifyAvailabilityQuery, record);
            ++queries;
            if (record.answer == 0)
                unavailable.emplace_back(at, nameEnd);
        }
        at = nameEnd;
    }
    Invalidate();
}

}  // namespace codeedit
