// Text on the clipboard under the three format names scripts know: plain
// text in the locale's code page, UTF-16 text, and comma-separated values
// in the locale's code page under the format registered as "Csv".
//
// The clipboard is closed again on every road out of a call, so a failed
// write never leaves it held by this thread.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

struct ClipboardFormat {
    UINT id = 0;
    bool wide = false;  // UTF-16, else the locale's code page
};

// The format a name stands for, compared exactly; false for another name.
bool FormatNamed(const Cy_XString& name, ClipboardFormat& out)
{
    const std::string_view text(name.GetString() ? name.GetString() : "", size_t(std::max(name.GetLength(), 0)));
    if (text == "CF_TEXT")
        out = ClipboardFormat{CF_TEXT, false};
    else if (text == "CF_UNICODETEXT")
        out = ClipboardFormat{CF_UNICODETEXT, true};
    else if (text == "CF_CSV")
        out = ClipboardFormat{RegisterClipboardFormatW(u"Csv"), false};
    else
        return false;
    return out.id != 0;
}

// A movable, zero-filled block of size bytes, which fill writes; null
// when no memory can be had.
template <class Fill>
HGLOBAL FilledBlock(size_t size, Fill fill)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!block)
        return nullptr;
    void* at = GlobalLock(block);
    if (!at) {
        GlobalFree(block);
        return nullptr;
    }
    fill(static_cast<char*>(at));
    GlobalUnlock(block);
    return block;
}

// The text with its terminator, as UTF-16 or in the locale's code page.
HGLOBAL BlockFor(const Cy_XString& text, bool wide)
{
    const Cy_WString units(text.GetString() ? text.GetString() : "", std::max(text.GetLength(), 0));
    const int count = units.GetLength();
    const char16_t* source = units.GetString();
    if (wide) {
        const size_t bytes = size_t(count) * sizeof(char16_t);
        return FilledBlock(bytes + sizeof(char16_t), [&](char* at) {
            if (bytes > 0)
                std::memcpy(at, source, bytes);
        });
    }
    const uint32_t codePage = CyGetLocaleCP();
    const int needed = count > 0 ? std::max(CyToAscii(nullptr, 0, source, count, codePage), 0) : 0;
    return FilledBlock(size_t(needed) + 1, [&](char* at) {
        if (needed > 0)
            CyToAscii(at, needed + 1, source, count, codePage);
    });
}

// The text of a block another program may have put there: read no
// further than the block, whether or not it holds a terminator.
Cy_XString TextOf(const void* at, size_t size, bool wide)
{
    Cy_XString out;
    if (wide) {
        const auto* units = static_cast<const char16_t*>(at);
        size_t count = 0;
        while (count < size / sizeof(char16_t) && units[count])
            ++count;
        out.Set(units, int(count));
        return out;
    }
    const auto* bytes = static_cast<const char*>(at);
    const size_t length = strnlen(bytes, size);
    if (length == 0)
        return out;
    std::u16string units(length + 1, u'\0');
    const int converted = CyToUnicode(units.data(), int(units.size()), bytes, int(length), CyGetLocaleCP());
    out.Set(units.data(), std::max(converted, 0));
    return out;
}

}  // namespace

int32_t Cy_SystemUtil::ClearClipboard()
{
    if (!OpenClipboard(nullptr))
        return -1;
    EmptyClipboard();
    CloseClipboard();
    return 0;
}

int32_t Cy_SystemUtil::SetClipboard(const Cy_XString& format, const Cy_Variant& value)
{
    // Emptied first, so that a name none of the three leaves nothing behind.
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    if (!OpenClipboard(nullptr))
        return -1;
    int32_t result = 0;
    ClipboardFormat chosen;
    if (FormatNamed(format, chosen)) {
        Cy_XString text;
        value.ToString(text);
        HGLOBAL block = BlockFor(text, chosen.wide);
        if (!block) {
            result = -1;
        } else if (!SetClipboardData(chosen.id, block)) {
            GlobalFree(block);  // the clipboard did not take it over
            result = -1;
        }
    }
    CloseClipboard();
    return result;
}

int32_t Cy_SystemUtil::GetClipboard(const Cy_XString& format, Cy_Variant& value)
{
    if (!OpenClipboard(nullptr)) {
        value = Cy_XString("Fail to open clipboard.");
        return 0;
    }
    ClipboardFormat chosen;
    if (FormatNamed(format, chosen)) {
        if (auto block = static_cast<HGLOBAL>(GetClipboardData(chosen.id))) {
            if (const void* at = GlobalLock(block)) {
                value = TextOf(at, GlobalSize(block), chosen.wide);
                GlobalUnlock(block);
            }
        }
    }
    CloseClipboard();
    return 0;
}
