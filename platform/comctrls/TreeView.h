#pragma once
// TTreeView: a tree of nodes over the system's tree view class. The nodes (TTreeNode, owned by
// their parent node, the top-level ones by the control's TTreeNodes) are kept here, so they
// outlive the window (RecreateWnd, a control not yet shown), and each change is sent to the
// window while it exists; a node's item in the window carries the node as its data, so the
// class's notifications name nodes. The user's selection and expansion come back through
// the notifications: OnChanging / OnChange, OnExpanding / OnExpanded, OnCollapsing / OnCollapsed
// (the *ing events may refuse), OnClick and OnDblClick. Setting Expanded or Selected from code
// asks and tells the same events.
//
// In a form resource the nodes are the string list "Items", one node a line in tree order, its
// level given by as many leading spaces ("Root", " Child", "  Grandchild"); a text that itself
// starts with a space or a backslash is written after a backslash. Data is not streamed.

#include "platform/base/StringList.h"
#include "platform/comctl/ComCtl.h"
#include "platform/vcl/WinControl.h"

#include <memory>
#include <string>
#include <vector>

namespace zp {

struct TREEITEM__;
class TCustomTreeView;
class TTreeNodes;

class TTreeNode {
public:
    TTreeNode(TTreeNodes* owner, TTreeNode* parent);
    ~TTreeNode();
    TTreeNode(const TTreeNode&) = delete;
    TTreeNode& operator=(const TTreeNode&) = delete;

    const std::string& Text() const { return m_text; }
    void SetText(const std::string& text);
    void* Data() const { return m_data; }
    void SetData(void* data) { m_data = data; }
    bool Expanded() const { return m_expanded; }
    void SetExpanded(bool value);
    void Expand(bool recurse);
    void Collapse(bool recurse);
    bool Selected() const;
    void SetSelected(bool value);

    // The parent node; nullptr for a top-level node.
    TTreeNode* Parent() const;
    int Count() const { return int(m_children.size()); }
    TTreeNode* Item(int index) const { return m_children.at(size_t(index)).get(); }
    bool HasChildren() const { return !m_children.empty(); }
    TTreeNode* GetFirstChild() const { return m_children.empty() ? nullptr : m_children.front().get(); }
    TTreeNode* GetNextSibling() const;
    TTreeNode* GetPrevSibling() const;
    // The next node in tree order (first child, else next sibling, else a parent's next sibling).
    TTreeNode* GetNext() const;
    int Index() const; // among its siblings
    int Level() const; // 0 for a top-level node
    TTreeNodes* Owner() const { return m_owner; }
    TREEITEM__* ItemId() const { return m_item; }
    // Frees the node and its children (also in the window).
    void Delete();

private:
    friend class TTreeNodes;
    friend class TCustomTreeView;
    TTreeNodes* m_owner;
    TTreeNode* m_parent; // the hidden root for a top-level node
    std::vector<std::unique_ptr<TTreeNode>> m_children;
    std::string m_text;
    void* m_data = nullptr;
    bool m_expanded = false;
    TREEITEM__* m_item = nullptr; // in the window, while it exists
};

class TTreeNodes {
public:
    explicit TTreeNodes(TCustomTreeView* owner);
    ~TTreeNodes();

    TCustomTreeView* Owner() const { return m_owner; }
    // All nodes.
    int Count() const { return m_count; }
    // The node at index in tree order.
    TTreeNode* Item(int index) const;
    TTreeNode* GetFirstNode() const { return m_root->GetFirstChild(); }
    // A node after the last sibling of sibling (nullptr: a top-level node at the end).
    TTreeNode* Add(TTreeNode* sibling, const std::string& text);
    // A node as the last child of parent (nullptr: top level).
    TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
    // A node before sibling (nullptr: a top-level node at the end).
    TTreeNode* Insert(TTreeNode* sibling, const std::string& text);
    void Delete(TTreeNode* node);
    void Clear();
    void BeginUpdate();
    void EndUpdate();

