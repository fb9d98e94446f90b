// The option items of Options/Environment: general, start-up,
// auto-recovery, theme, shown information, project explorer, script and
// launch settings. The font item is in fonts/.
#pragma once

#include "lumide/options/CQDConfigItem.h"

class COptEnvGeneral : public CQDConfigItem {
public:
    void Load() override;
    void Save() override { lumide::SaveAttrs(node, Attrs()); }
    lumide::ConfigAttrs Attrs();
    int32_t recentfile = 0;    // recent files listed
    int32_t recentprj = 0;     // recent projects listed
    Cy_XString workfolder;     // empty after loading: the default projects folder
    Cy_XString lastproject;
};

class COptStartUpNew : public CQDConfigItem {
public:
    LUMIDE_ATTR_ITEM_BODY
    int32_t autoopen = 0;      // reopen the last project
    int32_t bsfilelink = 0;    // load the business-service layout information
    int32_t whatsnew = 0;      // show the what's-new page
};

class COptAutoRecorver : public CQDConfigItem {
public:
    LUMIDE_ATTR_ITEM_BODY
    int32_t useautorecovery = 0;
    int32_t autosavetime = 0;  // minutes
    int32_t makebak = 0;       // a ".bak" copy at each save
    int32_t makebakver = 0;
};

// Reads and writes nothing: the skin files are fixed.
class COptTheme : public CQDConfigItem {
public:
    COptTheme();
    void Load() override;
    Cy_XString skinStyleFile;    // relative to the program's folder
    Cy_XString skinSectionFile;
};

// Four display switches, 1, 0, 1, 0 after every load, never stored.
class COptShowInformation : public CQDConfigItem {
public:
    void Load() override { Reset(); }
    void Reset();
    int32_t values[4] = {0, 0, 0, 0};
};

class COptProjectExplorer : public CQDConfigItem {
public:
    LUMIDE_ATTR_ITEM_BODY
    int32_t projectloadtype = 0;  // 0 file names, 1 all, 2 the listed services
    int32_t showtabtitle = 0;
    int32_t showtreetitle = 0;
};

class COptScript : public CQDConfigItem {
public:
    LUMIDE_ATTR_ITEM_BODY
    int32_t removefunc = 0;    // drop an event function's body with its property
    int32_t intellisense = 0;  // entries of the completion list
};

class COptLaunch : public CQDConfigItem {
public:
    LUMIDE_ATTR_ITEM_BODY
    int32_t nonequickviewpopup = 0;
};
