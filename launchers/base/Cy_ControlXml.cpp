// The profile writer of Cy_ControlXml.h over libxml2: parsed without the
// network and without substituting entities, serialised formatted with the
// declaration the runtime expects.
#include "Cy_ControlXml.h"

#include "Cy_QJLauncherBase.h"
#include "Cy_QJText_p.h"
#include "Cy_QJXml_p.h"
#include "platform/file/OwnFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

constexpr int32_t kOk = 0;
constexpr int32_t kFail = int32_t(0x80004005u);

using cy_qj::Doc;
using cy_qj::Named;
using cy_qj::X;

bool HasValue(xmlNode* node, const char* name, const std::string& expected)
{
    xmlChar* value = xmlGetProp(node, X(name));
    const bool same = value && expected == reinterpret_cast<const char*>(value);
    xmlFree(value);
    return same;
}

void Set(xmlNode* node, const char* name, const std::string& value)
{
    (void)xmlSetProp(node, X(name), X(cy_qj::XmlValue(value).c_str()));
}

void SetOrRemove(xmlNode* node, const char* name, const std::string& value)
{
    if (value.empty())
        (void)xmlUnsetProp(node, X(name));
    else
        Set(node, name, value);
}

void SetFlag(xmlNode* node, const char* name, int32_t flag)
{
    if (flag != Cy_QJLauncherBase::kNotSet)
        Set(node, name, flag == 1 ? "true" : "false");
}

// The text of a document as the profile keeps it; empty when it cannot be
// serialised.
std::string Serialise(xmlDoc* doc)
{
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &text, &size, "utf-8", 1);
    std::string out = text && size > 0 ? std::string(reinterpret_cast<const char*>(text), size_t(size)) : "";
    xmlFree(text);
    return out;
}

// A zero byte (the one the launchers write after the text) ends it.
Doc Parse(const std::string& bytes)
{
    const size_t length = strnlen(bytes.data(), bytes.size());
    return Doc(xmlReadMemory(bytes.data(), int(length), nullptr, nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

bool WriteAll(int fd, const std::string& bytes)
{
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// 0 written, else the errno of the failure.
int WriteOnce(const std::string& bytes, const std::string& path)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = WriteAll(fd, bytes) && fsync(fd) == 0 ? 0 : (errno ? errno : EIO);
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0)
        unlink(temporary.c_str());
    return error;
}

}  // namespace

namespace cy_qj {

std::string XmlValue(const std::string& text)
{
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                out += char(c);
            ++i;
            continue;
        }
        // The length and the smallest value of a sequence that starts so.
        const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        uint32_t value = c & (length == 4 ? 0x07 : length == 3 ? 0x0F : 0x1F);
        bool valid = c >= 0xC2 && c <= 0xF4 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            value = value << 6 | (next & 0x3F);
        }
        const uint32_t smallest = length == 4 ? 0x10000 : length == 3 ? 0x800 : 0x80;
        valid = valid && value >= smallest && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        if (!valid) {
            out += kReplacement;
            ++i;
            continue;
        }
        if (value != 0xFFFE && value != 0xFFFF)
            out.append(text, i, length);
        i += length;
    }
    return out;
}

}  // namespace cy_qj

int WriteXmlFile(const std::string& text, const std::string& path)
{
    std::string bytes = "\xEF\xBB\xBF" + text;
    bytes += '\0';
    int error = WriteOnce(bytes, path);
    if (error == EACCES || error == EPERM) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        error = WriteOnce(bytes, path);
    }
    return error == 0 ? 0 : 1;
}

xmlNode* Cy_ControlXml::FindKeyElement(xmlNode* firstChild) const
{
    const std::string key = cy_qj::XmlValue(m_launcher.m_key);
    const std::string bootstrap = cy_qj::XmlValue(m_launcher.m_bootstrap);
    for (xmlNode* node = firstChild; node; node = node->next)
        if (Named(node, "key") && HasValue(node, "id", key) && HasValue(node, "jadl", bootstrap))
            return node;
    return nullptr;
}

