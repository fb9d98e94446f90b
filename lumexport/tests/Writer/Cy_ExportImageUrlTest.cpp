// Image names as the addresses the spreadsheet loads: the name between the
// quotes or parentheses of a style value, or a bare name, an image item of
// the application's variables with its context, made full and encoded;
// nothing without an application.
#include "WriterFixture_p.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppImages.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string S(const Cy_XString& text) { return text.GetString(); }

// An application that knows one image item, "logo" in the context
// "Base", and makes an address full by a fixed rule: theme:// into the
// theme folder, a context's address below its folder, any other relative
// address below the application's folder.
class Addresses : public Cy_AppImages, public Cy_AppUrls {
public:
    int32_t GetImage(const Cy_XString&, const Cy_XString&, Cy_Component*, Cy_Image*, int, int) override { return 0; }
    int32_t DelImage(const Cy_XString&, const Cy_XString&) override { return 0; }
    int32_t GetImageURL(const Cy_XString& name, Cy_XString& url, Cy_XString& contextName) override
    {
        if (S(name).find("://") != std::string::npos) {
            url = name;
            contextName = "";
            return 1;
        }
        if (S(name) == "logo") {
            url = "images/logo&mark.png";
            contextName = "Base";
            return 1;
        }
        url = contextName = "";
        return 0;
    }
    const Cy_XString& GetADLUrl() const override { return m_adl; }
    const Cy_XString& GetBaseUrl() const override { return m_adl; }
    int32_t TransUrlIntoFullUrl(const Cy_XString& base, const Cy_XString&, const Cy_XString& address,
                                Cy_XString& result, Cy_Service*& service) override
    {
        return TransUrlIntoFullUrl(base, address, result, service);
    }
    int32_t TransUrlIntoFullUrl(const Cy_XString& base, const Cy_XString& address, Cy_XString& result,
                                Cy_Service*& service) override
    {
        service = nullptr;
        const std::string text = S(address);
        if (text.rfind("theme://", 0) == 0)
            result = Cy_XString(("file:///app/theme/" + text.substr(8)).c_str());
        else if (!base.IsEmpty())
            result = Cy_XString(("http://host/" + S(base) + "/" + text).c_str());
        else
            result = Cy_XString(("http://host/app/" + text).c_str());
        return 1;
    }
    int32_t TransUrlIntoFullUrl(const Cy_XString& address, Cy_XString& result, Cy_Service*& service) override
    {
        return TransUrlIntoFullUrl(Cy_XString(), address, result, service);
    }
    int32_t CanLoadDefinitionUrl(const Cy_XString&) const override { return 0; }
    int32_t CheckValidDomain(Cy_XString) override { return 0; }
    int32_t IsTrustDomain(Cy_XString) const override { return 0; }
    int32_t IsTrustPath(const Cy_XString&) const override { return 0; }
    int32_t CanReachUrl(const Cy_XString&) override { return 0; }
    Cy_XMLDomResourceManager& GetXmlDocManager() override { std::abort(); }
    int GetLoadWaitTimeout() const override { return 0; }
    Cy_CacheManager& GetCacheManager() override { std::abort(); }
    int32_t LoadBufferData(const Cy_XString&, const Cy_XString&, Cy_FormBase*, Cy_ObjectPtrT<Cy_BufferedObject>&,
                           int32_t, int32_t) override
    {
        std::abort();
    }

private:
    Cy_XString m_adl;
};

Addresses g_addresses;

// An object standing in for the platform global: the services are found
// for it, and a reference holds it as the object it is.
class ExportImageUrl : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cy_PlatformGlobalCast::Register([](Cy_PlatformGlobal* global) { return reinterpret_cast<Cy_Object*>(global); },
                                        [](Cy_Object* object) { return reinterpret_cast<Cy_PlatformGlobal*>(object); });
        Cy_ServiceSlot<Cy_AppImages>::Register([](Cy_PlatformGlobal*) -> Cy_AppImages* { return &g_addresses; });
        Cy_ServiceSlot<Cy_AppUrls>::Register([](Cy_PlatformGlobal*) -> Cy_AppUrls* { return &g_addresses; });
    }
    void TearDown() override
    {
        exporter = nullptr;
        Cy_ServiceSlot<Cy_AppImages>::Reset();
        Cy_ServiceSlot<Cy_AppUrls>::Reset();
        Cy_PlatformGlobalCast::Reset();
    }
    Cy_PlatformGlobal* Global() const { return reinterpret_cast<Cy_PlatformGlobal*>(application.Get()); }

    Cy_ObjectPtr application{new Cy_Object};
    Cy_ObjectPtrT<Cy_ExportObjectAsync> exporter{new Cy_ExportObjectAsync};
};

TEST_F(ExportImageUrl, StyleValuesAndBareNamesResolve)
{
    Cy_ExportWriterProbe::SetPlatformGlobal(*exporter, Global());
    struct Row {
        const char* value;
        const char* want;
    } rows[] = {
        {"URL('theme://images/x.png')", "file:///app/theme/images/x.png"},
        {"x.png", "http://host/app/x.png"},
        {"URL(\"theme://images/x.png\")", "file:///app/theme/images/x.png"},
        {"URL(x.png)", "http://host/app/x.png"},
        {"  'x.png'  ", "http://host/app/x.png"},
        // An image item goes by its context; the address comes encoded.
        {"URL('logo')", "http://host/Base/images/logo&amp;mark.png"},
        {"URL('')", ""},
        {"'", ""},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(S(exporter->ResolveImageUrl(Cy_XString(row.value))), row.want) << row.value;
}

TEST_F(ExportImageUrl, WithoutAnApplicationNothingResolves)
{
    EXPECT_EQ(S(exporter->ResolveImageUrl(Cy_XString("URL('theme://images/x.png')"))), "");
}

}  // namespace
