// Hunts for crashes, hangs, reads out of range and leaks in what reads
// listings and CVSROOTs: the editors and annotate readers, the checkout
// listing reader, the history's log reading, and a CVSROOT read back and composed again. The input is
// taken as UTF-8 text. A root composed from read fields, read back and
// composed again, is the same; every folder or file name a listing gives
// is a safe name.
#include "dialogs/checkout/CheckoutModel.h"
#include "dialogs/connection/CvsRoot.h"
#include "dialogs/history/RevisionTreeModel.h"
#include "dialogs/editors/CvsListings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString text = CString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    for (const lumcvs::ListingRow& row : lumcvs::ReadEditors(text))
        if (row[0].Find(u'\t') >= 0 || row[1].Find(u'\t') >= 0)
            std::abort();
    int number = 0;
    for (const lumcvs::ListingRow& row : lumcvs::ReadAnnotations(text))
        if (row[0] != CString::FromUtf8(std::to_string(++number)) || row[2].Find(u'(') >= 0)
            std::abort();

    for (const bool definitions : {false, true}) {
        const CStringArray entries = lumcvs::CheckoutModel::ReadListing(text, u"m", definitions);
        const CStringArray root = lumcvs::CheckoutModel::ReadListing(text, CString(), definitions);
        for (const CStringArray* listed : {&entries, &root}) {
            const CStringArray folders = lumcvs::CheckoutModel::FolderNames(*listed);
            for (int i = 0; i < folders.GetSize(); ++i)
                if (!lumcvs::CheckoutModel::IsSafeName(folders[i]))
                    std::abort();
            for (const lumcvs::CheckoutFileRow& row : lumcvs::CheckoutModel::FileRows(*listed))
                if (!lumcvs::CheckoutModel::IsSafeName(row.name))
                    std::abort();
        }
    }

    lumcvs::RevisionTreeModel history;
    history.Parse(text);
    for (const lumcvs::RevisionRow& row : history.Rows())
        if (row.datum >= history.Comments().GetSize())
            std::abort();

    const lumcvs::CvsRootFields fields = lumcvs::ParseCvsRoot(text);
    lumcvs::CvsRootMissing missing = lumcvs::CvsRootMissing::None;
    const CString root = lumcvs::ComposeCvsRoot(fields, missing);
    if (root.IsEmpty() != (missing != lumcvs::CvsRootMissing::None))
        std::abort();
    if (!root.IsEmpty()) {
        lumcvs::CvsRootMissing again = lumcvs::CvsRootMissing::None;
        if (lumcvs::ComposeCvsRoot(lumcvs::ParseCvsRoot(root), again) != root)
            std::abort();
    }
    return 0;
}
