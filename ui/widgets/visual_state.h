#pragma once

#include <array>
#include <cstddef>

namespace ui {

// The look an item wears. "Hot" is having the keyboard focus; "hover" is lying under the pointer.
enum class VisualState { Normal, Hot, Disabled, Hover, HoverHot };

constexpr VisualState ResolveVisualState(bool disabled, bool hovered, bool hot) {
  if (disabled) return VisualState::Disabled;
  if (hovered) return hot ? VisualState::HoverHot : VisualState::Hover;
  return hot ? VisualState::Hot : VisualState::Normal;
}

// One value for each look.
template <typename T>
struct PerState {
  T normal{};
  T hot{};
  T disabled{};
  T hover{};
  T hover_hot{};

  constexpr T& operator[](VisualState state) { return this->*Member(state); }
  constexpr const T& operator[](VisualState state) const { return this->*Member(state); }

 private:
  static constexpr T PerState::*Member(VisualState state) {
    constexpr std::array kMembers{&PerState::normal, &PerState::hot, &PerState::disabled,
                                  &PerState::hover, &PerState::hover_hot};
    return kMembers[static_cast<size_t>(state)];
  }
};

inline constexpr std::array kVisualStates{VisualState::Normal, VisualState::Hot,
                                          VisualState::Disabled, VisualState::Hover,
                                          VisualState::HoverHot};

}  // namespace ui
