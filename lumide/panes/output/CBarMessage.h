// CBarMessage: the IDE's output pane, a docking pane showing a read-only,
// append-only text of log lines in the code editor control. The debug
// output, find-result and simulator message panes are built on it.
//
// How a line reaches the editor:
// 1. Any thread formats its line (printf style, UTF-8) and, for the kind
//    forms, puts "[Error:] " (kind 0) or "[Warning:] " (kind 1) before it;
//    kind 2 has no prefix, any other kind drops the line (-1).
// 2. Under the queue's lock the line goes to the back of the queue.
// 3. Message 4025 is posted (or, for SendLine, sent with a 500 ms bound) to
//    the pane's window; lParam 1 always ends the line with a line feed, 0
//    only when it does not end with one already.
// 4. On the UI thread each 4025 takes the front line and appends it; when
//    the caret stood at the end it follows the new end, otherwise the view
//    stays where the user put it.
// A line whose post is refused stays queued and shows with the next 4025;
// one whose send lapses is posted instead. Lines added before the editor exists are refused (-1).
#pragma once

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumide/controls/pane/QDPane.h"

#include <cstdarg>
#include <deque>
#include <mutex>
#include <string>

class COptFont;

namespace lumide {

// The pane's dialog, its placeholder and its window message.
inline constexpr UINT kBarMessageDialogId = 135;
inline constexpr int kBarMessageEditorId = 1091;
inline constexpr UINT kBarMessageShowLine = 4025;  // 0xFB9
// How long SendLine waits for the UI thread.
inline constexpr UINT kBarMessageSendTimeoutMs = 500;

// Where a double-clicked script error is shown (the breakpoint pane's
// go-to-source): nonzero when the file was opened at that line.
class ISourceNavigator {
public:
    virtual ~ISourceNavigator() = default;
    virtual BOOL GoToSource(const std::string& file, int line) = 0;
};

// A string-table id (keeps the id forms apart from the kind forms).
struct StringId {
    UINT id;
};

}  // namespace lumide

class CBarMessage : public CQDPane {
    LUM_DECLARE_DYNAMIC(CBarMessage)
public:
    explicit CBarMessage(CWnd* pParentWnd);
    ~CBarMessage() override;

    // Lines ended by a line feed only when they have none (lParam 0).
    int AddMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));
    int AddMessage(lumide::StringId id, ...);
    int AddMessage(int kind, const char* format, ...) __attribute__((format(printf, 3, 4)));
    int AddMessage(int kind, lumide::StringId id, ...);
    // Lines always followed by a line feed (lParam 1), posted.
    int PostLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
    int PostLine(int kind, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // The same, sent: waits at most 500 ms for the UI thread (0 then, the
    // line still queued). Never from the UI thread while it waits on it.
    int SendLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
    int SendLine(int kind, const char* format, ...) __attribute__((format(printf, 3, 4)));

    // Empties the editor; lines still queued stay.
    void Clear();
    // The font option's "Message" entry (none given: nothing to apply).
    void ApplyFont();
    void OnOptionsChanged() override { ApplyFont(); }
    void SetFontOption(COptFont* fonts) { m_fonts = fonts; }
    void SetSourceNavigator(lumide::ISourceNavigator* navigator) { m_navigator = navigator; }

    CLumcodeedit& Editor() { return m_editor; }
    // Lines queued and not yet shown.
    size_t QueuedLines() const;

    BOOL OnInitDialog() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The double-click on a "Script Error :" line: selects the whole line
    // and asks the navigator for its file and line.
    BOOL JumpToScriptError();

protected:
    LRESULT OnShowLine(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    enum class Delivery { Post, Send };
    int Queue(const char* prefix, const char* format, va_list args, LPARAM lineEnd, Delivery delivery);
    int QueueString(const char* prefix, UINT id, va_list args);

    CLumcodeedit m_editor;
    mutable std::mutex m_queueLock;
    std::deque<std::string> m_queue;
    COptFont* m_fonts = nullptr;
    lumide::ISourceNavigator* m_navigator = nullptr;
};
