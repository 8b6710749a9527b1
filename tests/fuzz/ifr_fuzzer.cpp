// Parses the input as the opcodes of a formset and evaluates every expression in it.

#include <cstdlib>

#include "engine/core/builder/formset_parser.h"
#include "engine/core/builder/references.h"
#include "engine/core/conditions/expression_evaluator.h"
#include "engine/core/ifr/opcode_fields.h"
#include "platform/byte_writer.h"
#include "platform/formats/ifr_assembler.h"

namespace {

using efi::IfrOp;
using namespace engine;

// The modulo gives every id a text: 9 % 7 = 2 yields "true".
Text StringOf(efi::HiiHandle, StringId id) {
  constexpr TextView kTexts[] = {u"", u"0x1F", u"true", u"a,b,c", u",", u"az09", u"12"};
  return Text(kTexts[static_cast<size_t>(id) % std::size(kTexts)]);
}

// Answers the evaluator by fixed rules, and aborts when it is asked for a variable that the parsed
// data does not have.
class Host : public ExpressionHost {
 public:
  explicit Host(const SetupData& data) : data_(data) {}

  void ReadVariable(VariableIndex index, size_t offset, MutableBytes out) override {
    if (!data_.FindVariable(index)) std::abort();
    // The offset serves as the value, so questions stored at different places tend to read
    // differently. Writes are dropped, so a read gives the same value every time.
    StoreUnsigned(out, offset);
  }
  Status WriteVariable(VariableIndex index, size_t, Bytes) override {
    if (!data_.FindVariable(index)) std::abort();
    return Status::Success;
  }
  std::optional<Text> GetString(efi::HiiHandle handle, StringId id) override {
    return StringOf(handle, id);
  }
  Text GetDevicePathText(efi::HiiHandle) override { return u"12"; }
  Result<Text> ChangeCase(Text text, bool) override { return text; }
  Result<bool> Matches(const Text& text, const Text& pattern) override { return text == pattern; }

 private:
  const SetupData& data_;
};

// Wraps the opcodes in a formset, and closes the scopes that they leave open, so that most
// mutations get past the first checks.
ByteVector MakePackage(Bytes opcodes) {
  IfrAssembler<64> start;
  start.Open(IfrOp::FormSet, Guid{}, Sized(5, 0), efi::kPlatformSetupFormsetGuid);
  ByteWriter package;
  package.Append(start.Finish()).Append(opcodes);
  // Starts at 1 for the formset opened above.
  int open_scopes = 1;
  // Steps by the length in the low bits of each opcode's second byte. A length of 0 would never
  // advance, so it ends the walk.
  for (size_t at = 0; at + 1 < opcodes.size() && (opcodes[at + 1] & efi::IfrHeader::kLengthMask);
       at += opcodes[at + 1] & efi::IfrHeader::kLengthMask) {
    // The scope flag is the top bit, above the length, so the comparison is true just when it is
    // set: 0x86 is a length of 6 that opens a scope and adds 1.
    open_scopes +=
        IfrOp{opcodes[at]} == IfrOp::End ? -1 : opcodes[at + 1] >= efi::IfrHeader::kScope;
  }
  while (open_scopes-- > 0) package.Write(efi::IfrHeader{IfrOp::End, sizeof(efi::IfrHeader)});
  efi::HiiPackageHeader header{.Type = efi::HiiPackageType::Forms};
  // Comes last because the length must cover the closing opcodes too.
  header.Length = package.size();
  package.Patch(0, header);
  return package.Take();
}

void Exercise(const SetupData& data, const Control& control) {
  Host host(data);
  // Holds only once ResolveReferences has run: by then a control leads to an existing page or to
  // none.
  if (control.destination != kNoPage && !data.FindPage(control.destination)) std::abort();
  GetQuestionMaximum(control.opcode);
  GetQuestionStep(control.opcode);
  FindConditionScope(control.opcode);
  ExpressionEvaluator(data, host, control).EvaluateExpression(control.condition).ok();
  for (IfrOpcode opcode : control.opcode.Children()) {
    // A new evaluator for each child, so that nothing is carried over from the expression before.
    ExpressionEvaluator evaluator(data, host, control);
    IgnoreStatus(evaluator.SetQuestionValue(evaluator.EvaluateValueExpression(opcode)),
                 "any outcome is fine, as long as nothing breaks");
  }
}

void ExpectPathToRoot(const SetupData& data, PageIndex page) {
  for (size_t steps = 0; page != kRootPage; page = data.pages()[page].parent) {
    // A path with more steps than there are pages must run in a circle. With three pages, the
    // fourth step aborts.
    if (++steps > data.pages().size()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  // The bare input goes through the parser as well, so that its header checks see malformed
  // packages.
  FormsPackage::Parse(Bytes(input, size)).ok();
  const Result<Ref<FormsPackage>> package = FormsPackage::Parse(MakePackage(Bytes(input, size)));
  if (!package) return 0;

  SetupData data;
  data.AddPageRecord({});
  ParseContext context;
  context.get_string = StringOf;
  // The handle is merely some address, as StringOf and Host ignore it. A formset that fails to
  // parse still goes through the steps below, so they must cope with partial data.
  IgnoreStatus(ParseFormset({reinterpret_cast<efi::HiiHandle>(&data), *package}, context, data),
               "any outcome is fine, as long as nothing breaks");
  data.IndexQuestions();
  ResolveReferences(data, context);
  for (const Page& page : data.pages()) {
    ExpectPathToRoot(data, page.index);
    for (const Control* control : page.controls) Exercise(data, *control);
  }
  return 0;
}
