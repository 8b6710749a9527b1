#include "engine/core/builder/setup_builder.h"

#include <algorithm>

#include "engine/core/browser/callback_context.h"
#include "engine/core/browser/form_browser.h"
#include "engine/core/builder/formset_parser.h"
#include "engine/core/builder/hii_formsets.h"
#include "engine/core/builder/package_changes.h"
#include "engine/core/builder/references.h"
#include "engine/core/builder/refresh_groups.h"
#include "engine/core/builder/static_pages.h"
#include "engine/core/ports/graphical_setup_port.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/strings/temporary_string.h"
#include "engine/core/variables/default_caches.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/efi/text_output.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/variables.h"

namespace engine {
namespace {

constexpr size_t kFatalErrorSeconds = 20;

void ShowFatalSetupError(TextView message) {
  const Text text(message);
  const auto* services = LocateProtocol<BootScreenServicesProtocol>();
  efi::Event timer = nullptr;
  if (services && services->ShowTimedInfoBox(u" Unrecoverable Error", text.c_str(),
                                             kFatalErrorSeconds, &timer) == Status::Success) {
    return;
  }
  if (auto* console = SystemTable().ConOut)
    ShowIfPossible(console->OutputString(console, text.c_str()));
}

// Keeps the setup data that it is given in step with the installed formsets.
class SetupBuilder {
 public:
  explicit SetupBuilder(SetupData& data) : data_(data) {}

  void SetStaticData(StaticSetupData prebuilt) {
    prebuilt_ = std::move(prebuilt);
    Free();
  }

  size_t prebuilt_variable_count() const { return prebuilt_.variables.size(); }

  Status Build() {
    if (prebuilt_.pages.empty()) return Status::NotReady;
    Free();
    RETURN_IF_ERROR(PackageNotifications().Start());
    CollectFormsets();
    const ParseContext context = MakeContext();
    BindStaticPages(prebuilt_, formsets_, context, data_);
    for (Formset& formset : formsets_) {
      if (!formset.parsed) Parse(formset, context);
    }
    FinishLists(context);
    PublishDynamicPageCount();
    for (const Page& page : data_.pages()) refresh_groups_.RegisterRefreshEvents(page);
    return Status::Success;
  }

  void Free() {
    refresh_groups_.CloseAll();
    PackageNotifications().Stop();
    for (const Formset& formset : formsets_) ForgetTemporaryStrings(formset.handle);
    formsets_.clear();
    data_ = MakeUnboundSetupData(prebuilt_);
    Views().HostDriverPagesAtRoot();
  }

  PageChanges ApplyChanges() {
    const auto is_known = [this](efi::HiiHandle handle) { return FindFormset(handle) != nullptr; };
    const std::vector<PackageChange> notifications = PackageNotifications().TakeChanges();
    PageChanges pages;
    for (const PackageChange& change : ProcessPackageChanges(notifications, is_known)) {
      Apply(change, pages);
    }
    PublishDynamicPageCount();
    return pages;
  }

  const Formset* FindFormset(efi::HiiHandle handle) const {
    const auto found = std::find_if(formsets_.begin(), formsets_.end(),
                                    [&](const Formset& other) { return other.handle == handle; });
    return found == formsets_.end() ? nullptr : &*found;
  }

  RefreshGroups& refresh_groups() { return refresh_groups_; }

 private:
  void CollectFormsets() {
    const SendFormRequest* request = CurrentSendForm();
    for (efi::HiiHandle handle :
         request ? request->handles : ListAllHiiHandles(efi::HiiPackageType::Forms)) {
      Result<Ref<FormsPackage>> package = ReadFormsetFromHii(handle);
      if (package && !FindFormset(handle)) formsets_.push_back({handle, *package});
    }
  }

  ParseContext MakeContext() const {
    ParseContext context;
    // The names of a name/value store must not change with the language.
    context.get_string = [](efi::HiiHandle handle, StringId id) {
      return GetHiiString(handle, id, "en-US").value_or(Text());
    };
    context.get_device_path = DevicePathText;
    context.warn = ShowFatalSetupError;
    context.is_static = [this](const Guid& formset) { return prebuilt_.HoldsFormset(formset); };
    context.host_page = Views().host_page();
    if (const SendFormRequest* request = CurrentSendForm()) {
      context.in_send_form = true;
      context.send_form_formset = request->formset;
    }
    return context;
  }

  void Parse(Formset& formset, const ParseContext& context) {
    formset.parsed = true;
    formset.is_dynamic = ParseFormset(formset, context, data_) == Status::Success &&
                         !context.is_static(ParseFormsetClass(formset.package->formset()).formset);
  }

