// The dataset conversion natives: SSV text to the binary dataset form and
// back through the engine's converters, the binary side as Base64 text
// because scripts hold bytes that way. One dataset or a whole stream
// (header, variables, datasets) each way. Nothing fails visibly: input the
// converters refuse gives what they wrote before stopping, often the empty
// text.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Entry/Cy_NativeFamilies.h"

#include "lumengine/data/Cy_DatasetStreamConvert.h"
#include "lumv8base/io/Cy_Buffer.h"

namespace lumrt {

namespace {

// Argument 0 as text, up to its first NUL.
Cy_XString TextArgument(const Cy_NativeArgs& args)
{
    const Cy_XString text = CyArgText(args, 0);
    const int32_t nul = text.Find(u'\0');
    return nul < 0 ? text : text.Left(nul);
}

void ToBin(const Cy_NativeArgs& args, int (*convert)(const Cy_XString&, Cy_Buffer&))
{
    Cy_Buffer bin;
    (void)convert(TextArgument(args), bin);
    if (bin.IsEmpty()) {
        CyResultEmptyText(args);
        return;
    }
    CyResultText(args, bin.EncodeBase64());
}

void ToSsv(const Cy_NativeArgs& args, int (*convert)(const Cy_Buffer&, Cy_XString&))
{
    const Cy_XString base64 = TextArgument(args);
    Cy_Buffer bin;
    Cy_XString ssv;
    if (bin.DecodeBase64(base64.GetString(), base64.GetLength()) == 0 && !bin.IsEmpty())
        (void)convert(bin, ssv);
    if (ssv.IsEmpty()) {
        CyResultEmptyText(args);
        return;
    }
    CyResultText(args, ssv);
}

}  // namespace

void CyNative_convertDatasetSSVToBIN(const Cy_NativeArgs& args)
{
    ToBin(args, ConvertDataset_SSVtoBIN);
}

void CyNative_convertDatasetBINToSSV(const Cy_NativeArgs& args)
{
    ToSsv(args, ConvertDataset_BINtoSSV);
}

void CyNative_convertStreamSSVToBIN(const Cy_NativeArgs& args)
{
    ToBin(args, ConvertStreamData_SSVtoBIN);
}

void CyNative_convertStreamBINToSSV(const Cy_NativeArgs& args)
{
    ToSsv(args, ConvertStreamData_BINtoSSV);
}

}  // namespace lumrt
