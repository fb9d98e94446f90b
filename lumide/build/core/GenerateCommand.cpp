// The generator's command lines, as a vector and as the log's text.
#include "lumide/build/core/GenerateCommand.h"

namespace lumide::build {

namespace {

// Builds the generator's command lines, collecting each option twice in step: as entries of the
// argument vector and as quoted text for the log. Both public builders start with the program, add
// the shared head (-P, -R, -A), place the shared tail (-Q, -O) at their own point and finish by
// moving the result out of the LineBuilder. The order of the calls is the order of the options on
// the line, so moving a call changes the command.
class LineBuilder {
public:
    explicit LineBuilder(const std::string& program)
    {
        m_line.program = program;
        m_line.text = "\"" + program + "\"";
    }
    void Value(const char* option, const std::string& value)
    {
        // The option and its value are two separate entries. The quotes exist only in the text: -O
        // with "/my out" gives the entries -O and /my out.
        m_line.args.push_back(option);
        m_line.args.push_back(value);
        m_line.text += std::string(" ") + option + " \"" + value + "\"";
    }
    void Flag(const char* option)
    {
        m_line.args.push_back(option);
        m_line.text += std::string(" ") + option;
    }
    // Moves the line out, so the builder is spent afterwards and this has to be the last call on
    // it.
    CommandLine Take() { return std::move(m_line); }

private:
    CommandLine m_line;
};

void AddCommonHead(LineBuilder& line, const GenerateValues& values)
{
    line.Value("-P", values.projectName);
    line.Value("-R", values.projectFolder);
    line.Value("-A", values.application);
}

void AddCommonTail(LineBuilder& line, const GenerateValues& values)
{
    line.Value("-Q", std::to_string(values.reportNumber));
    line.Value("-O", values.outputFolder);
}

}  // namespace

std::string WithoutTrailingSeparator(const std::string& folder)
{
    // The size test comes first, so back() is never called on an empty string. Only one separator
    // goes: "/out//" becomes "/out/".
    if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        return folder.substr(0, folder.size() - 1);
    return folder;
}

CommandLine MakeGenerateCommand(const GenerateValues& values, const std::string& service, const std::string& files,
                                const std::string& themes, bool explicitApplication)
{
    LineBuilder line(values.program);
    AddCommonHead(line, values);
    // At most one selector is written: a service wins over themes, and themes win over files. The
    // parameters come in another order (service, files, themes) and are all strings, so swapped
    // arguments would still compile.
    if (!service.empty())
        line.Value("-S", service);
    else if (!themes.empty())
        line.Value("-T", themes);
    else if (!files.empty())
        line.Value("-F", files);
    AddCommonTail(line, values);
    if (service.empty() && themes.empty() && files.empty() && explicitApplication) {
        line.Flag("-AO");
        line.Flag("-AT");
    }
    if (!values.baseLibrary.empty())
        line.Value("-B", values.baseLibrary);
    return line.Take();
}

CommandLine MakeGenerateExCommand(const GenerateValues& values, const GenerateExRequest& request)
{
    LineBuilder line(values.program);
    AddCommonHead(line, values);
    AddCommonTail(line, values);
    // The pairs hold pointers to the strings of values and request, so nothing is copied. The
    // array order is the order on the line, and an empty list leaves its option out altogether.
    const std::pair<const char*, const std::string*> lists[] = {{"-B", &values.baseLibrary},
                                                                {"-DA", &request.applications},
                                                                {"-DT", &request.themes},
                                                                {"-DF", &request.files},
                                                                {"-OS", &request.osList}};
    for (const auto& [option, value] : lists)
        if (!value->empty())
            line.Value(option, *value);
    const std::pair<const char*, bool> flags[] = {{"-deploy", request.deploy}, {"-M", request.merge},
                                                  {"-UF", request.uf},         {"-BO", request.bo},
                                                  {"-BX", request.bx}};
    for (const auto& [option, set] : flags)
        if (set)
            line.Flag(option);
    if (request.archive)
        line.Value("-archive", request.projectFile);
    if (request.applicationOnly)
        line.Flag("-AO");
    if (request.at)
        line.Flag("-AT");
    return line.Take();
}

}  // namespace lumide::build
