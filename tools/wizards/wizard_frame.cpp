/*
 * Builds the frame of a wizard once and swaps the step inside it. The constructor makes the
 * lasting parts: a group for the step list, one for the page, and the buttons, which look up the
 * current step's actions in step_ when they are used. ShowStep stores a new step, rebuilds both
 * groups and calls the caller's fill, which can use AddChoices and AddNote. Picking a tile runs
 * its action and refreshes the popup, so the marks and Next follow the choice.
 */
#include "tools/wizards/wizard_frame.h"

#include "art/wizards.h"
#include "engine/core/strings/hii_strings.h"
#include "setup/tile.h"
#include "strings/textui.h"
#include "strings/wizards.h"
#include "ui/runtime/text/ui_fonts.h"

namespace tools {
namespace {

using setup::Box;
using setup::PageNode;
using setup::Style;
using ui::Alignment;
using ui::Attribute;
using ui::ItemState;
namespace theme = setup::theme;

constexpr int kStepListWidth = 220;
constexpr int kPageLeft = kStepListWidth + 28;
constexpr int kWidth = kPageLeft + WizardFrame::kPageWidth;
constexpr int kHeight = 404;

constexpr int kTitleWidth = kPageLeft + 250;
// The negative y lifts the tabs out of the body into the header. Two tabs of 100 run from 620 to
// the right edge at 820.
constexpr Box kFirstTab{kWidth - 200, -78, 100, 58};
constexpr int kTabBarHeight = 3;

constexpr int kStepPitch = 62;
constexpr int kStepTitleHeight = 44;
constexpr int kMarkSize = 22;
constexpr int kMarkTop = (kStepTitleHeight - kMarkSize) / 2;
constexpr int kMarkGap = 5;
constexpr int kStepTitleLeft = 36;
constexpr int kStepTitleWidth = 172;

constexpr Box kHeadingBox{0, 6, WizardFrame::kPageWidth, 32};
constexpr Box kQuestionBox{0, 44, WizardFrame::kPageWidth, 44};

constexpr int kTileHeight = 190;
constexpr int kPictureSize = 96;
constexpr int kPictureTop = 30;
constexpr int kTileInset = 10;
constexpr int kTileTextTop = 142;
constexpr int kTileTextHeight = 28;
constexpr int kDisabledAlpha = 70;

constexpr int kNotePadding = 14;
constexpr int kNoteTextLeft = 48;
constexpr int kNoteTitleHeight = 22;

constexpr Style kTab{.base = &theme::kFlatButton,
                     .attributes = {{Attribute::Font, ui::kBoldFont},
                                    {Attribute::SqueezeText, true},
                                    {Attribute::TextAlignment, Alignment::Centre},
                                    {Attribute::TextVerticalAlignment, Alignment::Centre}}};

constexpr Style kStepTitle{.base = &theme::kHint,
                           .attributes = {{Attribute::TextSize, 14},
                                          {Attribute::TextVerticalAlignment, Alignment::Centre}}};
constexpr Style kCurrentStepTitle{
    .base = &kStepTitle,
    .attributes = {{Attribute::Font, ui::kBoldFont}, {Attribute::TextColour, theme::kText}}};

constexpr Style kHeading{.base = &theme::kTitle, .attributes = {{Attribute::TextSize, 22}}};
constexpr Style kQuestion{.base = &theme::kParagraph,
                          .attributes = {{Attribute::TextColour, theme::kDimText}}};

constexpr Style kTileText{.base = &theme::kBody,
                          .attributes = {{Attribute::TextAlignment, Alignment::Centre}}};

constexpr Style kNoteText{.base = &theme::kHint,
                          .attributes = {{Attribute::TextColour, theme::kText}}};

ItemState ShownIf(bool shown) { return shown ? ItemState::Normal : ItemState::Hidden; }

}  // namespace

// The extern declaration in the header lets other files use this constant, as the disk lists do;
// constexpr alone would keep it local to this file, so the include is needed.
constexpr Style kInsetCard{.base = &theme::kCard,
                           .attributes = {{Attribute::CornerRadius, theme::kCornerRadius},
                                          {Attribute::FillColour, theme::kField},
                                          {Attribute::HotFillColour, theme::kField},
                                          {Attribute::HoverFillColour, theme::kField}}};

// steps_ and page_ refer to groups that last as long as the frame. ShowStep empties and refills
// them, but a reference can't be pointed at a new group.
WizardFrame::WizardFrame()
    : Popup(kWidth, kHeight),
      steps_(AddToBody(theme::kGroup, {0, 0, kStepListWidth, kHeight})),
      page_(AddToBody(theme::kGroup, {kPageLeft, 0, kPageWidth, kHeight})) {
  title().SetText(strings::WizardTitle);
  title().SetBox({title().box().x, title().box().y, kTitleWidth, title().box().height});
  AddToBody(theme::kRule, {kStepListWidth, 0, 1, kHeight});

  AddStepButton(strings::RaidVolumeInfo, &WizardStep::show_volumes);
  AddStepButton(strings::WizardBack, &WizardStep::back);
  // Unlike the two buttons before it, Next is disabled rather than hidden, while next_enabled says
  // no.
  next_ = &AddButton(strings::WizardNext, [this] { std::function(step_.next)(); })
               .SetValueSource([this] {
                 const bool renamed = step_.next_text != StringId::None;
                 return engine::GetText(renamed ? step_.next_text : strings::WizardNext);
               })
               .SetStateSource([this] {
                 return step_.next_enabled() ? ItemState::Normal : ItemState::Disabled;
               });
  AddButton(strings::Cancel, [this] { Close(); });
}

// An action runs from a copy, since it may replace the step that holds it.
void WizardFrame::AddStepButton(StringId text, std::function<void()> WizardStep::*action) {
  // The member pointer names a field of the step, so one button serves whichever step is current
  // and hides itself when that step leaves the field empty.
  AddButton(text, [this, action] {
    std::function(step_.*action)();
  }).SetStateSource([this, action] { return ShownIf(static_cast<bool>(step_.*action)); });
}

// The frame doesn't track which tab is current: is_current is asked for the state of the bar, and
// select has to change what it answers.
void WizardFrame::AddTab(StringId text, std::function<bool()> is_current,
                         std::function<void()> select) {
  Box box = kFirstTab;
  box.x += box.width * tab_count_++;
  AddToBody(kTab, box).SetText(text).OnActivate(std::move(select));
  AddToBody(theme::kAccentBar,
            {box.x, box.y + box.height - kTabBarHeight, box.width, kTabBarHeight})
      .SetStateSource([is_current = std::move(is_current)] { return ShownIf(is_current()); });
}

void WizardFrame::ShowStep(WizardStep step, const std::function<void(PageNode&)>& fill) {
  step_ = std::move(step);
  ListSteps();
  // Cleared before fill, where AddChoices may set it again; a value left from the last page would
  // steer the focus wrongly.
  has_choices_ = false;
  page_.RemoveChildren();
  page_.Append(kHeading, kHeadingBox).SetText(step_.heading);
  if (step_.question != StringId::None) {
    page_.Append(kQuestion, kQuestionBox).SetText(step_.question);
  }
  fill(page_);
  Refresh();
  FocusByDefault();
}

// What a page only lists, such as its disks, can be walked to, but the focus starts on Next.
void WizardFrame::FocusByDefault() {
  if (has_choices_ && page_.Focus()) return;
  if (!next_->Focus()) Popup::FocusByDefault();
}

// With place 1 of three steps, the first has a check and an accent line below it, the second the
// current mark and a bold title, and the third the later mark.
void WizardFrame::ListSteps() {
  steps_.RemoveChildren();
  for (size_t place = 0; place < step_.titles.size(); ++place) {
    const int top = static_cast<int>(place) * kStepPitch;
    const bool done = place < step_.place;
    const bool current = place == step_.place;
    const ui::ImageId waiting_mark = current ? art::CurrentStepMark : art::LaterStepMark;
    steps_.Append(theme::kPicture, {0, top + kMarkTop, kMarkSize, kMarkSize})
        .SetAttribute(Attribute::Image, done ? art::WizardCheck : waiting_mark);
    steps_
        .Append(current ? kCurrentStepTitle : kStepTitle,
                {kStepTitleLeft, top, kStepTitleWidth, kStepTitleHeight})
        .SetText(step_.titles[place]);
    if (place + 1 == step_.titles.size()) break;
    // Joins two marks with 5 free at both ends: measured from top, this mark ends at 33, the line
    // runs from 38 to 68 and the next mark starts at 73.
    steps_.Append(done ? theme::kAccentBar : theme::kRule,
                  {kMarkSize / 2 - 1, top + kMarkTop + kMarkSize + kMarkGap, 2,
                   kStepPitch - kMarkSize - 2 * kMarkGap});
  }
}

// At least one choice is needed, since the page width is divided by their number. The added margin
// makes up for the one that the last tile doesn't need, so two tiles with a margin between them
// fill the page's 572.
void WizardFrame::AddChoices(std::initializer_list<WizardChoice> choices) {
  const int pitch = (kPageWidth + theme::kMargin) / static_cast<int>(choices.size());
  Box box{0, kContentTop, pitch - theme::kMargin, kTileHeight};
  has_choices_ = true;
  for (const WizardChoice& choice : choices) {
    AddTile(choice, box);
    box.x += pitch;
  }
}

void WizardFrame::AddTile(const WizardChoice& choice, Box box) {
  PageNode& tile = page_.Append(setup::kTile, box);
  PageNode& picture = tile.Append(
      theme::kPicture, {(box.width - kPictureSize) / 2, kPictureTop, kPictureSize, kPictureSize});
  picture.SetAttribute(Attribute::Image, choice.picture);
  PageNode& text =
      tile.Append(kTileText, {kMarkGap, kTileTextTop, box.width - 2 * kMarkGap, kTileTextHeight});
  text.SetText(choice.text);
  if (!choice.enabled) {
    picture.SetAttribute(Attribute::Alpha, kDisabledAlpha);
    text.SetAttribute(Attribute::TextColour, theme::kDisabledText);
  }

  const Box mark{box.width - kMarkSize - kTileInset, kTileInset, kMarkSize, kMarkSize};
  tile.Append(theme::kPicture, mark).SetAttribute(Attribute::Image, art::LaterStepMark);
  tile.Append(theme::kPicture, mark)
      .SetAttribute(Attribute::Image, art::WizardCheck)
      .SetStateSource([is_chosen = choice.is_chosen] { return ShownIf(is_chosen()); });

  // Captures a copy, because the list given to AddChoices is gone by the time of a click. The
  // refresh after choose asks is_chosen again for the other tiles too, which is how an old check
  // disappears.
  tile.SetEnabled(choice.enabled).OnActivate([this, choice] {
    choice.choose();
    Refresh();
  });
}

// Grows upwards from the foot of the page: text 36 high makes the note 22 + 36 + 28 = 86 high, at
// y 318. Tiles end at 92 + 190 = 282, so up to 72 of text fits below them.
void WizardFrame::AddNote(StringId text) {
  const int text_width = kPageWidth - kNoteTextLeft - kNotePadding;
  const int text_height = setup::MeasureHeight(engine::GetText(text), kNoteText, text_width);
  const int height = kNoteTitleHeight + text_height + 2 * kNotePadding;
  PageNode& note = page_.Append(kInsetCard, {0, kHeight - height, kPageWidth, height});
  note.Append(theme::kPicture, {kNotePadding, kNotePadding - 2, kMarkSize, kMarkSize})
      .SetAttribute(Attribute::Image, art::WizardWarning);
  note.Append(theme::kHeading, {kNoteTextLeft, kNotePadding - 2, text_width, kNoteTitleHeight})
      .SetText(strings::WizardNote);
  note.Append(kNoteText, {kNoteTextLeft, kNotePadding + kNoteTitleHeight, text_width, text_height})
      .SetText(text);
}

}  // namespace tools
