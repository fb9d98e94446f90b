// Version upgrades of the project file and the type definition. The
// project file is brought to version "1.3" silently at every open; a type
// definition below "1.1" is converted after the user agrees, with a backup
// beside it ("<name>.xbak"). A backup that cannot be made refuses the
// conversion (the old format is not readable by the new one) and leaves
// the file as it was.
#pragma once

#include "lumbase/text/Cy_XString.h"

struct _xmlNode;

namespace lumide::project {

inline constexpr const char* kUpgradePromptText =
    "'lumetra razori%s' use the new version of %s. Do you want to save as new version?\n\"%s\"\n"
    "(Warning : New version is not compatible with previous versions.)";
inline constexpr const char* kBackupSavedText = "Save a backup copy of the previous version : \"%s\"";

// The "version" attribute as a decimal number, 0 when absent or empty.
double GetVersionOf(_xmlNode* element);

// The project file's steps, each reporting whether it changed something.
// "run_env" becomes "useajax" on every ADL child without one ("true" for
// KAE, any case), and goes.
int ConvertRunEnvToUseAjax(_xmlNode* root);
// Below 1.3: component image numbers above 61 move up by one.
int RenumberComponentImages(_xmlNode* root);
int SetProjectVersion(_xmlNode* root);
// Reads the project file, runs the three steps, writes it back when one
// changed it. 1 when read (and written), 0 when it cannot be read or
// written; a file that does not parse is left alone with 1.
int UpgradeProjectFile(const char* path);

// Version "1.1", and the default type definition's Modules and Components
// in first and second place.
int ResetTypeDefinitionModules(_xmlNode* root);
// 1 when the type definition may be used (current, or converted), 0 when
// it cannot be read, the user refused or the backup failed.
int UpgradeTypeDefinitionFile(const char* path);

// Asks to convert path; on Yes copies it to path + ".xbak" and reports
// the backup. 0 on No, or when the backup failed (reported, 16606).
int ConfirmUpgradeWithBackup(const char* path);

} // namespace lumide::project
