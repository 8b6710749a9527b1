#pragma once

#include <vector>

#include "setup/board/board_info.h"
#include "setup/tree/page_node.h"

namespace setup {

// The cards of the simple page that follow the sensors: processor temperature, voltage and board
// temperature, and the fans.
class LiveCards {
 public:
  // Each appends one card.
  void AddTemperatureCard(PageNode& parent, Box box);
  void AddVoltageCard(PageNode& parent, Box box);
  void AddFanCard(PageNode& parent, Box box);

  // Reads everything and sets the fans turning. The cards must have their items.
  void Start();
  void Stop();

  // The sensors are slow, so each call reads only one; the last of a round moves the graph on.
  void CycleInfoPanelText();

 private:
  struct Reading {
    void Update();
    void TurnFan(bool turning) const;

    BoardText item;
    PageNode* text;
    PageNode* fan_icon = nullptr;
    int64_t fan_speed = 0;
  };

  void FinishRound();
  void RefreshFanProfileGraph();

  std::vector<Reading> readings_;
  size_t next_ = 0;
  Reading temperature_{};
  PageNode* temperature_graph_ = nullptr;
  PageNode* fan_graph_ = nullptr;
  bool has_history_ = false;
};

}  // namespace setup
