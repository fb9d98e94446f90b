// Reading the pasted HTML table with libxml2's HTML parser.
#include "HtmlTable_p.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace plat::sheet {

namespace {

// Rows and columns a span may claim: as many as a sheet has.
constexpr int32_t kMaxSpan = 65536;

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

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
            code -= 0x10000;
            out += char16_t(0xD800 + (code >> 10));
            out += char16_t(0xDC00 + (code & 0x3FF));
        } else {
            out += char16_t(code <= 0xFFFF ? code : 0xFFFD);
        }
    }
    return out;
}

std::optional<std::string> Attribute(xmlNode* node, const char* name)
{
    for (xmlAttr* attr = node->properties; attr; attr = attr->next) {
        if (Lower(reinterpret_cast<const char*>(attr->name)) != name)
            continue;
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr));
        std::string text = value ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
        return text;
    }
    return std::nullopt;
}

// HTML names an attribute with a namespace prefix ("x:num") as is.
bool HasAttribute(xmlNode* node, const char* name)
{
    return Attribute(node, name).has_value();
}

bool IsElement(xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && Lower(reinterpret_cast<const char*>(node->name)) == name;
}

std::optional<int32_t> HexColor(std::string_view text)
{
    text = Trim(text);
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    char* end = nullptr;
    const std::string digits(text.substr(1));
    const long rgb = std::strtol(digits.c_str(), &end, 16);
    if (end != digits.c_str() + digits.size())
        return std::nullopt;
    // Stored as the automation members take colours: 0x00BBGGRR.
    return int32_t(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

// CSS escapes undone and one pair of quotes taken off.
std::string CssValue(std::string_view text)
{
    text = Trim(text);
    if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// "name:value;name:value" as pairs, names in lower case. A quoted value
// may hold a semicolon.
std::vector<std::pair<std::string, std::string>> Declarations(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = at;
        char quote = 0;
        for (; end < text.size(); ++end) {
            const char c = text[end];
            if (c == '\\') {
                ++end;
                continue;
            }
            if (quote) {
                quote = c == quote ? 0 : quote;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == ';') {
                break;
            }
        }
        const std::string_view declaration = text.substr(at, std::min(end, text.size()) - at);
        const size_t colon = declaration.find(':');
        if (colon != std::string_view::npos)
            out.emplace_back(Lower(Trim(declaration.substr(0, colon))), std::string(Trim(declaration.substr(colon + 1))));
        at = end + 1;
    }
    return out;
}

int32_t LineOf(std::string_view value)
{
    return Lower(value).find("none") != std::string::npos ? kLineNone : kLineContinuous;
}

// The border rules of a <style> block's classes: ".name {...}".
std::map<std::string, CellBorders> ClassBorders(std::string_view css)
{
    std::map<std::string, CellBorders> classes;
    size_t at = 0;
    while ((at = css.find('.', at)) != std::string_view::npos) {
        const size_t open = css.find('{', at);
        const size_t close = open == std::string_view::npos ? open : css.find('}', open);
        if (close == std::string_view::npos)
            break;
        const std::string name = Lower(Trim(css.substr(at + 1, open - at - 1)));
        CellBorders borders;
        for (const auto& [property, value] : Declarations(css.substr(open + 1, close - open - 1))) {
            if (property == "border")
                borders = CellBorders {LineOf(value), LineOf(value), LineOf(value), LineOf(value)};
            else if (property == "border-top")
                borders.top = LineOf(value);
            else if (property == "border-bottom")
                borders.bottom = LineOf(value);
            else if (property == "border-left")
                borders.left = LineOf(value);
            else if (property == "border-right")
                borders.right = LineOf(value);
        }
        if (!name.empty() && name.find_first_of(" \t,{}") == std::string::npos)
            classes[name] = borders;
        at = close + 1;
    }
    return classes;
}

// The text of a cell as the spreadsheet shows it: runs of blanks one
// blank, <br> a line break, the ends trimmed.
void CollectText(xmlNode* node, std::string& text, bool& struck, int depth)
{
    if (depth > 64)
        return;
    for (xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            for (const char* c = reinterpret_cast<const char*>(child->content); c && *c; ++c) {
                const bool blank = *c == ' ' || *c == '\t' || *c == '\r' || *c == '\n';
                if (!blank)
                    text += *c;
                else if (!text.empty() && text.back() != ' ' && text.back() != '\n')
                    text += ' ';
            }
        } else if (IsElement(child, "br")) {
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            text += '\n';
        } else if (child->type == XML_ELEMENT_NODE) {
            struck = struck || IsElement(child, "s") || IsElement(child, "strike");
            CollectText(child, text, struck, depth + 1);
        }
    }
}

bool ReadNumber(std::string text, double& number)
{
    std::erase(text, ',');
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty() || trimmed.size() > 64)
        return false;
    const std::string digits(trimmed);
    if (digits.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    char* end = nullptr;
    number = std::strtod(digits.c_str(), &end);
    return end == digits.c_str() + digits.size() && std::isfinite(number);
}

void ApplyStyle(std::string_view style, CellFormat& format)
{
    for (const auto& [property, raw] : Declarations(style)) {
        const std::string value = CssValue(raw);
        const std::string lower = Lower(value);
        if (property == "font-family") {
            format.font.name = Utf16(value);
        } else if (property == "font-size") {
            const double size = std::strtod(value.c_str(), nullptr);
            if (size > 0 && size <= 409)
                format.font.size = lower.find("px") != std::string::npos ? size * 0.75 : size;
        } else if (property == "font-weight") {
            format.font.bold = lower == "bold" || std::atoi(lower.c_str()) >= 600;
        } else if (property == "font-style") {
            format.font.italic = lower == "italic" || lower == "oblique";
        } else if (property == "text-decoration") {
            format.font.underline = lower.find("underline") != std::string::npos;
            format.font.strikethrough = lower.find("line-through") != std::string::npos;
        } else if (property == "color") {
            if (const auto color = HexColor(value))
                format.font.color = *color;
        } else if (property == "mso-number-format") {
            format.numberFormat = value.size() <= 255 ? Utf16(value) : std::u16string();
        } else if (property == "text-align" || property == "vertical-align") {
            const bool horizontal = property == "text-align";
            if (lower == "left")
                format.horizontal = kAlignLeft;
            else if (lower == "center" || lower == "middle")
                (horizontal ? format.horizontal : format.vertical) = kAlignCenter;
            else if (lower == "right")
                format.horizontal = kAlignRight;
            else if (lower == "top")
                format.vertical = kAlignTop;
            else if (lower == "bottom")
                format.vertical = kAlignBottom;
        }
    }
}

class TableReader {
public:
    TableReader(std::map<std::string, CellBorders> classes, std::u16string& reason)
        : m_classes(std::move(classes)), m_reason(reason)
    {
    }

    std::optional<PastedTable> Read(xmlNode* table)
    {
        int32_t row = 0;
        if (!Rows(table, row, 0))
            return std::nullopt;
        m_table.rows = std::max(m_table.rows, row);
        return std::move(m_table);
    }

private:
    // The rows of a table, also inside thead, tbody and tfoot.
    bool Rows(xmlNode* parent, int32_t& row, int depth)
    {
        for (xmlNode* child = parent->children; child; child = child->next) {
            if (IsElement(child, "thead") || IsElement(child, "tbody") || IsElement(child, "tfoot")) {
                if (depth < 2 && !Rows(child, row, depth + 1))
                    return false;
            } else if (IsElement(child, "tr")) {
                if (!Row(child, row))
                    return false;
                if (++row >= kMaxRows)
                    return Refuse(u"The pasted table has more rows than a sheet");
            }
        }
        return true;
    }
    bool Row(xmlNode* tr, int32_t row)
    {
        int32_t column = 0;
        for (xmlNode* td = tr->children; td; td = td->next) {
            if (!IsElement(td, "td") && !IsElement(td, "th"))
                continue;
            while (m_covered.count({row, column}))
                ++column;
            const int32_t rowSpan = Span(td, "rowspan");
            const int32_t columnSpan = Span(td, "colspan");
            if (int64_t(row) + rowSpan > kMaxRows || int64_t(column) + columnSpan > kMaxColumns)
                return Refuse(u"The pasted table reaches past the sheet's last row or column");
            if (++m_cellCount > kMaxPasteCells)
                return Refuse(u"The pasted table has too many cells");
            if (int64_t(m_covered.size()) + int64_t(rowSpan) * columnSpan - 1 > kMaxMergedCells)
                return Refuse(u"The pasted table's merged cells cover too many cells");
            Cell cell = ReadCell(td);
            if (rowSpan > 1 || columnSpan > 1) {
                m_table.merges.push_back(Area {row, column, row + rowSpan - 1, column + columnSpan - 1});
                for (int32_t r = row; r < row + rowSpan; ++r) {
                    for (int32_t c = column; c < column + columnSpan; ++c) {
                        if (r != row || c != column)
                            m_covered.insert({r, c});
                    }
                }
            }
            if (cell.kind != Cell::Kind::Empty || cell.format != CellFormat {})
                m_table.cells.push_back(PastedCell {row, column, std::move(cell)});
            column += columnSpan;
            m_table.columns = std::max(m_table.columns, column);
            m_table.rows = std::max(m_table.rows, row + rowSpan);
        }
        return true;
    }
    static int32_t Span(xmlNode* td, const char* name)
    {
        const auto text = Attribute(td, name);
        const long span = text ? std::strtol(text->c_str(), nullptr, 10) : 1;
        return int32_t(std::clamp<long>(span, 1, kMaxSpan));
    }
    Cell ReadCell(xmlNode* td)
    {
        Cell cell;
        CellFormat& format = cell.format;
        if (const auto color = Attribute(td, "bgcolor"))
            format.fill = HexColor(*color);
        if (const auto name = Attribute(td, "class")) {
            auto found = m_classes.find(Lower(Trim(*name)));
            if (found != m_classes.end())
                format.borders = found->second;
        }
        if (const auto style = Attribute(td, "style"))
            ApplyStyle(*style, format);
        if (const auto align = Attribute(td, "align"))
            ApplyStyle("text-align:" + *align, format);
        if (const auto valign = Attribute(td, "valign"))
            ApplyStyle("vertical-align:" + *valign, format);
        std::string text;
        bool struck = false;
        CollectText(td, text, struck, 0);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\n'))
            text.pop_back();
        format.font.strikethrough = format.font.strikethrough || struck;
        if (text.empty())
            return cell;
        double number = 0;
        const bool isText = HasAttribute(td, "x:str");
        const bool isNumber = HasAttribute(td, "x:num");
        if (!isText && (isNumber || format.numberFormat != u"@") && ReadNumber(text, number)) {
            cell.kind = Cell::Kind::Number;
            cell.number = number;
        } else {
            cell.kind = Cell::Kind::Text;
            cell.text = Utf16(text);
        }
        return cell;
    }
    bool Refuse(std::u16string reason)
    {
        m_reason = std::move(reason);
        return false;
    }

    std::map<std::string, CellBorders> m_classes;
    std::u16string& m_reason;
    PastedTable m_table;
    std::set<std::pair<int32_t, int32_t>> m_covered;
    int64_t m_cellCount = 0;
};

// The first element of that name, depth first; the walk is bounded.
xmlNode* FindElement(xmlNode* node, const char* name, int depth)
{
    for (; node && depth < 256; node = node->next) {
        if (IsElement(node, name))
            return node;
        if (xmlNode* found = FindElement(node->children, name, depth + 1))
            return found;
    }
    return nullptr;
}

// The HTML parser keeps the first of two attributes of one name: the
// style attributes of each cell's start tag are joined into the first.
std::string JoinCellStyles(std::string_view html)
{
    std::string out;
    out.reserve(html.size());
    size_t at = 0;
    while (at < html.size()) {
        const size_t tag = html.find('<', at);
        if (tag == std::string_view::npos || tag + 3 >= html.size()) {
            out.append(html.substr(at));
            break;
        }
        out.append(html.substr(at, tag - at));
        const bool cell = (html[tag + 1] | 0x20) == 't' && ((html[tag + 2] | 0x20) == 'd' || (html[tag + 2] | 0x20) == 'h') &&
                          (html[tag + 3] == ' ' || html[tag + 3] == '\t' || html[tag + 3] == '\r' || html[tag + 3] == '\n');
        if (!cell) {
            out += '<';
            at = tag + 1;
            continue;
        }
        // The tag up to its '>', quotes honoured; the styles taken out.
        std::string rest;
        std::string styles;
        size_t end = tag + 3;
        while (end < html.size() && html[end] != '>') {
            if (Lower(html.substr(end, 6)) == "style=" && end > 0 && (html[end - 1] == ' ' || html[end - 1] == '\t')) {
                size_t value = end + 6;
                size_t stop = value;
                if (value < html.size() && (html[value] == '"' || html[value] == '\'')) {
                    stop = html.find(html[value], value + 1);
                    stop = stop == std::string_view::npos ? html.size() : stop;
                    styles.append(html.substr(value + 1, stop - value - 1));
                    ++stop;
                } else {
                    while (stop < html.size() && html[stop] != ' ' && html[stop] != '>')
                        ++stop;
                    styles.append(html.substr(value, stop - value));
                }
                styles += ';';
                end = stop;
                continue;
            }
            if (html[end] == '"' || html[end] == '\'') {
                size_t stop = html.find(html[end], end + 1);
                stop = stop == std::string_view::npos ? html.size() : stop + 1;
                rest.append(html.substr(end, stop - end));
                end = stop;
                continue;
            }
            rest += html[end++];
        }
        out.append(html.substr(tag, 3));
        if (!styles.empty()) {
            std::erase(styles, '"');
            out += " style=\"" + styles + "\"";
        }
        out += rest;
        at = end;
    }
    return out;
}

}  // namespace

