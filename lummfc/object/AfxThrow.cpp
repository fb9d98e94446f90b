// The exception calls: a line on the debug output each.
#include "lummfc/object/AfxThrow.h"

#include "platform/debug/DebugOutput.h"

#include <cstdio>
#include <string>

namespace AfxThrowReport {

void Report(const char* what, const char* detail = nullptr)
{
    std::string line = "lummfc: ";
    line += what;
    if (detail != nullptr && *detail != 0) {
        line += ": ";
        line += detail;
    }
    line += " (failure answered, nothing thrown)\n";
    plat::OutputDebugStringA(line.c_str());
}

std::string Narrow(const char16_t* text)
{
    std::string out;
    for (; text != nullptr && *text != 0; ++text)
        out += *text < 0x80 ? static_cast<char>(*text) : '?';
    return out;
}

}  // namespace AfxThrowReport

void AfxThrowMemoryException()
{
    AfxThrowReport::Report("out of memory");
}

void AfxThrowResourceException()
{
    AfxThrowReport::Report("a resource could not be made or loaded");
}

void AfxThrowNotSupportedException()
{
    AfxThrowReport::Report("operation not supported");
}

void AfxThrowInvalidArgException()
{
    AfxThrowReport::Report("invalid argument");
}

void AfxThrowUserException()
{
    AfxThrowReport::Report("operation stopped");
}

void AfxThrowFileException(int cause, int osError, const char16_t* lpszFileName)
{
    char detail[64];
    std::snprintf(detail, sizeof detail, "cause %d, error %d", cause, osError);
    std::string text = detail;
    if (lpszFileName != nullptr)
        text += ", " + AfxThrowReport::Narrow(lpszFileName);
    AfxThrowReport::Report("file error", text.c_str());
}

void AfxThrowArchiveException(int cause, const char16_t* lpszArchiveName)
{
    char detail[32];
    std::snprintf(detail, sizeof detail, "cause %d", cause);
    std::string text = detail;
    if (lpszArchiveName != nullptr)
        text += ", " + AfxThrowReport::Narrow(lpszArchiveName);
    AfxThrowReport::Report("archive error", text.c_str());
}

void AfxThrowOleException(int sc)
{
    char detail[32];
    std::snprintf(detail, sizeof detail, "code 0x%08x", static_cast<unsigned>(sc));
    AfxThrowReport::Report("OLE error", detail);
}
