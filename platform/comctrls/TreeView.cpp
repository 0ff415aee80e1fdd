/*
 * Keeps a tree of TTreeNode objects, owned by TTreeNodes under a hidden root, and mirrors it into
 * the system tree-view window. Each node remembers its window item in m_item, and each window item
 * carries its node's pointer as lParam, so notifications map back to nodes. While a window exists,
 * node changes are sent to it at once. Otherwise the state stays in the nodes, and CreateWnd sends
 * it all through SendNode. Selection and expansion pass through CanChange/Change, CanExpand/Expand
 * and CanCollapse/Collapse, which raise the events unless m_quiet is set. The Items property
 * streams the tree as indented lines through WriteLines and ReadLines.
 */
#include "platform/comctrls/TreeView.h"

#include "platform/comctl/TreeView.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

namespace {
HTREEITEM H(TREEITEM__* item) { return item; }
LPARAM L(HTREEITEM h) { return reinterpret_cast<LPARAM>(h); }

// Visits node and everything below it in tree order, without recursion (trees may be deep).
template<class F> void ForSubtree(TTreeNode* node, F f)
{
    // Children are pushed last to first, so the first child is popped next: for A with children B
    // and C, the order is A, B, everything under B, then C.
    std::vector<TTreeNode*> stack {node};
    while (!stack.empty()) {
        TTreeNode* n = stack.back();
        stack.pop_back();
        f(n);
        for (int i = n->Count() - 1; i >= 0; --i)
            stack.push_back(n->Item(i));
    }
}
} // namespace

// --- TTreeNode ------------------------------------------------------------------------------

TTreeNode::TTreeNode(TTreeNodes* owner, TTreeNode* parent)
    : m_owner(owner)
    , m_parent(parent)
{
}

TTreeNode::~TTreeNode()
{
    // Children freed without recursion: a chain of nodes may be very deep.
    std::vector<std::unique_ptr<TTreeNode>> pending = std::move(m_children);
    while (!pending.empty()) {
        std::unique_ptr<TTreeNode> n = std::move(pending.back());
        pending.pop_back();
        for (auto& c : n->m_children)
            pending.push_back(std::move(c));
        // Drops the moved-from empty pointers, so the node's own destructor starts with an empty
        // list.
        n->m_children.clear();
    }
}

TTreeNode* TTreeNode::Parent() const
{
    // Top-level nodes report no parent, though their m_parent is the hidden root.
    return m_parent && m_parent != m_owner->m_root.get() ? m_parent : nullptr;
}

void TTreeNode::SetText(const std::string& text)
{
    m_text = text;
    // Without a window or an item, only the stored text changes; SendNode sends it when the item
    // is made.
    if (HWND h = m_owner->m_owner->WindowIfAny(); h && m_item) {
        TVITEM it;
        it.mask = TVIF_TEXT;
        it.hItem = H(m_item);
        it.pszText = const_cast<char*>(m_text.c_str());
        SendMessage(h, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&it));
    }
}

void TTreeNode::SetExpanded(bool value)
{
    // Expanding a node with no children, or setting the state it already has, does nothing.
    if (value == m_expanded || (value && !HasChildren()))
        return;
    TCustomTreeView* view = m_owner->m_owner;
    if (value ? !view->CanExpand(this) : !view->CanCollapse(this))
        return;
    m_expanded = value;
    // m_expanded is set before the message, and OnExpanded or OnCollapsed is raised below in
    // either case.
    if (HWND h = view->WindowIfAny(); h && m_item)
        SendMessage(h, TVM_EXPAND, value ? TVE_EXPAND : TVE_COLLAPSE, L(H(m_item)));
    else if (!value && view->m_selected) {
        // Without a window the selection hidden under the node moves up to it, as in the window.
        for (TTreeNode* p = view->m_selected->m_parent; p; p = p->m_parent)
            if (p == this) {
                // This assigns m_selected directly, so neither OnChanging nor OnChange is raised
                // for the move.
                view->m_selected = this;
                break;
            }
    }
    if (value)
        view->Expand(this);
    else
        view->Collapse(this);
}

