// The checks of the type-definition editor's add dialogs (service group,
// operating system, device, resource), as functions of the fields the user
// filled in and the rows already listed, so that the dialogs only read
// their controls, call one of these and show the refusal they answer.
//
// A refusal carries the message's string id, its text with the arguments
// filled in, and the caption it is shown under; an accepted entry answers
// string id 0. No check writes anything.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct TDRefusal {
    int stringId = 0;
    std::string text;
    std::string caption;

    bool Accepted() const { return stringId == 0; }
};

// The two messages the checks share: 16509 "<what> is empty. Enter <field>."
// and 16508 "<what> is already exist.\n"<value>"".
TDRefusal TDEmptyRefusal(const std::string& what, const std::string& field);
TDRefusal TDDuplicateRefusal(const std::string& what, const std::string& value);

// An operating system (device false) or a device (device true) against the
// types listed in column 0 of the caller's grid, compared without regard
// to letter case.
TDRefusal TDCheckOsOrDevice(bool device, const std::string& type, const std::vector<std::string>& listedTypes);

// The resource dialog: an "engine" resource (any case) has no target path
// and no failpass.
bool TDResourceTargetEnabled(const std::string& type);
std::string TDResourceFailpass(const std::string& type, bool checked);
TDRefusal TDCheckResource(const std::string& type, const std::string& file);

// The service group dialog's OK, in its order. confirmCaseOnly is asked
// (with the question's text) when the id differs from a listed prefix
// only in letter case and answers whether to go on; isExternThemeFolder
// answers whether the URL lies inside an extern theme's folder.
struct TDServiceGroupFields {
    std::string id;
    std::string url;
};
TDRefusal TDCheckServiceGroup(const TDServiceGroupFields& fields, const std::vector<std::string>& listedPrefixes,
                              const std::function<bool(const std::string&)>& confirmCaseOnly,
                              const std::function<bool(const std::string&)>& isExternThemeFolder);
extern const char* const kTDCaseOnlyQuestion;

// The Service Type list: the engine service object's type keywords in
// their order, without those flagged 1 ("none"); selected is the index of
// "form", or -1.
struct TDServiceTypeChoices {
    std::vector<std::string> types;
    int selected = -1;
};
TDServiceTypeChoices TDServiceTypeList();
// The names of the engine service object's keyword property (type or
// cachelevel) in their order; withHidden keeps those flagged 1.
std::vector<std::string> TDServiceKeywords(const char* property, bool withHidden);

// The file extension and sub-folder cells take input only for a "file"
// service (any case).
bool TDFileCellsEnabled(const std::string& type);

// What the URL field shows for a folder chosen with "...": inside the
// type definition's folder "./sub/", above it "../x/"; a folder on another
// top-level tree than the type definition (the other drive of old) keeps
// its absolute path. Both folders are absolute; the answer ends in "/".
std::string TDServiceFolderText(const std::string& chosenFolder, const std::string& typedefFolder);
