// Reading and rewriting INI files, line by line, in the file's encoding.
#include "ini/IniFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace lumvss::IniFile {

namespace {

// Load picks the value from the first bytes and Save writes by it, so a rewrite keeps the file's
// encoding. The Mark forms put the byte order mark back, which Load leaves out of the text.
enum class Encoding { Utf8, Utf8Mark, Utf16, Utf16Mark };

// Lines are held without their line ends, and Save ends each one with CR LF. The default encoding
// applies to a file that could not be opened.
struct Document {
    Encoding encoding = Encoding::Utf8;
    std::vector<std::u16string> lines;
};

// Turns a path into UTF-8 for the file calls, so U+00FC becomes C3 BC. It reads up to the zero
// unit, so callers must rule out null first.
std::string Narrow(const char16_t* file)
{
    std::string out;
    for (const char16_t* unit = file; *unit; ++unit) {
        const uint32_t c = *unit;
        if (c < 0x80)
            out += char(c);
        else if (c < 0x800)
            out += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
        else
            out += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    }
    return out;
}

// UTF-8 to UTF-16; a byte that starts no valid sequence becomes the lone
// unit DC80 + byte, which Encode8 turns back into that byte.
std::u16string Decode8(const std::string& bytes, size_t start)
{
    std::u16string out;
    size_t i = start;
    while (i < bytes.size()) {
        const unsigned char lead = bytes[i];
        // The number of continuation bytes the lead calls for, or -1 when it can start no
        // sequence, as with 80 to BF and F8 upwards.
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        uint32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        bool valid = extra >= 0;
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + k >= bytes.size() || (static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        }
        // The least code for each length. C0 80 would decode to 0, below 0x80, so it is refused;
        // accepting it would write different bytes back on the next save.
        static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (valid && (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)))
            valid = false;
        // Only the lead byte is consumed, so the bytes after it are tried afresh. A lone FC
        // becomes DCFC. ASCII is always valid, so the unit never falls below DC80.
        if (!valid) {
            out += char16_t(0xDC00 + lead);
            ++i;
            continue;
        }
        // Codes above FFFF need a surrogate pair: 1F600 less 10000 is F600, giving D83D and DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out += char16_t(0xD800 + (code >> 10));
            out += char16_t(0xDC00 + (code & 0x3FF));
        } else {
            out += char16_t(code);
        }
        i += size_t(extra) + 1;
    }
    return out;
}

std::string Encode8(const std::u16string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        // This must come before the surrogate tests, which would turn the kept byte into U+FFFD.
        // The low half of a proper pair does not get here, because the branch below steps over it.
        if (c >= 0xDC80 && c <= 0xDCFF) {
            out += char(c - 0xDC00);
            continue;
        }
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        if (c < 0x80)
            out += char(c);
        else if (c < 0x800)
            out += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
        else if (c < 0x10000)
            out += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
        else
            out += {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)),
                    char(0x80 | (c & 0x3F))};
    }
    return out;
}

// Returns nothing when the file cannot be opened, while an empty file gives a document without
// lines. GetString then falls back to its default, and WriteString starts from an empty document.
std::optional<Document> Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream read;
    read << in.rdbuf();
    const std::string bytes = read.str();
    Document doc;
    std::u16string text;
    const auto byte = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // UTF-16 is known by FF FE, or without a mark by a nonzero byte followed by zero, as in 5B 00
    // for "[". Anything else is read as 8-bit text.
    if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) != 0 && byte(1) == 0))) {
        doc.encoding = byte(0) == 0xFF && byte(1) == 0xFE ? Encoding::Utf16Mark : Encoding::Utf16;
        for (size_t i = doc.encoding == Encoding::Utf16Mark ? 2 : 0; i + 1 < bytes.size(); i += 2)
            text += char16_t(byte(i) | (byte(i + 1) << 8));
    } else {
        const bool mark = bytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF;
        doc.encoding = mark ? Encoding::Utf8Mark : Encoding::Utf8;
        text = Decode8(bytes, mark ? 3 : 0);
    }
    size_t start = 0;
    // A final line end adds no empty line, since start then equals the size, but blank lines in
    // between are kept, so a rewrite preserves them.
    while (start < text.size()) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos)
            end = text.size();
        std::u16string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == u'\r')
            line.pop_back();
        doc.lines.push_back(std::move(line));
        start = end + 1;
    }
    return doc;
}

// Writes a complete new file beside the old one and renames it into place, so a failed write
// leaves the old file as it was. Bare LF line ends come out as CR LF.
bool Save(const std::string& path, const Document& doc)
{
    std::u16string text;
    for (const std::u16string& line : doc.lines)
        text += line + u"\r\n";
    std::string bytes;
    if (doc.encoding == Encoding::Utf16 || doc.encoding == Encoding::Utf16Mark) {
        if (doc.encoding == Encoding::Utf16Mark)
            bytes = "\xFF\xFE";
        for (char16_t unit : text)
            bytes += {char(unit & 0xFF), char(unit >> 8)};
    } else {
        if (doc.encoding == Encoding::Utf8Mark)
            bytes = "\xEF\xBB\xBF";
        bytes += Encode8(text);
    }
    const std::string temporary = path + ".new" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        // Closing flushes the buffer, so the stream must be closed before its state is tested, or
        // a late write error would go unseen.
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

std::u16string Trim(const std::u16string& text)
{
    size_t first = 0, last = text.size();
    while (first < last && (text[first] == u' ' || text[first] == u'\t'))
        ++first;
    while (last > first && (text[last - 1] == u' ' || text[last - 1] == u'\t'))
        --last;
    return text.substr(first, last - first);
}

// Only ASCII letters are folded, so "Key" matches "KEY", but names differing in the case of an
// accented letter stay distinct.
bool SameName(const std::u16string& a, const std::u16string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i], y = b[i];
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = char16_t(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

// The section name of a "[name]" line.
std::optional<std::u16string> SectionOf(const std::u16string& line)
{
    const std::u16string trimmed = Trim(line);
    if (trimmed.size() < 2 || trimmed.front() != u'[')
        return std::nullopt;
    // The first closing bracket ends the name and the rest of the line is ignored: "[ a ] x" gives
    // "a". "[]" is a section with an empty name.
    const size_t close = trimmed.find(u']');
    if (close == std::u16string::npos)
        return std::nullopt;
    return Trim(trimmed.substr(1, close - 1));
}

// The key of a "key=value" line, and the value (trimmed, one pair of
// surrounding quotes dropped).
bool KeyOf(const std::u16string& line, std::u16string& key, std::u16string* value)
{
    // The first equals sign splits the line, so a value may hold more of them: "a=b=c" gives "a"
    // and "b=c". Comment lines get no special treatment, so ";a=1" has the key ";a".
    const size_t equals = line.find(u'=');
    if (equals == std::u16string::npos)
        return false;
    key = Trim(line.substr(0, equals));
    if (value) {
        *value = Trim(line.substr(equals + 1));
        // Quotes go after trimming, so blanks inside them survive. The size test keeps a single
        // quote character from counting as its own pair.
        if (value->size() >= 2 && (value->front() == u'"' || value->front() == u'\'') &&
            value->back() == value->front())
            *value = value->substr(1, value->size() - 2);
    }
    return true;
}

// The lines [begin, end) of the section, header excluded; begin is npos
// when the section is missing.
void FindSection(const Document& doc, const std::u16string& section, size_t& begin, size_t& end)
{
    begin = end = std::u16string::npos;
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        const auto name = SectionOf(doc.lines[i]);
        if (!name)
            continue;
        // Any header after the match ends the section, even one of the same name, so only the
        // first of several equal sections is used. For the lines "[a]", "x=1", "[b]", section "a"
        // gives begin 1 and end 2.
        if (begin != std::u16string::npos) {
            end = i;
            return;
        }
        if (SameName(*name, section))
            begin = i + 1;
    }
    if (begin != std::u16string::npos)
        end = doc.lines.size();
}

// Cuts the text to fit and returns its length without the zero: "abcdef" into 4 units gives "abc"
// and 3. The size must be at least 1, or size - 1 would wrap; GetString sees to that.
uint32_t CopyOut(const std::u16string& text, char16_t* buffer, uint32_t size)
{
    const uint32_t count = uint32_t(std::min<size_t>(text.size(), size - 1));
    std::copy(text.begin(), text.begin() + count, buffer);
    buffer[count] = 0;
    return count;
}

// Names each ending in a zero, the list in a second one.
uint32_t CopyList(const std::vector<std::u16string>& names, char16_t* buffer, uint32_t size)
{
    std::u16string list;
    for (const std::u16string& name : names)
        list += name + u'\0';
    // With one unit there is room only for a zero, and size - 2 further down would wrap.
    if (size < 2) {
        buffer[0] = 0;
        return 0;
    }
    // Names "a" and "b" make 4 units, so a buffer of 5 takes them whole and the result is 4. A
    // buffer of 4 gets "a", its zero and two more zeros, and the result is 2.
    if (list.size() + 1 <= size) {
        std::copy(list.begin(), list.end(), buffer);
        buffer[list.size()] = 0;
        return uint32_t(list.size());
    }
    std::copy(list.begin(), list.begin() + (size - 2), buffer);
    buffer[size - 2] = 0;
    buffer[size - 1] = 0;
    return size - 2;
}

}  // namespace

