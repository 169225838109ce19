#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "props/softy_joint.h"

namespace Brendix::Softy {

class SoftyShape;

using SoftyBreakEvent = Event<SoftyFragment&>;

/// One rigid piece of a soft shape.
class SoftyFragment : public Component {
public:
    Ref<RigidBody> body;
    float breakForce = 2;  ///< The speed with which it flies off, not the load that tears its joints.
    Ref<Renderer> renderer;
    Ref<SoftyJointConfig> jointConfig;
    /// How far below the place where it broke away it may fall before it is destroyed; none keeps it.
    std::optional<float> dropToVanish;
    SoftyBreakEvent OnBreak;

    RigidBody& Body() const { return *body; }
    Ref<Softy::SoftyShape> SoftyShape() const { return softyShape; }
    /// Stays true when a partner breaks away or a joint is torn.
    bool IsConnected() const { return !joints.empty(); }
    bool HasConnection(const SoftyFragment& other) const;

    void ConnectToSoftyShape(Softy::SoftyShape& shape);
    void ConnectToSoftyFragment(SoftyFragment& other);
    void ConnectToSoftyFragments(std::span<const Ref<SoftyFragment>> others);
    void AddJoint(const SoftyJoint& joint) { joints.push_back(joint); }

    /// Breaks the fragment away, unless it is joined to nothing.
    void BreakAllJoints();

    Renderer& GetRenderer() const { return *renderer; }
    void SetColor(Color color) const { renderer->OwnMaterial()->color = color; }
    void SetMaterial(MaterialPtr material) const { renderer->SetOwnMaterial(std::move(material)); }
    bool HasMaterialTexture() const;

protected:
    void OnFrame() override;

private:
    Ref<Softy::SoftyShape> softyShape;
    std::vector<SoftyJoint> joints;
    std::optional<float> heightAtBreak;
};

}  // namespace Brendix::Softy
