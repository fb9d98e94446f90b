// The message table: an insertion-ordered table keyed by id with the
// runtime's string hash (djb2 over UTF-16 units), starting at 5 buckets.
//
// The framework writes its texts on the script thread while load workers
// may already read them to build failure texts, so readers share a lock
// and the writer takes it alone; a row is never moved under a reader.
#include "lumengine/comm/Cy_Error.h"

#include <cstdarg>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace lumrt {
namespace {

uint32_t HashText(const Cy_XString& text)
{
    uint32_t hash = 5381;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        hash = hash * 33 + uint32_t(text.GetString()[i]);
    return hash;
}

class MessageTable {
public:
    void Set(const Cy_XString& id, const Cy_XString& text)
    {
        std::unique_lock<std::shared_mutex> held(m_lock);
        const uint32_t hash = HashText(id);
        if (const int row = FindLocked(id, hash); row >= 0) {
            m_rows[size_t(row)].text = text;
            return;
        }
        m_rows.push_back({id, text, hash});
        if (m_rows.size() > m_buckets.size() * 2)
            Rehash(m_buckets.size() * 2 + 1);
        else
            m_buckets[hash % m_buckets.size()].push_back(int(m_rows.size() - 1));
    }

    Cy_XString Get(const Cy_XString& id) const
    {
        std::shared_lock<std::shared_mutex> held(m_lock);
        const int row = FindLocked(id, HashText(id));
        return row >= 0 ? m_rows[size_t(row)].text : Cy_XString();
    }

    void Clear()
    {
        std::unique_lock<std::shared_mutex> held(m_lock);
        m_rows.clear();
        m_buckets.assign(5, {});
    }

private:
    struct Row {
        Cy_XString id;
        Cy_XString text;
        uint32_t hash;
    };

    int FindLocked(const Cy_XString& id, uint32_t hash) const
    {
        for (int row : m_buckets[hash % m_buckets.size()])
            if (m_rows[size_t(row)].hash == hash && m_rows[size_t(row)].id == id)
                return row;
        return -1;
    }

    void Rehash(size_t buckets)
    {
        m_buckets.assign(buckets, {});
        for (size_t row = 0; row < m_rows.size(); ++row)
            m_buckets[m_rows[row].hash % buckets].push_back(int(row));
    }

    mutable std::shared_mutex m_lock;
    std::vector<Row> m_rows;
    std::vector<std::vector<int>> m_buckets = std::vector<std::vector<int>>(5);
};

MessageTable& Messages()
{
    static MessageTable* table = new MessageTable;  // lives as long as the process
    return *table;
}

// Fills "%n" placeholders (n below limit) in one pass over the template,
// the smallest matching n winning as when each position were replaced in
// turn; text an argument brings in is never read as a placeholder, so a
// URL holding "%1" cannot pull another argument into the message.
std::u16string Fill(const std::u16string& text, const std::vector<std::u16string>& arguments)
{
    std::u16string out;
    size_t at = 0;
    while (at < text.size()) {
        bool filled = false;
        if (text[at] == u'%') {
            for (size_t n = 0; n < arguments.size() && !filled; ++n) {
                const std::string digits = std::to_string(n);
                if (text.compare(at + 1, digits.size(), std::u16string(digits.begin(), digits.end())) == 0) {
                    out += arguments[n];
                    at += 1 + digits.size();
                    filled = true;
                }
            }
        }
        if (!filled)
            out += text[at++];
    }
    return out;
}

}  // namespace

int Cy_Error::SetMsg(const Cy_XString& id, const Cy_XString& text)
{
    Messages().Set(id, text);
    return 0;
}

Cy_XString Cy_Error::GetMsg(const Cy_XString& id, int count, ...)
{
    const Cy_XString found = Messages().Get(id);
    std::u16string text(found.GetString(), size_t(found.GetLength()));
    int signs = 0;
    for (char16_t c : text)
        signs += c == u'%';
    std::vector<std::u16string> arguments;
    va_list args;
    va_start(args, count);
    for (int n = 0; n < count; ++n) {
        const char16_t* argument = va_arg(args, const char16_t*);
        if (n < signs)
            arguments.emplace_back(argument ? argument : u"");
    }
    va_end(args);
    text = Fill(text, arguments);
    if (text.empty()) {
        Cy_XString missing;
        (void)missing.Format(u"[%s] ErrorMsg is not found", id.GetString());
        return missing;
    }
    return Cy_XString(text.data(), int32_t(text.size()));
}

int Cy_Error::GetLogLevel(const Cy_XString& name)
{
    static const struct {
        const char16_t* name;
        int level;
    } kLevels[] = {{u"fatal", 0}, {u"error", 1}, {u"warn", 2}, {u"info", 3}, {u"debug", 4}};
    for (const auto& row : kLevels)
        if (name == row.name)
            return row.level;
    return 4;
}

void Cy_Error::ClearMessages()
{
    Messages().Clear();
}

}  // namespace lumrt
