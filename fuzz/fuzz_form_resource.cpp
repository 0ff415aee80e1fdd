// libFuzzer target for the form-resource reader: any text either reads or raises the platform's
// exception; a crash, a sanitizer report, a leak or another exception type is a finding. Whatever
// reads must write, and the written text must read back and write again unchanged.

#include "platform/base/Stream.h"
#include "platform/base/StringList.h"
#include "platform/vcl/Collection.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/FormResource.h"

#include <cstdlib>

namespace {

using namespace zp;

enum TFuzzKind { fkOne, fkTwo, fkThree };

// Each item of a node's Items collection carries a string, a byte blob and a reference to any
// component, so the collection path is read and written with all three property kinds.
class TFuzzItem : public TCollectionItem {
    ZP_CLASS(TFuzzItem, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    std::string name;
    std::vector<uint8_t> blob;
    TComponent* link = nullptr;
    static void DefineClassProperties(TPropertyTable<TFuzzItem>& p)
    {
        p.String(
            "Name", [](const TFuzzItem& i) { return i.name; },
            [](TFuzzItem& i, const std::string& v) { i.name = v; });
        // The reader replaces the blob with s.ReadBytes(s.Size()) and the writer puts the bytes
        // back unchanged, so a round trip keeps them as they are.
        p.Binary(
            "Blob", [](TFuzzItem& i, TStream& s) { i.blob = s.ReadBytes(s.Size()); },
            [](const TFuzzItem& i, TStream& s) { s.WriteBuffer(i.blob); });
        p.Reference<TComponent>(
            "Link", [](const TFuzzItem& i) { return i.link; },
            [](TFuzzItem& i, TComponent* c) { i.link = c; }); // items live no longer than the form
    }
};

// A nested persistent object reached through the node's Font property; the default passed to each
// table entry matches its field initializer.
class TFuzzFont : public TPersistent {
    ZP_CLASS(TFuzzFont, TPersistent)
public:
    std::string name = "Tahoma";
    TColor color = clBtnText;
    static void DefineClassProperties(TPropertyTable<TFuzzFont>& p)
    {
        p.String(
            "Name", [](const TFuzzFont& f) { return f.name; },
            [](TFuzzFont& f, const std::string& v) { f.name = v; }, "Tahoma");
        p.Color(
            "Color", [](const TFuzzFont& f) { return f.color; }, [](TFuzzFont& f, TColor v) { f.color = v; },
            clBtnText);
    }
};

// The root component the reader fills: its table covers integer, float, boolean, enumeration, set,
// string, nested object, string list, collection, reference and event properties, and
// DefineProperties adds a binary one.
class TFuzzNode : public TComponent {
    ZP_CLASS(TFuzzNode, TComponent)
public:
    explicit TFuzzNode(TComponent* owner)
        : TComponent(owner)
    {
    }
    // Clears the peer through SetPeer, the same SetReference path that set it, before the node
    // goes away.
    ~TFuzzNode() override { SetPeer(nullptr); }
    int width = 0;
    uint8_t alpha = 200;
    double ratio = 1;
    bool visible = true;
    TFuzzKind kind = fkOne;
    TSet<TFuzzKind> kinds;
    std::string caption, onClick;
    TFuzzFont font;
    TStringList lines;
    TCollection items {this, TCollection::ItemClass<TFuzzItem>()};
    std::vector<uint8_t> data;
    TFuzzNode* peer = nullptr;

    void SetPeer(TFuzzNode* p) { SetReference(this, peer, p); }
    // When the component removed is the peer, peer is set to null so it never points at a node
    // that is gone.
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove && component == peer)
            peer = nullptr;
    }
    void DefineProperties(TFiler& filer) override
    {
        // Reading replaces data with every byte of the stream; the last argument is true only when
        // there are bytes to write.
        filer.DefineBinaryProperty(
            "Data", [this](TStream& s) { data = s.ReadBytes(s.Size()); },
            [this](TStream& s) { s.WriteBuffer(data); }, !data.empty());
    }
    static void DefineClassProperties(TPropertyTable<TFuzzNode>& p)
    {
        using N = TFuzzNode;
        p.Integer(
            "Width", [](const N& n) { return n.width; }, [](N& n, int v) { n.width = v; }, 0);
        p.Integer(
            "Alpha", [](const N& n) { return n.alpha; }, [](N& n, uint8_t v) { n.alpha = v; }, 200);
        p.Float(
            "Ratio", [](const N& n) { return n.ratio; }, [](N& n, double v) { n.ratio = v; }, 1.0);
        p.Boolean(
            "Visible", [](const N& n) { return n.visible; }, [](N& n, bool v) { n.visible = v; }, true);
        // The names list gives the text of each value in enum order: "fkTwo" reads as fkTwo.
        p.Enumeration(
            "Kind", {"fkOne", "fkTwo", "fkThree"}, [](const N& n) { return n.kind; },
            [](N& n, TFuzzKind v) { n.kind = v; }, fkOne);
        p.Set(
            "Kinds", {"fkOne", "fkTwo", "fkThree"}, [](const N& n) { return n.kinds; },
            [](N& n, TSet<TFuzzKind> v) { n.kinds = v; }, TSet<TFuzzKind> {});
        p.String(
            "Caption", [](const N& n) { return n.caption; },
            [](N& n, const std::string& v) { n.caption = v; });
        p.Object("Font", [](N& n) { return &n.font; });
        p.Strings("Lines", [](N& n) { return &n.lines; });
        p.Collection("Items", [](N& n) { return &n.items; });
        // Set through SetPeer rather than assigned, so the node hears of the peer's removal.
        p.Reference<TFuzzNode>(
            "Peer", [](const N& n) { return n.peer; }, [](N& n, TFuzzNode* v) { n.SetPeer(v); });
        p.Event(
            "OnClick", [](const N& n) { return n.onClick; },
            [](N& n, const std::string& v) { n.onClick = v; });
    }
};

bool Registered()
{
    RegisterClass<TFuzzNode>();
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static runs Registered on the first input only; later inputs reuse the registration.
    static bool registered = Registered();
    (void)registered;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string written;
    // Only the first read and write are guarded: a zp::Exception there means the input was
    // refused, and the input ends with 0.
    try {
        // Each input gets a fresh root, destroyed at the end of the try block, so no state carries
        // over from earlier inputs.
        TFuzzNode root(nullptr);
        zp::ReadComponentResource(root, text, "fuzz.zfm");
        written = zp::WriteComponentResource(root);
    } catch (const zp::Exception&) {
        return 0;
    }
    // Not guarded: refusing what the writer produced is a finding (uncaught).
    TFuzzNode again(nullptr);
    // The written text goes into a second fresh node; writing that node must give the same text
    // byte for byte, or abort reports the finding.
    zp::ReadComponentResource(again, written, "rewritten.zfm");
    if (zp::WriteComponentResource(again) != written)
        std::abort();
    return 0;
}
