// The upgrade of an older configuration file (ConfigFile.h):
//   - version 1.4 or higher: saved again unchanged, which writes the file
//     only when its text is not already the saved text (the first start's
//     copy of the default is, but for the UTF-8 mark a save puts first);
//   - exactly "1.3": version 1.4, and a "Plugin" entry in the component
//     group when none is there;
//   - any other version, or none: the default configuration with the old
//     file's settings carried over by a fixed map, attribute by attribute,
//     several of them under new names and in new places.
// The migrated document is built in memory and replaces the old file only
// once it is written whole, so a failure keeps every setting.
#include "lumide/options/ConfigFile.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/options/ConfigXml.h"
#include "lumide/resources/ModelResources.h"
#include "lumide/base/IdeState.h"

#include <cstring>
#include <string_view>

namespace {

using lumide::FindChildNoCase;
using lumide::NameIsNoCase;

// The element at a path of names below root, or null.
_xmlNode* FindPath(_xmlNode* root, const std::vector<const char*>& names)
{
    _xmlNode* at = root;
    for (const char* name : names)
        at = FindChildNoCase(at, name);
    return at;
}

// Where the old "Options/General" went, in this order.
struct GeneralRow {
    std::vector<const char*> target;
    CarryMap map;
};

const std::vector<GeneralRow>& GeneralRows()
{
    static const std::vector<GeneralRow> rows = {
        {{"Options", "Environment", "General"}, {{"recentfile", ""}, {"recentprj", ""}, {"lastproject", ""}}},
        {{"Options", "Environment", "Startup"}, {{"autoopen", ""}, {"bsfilelink", ""}, {"whatsnew", ""}}},
        {{"Options", "Environment", "AutoRecorver"},
         {{"useautorecovery", ""}, {"autocoveryminutes", "autosavetime"}, {"makebak", ""}}},
        {{"Options", "Environment", "ShowInfomation"}, {{"showajaxmark", "showHTML5Mark"}}},
        {{"Options", "Environment", "ProjectExplorer"}, {{"projectloadtype", ""}, {"showtabtitle", ""}, {"showtreetitle", ""}}},
        {{"Options", "FormDesign", "LayoutManager"}, {{"layoutsubedit", ""}, {"layoutstyle", ""}}},
        {{"Options", "Environment", "Script"}, {{"removefunc", ""}}},
        {{"Options", "Environment", "Launch"}, {{"nonequickviewpopup", ""}, {"usequickviewadl", ""}, {"quickviewadl", ""}}},
        {{"Options", "Debugging", "General"}, {{"showerror", ""}, {"showwaring", ""}}},
        {{"Options", "FormDesign", "General"},
         {{"undomax", ""}, {"defaultwidth", ""}, {"defaultheight", ""}, {"gridsize", ""}, {"dots", ""},
          {"fitto", ""}, {"magnetic", ""}, {"ruler", ""}, {"guidelines", ""}, {"mousepos", ""}}},
        {{"Options", "FormDesign", "PasteSpecial"},
         {{"pasteoptionnormal", ""}, {"pasteoptionstyle", ""}, {"pasteoptionuser", ""}, {"pasteoptionevent", ""},
          {"pasteoptionbinditem", ""}}},
    };
    return rows;
}

// The skin path of the old layout was absolute; the new one is relative to
// the IDE's folder.
void MakeSkinPathRelative(_xmlNode* skin)
{
    const char* old = Cy_XmlNode(skin).GetAttrStr("skinresourcepath");
    Cy_XString base = lumide::IdeState::Get().dataFolder;
    if (!old || !*old || base.IsEmpty())
        return;
    Cy_XString path(old);
    Cy_XString relative;
    if (CTiFile::GetRelativePath(base, path, relative, 0) >= 0 && !relative.IsEmpty())
        Cy_XmlNode(skin).SetAttrStr("skinresourcepath", relative);
}

void CarryOptions(_xmlNode* oldOptions, _xmlNode* root)
{
    for (_xmlNode* old = Cy_XmlNode(oldOptions).GetFirstChild(); old; old = Cy_XmlNode(old).GetNext()) {
        if (NameIsNoCase(old, "General")) {
            for (const GeneralRow& row : GeneralRows())
                CarryConfigureAttributes(old, FindPath(root, row.target), row.map, false);
        } else if (NameIsNoCase(old, "Startup")) {
            CarryConfigureAttributes(old, FindPath(root, {"Options", "Environment", "General"}),
                                     {{"deffolder", "workfolder"}}, false);
        } else if (NameIsNoCase(old, "QDSkin")) {
            MakeSkinPathRelative(old);
            CarryConfigureAttributes(old, FindPath(root, {"Options", "Environment", "Theme"}),
                                     {{"skinresourcepath", "themePath"}, {"skininifilename", "themeName"}}, false);
        } else if (NameIsNoCase(old, "Font")) {
            CarryConfigureAttributes(old, FindPath(root, {"Options", "Environment", "Font"}), {}, true);
        } else if (NameIsNoCase(old, "Toolbar")) {
            CarryConfigureAttributes(old, FindPath(root, {"Toolbar"}), {{"toolbarstatus", ""}, {"exclude", ""}}, false);
        } else if (NameIsNoCase(old, "SourceControl")) {
            CarryConfigureAttributes(old, FindPath(root, {"Options", "SourceControl"}), {{"type", ""}}, true);
        } else if (NameIsNoCase(old, "HTML5")) {
            CarryConfigureAttributes(old, FindPath(root, {"Options", "HTML5"}),
                                     {{"timeout", ""}, {"defaulturl", ""}, {"defaultbrowser", ""}}, true);
        }
    }
}

// The old document's settings carried into the default, in the old file's
// element order.
void CarryAll(_xmlNode* oldRoot, _xmlNode* root)
{
    for (_xmlNode* old = Cy_XmlNode(oldRoot).GetFirstChild(); old; old = Cy_XmlNode(old).GetNext()) {
        if (NameIsNoCase(old, "ComponentInfoGroup"))
            CarryConfigureAttributes(old, FindPath(root, {"ComponentInfoGroup"}), {}, true);
        else if (NameIsNoCase(old, "Layout"))
            CarryConfigureAttributes(old, FindPath(root, {"Layout"}), {{"invarea_viewstyle", ""}}, false);
        else if (NameIsNoCase(old, "PrintInfo"))
            CarryConfigureAttributes(old, FindPath(root, {"PrintInfo"}),
                                     {{"lmargin", ""}, {"tmargin", ""}, {"rmargin", ""}, {"bmargin", ""}}, false);
        else if (NameIsNoCase(old, "Options"))
            CarryOptions(old, root);
    }
}

int SaveItem(CTiFileItem& item, const Cy_XString& path)
{
    if (item.Save(0))
        return 1;
    lumide::ReportSaveFailure(path);
    return 0;
}

// Whether the file already holds the text a save of its document writes;
// the UTF-8 mark a save puts first may be missing (the reader takes either).
bool HoldsSavedText(CTiFileItem& item, const Cy_XString& path)
{
    Cy_XString text;
    Cy_Buffer bytes;
    if (!SaveDOM(item.GetDocument(), text) || Cy_File::ReadFile(path, bytes) < 0)
        return false;
    std::string_view file(reinterpret_cast<const char*>(bytes.GetData()), static_cast<size_t>(bytes.GetLength()));
    if (file.substr(0, 3) == "\xEF\xBB\xBF")
        file.remove_prefix(3);
    return file == std::string_view(text.GetString(), static_cast<size_t>(text.GetLength()));
}

void AddPluginEntry(_xmlNode* root)
{
    _xmlNode* group = FindChildNoCase(root, "ComponentInfoGroup");
    if (!group)
        return;
    for (_xmlNode* child = Cy_XmlNode(group).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        const char* name = Cy_XmlNode(child).GetAttrStr("name");
        if (name && std::strcmp(name, "Plugin") == 0)
            return;
    }
    Cy_XmlNode entry(Cy_XmlNode(group).AppendChild("ComponentInfo"));
    entry.AddAttrStr("image", "62");
    entry.AddAttrStr("name", "Plugin");
    entry.AddAttrStr("tooltip", "");
}

int MigrateInFull(_xmlNode* oldRoot, const Cy_XString& path)
{
    const TiResource* text = lumide::FindModelResource(kTiResourceHtml, lumide::kResConfigure);
    Cy_ObjectPtrT<Cy_XmlDoc> fresh(new Cy_XmlDoc);
    if (!text || !text->size ||
        !fresh->LoadXML(reinterpret_cast<const char*>(text->data), static_cast<int>(text->size)) ||
        !fresh->GetRootNode()) {
        lumide::ReportSaveFailure(path);
        return 0;
    }
    CarryAll(oldRoot, fresh->GetRootNode());
    Cy_XString saved;
    if (!SaveDOM(fresh.Get(), saved) || CTiFile::ReplaceFile(path, saved) != 0) {
        lumide::ReportSaveFailure(path);
        return 0;
    }
    return 1;
}

} // namespace

