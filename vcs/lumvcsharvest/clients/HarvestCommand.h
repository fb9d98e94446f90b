// HarvestCommand: one run of a Harvest client, built from the client's
// command-line format and the values that fill its "%s" marks.
//
// Two forms come out of one build. Text() is the command line as the
// user knows it, the format with each value in its place and the
// password shown as "********"; it is the only text that is shown. The
// argument vector is what the client really gets: each value is one
// argument, whatever it holds, and the login "-usr <user> -pw <password>"
// becomes "-eh <file>", a file of the user's own that holds both, so the
// password never stands on a command line other users can read.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lumvcsharvest {

struct HarvestField {
    enum class Kind { Value, User, Password, Items, Words };
    Kind kind = Kind::Value;
    std::string value;               // Value, User, Password; Words: its text
    std::vector<std::string> words;  // Items: the names; Words: the arguments
};

HarvestField Value(std::string value);
HarvestField UserField(std::string user);
HarvestField PasswordField(std::string password);
// An item list: each name in double quotes followed by one blank.
HarvestField Items(std::vector<std::string> names);
// Text that stands for some arguments of its own (" -pn \"name\"").
HarvestField Words(std::string text, std::vector<std::string> arguments);

class HarvestCommand {
public:
    HarvestCommand() = default;
    // The format's first word names the client. A "%s" inside double
    // quotes takes the value with its double quotes escaped; a bare one
    // takes it as it is, between double quotes when it holds a blank or a
    // double quote. Values never act as format text.
    HarvestCommand(std::string_view format, const std::vector<HarvestField>& fields);

    const std::string& Program() const { return m_program; }
    const std::string& Text() const { return m_text; }
    bool NeedsLogin() const { return m_login; }
    // The user and password the line names, for its login file.
    const std::string& LoginUser() const { return m_user; }
    const std::string& LoginPassword() const { return m_password; }
    // The arguments after the program; "-eh" names loginFile.
    std::vector<std::string> Arguments(const std::string& loginFile) const;

private:
    std::string m_program;
    std::string m_text;
    std::vector<std::string> m_arguments;  // the login as a marker
    bool m_login = false;
    std::string m_user;
    std::string m_password;
};

}  // namespace lumvcsharvest
