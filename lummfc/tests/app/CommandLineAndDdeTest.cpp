// The start's command line as a shell command (flags as "-word" or the
// known "/word", anything else under "/" a path), and the shell's open
// command text a later start hands over.
#include "lummfc/app/CCommandLineInfo.h"
#include "lummfc/app/DdeCommand.h"

#include "platform/ipc/SingleInstance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CommandLineAndDdeTest_ns {

// Feeds the arguments to a CCommandLineInfo one by one. The list holds no program name, and an
// empty one leaves the object as it was constructed.
CCommandLineInfo Parse(const std::vector<std::u16string>& arguments)
{
    CCommandLineInfo info;
    for (size_t i = 0; i < arguments.size(); ++i) {
        CString word;
        const CString argument(arguments[i]);
        // IsFlag decides whether the argument is a flag and leaves the bare word in its second
        // parameter; a path is passed on whole, with its leading slash.
        const bool flag = CCommandLineInfo::IsFlag(argument, word);
        // The last parameter is true for the final argument only.
        info.ParseParam(flag ? word.GetString() : argument.GetString(), flag, i + 1 == arguments.size());
    }
    return info;
}

TEST(CommandLineInfo, ArgumentsBecomeTheShellCommand)
{
    struct Row {
        std::vector<std::u16string> arguments;
        int command;
        const char16_t* file;
    };
    // "/p" alone is the print flag, while "/p/x.txt" is a path, so a slash makes a flag only
    // before a known word. An unknown word after "-" is dropped and the command stays FileNew;
    // after "/" it becomes the file to open. Of two file names the first is kept.
    const Row rows[] = {
        {{}, CCommandLineInfo::FileNew, u""},
        {{u"/p/a b.jfdl"}, CCommandLineInfo::FileOpen, u"/p/a b.jfdl"},
        {{u"/dde"}, CCommandLineInfo::FileDDE, u""},
        {{u"-DDE", u"/p/x.jprj"}, CCommandLineInfo::FileDDE, u"/p/x.jprj"},
        {{u"/p", u"/p/x.txt"}, CCommandLineInfo::FilePrint, u"/p/x.txt"},
        {{u"-nologo", u"rel/x.css", u"second"}, CCommandLineInfo::FileOpen, u"rel/x.css"},
        {{u"/Unregserver"}, CCommandLineInfo::AppUnregister, u""},
        {{u"-unknown"}, CCommandLineInfo::FileNew, u""},
        {{u"/unknown"}, CCommandLineInfo::FileOpen, u"/unknown"},
    };
    for (const Row& row : rows) {
        const CCommandLineInfo info = Parse(row.arguments);
        EXPECT_EQ(row.command, info.m_nShellCommand) << (&row - rows);
        EXPECT_EQ(CString(row.file), info.m_strFileName) << (&row - rows);
    }
    // After "-pt" the plain arguments are taken by position: file, printer, driver, port.
    const CCommandLineInfo printTo = Parse({u"-pt", u"/p/x.txt", u"printer", u"driver", u"port"});
    EXPECT_EQ(CCommandLineInfo::FilePrintTo, printTo.m_nShellCommand);
    EXPECT_EQ(CString(u"printer"), printTo.m_strPrinterName);
    EXPECT_EQ(CString(u"port"), printTo.m_strPortName);
    EXPECT_FALSE(Parse({u"-nologo"}).m_bShowSplash);
}

TEST(DdeOpenCommand, OnlyAWholeOpenCommandGivesItsPath)
{
    struct Row {
        std::u16string text;
        DdeOpen result;
        const char16_t* path;
    };
    // Without the exact, case-sensitive start [open(" the text is NotOpen. With it, an empty path,
    // a missing closing quote or too long a text is Refused, and what follows the closing quote is
    // not looked at. The last row is 10 units over the limit: 7 before the path and 3 after it.
    const Row rows[] = {
        {u"[open(\"/p/a b.jfdl\")]", DdeOpen::Path, u"/p/a b.jfdl"},
        {u"[open(\"/p/a.jfdl\" trailing text", DdeOpen::Path, u"/p/a.jfdl"},
        {u"[open(\"/p/a b.jfdl)]", DdeOpen::Refused, u""},
        {u"[open(\"\")]", DdeOpen::Refused, u""},
        {u"[print(\"/p/a.jfdl\")]", DdeOpen::NotOpen, u""},
        {u"[open(/p/a.jfdl)]", DdeOpen::NotOpen, u""},
        {u"[OPEN(\"/p/a.jfdl\")]", DdeOpen::NotOpen, u""},
        {u"", DdeOpen::NotOpen, u""},
        {u"[open(\"" + std::u16string(plat::SingleInstance::kMaxTextUnits, u'x') + u"\")]", DdeOpen::Refused, u""},
    };
    for (const Row& row : rows) {
        // The old value shows that the path is emptied for every result but Path.
        CString path(u"stale");
        EXPECT_EQ(row.result, ParseDdeOpen(row.text, path)) << (&row - rows);
        EXPECT_EQ(CString(row.path), path) << (&row - rows);
    }
    EXPECT_EQ(CString(u"[open(\"/p/a b.jfdl\")]"), MakeDdeOpen(CString(u"/p/a b.jfdl")));
    // The parser ends the path at the first quote, so /p/a"b would arrive as /p/a; an empty
    // command is answered instead.
    EXPECT_TRUE(MakeDdeOpen(CString(u"/p/a\"b")).IsEmpty()) << "a quote cannot be carried";
}

}  // namespace CommandLineAndDdeTest_ns
