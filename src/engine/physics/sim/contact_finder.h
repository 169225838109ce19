#pragma once

#include <map>

#include "engine/physics/sim/contact.h"

namespace Sim {

/// Keeps the contacts between solid parts. It looks ahead by as far as the bodies are about to travel, so
/// that the solver stops a fast one at a surface and not beyond it.
class ContactFinder {
public:
    /// Brings the contacts up to date for a solve of `seconds`.
    void Update(btScalar seconds);
    /// Adds what happened in the step to `reports`.
    void Conclude(std::vector<Report>& reports);

    std::map<PairKey, Contact> contacts;

private:
    struct Candidate {
        Part* part;
        Part* other;
        Touch touch;
    };

    void FindForBody(const Body& body, btScalar seconds);
    void AddCandidates(Part& part, Part& other, btScalar reach, btScalar seconds);
    bool IsAtSeam(const Candidate& candidate) const;
    bool IsWedged(const Candidate& candidate) const;
    void Keep(const Candidate& candidate);

    std::vector<Part*> neighbours;
    std::vector<Touch> touches;
    std::vector<Candidate> candidates;  ///< Of one part.
    std::vector<Candidate> obstacles;   ///< Of all bodies.
};

}  // namespace Sim
