#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ifr/ifr_opcode.h"
#include "platform/bytes.h"
#include "platform/ref.h"
#include "platform/result.h"

namespace engine {

// A checked copy of a driver's forms package, indexed as a tree of scopes. All IFR is read
// through it.
class FormsPackage : public RefCounted {
 public:
  // `package` begins with the package header. Unsupported when it is not a forms package, NotFound
  // when it does not begin with a formset, InvalidParameter when an opcode is cut short or the
  // scopes do not balance or nest absurdly deep.
  static Result<Ref<FormsPackage>> Parse(Bytes package);

  IfrOpcode formset() const { return IfrOpcode(this, 0); }
  // The formset and whatever follows its END.
  IfrRange TopLevel() const { return IfrRange(this, 0, nodes_.size(), false); }
  size_t size() const { return bytes_.size(); }

  // Null unless an opcode starts exactly there.
  IfrOpcode OpcodeAt(uint32_t offset) const;

 private:
  friend class IfrOpcode;
  friend class IfrRange;

  static constexpr uint32_t kNoParent = UINT32_MAX;

  // Relatives are positions in `nodes_`.
  struct Node {
    uint32_t offset;
    uint32_t parent;
    uint32_t last;  // The END of its scope, or itself when it has none.
  };

  Status IndexOpcodes();

  ByteVector bytes_;
  std::vector<Node> nodes_;
};

}  // namespace engine
