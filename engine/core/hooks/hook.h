#pragma once

#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine {

template <typename Signature>
class Hook;

// An extension point: the functions that the hook table lists for it, run in table order. No
// function can stop the list, and arguments passed by value reach each function unchanged.
//
// A point that the table leaves out runs its caller's default instead; a point that it lists
// with no functions runs nothing.
template <typename Return, typename... Arguments>
class Hook<Return(Arguments...)> {
 public:
  using Function = Return (*)(Arguments...);

  void Assign(std::initializer_list<Function> functions) { functions_.emplace(functions); }

  // Runs a point whose default is to do nothing.
  Return Run(Arguments... arguments) const { return RunOr(nullptr, arguments...); }

  // Answers with the last function's result, or with zero when none ran. A hook that answers
  // yes or no says yes when any of its functions does.
  Return RunOr(Function fallback, Arguments... arguments) const {
    if (!functions_) return fallback ? fallback(arguments...) : Return();
    if constexpr (std::is_void_v<Return>) {
      for (Function function : *functions_) function(arguments...);
    } else {
      Return result{};
      for (Function function : *functions_) result = Combine(result, function(arguments...));
      return result;
    }
  }

 private:
  template <typename T>
  static T Combine(T, T latest) {
    return latest;
  }
  static bool Combine(bool so_far, bool latest) { return so_far || latest; }

  std::optional<std::vector<Function>> functions_;
};

}  // namespace engine