  void FinishLists(const ParseContext& context) {
    data_.IndexQuestions();
    ResolveReferences(data_, context);
  }

  void PublishDynamicPageCount() const {
    const uint64_t count = std::count_if(formsets_.begin(), formsets_.end(),
                                         [](const Formset& formset) { return formset.is_dynamic; });
    KeepStoredValueIfRefused(WriteVariableByIndex(variable::kDynamicPageCount, AsBytes(count)));
  }

  void Apply(const PackageChange& change, PageChanges& pages) {
    const size_t previous_variable_count = data_.variables().size();
    Result<Ref<FormsPackage>> package = Status::NotFound;
    if (change.type != efi::HiiNotifyType::RemovePack) package = ReadFormsetFromHii(change.handle);
    ParseContext context = MakeContext();
    {
      // The refresh groups of other formsets must not find the tables half changed.
      const TplGuard guard(efi::Tpl::Callback);
      context.placeholders = RemoveDynamicPage(change.handle);
      if (package) {
        AddDynamicPage(change.handle, *package, context);
      } else {
        ReleaseVariables(change.handle);
      }
      FinishLists(context);
    }
    if (package) ResizeVariableCache(change.handle, previous_variable_count);

    for (PageIndex index : context.placeholders) {
      if (!data_.pages()[index].IsPresent()) pages.removed.push_back(index);
    }
    for (const Page& page : data_.pages()) {
      if (page.handle != change.handle || page.index == kRootPage) continue;
      refresh_groups_.RegisterRefreshEvents(page);
      pages.built.push_back(page.index);
    }
  }

  // The pages of a formset that has arrived, or of one that has changed: those take the places
  // that its earlier pages left.
  void AddDynamicPage(efi::HiiHandle handle, Ref<FormsPackage> package,
                      const ParseContext& context) {
    formsets_.push_back({handle, std::move(package)});
    Parse(formsets_.back(), context);
  }

  std::vector<PageIndex> RemoveDynamicPage(efi::HiiHandle handle) {
    refresh_groups_.Close(handle);
    ForgetTemporaryStrings(handle);
    std::erase_if(formsets_, [&](const Formset& formset) { return formset.handle == handle; });
    return data_.RetirePages(handle);
  }

  // Records keep their indexes, but nobody is left to save a departed driver's own stores.
  void ReleaseVariables(efi::HiiHandle handle) {
    for (VariableIndex index = 0; index < data_.variables().size(); ++index) {
      VariableRecord& record = data_.variables()[index];
      if (record.handle != handle) continue;
      record.handle = nullptr;
      if (index >= prebuilt_.variables.size() && !record.efi_store) {
        record = {.never_written = true, .never_read = true};
      }
    }
  }

  SetupData& data_;
  StaticSetupData prebuilt_;
  std::vector<Formset> formsets_;
  RefreshGroups refresh_groups_;
};

// The engine's builder fills the engine's setup data.
struct EngineBuilder : SetupBuilder {
  EngineBuilder() : SetupBuilder(Model()) {}
};

SetupBuilder& Builder() { return Singleton<EngineBuilder>(); }

}  // namespace

Status IndexSetupData(Bytes image) {
  ASSIGN_OR_RETURN(StaticSetupData prebuilt, StaticSetupData::Parse(image));
  Builder().SetStaticData(std::move(prebuilt));
  return Status::Success;
}

Status BuildDynamicPages() { return Builder().Build(); }

void FreeDynamicPages() { Builder().Free(); }

void CloseRefreshEvents() { Builder().refresh_groups().CloseAll(); }

void DeliverRefreshNotices() { Builder().refresh_groups().DeliverNotices(); }

void HoldActionRequest(efi::BrowserActionRequest request) {
  Builder().refresh_groups().HoldActionRequest(request);
}

bool IsPrebuiltVariable(VariableIndex index) { return index < Builder().prebuilt_variable_count(); }

bool HasPackageChanges() { return PackageNotifications().HasChanges(); }

PageChanges ApplyPackageChanges() {
  if (!HasPackageChanges() || IsInCallback()) return {};
  const PageChanges pages = Builder().ApplyChanges();
  if (!pages.empty()) GraphicalSetup().OnPagesChanged(pages);
  return pages;
}

void DropPackageChanges() { PackageNotifications().TakeChanges(); }

PageViews& Views() { return Singleton<PageViews>(); }

StringId GetFormsetHelp(efi::HiiHandle handle) {
  const Formset* formset = Builder().FindFormset(handle);
  return formset ? formset->package->formset().As<efi::IfrFormSet>().help : StringId::None;
}

}  // namespace engine
