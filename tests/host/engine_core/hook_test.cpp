/*
 * Checks which functions a hook runs and whose result it returns.
 */
#include "engine/core/hooks/hook.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

template <char kLetter>
int Log(std::string& log) {
  log += kLetter;
  return kLetter;
}

TEST(Hook, OnlyAPointThatTheTableLeavesOutRunsItsDefault) {
  Hook<int(std::string&)> hook;
  std::string log;
  EXPECT_EQ(hook.RunOr(Log<'d'>, log), 'd');
  hook.Assign({});
  // An empty table still counts as assigned: the default stays silent and the result is 0.
  EXPECT_EQ(hook.RunOr(Log<'d'>, log), 0);
  hook.Assign({Log<'b'>, Log<'a'>});
  // Both run in order, and the last result is returned.
  EXPECT_EQ(hook.RunOr(Log<'d'>, log), 'a');
  EXPECT_EQ(log, "dba");
}

TEST(Hook, AYesStandsButDoesNotEndTheList) {
  Hook<bool(int&)> hook;
  // The first answers true, the second false.
  hook.Assign({[](int& calls) { return ++calls == 1; }, [](int& calls) { return ++calls == 1; }});
  int calls = 0;
  EXPECT_TRUE(hook.Run(calls));
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine
