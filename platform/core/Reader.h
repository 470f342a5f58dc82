#pragma once
// What a component sees of the form reader while it is being read (TComponent::ReadState).
// platform/forms implements it.

namespace platform {

class TComponent;

class TReader {
 public:
  virtual ~TReader() = default;
  // Reads the component's properties, then the components nested in its description.
  virtual void ReadData(TComponent& component) = 0;
  // The component whose description encloses this one (its GetChildParent()), or null for
  // the root.
  virtual TComponent* Parent() const = 0;
  // The root being read (the form or data module).
  virtual TComponent* Root() const = 0;
  // The name of the description being read, for messages.
  virtual const char* FormName() const = 0;
};

}  // namespace platform
