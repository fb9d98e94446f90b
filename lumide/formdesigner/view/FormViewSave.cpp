// Saving a form definition (FormViewSave.h).
#include "lumide/formdesigner/view/FormViewSave.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include <libxml/tree.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <strings.h>
#include <sys/stat.h>

namespace lumide::formview {

namespace {

// Brings a form document into the shape it is saved in, writes its text to disk with an optional
// backup, and relates the saved path to the type definition. CanonicaliseForSave changes the
// document in memory, while WriteFormFile takes text that is already serialised, so the document
// must be canonicalised before that text is made. The functions share no state; the small helpers
// here give them null-tolerant XML lookups and comparisons without regard to case.
bool Named(const _xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST name);
}

_xmlNode* FirstChildNamed(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (Named(child, name))
            return child;
    return nullptr;
}

std::string AttributeText(_xmlNode* element, const char* name)
{
    // xmlGetProp returns a copy that must be freed. A missing attribute gives null and so the same
    // empty text as an empty one.
    xmlChar* value = xmlGetProp(element, BAD_CAST name);
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

bool EqualNoCase(const char* a, const char* b)
{
    return ::strcasecmp(a ? a : "", b ? b : "") == 0;
}

// The whole file at path in bytes; false when it cannot be read.
bool ReadBytes(const char* path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool IsRegularFile(const char* path)
{
    // stat follows links, so a link to a regular file counts; a missing path or a directory does
    // not.
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

Cy_XString BackupPathOf(const Cy_XString& path)
{
    std::string text = path.GetString() ? path.GetString() : "";
    // The extension is replaced in any case: "Main.JFDL" gives "Main.bak", while "Main.xml" gives
    // "Main.xml.bak".
    if (text.size() >= 5 && EqualNoCase(text.c_str() + text.size() - 5, ".jfdl"))
        text.resize(text.size() - 5);
    text += ".bak";
    return Cy_XString(text.c_str());
}

SaveShape CanonicaliseForSave(Cy_XmlDoc* document)
{
    SaveShape shape;
    _xmlNode* root = document ? document->GetRootNode() : nullptr;
    _xmlNode* form = FirstChildNamed(root, "Form");
    if (!form)
        return shape;
    for (const char* name : {"cachelevel", "version"}) {
        xmlAttr* attribute = xmlHasProp(form, BAD_CAST name);
        // The xmlHasProp result tells a present but empty attribute from a missing one, which
        // AttributeText cannot; a value such as "1.4" stays.
        if (attribute && AttributeText(form, name).empty()) {
            xmlRemoveProp(attribute);
            shape.attributesRemoved = true;
        }
    }
    shape.raised = lumide::project::GroupFormLayouts(root) != 0;
    if (_xmlNode* script = FirstChildNamed(form, "Script")) {
        // The element itself moves: its attributes, CDATA and any other
        // content go with it unchanged.
        xmlUnlinkNode(script);
        // Appending after the layouts were grouped leaves the script as the last child of `Form`,
        // whatever the grouping did to its siblings.
        xmlAddChild(form, script);
        shape.scriptMoved = true;
    }
    return shape;
}

FormWriteResult WriteFormFile(const Cy_XString& path, const Cy_XString& text, bool makeBackup, CTiFile* lockHolder,
                              int* error)
{
    const char* target = path.GetString() ? path.GetString() : "";
    if (error)
        *error = 0;
    // A path with no file yet has nothing to back up. When the backup fails, the function returns
    // before the target or its lock is touched.
    if (makeBackup && IsRegularFile(target)) {
        std::string previous;
        const Cy_XString backup = BackupPathOf(path);
        if (!ReadBytes(target, previous) || CTiFile::ReplaceFile(backup, previous.data(), previous.size()) != 0) {
            if (error)
                *error = errno;
            return FormWriteResult::kBackupFailed;
        }
    }
    // The item's lock is on the file replaced; it is taken again on the
    // file that replaces it.
    const bool used = lockHolder && lockHolder->GetUseCounter() > 0;
    if (used)
        lockHolder->SetLockFile(0);
    const bool written = CTiFile::ReplaceFile(target, text) == 0;
    // errno is taken before the lock is set again, since that call may overwrite it. The lock
    // returns after a failed write too.
    if (!written && error)
        *error = errno;
    if (used)
        lockHolder->SetLockFile(1);
    return written ? FormWriteResult::kWritten : FormWriteResult::kWriteFailed;
}

// The first matching component in document order wins. An empty result means no match, or a match
// without an id.
Cy_XString FindFormComponent(_xmlNode* typeDefinitionRoot, const Cy_XString& savedPath, const ComponentModuleResolver& resolve)
{
    _xmlNode* components = FirstChildNamed(typeDefinitionRoot, "Components");
    for (_xmlNode* child = components ? components->children : nullptr; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        const std::string type = AttributeText(child, "type");
        if (!EqualNoCase(type.c_str(), "Composite") && !EqualNoCase(type.c_str(), "UserForm"))
            continue;
        const std::string module = AttributeText(child, "module");
        if (module.empty())
            continue;
        Cy_XString file(module.c_str());
        // Without a resolver the module text itself is compared with the saved path; a resolver
        // that refuses a module skips that component.
        if (resolve && !resolve(Cy_XString(module.c_str()), file))
            continue;
        if (IsSamePathNoCase(file, savedPath))
            return Cy_XString(AttributeText(child, "id").c_str());
    }
    return Cy_XString();
}

bool RebaseTypeDefinitionUrl(Cy_XmlDoc* document, const Cy_XString& oldPath, const Cy_XString& newPath)
{
    _xmlNode* root = document ? document->GetRootNode() : nullptr;
    _xmlNode* definition = FirstChildNamed(root, "TypeDefinition");
    const std::string url = definition ? AttributeText(definition, "url") : std::string();
    if (url.empty())
        return false;
    Cy_XString absolute(url.c_str());
    // The url is first made absolute from the old path, because its relative form loses its
    // meaning once the form moves. On every false return the attribute is left as it was.
    CTiFile::GetAbsolutePath(absolute, oldPath);
    Cy_XString relative;
    if (CTiFile::GetRelativePath(newPath, absolute, relative, 0) != 0 || relative.IsEmpty())
        return false;
    xmlSetProp(definition, BAD_CAST "url", BAD_CAST relative.GetString());
    return true;
}

bool IsSamePathNoCase(const Cy_XString& a, const Cy_XString& b)
{
    // Only letter case is ignored: "a//b" and "a/b" differ, and a null path equals an empty one.
    return EqualNoCase(a.GetString(), b.GetString());
}

}  // namespace lumide::formview