// Reads the file anew on each call. A null section lists the sections, whatever the key; a null
// key lists that section's keys; otherwise one value is copied. A null buffer or zero size returns
// 0 with nothing written.
uint32_t GetString(const char16_t* section, const char16_t* key, const char16_t* defaultValue, char16_t* buffer,
                   uint32_t size, const char16_t* file)
{
    if (!buffer || size == 0)
        return 0;
    const std::optional<Document> doc = file ? Load(Narrow(file)) : std::nullopt;
    if (!section) {
        std::vector<std::u16string> names;
        if (doc)
            for (const std::u16string& line : doc->lines)
                if (const auto name = SectionOf(line))
                    names.push_back(*name);
        return CopyList(names, buffer, size);
    }
    size_t begin = std::u16string::npos, end = begin;
    if (doc)
        FindSection(*doc, Trim(section), begin, end);
    if (!key) {
        std::vector<std::u16string> names;
        for (size_t i = begin; begin != std::u16string::npos && i < end; ++i) {
            std::u16string name;
            if (KeyOf(doc->lines[i], name, nullptr))
                names.push_back(name);
        }
        return CopyList(names, buffer, size);
    }
    const std::u16string keyName = Trim(key);
    // A found section implies a loaded document, so the begin test also guards the dereference.
    // The first matching key wins, and one with an empty value returns that, not the default.
    for (size_t i = begin; begin != std::u16string::npos && i < end; ++i) {
        std::u16string name, value;
        if (KeyOf(doc->lines[i], name, &value) && SameName(name, keyName))
            return CopyOut(value, buffer, size);
    }
    std::u16string fallback = defaultValue ? defaultValue : u"";
    while (!fallback.empty() && fallback.back() == u' ')
        fallback.pop_back();
    return CopyOut(fallback, buffer, size);
}

// Loads the whole file, changes its lines and saves it. A null key removes the section, a null
// value the key. Returns 1 on success, including when there was nothing to remove, and 0 on
// failure.
int WriteString(const char16_t* section, const char16_t* key, const char16_t* value, const char16_t* file)
{
    if (!section || !file)
        return 0;
    // The names as a reader finds them again: the file's names are read
    // without their surrounding blanks.
    const std::u16string sectionName = Trim(section);
    const std::u16string keyName = key ? Trim(key) : std::u16string();
    const std::string path = Narrow(file);
    Document doc = Load(path).value_or(Document());
    size_t begin = std::u16string::npos, end = begin;
    FindSection(doc, sectionName, begin, end);
    if (!key) {
        if (begin == std::u16string::npos)
            return 1;
        // begin is the line after the header, so begin - 1 takes the header out along with its
        // lines.
        doc.lines.erase(doc.lines.begin() + (begin - 1), doc.lines.begin() + end);
        return Save(path, doc) ? 1 : 0;
    }
    if (begin == std::u16string::npos) {
        if (!value)
            return 1;
        // The new section goes at the end with an empty range, so the search below finds nothing
        // and the key is inserted right after the header.
        doc.lines.push_back(u"[" + sectionName + u"]");
        begin = end = doc.lines.size();
    }
    for (size_t i = begin; i < end; ++i) {
        std::u16string name;
        if (!KeyOf(doc.lines[i], name, nullptr) || !SameName(name, keyName))
            continue;
        // The line keeps its place but takes the caller's spelling of the key. Returning after
        // this first match also means the indexes are not used once a line has been erased.
        if (value)
            doc.lines[i] = keyName + u"=" + value;
        else
            doc.lines.erase(doc.lines.begin() + i);
        return Save(path, doc) ? 1 : 0;
    }
    if (!value)
        return 1;
    // After the section's last key, before any blank lines that part it
    // from the next section.
    size_t at = end;
    // For "[a]", "x=1", a blank line and "[b]", begin is 1 and end is 3, so the key goes in at 2.
    // Stopping at begin keeps it below the header when the section has only blank lines.
    while (at > begin && Trim(doc.lines[at - 1]).empty())
        --at;
    doc.lines.insert(doc.lines.begin() + at, keyName + u"=" + value);
    return Save(path, doc) ? 1 : 0;
}

}  // namespace lumvss::IniFile
