// CCommandLineInfo: what the command line asks of a start, filled by
// CWinApp::ParseCommandLine one argument at a time (ParseParam) and carried
// out by CWinApp::ProcessShellCommand.
//
// A flag is "-word", or "/word" for the words below only: on this system a
// path starts with "/", so "/p/a b.jfdl" is a file and "/dde" a flag.
// Flags (case ignored): dde, p (print), pt (print to, then printer, driver
// and port), nologo, embedding, automation, register/regserver,
// unregister/unregserver. The first argument that is no flag is the file
// to open.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

class CCommandLineInfo {
public:
    enum {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1,
    };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;

    // One argument: param without its flag mark when flag is TRUE; last
    // tells the final argument.
    virtual void ParseParam(const char16_t* param, BOOL flag, BOOL last);

    // Whether text (a whole argument) is a flag, and the flag's word.
    static bool IsFlag(const CString& argument, CString& word);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    int m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

private:
    void ParseFlag(const CString& word);
    void ParseFile(const CString& param);
    // Arguments still owed to "pt": printer, driver, port.
    int m_printToArgument = 0;
};
