// CTiServiceItem: a Service entry of the type definition. For services
// that publish a model list it fetches the list over HTTP and shows its
// domains and models below its own tree item; for one model it fetches the
// dataset description and shows the input and output datasets with their
// parameters and columns. Captions come from display formats naming the
// columns (or column attributes) to show, separated by ":".
//
// Answers are outside input: the exchange is bounded in bytes and time and
// the answer is parsed without network access or DTDs. A failed exchange,
// a status other than 200 or an answer that is no document leaves the tree
// and the item's document as they were.
#pragma once

#include "lumdesignmodel/project/CTiFileItem.h"

#include <cstdint>

class CTiServiceItem : public CTiFileItem {
    CY_DECLARE_TYPE()
public:
    static constexpr int64_t kDefaultMaxAnswerBytes = int64_t(16) << 20;
    static constexpr int32_t kDefaultDeadlineMs = 30 * 1000;

    using CTiFileItem::CTiFileItem;
    const char* GetTypeName() const override { return _TypeName(); }
    using CTiObject::SetProperty;
    using CTiFileItem::Refresh;

    void SetFilter(const char* text) { m_filter = text; }
    void SetDispSvcTxt(const char* text) { m_serviceFormat = text; }
    void SetDispParamTxt(const char* text) { m_parameterFormat = text; }
    void SetDispColumnTxt(const char* text) { m_columnFormat = text; }
    void SetExchangeLimits(int64_t maxBytes, int32_t deadlineMs)
    {
        m_maxBytes = maxBytes;
        m_deadlineMs = deadlineMs;
    }

    // 1 when the answer was shown, 0 when the tree was left as it was.
    int Refresh(const char* listPath);
    int RefreshSvcDataset(const char* path, const char* base, const char16_t* domain, const char16_t* model);
    static Cy_XString GetDispItemText(const char* format, _xmlNode* row);
    static Cy_XString GetDispColumnText(const char* format, _xmlNode* column);
    int IsLoadSuccess() const override;
    long SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem);
    static int ChangeAllReference(const char*, const char*) { return 0; }
    // The URL of the last request made.
    const Cy_XString& GetLastUrl() const { return m_lastUrl; }

private:
    int Fetch(const Cy_XString& url, Cy_ObjectPtrT<Cy_XmlDoc>& answer);
    void TakeAnswer(Cy_ObjectPtrT<Cy_XmlDoc>& answer);

    Cy_XString m_filter;
    Cy_XString m_serviceFormat;
    Cy_XString m_parameterFormat;
    Cy_XString m_columnFormat;
    Cy_XString m_lastUrl;
    int64_t m_maxBytes = kDefaultMaxAnswerBytes;
    int32_t m_deadlineMs = kDefaultDeadlineMs;
};
