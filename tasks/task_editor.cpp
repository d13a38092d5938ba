#include "tasks/task_editor.h"

#include "core/numbers.h"
#include "core/web_browser.h"

namespace pelvane {

using C = EditorControl;

namespace {

constexpr int kClockMs = 900;

}  // namespace

TaskEditorPresenter::TaskEditorPresenter(const TaskEditorServices& services, const TaskEditorOwners& owners,
                                         TaskEditorView& view)
    : s_(services),
      o_(owners),
      view_(view),
      list_({services.records, services.scheduler, services.dialogs, owners.backups}, view),
      page_({services.records, services.scheduler, services.picker, services.clock, services.timers, services.dialogs,
             services.player, services.fs, services.links, services.env},
            view, owners.placement, list_) {}

TaskEditorPresenter::~TaskEditorPresenter() { s_.timers.Stop(clockTimer_); }

void TaskEditorPresenter::Load() { s_.homePage.MonthlyVisit(); }

bool TaskEditorPresenter::Create() {
  if (created_) return true;
  if (!view_.Create()) return false;
  created_ = true;
  // The first rescale records the window at its designed size.
  view_.Rescale();
  page_.FillLists();

  // Back where it was, the current time in the time box.
  view_.SetPlace(PlaceToRestore(ReadTaskEditorPlace(s_.settings)));
  page_.StartDraft();
  ShowClock();
  clockTimer_ = s_.timers.StartRepeating(kClockMs, [this] { ShowClock(); });
  return true;
}

void TaskEditorPresenter::Restore() {
  if (Create()) view_.ShowRestored();
}

void TaskEditorPresenter::Hide() {
  if (created_) view_.HideWindow();
}

void TaskEditorPresenter::Rescale() {
  if (created_) view_.Rescale();
}

void TaskEditorPresenter::Open(const std::optional<IconPrefill>& pointedIcon) {
  if (!Create()) return;
  o_.placement.DropTopMost();
  if (pointedIcon) page_.Prefill(*pointedIcon);
  view_.ShowModal();
}

void TaskEditorPresenter::OnClicked(C control) {
  switch (control) {
    case C::ListButton:
    case C::RefreshButton:
      return list_.Show();
    case C::ListAddButton:
      return list_.ShowEditorPage();
    case C::DeleteButton:
      return list_.DeleteSelected();
    case C::HomeLink:
      return OpenHomePage();
    default:
      return page_.OnClicked(control);
  }
}

void TaskEditorPresenter::OnResized(bool minimized) {
  // A minimised editor goes out of sight; its controls are laid out again
  // when it comes back.
  // The tray is left alone: its icon follows the run state, and the panel
  // is no more hidden than it was.
  if (minimized) {
    view_.HideWindow();
  } else {
    view_.Rescale();
  }
}

void TaskEditorPresenter::OnClose() {
  const WindowPlace place = view_.Place();
  WriteTaskEditorPlace(s_.settings, place.height.value_or(0), place.width.value_or(0), place.left.value_or(0),
                       place.top.value_or(0));
  s_.homePage.MonthlyVisit();
  view_.HideWindow();
  o_.exit.Exit();
}

void TaskEditorPresenter::OpenHomePage() {
  platform::ShellRequest r = WebAddressRequest(s_.settings, std::string(kHomePageAddress));
  r.owner = view_.Id();
  s_.shell.Execute(r);
}

void TaskEditorPresenter::ShowClock() {
  const platform::LocalTime now = s_.clock.Now();
  view_.SetCaption("今天是 " + DecimalText(now.year) + "年" + DecimalText(now.month) + "月" + DecimalText(now.day) +
                   "日 " + s_.clock.WeekdayName(now.weekday) + " " + TwoDigits(now.hour) + ":" + TwoDigits(now.minute) +
                   ":" + TwoDigits(now.second));
}

}  // namespace pelvane
