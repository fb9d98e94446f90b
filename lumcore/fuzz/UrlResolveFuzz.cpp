// Fuzzes address resolution: the URL helpers and the platform global's
// TransUrlIntoFullUrl against a type definition with folder, script and
// relative services, hunting for crashes, reads past the text, leaks and
// undefined behaviour. The input is "base\naddress". It aborts when a law
// breaks:
//   - TrimSelfDir never lengthens a path;
//   - TransAbsUrl answers 0 with the address untouched, or 1 with a result
//     that keeps the address's scheme, has no "\" and no ".." segment;
//   - resolution answers -1, 0 or 1; with 1 the result is normalised as
//     above, and an address without ":" that resolved against the server's
//     base stays on that server (never climbs over its host).
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr const char* kTypeDefinition = "http://SERVER/app/td.xml";
constexpr const char* kServerBase = "http://SERVER/app/a.jfdl";

class QuietGlobal : public Cy_PlatformGlobal {
public:
    void OnSystemError(int, int32_t, const Cy_Object*, const char*, int, std::span<const Cy_FmtArg>) override {}
};

QuietGlobal* Global()
{
    static QuietGlobal* global = [] {
        auto* made = new QuietGlobal();
        made->AddRef();
        made->SetTypeDefinitionName(kTypeDefinition);
        auto* context = new Cy_TypeDefinitionContext();
        context->SetName(kTypeDefinition);
        if (CyGetApp()->GetContextList().Add(kTypeDefinition, context) < 0)
            abort();
        constexpr char kServices[] =
            "<Services>"
            "<Service prefixid=\"Base\" type=\"form\" url=\"http://SERVER/app/Base\"/>"
            "<Service prefixid=\"Data\" type=\"JSP\" url=\"http://SERVER/svc.jsp?file=\"/>"
            "<Service prefixid=\"Local\" type=\"form\" url=\"forms\"/>"
            "<Service prefixid=\"Drive\" type=\"file\" url=\"C:\\data\\\"/>"
            "</Services>";
        Cy_ObjectPtrT<Cy_XmlDoc> doc = new Cy_XmlDoc();
        if (!doc->LoadXML(kServices, int(sizeof kServices - 1)) ||
            context->LoadServices(Cy_XmlNode(doc->GetRootNode()), made) != 0)
            abort();
        return made;
    }();
    return global;
}

std::string_view View(const Cy_XString& text) { return std::string_view(text.GetString(), size_t(text.GetLength())); }

void CheckNormalised(const Cy_XString& before, int answer, const Cy_XString& after)
{
    if (answer == 0) {
        if (View(after) != View(before))
            abort();
        return;
    }
    if (answer != 1)
        abort();
    const std::string_view text = View(after);
    const size_t mark = text.find("://");
    if (mark == std::string_view::npos || text.find('\\', mark) != std::string_view::npos)
        abort();
    const std::string path = "/" + std::string(text.substr(mark + 3)) + "/";
    if (path.find("/../") != std::string::npos)
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 12))
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\n');
    const std::string_view baseText = cut == std::string_view::npos ? std::string_view() : input.substr(0, cut);
    const std::string_view addressText = cut == std::string_view::npos ? input : input.substr(cut + 1);
    const Cy_XString base(baseText.data(), int(baseText.size()));
    const Cy_XString address(addressText.data(), int(addressText.size()));

    (void)IsFullUrl(address);
    (void)IsURL(address);
    (void)SeparateUrl(address);
    const int last = FindLastUrlIndicator(address);
    if (last >= address.GetLength())
        abort();
    for (int start = -1; start <= 2; ++start) {
        Cy_XString path = address;
        TrimSelfDir(path, start);
        if (path.GetLength() > address.GetLength())
            abort();
    }

    Cy_XString absolute = address;
    CheckNormalised(address, Cy_UrlHlp::TransAbsUrl(base, absolute), absolute);

    QuietGlobal* global = Global();
    for (const Cy_XString& from : {base, Cy_XString(kServerBase)}) {
        Cy_XString result;
        Cy_Service* service = nullptr;
        const int32_t answer = global->TransUrlIntoFullUrl(from, address, result, service);
        if (answer < -1 || answer > 1)
            abort();
        if (answer != 1)
            continue;
        CheckNormalised(address, 1, result);
        if (View(address).find(':') == std::string_view::npos && View(from) == kServerBase) {
            const std::string_view text = View(result);
            if (text != "http://SERVER" && text.substr(0, 14) != "http://SERVER/")
                abort();
        }
    }
    return 0;
}