void TTreeNode::Expand(bool recurse)
{
    if (!recurse) {
        SetExpanded(true);
        return;
    }
    // The walk is in tree order, so each parent is expanded before its children. Each call may be
    // vetoed by OnExpanding, and leaves are skipped.
    ForSubtree(this, [](TTreeNode* n) { n->SetExpanded(true); });
}

void TTreeNode::Collapse(bool recurse)
{
    if (!recurse) {
        SetExpanded(false);
        return;
    }
    std::vector<TTreeNode*> all;
    ForSubtree(this, [&](TTreeNode* n) { all.push_back(n); });
    // Reversed tree order collapses children before their parents. A selection deep inside
    // therefore moves up step by step to the highest collapsed node.
    for (auto it = all.rbegin(); it != all.rend(); ++it) // the deepest first
        (*it)->SetExpanded(false);
}

bool TTreeNode::Selected() const { return m_owner->m_owner->m_selected == this; }

void TTreeNode::SetSelected(bool value)
{
    // Selecting goes through the view, which may veto it. Unselecting clears the selection only if
    // this node holds it.
    if (value)
        m_owner->m_owner->SetSelected(this);
    else if (Selected())
        m_owner->m_owner->SetSelected(nullptr);
}

int TTreeNode::Index() const
{
    // A linear search among the siblings, so sibling navigation costs time proportional to the
    // sibling count.
    const auto& s = m_parent->m_children;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this)
            return int(i);
    return -1;
}

