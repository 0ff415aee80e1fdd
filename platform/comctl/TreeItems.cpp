/*
 * Keeps the items of one tree view as linked nodes owned by a map keyed by handle, under a hidden
 * root that is always expanded and whose children are the top-level items. Insert, Delete and
 * SetExpanded relink or flag nodes and then pass the change in shown rows upwards through AddRows,
 * which stops at the first collapsed ancestor. The row walks (NextVisible, PrevVisible, Step)
 * follow the links, while RowOf and AtRow use the stored row counts, so they cost the siblings
 * along one path rather than the whole tree. Every node pointer passed in must belong to this
 * tree.
 */
#include "platform/comctl/TreeItems.h"

#include "platform/base/Strings.h"
#include "platform/comctl/TreeView.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace zp::comctl {

bool TreeNode::Expanded() const { return (state & TVIS_EXPANDED) != 0; }

// The root keeps id 0 and is never put in m_nodes, and handles start at m_nextId, so Find never
// returns the root.
TreeItems::TreeItems()
    : m_root(std::make_unique<TreeNode>())
{
    m_root->state = TVIS_EXPANDED;
    m_root->rows = 1;
}

TreeItems::~TreeItems() = default;

TreeNode* TreeItems::Find(uintptr_t id) const
{
    auto it = m_nodes.find(id);
    return it == m_nodes.end() ? nullptr : it->second.get();
}

// Example: a leaf inserted under a collapsed parent P raises P->childRows by 1 and stops there,
// because P->rows stays 1 while it is collapsed.
void TreeItems::AddRows(TreeNode* node, int64_t delta)
{
    // Up to the first collapsed ancestor: above it nothing shows a change.
    for (TreeNode* p = node->parent; p && delta != 0; p = p->parent) {
        p->childRows += delta;
        if (!p->Expanded())
            break;
        p->rows += delta;
    }
}

TreeNode* TreeItems::Insert(TreeNode* parent, TreeNode* after, std::string text)
{
    assert(parent);
    auto owned = std::make_unique<TreeNode>();
    TreeNode* n = owned.get();
    n->id = m_nextId++;
    n->text = std::move(text);
    n->parent = parent;
    n->prev = after;
    n->next = after ? after->next : parent->first;
    (n->prev ? n->prev->next : parent->first) = n;
    (n->next ? n->next->prev : parent->last) = n;
    m_nodes.emplace(n->id, std::move(owned));
    // The new node counts 1 row; AddRows adds it to the parent's childRows and, through expanded
    // ancestors, to their rows.
    AddRows(n, 1);
    return n;
}

namespace {
bool TextLess(const std::string& a, const std::string& b) { return CompareText(a, b) < 0; }
} // namespace

// Walks while text does not sort before the child, so an equal text goes after its equals.
// Example: children "a", "c" and text "b" give "a"; "0" gives null, meaning first.
TreeNode* TreeItems::SortedPlace(TreeNode* parent, const std::string& text) const
{
    TreeNode* after = nullptr;
    for (TreeNode* c = parent->first; c && !TextLess(text, c->text); c = c->next)
        after = c;
    return after;
}

void TreeItems::Delete(TreeNode* node, const std::function<void(TreeNode*)>& gone)
{
    assert(node && node != m_root.get());
    // Captured before the loop, which lowers node's own childRows and rows as its children go; the
    // ancestors are corrected once afterwards with this value.
    const int64_t shown = node->rows; // what the ancestors count for it
    // Children first, without recursion: a tree may be a million levels deep.
    for (TreeNode* n = node;;) {
        // Descends to a leaf, so gone runs on every node only after all of its children.
        while (n->first)
            n = n->first;
        if (gone)
            gone(n);
        if (n == node)
            break;
        TreeNode* parent = n->parent;
        parent->first = n->next;
        if (n->next)
            n->next->prev = nullptr;
        else
            parent->last = nullptr;
        // The parent's counts drop by what the removed leaf showed, which is 1 for a leaf; rows
        // changes only while the parent is expanded, as in AddRows.
        parent->childRows -= n->rows;
        if (parent->Expanded())
            parent->rows -= n->rows;
        m_nodes.erase(n->id);
        n = parent;
    }
    AddRows(node, -shown);
    TreeNode* parent = node->parent;
    (node->prev ? node->prev->next : parent->first) = node->next;
    (node->next ? node->next->prev : parent->last) = node->prev;
    m_nodes.erase(node->id);
}

