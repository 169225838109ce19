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

    bool IsEmpty() const { return !tree.m_root; }

    template <class Visit>
    void ForEachIn(const Aabb& area, Visit visit) const {
        if (tree.m_root) Search(*tree.m_root, area, visit);
    }

private:
    static constexpr int kLeastInsertions = 16;
    static constexpr int kSmallBranch = 4;

    // The later branch first, as the tree's own search goes.
    template <class Visit>
    static void Search(const btDbvtNode& node, const Aabb& area, Visit& visit) {
        if (!Intersect(node.volume, area)) return;
        if (node.isinternal()) {
            Search(*node.childs[1], area, visit);
            Search(*node.childs[0], area, visit);
        } else if (Item& item = *static_cast<Item*>(node.data); Intersect(area, item.bounds)) {
            visit(item);
        }
    }

    btDbvt tree;
    btScalar slack;
    int insertions = 0;
};

}  // namespace Sim