TTreeNode* TTreeNode::GetNextSibling() const
{
    const int i = Index();
    return i + 1 < m_parent->Count() ? m_parent->Item(i + 1) : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const
{
    const int i = Index();
    return i > 0 ? m_parent->Item(i - 1) : nullptr;
}

TTreeNode* TTreeNode::GetNext() const
{
    // Next in tree order: the first child if any; otherwise the next sibling of this node or of
    // its nearest ancestor that has one. It ends with nullptr at the hidden root.
    if (HasChildren())
        return GetFirstChild();
    for (const TTreeNode* n = this; n->m_parent; n = n->m_parent)
        if (TTreeNode* s = n->GetNextSibling())
            return s;
    return nullptr;
}

int TTreeNode::Level() const
{
    // Top-level nodes are level 0, because Parent() hides the root.
    int level = 0;
    for (const TTreeNode* p = Parent(); p; p = p->Parent())
        ++level;
    return level;
}

void TTreeNode::Delete() { m_owner->Delete(this); }

// --- TTreeNodes -----------------------------------------------------------------------------

TTreeNodes::TTreeNodes(TCustomTreeView* owner)
    : m_owner(owner)
    , m_root(std::make_unique<TTreeNode>(this, nullptr))
{
    m_root->m_expanded = true;
}

TTreeNodes::~TTreeNodes() = default;

// Counts in tree order over every node, walking the whole tree on each call: index 0 is the first
// top-level node, and i starts at -1 so the root matches nothing.
TTreeNode* TTreeNodes::Item(int index) const
{
    if (index < 0 || index >= m_count)
        return nullptr;
    TTreeNode* found = nullptr;
    int i = -1; // the hidden root comes first
    ForSubtree(m_root.get(), [&](TTreeNode* n) {
        if (i++ == index)
            found = n;
    });
    return found;
}

TTreeNode* TTreeNodes::InsertAt(TTreeNode* parent, size_t index, const std::string& text)
{
    auto owned = std::make_unique<TTreeNode>(this, parent);
    TTreeNode* n = owned.get();
    n->m_text = text;
    // An index past the end appends.
    index = std::min(index, parent->m_children.size());
    parent->m_children.insert(parent->m_children.begin() + ptrdiff_t(index), std::move(owned));
    ++m_count;
    // With a window, the new node is inserted at once in its place among its siblings.
    if (HWND h = m_owner->WindowIfAny())
        m_owner->SendNode(h, n);
    return n;
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text)
{
    // Add appends after the last child of the sibling's parent; a null sibling means the top
    // level.
    TTreeNode* parent = sibling ? sibling->m_parent : m_root.get();
    return InsertAt(parent, parent->m_children.size(), text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text)
{
    TTreeNode* p = parent ? parent : m_root.get();
    return InsertAt(p, p->m_children.size(), text);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const std::string& text)
{
    if (!sibling)
        return InsertAt(m_root.get(), m_root->m_children.size(), text);
    // Takes the sibling's index, so the new node goes before the sibling.
    return InsertAt(sibling->m_parent, size_t(sibling->Index()), text);
}

void TTreeNodes::Delete(TTreeNode* node)
{
    // Null, the hidden root and nodes of another collection are ignored.
    if (!node || node == m_root.get() || node->m_owner != this)
        return;
    int gone = 0;
    // Counts the whole subtree for m_count, and drops the selection if it lies inside.
    ForSubtree(node, [&](TTreeNode* n) {
        ++gone;
        if (n == m_owner->m_selected)
            m_owner->m_selected = nullptr; // the window may pick another and say so
    });
    if (HWND h = m_owner->WindowIfAny(); h && node->m_item)
        SendMessage(h, TVM_DELETEITEM, 0, L(H(node->m_item)));
    auto& siblings = node->m_parent->m_children;
    // The index is taken before erasing, and the erase frees the node and its subtree, so node
    // must not be used afterwards.
    const int i = node->Index();
    m_count -= gone;
    siblings.erase(siblings.begin() + i);
}

void TTreeNodes::Clear()
{
    m_owner->m_selected = nullptr;
    if (HWND h = m_owner->WindowIfAny())
        SendMessage(h, TVM_DELETEITEM, 0, L(TVI_ROOT));
    m_root->m_children.clear();
    m_count = 0;
}

void TTreeNodes::BeginUpdate()
{
    // Nested calls count, and only the outermost pair turns redrawing off and on. An unmatched
    // EndUpdate is ignored.
    if (m_updating++ == 0)
        if (HWND h = m_owner->WindowIfAny())
            SendMessage(h, WM_SETREDRAW, 0, 0);
}

void TTreeNodes::EndUpdate()
{
    if (m_updating > 0 && --m_updating == 0)
        if (HWND h = m_owner->WindowIfAny())
            SendMessage(h, WM_SETREDRAW, 1, 0);
}

void TTreeNodes::WriteLines(TStrings& lines) const
{
    // Writes one line per node in tree order, indented by one space per level.
    lines.Clear();
    std::vector<std::pair<TTreeNode*, int>> stack;
    for (int i = m_root->Count() - 1; i >= 0; --i)
        stack.emplace_back(m_root->Item(i), 0);
    while (!stack.empty()) {
        auto [n, level] = stack.back();
        stack.pop_back();
        for (int i = n->Count() - 1; i >= 0; --i)
            stack.emplace_back(n->Item(i), level + 1);
        std::string line(size_t(level), ' ');
        if (!n->m_text.empty() && (n->m_text[0] == ' ' || n->m_text[0] == '\\'))
            line += '\\';
        lines.Add(line + n->m_text);
    }
}

void TTreeNodes::ReadLines(const TStrings& lines)
{
    // Redrawing stays off while the tree is rebuilt.
    BeginUpdate();
    Clear();
    TTreeNode* last = nullptr;
    int lastLevel = -1;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string& line = lines.Get(i);
        size_t level = 0;
        while (level < line.size() && line[level] == ' ')
            ++level;
        std::string text = line.substr(level);
        if (!text.empty() && text[0] == '\\')
            text.erase(0, 1);
        // A line more than one level below the one before is a child of that one.
        int depth = std::min(int(std::min<size_t>(level, 1 << 20)), lastLevel + 1);
        TTreeNode* parent = last;
        // Climbs from the previous node: if it was at level 2 and the new depth is 1, two steps
        // reach the level 0 node, which becomes the parent. A top-level node climbs to nullptr,
        // and AddChild takes that as the root.
        for (int d = lastLevel; parent && d >= depth; --d)
            parent = parent->Parent();
        last = AddChild(parent, text);
        lastLevel = depth;
    }
    EndUpdate();
}

// --- TCustomTreeView ------------------------------------------------------------------------

void TCustomTreeView::DefineClassProperties(TPropertyTable<TCustomTreeView>& p)
{
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Boolean("HideSelection", &TCustomTreeView::HideSelection, &TCustomTreeView::SetHideSelection, true);
    p.Integer("Indent", &TCustomTreeView::Indent, &TCustomTreeView::SetIndent, 19, 0, 0x7FFF);
    p.Strings("Items", &TCustomTreeView::ItemsText);
    p.Boolean("ReadOnly", &TCustomTreeView::ReadOnly, &TCustomTreeView::SetReadOnly, false);
    p.Boolean("RowSelect", &TCustomTreeView::RowSelect, &TCustomTreeView::SetRowSelect, false);
    p.Boolean("ShowButtons", &TCustomTreeView::ShowButtons, &TCustomTreeView::SetShowButtons, true);
    p.Boolean("ShowLines", &TCustomTreeView::ShowLines, &TCustomTreeView::SetShowLines, true);
    p.Boolean("ShowRoot", &TCustomTreeView::ShowRoot, &TCustomTreeView::SetShowRoot, true);
    ZP_EVENT_PROPERTY(p, TCustomTreeView, "OnChange");
    ZP_EVENT_PROPERTY(p, TCustomTreeView, "OnChanging");
    ZP_EVENT_PROPERTY(p, TCustomTreeView, "OnCollapsed");
    ZP_EVENT_PROPERTY(p, TCustomTreeView, "OnCollapsing");
    ZP_EVENT_PROPERTY(p, TCustomTreeView, "OnExpanded");
    ZP_EVENT_PROPERTY(p, TCustomTreeView, "OnExpanding");
}

TCustomTreeView::TCustomTreeView(TComponent* owner)
    : TWinControl(owner)
    , m_items(std::make_unique<TTreeNodes>(this))
    , m_itemsText(std::make_unique<TStringList>())
{
    StoreBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
    // The class takes the mouse itself; clicks come from its notifications.
    m_controlStyle = TControlStyle {csSetCaption, csOpaque};
}

TCustomTreeView::~TCustomTreeView()
{
    m_selected = nullptr;
    if (HandleAllocated())
        DestroyHandle(); // while the nodes the window names still exist
}

HWND TCustomTreeView::WindowIfAny() const
{
    return HandleAllocated() ? const_cast<TCustomTreeView*>(this)->Handle() : nullptr;
}

TStrings* TCustomTreeView::ItemsText()
{
    // Written: the nodes as they are now; read: filled by the reader, taken in Loaded.
    if (!ComponentState().Contains(csReading) && !ComponentState().Contains(csLoading))
        m_items->WriteLines(*m_itemsText);
    return m_itemsText.get();
}

void TCustomTreeView::Loaded()
{
    TWinControl::Loaded();
    // An empty list leaves the nodes as they are.
    if (m_itemsText->Count() > 0) {
        m_items->ReadLines(*m_itemsText);
        m_itemsText->Clear();
    }
    EventNames().Bind(this, "OnChange", OnChange);
    EventNames().Bind(this, "OnChanging", OnChanging);
    EventNames().Bind(this, "OnCollapsed", OnCollapsed);
    EventNames().Bind(this, "OnCollapsing", OnCollapsing);
    EventNames().Bind(this, "OnExpanded", OnExpanded);
    EventNames().Bind(this, "OnExpanding", OnExpanding);
}

void TCustomTreeView::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_TREEVIEW);
    params.exStyle |= WS_EX_CLIENTEDGE;
    // ReadOnly removes label editing, and HideSelection false keeps the selection shown without
    // focus.
    if (m_showButtons)
        params.style |= TVS_HASBUTTONS;
    if (m_showLines)
        params.style |= TVS_HASLINES;
    if (m_showRoot)
        params.style |= TVS_LINESATROOT;
    if (!m_readOnly)
        params.style |= TVS_EDITLABELS;
    if (m_rowSelect)
        params.style |= TVS_FULLROWSELECT;
    if (!m_hideSelection)
        params.style |= TVS_SHOWSELALWAYS;
}

