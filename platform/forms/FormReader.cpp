/*
 * Turns parsed form descriptions into live components: it parses the levels of one root, creates
 * or finds the components they name, sets their properties and finally runs Loaded. Component
 * references are only recorded while a root is read and get resolved once that root is complete;
 * those naming a root not read yet wait in a global list until it arrives. A read started while
 * another is still reading joins its session, so Loaded runs once at the end of the outermost
 * read. A hook on component destruction keeps the session and the waiting list free of dangling
 * pointers to freed holders and roots.
 */
#include "platform/forms/FormReader.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Codepage.h"
#include "platform/core/ComponentAccess.h"
#include "platform/core/Exception.h"
#include "platform/core/Filer.h"
#include "platform/core/GlobalRoots.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/Collection.h"
#include "platform/core/Reader.h"
#include "platform/core/ScopeGuard.h"
#include "platform/core/StreamReader.h"
#include "platform/core/ValueReader.h"
#include "platform/forms/FormParser.h"
#include "platform/forms/ResourceStore.h"
#include "platform/forms/ValueEncoding.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// An error whose message already names form, component and line.
class EFormError : public EReadError {
  using EReadError::EReadError;
};

// A component reference waiting for its target.
struct TFixup {
  // Bare names are looked up in this root first, and a dotted name may begin with this root's own
  // name.
  TComponent* Root = nullptr;    // the root whose read made it
  TComponent* Holder = nullptr;  // the component whose property it is (null when freed)
  // The object whose setter gets the target. It differs from Holder when the property sits on a
  // sub-object or a collection item.
  TPersistent* Instance = nullptr;
  const TPropInfo* Prop = nullptr;
  std::string Target;  // as written: "VS_VT", "dmQ7Values.VS_VT"
  // Form, Where and Line are copied because a waiting reference outlives the reader that made it,
  // and its error must still name the place in the text.
  std::string Form;
  std::string Where;   // "btn_X.Value"
  int Line = 0;
};

// One outermost read with the roots read inside it.
struct TSession {
  // A component is entered before its children are read, so owners come before the components
  // inside them.
  std::vector<TComponent*> Loaded;  // Loaded order; null once freed
  std::vector<TComponent*> Reading;  // roots being read, innermost last
  // Runs parallel to Reading: the two are pushed and popped together. It holds the most derived
  // class name of each root and serves to detect a form that contains itself.
  std::vector<std::string> ReadingClasses;
  std::vector<TFixup> Local;         // references within roots still being read
  // Set when a Loaded call starts a new read. The chain lets the hook reach the lists of the
  // suspended sessions as well.
  TSession* Outer = nullptr;         // a read that has finished reading and runs Loaded
  bool Finished = false;
};

// The innermost session, or null when nothing is being read.
TSession* gSession = nullptr;
// Null stands for an empty list: it is created on the first waiting reference and deleted when the
// last one leaves, so users test the pointer first.
std::vector<TFixup>* gPending = nullptr;  // references to roots not read yet

// Called when a component goes away. Session entries are nulled rather than erased, because loops
// over Loaded and Local may be running by index further up the stack and erasing would shift them.
void OnComponentGone(TComponent& c) {
  for (TSession* s = gSession; s; s = s->Outer) {
    for (TComponent*& l : s->Loaded)
      if (l == &c) l = nullptr;
    for (TFixup& f : s->Local)
      if (f.Holder == &c || f.Root == &c) f.Holder = nullptr;
  }
  // The waiting list can be erased from directly: ResolvePendingFor takes its entry out before it
  // calls a setter, so no iterator into the list is live at that point.
  if (gPending) {
    auto& p = *gPending;
    p.erase(std::remove_if(p.begin(), p.end(),
                           [&c](const TFixup& f) {
                             return f.Holder == &c || f.Root == &c ||
                                    f.Instance == static_cast<TPersistent*>(&c);
                           }),
            p.end());
    if (p.empty()) {
      delete gPending;
      gPending = nullptr;
    }
  }
}