int CarryConfigureAttributes(_xmlNode* oldElement, _xmlNode* newElement, const CarryMap& map, bool children)
{
    if (!oldElement || !newElement)
        return 0;
    Cy_XmlNode from(oldElement);
    Cy_XmlNode to(newElement);
    for (const auto& [oldName, newName] : map) {
        const char* value = from.GetAttrStr(oldName);
        to.SetAttrStr(newName && *newName ? newName : oldName, value ? value : "");
    }
    if (!children)
        return 1;
    to.RemoveAllChild(newElement);
    for (_xmlNode* child = from.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        Cy_XmlNode source(child);
        Cy_XmlNode copy(to.AppendChild(source.GetName()));
        for (int i = 0; i < source.GetAttrCount(); ++i)
            copy.AddAttrStr(source.GetAttrID(i), source.GetAttrStr(i));
    }
    return 1;
}

int UpgradeConfigureFile()
{
    return UpgradeConfigureFile(GetConfigurationPath());
}

int UpgradeConfigureFile(const Cy_XString& path)
{
    if (path.IsEmpty())
        return 0;
    Cy_ObjectPtrT<CTiFileItem> item(new CTiFileItem);
    if (!item->Open(path, 111) || !NameIsNoCase(item->GetDocument()->GetRootNode(), "Configure"))
        return 0;
    _xmlNode* root = item->GetDocument()->GetRootNode();
    Cy_XString version(Cy_XmlNode(root).GetAttrStr("version") ? Cy_XmlNode(root).GetAttrStr("version") : "");
    if (version == "1.3") {
        Cy_XmlNode(root).SetAttrStr("version", "1.4");
        AddPluginEntry(root);
        return SaveItem(*item, path);
    }
    if (!version.IsEmpty() && version.ToDouble() >= 1.4)
        return HoldsSavedText(*item, path) ? 1 : SaveItem(*item, path);
    return MigrateInFull(root, path);
}
