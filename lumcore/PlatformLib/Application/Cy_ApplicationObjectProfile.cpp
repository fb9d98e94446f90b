// The application's private profile values: where they sit in the per-user
// profile file, how they are typed there, and the two script methods that
// reach them.
//
// The file is shared by every application of the user and by the start-up
// settings, and several engines may run at once, so every write happens
// under the profile lock on the newest parsable copy of the file and
// replaces it atomically; a copy that does not parse is moved aside, never
// overwritten.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumbase/object/Cy_BufferedObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "PlatformLib/App/Cy_ProfileFile_p.h"

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace {

constexpr int32_t kArgumentCount = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kNoPlatformGlobal = static_cast<int32_t>(0x80010030u);

// The path's components, split at "/" and "\"; empty when a component is
// empty or not an XML name, since each becomes an element name.
std::vector<std::string> SplitPath(const Cy_XString& path)
{
    std::vector<std::string> parts;
    const std::string text = path.GetString() ? path.GetString() : "";
    size_t start = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != '/' && text[at] != '\\')
            continue;
        std::string part = text.substr(start, at - start);
        if (part.empty() || xmlValidateNCName(reinterpret_cast<const xmlChar*>(part.c_str()), 0) != 0)
            return {};
        parts.push_back(std::move(part));
        start = at + 1;
    }
    return parts;
}

// The section that holds the values: "common", or the application's own
// "key" element. With create, a missing "common" is appended; a missing key
// element is never made here.
_xmlNode* Section(Cy_XmlDoc& document, Cy_PlatformGlobal& global, int common, bool create)
{
    Cy_XmlNode root(document.GetRootNode());
    if (root.IsNull())
        return nullptr;
    if (!common)
        return Cy_ProfileFile::FindKeyElement(root, global.GetKey(), global.GetADLUrl());
    _xmlNode* section = Cy_ProfileFile::FindChild(root, "common");
    if (!section && create)
        section = root.AppendChild("common");
    return section;
}

// Profile bytes that parse under the profile's own root. A file with
// another root is no profile: values written into it could never be read
// back, so it counts as damaged.
bool ParseOwnProfile(const std::string& bytes, Cy_XmlDoc& document)
{
    if (bytes.empty() || bytes[0] == '\0' || !Cy_ProfileFile::Parse(bytes, document))
        return false;
    return Cy_ProfileFile::EqualNoCase(Cy_XmlNode(document.GetRootNode()).GetName(), Cy_ProfileFile::kRootName);
}

// The settings document of the start-up settings, as a fresh profile.
bool ParseSettings(Cy_PlatformGlobal& global, Cy_XmlDoc& document)
{
    Cy_XString settings;
    if (global.WriteSettingXMLToBuffer(settings) != 0 || settings.IsEmpty())
        return false;
    const Cy_AString utf8 = settings.ConvertCodePageTo(65001);
    return ParseOwnProfile(std::string(utf8.GetString(), size_t(utf8.GetLength())), document);
}

// The value as the file writes it: its text and, for typed values, the
// "type" attribute (empty for none).
void ValueToText(const Cy_Variant& value, Cy_XString& text, const char*& type)
{
    const Cy_Variant& v = value.Deref();
    type = "";
    switch (v.GetTag()) {
    case CY_VT_INT32:
        type = "INT";
        break;
    case CY_VT_DOUBLE:
        type = "FLOAT";
        break;
    case CY_VT_DECIMAL:
        type = "BIGDECIMAL";
        break;
    case CY_VT_DATE:
        type = "DATETIME";
        break;
    case CY_VT_BLOB:
        type = "BLOB";
        text = v.GetBlobRaw().EncodeBase64();
        return;
    case CY_VT_OBJECT:
        if (const auto* buffer = dynamic_cast<const Cy_BufferedObject*>(v.ToObject())) {
            type = "BLOB";
            text = buffer->GetBuffer().EncodeBase64();
            return;
        }
        break;
    default:
        break;
    }
    v.ToString(text);
}

void TextToValue(const char* text, const char* type, Cy_Variant& value)
{
    const char* t = text ? text : "";
    if (Cy_ProfileFile::EqualNoCase(type, "BLOB"))
        value.SetBinary(CyDecodeBase64(Cy_XString(t)));
    else if (Cy_ProfileFile::EqualNoCase(type, "INT"))
        value.SetInt32(t);
    else if (Cy_ProfileFile::EqualNoCase(type, "BIGDECIMAL"))
        value.SetDecimal(t);
    else if (Cy_ProfileFile::EqualNoCase(type, "FLOAT"))
        value.SetDouble(t);
    else if (Cy_ProfileFile::EqualNoCase(type, "DATETIME"))
        value.SetDateTime(Cy_XString(t));
    else
        value.Set(Cy_XString(t));
}

}  // namespace

