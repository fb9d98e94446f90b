// The inner bind dialog's model: binding a form dataset to a component
// that takes its items from an inner dataset, each of the component's
// column properties (type 38) picks a column of the dataset. A column
// property whose value is EMPTY or NULL is not offered; an empty text is.
#pragma once

#include <string>
#include <utility>
#include <vector>

class Cy_Object;

namespace lumide::contents {

struct InnerBindRow {
    std::string name;
    std::string value;
};

class InnerBindModel {
public:
    // False (the dialog cancels itself) without a component or a dataset.
    bool Open(Cy_Object* component, Cy_Object* dataset);
    // "Dataset Inner Bind Property: \"ds1\"".
    std::string Title() const;
    const std::vector<InnerBindRow>& Rows() const { return m_rows; }
    // A row's drop-down: the dataset's column ids (a dataset's only).
    std::vector<std::string> ColumnList() const;
    void SetValue(int row, const std::string& value);
    // OK: the pairs in grid order, as the form designer sets them.
    std::vector<std::pair<std::string, std::string>> Accept() const;

private:
    Cy_Object* m_component = nullptr;
    Cy_Object* m_dataset = nullptr;
    std::vector<InnerBindRow> m_rows;
};

}  // namespace lumide::contents