void TCustomTreeView::SendNode(HWND h, TTreeNode* node)
{
    // The node after its previous sibling, then its subtree in order; expansion once the
    // children are in.
    std::vector<TTreeNode*> expand;
    std::vector<TTreeNode*> stack {node};
    while (!stack.empty()) {
        TTreeNode* n = stack.back();
        stack.pop_back();
        TVINSERTSTRUCT is;
        // Parents are inserted before their children, so a parent's m_item already exists.
        // Top-level nodes go under TVI_ROOT.
        is.hParent = n->Parent() ? H(n->Parent()->m_item) : TVI_ROOT;
        if (n == node) {
            TTreeNode* prev = n->GetPrevSibling();
            is.hInsertAfter = prev ? H(prev->m_item) : TVI_FIRST;
        } else {
            is.hInsertAfter = TVI_LAST;
        }
        is.item.mask = TVIF_TEXT | TVIF_PARAM;
        is.item.pszText = const_cast<char*>(n->m_text.c_str());
        // The node pointer rides in lParam; NodeOf reads it back from notifications and hit tests.
        is.item.lParam = reinterpret_cast<LPARAM>(n);
        n->m_item
            = reinterpret_cast<TREEITEM__*>(SendMessage(h, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&is)));
        if (n->m_expanded && n->HasChildren())
            expand.push_back(n);
        for (int i = n->Count() - 1; i >= 0; --i)
            stack.push_back(n->Item(i));
    }
    for (TTreeNode* n : expand)
        SendMessage(h, TVM_EXPAND, TVE_EXPAND, L(H(n->m_item)));
}

