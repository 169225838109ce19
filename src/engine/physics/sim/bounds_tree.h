#pragma once

#include "engine/physics/sim/bullet.h"

namespace Sim {

/// Finds the items whose bounds reach into an area, in no particular order. An item has a `bounds`, and a
/// `leaf` for the tree's use.
template <class Item>
class BoundsTree {
public:
    /// Adds the item, or takes note of its new bounds.
    void Place(Item& item) {
        if (item.leaf) return tree.update(item.leaf, item.bounds);
        item.leaf = tree.insert(item.bounds, &item);
        // Items come in rows along the track, and rows grow a lopsided tree.
        if (++insertions > kLeastInsertions + tree.m_leaves / 4) {
            tree.optimizeTopDown(kSmallBranch);
            insertions = 0;
        }
    }

    void Remove(Item& item) {
        if (item.leaf) tree.remove(std::exchange(item.leaf, nullptr));
    }

    template <class Visit>
    void ForEachIn(const Aabb& area, Visit visit) const {
        struct Visitor final : btDbvt::ICollide {
            explicit Visitor(Visit& visit) : visit(visit) {}
            using btDbvt::ICollide::Process;
            void Process(const btDbvtNode* leaf) override { visit(*static_cast<Item*>(leaf->data)); }
            Visit& visit;
        } visitor(visit);
        tree.collideTV(tree.m_root, area, visitor);
    }

private:
    static constexpr int kLeastInsertions = 16;
    static constexpr int kSmallBranch = 4;

    btDbvt tree;
    int insertions = 0;
};

}  // namespace Sim
