// FormSaveAs: the checks of a form's Save As without its window. The
// target is the chosen form service's "prefix::name" (the bare name
// without a service) resolved by the project; OK trims the name, refuses
// forbidden characters, adds ".jfdl" when the name does not end in it,
// asks before overwriting an existing file and refuses a file another
// view shows. A target that would leave the service's folder is refused
// as a name with forbidden characters.
//
// ResizeScale: the two percentages of Custom Resize read back as factors.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumide::dialogs {

struct SaveAsPlaces {
    // "prefix::file" or a bare file to a full path ("" when unknown).
    std::function<std::string(const std::string& url)> resolve;
    std::function<bool(const std::string& path)> exists;
    // Another document view shows the path (case ignored).
    std::function<bool(const std::string& path)> shownInView;
};

struct SaveAsAnswer {
    bool accepted = false;
    std::string name;    // the name as it then stands in the edit
    std::string target;  // the full path, on acceptance
    std::string error;   // shown with "Error" and a stop icon; "" for none
};

class FormSaveAs {
public:
    static constexpr const char* kExtension = ".jfdl";

    explicit FormSaveAs(SaveAsPlaces places) : m_places(std::move(places)) {}

    static std::string WithExtension(const std::string& name);
    // The name the edit starts with: the current file's name and extension.
    static std::string StartName(const std::string& currentPath);
    std::string TargetOf(const std::string& service, const std::string& name) const;
    // The folder a service's forms are listed from ("" when unknown).
    std::string FolderOf(const std::string& service) const;
    // The service folder's form files by name (folders left out).
    std::vector<std::string> FilesOf(const std::string& service) const;
    // The OK checks; overwrite asks the question given and answers Yes.
    SaveAsAnswer Check(const std::string& typed, const std::string& service, const std::string& currentPath,
                       const std::function<bool(const std::string& question)>& overwrite) const;

private:
    SaveAsPlaces m_places;
};

class ResizeScale {
public:
    static constexpr const char* kTooSmall = "Enter a number larger than 0";
    // A field as a whole number (what does not read counts as 0).
    static int ReadPercent(const std::string& text);
    // Both factors when both percentages are above 0.
    static bool Read(const std::string& x, const std::string& y, double* scaleX, double* scaleY);
};

}  // namespace lumide::dialogs
