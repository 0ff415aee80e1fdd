#pragma once
// Internal: the items of a tree view. A tree of nodes linked to their parent and siblings, owned
// by one map from handle to node (so a handle from outside is checked in one look-up and never
// followed blindly). Each node knows how many rows it shows (itself and, when expanded, its
// children's rows), kept up to date on every insert, delete, expand and collapse by walking up to
// the first collapsed ancestor: so the next and previous visible rows and the total number of
// rows come without a walk over all items, whatever their number.

#include "platform/win/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace zp::comctl {

struct TreeNode {
    uintptr_t id = 0; // the handle handed out; never reused by one tree
    std::string text;
    LPARAM param = 0;
    UINT state = 0; // TVIS_* (TVIS_EXPANDED is kept by SetExpanded)
    int children = -1; // TVIF_CHILDREN as set (0 or 1), -1: from the real children
    int textWidth = -1; // measured width of the text in the font of generation widthGen
    int widthGen = 0;
    TreeNode* parent = nullptr;
    TreeNode* first = nullptr;
    TreeNode* last = nullptr;
    TreeNode* next = nullptr;
    TreeNode* prev = nullptr;
    int64_t rows = 1; // rows shown by this node: 1 + (expanded ? childRows : 0)
    int64_t childRows = 0; // the sum of the children's rows

    bool Expanded() const;
    // Whether the item shows a button (children, or said to have them).
    bool HasChildren() const { return children >= 0 ? children > 0 : first != nullptr; }
};

class TreeItems {
public:
    TreeItems();
    ~TreeItems();
    TreeItems(const TreeItems&) = delete;
    TreeItems& operator=(const TreeItems&) = delete;

    // The hidden root; its children are the top-level items. It is always expanded.
    TreeNode* Root() { return m_root.get(); }
    const TreeNode* Root() const { return m_root.get(); }
    // The node of a handle, null for an unknown one (and for the root).
    TreeNode* Find(uintptr_t id) const;
    size_t Count() const { return m_nodes.size(); }
    // Rows shown by all top-level items together.
    int64_t VisibleRows() const { return m_root->childRows; }

    // A new child of parent after `after` (null: first; `last`: at the end).
    TreeNode* Insert(TreeNode* parent, TreeNode* after, std::string text);
    // The sibling a new item with this text goes after to keep the children sorted.
    TreeNode* SortedPlace(TreeNode* parent, const std::string& text) const;
    // Removes node and everything below it; gone(n) runs for each, children first, before it is
    // unlinked.
    void Delete(TreeNode* node, const std::function<void(TreeNode*)>& gone);
    // Returns whether the state changed.
    bool SetExpanded(TreeNode* node, bool expanded);
    // Sorts the children of node by text (case ignored), and their children too with recurse.
    void SortChildren(TreeNode* node, bool recurse);

    // --- the visible rows (items whose ancestors are all expanded), in order ------------------
    static bool IsVisible(const TreeNode* node);
    TreeNode* FirstVisible() const { return m_root->first; }
    static TreeNode* NextVisible(const TreeNode* node);
    TreeNode* PrevVisible(const TreeNode* node) const;
    TreeNode* LastVisible() const;
    // The row of a visible node (0 for the first); costs the siblings before it on its path.
    int64_t RowOf(const TreeNode* node) const;
    // The node at a row, null outside [0, VisibleRows()).
    TreeNode* AtRow(int64_t row) const;
    // The node `steps` rows after (negative: before) node, stopping at the ends.
    TreeNode* Step(TreeNode* node, int64_t steps) const;
    static int Level(const TreeNode* node); // 0 for a top-level item

private:
    void AddRows(TreeNode* node, int64_t delta); // node's rows changed by delta
    std::unique_ptr<TreeNode> m_root;
    std::unordered_map<uintptr_t, std::unique_ptr<TreeNode>> m_nodes;
    uintptr_t m_nextId = 0x1000;
};

} // namespace zp::comctl