void TCustomTreeView::CreateWnd()
{
    TWinControl::CreateWnd();
    HWND h = Handle();
    SendMessage(h, TVM_SETINDENT, WPARAM(m_indent), 0);
    // m_quiet keeps insertion, selection and expansion from raising events while the window is
    // filled.
    m_quiet = true;
    SendMessage(h, WM_SETREDRAW, 0, 0);
    for (int i = 0; i < m_items->m_root->Count(); ++i)
        SendNode(h, m_items->m_root->Item(i));
    // Restores the selection kept in m_selected, for example across a RecreateWnd.
    if (m_selected && m_selected->m_item)
        SendMessage(h, TVM_SELECTITEM, TVGN_CARET, L(H(m_selected->m_item)));
    SendMessage(h, WM_SETREDRAW, 1, 0);
    m_quiet = false;
}

void TCustomTreeView::DestroyWnd()
{
    // Every item handle belongs to the window about to go, so all are cleared. Otherwise later
    // SetText or Delete calls would send handles of a dead window.
    ForSubtree(m_items->m_root.get(), [](TTreeNode* n) { n->m_item = nullptr; });
    m_quiet = true;
    TWinControl::DestroyWnd();
    m_quiet = false;
}

void TCustomTreeView::SetStyleFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    // Every style flag lives in CreateParams, so each change remakes the window.
    RecreateWnd();
}

void TCustomTreeView::SetIndent(int value)
{
    // Values outside 0 to 0x7FFF are clamped, so -3 becomes 0.
    m_indent = std::clamp(value, 0, 0x7FFF);
    if (HWND h = WindowIfAny())
        SendMessage(h, TVM_SETINDENT, WPARAM(m_indent), 0);
}

void TCustomTreeView::SetSelected(TTreeNode* node)
{
    if (node && node->m_owner != m_items.get())
        return;
    if (HWND h = WindowIfAny()) {
        // With a window, the window's TVN_SELCHANGING and TVN_SELCHANGED notifications do the
        // veto, the bookkeeping and OnChange in WndProc. A null node clears the selection.
        SendMessage(h, TVM_SELECTITEM, TVGN_CARET, L(node ? H(node->m_item) : nullptr));
        return;
    }
    if (node == m_selected || !CanChange(node))
        return;
    m_selected = node;
    // Without a window, the same steps run here, and ancestors are marked expanded without raising
    // expansion events.
    for (TTreeNode* p = node ? node->Parent() : nullptr; p; p = p->Parent())
        p->m_expanded = true; // the selected node is shown
    Change(node);
}

