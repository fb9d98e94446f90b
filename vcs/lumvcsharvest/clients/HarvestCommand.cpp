// Harvest command lines (HarvestCommand.h).
#include "clients/HarvestCommand.h"

#include <utility>

namespace lumvcsharvest {

namespace {

// The same eight characters for any password, so the shown text doesn't give away its length.
constexpr const char* kMask = "********";
// Stands in the argument list for the login file until a run names it.
constexpr const char* kLoginMark = "\x01login";

// For the shown text alone: a"b becomes a\"b. The argument vector gets values unescaped, because
// there no quotes mark where an argument ends.
std::string Escaped(const std::string& value)
{
    std::string out;
    for (char c : value) {
        if (c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Tells a login value that came from a field from ordinary text, so the login is recognised by its
// origin and not by what it says.
enum class Role { Plain, User, Password };

struct Argument {
    std::string text;
    Role role = Role::Plain;
};

}  // namespace

HarvestField Value(std::string value)
{
    return {HarvestField::Kind::Value, std::move(value), {}};
}

HarvestField UserField(std::string user)
{
    return {HarvestField::Kind::User, std::move(user), {}};
}

HarvestField PasswordField(std::string password)
{
    return {HarvestField::Kind::Password, std::move(password), {}};
}

HarvestField Items(std::vector<std::string> names)
{
    return {HarvestField::Kind::Items, {}, std::move(names)};
}

// Nothing derives one form from the other: the caller must keep the shown text and the arguments
// in step.
HarvestField Words(std::string text, std::vector<std::string> arguments)
{
    return {HarvestField::Kind::Words, std::move(text), std::move(arguments)};
}

// One pass over the format writes the shown text and cuts the arguments; a second takes the login
// out. 'hco "%s" -usr %s -pw %s' with a.c, ann and a password shows 'hco "a.c" -usr ann -pw
// ********', while the program is hco and the arguments are a.c, "-eh" and the login mark.
HarvestCommand::HarvestCommand(std::string_view format, const std::vector<HarvestField>& fields)
{
    std::vector<Argument> arguments;
    Argument current;
    bool open = false;  // a token has begun
    bool quoted = false;
    size_t next = 0;
    // Closes the current token. Since it stores a token only when one has begun, several blanks in
    // a row make no empty arguments, whereas a quoted empty value does make one.
    auto finish = [&] {
        if (open)
            arguments.push_back(std::move(current));
        current = Argument();
        open = false;
    };
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // With no field left, "%s" is copied as ordinary text instead of reading past the list.
        if (c == '%' && i + 1 < format.size() && format[i + 1] == 's' && next < fields.size()) {
            ++i;
            const HarvestField& field = fields[next++];
            const std::string shown = field.kind == HarvestField::Kind::Password ? kMask : field.value;
            switch (field.kind) {
            case HarvestField::Kind::Items:
                // Item names are arguments of their own, so a token in progress is closed before
                // them.
                finish();
                for (const std::string& name : field.words) {
                    m_text += "\"" + Escaped(name) + "\" ";
                    arguments.push_back({name, Role::Plain});
                }
                continue;
            case HarvestField::Kind::Words:
                finish();
                m_text += field.value;
                for (const std::string& word : field.words)
                    arguments.push_back({word, Role::Plain});
                continue;
            default:
                break;
            }
            if (quoted)
                m_text += Escaped(shown);
            else if (shown.find_first_of(" \"") != std::string::npos)
                m_text += "\"" + Escaped(shown) + "\"";
            else
                m_text += shown;
            // The real value, password included, goes to the argument and never to m_text. It
            // joins a token already begun, so text directly before the mark stays in the same
            // argument.
            current.text += field.value;
            if (field.kind == HarvestField::Kind::User) {
                current.role = Role::User;
                m_user = field.value;
            } else if (field.kind == HarvestField::Kind::Password) {
                current.role = Role::Password;
                m_password = field.value;
            }
            // An empty login still stands for its place, so that "-usr"
            // and "-pw" find it.
            open = open || quoted || !field.value.empty() || field.kind != HarvestField::Kind::Value;
            continue;
        }
        m_text += c;
        // A double quote of the format appears in the shown text but not in the argument; it just
        // switches whether blanks separate.
        if (c == '"') {
            quoted = !quoted;
            open = true;
        } else if (IsBlank(c) && !quoted) {
            finish();
        } else {
            current.text += c;
            open = true;
        }
    }
    // The last token has no blank after it to close it.
    finish();
    if (arguments.empty())
        return;
    m_program = arguments.front().text;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const Argument& a = arguments[i];
        const bool valued = i + 1 < arguments.size();
        // The pair "-usr" and its value becomes "-eh" and the mark, and the "-pw" pair is dropped,
        // because the login file holds both. The values stay in m_user and m_password for writing
        // that file.
        if (a.role == Role::Plain && a.text == "-usr" && valued && arguments[i + 1].role == Role::User) {
            m_arguments.push_back("-eh");
            m_arguments.push_back(kLoginMark);
            m_login = true;
            ++i;
        } else if (a.role == Role::Plain && a.text == "-pw" && valued && arguments[i + 1].role == Role::Password) {
            ++i;
        } else {
            m_arguments.push_back(a.text);
        }
    }
}

// Works on a copy, so the stored mark survives and a repeated run can name another login file.
std::vector<std::string> HarvestCommand::Arguments(const std::string& loginFile) const
{
    std::vector<std::string> out = m_arguments;
    for (std::string& argument : out)
        if (argument == kLoginMark)
            argument = loginFile;
    return out;
}

}  // namespace lumvcsharvest
