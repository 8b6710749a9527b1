#pragma once

#include <optional>

#include "ui/runtime/text/ui_fonts.h"
#include "ui/runtime/time/animation.h"
#include "ui/widgets/attribute.h"
#include "ui/widgets/change_event.h"
#include "ui/widgets/item_style.h"
#include "ui/widgets/item_value.h"
#include "ui/widgets/layouts/axis.h"
#include "ui/widgets/panel_element.h"
#include "ui/widgets/visual_state.h"

namespace ui {

class TextElement;

enum class ItemState { Normal, Disabled, Hidden };

enum class Anchor { Start, End };

// The layout attributes as given; each container decides what they mean.
struct LayoutParameters {
  std::optional<Axis> orientation;
  int cross_axis_extra = 0;
  int start_x = 0;
  int start_y = 0;
  int horizontal_gap = 0;
  int vertical_gap = 0;
  int start_offset = 0;
  int spacing = 0;
};

// The interface that every control and container offers to the screens. An owner binds an item
// once (SetOwnerData, ApplyAttributes, SetChangeCallback) and updates it as often as it likes
// (SetAttachment, SetValueType, SetData, SetFocusable, SetItemState, RegisterFocus). An item never
// stores a setting itself: it reports to its owner, who hands it the new value.
class SetupItem : public PanelElement {
 public:
  explicit SetupItem(View& parent);
  ~SetupItem() override;

  void SetOwnerData(ItemOwner* owner) { owner_ = owner; }
  ItemOwner* owner_data() const { return owner_; }
  void SetChangeCallback(ChangeCallback callback) { change_callback_ = std::move(callback); }
  virtual void ApplyAttributes(AttributeList attributes);

  virtual void SetAttachment(ItemFormat format) { attachment_ = std::move(format); }
  virtual void SetValueType(ValueType type) { value_type_ = type; }
  virtual void SetData(ItemValue value);
  const ItemFormat& attachment() const { return attachment_; }
  ValueType value_type() const { return value_type_; }
  const ItemValue& data() const { return value_; }

  virtual void SetItemState(ItemState state);
  ItemState item_state() const { return state_; }
  bool IsEnabled() const { return state_ == ItemState::Normal; }
  // Gives a button, toggle or switch the disabled look at its next UpdateAppearance.
  void SetLocked(bool locked) { locked_ = locked; }
  bool IsHot() const { return highlight_.hot; }
  bool IsHovered() const { return highlight_.hovered; }

  void SetFocusable(bool focusable) { view().focus().SetFocusable(focusable); }
  // Lists a focusable item with the focus dispatcher, or updates its entry there.
  void RegisterFocus();

  // The view on which the children of this item are made.
  virtual View* ChildHost() { return nullptr; }
  virtual void Activate() {}
  virtual void UpdateAppearance();

  // Moves `content` so that `child` lies `margin` from the start or the end of `viewport`: in
  // 100 ms or, vertically, at once.
  void AlignItemToAnchor(View& content, const View& child, const View& viewport, int margin,
                         Axis axis, Anchor anchor);
  void AlignItemToAnchorNow(View& content, const View& child, const View& viewport, int margin,
                            Anchor anchor);
  void StopAlignment() { alignment_.Stop(); }

  // The key now being handled, as the input manager read it.
  static const KeyRecord& LastKey() { return Inputs().last_key(); }
  static char16_t LastKeyChar() { return LastKey().character; }
  static efi::ScanCode LastKeyScanCode() { return LastKey().scan_code; }

  // Whether `view` is this item's or lies below it.
  bool Holds(const View* view) const;

  SetupItem* AsSetupItem() override { return this; }
  bool HandleAction(ActionKind action) override { return PostNotification(action); }
  void HandleNotify(Notify code) override;
  void SetHotOn() override;
  void SetHotOff() override;
  void OnPointerEnter(const PointerEvent&) override { SetActiveOn(); }
  void OnPointerLeave(const PointerEvent&) override { SetActiveOff(); }
  void SyncViewFlag() override { highlight_.marked = view().focus().IsMarked(); }

 protected:
  static constexpr gfx::Colour kDefaultTextColour = 0xff404040;

  // Hands a navigation action to the enclosing item as a Notify code. False for other actions.
  bool PostNotification(ActionKind action);
  // The pointer came or went: tells the enclosing item and switches the cursor.
  void SetActiveOn();
  void SetActiveOff();

  // Report calls the owner when there is a callback, an owner and a focusable view; ReportAlways
  // whenever there is a callback. Both return the event as the owner left it. If the owner takes
  // the item off the screen meanwhile, the item forgets its owner data.
  bool HasChangeCallback() const { return static_cast<bool>(change_callback_); }
  bool CanReport() const { return HasChangeCallback() && owner_ && view().focus().IsFocusable(); }
  ChangeEvent Report(ChangeEvent event);
  ChangeEvent ReportAlways(ChangeEvent event);

  VisualState CurrentVisualState() const;
  // These three show a state's colours, and leave in place what the state has as 0. Only the
  // normal background is applied even then.
  void ShowPanelColours(VisualState state);
  void ShowTextColour(View& text_view, VisualState state) const;
  void ShowBackground(VisualState state);
  // Gives `text` the font and the size from the attributes, where they name any.
  void ApplyFont(TextElement& text) const;

  // The parts that the attributes, the pointer and the focus fill in, and that each kind of item
  // paints with; a kind may set its own looks and highlight beside them.
  const ItemStyle& style() const { return style_; }
  ItemStyle& style() { return style_; }
  const ItemHighlight& highlight() const { return highlight_; }
  ItemHighlight& highlight() { return highlight_; }
  const LayoutParameters& layout_parameters() const { return layout_parameters_; }

 private:
  void ApplyViewAttribute(const AttributeRecord& record);
  void ApplyStateAttribute(const AttributeRecord& record);
  void ApplyParameter(const AttributeRecord& record);
  void AnimateStep(double fraction);

  ItemState state_ = ItemState::Normal;
  bool locked_ = false;
  ItemOwner* owner_ = nullptr;
  ChangeCallback change_callback_;
  ValueType value_type_ = ValueType::None;
  ItemValue value_;
  ItemFormat attachment_;
  ItemStyle style_;
  ItemHighlight highlight_;
  LayoutParameters layout_parameters_;

  Animation alignment_;
  Weak<View> aligned_view_;
  gfx::Point alignment_start_;
  gfx::Point alignment_end_;
};

// The item that `view` belongs to; null for no view, a bare view or another kind of element.
SetupItem* ItemOf(const View* view);

}  // namespace ui
