// The setup record of Cy_QJSetupInfo.h over libxml2: parsed without the
// network and without substituting entities, written whole to a temporary
// file beside the record and renamed over it.
#include "Cy_QJSetupInfo.h"

#include "Cy_ControlXml.h"
#include "Cy_QJLauncherUtil.h"
#include "Cy_QJText_p.h"
#include "Cy_QJXml_p.h"
#include "platform/file/File.h"
#include "platform/file/OwnFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using cy_qj::Doc;
using cy_qj::Named;
using cy_qj::X;

xmlNode* FirstChild(xmlNode* parent, const char* name)
{
    for (xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (Named(child, name))
            return child;
    return nullptr;
}

std::string Attribute(xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, X(name));
    if (!value)
        return std::string();
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

// The record's bytes parsed, or null: a zero byte ends the text.
Doc Parse(const std::string& bytes)
{
    const size_t length = std::strlen(bytes.c_str()) < bytes.size() ? std::strlen(bytes.c_str()) : bytes.size();
    return Doc(xmlReadMemory(bytes.data(), int(length), nullptr, nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

Doc NewRecord(xmlNode*& shortcuts)
{
    Doc doc(xmlNewDoc(X("1.0")));
    xmlNode* root = doc ? xmlNewDocNode(doc.get(), nullptr, X("lumetra"), nullptr) : nullptr;
    if (!root)
        return nullptr;
    xmlDocSetRootElement(doc.get(), root);
    shortcuts = xmlNewChild(root, nullptr, X("shortcuts"), nullptr);
    return shortcuts ? std::move(doc) : nullptr;
}

// Formatted UTF-8, written as every launcher file is (WriteXmlFile).
bool Save(xmlDoc* doc, const std::string& path)
{
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &text, &size, "UTF-8", 1);
    if (!text)
        return false;
    const std::string serialised(reinterpret_cast<const char*>(text), size_t(size));
    xmlFree(text);
    return WriteXmlFile(serialised, path) == 0;
}

bool SetAttributes(xmlNode* shortcut, const Cy_QJSetupRecord& record)
{
    const std::pair<const char*, const std::string*> fields[] = {{"id", &record.id},
                                                                 {"location", &record.location},
                                                                 {"icon", &record.icon},
                                                                 {"target", &record.target},
                                                                 {"command", &record.command}};
    for (const auto& [name, value] : fields) {
        xmlUnsetProp(shortcut, X(name));
        if (!xmlNewProp(shortcut, X(name), X(cy_qj::XmlValue(*value).c_str())))
            return false;
    }
    return true;
}

}  // namespace

namespace Cy_QJSetupInfo {

std::string FilePath(const Cy_QJLauncherUtil& util)
{
    const std::string folder = util.ResolveAlias("%INSTALLROOT%", std::string(), 0);
    return folder.empty() ? folder : plat::SystemPath(Cy_QJLauncherUtil::AppendBackslash(folder).c_str()) +
                                         "lumetrasetupinfo.xml";
}

bool Write(const Cy_QJLauncherUtil& util, const std::string& name, const std::string& location,
           const std::string& icon, const std::string& target, const std::string& command)
{
    const std::string path = FilePath(util);
    if (path.empty())
        return false;
    (void)Cy_QJLauncherUtil::CreateFolder(path.substr(0, path.rfind('/')));

    Doc doc;
    xmlNode* shortcuts = nullptr;
    xmlNode* shortcut = nullptr;
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0) {
        std::string bytes;
        if (plat::ReadOwnSmallFile(path, kMaxBytes, bytes) == 1)
            doc = Parse(bytes);
        xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
        if (Named(root, "lumetra") || Named(root, "kestrelix")) {
            shortcuts = FirstChild(root, "shortcuts");
            if (!shortcuts)
                shortcuts = xmlNewChild(root, nullptr, X("shortcuts"), nullptr);
        } else {
            if (unlink(path.c_str()) != 0)
                return false;
            doc = NewRecord(shortcuts);
        }
        for (xmlNode* child = shortcuts ? shortcuts->children : nullptr; child && !shortcut; child = child->next)
            if (Named(child, "shortcut") && Attribute(child, "id") == cy_qj::XmlValue(name) &&
                Attribute(child, "location") == cy_qj::XmlValue(location))
                shortcut = child;
    } else {
        doc = NewRecord(shortcuts);
    }
    if (!doc || !shortcuts)
        return false;
    if (!shortcut)
        shortcut = xmlNewChild(shortcuts, nullptr, X("shortcut"), nullptr);
    if (!shortcut || !SetAttributes(shortcut, {name, location, icon, target, command}))
        return false;
    (void)Save(doc.get(), path);
    return true;
}

int Read(const std::string& path, std::vector<Cy_QJSetupRecord>& out)
{
    out.clear();
    std::string bytes;
    const int read = plat::ReadOwnSmallFile(path, kMaxBytes, bytes);
    if (read <= 0)
        return read;
    Doc doc = Parse(bytes);
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!Named(root, "lumetra") && !Named(root, "kestrelix"))
        return -1;
    for (xmlNode* child = FirstChild(root, "shortcuts") ? FirstChild(root, "shortcuts")->children : nullptr; child;
         child = child->next)
        if (Named(child, "shortcut"))
            out.push_back({Attribute(child, "id"), Attribute(child, "location"), Attribute(child, "icon"),
                           Attribute(child, "target"), Attribute(child, "command")});
    return 1;
}

bool Replace(const std::string& path, const std::vector<Cy_QJSetupRecord>& records)
{
    if (records.empty())
        return unlink(path.c_str()) == 0 || errno == ENOENT;
    xmlNode* shortcuts = nullptr;
    Doc doc = NewRecord(shortcuts);
    if (!doc)
        return false;
    for (const Cy_QJSetupRecord& record : records) {
        xmlNode* shortcut = xmlNewChild(shortcuts, nullptr, X("shortcut"), nullptr);
        if (!shortcut || !SetAttributes(shortcut, record))
            return false;
    }
    return Save(doc.get(), path);
}

}  // namespace Cy_QJSetupInfo
