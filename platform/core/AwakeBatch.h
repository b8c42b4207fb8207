#pragma once
// While an AwakeBatch is alive, Awake/OnEnable of newly added components wait;
// when the outermost batch ends they run in creation order (for objects active
// in the hierarchy by then). Scene builders and Instantiate use one; code that
// builds a hierarchy and sets its values before Awake can use one too:
//
//     { Engine::AwakeBatch batch; auto* c = go->AddComponent<Foo>(); c->Speed = 3; }

namespace Engine {

class AwakeBatch {
public:
    AwakeBatch();
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;
};

}  // namespace Engine
