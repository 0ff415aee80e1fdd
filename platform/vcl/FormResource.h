#pragma once
// Form resources: a readable text form of a component tree and its published properties.
//
//   object Form1: TForm1                  the root; its class must be the root's class or an ancestor
//     Caption = 'Hello'                   string: '' doubles a quote, #13#10 adds control characters,
//     Title = 'Gr'#252'n '#$263A           #n / #$n adds that code point (UTF-8), UTF-8 kept as is,
//     Width = 400                         integer: decimal or $hex
//     Ratio = 1.5                         float
//     Visible = False                     boolean True / False
//     Align = alClient                    enumeration by name
//     Color = clBtnFace                   colour by name, or an integer
//     Font.Name = 'Tahoma'                a property of a nested object (dots for deeper ones)
//     Options = [optA, optB]              set
//     SkinList = SkinList1                reference to a component of the root (or the root itself)
//     OnClick = Button1Click              event handler's name
//     Lines = (                           string list
//       'first'
//       'second')
//     Items = <                           collection
//       item
//         Name = 'x'
//         Skin = {                        binary: hex digits, wrapped; {} is empty
//           0300000000000000}
//       end>
//     object Button1: TButton             an owned component; a nameless one is written
//       Left = 8                          "object TButton"
//     end
//   end
//
// Reading (ReadComponentResource): the root and every component read are in csLoading while the
// text is read, and in csReading while their own properties are; components are created by their
// registered class (RegisterClass) in resource order, owned by the root, and handed the enclosing
// object with SetParentComponent before their properties are set. A component that the root
// already owns under the same name and class is read into rather than created. References
// between components are resolved once the whole text is read; then Loaded runs once for each
// component, the root first and the others in resource order (which clears csLoading).
//
// On any error an EParserError names the resource, the line and the problem; components the read
// had created are freed again, no Loaded runs, and the root keeps whatever properties were set.
// Objects and collections nest at most kMaxResourceDepth deep.
//
// Writing (WriteComponentResource) gives exactly the text above: two spaces of indentation, LF
// line ends, properties in declaration order (base class first) and only when they differ from
// their default, then values from DefineProperties, then the children (GetChildren). Reading a
// written text and writing it again gives the same text.

#include "platform/base/Exceptions.h"

#include <memory>
#include <string>
#include <string_view>

namespace zp {

class TComponent;

// A form resource that cannot be read: "<resource>, line <n>: <problem>".
class EParserError : public EReadError {
    using EReadError::EReadError;
};

constexpr int kMaxResourceDepth = 32;

// Reads text (named resourceName in messages) into root.
void ReadComponentResource(TComponent& root, std::string_view text, std::string_view resourceName);
// Reads a resource file into root; the file's name names the resource.
void LoadComponentResourceFile(TComponent& root, const std::string& path);
// Creates the root from the registered class the text names (without an owner) and reads it.
std::unique_ptr<TComponent> CreateComponentFromResource(std::string_view text, std::string_view resourceName);

std::string WriteComponentResource(TComponent& root);

// The reader and writer; TComponent lets them switch its loading states.
class TReader {
public:
    static void Read(TComponent& root, std::string_view text, std::string_view resourceName);

private:
    struct Impl;
};
class TWriter {
public:
    static std::string Write(TComponent& root);

private:
    struct Impl;
};

} // namespace zp