void TCustomTreeView::FullExpand()
{
    for (int i = 0; i < m_items->m_root->Count(); ++i)
        m_items->m_root->Item(i)->Expand(true);
}

void TCustomTreeView::FullCollapse()
{
    for (int i = 0; i < m_items->m_root->Count(); ++i)
        m_items->m_root->Item(i)->Collapse(true);
}

TTreeNode* TCustomTreeView::GetNodeAt(int x, int y)
{
    HWND h = WindowIfAny();
    if (!h)
        return nullptr;
    TVHITTESTINFO ht;
    ht.pt = TPoint(x, y);
    SendMessage(h, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&ht));
    if (!ht.hItem)
        return nullptr; // any part of a row names its node
    TVITEM it;
    it.mask = TVIF_PARAM;
    it.hItem = ht.hItem;
    SendMessage(h, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it));
    // lParam holds the node pointer set in SendNode.
    return NodeOf(it.lParam);
}

bool TCustomTreeView::CanChange(TTreeNode* node)
{
    bool allow = true;
    // With m_quiet set, or with no handler, the change is always allowed.
    if (OnChanging && !m_quiet)
        OnChanging(this, node, allow);
    return allow;
}

void TCustomTreeView::Change(TTreeNode* node)
{
    if (OnChange && !m_quiet)
        OnChange(this, node);
}

bool TCustomTreeView::CanExpand(TTreeNode* node)
{
    bool allow = true;
    if (OnExpanding && !m_quiet)
        OnExpanding(this, node, allow);
    return allow;
}

void TCustomTreeView::Expand(TTreeNode* node)
{
    if (OnExpanded && !m_quiet)
        OnExpanded(this, node);
}

bool TCustomTreeView::CanCollapse(TTreeNode* node)
{
    bool allow = true;
    if (OnCollapsing && !m_quiet)
        OnCollapsing(this, node, allow);
    return allow;
}

void TCustomTreeView::Collapse(TTreeNode* node)
{
    if (OnCollapsed && !m_quiet)
        OnCollapsed(this, node);
}

void TCustomTreeView::WndProc(TMessage& m)
{
    if (m.Msg == CN_NOTIFY) {
        const auto* hdr = reinterpret_cast<const NMHDR*>(m.LParam);
        const auto* nm = reinterpret_cast<const NMTREEVIEW*>(m.LParam);
        switch (hdr->code) {
        case TVN_SELCHANGING:
            // A nonzero result makes the window cancel the selection change.
            m.Result = CanChange(NodeOf(nm->itemNew.lParam)) ? 0 : 1;
            return;
        case TVN_SELCHANGED: {
            // A null hItem means the selection was cleared.
            TTreeNode* node = nm->itemNew.hItem ? NodeOf(nm->itemNew.lParam) : nullptr;
            m_selected = node;
            for (TTreeNode* p = node ? node->Parent() : nullptr; p; p = p->Parent())
                p->m_expanded = true; // the class opens the ancestors of the selection
            Change(node);
            return;
        }
        case TVN_ITEMEXPANDING: {
            TTreeNode* node = NodeOf(nm->itemNew.lParam);
            // The action field tells expanding from collapsing, and a result of 1 vetoes either.
            const bool allow = nm->action == TVE_EXPAND ? CanExpand(node) : CanCollapse(node);
            m.Result = allow ? 0 : 1;
            return;
        }
        case TVN_ITEMEXPANDED: {
            TTreeNode* node = NodeOf(nm->itemNew.lParam);
            // m_expanded follows what the window actually did.
            node->m_expanded = nm->action == TVE_EXPAND;
            if (node->m_expanded)
                Expand(node);
            else
                Collapse(node);
            return;
        }
        // The class takes the mouse itself, so clicks arrive only as these notifications.
        case NM_CLICK:
            Click();
            return;
        case NM_DBLCLK:
            DblClick();
            return;
        default:
            // Other tree notifications are consumed here and not passed to TWinControl.
            return;
        }
    }
    if (ClassMouseFirst(m))
        return;
    TWinControl::WndProc(m);
}

} // namespace zp
