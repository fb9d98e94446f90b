// What the application's idle pass does between two user actions, for
// harnesses that run inputs back to back with no message loop: the
// wrappers FromHandle made for windows, menus and GDI objects go. Without
// it they pile up from one input to the next, and the fuzzer, seeing an
// input end with more blocks than it began with, runs it again under the
// leak check: half the speed, and no leak to find.
#pragma once

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CWnd.h"

namespace lumide_fuzz {

// The parser's last error: a thread keeps its texts for GetLastErrorMsg
// until its next parse, so an input whose text did not parse would end
// with them on top of what it began with, and be run again under the leak
// check as above.
inline void ForgetLastParseError()
{
    Cy_XmlDoc::CleanupThreadState();
}

// The same at every return of an input that builds no windows.
struct ParseErrorForgottenAtEnd {
    ParseErrorForgottenAtEnd() = default;
    ParseErrorForgottenAtEnd(const ParseErrorForgottenAtEnd&) = delete;
    ParseErrorForgottenAtEnd& operator=(const ParseErrorForgottenAtEnd&) = delete;
    ~ParseErrorForgottenAtEnd() { ForgetLastParseError(); }
};

inline void RunIdleCleanup()
{
    CWnd::DeleteTempMap();
    CMenu::DeleteTempMap();
    CDC::DeleteTempMap();
    ForgetLastParseError();
}

}  // namespace lumide_fuzz
