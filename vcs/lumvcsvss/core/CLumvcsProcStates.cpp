// The status records of items: what the database says of each path and of
// its newest version, or of its last version that was checked in or
// created, as one line of eleven "#"-joined fields.
#include "core/CLumvcsProc.h"

#include "platform/com/ErrorInfo.h"

namespace lumvss {

namespace {

// The fields of one record; a field the database does not answer keeps its
// default.
struct StateRecord {
    CString local;
    CString ssPath;
    CString type = u"File";
    CString checkedOut = u"False";
    CString action = u"?";
    CString comment = u"?";
    CString date = u"?";
    CString label = u"?";
    CString labelComment = u"?";
    CString user = u"?";
    CString number = u"?";

    CString Joined() const
    {
        CString line;
        line.Format(u"%s#%s#%s#%s#%s#%s#%s#%s#%s#%s#%s", local.GetString(), ssPath.GetString(), type.GetString(),
                    checkedOut.GetString(), action.GetString(), comment.GetString(), date.GetString(),
                    label.GetString(), labelComment.GetString(), user.GetString(), number.GetString());
        return line;
    }
};

// A failed read leaves an error object that is no later call's failure.
void ForgetError()
{
    SetErrorInfo(0, nullptr);
}

bool ReadText(HRESULT (IVSSVersion::*member)(BSTR*), IVSSVersion& version, CString& field)
{
    Bstr text;
    if ((version.*member)(text.Out()) != S_OK)
        return false;
    field = BstrToText(text.Release());
    return true;
}

// Fields 5 to 11 from the version, in field order; the first read that
// fails leaves it and the fields after it as they were.
bool ReadVersion(IVSSVersion& version, StateRecord& record)
{
    if (!ReadText(&IVSSVersion::get_Action, version, record.action) ||
        !ReadText(&IVSSVersion::get_Comment, version, record.comment))
        return false;
    DATE date = 0;
    if (version.get_Date(&date) != S_OK)
        return false;
    record.date = FormatVersionDate(date);
    if (!ReadText(&IVSSVersion::get_Label, version, record.label) ||
        !ReadText(&IVSSVersion::get_LabelComment, version, record.labelComment) ||
        !ReadText(&IVSSVersion::get_Username, version, record.user))
        return false;
    int32_t number = 0;
    if (version.get_VersionNumber(&number) != S_OK)
        return false;
    record.number.Format(u"%d", int(number));
    return true;
}

// Walks an item's versions, newest first.
class VersionWalk {
public:
    explicit VersionWalk(IVSSItem& item)
    {
        ComRef<IVSSVersions> versions;
        ComRef<IUnknown> enumerator;
        if (item.get_Versions(kRecurseNo, versions.Out()) != S_OK || !versions ||
            versions->_NewEnum(enumerator.Out()) != S_OK || !enumerator)
            return;
        enumerator->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(m_walk.Out()));
    }
    // The next version, or false at the end of the walk.
    bool Next(ComRef<IVSSVersion>& version)
    {
        version.Reset();
        while (m_walk) {
            VARIANT element;
            VariantInit(&element);
            ULONG fetched = 0;
            if (m_walk->Next(1, &element, &fetched) != S_OK || fetched != 1) {
                VariantClear(&element);
                m_walk.Reset();
                return false;
            }
            IUnknown* object = element.vt == VT_DISPATCH ? element.pdispVal
                               : element.vt == VT_UNKNOWN ? element.punkVal
                                                          : nullptr;
            if (object)
                object->QueryInterface(IID_IVSSVersion, reinterpret_cast<void**>(version.Out()));
            VariantClear(&element);
            if (version)
                return true;
        }
        return false;
    }

private:
    ComRef<IEnumVARIANT> m_walk;
};

bool IsCheckInAction(const CString& action)
{
    return action.Left(10).CompareNoCase(u"Checked in") == 0 || action.Left(7).CompareNoCase(u"Created") == 0;
}

}  // namespace

int CLumvcsProc::ListStates(CStringArray& paths, bool lastCheckIn)
{
    if (!EnsureConnected() || paths.GetSize() == 0)
        return 0;
    CStringArray records;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        const CString path = paths[i];
        ComRef<IVSSItem> item;
        if (path.IsEmpty() || !LookUpItem(path, item))
            continue;
        StateRecord record;
        record.local = path;
        record.ssPath = LocalToSsPath(path);
        int32_t value = 0;
        if (item->get_Type(&value) == S_OK) {
            if (value == kItemProject)
                record.type = u"Project";
        } else {
            ForgetError();
        }
        if (item->get_IsCheckedOut(&value) == S_OK) {
            if (value != 0)
                record.checkedOut = u"True";
        } else {
            ForgetError();
        }
        VersionWalk walk(*item.Get());
        ComRef<IVSSVersion> version;
        bool found = !lastCheckIn;
        if (!lastCheckIn) {
            if (walk.Next(version) && !ReadVersion(*version.Get(), record))
                ForgetError();
        } else {
            // The newest version checked in or created; one that does not
            // answer is passed over.
            while (!found && walk.Next(version)) {
                StateRecord read = record;
                if (!ReadVersion(*version.Get(), read)) {
                    ForgetError();
                    continue;
                }
                if (IsCheckInAction(read.action)) {
                    record = read;
                    found = true;
                }
            }
        }
        ForgetError();
        if (found)
            records.Add(record.Joined());
    }
    paths.Copy(records);
    return 1;
}

int CLumvcsProc::ListItemStates(void*, CStringArray& paths)
{
    return ListStates(paths, false);
}

int CLumvcsProc::ListCheckInStates(void*, CStringArray& paths)
{
    return ListStates(paths, true);
}

}  // namespace lumvss
