#include "ui/widgets/controls/text_block_item.h"

#include "ui/runtime/elements/text_element.h"

namespace ui {
namespace {

constexpr int kRightReserve = 10;

}  // namespace

CTextBlockItem::CTextBlockItem(CWidget& parent, int width) : CLabelItem(parent) {
  GetView().SetWidth(width);
  SetFocusable(true);
  MakeSingleLine(GetTextElement());
  GetTextElement().Style().right_reserve = kRightReserve;
  text_colours_.normal = gfx::kWhite;
  ShowTextColour(GetTextElement().GetView(), VisualState::Normal);
}

void CTextBlockItem::SetColours(const PerState<gfx::Color>& text,
                                const PerState<gfx::Color>& backgrounds) {
  text_colours_ = text;
  backgrounds_ = backgrounds;
  UpdateAppearance();
}

void CTextBlockItem::ApplyAttributes(AttributeList attributes) {
  CLabelItem::ApplyAttributes(attributes);
  CWidget& text_view = GetTextElement().GetView();
  text_view.SetFitHeight(true);
  if (const CWidget* parent = GetView().GetParent()) text_view.SetWidth(parent->GetWidth());
}

void CTextBlockItem::Activate() {
  if (on_activate_) on_activate_();
}

void CTextBlockItem::ShowHot(bool hot) {
  hot_ = hot;
  UpdateAppearance();
}

CLinkTextItem::CLinkTextItem(CWidget& parent) : CTextBlockItem(parent, parent.GetWidth()) {
  SetCallbackObject([this] { Report({ChangeKind::Select}); });
}

bool CLinkTextItem::HandleAction(ActionKind action) {
  return action != ActionKind::Tab && ActivateOrNavigate(action);
}

}  // namespace ui
