// The message table: the runtime's ordered string hash array keyed by id.
//
// The framework writes its texts on the script thread while load workers
// may already read them to build failure texts, so readers share a lock
// and the writer takes it alone; a row is never moved under a reader.
#include "lumengine/comm/Cy_Error.h"

#include "lumengine/platform/Cy_StringHashArrayT.h"

#include <cstdarg>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace lumrt {
namespace {

class MessageTable {
public:
    void Set(const Cy_XString& id, const Cy_XString& text)
    {
        std::unique_lock<std::shared_mutex> held(m_lock);
        if (Cy_XString* found = m_rows.Lookup(id))
            *found = text;
        else
            (void)m_rows.Add(id, text);
    }

    Cy_XString Get(const Cy_XString& id) const
    {
        std::shared_lock<std::shared_mutex> held(m_lock);
        const Cy_XString* found = m_rows.Lookup(id);
        return found ? *found : Cy_XString();
    }

    void Clear()
    {
        std::unique_lock<std::shared_mutex> held(m_lock);
        m_rows.Clear();
    }

private:
    mutable std::shared_mutex m_lock;
    // Lookups only read the chains, so readers may share it under the lock.
    mutable Cy_StringHashArrayT<Cy_XString> m_rows;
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
