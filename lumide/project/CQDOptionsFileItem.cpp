// The project environment file (CQDOptionsFileItem.h).
#include "lumide/project/CQDOptionsFileItem.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumide/base/IdeState.h"
#include "lumide/options/ConfigXml.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Keeps one XML document per project and answers every query from its tree.
// OpenProjectEnvironment, which needs the project path set beforehand, picks or starts the
// document and fills m_units from it. Form data is reached by walking root, "Services", "Service"
// by id and "FDL" by url, through FindService and FindForm. The setters change the document in
// memory, so a change lasts only once SaveProjectEnvironment has run. The two free option
// functions at the end do the same kind of work on the document of any CTiFileItem.
constexpr const char* kRootName = "ProjectEnvironment";
// The order is shared: index i names the attribute here, the field in Sides and the default chosen
// by parity in LoadPositionUnits. Reordering one means reordering all three.
constexpr const char* kSideNames[6] = {"left", "top", "width", "height", "right", "bottom"};

using lumide::AttrText;
using lumide::FindOrAppendChild;

// Lets loops address the units by index. This needs six int32_t fields lying side by side in the
// order of kSideNames, beginning with left.
int32_t* Sides(_ST_POSITIONUNIT& units)
{
    return &units.left;
}

// Any nonzero flag is written as "px" and so reads back as 1.
const char* UnitText(int pixels)
{
    return pixels ? "px" : "%";
}

// Every side whose attribute is present and not empty: pixels unless "%".
void ReadUnits(_xmlNode* element, _ST_POSITIONUNIT& units)
{
    for (int i = 0; i < 6; ++i) {
        const char* text = AttrText(element, kSideNames[i]);
        // A missing or empty attribute leaves the caller's value alone, which lets
        // GetFormPositionUnits lay a form's own units over the defaults.
        if (*text)
            Sides(units)[i] = std::strcmp(text, "%") != 0 ? 1 : 0;
    }
}

void WriteUnits(_xmlNode* element, const _ST_POSITIONUNIT& units)
{
    Cy_XmlNode node(element);
    // Sides takes a non-const reference, so the const argument is copied first.
    _ST_POSITIONUNIT copy = units;
    for (int i = 0; i < 6; ++i)
        node.SetAttrStr(kSideNames[i], UnitText(Sides(copy)[i]));
}

} // namespace

Cy_XString GetProjectEnvironmentPath(const Cy_XString& projectPath)
{
    Cy_XString folder = lumide::IdeState::Get().dataFolder;
    if (projectPath.IsEmpty() || folder.IsEmpty())
        return Cy_XString();
    // With "C:/my-app/shop.jprj" the extension goes first, then the listed characters, leaving
    // "Cmyappshop". The result has no extension of its own.
    std::string name(projectPath.GetString(), static_cast<size_t>(projectPath.GetLength()));
    size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.resize(dot);
    // strchr also matches the terminating zero of the list, so the test of c keeps a zero
    // character from counting as a listed one.
    std::erase_if(name, [](char c) { return c && std::strchr(CQDOptionsFileItem::kRemovedCharacters, c); });
    Cy_XString path = folder;
    path += "/ProjectEnvironment/";
    path += name.c_str();
    return path;
}

Cy_XString GetProjectEnvironmentPath()
{
    CQDOptionsFileItem* item = CQDOptionsFileItem::GetInstance();
    return item ? GetProjectEnvironmentPath(item->GetProjectPath()) : Cy_XString();
}

