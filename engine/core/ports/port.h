#pragma once

#include "platform/singleton.h"

namespace engine {

// The engine calls the layers above it through ports: interfaces that those layers implement and
// that driver/ connects. Until then a port answers with its own members, which describe an engine
// that runs without that layer.
template <typename Port>
class PortSlot {
 public:
  Port& Get() { return connected_ ? *connected_ : unconnected_; }
  void Connect(Port& port) { connected_ = &port; }

 private:
  Port unconnected_;
  Port* connected_ = nullptr;
};

// `port` must outlive the engine; driver/ports.cpp connects each port once.
template <typename Port>
void ConnectPort(Port& port) {
  Singleton<PortSlot<Port>>().Connect(port);
}

}  // namespace engine
