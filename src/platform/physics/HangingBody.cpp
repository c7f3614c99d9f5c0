/*
 * Simulates a rope of links with a box at its end in a Box2D world of its own, whose coordinates
 * are the local positions of the nodes. OnCreate strings the parts from top to bottom: Hang joins
 * a new part to lowest and then makes it the lowest. AddTorque therefore reaches the body, and
 * needs OnCreate to have run. OnFixedUpdate steps the world, and OnUpdate copies the result onto
 * the nodes.
 */
#include "platform/physics/HangingBody.h"

#include "platform/async/FrameLoop.h"
#include "platform/scene/Fields.h"

#include <box2d/box2d.h>

namespace Platform {
namespace {

/// Stronger than the Earth's, since a unit of the world is well under a metre.
constexpr float Gravity = 30;
constexpr float RopeWidth = 0.3F;
/// A link that is far lighter than what it carries would stretch.
constexpr float LinkShareOfMass = 0.1F;
constexpr int SolverIterations = 16;

} // namespace

NYRA_COMPONENT(HangingBody)

HangingBody::HangingBody() = default;

HangingBody::~HangingBody() = default;

void HangingBody::Describe(Fields& fields) {
    fields.Required("links", links);
    fields.Required("body", body);
    fields.Required("bodySize", bodySize);
    fields.Optional("mass", mass);
    fields.Optional("damping", damping);
}

void HangingBody::AddTorque(float torque) {
    lowest->ApplyTorque(torque, true);
}

void HangingBody::OnCreate() {
    world = std::make_unique<b2World>(b2Vec2(0, -Gravity));
    const b2BodyDef ceiling;
    lowest = world->CreateBody(&ceiling);
    // A link is as long as the way to the next part's knot, or to the body's for the last link, so
    // the list must run from the top of the rope down.
    for (size_t i = 0; i < links.size(); ++i) {
        const Node& next = i + 1 < links.size() ? *links[i + 1] : *body;
        Hang(*links[i], {RopeWidth, glm::distance(links[i]->LocalPosition(), next.LocalPosition())},
             mass * LinkShareOfMass);
    }
    Hang(*body, bodySize, mass);
}

void HangingBody::OnFixedUpdate() {
    world->Step(FrameLoop::FixedDeltaTime, SolverIterations, SolverIterations);
}

void HangingBody::OnUpdate() {
    // Frames fall between the steps, so each part is carried on from where the last step left it.
    const float ahead = FrameLoop::Get().TimeSinceFixedUpdate();
    for (const Part& part : parts) {
        // The velocity is taken at the body's origin, which is the knot, since GetLinearVelocity
        // would give that of the centre of mass.
        const b2Vec2 position =
            part.body->GetPosition() + ahead * part.body->GetLinearVelocityFromLocalPoint(b2Vec2_zero);
        part.node->SetLocalPosition(Vec2(position.x, position.y));
        part.node->SetLocalRotation(glm::degrees(part.body->GetAngle() + ahead * part.body->GetAngularVelocity()));
    }
}

void HangingBody::Hang(Node& node, Vec2 size, float partMass) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position.Set(node.LocalPosition().x, node.LocalPosition().y);
    definition.linearDamping = definition.angularDamping = damping;
    b2Body* part = world->CreateBody(&definition);

    b2MassData weight{};
    weight.mass = partMass;
    weight.center.Set(0, -size.y / 2);
    // Box2D takes the inertia about the origin, not about the centre of mass: a box of 1 by 2 with
    // mass 1 gets 5 / 12 + 4 / 4, about 1.42.
    weight.I = partMass * (glm::dot(size, size) / 12 + size.y * size.y / 4);
    part->SetMassData(&weight);

    b2RevoluteJointDef knot;
    knot.Initialize(lowest, part, definition.position);
    world->CreateJoint(&knot);
    parts.push_back({node, part});
    lowest = part;
}

} // namespace Platform
