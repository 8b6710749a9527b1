#pragma once

#include "engine/core/input/colour_scheme.h"
#include "engine/textui/input/action.h"
#include "engine/textui/screen/screen_cells.h"

namespace textui {

// The root of everything that the text interface draws and feeds with input.
class SetupObject {
 public:
  SetupObject() = default;
  SetupObject(const SetupObject&) = delete;
  SetupObject& operator=(const SetupObject&) = delete;
  virtual ~SetupObject() = default;

  // Draws into the text screen and marks the rows; the loop flushes them.
  virtual void Draw() {}

  // False when the action should be offered to the next object.
  virtual bool HandleAction(Action&) { return false; }
};

// An object with a place on the screen and colours: every control and popup.
class PlacedObject : public SetupObject {
 public:
  CellRect area() const { return area_; }
  void SetArea(CellRect area) { area_ = area; }
  void SetPosition(int column, int row) { area_ = {column, row, area_.width, area_.height}; }
  void SetDimensions(int width, int height) { area_ = {area_.column, area_.row, width, height}; }

  CellColour attribute() const { return attribute_; }
  void SetAttribute(CellColour attribute) { attribute_ = attribute; }

 protected:
  void MarkOwnRows() const;

 private:
  CellRect area_;
  CellColour attribute_ = kDefaultColour;
};

// The built-in colours, as the colour hook changes them.
engine::ColourScheme Colours();

}  // namespace textui
