// ImportProject: the checks of the Import dialog without its window. Type
// 0 copies one form file into a form service of the open project, type 1
// unpacks a project export into target path + "/" + target name. OK
// refuses a missing source, a form already inside the project folder, a
// form whose destination exists, and a project folder that already holds
// files; every refusal names the edit to correct. A target name holding
// "/", "\" or ".." would leave the service's folder or the target path
// and is refused with the message of a forbidden file-name character.
#pragma once

#include <functional>
#include <string>

namespace lumide::dialogs {

struct ImportPlaces {
    std::string projectFolder;
    // A form service's folder by prefix id ("" when unknown).
    std::function<std::string(const std::string& prefix)> serviceFolder;
    std::function<bool(const std::string& path)> exists;
    // The folder holds at least one file, sub-folders searched.
    std::function<bool(const std::string& folder)> holdsFiles;
};

struct ImportInput {
    int type = 0;
    std::string source;
    std::string targetName;
    std::string targetGroup;  // type 0: a service prefix id
    std::string targetPath;   // type 1: the folder the project goes below
};

struct ImportAnswer {
    enum class Field { kNone, kSource, kTargetName, kTargetPath };
    bool accepted = false;
    Field focus = Field::kNone;
    std::string error;        // shown with "Error" and a stop icon; "" for none
    std::string destination;  // type 0: the form's new path; type 1: the project folder
};

class ImportProject {
public:
    static constexpr const char* kFormType = "jfdl File";
    static constexpr const char* kExportType = "Import jprj File";

    explicit ImportProject(ImportPlaces places) : m_places(std::move(places)) {}

    // The text of a type's list entry, and the type of an entry's text
    // (case ignored; -1 for neither).
    static const char* TypeText(int type) { return type == 1 ? kExportType : kFormType; }
    static int TypeOf(const std::string& text);
    // The browse dialog's filter for a type ("description|pattern|").
    static std::string FilterOf(int type);
    // The target name Browse offers: the file's name without folder and
    // extension.
    static std::string NameOf(const std::string& path);

    ImportAnswer Check(const ImportInput& input) const;

private:
    ImportPlaces m_places;
};

}  // namespace lumide::dialogs
