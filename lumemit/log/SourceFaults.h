// Why a source file failed, said where a user sees it. A file that fails in
// a run gets one line "PATH:LINE: REASON" ("PATH: REASON" where no line
// applies) at level 2 in the log and on standard error, whatever the log's
// filters and outlets, so that a run by hand or by a build script names
// every file it could not generate.
//
// The reason of a parse is libxml2's first error: the later ones follow
// from it (a value cut at the reader's limit is also an unfinished tag and
// extra content), except that a start tag cut short is named by the
// error after the general one; the reader's limits are said as limits,
// with no advice about options a user cannot set.
#pragma once

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

namespace lumemit {

struct SourceFault {
    int32_t line = 0;  // 0: no line applies
    Cy_XString reason;
};

// The line of a failed file.
void LogFileFault(const Cy_XString& path, const SourceFault& fault);

// Why path cannot be read: the system's text for it ("Is a directory" for
// a folder); no reason when it opens.
SourceFault ReadFault(const Cy_XString& path);

// Holds the first error of the parses made through Cy_XmlDoc::LoadXML on
// this thread while it lives (their errors carry the wrapper's own URL).
class XmlFaultCatcher {
public:
    XmlFaultCatcher();
    ~XmlFaultCatcher();
    XmlFaultCatcher(const XmlFaultCatcher&) = delete;
    XmlFaultCatcher& operator=(const XmlFaultCatcher&) = delete;

    // The first error caught, or the thread's last one when another
    // listener held the URL; "not well-formed XML" when there was none.
    // Bytes that start as UTF-16 text without a byte-order mark are said
    // to be that: the reader takes such text for UTF-8.
    SourceFault Fault(const Cy_Buffer& bytes) const;

private:
    friend struct XmlFaultRouting;
    XmlFaultCatcher* m_outer = nullptr;
    bool m_registered = false;
    bool m_caught = false;
    SourceFault m_first;
};

}  // namespace lumemit
