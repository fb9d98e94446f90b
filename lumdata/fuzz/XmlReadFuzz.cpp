// Hunts for crashes, reads past the input, leaks and undefined behaviour in
// the dataset XML reader, and for text the writer produces that the reader
// does not take back:
//   - LoadXml over the input (an exact-size copy without a terminator);
//   - the same bytes fed to a handler with a variable and a dataset list in
//     two chunks, cut where the first byte says, the first through the
//     scanner's form for unfinished text, the rest completing it;
//   - what LoadXml read, saved, loaded and saved again, must save a third
//     time to the same text (one pass settles what the writer drops);
//   - what LoadXml read goes through the DOM writer and reader as well.
#include "lumbase/xml/Cy_SaxParser.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"
#include "lumdata/Data/Cy_DataSAXCtxHandler.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using DatasetPtr = Cy_ObjectPtrT<Cy_NormalDataset>;

void Check(bool law)
{
    if (!law)
        std::abort();
}

Cy_XString Save(const Cy_Dataset& ds)
{
    Cy_XString out;
    ds.SaveXml(out, 1, 0);
    return out;
}

DatasetPtr Load(const Cy_XString& text)
{
    DatasetPtr ds(new Cy_NormalDataset());
    if (ds)
        ds->LoadXml(text.GetString(), text.GetLength(), 1);
    return ds;
}

void FeedInChunks(const char* text, int length, int cut)
{
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_DataSAXCtxHandler handler(nullptr, &variables, &datasets);
    Cy_SAXIterator scanner(&handler);
    int incomplete = 0;
    const int consumed = scanner.Parse2(text, cut, incomplete);
    Check(consumed <= cut);
    const int from = consumed > 0 ? consumed : 0;
    // The unconsumed text and the rest, as one exact-size block.
    std::vector<char> rest(text + from, text + length);
    if (!rest.empty())
        Check(scanner.Parse(rest.data(), int(rest.size())) <= int(rest.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1u << 16))
        return 0;
    std::vector<char> text(data + 1, data + size);
    const int length = int(text.size());

    DatasetPtr ds(new Cy_NormalDataset());
    if (!ds)
        return 0;
    const int rows = ds->LoadXml(text.data(), length, 1);
    Check(rows == ds->GetRowCount());

    FeedInChunks(text.data(), length, length ? int(data[0]) * length / 255 : 0);

    const Cy_XString first = Save(*ds);
    const Cy_XString second = Save(*Load(first));
    const Cy_XString third = Save(*Load(second));
    Check(second.GetLength() == third.GetLength() &&
          std::memcmp(second.GetString(), third.GetString(), size_t(second.GetLength())) == 0);

    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (doc && doc->CreateLibXml2()) {
        Cy_XmlNode root(doc->GetRootNode());
        if (ds->SaveDOM(&root, 1) >= 0) {
            DatasetPtr again(new Cy_NormalDataset());
            if (again)
                again->LoadDOM(&root, 1);
        }
    }
    return 0;
}
