#pragma once

#include "platform/singleton.h"

// A layer calls the layers above it through ports: interfaces that it declares and that a layer
// above implements, each member under the name that it has at both ends. driver/ports.cpp connects
// each port once. Until then a port answers with its own members, which describe the layer running
// without the one above.
template <typename Port>
class PortSlot {
 public:
  Port& Get() { return connected_ ? *connected_ : unconnected_; }
  void Connect(Port& port) { connected_ = &port; }

 private:
  Port unconnected_;
  Port* connected_ = nullptr;
};

template <typename Port>
PortSlot<Port>& SlotOf() {
  return Singleton<PortSlot<Port>>();
}

// The port that is connected, or the one that answers for a missing layer.
template <typename Port>
Port& PortOf() {
  return SlotOf<Port>().Get();
}

// `port` must outlive its callers.
template <typename Port>
void ConnectPort(Port& port) {
  SlotOf<Port>().Connect(port);
}
