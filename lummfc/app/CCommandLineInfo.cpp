// The command line's flags and file, as a start's shell command.
#include "lummfc/app/CCommandLineInfo.h"

#include <initializer_list>

namespace {

bool SameWord(const CString& word, const char16_t* known)
{
    // Case is ignored, so "-PT" and "-pt" name the same flag.
    return word.CompareNoCase(known) == 0;
}

// The words "/word" may spell; any other "/..." is a path.
bool IsKnownWord(const CString& word)
{
    for (const char16_t* known : {u"dde", u"p", u"pt", u"nologo", u"embedding", u"automation", u"register",
                                  u"regserver", u"unregister", u"unregserver"})
        if (SameWord(word, known))
            return true;
    return false;
}

}  // namespace

// The two marks differ: "-" makes a flag of whatever word follows, while "/" needs a known word.
// So "-foo" is a flag that ParseFlag then ignores, and "/foo" is a file. A lone "-" or "/" is too
// short and counts as a file. The output word is written only on TRUE.
bool CCommandLineInfo::IsFlag(const CString& argument, CString& word)
{
    const std::u16string& text = argument.str();
    if (text.size() < 2 || (text[0] != u'-' && text[0] != u'/'))
        return false;
    CString rest(text.substr(1));
    if (text[0] == u'/' && !IsKnownWord(rest))
        return false;
    word = rest;
    return true;
}

void CCommandLineInfo::ParseParam(const char16_t* param, BOOL flag, BOOL last)
{
    (void)last;
    if (!param)
        return;
    if (flag)
        ParseFlag(CString(param));
    else
        ParseFile(CString(param));
}

void CCommandLineInfo::ParseFlag(const CString& word)
{
    if (SameWord(word, u"dde"))
        m_nShellCommand = FileDDE;
    else if (SameWord(word, u"p"))
        m_nShellCommand = FilePrint;
    else if (SameWord(word, u"pt")) {
        m_nShellCommand = FilePrintTo;
        // Restarts the count, so the next argument after the file goes to the printer name.
        m_printToArgument = 1;
    } else if (SameWord(word, u"nologo"))
        m_bShowSplash = FALSE;
    else if (SameWord(word, u"embedding")) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (SameWord(word, u"automation")) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    } else if (SameWord(word, u"register") || SameWord(word, u"regserver"))
        m_nShellCommand = AppRegister;
    else if (SameWord(word, u"unregister") || SameWord(word, u"unregserver"))
        m_nShellCommand = AppUnregister;
    // An unknown flag changes nothing.
}

void CCommandLineInfo::ParseFile(const CString& param)
{
    // The first argument that is no flag becomes the file whether it comes before or after the
    // flags. Only FileNew turns into FileOpen, so "-p a.jfdl" stays FilePrint, and in "a.jfdl -p"
    // the flag replaces FileOpen.
    if (m_strFileName.IsEmpty()) {
        m_strFileName = param;
        if (m_nShellCommand == FileNew)
            m_nShellCommand = FileOpen;
        return;
    }
    // After the file, "pt" takes its printer, driver and port in turn.
    switch (m_printToArgument) {
    case 1: m_strPrinterName = param; break;
    case 2: m_strDriverName = param; break;
    case 3: m_strPortName = param; break;
    default: return;
    }
    // With "-pt a.jfdl P D Q" the count is 1 at P, 2 at D, 3 at Q and then 4, where further
    // arguments are dropped. Without "pt" it stays 0 and extra files are dropped too.
    ++m_printToArgument;
}
