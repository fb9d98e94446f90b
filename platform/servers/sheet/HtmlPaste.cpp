// Pasting the clipboard's HTML table into a sheet: the Unicode text (a
// byte-order mark, then UTF-16LE) is read whole, parsed, and written over
// the cells it covers only when all of it could be read.
#include "HtmlTable_p.h"
#include "Objects_p.h"

#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"

#include <string>

namespace plat::sheet {

namespace {

// UTF-16LE bytes from `first` on as UTF-8, up to the first zero unit; a
// lone surrogate becomes U+FFFD. The output is sized for the worst case
// (three bytes a unit) and cut to length at the end, so no character
// pays for a growth check.
std::string Utf8FromUtf16Le(const std::string& bytes, size_t first)
{
    const size_t units = first < bytes.size() ? (bytes.size() - first) / 2 : 0;
    std::string out(units * 3, '\0');
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data() + first);
    auto unit = [in](size_t i) { return char16_t(in[2 * i] | (in[2 * i + 1] << 8)); };
    char* to = out.data();
    for (size_t i = 0; i < units; ++i) {
        uint32_t code = unit(i);
        if (code == 0)
            break;
        if (code < 0x80) {
            *to++ = char(code);
            continue;
        }
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        if (code < 0x800) {
            *to++ = char(0xC0 | (code >> 6));
            *to++ = char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *to++ = char(0xE0 | (code >> 12));
            *to++ = char(0x80 | ((code >> 6) & 0x3F));
            *to++ = char(0x80 | (code & 0x3F));
        } else {
            // Two units became four bytes: within the room of six.
            *to++ = char(0xF0 | (code >> 18));
            *to++ = char(0x80 | ((code >> 12) & 0x3F));
            *to++ = char(0x80 | ((code >> 6) & 0x3F));
            *to++ = char(0x80 | (code & 0x3F));
        }
    }
    out.resize(size_t(to - out.data()));
    return out;
}

// The clipboard's Unicode text block, bytes as they are.
bool ReadClipboardText(std::string& bytes, std::u16string& reason)
{
    if (!OpenClipboard(nullptr)) {
        reason = u"The clipboard cannot be opened";
        return false;
    }
    HGLOBAL block = static_cast<HGLOBAL>(GetClipboardData(CF_UNICODETEXT));
    bool read = false;
    if (!block)
        reason = u"The clipboard holds no text";
    else if (GlobalSize(block) > kMaxPasteBytes * 2)
        reason = u"The clipboard's text is larger than a paste may be";
    else if (!(read = plat::CopyGlobalBlock(block, bytes)))
        reason = u"The clipboard's text cannot be read";
    CloseClipboard();
    return read;
}

}  // namespace

bool PasteHtml(Worksheet& sheet, int32_t row, int32_t column, std::string_view html, std::u16string& reason)
{
    auto table = ParsePastedHtml(html, reason);
    if (!table)
        return false;
    if (int64_t(row) + table->rows > kMaxRows || int64_t(column) + table->columns > kMaxColumns) {
        reason = u"The pasted table reaches past the sheet's last row or column";
        return false;
    }
    if (table->rows > 0 && table->columns > 0)
        sheet.Clear(Area {row, column, row + table->rows - 1, column + table->columns - 1});
    for (PastedCell& pasted : table->cells)
        sheet.At(row + pasted.row, column + pasted.column) = std::move(pasted.cell);
    for (const Area& merge : table->merges)
        sheet.Merge(Area {row + merge.firstRow, column + merge.firstColumn, row + merge.lastRow,
                          column + merge.lastColumn});
    return true;
}

bool PasteClipboardHtml(Worksheet& sheet, int32_t row, int32_t column, std::u16string& reason)
{
    std::string bytes;
    if (!ReadClipboardText(bytes, reason))
        return false;
    const bool marked = bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xFE;
    std::string html = Utf8FromUtf16Le(bytes, marked ? 2 : 0);
    // The writer's own mark may follow the clipboard's.
    if (html.starts_with("\xEF\xBB\xBF"))
        html.erase(0, 3);
    return PasteHtml(sheet, row, column, html, reason);
}

}  // namespace plat::sheet
