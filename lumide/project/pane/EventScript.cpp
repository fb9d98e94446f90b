// Handler functions found, entered and commented out in the script
// editor's text. Positions are the editor's byte offsets into its UTF-8
// text, so the text is read once and searched as bytes.
#include "lumide/project/pane/EventScript.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace lumide::project {

namespace event_script {

bool IsNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

CString Target(const CString& name)
{
    return CString(u"this.") + name;
}

// The next match of "this.<name>" at or after start that is neither a
// longer name nor inside a comment; -1 when none is left.
int NextMatch(CLumcodeedit& editor, const std::string& text, const CString& target, size_t length, int start,
              int flags)
{
    for (int at = editor.FindNext(target, start, flags); at >= 0; at = editor.FindNext(target, at + 1, flags)) {
        const size_t after = static_cast<size_t>(at) + length;
        if (after < text.size() && IsNameByte(text[after]))
            continue;
        if (editor.IsCommentArea(at, u"", 0))
            continue;
        return at;
    }
    return -1;
}

// Where the caret goes in the body that follows the match: the first word
// inside the braces, else the end of the last run of blanks there, else
// just after the "{".
int BodyCaret(CLumcodeedit& editor, const std::string& text, size_t match)
{
    const size_t open = text.find('{', match);
    if (open == std::string::npos)
        return static_cast<int>(match);
    const size_t close = text.find('}', match);
    int lastBlankEnd = -1;
    for (int position = static_cast<int>(open) + 1; close != std::string::npos && position < static_cast<int>(close);) {
        CString word;
        const int start = editor.GetWord(word, position);
        if (start < 0 || start >= static_cast<int>(close))
            break;
        const int end = start + static_cast<int>(word.ToUtf8().size());
        if (IsNameByte(text[static_cast<size_t>(start)]))
            return start;
        lastBlankEnd = std::min(end, static_cast<int>(close));
        position = std::max(end, position + 1);
    }
    return lastBlankEnd >= 0 ? lastBlankEnd : static_cast<int>(open) + 1;
}

// The line before the position becomes the first visible one when the
// position is above the screen or more than a screen below its top.
void ScrollIntoView(CLumcodeedit& editor, int position)
{
    const int line = editor.GetLineFromPosition(position);
    const int top = editor.GetTop();
    if (line < top || line > top + editor.LinesOnScreen())
        editor.ScrollToLine(std::max(line - 1, 0));
}

// The editor's search flags put back however the search ends.
struct KeptSearchFlags {
    explicit KeptSearchFlags(CLumcodeedit& e) : editor(e), flags(e.GetSearchFlags()) {}
    ~KeptSearchFlags() { editor.SetSearchFlags(flags); }
    CLumcodeedit& editor;
    int flags;
};

}  // namespace event_script

bool IsEventFunctionDefinition(const std::string& text, size_t after)
{
    size_t at = after;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    if (at >= text.size() || text[at] != '=')
        return false;
    ++at;
    while (at < text.size() && event_script::IsBlank(text[at]))
        ++at;
    static constexpr std::string_view kFunction = "function";
    if (text.compare(at, kFunction.size(), kFunction) != 0)
        return false;
    const size_t end = at + kFunction.size();
    return end >= text.size() || !event_script::IsNameByte(text[end]);
}

int GoToEventFunctionInEditor(CLumcodeedit& editor, const CString& name)
{
    using namespace event_script;
    if (name.IsEmpty())
        return 0;
    KeptSearchFlags kept(editor);
    editor.SetSearchFlags(codeedit::kFindMatchCase);
    const std::string text = editor.GetTextUtf8();
    const CString target = Target(name);
    const size_t length = target.ToUtf8().size();
    int chosen = -1;
    for (int at = NextMatch(editor, text, target, length, 0, codeedit::kFindMatchCase); at >= 0;
         at = NextMatch(editor, text, target, length, at + 1, codeedit::kFindMatchCase)) {
        if (IsEventFunctionDefinition(text, static_cast<size_t>(at) + length)) {
            chosen = at;
            break;
        }
        if (chosen < 0)
            chosen = at;
    }
    if (chosen < 0)
        return 0;
    editor.SetCurrentPos(chosen);
    ScrollIntoView(editor, chosen);
    editor.SetCurrentPos(BodyCaret(editor, text, static_cast<size_t>(chosen)));
    if (editor.GetSafeHwnd())
        editor.SetFocus();
    return 1;
}

int CommentOutEventFunctionInEditor(CLumcodeedit& editor, const CString& name)
{
    using namespace event_script;
    const int firstVisible = editor.GetTop();
    if (!GoToEventFunctionInEditor(editor, name))
        return 0;
    const CString target = Target(name);
    const size_t length = target.ToUtf8().size();
    constexpr int kWholeWordCase = codeedit::kFindMatchCase | codeedit::kFindWholeWord;
    std::string text = editor.GetTextUtf8();
    for (int at = NextMatch(editor, text, target, length, 0, kWholeWordCase); at >= 0;
         at = NextMatch(editor, text, target, length, at + 1, kWholeWordCase)) {
        if (!IsEventFunctionDefinition(text, static_cast<size_t>(at) + length))
            continue;
        const size_t open = text.find('{', static_cast<size_t>(at));
        const LRESULT close = open == std::string::npos
                                  ? -1
                                  : ::SendMessageW(editor.GetSafeHwnd(), codeedit::kMsgBraceMatch, open, 0);
        if (close < 0)
            continue;
        const int first = editor.GetLineFromPosition(at);
        const int last = editor.GetLineFromPosition(static_cast<int>(close));
        // From the last line up, so the lines above keep their positions.
        for (int line = last; line >= first; --line)
            editor.InsertText(editor.GetPositionFromLine(line), u"// ");
        const int movedClose = static_cast<int>(close) + 3 * (last - first + 1);
        editor.SetCurrentPos(movedClose);
        text = editor.GetTextUtf8();
        at = movedClose;
    }
    editor.ScrollToLine(firstVisible);
    return 1;
}

std::string EventHandlerPrefix(bool applicationItem, bool multi, const std::vector<std::string>& selectedTypes,
                               const std::string& dottedId)
{
    if (applicationItem)
        return "application";
    if (multi) {
        if (selectedTypes.empty())
            return "common";
        for (const std::string& type : selectedTypes)
            if (type.empty() || type != selectedTypes.front())
                return "common";
        return selectedTypes.front();
    }
    std::string prefix = dottedId;
    std::replace(prefix.begin(), prefix.end(), '.', '_');
    return prefix;
}

}  // namespace lumide::project
