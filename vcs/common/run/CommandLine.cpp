// Command lines (CommandLine.h).
#include "vcs/common/run/CommandLine.h"

namespace lumvcs {

namespace {

constexpr const char16_t* kMask = u"********";

CString EscapeQuotes(const CString& value)
{
    CString out = value;
    out.Replace(u"\"", u"\\\"");
    return out;
}

}  // namespace

CommandLine& CommandLine::Add(const CString& word)
{
    m_pieces.push_back({Kind::Word, word, false});
    return *this;
}

CommandLine& CommandLine::AddQuoted(const CString& value, bool secret)
{
    m_pieces.push_back({Kind::Quoted, value, secret});
    return *this;
}

CommandLine& CommandLine::AddValue(const CString& value, bool secret)
{
    if (!value.IsEmpty())
        m_pieces.push_back({Kind::Value, value, secret});
    return *this;
}

CommandLine& CommandLine::AddText(const CString& text)
{
    m_pieces.push_back({Kind::Text, text, false});
    return *this;
}

std::vector<std::string> CommandLine::Arguments() const
{
    std::vector<std::string> out;
    for (const Piece& piece : m_pieces)
        if (piece.kind != Kind::Text)
            out.push_back(piece.text.ToUtf8());
    return out;
}

CString CommandLine::Render(bool masked) const
{
    CString out = u"\"" + m_program + u"\"";
    for (const Piece& piece : m_pieces) {
        const CString value = masked && piece.secret ? CString(kMask) : piece.text;
        switch (piece.kind) {
        case Kind::Word:
            out += u" " + value;
            break;
        case Kind::Quoted:
            out += u" \"" + EscapeQuotes(value) + u"\"";
            break;
        case Kind::Value:
            if (value.Find(u' ') >= 0 || value.Find(u'"') >= 0)
                out += u" \"" + EscapeQuotes(value) + u"\"";
            else
                out += u" " + value;
            break;
        case Kind::Text:
            out += value;
            break;
        }
    }
    return out;
}

}  // namespace lumvcs
