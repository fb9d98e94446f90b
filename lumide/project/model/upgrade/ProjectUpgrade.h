// Version upgrades of project files. The project file is brought to
// version "1.3" silently at every open; a type definition below "1.1", an
// application definition below "1.2" and a form below "1.5" are converted
// after the user agrees, with a backup beside them ("<name>.xbak"). A
// backup that cannot be made refuses the conversion (the old format is
// not readable by the new one) and leaves the file as it was.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <string>

class CTiFileItem;
class CTiObject;
struct _xmlNode;

namespace lumide::project {

inline constexpr const char* kUpgradePromptText =
    "'lumetra razori%s' use the new version of %s. Do you want to save as new version?\n\"%s\"\n"
    "(Warning : New version is not compatible with previous versions.)";
inline constexpr const char* kBackupSavedText = "Save a backup copy of the previous version : \"%s\"";
inline constexpr const char* kConvertedAdlText =
    "'lumetra razori 14' found the ADL of the previous version and replaced them with the new format automatically : "
    "\"%s\"";
inline constexpr const char* kConvertedFdlText =
    "'lumetra razori 14' found the FDL of the previous version and replaced them with the new format automatically : "
    "\"%s\"";
inline constexpr const char* kNotConvertedText =
    "Not opened: \"%s\" is of version %s, older than %s, and its conversion was refused";
// The state value of a form item whose upgrade the user refused.
inline constexpr int kFileItemUpgradeRefused = 4;

// The "version" attribute as a decimal number, 0 when absent or empty.
double GetVersionOf(_xmlNode* element);

// The project file's steps, each reporting whether it changed something.
// "run_env" becomes "useajax" on every ADL child without one ("true" for
// KAE, any case), and goes.
int ConvertRunEnvToUseAjax(_xmlNode* root);
// Below 1.3: component image numbers above 61 move up by one.
int RenumberComponentImages(_xmlNode* root);
int SetProjectVersion(_xmlNode* root);
// The three steps on a project element in memory; nonzero when one of
// them changed it.
int UpgradeProjectElement(_xmlNode* root);
// Reads the project file, runs the three steps, writes it back when one
// changed it. 1 when read (and written), 0 when it cannot be read or
// written; a file that does not parse is left alone with 1.
int UpgradeProjectFile(const char* path);

// Version "1.1"; a file that lists no component gets the default type
// definition's Modules and Components in first and second place, one that
// lists some keeps its own.
int ResetTypeDefinitionModules(_xmlNode* root);
// 1 when the type definition may be used (current, or converted), 0 when
// it cannot be read, the user refused or the backup failed.
int UpgradeTypeDefinitionFile(const char* path);

// ---- application definitions and forms (AdlFdlUpgrade.cpp) ----
// Below 1.2, on an ADL with an Application: version "1.2", and the
// position conversion of the Layout's MainFrame; whether that changed it
// (an application without Layout or MainFrame reports no change).
int MigrateApplicationPositions(_xmlNode* adlRoot);
// The opened application definition (its node "Application" under
// "ADL"): 1 when it may be used, 0 when it is none or the user refused.
// A conversion is saved at once and reported.
int UpgradeApplicationItem(CTiFileItem* item);
// An application definition opened by path: 1 for a readable "ADL" file
// (current or converted), 0 when unreadable, of another root, refused, or
// the converted file cannot be written. A file the user agreed to convert
// that needed no writing stays as it was; its next opening by path or as
// an item converts it without asking again.
int UpgradeApplicationFile(const char* path);
// Below 1.4 (the FDL root's version): "1.4", and every element of the
// Form subtree with Layout children (other than Layouts itself) gets them,
// in order, in a new first child Layouts. 1 when it ran.
int GroupFormLayouts(_xmlNode* fdlRoot);
// Below 1.5: "1.5", and the position conversion on every element of the
// Form subtree, children before their parent. 1 when it ran.
int MigrateFormPositions(_xmlNode* fdlRoot);
// The Form element loses an empty "cachelevel" and an empty "version".
int CleanFormAttributes(CTiFileItem* formItem);
// A form (its node "Form" under "FDL") below 1.5: the graphic style
// conversion below 1.2, the layouts grouped below 1.4, the positions
// below 1.5; saved at once and reported. 0 when it is none or the user
// refused (the item's state value then kFileItemUpgradeRefused).
int UpgradeFormItem(CTiFileItem* item);
// The separate graphic attributes of the shapes ("fillbrush" ...
// "strokepen") and grids ("linetype") below object's first container
// item (39) become their engine object's "style", depth first. 0 for a
// null object or one without a tree.
int ConvertFormGraphicStyles(CTiObject* object, const char* version);

// Asks to convert path, a file of the version written (empty: none)
// older than current;
// on Yes copies it to path + ".xbak" and reports the backup: 1. 0 on No,
// which tells the output pane that the file is not opened and why
// (kNotConvertedText); -1 when the backup failed (reported, 16606):
// nothing is converted without it.
int ConfirmUpgradeWithBackup(const char* path, const std::string& version, const char* current);

} // namespace lumide::project
