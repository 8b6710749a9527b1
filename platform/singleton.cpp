#include "platform/singleton.h"

#include <memory>

namespace {

struct TearDownStep {
  void (*destroy)();
  TearDownStep* older;
};

TearDownStep* youngest = nullptr;

}  // namespace

void singleton_detail::AtTearDown(void (*destroy)()) {
  youngest = new TearDownStep{destroy, youngest};
}

void DestroySingletons() {
  while (youngest) {
    const std::unique_ptr<TearDownStep> step(youngest);
    youngest = step->older;
    step->destroy();
  }
}
