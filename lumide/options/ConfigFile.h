// The configuration file "lumetra_configure.xml": the option items of the
// application object, the loading that binds every item to its element and
// the saving that writes them back, the external tools element, and the
// upgrade of an older file (UpgradeConfigureFile, run before the loading).
//
// The document stays open in the configuration-file item for the whole
// run; the items point into it. Element names are compared without regard
// to case; elements no item knows are saved back unchanged.
#pragma once

#include "lumide/options/COptDesign.h"
#include "lumide/options/COptEnvironment.h"
#include "lumide/options/COptTools.h"
#include "lumide/options/fonts/COptFont.h"

#include <utility>
#include <vector>

class CTiFileItem;

// Every option item, as the application object holds them.
struct CQdOptionItems {
    COptEnvGeneral envGeneral;
    COptStartUpNew startUp;
    COptAutoRecorver autoRecover;
    COptFont font;
    COptTheme theme;
    COptShowInformation showInformation;
    COptProjectExplorer projectExplorer;
    COptScript script;
    COptLaunch launch;
    COptDebuggingOutput debuggingOutput;
    COptDesignGeneral designGeneral;
    COptPasteSpecial pasteSpecial;
    COptLayoutManager layoutManager;
    COptSCM scm;
    COptHTML5 html5;
    COptDeploy deploy;
    COptUpdate update;
    COptToolbar toolbar;
    COptLayout layout;
    COptPrintInfo printInfo;
};

// The process's option items (the application object's).
CQdOptionItems& GetOptionItems();

// The data folder's configuration file; "" without a data folder.
Cy_XString GetConfigurationPath();
// Upgrades the file, opens it into item and binds and loads every option
// item; 1, or 0 when there is no path or the file cannot be opened (no item
// is bound then).
int LoadConfiguration(CTiFileItem* item, CQdOptionItems& items);
int LoadConfiguration(CTiFileItem* item);
// Writes every bound item into the document and saves the file; on failure
// the output pane gets the line of string 16557 and the result is 0.
int SaveConfiguration(CTiFileItem* item, CQdOptionItems& items);
int SaveConfiguration(CTiFileItem* item);
// The configuration-file item, created on first use (Singletons.cpp).
CTiFileItem* GetConfigureFileItem();
// The root's first "extrnaltools" child, appended when missing and asked;
// null when the item has no document.
_xmlNode* GetExternalToolsNode(CTiFileItem* item, bool create);

// The upgrade of the configuration file to version 1.4: 1 when the file
// is current or was upgraded and saved, 0 otherwise (the file untouched).
int UpgradeConfigureFile();
int UpgradeConfigureFile(const Cy_XString& path);

// Pairs of an old attribute name and its new name ("" or null: the same).
using CarryMap = std::vector<std::pair<const char*, const char*>>;
// Sets each mapped attribute of newElement to oldElement's value ("" when
// missing); with children, newElement's children become one-level copies of
// oldElement's. 1 when both elements exist.
int CarryConfigureAttributes(_xmlNode* oldElement, _xmlNode* newElement, const CarryMap& map, bool children);