int32_t Cy_ApplicationObject::LoadProfileDocument()
{
    if (!m_privateProfilePath.IsEmpty() && !m_profileDocument.IsNull())
        return 0;
    if (!m_global)
        return -1;
    const Cy_XString path = Cy_ParsedCmd::GetSettingXMLPath();
    const std::string system = Cy_ProfileFile::SystemPathOf(path);

    Cy_ObjectPtrT<Cy_XmlDoc> document;
    int read = 0;
    // Read and, when damaged, set aside under one hold of the lock, so that
    // what is set aside is what was read.
    const auto readProfile = [&] {
        Cy_ProfileFile::Lock lock(system);
        std::string bytes;
        read = Cy_ProfileFile::Read(system, bytes);
        document = new Cy_XmlDoc();
        if (read == 1 && ParseOwnProfile(bytes, *document))
            return true;
        if (read == 1 && !bytes.empty())
            Cy_ProfileFile::KeepAside(system);
        return false;
    };
    bool parsed = readProfile();
    if (read == 0) {
        // The settings writer takes the lock itself.
        if (m_global->WriteSettingXML(path) != 0)
            return -1;
        parsed = readProfile();
    }
    if (!parsed) {
        // The values go on from the settings alone.
        document = new Cy_XmlDoc();
        if (!ParseSettings(*m_global, *document))
            return -1;
    }
    m_profileDocument = document;
    m_privateProfilePath = path;
    return 0;
}

int32_t Cy_ApplicationObject::GetProfileValue(const Cy_XString& path, Cy_Variant& value, int common)
{
    if (!m_global || path.IsEmpty() || LoadProfileDocument() != 0)
        return -1;
    const std::vector<std::string> parts = SplitPath(path);
    if (parts.empty())
        return -1;
    Cy_XmlNode node(Section(*m_profileDocument, *m_global, common, false));
    for (const std::string& part : parts) {
        if (node.IsNull())
            return -1;
        node.SetNode(Cy_ProfileFile::FindChild(node, part.c_str()));
    }
    if (node.IsNull())
        return -1;
    TextToValue(node.GetValue(), node.GetAttrStr("type"), value);
    return 0;
}

int32_t Cy_ApplicationObject::SetProfileValue(const Cy_XString& path, const Cy_Variant& value, int common)
{
    if (!m_global || path.IsEmpty() || LoadProfileDocument() != 0)
        return -1;
    const std::vector<std::string> parts = SplitPath(path);
    if (parts.empty())
        return -1;

    const std::string system = Cy_ProfileFile::SystemPathOf(m_privateProfilePath);
    Cy_ProfileFile::Lock lock(system);
    // Another engine may have written since this one read: start from the
    // file as it is now, so its values are kept.
    Cy_ObjectPtrT<Cy_XmlDoc> document = m_profileDocument;
    std::string bytes;
    const int read = Cy_ProfileFile::Read(system, bytes);
    if (read == 1 && !bytes.empty()) {
        Cy_ObjectPtrT<Cy_XmlDoc> current = new Cy_XmlDoc();
        if (ParseOwnProfile(bytes, *current))
            document = current;
        else
            Cy_ProfileFile::KeepAside(system);
    }

    Cy_XmlNode node(Section(*document, *m_global, common, true));
    if (node.IsNull())
        return -1;
    for (const std::string& part : parts) {
        _xmlNode* child = Cy_ProfileFile::FindChild(node, part.c_str());
        if (!child)
            child = node.AppendChild(part.c_str());
        if (!child)
            return -1;
        node.SetNode(child);
    }
    Cy_XString text;
    const char* type = "";
    ValueToText(value, text, type);
    node.ClearAttrList();
    if (*type)
        node.AddAttrStr("type", type);
    node.SetValue(text.GetString() ? text.GetString() : "", CY_XML_VALUE_TEXT);

    Cy_XString saved;
    if (!document->SaveXML(saved, Cy_XString("utf-8"), 1))
        return -1;
    const std::string encoded = Cy_ProfileFile::Encode(saved);
    if (encoded.size() > Cy_ProfileFile::kMaxBytes || Cy_ProfileFile::Replace(system, encoded) != 0)
        return -1;
    m_profileDocument = document;
    return 0;
}

int32_t Cy_ApplicationObject::method_getPrivateProfile(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return kArgumentCount;
    if (!m_global)
        return kNoPlatformGlobal;
    const int common = argc == 2 ? args[1].ToBoolean() : 0;
    Cy_Variant value;
    if (GetProfileValue(args[0].ToString(), value, common) != 0)
        result.SetNULL();
    else
        result.Set(value);
    return 0;
}

int32_t Cy_ApplicationObject::method_setPrivateProfile(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return kArgumentCount;
    if (!m_global)
        return kNoPlatformGlobal;
    const int common = argc == 3 ? args[2].ToBoolean() : 0;
    result.SetBoolean(SetProfileValue(args[0].ToString(), args[1], common) == 0 ? 1 : 0);
    return 0;
}
