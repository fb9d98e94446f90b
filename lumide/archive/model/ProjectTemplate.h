// ProjectTemplate: the open project saved as a reusable template, one
// theme package "<name>.jPrjTmpl" that the new-project wizard lists. It
// holds a new project file "template.jprj", the type definition trimmed to
// the services whose folders hold a packaged file (under its own name),
// the global variables, the checked application with every file it needs
// (the required files) and the files the user chose from service folders.
//
// Package item names are the paths relative to the project folder; a file
// outside that folder is left out, so no item can name a place outside the
// folder a template is unpacked into.
#pragma once

#include "lumide/archive/model/ArchiveBuild.h"

#include <map>
#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace lumide::archive {

inline constexpr const char* kTemplateProjectName = "template.jprj";
inline constexpr const char* kTemplateExtension = ".jPrjTmpl";

// The package file name: the name kept when it ends in ".jprjtmpl" in any
// case, else the name with ".jPrjTmpl".
std::string TemplateFileName(const std::string& name);
// The message why a template name cannot be used ("" when it can): a blank,
// separator or other character a file name may not hold, or "..".
std::string TemplateNameProblem(const std::string& name);

// prefixid -> absolute folder (ending in "/") of every Services/Service
// with both "prefixid" and "url", the url resolved against the type
// definition's folder.
std::map<std::string, std::string> ServiceFolders(_xmlNode* typedefRoot, const std::string& typedefPath);
// The same pairs in document order (a prefix given twice keeps its first).
std::vector<std::pair<std::string, std::string>> ServiceFolderList(_xmlNode* typedefRoot,
                                                                   const std::string& typedefPath);
// Whether some listed path begins with the folder, compared in any case
// over the folder's length; an empty folder never matches.
bool FolderHoldsListed(const std::string& folder, const std::vector<std::string>& listed);
// The type definition text with the Service of every prefix whose folder
// holds no listed file removed; services without a prefix or url stay.
std::string TrimmedTypeDefinition(_xmlDoc* typedefDoc, const std::map<std::string, std::string>& folders,
                                  const std::vector<std::string>& listed);

// The files of the dialog's file list: required ones (the checked
// application's) stay checked and cannot be unchecked; chosen ones follow
// the user's ticks.
class TemplateFileChoice {
public:
    void SetRequired(std::vector<std::string> required) { m_required = std::move(required); }
    const std::vector<std::string>& Required() const { return m_required; }
    const std::vector<std::string>& Chosen() const { return m_chosen; }
    bool IsRequired(const std::string& path) const;
    bool IsChecked(const std::string& path) const;
    // A check-box change of a row; whether the row is checked afterwards
    // (unchecking a required file is undone).
    bool SetChecked(const std::string& path, bool checked);
    // Required files first, then chosen ones.
    std::vector<std::string> Listed() const;

private:
    std::vector<std::string> m_required;
    std::vector<std::string> m_chosen;
};

struct TemplateRequest {
    std::string name;
    std::string targetFolder;   // where packages go (the install or data folder)
    std::string projectFolder;
    std::string projectFile;
    _xmlDoc* projectDoc = nullptr;  // the open project's document
    std::string typedefPath;        // "" without a type definition
    _xmlDoc* typedefDoc = nullptr;
    std::string globalsPath;        // "" without global variables
    std::vector<std::string> applications;  // the checked application (0 or 1)
    std::vector<std::string> required;
    std::vector<std::string> chosen;
};

// The new project file's text: a Project root with copies of the open
// project's TypeDefinition and GlobalVariables and the ADL of each
// application not already listed.
std::string TemplateProjectText(const TemplateRequest& request, std::vector<std::string>& listed);

// Make: the checks, the package and the cleaning up. The package path on
// success, "" otherwise (reported).
std::string MakeProjectTemplate(const TemplateRequest& request, ArchiveReporter& reporter);

}  // namespace lumide::archive
