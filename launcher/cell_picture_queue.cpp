/*
 * Keeps, for each cell, the picture source last asked for and a ticket that grows with every Want.
 * Next hands out waiting cells in cell order and clears their waiting flag. Accept lets a fetch
 * through only if its cell's ticket has not moved on since.
 */
#include "launcher/cell_picture_queue.h"

namespace pelvane::launcher {

void CellPictureQueue::Want(int c, std::string_view source) {
  if (c < 1 || c > kCellCount) return;
  Wanted& cell = cells_[c - 1];
  cell.source = source;
  // The ticket moves on even for "", so a fetch still out for the old source is refused.
  cell.ticket = ++lastTicket_;
  cell.waiting = !source.empty();
}

std::optional<CellPictureQueue::Fetch> CellPictureQueue::Next() {
  for (int c = 1; c <= kCellCount; ++c) {
    Wanted& cell = cells_[c - 1];
    if (!cell.waiting) continue;
    cell.waiting = false;
    return Fetch{c, cell.source, cell.ticket};
  }
  return std::nullopt;
}

bool CellPictureQueue::Accept(const Fetch& fetched) const {
  return fetched.cell >= 1 && fetched.cell <= kCellCount && cells_[fetched.cell - 1].ticket == fetched.ticket;
}

bool CellPictureQueue::Waiting(int c) const { return c >= 1 && c <= kCellCount && cells_[c - 1].waiting; }

bool CellPictureQueue::AnyWaiting() const {
  for (const Wanted& cell : cells_) {
    if (cell.waiting) return true;
  }
  return false;
}

}  // namespace pelvane::launcher
