// ModelPart: what each part of the project model stands on: the model it
// belongs to, through which it reaches the state and the calls of the
// other parts, and the model's tree. A part is made once, by the model,
// and is never copied.
#pragma once

namespace lumide::project {

class CBarProjectModel;
class CQDFilterTreeModel;

class ModelPart {
public:
    ModelPart(CBarProjectModel& model, CQDFilterTreeModel& tree) : m_model(model), m_tree(tree) {}
    ModelPart(const ModelPart&) = delete;
    ModelPart& operator=(const ModelPart&) = delete;

protected:
    ~ModelPart() = default;

    CBarProjectModel& m_model;
    CQDFilterTreeModel& m_tree;
};

} // namespace lumide::project
