// Status lines and the bulk status index (CvsStatus.h).
#include "core/CvsStatus.h"

namespace lumcvs {

namespace {

const char16_t* const kStatusTexts[] = {
    u"Up-to-date",   u"Locally Modified", u"Locally Added", u"Locally Removed",          u"Needs Checkout",
    u"Needs Patch",  u"Needs Merge",      u"File had conflicts on merge", u"Unknown",
};
// What cvs says of a file that still holds its conflict marks, beside
// "File had conflicts on merge" for one whose marks were taken out.
constexpr const char16_t* kUnresolved = u"Unresolved Conflict";

// From a position to the end of its line (a carriage return dropped).
CString ToLineEnd(const CString& text, int from)
{
    int end = text.Find(u'\n', from);
    if (end < 0)
        end = text.GetLength();
    CString line = text.Mid(from, end - from);
    line.TrimRight(u'\r');
    return line;
}

std::u16string Key(const CString& text)
{
    return std::u16string(text.GetString(), size_t(text.GetLength()));
}

}  // namespace

int ClassifyStatusLine(const CString& line, const CString& name)
{
    for (int i = 0; i < int(std::size(kStatusTexts)); ++i) {
        if (line.Find(kStatusTexts[i]) > 0)
            return i + 1;
        if (i + 1 == kStatusConflict && line.Find(kUnresolved) > 0)
            return kStatusConflict;
    }
    return line == name ? kStatusUnknown : kStatusNone;
}

bool ScanStatusLine(const CString& cache, const CString& name, CString& line)
{
    if (name.IsEmpty())
        return false;
    int at = cache.Find(name.GetString());
    if (at < 0)
        return false;
    const CString before = at >= 6 ? cache.Mid(at - 6, 5) : CString();
    if (before.CompareNoCase(u"File:") != 0 && before.CompareNoCase(u" file") != 0) {
        at = cache.Find(name.GetString(), at + name.GetLength() + 1);
        if (at < 0)
            return false;
    }
    line = ToLineEnd(cache, at);
    return true;
}

int StatusIconIndex(int word)
{
    if ((word & 0xFFFF) == 1)
        return 5;
    static const int kIcons[] = {-1, 4, 1, 0, 3, 7, 7, 8, 2, 6};
    const int number = StatusNumber(word);
    return number >= 1 && number <= 9 ? kIcons[number] : -1;
}

void CvsStatusIndex::Fill(const CString& cache)
{
    m_entries.clear();
    std::vector<Entry>* last = nullptr;
    for (int start = 0; start < cache.GetLength();) {
        int end = cache.Find(u'\n', start);
        if (end < 0)
            end = cache.GetLength();
        const CString row = cache.Mid(start, end - start);
        if (row.Left(6) == CString(u"File: ")) {
            // "File: <name>  \tStatus: ..." or "File: no file <name>  \tStatus: ...".
            int nameAt = 6;
            if (row.Mid(6, 8) == CString(u"no file "))
                nameAt += 8;
            const int statusAt = row.Find(u"\tStatus:");
            if (statusAt > nameAt) {
                CString name = row.Mid(nameAt, statusAt - nameAt);
                name.TrimRight(u' ');
                CString line = row.Mid(nameAt);
                line.TrimRight(u'\r');
                last = &m_entries[Key(name)];
                last->push_back({line, std::string()});
            }
        } else if (last && !last->empty() && row.Find(u"Repository revision:") >= 0) {
            // "   Repository revision:\t1.2\t/root/mod/sub/a.js,v"
            const int slash = row.Find(u'/');
            std::string origin = slash >= 0 ? row.Mid(slash).ToUtf8() : std::string();
            while (!origin.empty() && (origin.back() == '\r' || origin.back() == ' '))
                origin.pop_back();
            if (origin.ends_with(",v"))
                origin.resize(origin.size() - 2);
            const size_t attic = origin.rfind("/Attic/");
            if (attic != std::string::npos)
                origin.erase(attic, 6);
            last->back().origin = origin;
            last = nullptr;
        }
        start = end + 1;
    }
}

bool CvsStatusIndex::Find(const CString& cache, const CString& name, const CString& relativePath,
                          CString& line) const
{
    const auto found = m_entries.find(Key(name));
    if (found == m_entries.end())
        return ScanStatusLine(cache, name, line);
    const std::vector<Entry>& entries = found->second;
    if (entries.size() > 1) {
        const std::string tail = "/" + relativePath.ToUtf8();
        for (const Entry& entry : entries)
            if (!entry.origin.empty() && entry.origin.ends_with(tail)) {
                line = entry.line;
                return true;
            }
    }
    line = entries.front().line;
    return true;
}

}  // namespace lumcvs
