#pragma once
// Reading form descriptions into components.
//
// A root (form, frame, data module) is read from the descriptions of its class chain, base
// first, into the one instance: the first is an "object" description, each later one an
// "inherited" description that changes it. Properties are applied in the order written;
// references are resolved after all descriptions of the root are read: names within the
// root at once, names of another root ("dmQ7Values.VS_VT") as soon as that root has been
// read. Then, when the outermost read ends, Loaded runs once per component: the root first,
// then the components in stream order (a root read while another is being read, such as a
// frame inside a form, joins the outer read's order). While a component is loading its
// csLoading bit is set.
//
// Every error is an EReadError whose message names the form, the component, the property
// and the line: "Error reading TdmVentValues (line 12): VS_VT.Format: …".

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TComponent;

struct TFormSource {
  std::string Name;       // the class whose description this is ("TdmVentValues")
  std::string_view Text;  // the description
};

// Reads the given descriptions (base first) into Root.
void ReadComponentTexts(TComponent& root, std::span<const TFormSource> levels);
// One description; Name is the class it belongs to (it must match its header's class).
void ReadComponentText(TComponent& root, std::string_view text, std::string_view name);

// Reads the resource store's descriptions of Root's class and its bases. False (nothing read)
// when no class of the chain has one.
bool InitInheritedComponent(TComponent& root);

// References to roots that have not been read yet ("dmQ7Values.VS_VT in TKaveo7Frame,
// component btn_X, property Value"), for tools.
std::vector<std::string> PendingReferences();

}  // namespace platform