int CQDOptionsFileItem::OpenProjectEnvironment()
{
    // An empty path returns before Close, so whatever document was open stays open.
    Cy_XString path = GetProjectEnvironmentPath(m_projectPath);
    if (path.IsEmpty())
        return 0;
    // The previous document must go first: the GetDocument test below takes any document it finds
    // for the one just opened.
    Close();
    if (Cy_Dir::IsExist(path) && Open(path, 111)) {
        // A file of another project whose path lost the same characters.
        const char* owner = Cy_XmlNode(GetRoot()).GetAttrStr("projectpath");
        // A file with no "projectpath" is accepted and gets this project's path further down.
        if (owner && *owner && m_projectPath.Compare(owner) != 0)
            Close();
    }
    // Reached without a document when the file is missing, cannot be opened or belongs to another
    // project.
    if (!GetDocument()) {
        if (!StartNewDocument(path, kRootName))
            return 0;
        Cy_XmlNode(GetRoot()).SetAttrStr("version", "1.0");
    }
    Cy_XmlNode(GetRoot()).SetAttrStr("projectpath", m_projectPath);
    LoadPositionUnits();
    return 1;
}

void CQDOptionsFileItem::LoadPositionUnits()
{
    // Resetting first keeps the units of a previously opened project from surviving when this one
    // has no Options element.
    m_units = {0, 1, 0, 1, 0, 1};
    _xmlNode* options = lumide::FindChildNoCase(GetRoot(), "Options");
    if (!options)
        return;
    // left, width and right are pixels only when they say so; top, height
    // and bottom unless they say "%".
    for (int i = 0; i < 6; ++i) {
        const char* text = AttrText(options, kSideNames[i]);
        bool percent = std::strcmp(text, "%") == 0;
        // Even indexes are left, width and right. An empty text gives 0 for left (i = 0) but 1 for
        // top (i = 1); "px" gives 1 for both and "%" gives 0 for both.
        Sides(m_units)[i] = i % 2 == 0 ? (*text && !percent ? 1 : 0) : (percent ? 0 : 1);
    }
}

int CQDOptionsFileItem::SaveProjectEnvironment()
{
    if (Save(0))
        return 1;
    lumide::ReportSaveFailure(GetFile() ? GetFile()->GetFileFullPath() : GetProjectEnvironmentPath(m_projectPath));
    return 0;
}

int CQDOptionsFileItem::SaveAndClose()
{
    // The document is closed whether or not the save worked, so the result is the caller's only
    // sign of a failure.
    int saved = SaveProjectEnvironment();
    Close();
    return saved;
}

void CQDOptionsFileItem::SetPositionUnits(int left, int top, int width, int height, int right, int bottom)
{
    m_units = {left, top, width, height, right, bottom};
    if (_xmlNode* options = FindOrAppendChild(GetRoot(), "Options"))
        WriteUnits(options, m_units);
}

_xmlNode* CQDOptionsFileItem::ServicesNode()
{
    // Even a plain lookup adds an empty "Services" element when there is none. Callers that must
    // leave the document unchanged have to check for it beforehand.
    return FindOrAppendChild(GetRoot(), "Services");
}

