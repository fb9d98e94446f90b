// svn info of a path or URL and the reading of its labelled lines
// (InfoCommand).
#include "Command.h"

namespace lumvcssvn {

namespace {

struct Label {
    const char16_t* text;
    CString InfoFields::*field;
};

const Label kLabels[] = {
    {u"Path: ", &InfoFields::path},
    {u"Name: ", &InfoFields::name},
    {u"URL: ", &InfoFields::url},
    {u"Repository Root: ", &InfoFields::repositoryRoot},
    {u"Repository UUID: ", &InfoFields::repositoryUuid},
    {u"Revision: ", &InfoFields::revision},
    {u"Node Kind: ", &InfoFields::nodeKind},
    {u"Schedule: ", &InfoFields::schedule},
    {u"Last Changed Author: ", &InfoFields::lastChangedAuthor},
    {u"Last Changed Rev: ", &InfoFields::lastChangedRevision},
    {u"Last Changed Date: ", &InfoFields::lastChangedDate},
    {u"Text Last Updated: ", &InfoFields::textLastUpdated},
    {u"Lock Owner: ", &InfoFields::lockOwner},
    {u"Lock Created: ", &InfoFields::lockCreated},
};

}  // namespace

int InfoCommand::Run(bool login)
{
    withLogin = login;
    fields = InfoFields();
    if (!Execute())
        return 0;
    ReadFields(GetLines(), fields);
    return 1;
}

// A label counts only at the start of a line: the client also writes
// "Working Copy Root Path: " and "Relative URL: ", which hold the labels
// of other fields.
void InfoCommand::ReadFields(const std::vector<CString>& lines, InfoFields& fields)
{
    for (const CString& line : lines) {
        for (const Label& label : kLabels) {
            const CString text = label.text;
            if (line.Left(text.GetLength()) == text) {
                fields.*label.field = line.Mid(text.GetLength());
                break;
            }
        }
    }
}

bool InfoCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"info");
    if (withLogin) {
        line.Add(u"--no-auth-cache").Add(u"--non-interactive");
        AddLogin(line);
    }
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