    // The nodes as lines of text (see the header comment) and back; reading replaces the nodes
    // and raises EReadError for a line deeper than one level below the one before.
    void WriteLines(TStrings& lines) const;
    void ReadLines(const TStrings& lines);

private:
    friend class TTreeNode;
    friend class TCustomTreeView;
    TTreeNode* InsertAt(TTreeNode* parent, size_t index, const std::string& text);
    TCustomTreeView* m_owner;
    std::unique_ptr<TTreeNode> m_root; // hidden; its children are the top-level nodes
    int m_count = 0;
    int m_updating = 0;
};

using TTVChangingEvent = std::function<void(TObject* sender, TTreeNode* node, bool& allowChange)>;
using TTVChangedEvent = std::function<void(TObject* sender, TTreeNode* node)>;
using TTVExpandingEvent = std::function<void(TObject* sender, TTreeNode* node, bool& allow)>;
using TTVExpandedEvent = std::function<void(TObject* sender, TTreeNode* node)>;

class TCustomTreeView : public TWinControl {
    ZP_CLASS(TCustomTreeView, TWinControl)
public:
    explicit TCustomTreeView(TComponent* owner);
    ~TCustomTreeView() override;

    TTreeNodes* Items() { return m_items.get(); }
    const TTreeNodes* Items() const { return m_items.get(); }
    TTreeNode* Selected() const { return m_selected; }
    void SetSelected(TTreeNode* node);
    void FullExpand();
    void FullCollapse();
    // The node at a client point, nullptr when none.
    TTreeNode* GetNodeAt(int x, int y);

    bool ShowButtons() const { return m_showButtons; }
    void SetShowButtons(bool value) { SetStyleFlag(m_showButtons, value); }
    bool ShowLines() const { return m_showLines; }
    void SetShowLines(bool value) { SetStyleFlag(m_showLines, value); }
    bool ShowRoot() const { return m_showRoot; }
    void SetShowRoot(bool value) { SetStyleFlag(m_showRoot, value); }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { SetStyleFlag(m_readOnly, value); }
    bool RowSelect() const { return m_rowSelect; }
    void SetRowSelect(bool value) { SetStyleFlag(m_rowSelect, value); }
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool value) { SetStyleFlag(m_hideSelection, value); }
    int Indent() const { return m_indent; }
    void SetIndent(int value);

    TTVChangingEvent OnChanging;
    TTVChangedEvent OnChange;
    TTVExpandingEvent OnExpanding;
    TTVExpandedEvent OnExpanded;
    TTVExpandingEvent OnCollapsing;
    TTVExpandedEvent OnCollapsed;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TCustomTreeView>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void WndProc(TMessage& message) override;
    virtual bool CanChange(TTreeNode* node);
    virtual void Change(TTreeNode* node);
    virtual bool CanExpand(TTreeNode* node);
    virtual void Expand(TTreeNode* node);
    virtual bool CanCollapse(TTreeNode* node);
    virtual void Collapse(TTreeNode* node);

private:
    friend class TTreeNode;
    friend class TTreeNodes;
    HWND WindowIfAny() const;
    void SetStyleFlag(bool& flag, bool value);
    // Puts node (and its subtree) into the window under its parent, before `before` (nullptr:
    // at the end).
    void SendNode(HWND h, TTreeNode* node);
    void NodeGone(TTreeNode* node); // the node is being freed
    TStrings* ItemsText();
    static TTreeNode* NodeOf(LPARAM param) { return reinterpret_cast<TTreeNode*>(param); }

    std::unique_ptr<TTreeNodes> m_items;
    std::unique_ptr<TStringList> m_itemsText; // the streamed form of the nodes
    TTreeNode* m_selected = nullptr;
    bool m_showButtons = true;
    bool m_showLines = true;
    bool m_showRoot = true;
    bool m_readOnly = false;
    bool m_rowSelect = false;
    bool m_hideSelection = true;
    int m_indent = 19;
    bool m_quiet = false; // changes made by the control itself fire no events
};

class TTreeView : public TCustomTreeView {
    ZP_CLASS(TTreeView, TCustomTreeView)
public:
    explicit TTreeView(TComponent* owner)
        : TCustomTreeView(owner)
    {
    }
};

} // namespace zp