std::optional<PastedTable> ParsePastedHtml(std::string_view html, std::u16string& reason)
{
    if (html.size() > kMaxPasteBytes) {
        reason = u"The pasted HTML is larger than a paste may be";
        return std::nullopt;
    }
    if (html.starts_with("\xEF\xBB\xBF"))
        html.remove_prefix(3);
    // The writer's meta names another charset than its bytes have: the
    // bytes are UTF-8 and the meta is ignored.
    const int options = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NOIMPLIED |
                        HTML_PARSE_IGNORE_ENC | HTML_PARSE_COMPACT;
    const std::string joined = JoinCellStyles(html);
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
        htmlReadMemory(joined.data(), int(joined.size()), nullptr, "UTF-8", options), xmlFreeDoc);
    if (!document) {
        reason = u"The pasted text is no HTML document";
        return std::nullopt;
    }
    xmlNode* root = xmlDocGetRootElement(document.get());
    xmlNode* table = FindElement(root, "table", 0);
    if (!table) {
        reason = u"The pasted HTML holds no table";
        return std::nullopt;
    }
    std::map<std::string, CellBorders> classes;
    for (xmlNode* style = FindElement(root, "style", 0); style; style = FindElement(style->next, "style", 0)) {
        xmlChar* css = xmlNodeGetContent(style);
        if (css) {
            for (auto& [name, borders] : ClassBorders(reinterpret_cast<const char*>(css)))
                classes[name] = borders;
        }
        xmlFree(css);
    }
    return TableReader(std::move(classes), reason).Read(table);
}

}  // namespace plat::sheet
