// Fuzzes what a script DOM document does with the answer to its load: the
// input is the body of a local document, loaded on the queued or the
// synchronous road through the document resource item, parsed and
// reported to onload; the same bytes are parsed as HTML and handed to a
// parser object as text. It hunts for crashes, leaks and undefined
// behaviour in the parse and receive road, and aborts when a law breaks:
//   - every delivered answer fires onload exactly once, with 0 "SUCCESS"
//     when the document holds a tree afterwards and -1 "FAILED" when not;
//   - the parser object gives a script document or nothing.
#include "ScratchDataHome_p.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_DomDocumentObject.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

class QuietGlobal : public Cy_PlatformGlobal {
public:
    void OnSystemError(int, int32_t, const Cy_Object*, const char*, int, std::span<const Cy_FmtArg>) override {}
    void FireSystemError(int, int, const Cy_XString&) override {}
};

class Listener : public Cy_Object {
public:
    int32_t OnLoad(const Cy_Object* sender, Cy_Object* info)
    {
        auto* load = CyObjectAs<Cy_DomLoadEventInfo>(info);
        const auto* document = static_cast<const Cy_DomDocumentObject*>(sender);
        if (!load)
            abort();
        const bool parsed = document->GetXmlDoc() != nullptr;
        const bool success = load->GetCode() == 0 && load->GetMessage() == "SUCCESS";
        const bool failure = load->GetCode() == -1 && load->GetMessage() == "FAILED";
        if (parsed ? !success : !failure)
            abort();
        ++fired;
        return 0;
    }

    void Listen(Cy_DomDocumentObject& document)
    {
        Cy_Variant event;
        (void)document.GetProperty(Cy_XString("onload"), event);
        auto* onload = CyObjectAs<Cy_EventObject>(event.ToObject());
        if (!onload || onload->AddHandler(this, CyEventHandler(&Listener::OnLoad)) < 0)
            abort();
    }

    int fired = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    const std::string folder = ScratchDataHome();
    const std::string path = folder + "/answer.xml";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    Cy_ObjectPtrT<QuietGlobal> global(new QuietGlobal());
    global->SetADLUrl(Cy_XString(("file://" + folder + "/start.jadl").c_str()));
    Cy_ObjectPtrT<Listener> listener(new Listener());

    const int32_t async = size > 0 ? data[0] & 1 : 0;
    {
        Cy_ObjectPtrT<Cy_DomDocumentObject> document(new Cy_DomDocumentObject());
        document->SetParentObject(global.Get());
        document->SetUrl(Cy_XString(("file://" + path).c_str()));
        listener->Listen(*document);
        if (document->LoadFromUrl(nullptr, async) != 0 || listener->fired != 1)
            abort();

        listener->fired = 0;
        const Cy_Buffer bytes(data, int(size));
        (void)document->FromHtmlBuffer(bytes, 65001);
        if (listener->fired != 1)
            abort();
    }

    Cy_ObjectPtrT<Cy_DomParserObject> parser(new Cy_DomParserObject());
    Cy_XString text;
    text.ConvertCodePageFrom(reinterpret_cast<const char*>(data), int(size), 65001);
    Cy_ObjectPtrT<Cy_DomDocument> parsed(parser->ParseFromString(text, Cy_XString("text/xml")));
    if (parsed && !CyObjectAs<Cy_DomDocumentObject>(parsed.Get()))
        abort();
    global->Close();
    return 0;
}