[[noreturn]] void Fail(std::string_view form, int line, std::string_view where,
                       std::string_view what) {
  std::string m = "Error reading " + std::string(form) + " (line " + std::to_string(line) + "): ";
  if (!where.empty()) m += std::string(where) + ": ";
  m += what;
  throw EFormError(m);
}

std::string ClassNameOf(std::type_index type) {
  if (const TClassInfo* c = Classes().Find(type)) return c->Name();
  return "the required class";
}

// "dmQ7Values.VS_VT" gives two parts. Text without a dot, even empty text, gives one, so callers
// may use the first and last part unchecked.
std::vector<std::string> SplitDots(std::string_view s) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t dot = s.find('.', start);
    parts.emplace_back(s.substr(start, dot == std::string_view::npos ? s.npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

// Looks through the outer sessions too. A root that is still being read is registered globally but
// may lack components, so references from elsewhere must not settle on it yet.
bool IsBeingRead(const TComponent& root) {
  for (TSession* s = gSession; s; s = s->Outer)
    if (std::find(s->Reading.begin(), s->Reading.end(), &root) != s->Reading.end()) return true;
  return false;
}

// Follows Parts (after the first, which named the root) through owned components.
TComponent* FindPath(TComponent& root, const std::vector<std::string>& parts, size_t from) {
  // With from = 1 the path "A.B.C" looks up B in the root and then C in B. A missing step ends the
  // walk with null.
  TComponent* c = &root;
  for (size_t i = from; i < parts.size() && c; ++i) c = c->FindComponent(parts[i]);
  return c;
}

// Done also covers a reference that was dropped because its holder is gone.
enum class TResolve { Done, Wait };

// Resolves one reference; Wait when it names a root that has not been read yet.
TResolve Resolve(const TFixup& f) {
  if (!f.Holder) return TResolve::Done;
  std::vector<std::string> parts = SplitDots(f.Target);
  TComponent* target = nullptr;
  // A bare name is tried as a component of the root, then as the root itself, then as another root
  // that has been read completely. It never waits: if all three fail, it is an error.
  if (parts.size() == 1) {
    target = f.Root->FindComponent(parts[0]);
    if (!target && SameText(f.Root->Name(), parts[0])) target = f.Root;
    if (!target) {
      TComponent* other = FindGlobalRoot(parts[0]);
      if (other && !IsBeingRead(*other)) target = other;
    }
    if (!target) Fail(f.Form, f.Line, f.Where, "Unresolved reference '" + f.Target + "'");
  } else if (SameText(f.Root->Name(), parts[0])) {
    target = FindPath(*f.Root, parts, 1);
    if (!target) Fail(f.Form, f.Line, f.Where, "Unresolved reference '" + f.Target + "'");
  } else {
    TComponent* other = FindGlobalRoot(parts[0]);
    // An unknown root and one still being read are treated alike. A misspelled root name therefore
    // raises no error here; it stays in the list that PendingReferences reports.
    if (!other || IsBeingRead(*other)) return TResolve::Wait;
    target = FindPath(*other, parts, 1);
    if (!target)
      Fail(f.Form, f.Line, f.Where,
           "Unresolved reference '" + f.Target + "': " + other->Name() + " has no such component");
  }
  // The setter reports an unsuitable target by returning false, which becomes the "is a X, not a
  // Y" message below; exceptions from it get the position of the reference.
  bool ok = false;
  try {
    ok = f.Prop->SetComponent(*f.Instance, target);
  } catch (const EFormError&) {
    throw;
  } catch (const std::exception& e) {
    Fail(f.Form, f.Line, f.Where, e.what());
  }
  if (!ok)
    Fail(f.Form, f.Line, f.Where,
         "'" + f.Target + "' is a " + target->ClassName() + ", not a " + ClassNameOf(f.Prop->RefType));
  return TResolve::Done;
}

// Resolves the references that waited for Root, now that it has been read. One at a time
// out of the shared list: a setter may free holders of later ones (the hook drops those).
void ResolvePendingFor(TComponent& root) {
  // The search starts afresh on each pass, because the setter run by Resolve can change, delete or
  // recreate the list.
  while (gPending) {
    auto& p = *gPending;
    auto it = std::find_if(p.begin(), p.end(), [&root](const TFixup& f) {
      return SameText(SplitDots(f.Target)[0], root.Name());
    });
    if (it == p.end()) break;
    // Moved out, with the list already tidy, before Resolve runs: the setter may reenter this
    // code, and neither the iterator nor the list reference would survive that.
    TFixup f = std::move(*it);
    p.erase(it);
    if (p.empty()) {
      delete gPending;
      gPending = nullptr;
    }
    if (Resolve(f) == TResolve::Wait) {
      if (!gPending) gPending = new std::vector<TFixup>();
      gPending->push_back(std::move(f));
      break;  // cannot happen for a root that has been read; never loop on it
    }
  }
}

// Reads a property that has no TPropInfo. The object's DefineProperties announces its names to
// this filer, and the one that matches gets its read procedure called with the value from the
// text.
class TFilerForRead final : public TFiler {
 public:
  TFilerForRead(std::string_view name, const TFormValue& value) : name_(name), value_(value) {}
  void DefineProperty(std::string_view name, const TReadProc& read, const TWriteProc&,
                      bool) override {
    // The first match wins; later definitions of the same name are ignored.
    if (found_ || !SameText(name, name_)) return;
    found_ = true;
    if (!read) throw EReadError("Property " + std::string(name) + " cannot be read");
    // The read procedure expects a value stream, so the parsed value is encoded into one. The
    // bytes must live until read returns.
    std::vector<uint8_t> bytes = EncodeFormValue(value_);
    TValueReader reader(bytes);
    read(reader);
  }
  void DefineBinaryProperty(std::string_view name, const TBinaryReadProc& read,
                            const TBinaryWriteProc&, bool) override {
    if (found_ || !SameText(name, name_)) return;
    found_ = true;
    // Unlike DefineProperty, nothing is converted here: the raw bytes go to the procedure, so
    // another kind of value is refused.
    if (value_.Kind != TFormValue::TKind::Binary)
      throw EReadError("Binary data ({ ... }) expected for " + std::string(name));
    if (!read) throw EReadError("Property " + std::string(name) + " cannot be read");
    TStreamReader reader(value_.Bytes);
    read(reader);
  }
  bool Found() const { return found_; }

 private:
  // Name and value are only referenced, so the filer must not outlive the property it was made
  // for.
  std::string_view name_;
  const TFormValue& value_;
  bool found_ = false;
};

const char* KindName(TFormValue::TKind k) {
  switch (k) {
    case TFormValue::TKind::Integer: return "an integer";
    case TFormValue::TKind::Float: return "a number";
    case TFormValue::TKind::String: return "a string";
    case TFormValue::TKind::Ident: return "an identifier";
    case TFormValue::TKind::Set: return "a set";
    case TFormValue::TKind::List: return "a list";
    case TFormValue::TKind::Collection: return "a collection";
    case TFormValue::TKind::Binary: return "binary data";
  }
  return "a value";
}

// Reads one level of one root. ReadState on a component receives this reader, and ReadData, called
// back from there, applies the node held in node_ and recurses into its children through
// ReadComponent.
class TFormReader final : public TReader {
 public:
  TFormReader(TComponent& root, std::string form, TSession& session)
      : root_(root), form_(std::move(form)), session_(session) {}

  void ReadRoot(const TFormObject& node) {
    node_ = &node;
    parent_ = nullptr;
    try {
      TComponentAccess::ReadState(root_, *this);
    } catch (const EFormError&) {
      throw;
    } catch (const std::exception& e) {
      // Errors that carry no position yet get the line of the root's own node; deeper levels have
      // already attached a closer one.
      Fail(form_, node.Line, root_.Name(), e.what());
    }
  }

  void ReadData(TComponent& c) override {
    const TFormObject* node = node_;
    if (!node) throw EInvalidOperation("ReadData outside of a form read");
    // Properties come before children, so the component is set up when it is asked for the parent
    // and owner of its children.
    for (const TFormProperty& p : node->Properties) Apply(c, c, p, p.Path, 0);
    TComponent* childParent = c.GetChildParent();
    TComponent* childOwner = c.GetChildOwner();
    // Without an owner of its own choice, a component's children belong to the root, which is also
    // where bare references look for them.
    if (!childOwner) childOwner = &root_;
    for (const TFormObject& child : node->Children) ReadComponent(child, childParent, *childOwner);
  }

  TComponent* Parent() const override { return parent_; }
  TComponent* Root() const override { return &root_; }
  const char* FormName() const override { return form_.c_str(); }

 private:
  void ReadComponent(const TFormObject& node, TComponent* parent, TComponent& owner) {
    const std::string& name = node.Name;
    TComponent* c = nullptr;
    if (node.Kind == TFormObject::TKind::Inherited) {
      // An 'inherited' node creates nothing: it changes a component that an earlier level or the
      // owner's own construction has made.
      c = owner.FindComponent(name);
      if (!c || name.empty())
        Fail(form_, node.Line, name, "inherited component '" + name + "' not found in " +
                                         (owner.Name().empty() ? owner.ClassName() : owner.Name()));
      // The class may be the same or an ancestor: a TB that derives from TA satisfies a node that
      // says TA.
      if (!SameText(c->ClassName(), node.ClassName) && !c->InheritsFrom(node.ClassName))
        Fail(form_, node.Line, name, "is a " + c->ClassName() + ", not a " + node.ClassName);
    } else {
      const TClassInfo* info = Classes().Find(node.ClassName);
      if (!info) Fail(form_, node.Line, name, "Class " + node.ClassName + " not found");
      if (!info->CanCreate())
        Fail(form_, node.Line, name, "Class " + node.ClassName + " cannot be created by name");
      // These checks precede creation, so a duplicate or malformed name leaves no extra component
      // behind.
      if (!name.empty() && owner.FindComponent(name))
        Fail(form_, node.Line, name, "A component named " + name + " already exists");
      if (!IsValidIdent(name))
        Fail(form_, node.Line, name, "'" + name + "' is not a valid component name");
      try {
        // The owner holds the new component from here on, so a later failure does not need to free
        // it here.
        c = info->CreateInstance(&owner);
        c->SetName(name);
      } catch (const EFormError&) {
        throw;
      } catch (const std::exception& e) {
        Fail(form_, node.Line, name, e.what());
      }
      if (node.Kind == TFormObject::TKind::Inline) c->SetComponentStateFlags(csInline, true);
    }
    // The component may be listed already, when an earlier level mentioned it or its constructor
    // read its own form as a nested root. Adding it again would run Loaded twice.
    if (std::find(session_.Loaded.begin(), session_.Loaded.end(), c) == session_.Loaded.end())
      session_.Loaded.push_back(c);
    // Only csReading is taken off at the end of this method; csLoading stays on, since the
    // component still awaits its references and Loaded.
    c->SetComponentStateFlags(csLoading | csReading, true);
    // ReadData recurses through this method, so the node and parent of the enclosing component are
    // put back for its remaining children.
    const TFormObject* savedNode = node_;
    TComponent* savedParent = parent_;
    node_ = &node;
    parent_ = parent;
    try {
      TComponentAccess::ReadState(*c, *this);
    } catch (const EFormError&) {
      throw;
    } catch (const std::exception& e) {
      Fail(form_, node.Line, name, e.what());
    }
    node_ = savedNode;
    parent_ = savedParent;
    c->SetComponentStateFlags(csReading, false);
  }

  std::string Where(const TComponent& holder, std::string_view path) const {
    std::string n = holder.Name().empty() ? holder.ClassName() : holder.Name();
    return n + "." + std::string(path);
  }

  // Applies one property (Path may go through sub-objects) to Instance, which belongs to
  // Holder.
  void Apply(TPersistent& instance, TComponent& holder, const TFormProperty& p,
             std::string_view shownPath, int depth) {
    std::string where = Where(holder, shownPath);
    try {
      std::vector<std::string> parts = SplitDots(p.Path);
      TPersistent* obj = &instance;
      // Walks all parts but the last: "Font.Color" fetches the Font object here and leaves Color
      // to be set on it.
      for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const TClassInfo* info = obj->ClassInfo();
        const TPropInfo* prop = info ? info->FindProperty(parts[i]) : nullptr;
        if (!prop) Fail(form_, p.Line, where, "Property " + parts[i] + " does not exist");
        if (prop->Kind != TPropKind::Object)
          Fail(form_, p.Line, where, "Property " + parts[i] + " has no properties of its own");
        obj = prop->GetObject(*obj);
        if (!obj) Fail(form_, p.Line, where, "Property " + parts[i] + " is empty");
      }
      const std::string& last = parts.back();
      const TClassInfo* info = obj->ClassInfo();
      const TPropInfo* prop = info ? info->FindProperty(last) : nullptr;
      // Declared properties take precedence; only names without a TPropInfo are offered to
      // DefineProperties.
      if (prop) {
        SetValue(*obj, holder, *prop, p.Value, p, where, depth);
        return;
      }
      TFilerForRead filer(last, p.Value);
      obj->DefineProperties(filer);
      if (!filer.Found()) Fail(form_, p.Line, where, "Property " + last + " does not exist");
    } catch (const EFormError&) {
      throw;
    } catch (const std::exception& e) {
      Fail(form_, p.Line, where, e.what());
    }
  }

  [[noreturn]] void Invalid(const TFormProperty& p, const std::string& where,
                            const TFormValue& v, const std::string& what) {
    std::string shown = v.Kind == TFormValue::TKind::Ident  ? "'" + v.Str + "'"
                        : v.Kind == TFormValue::TKind::String ? "'" + v.Str + "'"
                        : v.Kind == TFormValue::TKind::Integer ? std::to_string(v.Int)
                                                               : KindName(v.Kind);
    // Values that carry no line of their own are reported at the line of the property.
    Fail(form_, v.Line ? v.Line : p.Line, where, "Invalid property value " + shown + ": " + what);
  }

  // Converts the value to the property's kind and calls the matching setter. Component references
  // are the exception: except for nil they are queued and set later.
  void SetValue(TPersistent& obj, TComponent& holder, const TPropInfo& prop, const TFormValue& v,
                const TFormProperty& p, const std::string& where, int depth) {
    using K = TFormValue::TKind;
    switch (prop.Kind) {
      case TPropKind::Integer: {
        int32_t value = 0;
        if (v.Kind == K::Integer) {
          // The parsed integer is wider than the property: 3000000000 would wrap in the cast, so
          // it is refused.
          if (v.Int < INT32_MIN || v.Int > INT32_MAX) Invalid(p, where, v, "out of range");
          // Nothing is left to do in the identifier branch, because IdentToInt has stored its
          // result in value.
          value = static_cast<int32_t>(v.Int);
        } else if (v.Kind == K::Ident && prop.IdentToInt && prop.IdentToInt(v.Str, value)) {
        } else {
          Invalid(p, where, v, "an integer expected");
        }
        prop.SetOrd(obj, value);
        return;
      }
      case TPropKind::Boolean:
        if (v.Kind == K::Ident && SameText(v.Str, "True"))
          prop.SetOrd(obj, 1);
        else if (v.Kind == K::Ident && SameText(v.Str, "False"))
          prop.SetOrd(obj, 0);
        else
          Invalid(p, where, v, "True or False expected");
        return;
      case TPropKind::Enum: {
        if (v.Kind != K::Ident) Invalid(p, where, v, "an identifier expected");
        // The ordinal is the position in Names, so the order of that list must match the values
        // the setter understands.
        for (size_t i = 0; i < prop.Names.size(); ++i)
          if (SameText(prop.Names[i], v.Str)) {
            prop.SetOrd(obj, static_cast<int64_t>(i));
            return;
          }
        Invalid(p, where, v, "not one of the identifiers of " + prop.Name);
      }
      case TPropKind::Set: {
        if (v.Kind != K::Set) Invalid(p, where, v, "a set [ ... ] expected");
        // Each member sets the bit of its position: the first and third names give 1 + 4 = 5.
        // Repeated members change nothing, and an empty set stores 0.
        int64_t bits = 0;
        for (const TFormValue& e : v.Items) {
          size_t i = 0;
          while (i < prop.Names.size() && !SameText(prop.Names[i], e.Str)) ++i;
          // Position 62 is the last one accepted; bit 63 is the sign bit of the result.
          if (i == prop.Names.size() || i >= 63)
            Invalid(p, where, e, "not a member of " + prop.Name);
          bits |= int64_t{1} << i;
        }
        prop.SetOrd(obj, bits);
        return;
      }
      case TPropKind::String:
        if (v.Kind != K::String) Invalid(p, where, v, "a string expected");
        prop.SetStr(obj, v.Str);
        return;
      case TPropKind::Float:
        if (v.Kind == K::Float)
          prop.SetFloat(obj, v.Float);
        else if (v.Kind == K::Integer)
          prop.SetFloat(obj, static_cast<double>(v.Int));
        else
          Invalid(p, where, v, "a number expected");
        return;
      // Only a collection can be given as a whole; other sub-objects are reached by dotted paths
      // in Apply.
      case TPropKind::Object: {
        TPersistent* sub = prop.GetObject(obj);
        auto* collection = dynamic_cast<TCollection*>(sub);
        if (v.Kind != K::Collection || !collection)
          Invalid(p, where, v, "the properties of " + prop.Name + " are set one by one");
        if (depth > kMaxFormValueDepth) Invalid(p, where, v, "collections nested too deeply");
        collection->BeginUpdate();
        WithEnd([&] {
          // The list in the text replaces the collection, so items from an ancestor's description
          // are not merged with it.
          collection->Clear();
          for (size_t i = 0; i < v.CollectionItems.size(); ++i) {
            TCollectionItem& item = collection->Add();
            for (const TFormProperty& ip : v.CollectionItems[i].Properties) {
              // Gives errors a path with the item index, such as "Columns[0].Width". The holder
              // stays the component, since items are not components themselves.
              std::string shown = std::string(p.Path) + "[" + std::to_string(i) + "]." + ip.Path;
              Apply(item, holder, ip, shown, depth + 1);
            }
          }
        }, [&] { collection->EndUpdate(); });
        return;
      }
      case TPropKind::Component: {
        if (v.Kind != K::Ident) Invalid(p, where, v, "a component name expected");
        // nil needs no lookup and is set at once, which also lets a derived level clear an
        // inherited reference.
        if (SameText(v.Str, "nil")) {
          prop.SetComponent(obj, nullptr);
          return;
        }
        // The target may stand further down in the text or in another root, so the reference is
        // only recorded here.
        TFixup f;
        f.Root = &root_;
        f.Holder = &holder;
        f.Instance = &obj;
        f.Prop = &prop;
        f.Target = v.Str;
        f.Form = form_;
        f.Where = where;
        f.Line = v.Line;
        session_.Local.push_back(std::move(f));
        return;
      }
      case TPropKind::Method: {
        if (v.Kind != K::Ident || v.Str.find('.') != std::string::npos)
          Invalid(p, where, v, "a handler name expected");
        if (SameText(v.Str, "nil")) {
          prop.SetMethod(obj, std::any());
          return;
        }
        // Handlers are looked up in the class of the root, whichever component or sub-object holds
        // the event.
        const TClassInfo* rootClass = root_.ClassInfo();
        const THandlerInfo* h = rootClass ? rootClass->FindHandler(v.Str) : nullptr;
        if (!h)
          Fail(form_, v.Line, where, "Handler " + v.Str + " not found in " + root_.ClassName());
        // The registered type must equal the event's type exactly, before the handler is bound to
        // this root instance.
        if (h->Type != prop.MethodType)
          Fail(form_, v.Line, where,
               "Handler " + v.Str + " does not have the parameters of " + prop.Name);
        std::any bound = h->Bind(root_);
        if (!bound.has_value())
          Fail(form_, v.Line, where, "Handler " + v.Str + " cannot be bound to " + root_.ClassName());
        prop.SetMethod(obj, bound);
        return;
      }
    }
  }

  TComponent& root_;
  std::string form_;
  TSession& session_;
  const TFormObject* node_ = nullptr;
  TComponent* parent_ = nullptr;
};

// Bounds the recursion through roots that are read inside other roots.
constexpr size_t kMaxRootNesting = 16;

void RunLoaded(TSession& session) {
  // Loaded may create, free or read other components: index over a list the hook keeps.
  for (size_t i = 0; i < session.Loaded.size(); ++i) {
    TComponent* c = session.Loaded[i];
    if (c) TComponentAccess::Loaded(*c);
  }
}

}  // namespace

