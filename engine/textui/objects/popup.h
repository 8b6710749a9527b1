#pragma once

#include <vector>

#include "engine/textui/objects/placed_object.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/text.h"

namespace textui {

// A framed box in the middle of the screen. Its area is its body: the bars of the extended style
// lie above and below it.
class TextPopup : public PlacedObject {
 public:
  enum class Style : uint8_t {
    Plain,     // A shadow, and the title on the top edge.
    Extended,  // A title bar and a legend area.
  };

  // Starts in the popup colours of the colour scheme. An empty title or legend takes no room.
  explicit TextPopup(Style style, Text title = {});

  // Gives the popup its size, limited to the screen, and centres it.
  void Place(int width, int height);

  void Draw() override;

 protected:
  static constexpr int kScreenMargin = 10;

  const Text& title() const { return title_; }
  void SetTitle(Text title) { title_ = std::move(title); }
  void SetLegend(TextView legend);

  virtual void DrawTitle(int row) const { DrawPopupTitle(title_, row); }

  // Centred, between blanks, in the colours that the row has.
  void DrawPopupTitle(TextView text, int row) const;
  // The same for a legend or a hint, which must stay inside the frame.
  void DrawCaption(TextView text, int row) const;

 private:
  int TitleBarRows() const;
  int LegendRows() const;
  void DrawExtended() const;

  Style style_;
  Text title_;
  std::vector<Text> legend_;
};

// Puts the screen back as it was when the object was made.
class ScreenRestorer {
 public:
  ScreenRestorer() = default;
  ~ScreenRestorer() { TheTextScreen().RestoreTextScreen(std::move(saved_)); }

  // Wipes what was drawn since from the buffer, without flushing.
  void Rewind() const { TheTextScreen().CopyFrom(*saved_); }

 private:
  SavedScreen saved_ = TheTextScreen().SaveTextScreen();
};

}  // namespace textui
