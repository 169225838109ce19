#include "engine/physics/sim/contact_finder.h"

namespace Sim {
namespace {

bool IsStill(const Part& part) {
    return !part.body || !part.body->IsDynamic();
}

/// Of two moving bodies, the faster looks for their contacts: it looks farther ahead.
bool LooksFor(const Body& body, const Part& other, btScalar seconds) {
    if (!other.body || !other.body->IsAwake()) return true;
    return std::pair(body.Travel(seconds), body.serial) >
           std::pair(other.body->Travel(seconds), other.body->serial);
}

bool IsSwallowed(const Part& part, const Part& other, const Touch& touch) {
    return part.shape.Is(Shape::Kind::Sphere) && other.shape.Is(Shape::Kind::Box) && IsStill(other) &&
           touch.distance <= -part.shape.Radius();
}

}  // namespace

void ContactFinder::Update(btScalar seconds) {
    obstacles.clear();
    for (const Body* body : Service<Space>().Bodies()) {
        if (body->IsAwake() && !body->parts.empty()) FindForBody(*body, seconds);
    }
    for (Candidate obstacle : obstacles) {
        // Taken as just touching, a wedged part is held but not pushed, and the solver keeps its slack.
        if (IsWedged(obstacle)) obstacle.touch.distance = 0;
        Keep(obstacle);
    }
    for (auto& [key, contact] : contacts) contact.Prepare(seconds);
}

void ContactFinder::Conclude(std::vector<Report>& reports) {
    for (auto entry = contacts.begin(); entry != contacts.end();) {
        entry = entry->second.Conclude(reports) ? std::next(entry) : contacts.erase(entry);
    }
}

void ContactFinder::FindForBody(const Body& body, btScalar seconds) {
    Space& space = Service<Space>();
    const btScalar reach = kSkin + body.Travel(seconds);
    neighbours.clear();
    for (Part* other : space.PartsIn(Expanded(body.bounds, reach), &body, Seek::Solids)) {
        if (LooksFor(body, *other, seconds)) neighbours.push_back(other);
    }
    if (neighbours.empty()) return;

    for (Part* part : body.parts) {
        if (part->trigger) continue;
        const Aabb area = Expanded(part->bounds, reach);
        candidates.clear();
        for (Part* other : neighbours) {
            if (Intersect(area, other->bounds) && space.LayersMeet(*part, *other)) {
                AddCandidates(*part, *other, reach, seconds);
            }
        }
        for (const Candidate& candidate : candidates) {
            if (!IsAtSeam(candidate)) obstacles.push_back(candidate);
        }
    }
}

void ContactFinder::AddCandidates(Part& part, Part& other, btScalar reach, btScalar seconds) {
    touches.clear();
    FindTouches(part.AsSolid(), other.AsSolid(), reach, touches);
    for (Touch touch : touches) {
        if (IsSwallowed(part, other, touch)) {
            touch = WayOut(part.AsSolid(), other.AsSolid(), part.body->rigid.getCenterOfMassPosition());
        }
        const btScalar closing = RelativeVelocity(part.body, other.body, touch.point).dot(touch.normal);
        if (touch.distance <= kSkin + std::max<btScalar>(0, closing) * seconds) {
            candidates.push_back({&part, &other, touch});
        }
    }
}

/// Where two pieces of ground abut, the edge of one lies in the surface of the other and is no obstacle.
bool ContactFinder::IsAtSeam(const Candidate& candidate) const {
    constexpr btScalar kFlush = 1e-3;
    constexpr btScalar kParallel = 1 - 1e-6;
    const Touch& edge = candidate.touch;
    return IsStill(*candidate.other) && std::ranges::any_of(candidates, [&](const Candidate& cover) {
               const Touch& surface = cover.touch;
               return surface.distance < edge.distance && surface.normal.dot(edge.normal) < kParallel &&
                      surface.normal.dot(edge.point - surface.point) <= kFlush && IsStill(*cover.other) &&
                      NearestTouch(edge.point, cover.other->AsSolid(), kSkin);
           });
}

/// What is too big for the gap it is in, alone or with a body jointed to it, has no way out. Pushes from both
/// sides would only fling it.
bool ContactFinder::IsWedged(const Candidate& candidate) const {
    constexpr btScalar kOpposed = -0.7;
    if (candidate.touch.distance > -kSkin || !IsStill(*candidate.other)) return false;
    const Body& body = *candidate.part->body;
    return std::ranges::any_of(obstacles, [&](const Candidate& across) {
        return across.touch.normal.dot(candidate.touch.normal) < kOpposed && IsStill(*across.other) &&
               (across.part->body == &body || body.Ignores(*across.part->body));
    });
}

void ContactFinder::Keep(const Candidate& candidate) {
    Part& part = *candidate.part;
    Part& other = *candidate.other;
    const bool older = part.serial < other.serial;
    const auto entry = contacts.try_emplace(KeyOf(part, other), older ? part : other, older ? other : part);
    entry.first->second.Add(part, candidate.touch);
}

}  // namespace Sim
