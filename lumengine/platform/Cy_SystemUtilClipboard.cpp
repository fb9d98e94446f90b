// Clipboard text in three formats: 0 ANSI text (CF_TEXT), 1 Unicode text
// (CF_UNICODETEXT) and 2 the registered "Csv" format (ANSI text). The
// system's code page is 65001 here, so the ANSI forms are UTF-8.
#include "lumengine/platform/Cy_SystemUtil.h"

#include "platform/Cy_SystemUtilText_p.h"
#include "platform/error/LastError.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"

#include <cstring>
#include <string>

namespace lumrt {
namespace {

using namespace sysutil;

// Moves text between Cy_XString and the system clipboard. Reading and writing first map the format
// number to a native one, and a number without one ends the call with this code before the
// clipboard is opened. A read copies the bytes out, closes the clipboard and then decodes; a write
// fills a global block and hands it over. Every path that opened the clipboard closes it again.
constexpr int kUnknownFormat = -6;

UINT NativeFormat(unsigned int format)
{
    switch (format) {
    case 0:
        return CF_TEXT;
    case 1:
        return CF_UNICODETEXT;
    case 2:
        return RegisterClipboardFormatW(u"Csv");
    default:
        return 0;
    }
}

int32_t LastSystemError()
{
    // A failure that left no error code becomes -1, so it cannot be mistaken for the 0 of success.
    const uint32_t error = plat::GetLastError();
    return error ? Cy_SystemUtil::SystemError(error) : -1;
}

// A movable zero-filled block holding bytes; null on failure.
HGLOBAL Block(const void* bytes, size_t size)
{
    HGLOBAL block = GlobalAlloc(GHND, size);
    if (!block)
        return nullptr;
    if (void* at = GlobalLock(block)) {
        std::memcpy(at, bytes, size);
        (void)GlobalUnlock(block);
        return block;
    }
    (void)GlobalFree(block);
    return nullptr;
}

}  // namespace

namespace Cy_SystemUtil {

int GetClipboard(unsigned int format, Cy_XString& out)
{
    const UINT native = NativeFormat(format);
    if (!native)
        return kUnknownFormat;
    if (!OpenClipboard(nullptr))
        return LastSystemError();
    std::string bytes;
    HANDLE data = GetClipboardData(native);
    // The bytes are copied while the clipboard is open, because the handle belongs to the
    // clipboard and not to this code.
    const bool have = data && plat::CopyGlobalBlock(static_cast<HGLOBAL>(data), bytes);
    (void)CloseClipboard();
    // Having no data in this format counts as success, and out keeps its old content.
    if (!have)
        return 0;
    if (format == 1) {
        const size_t units = bytes.size() / 2;
        std::u16string text(units, u'\0');
        std::memcpy(text.data(), bytes.data(), units * 2);
        // The block may be larger than its text, so the text ends at the first zero; without one,
        // all units are kept.
        text = text.substr(0, text.find(u'\0'));
        out = Text(text);
    } else {
        out = FromUtf8(bytes.substr(0, bytes.find('\0')));
    }
    return 0;
}

int SetClipboard(unsigned int format, const Cy_XString& text)
{
    const UINT native = NativeFormat(format);
    if (!native)
        return kUnknownFormat;
    if (!OpenClipboard(nullptr))
        return LastSystemError();
    (void)EmptyClipboard();
    (void)CloseClipboard();
    if (!OpenClipboard(nullptr))
        return LastSystemError();
    HGLOBAL block = nullptr;
    if (format == 1) {
        // The extra 2 bytes take the end mark along: "ab" needs 6.
        block = Block(text.GetString(), size_t(text.GetLength()) * 2 + 2);
    } else {
        const std::string bytes = ToUtf8(text);
        block = Block(bytes.c_str(), bytes.size() + 1);
    }
    if (!block) {
        // The error is read before CloseClipboard, which could replace it.
        const int32_t error = format == 2 ? -1 : LastSystemError();
        (void)CloseClipboard();
        return error;
    }
    int result = 0;
    // Once this succeeds the system owns the block, so it is freed only on failure.
    if (!SetClipboardData(native, block)) {
        result = LastSystemError();
        (void)GlobalFree(block);
    }
    (void)CloseClipboard();
    return result;
}

int ClearClipboard()
{
    if (!OpenClipboard(nullptr))
        return -1;
    (void)EmptyClipboard();
    (void)CloseClipboard();
    return 0;
}

}  // namespace Cy_SystemUtil
}  // namespace lumrt
