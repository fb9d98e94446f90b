// Decoding received messages into datasets: a message item's body cut into
// records (0x12) and values (0x11), "PINF" raised as onerror, every other
// record handed to each command control of its message type, which names
// the fields by the type's layout, writes them into its dataset by its
// update type (under the object's dataset lock, its grid not repainting
// meanwhile) and calls its form's callback with what changed.
//
// The row helpers are public for the tests and the benchmark; the decoding
// is their only other caller.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/sync/CriticalSection.h"
#include "Tyrse/Binding/Cy_BindDatasetGrid.h"
#include "Tyrse/Binding/Cy_PushKeyIndex.h"

#include <cstdint>
#include <vector>

class Cy_CallBackArgObj;
class Cy_CallBackArgObjArrayObject;
class Cy_CommandControlArrayObject;
class Cy_Dataset;
class Cy_LayOutArrayObject;
class Cy_NormalDataset;
class Cy_Object;
class Cy_PlatformGlobal;
class Cy_VariableArrayObject;
struct PushRecvItem;

// The code onerror carries when a registration names a callback that is no
// function of its form (the catalogue's generic "%s" entry).
inline constexpr int32_t kPushCallbackMissing = int32_t(0x87000038);
// The value a dataset-less control records for a field it could not store
// as a variable (the catalogue's missing-column code).
inline constexpr int32_t kPushNoColumn = int32_t(0x87000035);

// What the decoding keeps of one push object between messages: the
// callback names already reported missing, and the key index of the
// dataset it last looked rows up in.
struct Cy_PushDecodeState {
    Cy_XStrArray reportedCallbacks;
    Cy_PushKeyIndex keyIndex;
};

// What the decoding needs of the push client object.
class Cy_PushDecodeHost {
public:
    // The object itself: the variables of dataset-less controls, and the
    // source of the events.
    virtual Cy_Object& GetHostObject() = 0;
    virtual Cy_PlatformGlobal* GetPlatformGlobal() = 0;
    virtual bool IsDebugTrace() const = 0;
    virtual plat::CriticalSection& GetDatasetLock() = 0;
    // Fires onerror with a server's code and an empty text, when it has a
    // handler.
    virtual void FireServerError(int32_t code) = 0;
    // Fires onerror with a code and a text, when it has a handler; an
    // object without its own answer passes the code alone.
    virtual void FireDecodeError(int32_t code, const Cy_XString& text)
    {
        (void)text;
        FireServerError(code);
    }
    virtual Cy_LayOutArrayObject* GetLayoutList() const = 0;
    virtual Cy_BindDatasetGridArrayObject* GetBindings() const = 0;
    // The grid bound to a dataset (the first binding's), or null; never one
    // that has been destroyed.
    virtual Cy_Component* FindGrid(const Cy_Object* dataset) const
    {
        const Cy_BindDatasetGridArrayObject* bindings = GetBindings();
        return bindings ? bindings->FindGrid(dataset) : nullptr;
    }
    virtual Cy_CommandControlArrayObject* GetCommandControls() const = 0;
    // Acknowledges a keyed message (the transport's SendData).
    virtual void SendData(const Cy_XString& payload) = 0;
    virtual Cy_XString& LastMessageKey() = 0;
    // Null for a host that keeps nothing between messages: every missing
    // callback is then reported, and every row lookup scans.
    virtual Cy_PushDecodeState* GetDecodeState() { return nullptr; }

protected:
    ~Cy_PushDecodeHost() = default;
};

// Applies a message item of kind 1 or 7. UI thread only.
void DecodeMessage(Cy_PushDecodeHost& host, PushRecvItem& item);

// Cuts text at separator as received bodies are cut: quotes group and are
// dropped, empty pieces stay, nothing after a final separator.
void SplitPushText(const char* text, int length, const char* separator, Cy_XStrArray& out);

// The rows whose key cells equal values (ignoring case), each key field an
// entry id -> position of keyFields and values in the same order; only the
// first with firstOnly. Rows of type 16 are passed over. index, when
// given, answers a first-only search from its table: the row it names is
// read again, and a miss scans, so the one answer that can differ from a
// scan's is for a key that a write from outside the decoding gave to an
// earlier row since the rows last moved. 0.
int32_t FindRowsByKey(Cy_Dataset& dataset, const Cy_VariableArrayObject* keyFields, const Cy_XStrArray& values,
                      std::vector<int32_t>& rows, bool firstOnly, Cy_PushKeyIndex* index = nullptr);
// Writes the quote groups of a record (values from position 2, five to a
// row) into rows 0, 1 ... where a cell changed; one argument per changed
// row is appended to list (made when first needed). 0.
int32_t ApplyQuoteGroups(plat::CriticalSection& lock, Cy_Dataset& dataset, const Cy_XStrArray& values,
                         Cy_ObjectPtrT<Cy_CallBackArgObjArrayObject>& list);
// Writes value when the cell's text differs ignoring case, recording the
// column in argument: 1 when it wrote, else 0 (also when the cell is not
// there).
int32_t SetColumnIfChanged(plat::CriticalSection& lock, Cy_Dataset& dataset, int32_t row, const Cy_XString& column,
                           const Cy_XString& value, Cy_CallBackArgObj& argument);
// Writes value into the rows whose cell differs (exactly), recording each
// row and column in list.
void SetColumnInRows(plat::CriticalSection& lock, Cy_Dataset& dataset, const std::vector<int32_t>& rows,
                     const Cy_XString& column, const Cy_XString& value,
                     Cy_ObjectPtrT<Cy_CallBackArgObjArrayObject>& list);
