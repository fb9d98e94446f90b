// The option items of the tools below Options and of the top-level
// elements: source control, generation output and browser, deploy, update,
// the component toolbar's exclusions, the invisible-object pane's view
// style and the print margins.
#pragma once

#include "lumide/options/CQDConfigItem.h"

#include <utility>
#include <vector>

// The source-control tool; its options are child elements named after the
// tool, each an optname/optvalue pair.
class COptSCM : public CQDConfigItem {
public:
    void Load() override;
    void Save() override;
    // The option's value, or null; the first entry of a name wins.
    const Cy_XString* FindOption(const char* name) const;
    Cy_XString type;  // empty for none
    std::vector<std::pair<Cy_XString, Cy_XString>> options;
    int32_t inUse = 0;  // 1 when type is not empty
};

class COptHTML5 : public CQDConfigItem {
public:
    void Load() override;
    void Save() override;
    Cy_XString defaulturl;
    Cy_XString defaultbrowser;
    int32_t timeout = 0;
    Cy_XString outputpath;  // empty after loading: the default outputs folder
    std::vector<Cy_XString> baseurls;  // "baseurl" of each "Ajax" child
};

// Reads and writes nothing.
class COptDeploy : public CQDConfigItem {};

class COptUpdate : public CQDConfigItem {
public:
    LUMIDE_ATTR_ITEM_BODY
    Cy_XString updateurl;
    int32_t updatechk = 0;
    int32_t updateask = 0;
};

// The component classes the component toolbar leaves out: one fixed list.
class COptToolbar : public CQDConfigItem {
public:
    static constexpr const char* kFixedExclude =
        "Form,WidgetForm,Tabpage,TitleBar,StatusBar,ScrollBar,TitlebarForm,StatusbarForm,DatePicker";
    void Load() override;
    void Save() override;
    Cy_XString exclude;
    std::vector<Cy_XString> excludeList;
};

class COptLayout : public CQDConfigItem {
public:
    LUMIDE_ATTR_ITEM_BODY
    Cy_XString invarea_viewstyle;  // "icon", "smallicon", "list" or "report"
};

class COptPrintInfo : public CQDConfigItem {
public:
    LUMIDE_ATTR_ITEM_BODY
    int32_t lmargin = 0;
    int32_t tmargin = 0;
    int32_t rmargin = 0;
    int32_t bmargin = 0;
};
