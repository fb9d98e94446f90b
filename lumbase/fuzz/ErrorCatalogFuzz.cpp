// Fuzzes the error catalogue loader over arbitrary XML text: the bytes are
// loaded as a catalogue, as a redefinition document and as an ErrorReDefine
// element, then every category and a spread of codes are looked up and
// formatted with and without arguments. Hunts for crashes, reads past the
// input and leaks.
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    Cy_Buffer bytes(data, static_cast<int>(size));
    Cy_ErrorAgent agent;
    // A small catalogue first, so that redefinitions are taken (a failed
    // Init below keeps it).
    static const char kBase[] = "<ErrorDefine><Info><Category id='Engine' errorstart='0x80010001' "
                                "errorend='0x80010200' warningstart='0x00010001' warningend='0x00010100'/>"
                                "</Info><Data><Language id='korean'><Errors/><Warnings/></Language></Data>"
                                "</ErrorDefine>";
    agent.Init(Cy_XString("base.xml"),
               Cy_Buffer(reinterpret_cast<const unsigned char*>(kBase), static_cast<int>(sizeof kBase - 1)));
    Cy_XmlDoc doc;
    if (doc.LoadXML(reinterpret_cast<const char*>(data), static_cast<int>(size)) && doc.GetRootNode()) {
        Cy_XmlNode root(doc.GetRootNode());
        agent.LoadRedefinedErrors(Cy_XString("korean"), &root);
        agent.LoadRedefinedErrors(Cy_XString(), &root);
    }
    agent.LoadRedefinedErrors(Cy_XString("fuzz.xml"), Cy_XString(), bytes);
    agent.Init(Cy_XString("fuzz.xml"), bytes);
    for (int k = 0; k < agent.GetCategoryCount(); ++k) {
        const Cy_ErrorCategory* c = agent.GetCategory(k);
        agent.SetFilter(k, k & 1);
        for (uint32_t code : {c->errorstart, c->errorend, c->warningstart, c->warningend})
            agent.IsFilteredCode(static_cast<int>(code));
    }
    const int codes[] = {0, 1, -1, static_cast<int>(0x80010013u), 0x00010001, static_cast<int>(0x85000006u)};
    const std::vector<Cy_FmtArg> none;
    const std::vector<Cy_FmtArg> some{"text", 12, 2.5};
    for (int code : codes) {
        Cy_XString out;
        int level = 0;
        agent.GetMsg(code, out, level);
        agent.GetMsg(Cy_XString("korean"), code, "main.js", 3, none, out, level);
        agent.GetScriptMsg(Cy_XString(), code, "a.cpp", 4, some, out, level);
        agent.GetMsg(Cy_XString(), code, 7, "x", 1, some, out, level);
    }
    // Templates are outside text too: run the raw bytes through the formatter.
    std::string fmt(reinterpret_cast<const char*>(data), size);
    CyFormatTyped(fmt.c_str(), some);
    CyFormatTyped(fmt.c_str(), none);
    return 0;
}
