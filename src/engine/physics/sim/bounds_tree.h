#pragma once

#include "engine/physics/sim/bullet.h"

namespace Sim {

/// Finds the items whose bounds reach into an area, in no particular order. An item has a `bounds`, and a
/// leaf for the tree's use, which `kLeaf` names.
///
/// With some slack, the tree keeps a box that much larger around each item, and only looks at the item again
/// once its bounds leave that box: a body that moves a little each step costs the tree nothing.
template <class Item, btDbvtNode* Item::*kLeaf = &Item::leaf>
class BoundsTree {
public:
    explicit BoundsTree(btScalar slack = 0) : slack(slack) {}

    /// Adds the item, or takes note of its new bounds.
    void Place(Item& item) {
        btDbvtNode*& leaf = item.*kLeaf;
        if (leaf) {
            if (slack > 0 && leaf->volume.Contain(item.bounds)) return;
            Aabb box = Expanded(item.bounds, slack);
            return tree.update(leaf, box);
        }
        leaf = tree.insert(Expanded(item.bounds, slack), &item);
        // Items come in rows along the track, and rows grow a lopsided tree.
        if (++insertions > kLeastInsertions + tree.m_leaves / 4) {
            tree.optimizeTopDown(kSmallBranch);
            insertions = 0;
        }
    }

    void Remove(Item& item) {
        if (btDbvtNode*& leaf = item.*kLeaf) tree.remove(std::exchange(leaf, nullptr));
    }

    template <class Visit>
    void ForEachIn(const Aabb& area, Visit visit) const {
        struct Visitor final : btDbvt::ICollide {
            Visitor(const Aabb& area, Visit& visit) : area(area), visit(visit) {}
            using btDbvt::ICollide::Process;
            void Process(const btDbvtNode* leaf) override {
                Item& item = *static_cast<Item*>(leaf->data);
                if (Intersect(area, item.bounds)) visit(item);
            }
            const Aabb& area;
            Visit& visit;
        } visitor(area, visit);
        tree.collideTV(tree.m_root, area, visitor);
    }

private:
    static constexpr int kLeastInsertions = 16;
    static constexpr int kSmallBranch = 4;

    btDbvt tree;
    btScalar slack;
    int insertions = 0;
};

}  // namespace Sim
