// Fuzzes the error files a server hands an application to redefine the
// catalogue's messages, hunting for crashes, leaks and undefined behaviour
// in the document walk, the message cache and the typed filling of the
// templates the file brings. The file is read both ways the agent takes
// it (the "Data" document and the "ErrorReDefine" root), and every code the
// file names is then formatted through the platform global with texts,
// integers and doubles. It aborts when a law breaks:
//   - a load answers 0 or 1;
//   - the catalogue's own codes are found before and after the load (a file
//     may change their texts, never lose them);
//   - a known code's message is never empty (an empty template gives the
//     "ErrorMsg is not found" line).
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kCatalogue[] = R"xml(<ErrorDefine>
  <Info>
    <Category id="Engine" errorstart="0x80010001" errorend="0x80010200" warningstart="0x00010001" warningend="0x00010100"/>
    <Category id="Server" errorstart="0x88A00001" errorend="0x88A0FFFF" warningstart="0x17A00001" warningend="0x17A0FFFF"/>
  </Info>
  <Data>
    <Language id="korean">
      <Errors>
        <Error id="0x80010014" msg="image (%s)"/>
        <Error id="0x8001001B" msg="URL (%s) code %d"/>
        <Error id="0x88A00001" msg="server %s %d %f"/>
      </Errors>
      <Warnings>
        <Warning id="0x00010001" msg="warning %s"/>
      </Warnings>
    </Language>
  </Data>
</ErrorDefine>)xml";

constexpr int32_t kBuiltIn[] = {int32_t(0x80010014u), int32_t(0x8001001Bu), int32_t(0x88A00001u), 0x00010001};

// Every "id" attribute of the document, read as the catalogue reads codes.
void CollectIds(const xmlNode* node, std::vector<int32_t>& ids)
{
    for (; node && ids.size() < 64; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        Cy_XmlNode cursor(const_cast<xmlNode*>(node));
        const char* id = cursor.GetAttrStr("id");
        if (id && *id)
            ids.push_back(int32_t(std::strtoul(id, nullptr, 16)));
        CollectIds(node->children, ids);
    }
}

void CheckBuiltIns(Cy_PlatformGlobal& global)
{
    const Cy_FmtArg args[] = {"text", int32_t(-7), 2.5};
    for (int32_t code : kBuiltIn)
        if (global.GetErrorMsg(uint32_t(code), nullptr, "form.jfdl", 3, args).IsEmpty())
            abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ErrorAgent& agent = global->GetErrorAgent();
    const Cy_Buffer catalogue(reinterpret_cast<const unsigned char*>(kCatalogue), int(std::strlen(kCatalogue)));
    if (agent.Init(Cy_XString(), catalogue) != 1)
        abort();
    CheckBuiltIns(*global);

    const Cy_Buffer file(data, int(size));
    const int loaded = agent.LoadRedefinedErrors(Cy_XString("errors.xml"), Cy_XString(), file);
    if (loaded != 0 && loaded != 1)
        abort();

    Cy_XmlDoc document;
    std::vector<int32_t> ids;
    if (document.LoadXML(reinterpret_cast<const char*>(data), int(size)) && document.GetRootNode()) {
        Cy_XmlNode root(document.GetRootNode());
        const int redefined = agent.LoadRedefinedErrors(Cy_XString("korean"), &root);
        if (redefined != 0 && redefined != 1)
            abort();
        CollectIds(document.GetRootNode(), ids);
    }
    Cy_XString dropped;
    Cy_XmlDoc::GetLastErrorMsg(dropped);

    CheckBuiltIns(*global);
    const Cy_FmtArg args[] = {"text", int32_t(42), 1e300, int64_t(-1)};
    for (int32_t code : ids) {
        (void)global->GetErrorMsg(uint32_t(code), nullptr, "Cy_Unit.cpp", 1, args);
        (void)global->GetErrorMsg(uint32_t(code), nullptr, "form.jfdl", 2, std::span<const Cy_FmtArg>());
        Cy_XString message;
        int level = 0;
        if (agent.GetScriptMsg(Cy_XString(), code, "app.js", 3, args, message, level) && message.IsEmpty())
            abort();
    }
    (void)global->GetHttpErrorMsg(404, nullptr, "f.cpp", 1, args);
    global->Close();
    return 0;
}
