// The countdown window: the seconds left before a shut down, restart or
// log off, counted once a second, with 取消 and 确定. The presenter holds
// the counting; the view shows what it is told.
#pragma once

#include <string>

#include "platform/power.h"
#include "platform/timers.h"

namespace pelvane {

inline constexpr int kCountdownTickMs = 1000;

class CountdownView {
 public:
  virtual ~CountdownView() = default;
  // Whether the window was created; before that nothing is counted.
  virtual bool Created() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetSeconds(const std::string& text) = 0;
  // Puts the window on top of all windows and shows it.
  virtual void ShowOnTop() = 0;
  virtual void HideWindow() = 0;
};

class CountdownPresenter {
 public:
  CountdownPresenter(platform::Power& power, platform::Timers& timers, CountdownView& view)
      : power_(power), timers_(timers), view_(view) {}
  ~CountdownPresenter();
  CountdownPresenter(const CountdownPresenter&) = delete;
  CountdownPresenter& operator=(const CountdownPresenter&) = delete;

  // Shows the window counting `seconds` down for power mode `mode`; at 0
  // the power action runs and counting stops.
  void Start(int mode, int seconds);
  // 取消, the window's own close, or closed from outside: counting ends.
  void Close();
  // 确定: acts at once and leaves the counting as it is.
  void Confirm();
  bool Running() const { return running_; }

 private:
  void Tick();

  platform::Power& power_;
  platform::Timers& timers_;
  CountdownView& view_;
  int mode_ = 0;
  int remaining_ = 0;
  bool running_ = false;
  platform::Timers::Id ticker_ = 0;
};

}  // namespace pelvane