void Cy_ControlXml::SetKeyAttributes(xmlNode* key, xmlNode* settings) const
{
    const Cy_QJLauncherBase& l = m_launcher;
    if (!l.m_key.empty())
        Set(key, "id", l.m_key);
    if (!l.m_bootstrap.empty())
        Set(key, "jadl", l.m_bootstrap);
    SetOrRemove(key, "componentpath", l.m_componentPath);
    SetOrRemove(key, "errfile", l.m_errFile);
    SetOrRemove(key, "globalvalue", l.m_globalValueFileName);
    SetOrRemove(key, "splashimage", l.m_splashFile);
    if (l.m_commThreadWaitTime != -1)
        Set(key, "commthreadwaittime", std::to_string(l.m_commThreadWaitTime));
    if (!l.m_version.empty())
        Set(key, "version", l.m_version);
    SetFlag(key, "onlyone", l.m_onlyOne);
    SetFlag(key, "showiniterror", l.m_showInitError);
    SetFlag(key, "usewininet", l.m_useWininet);
    if (!l.m_splashMessage.empty())
        Set(key, "splashmessage", l.m_splashMessage);
    if (l.m_commThreadCount != 0)
        Set(settings, "commthreadcount", std::to_string(l.m_commThreadCount));
}

int32_t Cy_ControlXml::CreateProfile(const std::string& path) const
{
    Doc doc(xmlNewDoc(X("1.0")));
    xmlNode* root = doc ? xmlNewDocNode(doc.get(), nullptr, X("lumetra"), nullptr) : nullptr;
    if (!root)
        return kFail;
    xmlDocSetRootElement(doc.get(), root);
    xmlNode* settings = xmlNewChild(root, nullptr, X("settings"), nullptr);
    xmlNode* key = xmlNewChild(root, nullptr, X("key"), nullptr);
    if (!settings || !key)
        return kFail;
    SetKeyAttributes(key, settings);
    const std::string text = Serialise(doc.get());
    return text.empty() ? kFail : WriteXmlFile(text, path);
}

int32_t Cy_ControlXml::UpdateProfileText(const std::string& bytes, std::string& text) const
{
    text.clear();
    Doc doc = Parse(bytes);
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root)
        return kNotParsed;
    if (!Named(root, "lumetra") && !Named(root, "kestrelix"))
        return kFail;
    // The root holds elements only: blank text beside the elements added
    // below would keep them from being laid out one to a line.
    for (xmlNode* child = root->children; child;) {
        xmlNode* next = child->next;
        if (child->type == XML_TEXT_NODE && xmlIsBlankNode(child)) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        }
        child = next;
    }
    xmlNode* settings = nullptr;
    for (xmlNode* child = root->children; child && !settings; child = child->next)
        if (Named(child, "settings"))
            settings = child;
    if (!settings)
        settings = xmlNewChild(root, nullptr, X("settings"), nullptr);
    xmlNode* key = FindKeyElement(root->children);
    if (!key)
        key = xmlNewChild(root, nullptr, X("key"), nullptr);
    if (!settings || !key)
        return kFail;
    SetKeyAttributes(key, settings);
    text = Serialise(doc.get());
    return text.empty() ? kFail : kOk;
}

int32_t Cy_ControlXml::UpdateProfile(const std::string& path) const
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string bytes;
        errno = 0;
        const int read = plat::ReadOwnSmallFile(path, kMaxProfileBytes, bytes);
        if (read == 0)
            return CreateProfile(path);
        if (read == 1) {
            std::string text;
            const int32_t updated = UpdateProfileText(bytes, text);
            if (updated == kOk)
                return WriteXmlFile(text, path);
            if (updated == kFail)
                return kFail;
            break;
        }
        if (errno != EACCES || attempt > 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
    std::fputs("Document not parsed successfully. \n", stderr);
    // Kept rather than deleted: the other keys' settings are in it.
    if (rename(path.c_str(), (path + ".bad").c_str()) != 0)
        return kFail;
    return CreateProfile(path);
}