bool TreeItems::SetExpanded(TreeNode* node, bool expanded)
{
    if (node->Expanded() == expanded)
        return false;
    if (expanded) {
        node->state |= TVIS_EXPANDED;
        // Expanding shows the children's rows again: rows becomes 1 + childRows, and the ancestors
        // gain childRows.
        node->rows = 1 + node->childRows;
        AddRows(node, node->childRows);
    } else {
        node->state &= ~UINT(TVIS_EXPANDED);
        node->rows = 1;
        AddRows(node, -node->childRows);
    }
    return true;
}

void TreeItems::SortChildren(TreeNode* node, bool recurse)
{
    std::vector<TreeNode*> pending {node};
    std::vector<TreeNode*> kids;
    while (!pending.empty()) {
        TreeNode* p = pending.back();
        pending.pop_back();
        kids.clear();
        for (TreeNode* c = p->first; c; c = c->next)
            kids.push_back(c);
        // A stable sort keeps items with equal text in their old order; the set of children is
        // unchanged, so no row counts need updating.
        std::stable_sort(
            kids.begin(), kids.end(), [](auto* a, auto* b) { return TextLess(a->text, b->text); });
        TreeNode* prev = nullptr;
        for (TreeNode* c : kids) {
            c->prev = prev;
            (prev ? prev->next : p->first) = c;
            prev = c;
            // Only children that have children of their own are queued, so leaves cost nothing
            // further.
            if (recurse && c->first)
                pending.push_back(c);
        }
        if (prev)
            prev->next = nullptr;
        // Ends the list and fixes last; a node without children is left with first and last both
        // null.
        p->last = prev;
    }
}

bool TreeItems::IsVisible(const TreeNode* node)
{
    for (const TreeNode* p = node->parent; p; p = p->parent)
        if (!p->Expanded())
            return false;
    return true;
}

TreeNode* TreeItems::NextVisible(const TreeNode* node)
{
    // Climbs until some level has a next sibling; the root has no parent, so the climb stops below
    // it and the last row yields null.
    if (node->Expanded() && node->first)
        return node->first;
    for (const TreeNode* n = node; n && n->parent; n = n->parent)
        if (n->next)
            return n->next;
    return nullptr;
}

TreeNode* TreeItems::PrevVisible(const TreeNode* node) const
{
    if (node->prev) {
        TreeNode* n = node->prev;
        // The previous row is the deepest last descendant of the previous sibling, following only
        // expanded nodes.
        while (n->Expanded() && n->last)
            n = n->last;
        return n;
    }
    return node->parent == m_root.get() ? nullptr : node->parent;
}

TreeNode* TreeItems::LastVisible() const
{
    TreeNode* n = m_root->last;
    while (n && n->Expanded() && n->last)
        n = n->last;
    return n;
}

int64_t TreeItems::RowOf(const TreeNode* node) const
{
    int64_t row = 0;
    // Example: top-level A expanded with children A1, A2. RowOf(A2) adds A1's 1 row, then 1 for
    // A's own row, then nothing at A's level: row 2.
    for (const TreeNode* n = node; n != m_root.get(); n = n->parent) {
        for (const TreeNode* s = n->prev; s; s = s->prev)
            row += s->rows;
        if (n->parent != m_root.get())
            row += 1; // the parent's own row
    }
    return row;
}

TreeNode* TreeItems::AtRow(int64_t row) const
{
    // VisibleRows is the root's childRows, so this range check is all that keeps the descent from
    // running off the end.
    if (row < 0 || row >= VisibleRows())
        return nullptr;
    const TreeNode* n = m_root.get();
    for (;;) {
        TreeNode* c = n->first;
        // Skips whole siblings by their rows. Example from above: AtRow(2) stops at A (rows 3),
        // subtracts A's own row to get 1, skips A1 and returns A2 with 0 left.
        for (; c && row >= c->rows; c = c->next)
            row -= c->rows;
        assert(c);
        if (!c || row == 0)
            return c;
        row -= 1;
        n = c;
    }
}

TreeNode* TreeItems::Step(TreeNode* node, int64_t steps) const
{
    for (; steps > 0; --steps) {
        TreeNode* n = NextVisible(node);
        if (!n)
            break;
        node = n;
    }
    for (; steps < 0; ++steps) {
        TreeNode* n = PrevVisible(node);
        if (!n)
            break;
        node = n;
    }
    return node;
}

int TreeItems::Level(const TreeNode* node)
{
    // Starts at -1 so the root is not counted: a top-level item, whose only ancestor is the root,
    // gets 0.
    int level = -1;
    for (const TreeNode* p = node->parent; p; p = p->parent)
        ++level;
    return level;
}

} // namespace zp::comctl
