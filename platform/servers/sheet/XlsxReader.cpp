// Reading an Open XML (.xlsx) workbook with minizip and libxml2: sheet
// names, shared and inline strings, numbers, merges, column widths, row
// heights and the cells' formats (number format, font, solid fill, borders
// and alignment), so that a workbook opened and saved again keeps them.
//
// The decoder limits: an entry inflates to at most kMaxEntryBytes and the
// whole file to kMaxFileBytes, counted as they are read (sizes the archive
// states are not trusted); a sheet holds at most kMaxReadCells cells. Past
// any of them, or on a file that is no zip or XML that does not parse, the
// read fails and the workbook is left as it was.
#include "Objects_p.h"

#include "lumsheetserver/CellAddress.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unzip.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat::sheet {

namespace {

// Loads a workbook from a zip of XML parts into the in-memory model. ReadWorkbookFile takes the
// sheet list and its relationships first, then the shared strings and styles, since cells refer to
// both by index, and last the sheets in list order. The parts go through one Archive, whose
// running total enforces the limit for the whole file, and become libxml2 trees that small helpers
// walk. Failures pass up as false with a reason. Sheets gather in a local workbook and move to the
// caller's at the end.
constexpr size_t kMaxEntryBytes = 64u << 20;
constexpr size_t kMaxFileBytes = 256u << 20;
constexpr int64_t kMaxReadCells = 4000000;
// Formats, fonts, fills and borders a styles part may list (the
// application's own limit is 64,000 formats).
constexpr size_t kMaxStyleEntries = 65536;

// Decodes by the lead byte. A byte that starts no sequence, or a sequence cut off by the end of
// the text, yields U+FFFD and moves on by one byte, so the loop always advances.
std::u16string Utf16(std::string_view utf8)
{
    std::u16string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto byte = uint8_t(utf8[i]);
        uint32_t code = 0xFFFD;
        size_t length = 1;
        if (byte < 0x80) {
            code = byte;
        } else if ((byte & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            code = ((byte & 0x1Fu) << 6) | (uint8_t(utf8[i + 1]) & 0x3Fu);
            length = 2;
        } else if ((byte & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
            code = ((byte & 0x0Fu) << 12) | ((uint8_t(utf8[i + 1]) & 0x3Fu) << 6) | (uint8_t(utf8[i + 2]) & 0x3Fu);
            length = 3;
        } else if ((byte & 0xF8) == 0xF0 && i + 3 < utf8.size()) {
            code = ((byte & 0x07u) << 18) | ((uint8_t(utf8[i + 1]) & 0x3Fu) << 12) |
                   ((uint8_t(utf8[i + 2]) & 0x3Fu) << 6) | (uint8_t(utf8[i + 3]) & 0x3Fu);
            length = 4;
        }
        i += length;
        if (code >= 0x10000 && code <= 0x10FFFF) {
            // Above U+FFFF a surrogate pair is needed: U+1F600 becomes 0xF600 here, then 0xD83D
            // and 0xDE00.
            code -= 0x10000;
            out += char16_t(0xD800 + (code >> 10));
            out += char16_t(0xDC00 + (code & 0x3FF));
        } else {
            out += char16_t(code <= 0xFFFF ? code : 0xFFFD);
        }
    }
    return out;
}

std::string Utf8Path(const std::u16string& path)
{
    std::string out;
    for (char16_t c : path) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Owns the zip handle for one load. Test IsOpen before the first Read. Copying is barred because
// two owners would close the handle twice.
class Archive {
public:
    explicit Archive(const std::string& path) : m_zip(unzOpen64(path.c_str())) {}
    ~Archive()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    bool IsOpen() const { return m_zip != nullptr; }

    // An entry's bytes; false when missing or past the limits.
    bool Read(const std::string& name, std::string& bytes, std::u16string& reason)
    {
        bytes.clear();
        // A missing entry leaves reason alone, unlike the failures below; ReadWorkbookFile uses
        // that to tell an absent optional part from a damaged one.
        if (unzLocateFile(m_zip, name.c_str(), 1) != UNZ_OK)
            return false;
        if (unzOpenCurrentFile(m_zip) != UNZ_OK) {
            reason = u"The workbook file is damaged";
            return false;
        }
        char buffer[65536];
        int got = 0;
        while ((got = unzReadCurrentFile(m_zip, buffer, sizeof buffer)) > 0) {
            // Runs on from entry to entry, so many entries that each keep the entry limit still
            // stop at the file limit.
            m_total += size_t(got);
            if (bytes.size() + size_t(got) > kMaxEntryBytes || m_total > kMaxFileBytes) {
                unzCloseCurrentFile(m_zip);
                reason = u"The workbook file inflates past the reader's limits";
                return false;
            }
            bytes.append(buffer, size_t(got));
        }
        // A negative got means inflating failed. Closing after a full read also checks the entry's
        // CRC, so its result counts too.
        const bool intact = unzCloseCurrentFile(m_zip) == UNZ_OK && got == 0;
        if (!intact)
            reason = u"The workbook file is damaged";
        return intact;
    }

private:
    unzFile m_zip;
    size_t m_total = 0;
};

using Document = std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>;

// Null when the bytes do not parse. The int cast holds because Read caps an entry at 64 MiB. The
// tree keeps its own copy of the text, so the caller may reuse the buffer.
Document Parse(const std::string& bytes)
{
    // No network, no entity substitution, no DTD loaded.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;
    return Document(xmlReadMemory(bytes.data(), int(bytes.size()), nullptr, nullptr, options), xmlFreeDoc);
}

bool Named(xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && std::string_view(reinterpret_cast<const char*>(node->name)) == name;
}

// A missing attribute reads as empty, the same as an empty one, and callers build their defaults
// on that. xmlGetProp hands over an allocated string, freed once copied.
std::string Attr(xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// The r:id attribute, whatever prefix names the relationships namespace.
std::string RelationshipId(xmlNode* node)
{
    // Unprefixed attributes have no namespace, so a plain id is passed over.
    for (xmlAttr* attr = node->properties; attr; attr = attr->next) {
        if (attr->ns && std::string_view(reinterpret_cast<const char*>(attr->name)) == "id") {
            xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr));
            std::string text = value ? reinterpret_cast<const char*>(value) : "";
            xmlFree(value);
            return text;
        }
    }
    return {};
}

std::string Text(xmlNode* node)
{
    xmlChar* value = xmlNodeGetContent(node);
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// A string item: its t, or the t of each of its runs.
std::string StringItem(xmlNode* item)
{
    std::string text;
    // Only t and r children count, so phonetic text under rPh stays out.
    for (xmlNode* child = item->children; child; child = child->next) {
        if (Named(child, "t"))
            text += Text(child);
        else if (Named(child, "r")) {
            for (xmlNode* run = child->children; run; run = run->next) {
                if (Named(run, "t"))
                    text += Text(run);
            }
        }
    }
    return text;
}

// A colour as the file gives it (AARRGGBB or RRGGBB) as the model keeps
// it (0x00BBGGRR); none for anything else (theme and indexed colours).
std::optional<int32_t> ReadColour(xmlNode* node)
{
    std::string rgb = node ? Attr(node, "rgb") : std::string();
    if (rgb.size() == 8)
        rgb.erase(0, 2);
    if (rgb.size() != 6 || rgb.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    const auto value = int32_t(std::strtol(rgb.c_str(), nullptr, 16));
    // Swaps red and blue: FF112233 has lost its alpha pair, parses as 0x112233 and is kept as
    // 0x332211.
    return ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
}

// Null when the node is null or has no such child; ReadColour takes that null as no colour.
xmlNode* Child(xmlNode* node, const char* name)
{
    for (xmlNode* child = node ? node->children : nullptr; child; child = child->next) {
        if (Named(child, name))
            return child;
    }
    return nullptr;
}

// The children of a styles list, at most kMaxStyleEntries of them.
template <class Entry, class ReadEntry>
bool ReadList(xmlNode* list, const char* itemName, std::vector<Entry>& out, ReadEntry read)
{
    for (xmlNode* item = list ? list->children : nullptr; item; item = item->next) {
        if (!Named(item, itemName))
            continue;
        // A list of exactly kMaxStyleEntries passes; one entry more fails the load.
        if (out.size() >= kMaxStyleEntries)
            return false;
        out.push_back(read(item));
    }
    return true;
}

CellFont ReadFont(xmlNode* font)
{
    CellFont read;
    if (xmlNode* name = Child(font, "name"))
        read.name = Utf16(Attr(name, "val"));
    if (xmlNode* size = Child(font, "sz"))
        read.size = std::strtod(Attr(size, "val").c_str(), nullptr);
    // Theme and indexed colours come back as none and turn into 0, black.
    read.color = ReadColour(Child(font, "color")).value_or(0);
    // The element alone switches the flag on, as a missing val reads as empty; 0 and false switch
    // it off.
    auto flag = [font](const char* name) {
        xmlNode* node = Child(font, name);
        return node && Attr(node, "val") != "0" && Attr(node, "val") != "false";
    };
    read.bold = flag("b");
    read.italic = flag("i");
    read.strikethrough = flag("strike");
    // Here val names a line style, not a flag: a u without val is an underline, and so is each
    // style but none.
    read.underline = Child(font, "u") && Attr(Child(font, "u"), "val") != "none";
    return read;
}

// The model has one line style, so thin, thick and dashed all become kLineContinuous; a missing
// side or style becomes kLineNone.
int32_t ReadLine(xmlNode* border, const char* side)
{
    xmlNode* node = Child(border, side);
    const std::string style = node ? Attr(node, "style") : std::string();
    return style.empty() || style == "none" ? kLineNone : kLineContinuous;
}

// The cell formats of the styles part, in the order cells name them (s);
// false past the list limits.
bool ReadFormats(xmlNode* root, std::vector<CellFormat>& formats)
{
    // Ids that cells may use without the styles part listing them. Id 0 is not here, so unless the
    // file lists it numberFormat stays empty, which means General.
    static const std::map<long, std::u16string> builtIn = {
        {1, u"0"}, {2, u"0.00"}, {3, u"#,##0"}, {4, u"#,##0.00"}, {9, u"0%"}, {10, u"0.00%"},
        {11, u"0.00E+00"}, {14, u"mm-dd-yy"}, {49, u"@"}};
    std::map<long, std::u16string> numberFormats = builtIn;
    std::vector<CellFont> fonts;
    std::vector<std::optional<int32_t>> fills;
    std::vector<CellBorders> borders;
    bool fits = true;
    for (xmlNode* part = root->children; part; part = part->next) {
        if (Named(part, "numFmts")) {
            for (xmlNode* item = part->children; item; item = item->next) {
                // A listed format replaces a built-in one with the same id. Past the limit further
                // entries are skipped without failing the load, unlike in the other lists.
                if (Named(item, "numFmt") && numberFormats.size() < kMaxStyleEntries)
                    numberFormats[std::strtol(Attr(item, "numFmtId").c_str(), nullptr, 10)] =
                        Utf16(Attr(item, "formatCode"));
            }
        } else if (Named(part, "fonts")) {
            fits = fits && ReadList(part, "font", fonts, ReadFont);
        } else if (Named(part, "fills")) {
            // A solid pattern keeps its colour in fgColor. Other patterns still add an entry, an
            // empty one, so that fillId goes on pointing at the right place.
            fits = fits && ReadList(part, "fill", fills, [](xmlNode* fill) -> std::optional<int32_t> {
                xmlNode* pattern = Child(fill, "patternFill");
                if (!pattern || Attr(pattern, "patternType") != "solid")
                    return std::nullopt;
                return ReadColour(Child(pattern, "fgColor"));
            });
        } else if (Named(part, "borders")) {
            fits = fits && ReadList(part, "border", borders, [](xmlNode* border) {
                return CellBorders {ReadLine(border, "top"), ReadLine(border, "bottom"), ReadLine(border, "left"),
                                    ReadLine(border, "right")};
            });
        }
    }
    // What the first font says is the workbook's default, which the model
    // leaves unset.
    const CellFont standard = fonts.empty() ? CellFont {} : fonts.front();
    // Null past the end of a list, which leaves the format's default in place. A missing index
    // reads as 0, the first entry.
    auto pick = [](const auto& list, const std::string& index) -> const auto* {
        const unsigned long at = std::strtoul(index.c_str(), nullptr, 10);
        return at < list.size() ? &list[at] : nullptr;
    };
    // A second pass, because xf entries index the fonts, fills and borders; those lists must be
    // complete wherever cellXfs stands among the parts.
    for (xmlNode* part = root->children; fits && part; part = part->next) {
        if (!Named(part, "cellXfs"))
            continue;
        fits = ReadList(part, "xf", formats, [&](xmlNode* xf) {
            CellFormat format;
            const auto number = numberFormats.find(std::strtol(Attr(xf, "numFmtId").c_str(), nullptr, 10));
            if (number != numberFormats.end())
                format.numberFormat = number->second;
            if (const CellFont* font = pick(fonts, Attr(xf, "fontId"))) {
                format.font = *font;
                // Name and size are compared apart: with a default size of 11, a font of the
                // default name at 14 drops its name and keeps its size.
                if (font->name == standard.name)
                    format.font.name.clear();
                if (font->size == standard.size)
                    format.font.size = 0;
            }
            if (const auto* fill = pick(fills, Attr(xf, "fillId")))
                format.fill = *fill;
            if (const CellBorders* lines = pick(borders, Attr(xf, "borderId")))
                format.borders = *lines;
            if (xmlNode* alignment = Child(xf, "alignment")) {
                const std::string horizontal = Attr(alignment, "horizontal"), vertical = Attr(alignment, "vertical");
                // Alignments the model lacks, such as justify, fall back to general across and
                // bottom down.
                format.horizontal = horizontal == "left" ? kAlignLeft : horizontal == "center" ? kAlignCenter
                                  : horizontal == "right" ? kAlignRight : kAlignGeneral;
                format.vertical = vertical == "top" ? kAlignTop : vertical == "center" ? kAlignCenter : kAlignBottom;
            }
            return format;
        });
    }
    return fits;
}

// Fills one sheet from its part, in file order. The strings and formats must be fully read, as
// cells index into them. False comes only from the cell limit; entries with an unreadable position
// are passed over.
bool ReadSheet(xmlNode* root, const std::vector<std::u16string>& strings, const std::vector<CellFormat>& formats,
               Worksheet& sheet, std::u16string& reason)
{
    int64_t cells = 0;
    for (xmlNode* part = root->children; part; part = part->next) {
        if (Named(part, "cols")) {
            for (xmlNode* col = part->children; col; col = col->next) {
                if (!Named(col, "col"))
                    continue;
                const long first = std::strtol(Attr(col, "min").c_str(), nullptr, 10);
                // One entry sets at most 256 columns, so a width given for the whole sheet does
                // not fill the map: min 1 with max 16384 stops at column 256.
                const long last = std::min<long>(std::strtol(Attr(col, "max").c_str(), nullptr, 10), first + 255);
                // A stored 9.140625 is 64 pixels; less 5 leaves 59, and 59 / 7 rounds to 8.43. A
                // stored 0 would turn negative and is held at 0.
                const double stored = std::strtod(Attr(col, "width").c_str(), nullptr);
                // Stored widths carry 5 pixels of padding over 7-pixel digits.
                const double width = std::max(0.0, std::round((std::round(stored * 7) - 5) / 7 * 100) / 100);
                // The file counts columns from 1 and the model from 0; a min below 1 sets nothing.
                for (long column = first; column >= 1 && column <= last && column <= kMaxColumns; ++column)
                    sheet.SetColumnWidth(int32_t(column - 1), width);
            }
        } else if (Named(part, "sheetData")) {
            for (xmlNode* row = part->children; row; row = row->next) {
                if (!Named(row, "row"))
                    continue;
                // Serves the height only; each cell takes its position from its own reference.
                const long number = std::strtol(Attr(row, "r").c_str(), nullptr, 10);
                const std::string height = Attr(row, "ht");
                if (number >= 1 && number <= kMaxRows && !height.empty())
                    sheet.SetRowHeight(int32_t(number - 1), std::strtod(height.c_str(), nullptr));
                for (xmlNode* c = row->children; c; c = c->next) {
                    if (!Named(c, "c"))
                        continue;
                    // Counts before the reference is parsed, so cells passed over below use up the
                    // limit too. The count starts anew for each sheet.
                    if (++cells > kMaxReadCells) {
                        reason = u"The workbook has more cells than the reader takes";
                        return false;
                    }
                    const std::string ref = Attr(c, "r");
                    const auto position = ParseCell(std::u16string(ref.begin(), ref.end()));
                    if (!position)
                        continue;
                    const std::string type = Attr(c, "t");
                    std::string value;
                    for (xmlNode* child = c->children; child; child = child->next) {
                        if (Named(child, "v"))
                            value = Text(child);
                        else if (Named(child, "is"))
                            value = StringItem(child);
                    }
                    // Creates the cell even when it has no value, so a formatted blank keeps its
                    // format.
                    Cell& cell = sheet.At(position->first, position->second);
                    const std::string style = Attr(c, "s");
                    // A missing s reads as 0, the first format; an index past the list leaves the
                    // cell's format as it is.
                    if (const unsigned long index = std::strtoul(style.c_str(), nullptr, 10); index < formats.size())
                        cell.format = formats[index];
                    if (type == "s") {
                        const unsigned long index = std::strtoul(value.c_str(), nullptr, 10);
                        // An index past the table leaves the kind unset; the format applied above
                        // remains.
                        if (index < strings.size()) {
                            cell.kind = Cell::Kind::Text;
                            cell.text = strings[index];
                        }
                    } else if (type == "str" || type == "inlineStr") {
                        cell.kind = Cell::Kind::Text;
                        cell.text = Utf16(value);
                    } else if (!value.empty()) {
                        char* end = nullptr;
                        const double parsed = std::strtod(value.c_str(), &end);
                        // The whole text must parse: 12.5 is stored, while an error text such as
                        // #N/A is not. The isfinite test drops overflow such as 1e999 and the
                        // words inf and nan, which strtod accepts.
                        if (end && *end == 0 && std::isfinite(parsed)) {
                            cell.kind = Cell::Kind::Number;
                            cell.number = parsed;
                        }
                    }
                }
            }
        } else if (Named(part, "mergeCells")) {
            for (xmlNode* merge = part->children; merge; merge = merge->next) {
                if (!Named(merge, "mergeCell"))
                    continue;
                const std::string ref = Attr(merge, "ref");
                // Text that is no area is passed over. Of two overlapping merges the later one
                // stays, as Merge removes the earlier.
                if (const auto area = ParseArea(std::u16string(ref.begin(), ref.end())))
                    sheet.Merge(*area);
            }
        }
    }
    return true;
}

// Keeps a reason already set, so Archive's message about damage or limits wins over the general
// text given here. Returns false so that callers can return the call itself.
bool Fail(std::u16string& reason, const char16_t* text)
{
    if (reason.empty())
        reason = text;
    return false;
}

}  // namespace

// Expects reason to come in empty: the steps below read a set reason as the failure of an optional
// part that may otherwise be absent.
bool ReadWorkbookFile(const std::u16string& path, Workbook& book, std::u16string& reason)
{
    const std::string file = Utf8Path(path);
    std::string lower = file;
    for (char& c : lower)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // Looks at the last four characters, so report.XLS is refused while report.xlsx goes on.
    if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".xls") == 0)
        return Fail(reason, u"This server cannot read the binary .xls format");
    Archive archive(file);
    if (!archive.IsOpen())
        return Fail(reason, u"The file is no workbook this server can read");
    std::string bytes;
    if (!archive.Read("xl/workbook.xml", bytes, reason))
        return Fail(reason, u"The file is no Open XML workbook");
    // Kept to the end, as its sheet list is walked after the other parts are read.
    const Document workbook = Parse(bytes);
    std::string relations;
    if (!workbook || !archive.Read("xl/_rels/workbook.xml.rels", relations, reason))
        return Fail(reason, u"The workbook's parts do not parse");
    const Document rels = Parse(relations);
    if (!rels)
        return Fail(reason, u"The workbook's parts do not parse");
    std::map<std::string, std::string> targets;
    for (xmlNode* rel = xmlDocGetRootElement(rels.get())->children; rel; rel = rel->next) {
        if (Named(rel, "Relationship"))
            targets[Attr(rel, "Id")] = Attr(rel, "Target");
    }
    std::vector<std::u16string> strings;
    // Shared strings may be absent: reason then stays empty and the load goes on with an empty
    // table. A set reason means damage or a limit and ends it.
    if (archive.Read("xl/sharedStrings.xml", bytes, reason)) {
        const Document shared = Parse(bytes);
        if (!shared)
            return Fail(reason, u"The workbook's strings do not parse");
        for (xmlNode* item = xmlDocGetRootElement(shared.get())->children; item; item = item->next) {
            if (Named(item, "si"))
                strings.push_back(Utf16(StringItem(item)));
        }
    } else if (!reason.empty()) {
        return false;
    }
    std::vector<CellFormat> formats;
    // Optional in the same way; without styles the cells keep the model's default format.
    if (archive.Read("xl/styles.xml", bytes, reason)) {
        const Document styles = Parse(bytes);
        if (!styles)
            return Fail(reason, u"The workbook's styles do not parse");
        if (!ReadFormats(xmlDocGetRootElement(styles.get()), formats))
            return Fail(reason, u"The workbook has more formats than the reader takes");
    } else if (!reason.empty()) {
        return false;
    }
    Workbook read;
    for (xmlNode* part = xmlDocGetRootElement(workbook.get())->children; part; part = part->next) {
        if (!Named(part, "sheets"))
            continue;
        for (xmlNode* entry = part->children; entry; entry = entry->next) {
            if (!Named(entry, "sheet"))
                continue;
            // An unknown id gives an empty target, which becomes xl/ and names no sheet part, so
            // the load fails below.
            std::string target = targets[RelationshipId(entry)];
            // A leading slash means a path from the package root, and zip names carry none. Other
            // targets are relative to xl/: worksheets/sheet1.xml becomes xl/worksheets/sheet1.xml.
            if (target.starts_with("/"))
                target.erase(0, 1);
            else
                target = "xl/" + target;
            if (target.find("..") != std::string::npos || !archive.Read(target, bytes, reason))
                return Fail(reason, u"A sheet of the workbook is missing");
            const Document sheetXml = Parse(bytes);
            if (!sheetXml)
                return Fail(reason, u"A sheet of the workbook does not parse");
            auto sheet = std::make_shared<Worksheet>(Utf16(Attr(entry, "name")));
            // Must come before the push_back: the sheet is not yet in read, so a match is a real
            // clash. Data and DATA in one file fail the load.
            if (!read.CheckSheetName(sheet->Name(), nullptr).empty())
                return Fail(reason, u"A sheet of the workbook has a name no sheet may have");
            if (!ReadSheet(xmlDocGetRootElement(sheetXml.get()), strings, formats, *sheet, reason))
                return false;
            read.Sheets().push_back(std::move(sheet));
        }
    }
    if (read.Sheets().empty())
        return Fail(reason, u"The workbook has no sheet");
    // The one write to book, reached after every sheet was read; it replaces the former sheets and
    // leaves path alone.
    book.Sheets() = std::move(read.Sheets());
    return true;
}

}  // namespace plat::sheet