void ReadComponentTexts(TComponent& root, std::span<const TFormSource> levels) {
  if (levels.empty()) return;
  // Installed before any component is created, so the pointers kept during the read are covered
  // from the start.
  SetComponentGoneHook(&OnComponentGone);
  // Parse everything first: a syntax error creates nothing.
  std::vector<TFormObject> nodes;
  for (size_t i = 0; i < levels.size(); ++i) {
    nodes.push_back(ParseFormText(levels[i].Text, levels[i].Name));
    const TFormObject& n = nodes.back();
    // Levels run from base to derived: the first must say 'object', the ones after it 'inherited'.
    bool wantInherited = i > 0;
    if ((n.Kind == TFormObject::TKind::Inherited) != wantInherited)
      Fail(levels[i].Name, n.Line, n.Name,
           wantInherited ? "a derived description begins with 'inherited'"
                         : "a description begins with 'object'");
    if (!SameText(n.ClassName, levels[i].Name))
      Fail(levels[i].Name, n.Line, n.Name,
           "the description is of class " + n.ClassName + ", expected " + levels[i].Name);
  }

  // A session that has finished reading is only running Loaded, so a read started from there gets
  // its own session and its own Loaded calls instead of joining.
  bool outermost = !gSession || gSession->Finished;
  if (!outermost) {
    if (gSession->Reading.size() >= kMaxRootNesting)
      Fail(levels.back().Name, 1, "", "roots nested too deeply");
    // Compared by class name, because a form that contains itself would create a new instance at
    // each depth and never repeat a pointer.
    for (const std::string& cls : gSession->ReadingClasses)
      if (SameText(cls, levels.back().Name))
        Fail(levels.back().Name, 1, "", "the description contains itself (a reference cycle)");
  }
  TSession* session = gSession;
  if (outermost) {
    session = new TSession();
    session->Outer = gSession;
    gSession = session;
  }
  bool nested = !outermost;
  session->Reading.push_back(&root);
  session->ReadingClasses.push_back(levels.back().Name);
  bool reading = true;
  // Runs on the normal path before references are resolved, and again in the handler below; the
  // flag keeps a second call from popping an outer root.
  auto stopReading = [&]() {
    if (!reading) return;
    reading = false;
    session->Reading.pop_back();
    session->ReadingClasses.pop_back();
  };
  auto endSession = [&]() {
    if (!outermost) return;
    gSession = session->Outer;
    delete session;
  };
  try {
    if (std::find(session->Loaded.begin(), session->Loaded.end(), &root) == session->Loaded.end())
      session->Loaded.push_back(&root);
    root.SetComponentStateFlags(csLoading | csReading, true);
    if (nested) root.SetComponentStateFlags(csInline, true);
    // Registered before reading, so the root can be found by name; IsBeingRead keeps others from
    // resolving into it too early.
    AddGlobalRoot(root);
    // Base level first: 'inherited' nodes need the components made by earlier levels, and later
    // values overwrite earlier ones.
    for (size_t i = 0; i < nodes.size(); ++i) {
      // A root read on its own takes its name from the description; one read inside another
      // root is named by that root's description.
      if (!nested) {
        try {
          root.SetName(nodes[i].Name);
        } catch (const std::exception& e) {
          Fail(levels[i].Name, nodes[i].Line, nodes[i].Name, e.what());
        }
      }
      TFormReader reader(root, levels[i].Name, *session);
      reader.ReadRoot(nodes[i]);
    }
    // References within this root (and to roots read before). Each is taken out (its holder
    // cleared) before its setter runs; the hook clears those whose holder a setter frees.
    stopReading();
    root.SetComponentStateFlags(csReading, false);
    // Indexed, and working on a copy, because a setter may start another read that adds to Local
    // and moves its storage. Entries of enclosing roots are skipped; those roots resolve them when
    // they are complete.
    for (size_t i = 0; i < session->Local.size(); ++i) {
      TFixup& entry = session->Local[i];
      if (entry.Root != &root || !entry.Holder) continue;
      TFixup f = entry;
      entry.Holder = nullptr;
      if (Resolve(f) == TResolve::Wait) {
        if (!gPending) gPending = new std::vector<TFixup>();
        gPending->push_back(std::move(f));
      }
    }
    auto& local = session->Local;
    local.erase(std::remove_if(local.begin(), local.end(),
                               [&root](const TFixup& f) { return f.Root == &root; }),
                local.end());
    // Comes after the root's own references, so components elsewhere are linked to a root whose
    // own links are set.
    ResolvePendingFor(root);
  } catch (...) {
    // Nothing of this read runs Loaded; the caller frees what was made.
    auto& local = session->Local;
    local.erase(std::remove_if(local.begin(), local.end(),
                               [&root](const TFixup& f) { return f.Root == &root; }),
                local.end());
    stopReading();
    endSession();
    throw;
  }
  // A nested root leaves its Loaded calls to the outermost read, when the surrounding components
  // are complete too.
  if (!outermost) return;
  // Set before Loaded runs, so that reads started by it open a session of their own.
  session->Finished = true;
  WithEnd([&] { RunLoaded(*session); }, endSession);
}

void ReadComponentText(TComponent& root, std::string_view text, std::string_view name) {
  // The level only refers to the text, which must stay valid during the call. As a single level it
  // has to begin with 'object'.
  TFormSource level{std::string(name), text};
  ReadComponentTexts(root, std::span<const TFormSource>(&level, 1));
}

// Collects the descriptions of the root's class and its ancestors, skipping classes without one.
// If TC derives from TB and TB from TA, and only TA and TC have a resource, the levels are TA, TC.
// Returns false and leaves the root untouched when none is found.
bool InitInheritedComponent(TComponent& root) {
  std::vector<TFormSource> levels;
  for (const TClassInfo* c = root.ClassInfo(); c; c = c->Parent())
    if (std::optional<std::string_view> text = FindFormResource(c->Name()))
      levels.insert(levels.begin(), TFormSource{c->Name(), *text});
  if (levels.empty()) return false;
  ReadComponentTexts(root, levels);
  return true;
}

std::vector<std::string> PendingReferences() {
  std::vector<std::string> out;
  if (!gPending) return out;
  for (const TFixup& f : *gPending)
    out.push_back(f.Target + " in " + f.Form + ", " + f.Where + " (line " + std::to_string(f.Line) +
                  ")");
  return out;
}

}  // namespace platform
