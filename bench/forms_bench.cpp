// Entering setup must cost the same for each question, however many there are.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/builder/setup_builder.h"
#include "engine/core/conditions/conditions.h"
#include "engine/core/model/setup_data.h"
#include "platform/formats/ifr_assembler.h"
#include "platform/services.h"
#include "scripts/setup_data/images.h"
#include "tests/host/fake/machine.h"

namespace {

using efi::IfrOp;

constexpr int kQuestionsPerForm = 100;
constexpr Guid kGuid{"77777777-2222-3333-4444-555555555501"};

Sized U16(int value) { return Sized(sizeof(uint16_t), value); }

// A chain of forms under one condition. Each question depends on one in a distant form.
ByteVector MakeFormset(int questions) {
  const auto ifr = std::make_unique<IfrAssembler<1 << 20>>();
  ifr->Open(IfrOp::FormSet, kGuid, Sized(5, 0), efi::kPlatformSetupFormsetGuid);
  ifr->Add(IfrOp::VarStoreEfi, U16(1), kGuid, Sized(4, 7), U16(questions), TextView(u"Big"));
  ifr->Open(IfrOp::GrayOutIf);
  ifr->Add(IfrOp::False);
  for (int first = 0; first < questions; first += kQuestionsPerForm) {
    ifr->Open(IfrOp::Form, U16(first + 1), U16(0));
    ifr->Add(IfrOp::Ref, Sized(8, 0), Sized(3, 0), U16(first + kQuestionsPerForm + 1));
    for (int n = first; n < first + kQuestionsPerForm; ++n) {
      ifr->Open(IfrOp::SuppressIf);
      ifr->Add(IfrOp::EqIdVal, U16(questions - n), U16(1));
      ifr->Open(IfrOp::OneOf, Sized(4, 0), U16(n + 1), U16(1), U16(n), Sized(5, 0));
      for (int value : {0, 1}) ifr->Add(IfrOp::OneOfOption, Sized(4, 0), Sized(1, value));
      ifr->Close();
      ifr->Close();
    }
    ifr->Close();
  }
  ifr->Close();
  ifr->Close();
  return ToVector(ifr->Finish());
}

void EnterSetupAndEvaluateEveryRow(benchmark::State& state) {
  const fake::Machine machine;
  const ByteVector section = (*BuildImages(setup_data::DescribeEngine())).section;
  IgnoreStatus(engine::IndexSetupData(Bytes(section).subspan(sizeof(Guid))),
               "only the time is measured");
  const ByteVector list = fake::MakePackageList(kGuid, MakeFormset(state.range()));
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  efi::HiiHandle handle = nullptr;
  IgnoreStatus(database->NewPackageList(
                   database, reinterpret_cast<const efi::HiiPackageListHeader*>(list.data()),
                   nullptr, &handle),
               "only the time is measured");

  int64_t rows = 0;
  for (auto _ : state) {
    IgnoreStatus(engine::PrepareSetupData(), "only the time is measured");
    for (const engine::Page& page : engine::Model().pages()) {
      for (const engine::Control* control : page.controls) {
        rows += EvaluateControlCondition(*control) == engine::ConditionState::Normal;
      }
    }
  }
  if (rows < state.range() * state.iterations()) state.SkipWithError("rows are missing");
  state.SetItemsProcessed(rows);
}
BENCHMARK(EnterSetupAndEvaluateEveryRow)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
