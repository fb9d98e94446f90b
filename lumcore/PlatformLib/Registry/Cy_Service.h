// A service of a type definition: a prefix id under which an application
// reaches a server URL, with the cache level and version of its requests.
// Scripts see its fields as eight properties; the prefix id and the
// language cannot be written (-2).
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_XmlNode;

class Cy_Service : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Service() = default;
    ~Cy_Service() override;

    const char* GetTypeName() const override;
    // The prefix id.
    const char* GetName() const override { return m_prefixId.GetString() ? m_prefixId.GetString() : ""; }

    // Fills the service from a Service element; 0 when it has a prefix id
    // and a url, else -1.
    [[nodiscard]] int32_t BuildService(const Cy_XmlNode& node);

    // The service type of a text: "none" 1, "form" 2, "file" 3, "js" 4,
    // "ASP" 5, "JSP" 6, "SAP" 7, "bs" 8 (exact text); anything else 2.
    static int ServiceTypeFromText(const char* text);
    // The text of a service type; "form" for a number no type has.
    static const char* ServiceTypeToText(int type);

    int GetType() const { return m_type; }
    uint32_t GetCodePage() const { return m_codePage; }
    int GetLanguage() const { return m_language; }
    const Cy_XString& GetUrl() const { return m_url; }
    const Cy_XString& GetVersion() const { return m_version; }
    const Cy_XString& GetCommunicationVersion() const { return m_communicationVersion; }
    int GetCacheLevel() const { return m_cacheLevel; }
    const Cy_XString& GetPrefixId() const { return m_prefixId; }

    void SetCacheLevel(int level) { m_cacheLevel = level; }
    void SetUrl(const Cy_XString& url) { m_url = url; }

    // --- script properties: 0, or -2 for a read-only one ----------------------
    int32_t set_prefixid(const Cy_Variant& value);
    // Keywords: the service type table; an unknown text is "form" (2).
    int32_t get_type(Cy_Variant& out) const;
    int32_t set_type(const Cy_Variant& value);
    // Keywords "none", "static", "session", "dynamic" (exact text); an
    // unknown text is "dynamic" (4).
    int32_t get_cachelevel(Cy_Variant& out) const;
    int32_t set_cachelevel(const Cy_Variant& value);
    int32_t get_codepage(Cy_Variant& out) const;
    int32_t set_codepage(const Cy_Variant& value);
    int32_t get_language(Cy_Variant& out) const;
    int32_t set_language(const Cy_Variant& value);

private:
    int m_type = 2;
    uint32_t m_codePage = 0;
    int m_language = 0;
    Cy_XString m_url;
    Cy_XString m_version;
    Cy_XString m_communicationVersion;
    int m_cacheLevel = 4;
    Cy_XString m_prefixId;
};
