// What becomes of a service's folder when its URL changed: left where it
// is, moved into the new folder, or copied there. Forms and scripts reach
// a service's files through its prefix id, so nothing in them changes.
//
// A folder from the project is outside input: links are moved or copied
// as links and never followed, an old folder is removed only once empty,
// and a new folder equal to or inside the old one is refused before any
// file is touched (a copy into it would copy its own output for ever).
#pragma once

#include <string>

class TypedefHost;

class CQDServiceFolderOp {
public:
    enum Choice : int { kUseOnly = 0, kMove = 1, kCopy = 2 };

    CQDServiceFolderOp(TypedefHost& host, std::string oldUrl, std::string newUrl, std::string prefix);

    // The three choices' texts, in the order of Choice.
    std::string ChoiceText(Choice choice) const;

    // Runs the choice; URLs that are relative are taken in projectFolder.
    // Failures are output lines; false when the move or copy stopped.
    bool Run(Choice choice, const std::string& projectFolder);

private:
    bool Move(const std::string& from, const std::string& to);
    bool Copy(const std::string& from, const std::string& to);
    bool CopyTree(const std::string& from, const std::string& to);

    TypedefHost& m_host;
    std::string m_oldUrl;
    std::string m_newUrl;
    std::string m_prefix;
};
