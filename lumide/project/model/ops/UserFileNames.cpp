// The user's file names checked before anything is written.
#include "lumide/project/model/ops/UserFileNames.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiNames.h"
#include "platform/window/MessageBox.h"

#include <string>

namespace lumide::project {

namespace user_file_names {

// The forbidden-character message of the name checks, naming what was
// found instead of the character they name.
CString MessageNaming(const std::string& shown, const CString& subject)
{
    CString message;
    // Called only for the text it writes about "/"; the result is ignored.
    HasSpecialCharsInString(CString(u"/"), &message, subject, false);
    std::string text = message.ToUtf8();
    const size_t close = text.find(" )");
    // The swap needs a message that opens with "( " and holds " )"; one of another shape is
    // returned as it came. With shown "0x09", "( / ) x" becomes "( 0x09 ) x".
    if (text.rfind("( ", 0) == 0 && close != std::string::npos)
        text = "( " + shown + text.substr(close);
    return CString(text.c_str());
}

std::string Hex(unsigned char c)
{
    static const char digits[] = "0123456789ABCDEF";
    // The high four bits pick the first digit and the low four the second: 0x1F gives digits 1 and
    // 15, so "0x1F".
    return std::string("0x") + digits[c >> 4] + digits[c & 15];
}

} // namespace user_file_names

int CheckUserFileName(std::string_view text, bool quiet, const char16_t* subject)
{
    using namespace user_file_names;
    const CString what(subject ? subject : u"file name");
    CString message;
    const std::string name(text);
    // Two dots anywhere are refused, so "a..b" fails as ".." does.
    if (name.empty() || name == "." || name == ".." || name.find("..") != std::string::npos) {
        message = MessageNaming("..", what);
    } else {
        // Unsigned, since a UTF-8 byte above 0x7F could be negative as plain char and pass for a
        // control character. This loop must come before the c_str() call below, which would end at
        // a NUL.
        for (unsigned char c : name)
            if (c < 0x20 || c == 0x7F) {
                message = MessageNaming(Hex(c), what);
                break;
            }
        if (message.IsEmpty())
            HasSpecialCharsInString(CString(name.c_str()), &message, what, false);
    }
    if (message.IsEmpty())
        return 1;
    if (!quiet)
        MsgBox(message, u"Error", MB_OK | MB_ICONERROR);
    return 0;
}

} // namespace lumide::project
