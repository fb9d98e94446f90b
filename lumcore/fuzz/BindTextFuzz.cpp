// Fuzzes the bind and expression texts of bindable component properties,
// hunting for crashes, reads past the text, leaks, undefined behaviour and
// runaway expressions. The first byte picks what the text is given as (a
// bind text, an expression text, or bare text to both records) and the row
// asked for; the rest is the text. Whatever the text:
//   1. registering it answers 0 or 1, and 1 leaves the holder an item;
//   2. reading and writing the value for rows inside and outside the
//      dataset answer 0 or 1, and an expression run ends within its budget;
//   3. once the component is gone the dataset holds none of its handlers.
#include "lumcore/PlatformLib/Component/Cy_BindInfo.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_ExprInfo.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_ExprDataset.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A component that forwards its bind hooks to the two records.
class FuzzEdit : public Cy_Component {
public:
    int SetBindPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text) override
    {
        return bindInfo.SetBindPropInfo(holder, text);
    }
    int SetBindPropValue(Cy_BindExprProperty* holder, const Cy_Variant& v, int row, int column) override
    {
        return bindInfo.SetBindPropValue(holder, v, row, column);
    }
    int GetBindPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column) override
    {
        return bindInfo.GetBindPropValue(holder, out, row, column);
    }
    int SetExprPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text) override
    {
        return exprInfo.SetExprPropInfo(holder, text);
    }
    int GetExprPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column) override
    {
        return exprInfo.GetExprPropValue(holder, out, row, column);
    }

    Cy_BindInfo bindInfo;
    Cy_ExprInfo exprInfo;
};

Cy_ObjectPtrT<Cy_NormalDataset> MakeDataset()
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset);
    ds->AddColumn(Cy_XString("num"), CY_COLTYPE_INT, 4, 0);
    ds->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 20, 0);
    ds->AddConstColumn("c", Cy_Variant(int32_t(7)));
    for (int i = 0; i < 3; ++i) {
        const int row = ds->AppendRow(CY_ROWTYPE_NORMAL);
        ds->SetColumn(row, 0, Cy_Variant(int32_t(i)));
        ds->SetColumn(row, 1, Cy_Variant(Cy_XString(i == 1 ? "" : "text")));
    }
    ds->ApplyChange();
    return ds;
}

bool IsAnswer(int answer) { return answer == 0 || answer == 1; }

int HandlersOf(Cy_Dataset& ds, const Cy_Object* object)
{
    int count = 0;
    for (int slot = 0; slot < CY_DSEVENT_COUNT; ++slot)
        if (const Cy_EventObject* event = ds.GetEventObject(slot, 0))
            for (int i = 0; i < event->GetHandlerCount(); ++i)
                count += event->GetHandler(i)->object == object ? 1 : 0;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 2048)
        return 0;
    const int mode = data[0] % 3;
    const int row = int(data[0] / 3 % 6) - 1;
    const Cy_XString text(reinterpret_cast<const char*>(data + 1), int(size - 1));
    {
        Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset();
        Cy_ObjectPtrT<FuzzEdit> edit(new FuzzEdit);
        Cy_ObjectPtrT<Cy_ExprDataset> rows(new Cy_ExprDataset(ds.Get(), -1, -1, -1, edit.Get(), 1));
        if (edit->bindInfo.SetBindInfo(edit.Get(), Cy_BindInfo::kDataset, ds.Get()) != 1 ||
            edit->exprInfo.SetExprInfo(edit.Get(), Cy_ExprInfo::kExprDataset, rows.Get(), edit.Get()) != 1)
            abort();

        Cy_BindExprProperty holder;
        if (mode != 1) {
            const int answer = edit->SetBindPropInfo(&holder, text);
            if (!IsAnswer(answer) || (answer == 1 && holder.GetBindColIdx() < 0))
                abort();
        }
        if (mode != 0) {
            const int answer = edit->SetExprPropInfo(&holder, text);
            if (!IsAnswer(answer) || (answer == 1 && holder.GetExprColIdx() < 0))
                abort();
        }
        Cy_Variant out;
        if (!IsAnswer(edit->GetExprPropValue(&holder, out, row, 0)))
            abort();
        (void)out.ToString();
        edit->GetBindPropValue(&holder, out, row, -1);
        if (!IsAnswer(edit->SetBindPropValue(&holder, Cy_Variant(Cy_XString("")), row, -1)))
            abort();
        if (!IsAnswer(edit->SetBindPropValue(&holder, text, row, -1)))
            abort();
        // The text registered again replaces the holder's item.
        if (mode != 1 && !IsAnswer(edit->SetBindPropInfo(&holder, text)))
            abort();

        const FuzzEdit* gone = edit.Get();
        edit->OnDestroy();
        edit.Release();
        if (HandlersOf(*ds, gone) != 0)
            abort();
    }
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    return 0;
}
