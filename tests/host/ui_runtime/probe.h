#pragma once

#include <string>

#include "ui/runtime/view/element.h"

namespace ui {

// What the probes of a test heard, as words such as "a.down".
class EventLog {
 public:
  void Add(const std::string& event) { events_ += (events_.empty() ? "" : " ") + event; }
  std::string Take() { return std::exchange(events_, {}); }

 private:
  std::string events_;
};

// An element that takes every event and logs it.
class Probe : public Element {
 public:
  Probe(View& parent, std::string name, EventLog& log, const gfx::Rect& place)
      : Element(parent), name_(std::move(name)), log_(log) {
    view().SetPosition(place.left, place.top);
    view().SetSize(place.Width(), place.Height());
    view().focus().SetTakesPointerInput(true);
  }

  void OnPointerDown(const PointerEvent& event) override {
    last_press = {event.x, event.y};
    Hear("down");
  }
  void OnPointerUp(const PointerEvent&) override { Hear("up"); }
  void OnClickedAway(const PointerEvent&) override { Hear("away"); }
  void OnClick(const PointerEvent&) override { Hear("click"); }
  void OnThirdButton(const PointerEvent&) override { Hear("third"); }
  void OnPointerEnter(const PointerEvent&) override { Hear("over"); }
  void OnPointerLeave(const PointerEvent&) override { Hear("leave"); }
  void OnDrag(const PointerEvent&) override { Hear("drag"); }
  void SetHotOn() override { Hear("gained"); }
  void SetHotOff() override { Hear("lost"); }
  void OnTimer(uint32_t id) override { Hear("timer" + std::to_string(id)); }
  bool HandleAction(ActionKind action) override {
    Hear("key" + std::to_string(static_cast<int>(action)));
    return takes_keys;
  }

  bool takes_keys = true;
  gfx::Point last_press;
  std::function<void(const std::string& event)> reaction;  // Runs before the event is logged.

 private:
  void Hear(const std::string& event) {
    if (reaction) reaction(event);
    log_.Add(name_ + "." + event);
  }

  std::string name_;
  EventLog& log_;
};

}  // namespace ui