_xmlNode* CQDOptionsFileItem::FindService(const Cy_XString& id, bool create)
{
    _xmlNode* services = ServicesNode();
    if (!services)
        return nullptr;
    for (_xmlNode* child = Cy_XmlNode(services).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (lumide::NameIsNoCase(child, "Service") && id.Compare(AttrText(child, "id")) == 0)
            return child;
    if (!create)
        return nullptr;
    _xmlNode* made = Cy_XmlNode(services).AppendChild("Service");
    Cy_XmlNode(made).SetAttrStr("id", id);
    return made;
}

_xmlNode* CQDOptionsFileItem::FindForm(const Cy_XString& serviceId, const Cy_XString& formPath, bool create)
{
    if (serviceId.IsEmpty() || formPath.IsEmpty())
        return nullptr;
    // The create flag covers both levels, so one call may add the Service and then its FDL. Empty
    // keys were refused above, so no entry gets a blank id or url.
    _xmlNode* service = FindService(serviceId, create);
    if (!service)
        return nullptr;
    for (_xmlNode* child = Cy_XmlNode(service).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (lumide::NameIsNoCase(child, "FDL") && formPath.Compare(AttrText(child, "url")) == 0)
            return child;
    if (!create)
        return nullptr;
    _xmlNode* made = Cy_XmlNode(service).AppendChild("FDL");
    Cy_XmlNode(made).SetAttrStr("url", formPath);
    return made;
}

void CQDOptionsFileItem::GetFormPositionUnits(_ST_POSITIONUNIT* units, const Cy_XString& serviceId,
                                              const Cy_XString& formPath)
{
    if (!units)
        return;
    *units = m_units;
    if (_xmlNode* form = FindForm(serviceId, formPath, false))
        ReadUnits(form, *units);
}

void CQDOptionsFileItem::SetFormPositionUnits(const _ST_POSITIONUNIT& units, const Cy_XString& serviceId,
                                              const Cy_XString& formPath)
{
    // All six sides are written, so later changes of the defaults no longer reach this form.
    if (_xmlNode* form = FindForm(serviceId, formPath, true))
        WriteUnits(form, units);
}

int CQDOptionsFileItem::GetGuideline(const Cy_XString& serviceId, const Cy_XString& formPath, bool horizontal,
                                     Cy_XString* out)
{
    _xmlNode* form = FindForm(serviceId, formPath, false);
    if (!form || !out)
        return 0;
    *out = AttrText(form, horizontal ? "guidelineH" : "guidelineV");
    // 1 means that the form has an entry; the text is still empty when the guide line attribute is
    // missing.
    return 1;
}

void CQDOptionsFileItem::SetGuideline(const Cy_XString& serviceId, const Cy_XString& formPath, bool horizontal,
                                      const Cy_XString& value)
{
    _xmlNode* form = FindForm(serviceId, formPath, !value.IsEmpty());
    if (!form)
        return;
    const char* name = horizontal ? "guidelineH" : "guidelineV";
    if (value.IsEmpty())
        Cy_XmlNode(form).RemoveAttribute(name);
    else
        Cy_XmlNode(form).SetAttrStr(name, value);
}

void CQDOptionsFileItem::SetFormFileName(const Cy_XString& serviceId, const Cy_XString& formPath,
                                         const Cy_XString& newName)
{
    _xmlNode* form = FindForm(serviceId, formPath, false);
    if (!form)
        return;
    // Copies the text before the attribute is overwritten. With the new name "b.jfdl",
    // "sub/a.jfdl" becomes "sub/b.jfdl", and a url without a separator becomes just "b.jfdl".
    std::string url = AttrText(form, "url");
    size_t cut = url.find_last_of("\\/");
    url = (cut == std::string::npos ? std::string() : url.substr(0, cut + 1)) + newName.GetString();
    Cy_XmlNode(form).SetAttrStr("url", url.c_str());
}

void CQDOptionsFileItem::RemoveFormEntry(const Cy_XString& serviceId, const Cy_XString& formPath)
{
    _xmlNode* form = FindForm(serviceId, formPath, false);
    if (form)
        Cy_XmlNode(FindService(serviceId, false)).RemoveChild(form);
}

void CQDOptionsFileItem::PruneServiceForms(const Cy_XString& serviceId, std::vector<Cy_XString> urls)
{
    // Every service's load prunes: a file without entries stays as it is.
    if (!lumide::FindChildNoCase(GetRoot(), "Services"))
        return;
    _xmlNode* service = FindService(serviceId, false);
    if (!service)
        return;
    for (_xmlNode* child = Cy_XmlNode(service).GetFirstChild(); child;) {
        // Taken before the child may be removed, since a removed node can no longer lead to its
        // sibling.
        _xmlNode* next = Cy_XmlNode(child).GetNext();
        if (lumide::NameIsNoCase(child, "FDL")) {
            Cy_XString url(AttrText(child, "url"));
            auto listed = std::find_if(urls.begin(), urls.end(), [&](const Cy_XString& u) { return u == url; });
            // Each match uses up one listed url. With the list {a} and the entries a, a, b, the
            // first a stays and the other two go. The list is a by-value copy, so the caller's own
            // is not consumed.
            if (listed != urls.end())
                urls.erase(listed);
            else
                Cy_XmlNode(service).RemoveChild(child);
        }
        child = next;
    }
}

void CQDOptionsFileItem::GetSpecifiedServices(std::vector<Cy_XString>* ids)
{
    if (!ids)
        return;
    ids->clear();
    // The root is tested first because ServicesNode would try to append to it.
    _xmlNode* services = GetRoot() ? ServicesNode() : nullptr;
    for (_xmlNode* child = Cy_XmlNode(services).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (lumide::NameIsNoCase(child, "Service") && Cy_XString(AttrText(child, "specifiedservice")).ToBoolean())
            ids->emplace_back(AttrText(child, "id"));
}

void CQDOptionsFileItem::GetSpecifiedServicesText(Cy_XString* text)
{
    if (!text)
        return;
    std::vector<Cy_XString> ids;
    GetSpecifiedServices(&ids);
    *text = Cy_XString();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i)
            *text += ";";
        *text += ids[i];
    }
}

void CQDOptionsFileItem::SetSpecifiedServices(const Cy_XString& text)
{
    _xmlNode* services = GetRoot() ? ServicesNode() : nullptr;
    if (!services)
        return;
    // Clearing every mark first makes the text replace the old selection instead of adding to it.
    for (_xmlNode* child = Cy_XmlNode(services).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        Cy_XmlNode(child).RemoveAttribute("specifiedservice");
    std::string all(text.GetString(), static_cast<size_t>(text.GetLength()));
    // For "a;;b" start runs 0, 2, 3: "a" is marked, the empty piece is skipped, "b" is marked, and
    // start = 5 passes the size 4. A listed id without an entry gets a new Service element; blanks
    // around an id are not trimmed.
    for (size_t start = 0; start <= all.size();) {
        size_t end = all.find(';', start);
        if (end == std::string::npos)
            end = all.size();
        if (end > start)
            Cy_XmlNode(FindService(Cy_XString(all.substr(start, end - start).c_str()), true))
                .SetAttrStr("specifiedservice", "true");
        start = end + 1;
    }
}

_xmlNode* CQDOptionsFileItem::Container(const char* name, bool create)
{
    _xmlNode* root = GetRoot();
    if (!root)
        return nullptr;
    return create ? FindOrAppendChild(root, name) : lumide::FindChildNoCase(root, name);
}

_xmlNode* CQDOptionsFileItem::GetArchiveTargetPathsNode(bool create)
{
    return Container("archivetargetpaths", create);
}

_xmlNode* CQDOptionsFileItem::GetArchiveOutputPathsNode(bool create)
{
    return Container("archiveoutputpaths", create);
}

int GetFileItemOption(CTiFileItem* item, const Cy_XString& name, Cy_XString* value, const Cy_XString& byDefault)
{
    _xmlNode* root = item && item->GetDocument() ? item->GetDocument()->GetRootNode() : nullptr;
    // On 0 the value is left untouched, so a caller must supply its own fallback.
    if (!root || !value)
        return 0;
    const char* text = AttrText(FindOrAppendChild(root, "Options"), name);
    *value = *text ? Cy_XString(text) : byDefault;
    return 1;
}

int SetFileItemOption(CTiFileItem* item, const Cy_XString& name, const Cy_XString& value)
{
    _xmlNode* root = item && item->GetDocument() ? item->GetDocument()->GetRootNode() : nullptr;
    if (!root)
        return 0;
    // Changes only the document; saving is left to the caller. An empty value stored here reads
    // back as the default in GetFileItemOption.
    Cy_XmlNode(FindOrAppendChild(root, "Options")).SetAttrStr(name, value);
    return 1;
}
