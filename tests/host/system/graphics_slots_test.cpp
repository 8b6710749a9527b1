/*
 * Checks the scan of the graphics card slots and the page that shows its result. The tests move
 * simulated cards between slots and change the processor's signature or a card's registers, then
 * read the outcome from the scan directly or from the texts on screen. Cards and registers must be
 * set before the page opens or the scan runs.
 */
#include "board/chipset/graphics_slots.h"

#include <gmock/gmock.h>

#include "board/chipset/registers.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/strings/languages.h"
#include "setup/model/value_editor.h"
#include "setup/screens/screen_stack.h"
#include "strings/setup.h"
#include "tests/host/system/setup_fixture.h"
#include "tools/slots/slot_scan.h"

namespace {

using enum tools::SlotStatus;

class GraphicsSlotsTest : public SetupTest {
 protected:
  static board::GraphicsSlots& Slots() { return board::GraphicsCards(); }

  void OpenSlotPage() {
    EnterSetup();
    OpenPage({u"Tool", u"Graphics Card Information"});
    Settle();
  }
};

TEST_F(GraphicsSlotsTest, MisplacedCardHasAWarningWithAdvice) {
  Slots().Remove(0);
  Slots().Insert(1, 0x1234, 8);
  OpenSlotPage();
  for (const TextView text : {u"Slot: PCIEX16_3", u"Card: Other GPU", u"Type: running at x8 Native",
                              u"NO VGA Card", u"Type: running at x0 Native"}) {
    WaitFor(text);
  }
  // The advice appears when the pointer rests on the card's row, so its height is taken from the
  // card's text.
  MovePointer(752, ui::FindText(u"Card: Other GPU")->bounds.Centre().y);
  WaitFor(u"Install the graphics card in PCIEX16_1 or PCIEX16_2 slot.");
  Screenshot("slots_misplaced");
  MovePointer(0, 0);

  // Translations differ in length, so each language is laid out anew and checked for cut-off
  // texts.
  for (size_t language = 0; language < engine::Languages().size(); ++language) {
    IgnoreStatus(setup::ChooseLanguage(language), "the test judges the step by what follows");
    setup::Screens().RefreshAllPageRoots();
    Settle();
    EXPECT_THAT(ui::TruncatedTexts(), testing::IsEmpty());
    EXPECT_TRUE(Shows(engine::GetText(strings::GraphicsSlotAdvice)));
    Screenshot("slots_" + engine::Languages()[language].code);
  }
}

TEST_F(GraphicsSlotsTest, RecommendationFollowsTheProcessorAndTheNumberOfCards) {
  struct Case {
    uint32_t signature;
    std::vector<size_t> more_cards;
    std::array<tools::SlotStatus, 3> expected;
  };
  // Slot 0 holds a card from the start. A card in slot 2 is misplaced while slot 1 is empty, but
  // right once all three are filled. With an unknown signature no slot is examined.
  for (const Case& test :
       std::vector<Case>{{0x870F10, {}, {Card, Empty, Empty}},
                         {0x870F10, {2}, {Card, Empty, MisplacedCard}},
                         {0x870F10, {1, 2}, {Card, Card, Card}},
                         {0x660F00, {}, {Card, NotExamined, Empty}},
                         {0x123400, {}, {NotExamined, NotExamined, NotExamined}}}) {
    // Also undoes the previous case: the fourth expects slot 2 empty after the third filled it.
    Reboot();
    board::ChipsetRegisters().SetCpuid(0x80000001, {test.signature, 2u << 28});
    for (const size_t slot : test.more_cards) Slots().Insert(slot, 0x10DE, 4);
    for (size_t slot = 0; slot < test.expected.size(); ++slot) {
      EXPECT_EQ(tools::ScanVgaSlots().slots[slot].status, test.expected[slot]) << slot;
    }
  }
}

TEST_F(GraphicsSlotsTest, CyclicCapabilityListEnds) {
  // Reads here answer 0x58, the entry's own offset. The scan must still return, reporting the card
  // with a link width of 0.
  board::ChipsetRegisters().Map(RegisterSpace::Memory, pci::Location{0, 3, 1}.AddressOf(0x58), 2,
                                [](uint64_t, size_t) { return 0x58; });
  const tools::VgaSlot slot = tools::ScanVgaSlots().slots[0];
  EXPECT_EQ(slot.status, Card);
  EXPECT_EQ(slot.link_width, 0);
}

}  // namespace
